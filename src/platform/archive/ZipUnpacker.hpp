#pragma once
// Unpacks an archive into a folder so that the folder is either replaced whole or left as it
// was. Entries are written to a fresh folder beside the target; only when every entry is written
// and checked (and the caller's finishing step, such as a marker file, succeeded) does that folder
// take the target's place by rename. Entries that are absolute or lead outside the folder after
// normalising, and links or devices, are not written.

#include "platform/archive/ZipArchive.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace mrv {

struct UnpackLimits {
    std::uint64_t maxTotalBytes = 512ull * 1024 * 1024;
    std::uint64_t maxEntries = 20000;
};

struct UnpackResult {
    bool ok = false;
    std::string error;
    std::uint64_t files = 0;
    std::uint64_t folders = 0;
    std::uint64_t bytes = 0;
    /// Entry names that were not written: unsafe paths, links and devices.
    std::vector<std::string> skipped;
};

/// Runs with the new folder before it takes the target's place; false abandons the unpack.
using UnpackFinish = std::function<bool(const std::filesystem::path& unpacked)>;

UnpackResult unpackZip(const ZipArchive& archive, const std::filesystem::path& target, const UnpackLimits& limits = {},
                       const UnpackFinish& finish = {});

} // namespace mrv
