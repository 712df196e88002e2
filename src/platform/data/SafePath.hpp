#pragma once
// Paths that outside data names (bundle entries, configured folders, script ids) are joined to a
// root only through these checks, so that no such name reaches outside its root.

#include <filesystem>
#include <optional>
#include <string_view>

namespace mrv {

/// `root / relative` when `relative` is not absolute and, once normalised, lies strictly below
/// `root` (neither the root itself nor outside it); nullopt otherwise.
std::optional<std::filesystem::path> pathBelow(const std::filesystem::path& root, std::string_view relative);

/// A single file-name part: not empty, not "." or "..", and free of separators and NUL.
bool isPlainFileName(std::string_view name);

} // namespace mrv
