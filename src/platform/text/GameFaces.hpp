#pragma once
// The six faces that the game's looks name, mapped to installed free faces. All are condensed and
// cover Latin, Polish and Cyrillic, so that no language leans on glyph fallback for its letters.

#include <string_view>

namespace mrv {

class FontLibrary;

/// A face and the installed faces (fontconfig patterns) that draw it plain, in <b> and in <i>.
struct GameFace {
    std::string_view name;
    std::string_view regular;
    std::string_view bold;
    std::string_view italic;
    std::string_view boldItalic;
};

inline constexpr std::string_view rcRegular = "Roboto Condensed:style=Regular";
inline constexpr std::string_view rcItalic = "Roboto Condensed:style=Italic";
inline constexpr std::string_view rcMedium = "Roboto Condensed:style=Medium";
inline constexpr std::string_view rcMediumItalic = "Roboto Condensed:style=Medium Italic";
inline constexpr std::string_view rcBold = "Roboto Condensed:style=Bold";
inline constexpr std::string_view rcBoldItalic = "Roboto Condensed:style=Bold Italic";

// clang-format off
inline constexpr GameFace gameFaces[] = {
    // name                        regular    bold    italic          bold italic
    {"Futura PT Bold",             rcBold,    rcBold, rcBoldItalic,   rcBoldItalic},
    {"Futura PT Book",             rcRegular, rcBold, rcItalic,       rcBoldItalic},
    {"Futura PT Cond Medium",      rcMedium,  rcBold, rcMediumItalic, rcBoldItalic},
    {"Futura PT Medium",           rcMedium,  rcBold, rcMediumItalic, rcBoldItalic},
    {"Futura PT Cond Extra Bold",  rcBold,    rcBold, rcBoldItalic,   rcBoldItalic},
    {"Futura PT Book Italic",      rcItalic,  rcBoldItalic, rcItalic, rcBoldItalic},
};
// clang-format on

/// Registers every face of the table, in its order; returns how many were found installed.
int registerGameFaces(FontLibrary& fonts);

} // namespace mrv
