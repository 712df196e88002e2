/*
 * Answers the device questions from the current platform kind and works out line separators from
 * the text alone.
 */
#include "devkit/utils/PlatformUtils.hpp"

#include "platform/runtime/Platform.hpp"

namespace mrv {

bool PlatformUtils::isIOS() { return currentPlatform() == PlatformKind::IOS; }
bool PlatformUtils::isAndroid() { return currentPlatform() == PlatformKind::Android; }
bool PlatformUtils::isDesktop() { return currentPlatform() == PlatformKind::Desktop; }

std::string PlatformUtils::getLineSeparator(std::string_view input) {
    if (input.ends_with("\r\n")) return "\r\n";
    if (input.ends_with("\r")) return "\r";
    return "\n";
}

std::string PlatformUtils::fixLineSeparator(std::string_view input) {
    std::string out;
    // The result is never longer than the input, so one reservation is enough.
    out.reserve(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] != '\r') {
            out.push_back(input[i]);
            continue;
        }
        out.push_back('\n');
        // Skips the second half of a pair, which would otherwise give two breaks: "a\r\nb\rc"
        // becomes "a\nb\nc".
        if (i + 1 < input.size() && input[i + 1] == '\n') ++i;
    }
    return out;
}

} // namespace mrv
