#include "game/app/MRVGame.hpp"

#include "game/engine/Engine.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/phone/PhoneServices.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"

namespace mrv {

namespace {

/// Maps each phone service the run has under its own interface.
void mapPhoneServices(AppFactory& factory, PhoneServices& phone) {
    auto map = [&factory]<typename T>(const std::unique_ptr<T>& service) {
        if (service) factory.mapToValue(typeKey<T>(), Value::ref(*service));
    };
    map(phone.ads);
    map(phone.gameServices);
    map(phone.sharing);
    map(phone.notifications);
    map(phone.permissions);
    map(phone.networkInfo);
    map(phone.attribution);
    map(phone.analytics);
    map(phone.push);
    map(phone.softKeyboard);
}

} // namespace

MRVGame::MRVGame(Runtime& runtime, HttpClient& http, AudioEngine& audio, PhoneServices& phone)
    : AbstractGame(http, runtime.frameClock())
    , runtime_(runtime)
    , http_(http)
    , audio_(audio)
    , phone_(phone) {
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
    // The ads, game services, sharing, notices, permissions and network state of the phone reach the models that
    // speak to them; on desktops these are the services' unavailable forms, which answer every request with a
    // failure, so a phone flow run here never waits for a platform that is not there.
    mapPhoneServices(modelFactory(), phone_);
    mapPhoneServices(contextFactory(), phone_);
    // The HUD's chat field rises above the soft keyboard.
    if (phone_.softKeyboard) uiFactory().mapToValue(typeKey<SoftKeyboardPlatform>(), Value::ref(*phone_.softKeyboard));
    engine_ = engineFactory().get<IEngine>();
}

} // namespace mrv
