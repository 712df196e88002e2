#pragma once
// The game's vector fonts. Faces are registered under the names that text formats use; a name that
// was never registered is read as a device-font list ("Source Sans Pro,Helvetica,_sans") and resolved
// through the installed fonts. A character that the chosen face lacks is drawn, glyph by glyph, from
// an installed face that has it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

/// A face that the library has opened; small and copyable, valid for the library's lifetime.
using FaceId = std::int32_t;

/// Vertical metrics of a face at one pixel size.
struct FaceMetrics {
    double ascender = 0;  ///< pixels above the baseline
    double descender = 0; ///< pixels below the baseline (positive)
    double lineHeight = 0;
};

/// One rasterised glyph: an 8-bit coverage bitmap with its placement relative to the pen.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< pixels from the pen to the bitmap's left edge
    int top = 0;  ///< pixels from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> pixels;
};

/// Synthetic styles applied when a face has no real bold or italic variant.
struct GlyphStyle {
    bool bold = false;
    bool italic = false;
    auto operator<=>(const GlyphStyle&) const = default;
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Registers the font file at `path` under `name`, optionally as its bold and/or italic variant.
    /// Returns false (and logs) when the file is not a readable font.
    bool registerFile(const std::string& name, const std::string& path, GlyphStyle variant = {});
    /// Registers the installed face that a fontconfig pattern names ("Roboto Condensed:style=Medium").
    /// Fails when no installed face of that family exists: fontconfig's nearest substitute is refused.
    bool registerInstalled(const std::string& name, const std::string& pattern, GlyphStyle variant = {});
    bool isRegistered(std::string_view name) const;

    /// The face that draws text formatted with `name` and `style`, with the synthetic styles it still needs.
    struct Resolved {
        FaceId face = -1;
        GlyphStyle synthetic;
    };
    Resolved resolve(std::string_view name, GlyphStyle style);

    /// True when every character of `text` (UTF-8) has a glyph in the face registered as `name`.
    /// A name that is not registered has no glyphs.
    bool hasGlyphs(std::string_view name, std::string_view text);

    /// The face that has a glyph for `c`: `primary` itself, or else an installed face of similar weight
    /// and slant. Falls back to `primary` (which then draws its missing-glyph box) when no face has it.
    FaceId faceFor(FaceId primary, char32_t c, GlyphStyle style);
    bool hasChar(FaceId face, char32_t c);

    FaceMetrics metrics(FaceId face, double pixelSize);
    /// Horizontal advance in pixels, with synthetic bold widening included.
    double advance(FaceId face, char32_t c, double pixelSize, GlyphStyle synthetic);
    double kerning(FaceId face, char32_t left, char32_t right, double pixelSize);
    /// Glyph index of `c` in `face` (0 = missing glyph); glyph caches key on it.
    std::uint32_t glyphIndex(FaceId face, char32_t c);
    std::optional<GlyphBitmap> rasterize(FaceId face, std::uint32_t glyphIndex, double pixelSize, GlyphStyle synthetic);

    /// The styles that the face itself is drawn in.
    GlyphStyle faceStyle(FaceId face);

    /// The device font name that a missing embedded glyph is drawn in ("Arial").
    static constexpr std::string_view systemFontName = "Arial";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace mrv
