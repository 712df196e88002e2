#pragma once
// What the game runs on. Desktop Linux is an installed application; `MRV_PLATFORM=android` (or `ios`) makes the
// runtime report that platform instead, so that the phone behaviour runs and is tested here.

#include <string_view>

namespace mrv {

enum class PlatformKind { Desktop, Android, IOS };

/// Read once from the environment.
PlatformKind currentPlatform();
/// Overrides the platform for the rest of the process (tests).
void setCurrentPlatform(PlatformKind kind);

} // namespace mrv
