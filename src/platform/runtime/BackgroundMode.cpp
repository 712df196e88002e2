/*
 * Keeps a plain process-wide flag that stays false until the setter runs.
 */
#include "platform/runtime/BackgroundMode.hpp"

namespace mrv {

namespace {
bool keepRunning = false;
}

void setKeepRunningInBackground(bool value) { keepRunning = value; }
bool keepsRunningInBackground() { return keepRunning; }

} // namespace mrv
