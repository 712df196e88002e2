#pragma once
// Texture names looked up by their table key in the current theme, for pictures whose path is made from
// data (a weapon kind's icon). A key the table lacks gives none, and the caller shows no picture.

#include <optional>
#include <string>
#include <string_view>

namespace mrv {

std::optional<std::string> hudTexture(std::string_view key);

} // namespace mrv
