#pragma once
// The game half of the test driver: the real application in process on the platform driver's runtime (virtual
// clock, seed, temporary storage), started from the built configuration and assets beside the test binaries.

#include "game/app/Application.hpp"
#include "support/PlatformDriver.hpp"

namespace mrv::test {

class GameDriver : public PlatformDriver {
public:
    /// `appFolder`: where the game finds its configuration and assets; empty means beside the test binaries.
    explicit GameDriver(Options options = {}, std::filesystem::path appFolder = {})
        : PlatformDriver(options)
        , application_(runtime(), Application::audioOptionsFromEnvironment(), std::move(appFolder)) {}

    /// Starts the start-up road with the given arguments.
    void start(const std::vector<std::string>& arguments = {}) { application_.start(arguments); }
    Application& application() { return application_; }
    /// The game; right after `start` it runs the frame in which the pre-initialisation creates it.
    MRVGame& game() {
        if (!application_.hasGame()) frames(1);
        return application_.game();
    }

private:
    Application application_;
};

} // namespace mrv::test
