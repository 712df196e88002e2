/*
 * Asks the current theme's texture table for the key; while no theme is current the result is none
 * as well.
 */
#include "game/views/ui/hud/HudTextures.hpp"

#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/reVuzav/REVuzav.hpp"

namespace mrv {

std::optional<std::string> hudTexture(std::string_view key) {
    const REVuzav* theme = REVuzav::current();
    if (!theme) return std::nullopt;
    return theme->imageFromTexture().names().get(key);
}

} // namespace mrv
