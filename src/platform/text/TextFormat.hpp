#pragma once
// How a text is drawn: the font (a registered or device vector font, or a bitmap font), its size in
// points, colour, styles and alignment. Formats are plain values; the game caches and shares them.

#include <cstdint>
#include <string>
#include <string_view>

namespace mrv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    std::string font = "Verdana";
    double size = 12;        ///< points; a bitmap font scales to it
    std::uint32_t color = 0; ///< 0xRRGGBB; bitmap fonts keep their own colours
    bool bold = false;
    bool italic = false;
    HAlign horizontalAlign = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    double leading = 0;       ///< extra points between lines
    double letterSpacing = 0; ///< extra points after each character

    bool operator==(const TextFormat&) const = default;
};

/// Where an alignment puts a thing within spare room: 0 at the start, 0.5 in the middle, 1 at the end.
constexpr double alignFactor(HAlign a) { return a == HAlign::Center ? 0.5 : a == HAlign::Right ? 1.0 : 0.0; }
constexpr double alignFactor(VAlign a) { return a == VAlign::Center ? 0.5 : a == VAlign::Bottom ? 1.0 : 0.0; }

/// "left", "center" and "right" (and "top", "center", "bottom"); anything else gives the first.
HAlign parseHAlign(std::string_view text);

/// A stretch of text with one look, as the markup reader splits it.
struct TextRun {
    std::u32string text;
    std::uint32_t color = 0;
    bool bold = false;
    bool italic = false;
};

} // namespace mrv
