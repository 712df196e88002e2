#pragma once
// The application: the start-up road ends here by creating the engine from the engine factory.

#include "game/app/AbstractGame.hpp"

namespace mrv {

class AudioEngine;
class Runtime;
class Engine;
class SaveFileDialog;
class TcpService;
struct PhoneServices;

/// What the application hands down from its entry stage to the pre-initialisation and the game: the runtime and
/// the services the game runs on, all of which outlive the game.
struct LoadingInfo {
    Runtime& runtime;
    HttpClient& http;
    AudioEngine& audio;
    /// The phone's services: their unavailable forms on desktops.
    PhoneServices& phone;
    /// The game socket's I/O.
    TcpService& tcp;
};

class MRVGame final : public AbstractGame {
public:
    /// On Android it first starts the attribution service with the app token of the build
    /// (MRV_ATTRIBUTION_APP_TOKEN), in production, logging at info and sending in the background.
    explicit MRVGame(const LoadingInfo& info);
    ~MRVGame() override;

    const std::shared_ptr<Engine>& engine() const { return engine_; }

protected:
    void launch() override;

private:
    void startAttribution();

    Runtime& runtime_;
    HttpClient& http_;
    AudioEngine& audio_;
    PhoneServices& phone_;
    /// The desktop's save dialog, for the profile card's picture; none on phones.
    std::unique_ptr<SaveFileDialog> saveFileDialog_;
    std::shared_ptr<Engine> engine_;
};

} // namespace mrv
