/*
 * Answers with the override if one is set, otherwise with the environment's value, which is kept
 * from the first call on.
 */
#include "platform/runtime/Platform.hpp"

#include <cstdlib>
#include <optional>
#include <string>

namespace mrv {

namespace {
std::optional<PlatformKind>& override() {
    static std::optional<PlatformKind> kind;
    return kind;
}

PlatformKind fromEnvironment() {
    const char* value = std::getenv("MRV_PLATFORM");
    std::string name = value ? value : "";
    // The match is exact and in lower case: "Android", an empty value or an unset variable gives
    // Desktop.
    if (name == "android") return PlatformKind::Android;
    if (name == "ios") return PlatformKind::IOS;
    return PlatformKind::Desktop;
}
} // namespace

PlatformKind currentPlatform() {
    static const PlatformKind fromEnv = fromEnvironment();
    return override().value_or(fromEnv);
}

void setCurrentPlatform(PlatformKind kind) { override() = kind; }

} // namespace mrv
