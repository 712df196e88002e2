#include "game/app/MRVGame.hpp"

#include "game/engine/Engine.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

MRVGame::MRVGame(Runtime& runtime, HttpClient& http)
    : AbstractGame(http, runtime.frameClock())
    , runtime_(runtime)
    , http_(http) {}

MRVGame::~MRVGame() = default;

void MRVGame::launch() {
    engineFactory().mapToValue(typeKey<Runtime>(), Value::ref(runtime_), "nativeStage");
    // The services that load from the network (asset updates, the network monitor) share the game's client.
    contextFactory().mapToValue(typeKey<HttpClient>(), Value::ref(http_));
    engine_ = engineFactory().get<IEngine>();
}

} // namespace mrv
