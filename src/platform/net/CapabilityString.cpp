/*
 * Describes the host and the client's settings as one query-style string. The pairs are written in
 * a fixed order, and an empty value still leaves its key, as in "ARCH=".
 */
#include "platform/net/CapabilityString.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/net/UrlPolicy.hpp"

#include <sys/utsname.h>

namespace mrv {

// If uname fails, os and arch stay empty and no error is reported. Language, screen, density,
// touch and audio keep their defaults until the caller sets them.
DeviceCapabilities hostCapabilities() {
    DeviceCapabilities device;
    utsname info{};
    if (uname(&info) == 0) {
        device.os = std::string(info.sysname) + " " + info.release;
        device.arch = info.machine;
    }
    return device;
}

std::string capabilityString(const DeviceCapabilities& d) {
    auto flag = [](bool b) { return b ? "t" : "f"; };
    std::string out;
    auto add = [&](const char* key, const std::string& value) {
        if (!out.empty()) out.push_back('&');
        out += key;
        out.push_back('=');
        out += urlEncode(value);
    };
    add("OS", d.os);
    add("ARCH", d.arch);
    add("L", d.language);
    add("SR", std::to_string(d.screenWidth) + "x" + std::to_string(d.screenHeight));
    add("DP", std::to_string(roundHalfUp(d.dpi)));
    add("TOUCH", flag(d.touch));
    add("AUDIO", flag(d.audio));
    add("V", d.version);
    return out;
}

} // namespace mrv
