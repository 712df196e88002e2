#pragma once
// Tells a dead screen in a long run: the app locked for half a minute of play on end and, as well, for ten seconds
// of the machine's own time. A run drives the game on its own clock, which runs a hundred times and more faster
// than the stand-in's, which answers on the machine's: an answer a tenth of a second behind the round server's
// queue is half a minute of play, and no dead screen. Ten seconds of the machine's time no answer on its way takes.
#include <chrono>
#include <cstdint>

namespace mrv::test {

class DeadScreenWatch {
public:
    static constexpr std::int64_t kPlayMs = 30000;
    static constexpr double kMachineSeconds = 10;

    /// After each step of the run: the app's lock and the game's clock. True when the lock came or went with the
    /// step; it is timed on both clocks from then on.
    bool step(bool locked, std::int64_t playMs) {
        playMs_ = playMs;
        if (locked == locked_) return false;
        locked_ = locked;
        sincePlayMs_ = playMs;
        sinceMachine_ = std::chrono::steady_clock::now();
        return true;
    }
    /// Whether the lock has held for half a minute of play and ten seconds of the machine's time.
    bool dead() const { return locked_ && playMs_ - sincePlayMs_ > kPlayMs && machineSeconds() > kMachineSeconds; }
    /// How long the lock (or its absence) has lasted, of play and of the machine's time.
    std::int64_t playMs() const { return playMs_ - sincePlayMs_; }
    double machineSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - sinceMachine_).count();
    }

private:
    bool locked_ = false;
    std::int64_t playMs_ = 0, sincePlayMs_ = 0;
    std::chrono::steady_clock::time_point sinceMachine_ = std::chrono::steady_clock::now();
};

} // namespace mrv::test
