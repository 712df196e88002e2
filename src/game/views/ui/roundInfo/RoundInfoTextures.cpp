/*
 * Looks up the textures of the round panels, with the name table as the authority whenever there
 * is one.
 */
#include "game/views/ui/roundInfo/RoundInfoTextures.hpp"

#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/REVuzav.hpp"

namespace mrv {

const TexturesNames* roundInfoTextureNames(const TexturesNames* given) {
    if (given) return given;
    // The theme is asked at each call and nothing is cached here, so a null result holds for that
    // call only.
    if (const REVuzav* theme = REVuzav::current()) return &theme->imageFromTexture().names();
    return nullptr;
}

std::optional<std::string> roundInfoTexturePath(const TexturesNames* names, std::string_view key,
                                                std::string_view fallbackPath) {
    // The fallback path is not tried once a table exists.
    if (names) return names->get(key);
    if (fallbackPath.empty()) return std::nullopt;
    return std::string(fallbackPath);
}

std::optional<std::string> roundInfoResolvePath(const TexturesNames* names, std::string_view builtPath) {
    if (names) return names->resolve(builtPath);
    return std::string(builtPath);
}

} // namespace mrv
