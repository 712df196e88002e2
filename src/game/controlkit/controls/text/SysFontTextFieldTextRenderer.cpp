#include "game/controlkit/controls/text/SysFontTextFieldTextRenderer.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "platform/text/FontLibrary.hpp"
#include "platform/text/TextEngine.hpp"

namespace mrv {

void SysFontTextFieldTextRenderer::styled(bool stylesChanged) {
    TextFormat f = format();
    if (f.font.empty()) return;
    if (stylesChanged) {
        FontLibrary& fonts = TextEngine::shared().fonts();
        // Only an embedded face can lack glyphs; device fonts and bitmap fonts keep what they name.
        if (!fonts.isRegistered(f.font)) return;
        embedFonts_ = fonts.hasGlyphs(f.font, text());
        if (!embedFonts_ && !originFont_) originFont_ = f.font;
    }
    // The control hands over its authored format on every refresh; a field that turned to the system font
    // stays with it until the next change of styles.
    if (!embedFonts_)
        f.font = PlatformUtils::systemFontName();
    else if (originFont_)
        f.font = *originFont_;
    else
        return;
    if (f.font != format().font) setFormat(f);
}

} // namespace mrv
