#pragma once
// The theme's fonts: the families the looks name, text formats cached by family, size, colour and alignment
// (sizes are authored at twice the drawn size), and the factories of the text fields labels draw with.

#include "platform/controls/Label.hpp"
#include "platform/text/TextFormat.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace mrv {

class UIFonts {
public:
    static constexpr std::string_view rodchenkoCTT = "Futura PT Cond Extra Bold";
    static constexpr std::string_view futuraPTMedium = "Futura PT Medium";
    static constexpr std::string_view futuraPTCondMedium = "Futura PT Cond Medium";
    static constexpr std::string_view futuraPTBook = "Futura PT Book";
    static constexpr std::string_view futuraPTBold = "Futura PT Bold";
    static constexpr std::string_view futuraBookOblique = "Futura PT Book Italic";
    /// Device fonts: the stack the system draws chat and prompts with.
    static constexpr std::string_view sysFontStack = "Source Sans Pro,Helvetica,_sans";

    /// Installs the embedded-font renderer as the one of every control whose look names none.
    UIFonts();

    /// The format of a family at half the authored size; equal arguments give the same object.
    const TextFormat& getFont(std::string_view family = "Verdana", double authoredSize = 12, std::uint32_t color = 0,
                              HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center) const;

    /// Fields in the authored embedded font, or wholly in the system font when it lacks a glyph of the text.
    static TextRendererFactory embedTextRendererFactory();
    /// Such fields drawn at `alpha`.
    static TextRendererFactory getEmbedTextRendererWithAlpha(double alpha);
    /// Device-font fields that read their text as markup (the looks that name it turn markup on).
    static TextRendererFactory systemTextRendererFactory();

private:
    mutable std::map<std::string, TextFormat, std::less<>> formats_;
};

} // namespace mrv
