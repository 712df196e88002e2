#pragma once
// Reads a bitmap font from its XML description and the page pictures beside it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace mrv {

class BitmapFont;
class Texture;

/// Gives the picture of the page that a description names, or null with the reason.
using BitmapFontPages = std::function<std::shared_ptr<Texture>(const std::string& page, std::string* error)>;

/// The font from its description (read from `source`) and its pages' pictures; null (with a log line) when the
/// description or a page is unusable.
std::shared_ptr<BitmapFont> makeBitmapFont(std::string_view xml, const std::string& source,
                                           const BitmapFontPages& pages);

/// The font with its pages read from the files beside the description.
std::shared_ptr<BitmapFont> loadBitmapFont(const std::string& xmlPath);

} // namespace mrv
