#pragma once
// Test equipment: a folder that holds the built program's files (links to them), with configurations that point
// every back-end address at the stand-in, so that the real application can be started against it.

#include <filesystem>
#include <string>

namespace mrv::standin {

/// Makes (afresh) a temporary folder named after `tag` and the process, linking every entry of `build` except the
/// configurations, which are copied with their API, statistics, static-content and network-probe addresses set to
/// `base` ("http://127.0.0.1:<port>"). Without `offers`, no special offer is enabled, so that none opens its
/// popup over what a test watches at the first login.
std::filesystem::path makeAppFolder(const std::filesystem::path& build, const std::string& base, const std::string& tag,
                                    bool offers = true);

} // namespace mrv::standin
