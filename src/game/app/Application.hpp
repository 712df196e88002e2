#pragma once
// The game on a runtime: the HTTP client, the game socket's I/O and the sound mixer polled every frame, the phone's
// services, and the start-up road from the configuration to the engine. The program's entry runs it on the real
// window; the test driver runs it in process. With MRV_AUDIO_CAPTURE set to a file name the mixer runs silent and
// writes everything it mixed to that WAV file when the program ends.

#include "game/app/MRVGame.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/phone/PhoneServices.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mrv {

class Runtime;
class StartUp;

class Application {
public:
    /// Relative addresses (the configuration, the assets) load from `appFolder`; empty means the executable's
    /// folder.
    explicit Application(Runtime& runtime, AudioOptions audio = audioOptionsFromEnvironment(),
                         std::filesystem::path appFolder = {});
    ~Application();

    /// Starts the road; a start-up that stops leaves the window empty (its reason is logged).
    void start(const std::vector<std::string>& arguments);

    /// The game, which the pre-initialisation creates once the entry stage is done (the frame after `start`).
    MRVGame& game() { return *game_; }
    bool hasGame() const { return game_ != nullptr; }
    HttpClient& http() { return http_; }
    AudioEngine& audio() { return *audio_; }
    /// The phone's services the game is handed when it launches; a driver may replace them before `start`.
    PhoneServices& phone() { return phone_; }

    /// The mixer's options: capture when MRV_AUDIO_CAPTURE names a file.
    static AudioOptions audioOptionsFromEnvironment();
    /// The entry stage while the start-up runs.
    const StartUp* startUp() const { return startUp_.get(); }

private:
    /// The step after the entry stage: the pre-initialisation, made by name, creates the game, whose own start-up
    /// then runs.
    void appLoaded(const std::vector<std::string>& arguments);

    Runtime& runtime_;
    HttpClient http_;
    /// The game socket's I/O; it outlives every socket the game makes.
    TcpService tcp_;
    std::unique_ptr<AudioEngine> audio_;
    /// Unavailable on desktops: there is no phone platform behind them.
    PhoneServices phone_;
    std::string captureFile_;
    std::unique_ptr<MRVGame> game_;
    std::unique_ptr<StartUp> startUp_;
    Listeners listeners_;
};

} // namespace mrv
