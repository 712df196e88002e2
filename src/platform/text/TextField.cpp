/*
 * Keeps a text with its format and box, lays it out on demand and draws the resulting glyph quads.
 * Setters mark the layout dirty when a value really changes and do no layout work themselves.
 * Measuring and drawing both go through ensure(), which lays the text out again if it is dirty, if
 * the pixel scale differs or if the glyph atlas has moved to another generation. Vector glyphs
 * draw from page textures that all fields share, bitmap fonts from their own pages.
 * releasePageTextures() empties the shared cache, and later draws fill it again.
 */
#include "platform/text/TextField.hpp"

#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/Markup.hpp"

#include <map>

namespace mrv {

namespace {

/// Pixels per point used off stage; on stage the stage's content scale counts.
constexpr double defaultScale = 1.5;

/// Textures of the glyph atlas pages and of bitmap-font pages, made on first draw and refreshed
/// when a page gains glyphs.
struct PageTextures {
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t version = 0;
    };
    // Indexed by atlas page number; an entry has no texture until its page is first drawn.
    std::vector<Entry> atlasPages;
    std::uint64_t generation = 0;

    const Texture* atlasPage(GlyphAtlas& atlas, int page) {
        // Pages cached under another generation are dropped together. ensure() compares the same
        // number, so quads and textures change over in step.
        if (generation != atlas.generation()) {
            for (auto& e : atlasPages)
                if (e.texture) e.texture->dispose();
            atlasPages.clear();
            generation = atlas.generation();
        }
        if (page < 0 || page >= atlas.pageCount()) return nullptr;
        // Asking for page 2 first makes three entries, with 0 and 1 left empty. The reference
        // below is taken after this resize, which may move the entries.
        if (static_cast<int>(atlasPages.size()) <= page) atlasPages.resize(static_cast<std::size_t>(page) + 1);
        Entry& e = atlasPages[static_cast<std::size_t>(page)];
        if (!e.texture || e.version != atlas.pageVersion(page)) {
            const int size = atlas.pageSize();
            if (!e.texture) {
                e.texture = Texture::blank(size, size, 1.0);
                e.texture->base().setAlphaOnly(true);
            }
            // White of the page's coverage as it is now, made in colour a band at a time as the renderer takes it
            // and let go then: a whole page in colour would be four times the coverage's size beside GL's copy.
            auto coverage = std::make_shared<std::vector<std::uint8_t>>(atlas.pagePixels(page));
            // Pads a short page to size * size bytes, which is how much the band loop reads.
            coverage->resize(std::size_t(size) * std::size_t(size), 0);
            e.texture->base().setRowSource(
                [coverage, size](int band, const std::function<void(int, int, const std::uint8_t*)>& rows) {
                    // The coverage can be taken only once: it is freed after the last band, so a
                    // second call finds it empty and returns false.
                    if (coverage->empty()) return false;
                    std::vector<std::uint8_t> rgba(std::size_t(size) * std::size_t(band) * 4u);
                    for (int first = 0; first < size; first += band) {
                        // The last band may be shorter: with size 100 and band 64 the calls carry
                        // 64 rows from 0, then 36 rows from 64.
                        const int count = std::min(band, size - first);
                        const std::uint8_t* in = coverage->data() + std::size_t(first) * std::size_t(size);
                        for (std::size_t i = 0; i < std::size_t(size) * std::size_t(count); ++i) {
                            std::uint8_t* px = rgba.data() + i * 4;
                            px[0] = px[1] = px[2] = 255;
                            px[3] = in[i];
                        }
                        rows(first, count, rgba.data());
                    }
                    std::vector<std::uint8_t>().swap(*coverage);
                    return true;
                });
            e.version = atlas.pageVersion(page);
        }
        return e.texture.get();
    }
};

PageTextures& pageTextures() {
    static PageTextures textures;
    return textures;
}

} // namespace

TextField::TextField(std::string text, TextFormat format)
    : text_(std::move(text))
    , format_(std::move(format)) {}

void TextField::setText(std::string text) {
    // An equal value returns before invalidate(), here and in the other setters, so setting the
    // same text each frame costs no new layout.
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    invalidate();
}

void TextField::setMarkup(bool on) {
    if (on == markup_) return;
    markup_ = on;
    invalidate();
}

void TextField::setWordWrap(bool on) {
    if (on == box_.wordWrap) return;
    box_.wordWrap = on;
    invalidate();
}

void TextField::setEllipsis(bool on) {
    if (on == box_.ellipsis) return;
    box_.ellipsis = on;
    invalidate();
}

void TextField::setBoxWidth(std::optional<double> w) {
    if (w == box_.width) return;
    box_.width = w;
    invalidate();
}

void TextField::setBoxHeight(std::optional<double> h) {
    if (h == box_.height) return;
    box_.height = h;
    invalidate();
}

void TextField::setBoxSize(std::optional<double> w, std::optional<double> h) {
    setBoxWidth(w);
    setBoxHeight(h);
}

void TextField::setMaxWidth(std::optional<double> w) {
    if (w == box_.maxWidth) return;
    box_.maxWidth = w;
    invalidate();
}

void TextField::releasePageTextures() {
    auto& cache = pageTextures();
    for (auto& e : cache.atlasPages)
        if (e.texture) e.texture->dispose();
    // The generation stays as it was; the next atlasPage() call finds no entry and makes the
    // texture anew.
    cache.atlasPages.clear();
}

double TextField::currentScale() const {
    if (const Stage* s = stage(); s && s->contentScale() > 0) return s->contentScale();
    return defaultScale;
}

const TextLayout& TextField::ensure(double pixelsPerPoint) const {
    auto& engine = TextEngine::shared();
    // Bitmap fonts do not draw from the atlas, so its generation cannot make their layout stale.
    bool stale = !layout_.bitmapFont && layout_.atlasGeneration != engine.atlas().generation();
    if (dirty_ || stale || laidOutScale_ != pixelsPerPoint) {
        // The scale goes into a copy, so box_ holds only what the setters were given.
        TextBox box = box_;
        box.pixelsPerPoint = pixelsPerPoint;
        layout_ = engine.layout(markup_ ? parseMarkup(text_, format_) : plainRuns(text_, format_), format_, box);
        laidOutScale_ = pixelsPerPoint;
        dirty_ = false;
    }
    return layout_;
}

const TextLayout& TextField::layout() const { return ensure(currentScale()); }
double TextField::textWidth() const { return layout().textWidth; }
double TextField::textHeight() const { return layout().textHeight; }
int TextField::lineCount() const { return layout().lineCount; }
bool TextField::truncated() const { return layout().truncated; }

// An explicit width wins over the maximum and needs no layout. Otherwise, with a maximum of 100, a
// text 140 wide gives 100 and one 60 wide gives 60.
double TextField::boxedWidth() const {
    if (box_.width) return *box_.width;
    double w = textWidth();
    return box_.maxWidth ? std::min(w, *box_.maxWidth) : w;
}

double TextField::boxedHeight() const { return box_.height ? *box_.height : textHeight(); }

Rect TextField::localBounds() const { return {0, 0, boxedWidth(), boxedHeight()}; }

void TextField::render(Painter& painter) const {
    // The painter's scale comes first, since it is the one being drawn at. If it differs from
    // currentScale(), measuring between draws lays the text out again each time.
    double scale = painter.contentScale() > 0 ? painter.contentScale() : currentScale();
    const TextLayout& laid = ensure(scale);
    if (laid.quads.empty()) return;
    auto& engine = TextEngine::shared();
    for (const GlyphQuad& q : laid.quads) {
        const Texture* texture = nullptr;
        std::uint32_t color = q.color & 0xFFFFFF;
        if (laid.bitmapFont) {
            texture = laid.bitmapFont->pageTexture(q.page);
        } else {
            texture = pageTextures().atlasPage(engine.atlas(), q.page);
        }
        // A quad without a page texture is skipped; the rest of the text still draws.
        if (!texture) continue;
        // The source rectangle wants a size, not a far corner: u0 0.25 and u1 0.5 become a width
        // of 0.25.
        painter.drawTextureRect({q.x, q.y, q.width, q.height}, *texture, {q.u0, q.v0, q.u1 - q.u0, q.v1 - q.v0}, color);
    }
}

void TextField::dispose() {
    layout_ = {};
    // Without this, a later measurement could return the emptied layout as if it were current.
    dirty_ = true;
    DisplayObject::dispose();
}

} // namespace mrv
