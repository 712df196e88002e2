/*
 * Fills a font library from the shared face table, trying each row's plain face first and its
 * three styled variants only when that succeeded.
 */
#include "platform/text/GameFaces.hpp"

#include "platform/text/FontLibrary.hpp"

#include <string>

namespace mrv {

int registerGameFaces(FontLibrary& fonts) {
    int found = 0;
    for (const GameFace& face : gameFaces) {
        std::string name(face.name);
        if (!fonts.registerInstalled(name, std::string(face.regular))) continue;
        ++found;
        // A variant that fails to register leaves the count unchanged.
        fonts.registerInstalled(name, std::string(face.bold), {true, false});
        fonts.registerInstalled(name, std::string(face.italic), {false, true});
        fonts.registerInstalled(name, std::string(face.boldItalic), {true, true});
    }
    return found;
}

} // namespace mrv
