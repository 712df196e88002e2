#pragma once
// The capability string that describes this device and build to the game server at login: a
// fixed list of key=value pairs joined by '&', every value URL-encoded, so that the text
// itself is safe in a URL or a form field and always reads the same for the same device.

#include <string>

namespace mrv {

struct DeviceCapabilities {
    std::string os;       ///< name and release, "Linux 6.1.0"
    std::string arch;     ///< "x86_64"
    std::string language; ///< preferred language, "en"
    int screenWidth = 0;
    int screenHeight = 0;
    double dpi = 0.0;
    bool touch = false;
    bool audio = false;
    std::string version = "mrv " MRV_VERSION;
};

/// The operating system and processor of this machine; the caller fills in the rest.
DeviceCapabilities hostCapabilities();

std::string capabilityString(const DeviceCapabilities& device);

} // namespace mrv
