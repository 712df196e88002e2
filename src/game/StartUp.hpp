#pragma once

namespace mrv {

/// Runs the game until it quits; returns the process exit code.
int runGame(int argc, char** argv);

} // namespace mrv
