#pragma once
// The theme's fonts: the families the looks name, text formats cached by family, size, colour and alignment
// (sizes are authored at twice the drawn size), and the factories of the text fields labels draw with.

#include "platform/controls/Label.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/text/TextFormat.hpp"

#include <cstdint>
#include <map>
#include <memory>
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

    /// Installs the embedded-font renderer and the platform's text-input editor as those of every control
    /// whose look names none, and makes the bitmap formats.
    UIFonts();

    /// The format of a family at half the authored size; equal arguments give the same object.
    const TextFormat& getFont(std::string_view family = "Verdana", double authoredSize = 12, std::uint32_t color = 0,
                              HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center) const;

    /// Fields in the authored embedded font, or wholly in the system font when it lacks a glyph of the text.
    static TextRendererFactory embedTextRendererFactory();
    /// One such field at `alpha`, made now; the factory hands out that same field on every call, so it
    /// serves one control.
    static TextRendererFactory getEmbedTextRendererWithAlpha(double alpha);
    /// Device-font fields that read their text as markup.
    static TextRendererFactory systemTextRendererFactory();
    /// Editors that draw in the embedded faces.
    static TextEditorFactory embedTextEditorFactory();
    /// Editors that draw in device fonts.
    static TextEditorFactory systemTextEditorFactory();
    /// One embedded-face editor at `alpha`, made now and handed out on every call.
    static TextEditorFactory getEmbedTextEditorWithAlpha(double alpha);

    /// Bitmap texts, each kind with its shared format; the four number kinds never cut their text.
    TextRendererFactory inGameFontRendererFactory() const { return bitmapFactory(inGame_, true); }
    TextRendererFactory killStreakFontRendererFactory() const { return bitmapFactory(killStreak_, true); }
    TextRendererFactory matchPointFontRendererFactory() const { return bitmapFactory(matchPoint_, true); }
    TextRendererFactory missionIndexFontRendererFactory() const { return bitmapFactory(missionIndex_, true); }
    TextRendererFactory hpRedFontRendererFactory() const { return bitmapFactory(hpRed_, false); }
    TextRendererFactory hpGreenFontRendererFactory() const { return bitmapFactory(hpGreen_, false); }
    TextRendererFactory flyingCoinsFontRendererFactory() const { return bitmapFactory(flyingCoins_, false); }
    TextRendererFactory flyingExpFontRendererFactory() const { return bitmapFactory(flyingExp_, false); }

private:
    using SharedFormat = std::shared_ptr<const TextFormat>;
    static TextRendererFactory bitmapFactory(const SharedFormat& format, bool truncates);

    mutable std::map<std::string, TextFormat, std::less<>> formats_;
    // Shared by every renderer of their kind, which may outlive the theme.
    SharedFormat inGame_, killStreak_, matchPoint_, missionIndex_, hpRed_, hpGreen_, flyingCoins_, flyingExp_;
};

} // namespace mrv
