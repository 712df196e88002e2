/*
 * Rasterises glyphs on demand and packs them into square coverage pages, remembering each by face,
 * index, size and synthetic style. A request is answered from the map when it can be; otherwise
 * the bitmap is placed on the newest page, or on a fresh one. Hitting the page limit empties pages
 * and map together, so stored positions hold for one generation only.
 */
#include "platform/text/GlyphAtlas.hpp"

#include <cmath>

namespace mrv {

namespace {
constexpr int gap = 1; // keeps linear filtering from bleeding a neighbour in
}

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int pageSize, int maxPages)
    : fonts_(fonts)
    , pageSize_(pageSize)
    , maxPages_(std::max(1, maxPages)) {}

bool GlyphAtlas::place(Page& page, int w, int h, int& x, int& y) {
    // With a 1024 page, a cursor at 1000 and a 30 wide glyph, 1031 exceeds the page, so a new
    // shelf opens below the tallest glyph of this one.
    if (page.cursorX + w + gap > pageSize_) {
        page.shelfY += page.shelfHeight + gap;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h + gap > pageSize_) return false;
    x = page.cursorX + gap;
    y = page.shelfY + gap;
    page.cursorX += w + gap;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

const AtlasGlyph* GlyphAtlas::glyph(FaceId face, std::uint32_t glyphIndex, double pixelSize, GlyphStyle synthetic) {
    // Sizes are keyed in 1/64 pixel steps, so 12.5 becomes 800 and nearly equal sizes share one
    // entry.
    Key key{face, glyphIndex, std::llround(pixelSize * 64.0), synthetic.bold, synthetic.italic};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    auto bitmap = fonts_.rasterize(face, glyphIndex, pixelSize, synthetic);
    if (!bitmap) return nullptr;
    AtlasGlyph g;
    g.width = bitmap->width;
    g.height = bitmap->height;
    g.left = bitmap->left;
    g.top = bitmap->top;
    if (g.width > 0 && g.height > 0) {
        // Refusing a glyph too big for an empty page ensures that the placement on a fresh page
        // below succeeds.
        if (g.width + 2 * gap > pageSize_ || g.height + 2 * gap > pageSize_) return nullptr;
        int x = 0, y = 0;
        bool placed = !pages_.empty() && place(pages_.back(), g.width, g.height, x, y);
        if (!placed) {
            if (static_cast<int>(pages_.size()) >= maxPages_) {
                // Full: start over rather than grow without bound; texts re-lay themselves out.
                pages_.clear();
                glyphs_.clear();
                ++generation_;
            }
            Page page;
            page.pixels.assign(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_), 0);
            pages_.push_back(std::move(page));
            place(pages_.back(), g.width, g.height, x, y);
        }
        Page& page = pages_.back();
        g.page = static_cast<int>(pages_.size()) - 1;
        g.x = x;
        g.y = y;
        for (int row = 0; row < g.height; ++row)
            std::copy_n(bitmap->pixels.begin() + static_cast<std::ptrdiff_t>(row) * g.width, g.width,
                        page.pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * pageSize_ + x);
        ++page.version;
    }
    // Map nodes don't move on insertion, so pointers handed out earlier survive this one.
    return &glyphs_.emplace(key, g).first->second;
}

} // namespace mrv
