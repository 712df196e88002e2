#pragma once
// The mixer's decoders share its state (the open decoder libraries, the device's format): a sound decoded on a
// loading thread while the event thread loads or frees the music saw a half-changed state and failed as an
// "Unrecognized audio format". Every load and free of music, and the mixer's opening and closing, hold this lock
// alone; sounds are decoded and freed under its shared side, side by side, as each decode has a decoder of its own.
#include <shared_mutex>

namespace mrv {

std::shared_mutex& mixerLock();

} // namespace mrv
