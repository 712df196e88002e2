/*
 * Judges names by their text alone, without asking the disk, and answers a refused one with
 * nullopt or false.
 */
#include "platform/data/SafePath.hpp"

namespace mrv {

std::optional<std::filesystem::path> pathBelow(const std::filesystem::path& root, std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    std::filesystem::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    std::filesystem::path normal = rel.lexically_normal();
    if (!normal.empty() && normal.filename().empty()) normal = normal.parent_path();
    if (normal.empty() || normal == ".") return std::nullopt;
    // Normalising folds inner steps, so "a/../b" passes as "b", while a ".." still left here would
    // climb above the root.
    for (const auto& part : normal)
        if (part == "..") return std::nullopt;
    return root / normal;
}

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is given because the NUL would otherwise end the literal.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace mrv
