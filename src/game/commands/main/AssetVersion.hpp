#pragma once
// Asset versions: three whole numbers joined by dots ("17.5.0"), as the version file and the configuration give
// them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

/// Digits and dots only, starting and ending with a digit, no empty component: a version safe to join into an
/// address.
bool isAssetVersion(std::string_view text);

/// Whether `stored` needs replacing by `latest`. Components are read by their leading digits and each is compared
/// on its own: any of the first three that is lower than its counterpart makes it older (18.0.0 is older than
/// 17.5.0, its patch being lower), and a missing or unreadable component never counts as lower.
bool assetVersionIsOlder(std::string_view stored, std::string_view latest);

/// The "version" text of a version file's parsed content; nullopt when it is no object or the text is no
/// version.
std::optional<std::string> versionOfFile(std::string_view fileText);

/// The marker written beside unpacked assets: a 16-bit big-endian byte count and the UTF-8 decimal time.
std::vector<unsigned char> copySuccessMarker(long long nowMs);

} // namespace mrv
