#pragma once
// Lays text out: breaks runs into lines (wrap, maximum width, ellipsis), aligns them, and gives the
// quads that draw them, from the glyph atlas for vector fonts or from a bitmap font's pages. All
// sizes in and out are points; vector glyphs are rasterised at device pixels and snapped to them.

#include "platform/text/BitmapFont.hpp"
#include "platform/text/FontLibrary.hpp"
#include "platform/text/GlyphAtlas.hpp"
#include "platform/text/TextFormat.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

/// The room a text is laid out in.
struct TextBox {
    std::optional<double> width;    ///< aligns (and wraps) within it; none: as wide as the text
    std::optional<double> height;   ///< aligns within it; none: as tall as the text
    std::optional<double> maxWidth; ///< a limit on the width, whether set or measured
    bool wordWrap = false;
    bool ellipsis = true; ///< a line too long for the width ends in "…" (when not wrapping)
    double pixelsPerPoint = 1;
};

struct GlyphQuad {
    int page = 0;        ///< atlas page, or the bitmap font's page
    double x = 0, y = 0; ///< top-left in points, relative to the box
    double width = 0, height = 0;
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    std::uint32_t color = 0xFFFFFFFF; ///< 0xAARRGGBB; white for bitmap glyphs
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    double textWidth = 0;  ///< widest line, points
    double textHeight = 0; ///< all lines, points
    int lineCount = 0;
    bool truncated = false;
    std::shared_ptr<const BitmapFont> bitmapFont; ///< set when the quads come from a bitmap font
    std::uint64_t atlasGeneration = 0;            ///< vector quads are void once the atlas generation moves on
};

class TextEngine {
public:
    TextEngine();

    /// The engine that text fields use; fonts are registered on it at start-up.
    static TextEngine& shared();

    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }

    /// Bitmap fonts answer to their name in `TextFormat::font`, ahead of any vector font.
    void addBitmapFont(std::shared_ptr<const BitmapFont> font);
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view name) const;

    TextLayout layout(const std::vector<TextRun>& runs, const TextFormat& format, const TextBox& box);

private:
    TextLayout layoutOnce(const std::vector<TextRun>& runs, const TextFormat& format, const TextBox& box);

    FontLibrary fonts_;
    GlyphAtlas atlas_;
    std::vector<std::shared_ptr<const BitmapFont>> bitmapFonts_;
};

} // namespace mrv
