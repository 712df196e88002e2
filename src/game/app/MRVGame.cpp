#include "game/app/MRVGame.hpp"

#include "game/engine/Engine.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

MRVGame::MRVGame(Runtime& runtime, HttpClient& http)
    : AbstractGame(http, runtime.frameClock())
    , runtime_(runtime) {}

MRVGame::~MRVGame() = default;

void MRVGame::launch() {
    engineFactory().mapToValue(typeKey<Runtime>(), Value::ref(runtime_), "nativeStage");
    engine_ = engineFactory().get<IEngine>();
}

} // namespace mrv
