#pragma once
// Whether the application keeps running while it is in the background. An open game-socket connection asks for
// it, so that a round is not dropped when the player switches away for a moment; phones honour it, the desktop
// always keeps running.

namespace mrv {

void setKeepRunningInBackground(bool keepRunning);
bool keepsRunningInBackground();

} // namespace mrv
