#pragma once
// The program's entry stage. It registers the embedded fonts, then shows a thin bar while the application's code
// loads; once the code is in, it removes the bar and hands over to the pre-initialisation, which starts the game.

#include <functional>
#include <memory>

namespace mrv {

class Quad;
class Runtime;

class StartUp {
public:
    static constexpr unsigned BAR_COLOR = 0xFFFE6E;

    /// `appLoaded` runs once the code has loaded.
    StartUp(Runtime& runtime, std::function<void()> appLoaded);
    ~StartUp();

    /// Redraws the bar: bytes loaded out of the total.
    void progress(double bytesLoaded, double bytesTotal);
    /// Removes the bar and runs `appLoaded`.
    void complete();
    /// The loading bar while it is shown, else null.
    const Quad* bar() const { return bar_.get(); }

private:
    Runtime& runtime_;
    std::function<void()> appLoaded_;
    std::shared_ptr<Quad> bar_;
};

/// Runs the game until it quits; returns the process exit code.
int runGame(int argc, char** argv);

} // namespace mrv
