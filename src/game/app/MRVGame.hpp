#pragma once
// The application: the start-up road ends here by creating the engine from the engine factory.

#include "game/app/AbstractGame.hpp"

namespace mrv {

class AudioEngine;
class Runtime;
class Engine;

class MRVGame final : public AbstractGame {
public:
    MRVGame(Runtime& runtime, HttpClient& http, AudioEngine& audio);
    ~MRVGame() override;

    const std::shared_ptr<Engine>& engine() const { return engine_; }

protected:
    void launch() override;

private:
    Runtime& runtime_;
    HttpClient& http_;
    AudioEngine& audio_;
    std::shared_ptr<Engine> engine_;
};

} // namespace mrv
