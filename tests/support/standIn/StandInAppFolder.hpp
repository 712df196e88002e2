#pragma once
// Test equipment: a folder that holds the built program's files (links to them), with configurations that point
// every back-end address at the stand-in, so that the real application can be started against it.

#include <filesystem>
#include <string>

namespace mrv::standin {

/// Makes (afresh) a temporary folder named after `tag` and the process, linking every entry of `build` except the
/// configurations, which are copied with their API, statistics, static-content and network-probe addresses set to
/// `base` ("http://127.0.0.1:<port>").
std::filesystem::path makeAppFolder(const std::filesystem::path& build, const std::string& base,
                                    const std::string& tag);

} // namespace mrv::standin
