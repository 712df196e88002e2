#pragma once
// Rasterised glyphs packed into a few large coverage pages, so that a label draws as a handful of
// batched quads from one texture. Pages fill shelf by shelf; when every page is full the atlas starts
// over and bumps its generation, and whoever kept glyph positions lays its text out again.

#include "platform/text/FontLibrary.hpp"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace mrv {

/// Where one glyph sits in the atlas, and how it is placed against the pen (device pixels).
struct AtlasGlyph {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(FontLibrary& fonts, int pageSize = 1024, int maxPages = 4);

    /// The glyph, rasterised on first use; nullptr when it cannot be drawn. An empty glyph (a space)
    /// has zero size. The pointer stays valid until the generation changes.
    const AtlasGlyph* glyph(FaceId face, std::uint32_t glyphIndex, double pixelSize, GlyphStyle synthetic);

    int pageSize() const { return pageSize_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// One byte of coverage per pixel, row by row.
    const std::vector<std::uint8_t>& pagePixels(int page) const {
        return pages_[static_cast<std::size_t>(page)].pixels;
    }
    /// Changes whenever the page gains glyphs, so that its texture is uploaded again.
    std::uint64_t pageVersion(int page) const { return pages_[static_cast<std::size_t>(page)].version; }
    std::uint64_t generation() const { return generation_; }

private:
    struct Page {
        std::vector<std::uint8_t> pixels;
        std::uint64_t version = 1;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };
    using Key = std::tuple<FaceId, std::uint32_t, std::int64_t, bool, bool>;

    bool place(Page& page, int w, int h, int& x, int& y);

    FontLibrary& fonts_;
    int pageSize_;
    int maxPages_;
    std::vector<Page> pages_;
    std::map<Key, AtlasGlyph> glyphs_;
    std::uint64_t generation_ = 1;
};

} // namespace mrv
