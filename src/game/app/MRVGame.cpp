#include "game/app/MRVGame.hpp"

#include "game/engine/Engine.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"

namespace mrv {

MRVGame::MRVGame(Runtime& runtime, HttpClient& http, AudioEngine& audio)
    : AbstractGame(http, runtime.frameClock())
    , runtime_(runtime)
    , http_(http)
    , audio_(audio) {
    // The six faces the game's texts name, registered before anything is laid out.
    registerGameFaces(TextEngine::shared().fonts());
}

MRVGame::~MRVGame() = default;

void MRVGame::launch() {
    engineFactory().mapToValue(typeKey<Runtime>(), Value::ref(runtime_), "nativeStage");
    // The services that load from the network (asset updates, the network monitor) share the game's client.
    contextFactory().mapToValue(typeKey<HttpClient>(), Value::ref(http_));
    // The audio views stream music over the same client and play everything through the one mixer.
    viewFactory().mapToValue(typeKey<AudioEngine>(), Value::ref(audio_));
    viewFactory().mapToValue(typeKey<HttpClient>(), Value::ref(http_));
    engine_ = engineFactory().get<IEngine>();
}

} // namespace mrv
