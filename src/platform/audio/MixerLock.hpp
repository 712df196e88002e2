#pragma once
// The mixer's decoders share its state (the open decoder libraries, the device's format): a sound decoded on a
// loading thread while the event thread loads or frees the music saw a half-changed state and failed as an
// "Unrecognized audio format". Every load and free of sounds and music holds this lock.
#include <mutex>

namespace mrv {

std::mutex& mixerLock();

} // namespace mrv
