#pragma once
// The fonts the program embeds, by name. The program's entry sets the list once; text that falls back to the
// system font asks here whether a font of that name is embedded.

#include "platform/text/GameFaces.hpp"

#include <span>
#include <string_view>

namespace mrv {

class FontUtils {
public:
    /// Files each font under its name. A second call throws "Can be defined once!".
    static void setEmbeddedFontClassList(std::span<const GameFace> fonts);
    static bool embeddedFontClassListIsDefined();
    /// The embedded font of that name, or null (also before the list is set).
    static const GameFace* getFontByName(std::string_view name);
};

} // namespace mrv
