#pragma once
// The round panels name some pictures by their key in the texture-name table (level icons, item icons); a key
// the table lacks gives no picture, never another one.

#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class TexturesNames;

/// The table given, else the one of the installed theme, else none.
const TexturesNames* roundInfoTextureNames(const TexturesNames* given);
/// The path under `key`; without any table, `fallbackPath` (when not empty).
std::optional<std::string> roundInfoTexturePath(const TexturesNames* names, std::string_view key,
                                                std::string_view fallbackPath = {});
/// The listed path that a path built from folder conventions stands for; without a table, the built path.
std::optional<std::string> roundInfoResolvePath(const TexturesNames* names, std::string_view builtPath);

} // namespace mrv
