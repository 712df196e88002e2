#pragma once
// The application: the start-up road ends here by creating the engine from the engine factory.

#include "game/app/AbstractGame.hpp"

namespace mrv {

class AudioEngine;
class Runtime;
class Engine;
class SaveFileDialog;
struct PhoneServices;

class MRVGame final : public AbstractGame {
public:
    /// `phone`: the phone's services (their unavailable forms on desktops); they must outlive the game.
    MRVGame(Runtime& runtime, HttpClient& http, AudioEngine& audio, PhoneServices& phone);
    ~MRVGame() override;

    const std::shared_ptr<Engine>& engine() const { return engine_; }
    /// On Android, before the rest of the start-up: starts the attribution service with the app token of the
    /// build (MRV_ATTRIBUTION_APP_TOKEN), in production, logging at info and sending in the background.
    void startAttribution();

protected:
    void launch() override;

private:
    Runtime& runtime_;
    HttpClient& http_;
    AudioEngine& audio_;
    PhoneServices& phone_;
    /// The desktop's save dialog, for the profile card's picture; none on phones.
    std::unique_ptr<SaveFileDialog> saveFileDialog_;
    std::shared_ptr<Engine> engine_;
};

} // namespace mrv
