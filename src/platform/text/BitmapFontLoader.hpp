#pragma once
// Reads a bitmap font from its XML description and the page pictures beside it.

#include <memory>
#include <string>

namespace mrv {

class BitmapFont;

/// The font with its pages loaded; null (with a log line) when the description or a page is unusable.
std::shared_ptr<BitmapFont> loadBitmapFont(const std::string& xmlPath);

} // namespace mrv
