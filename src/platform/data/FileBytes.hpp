#pragma once
// A whole file read into memory in one go, the way every loader here takes its files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

/// The bytes of the file at `path`, read at its size in one call; nullopt when it cannot be opened or read, with
/// the reason in `why` when given ("cannot open PATH" or "cannot read PATH").
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path, std::string* why = nullptr);

} // namespace mrv
