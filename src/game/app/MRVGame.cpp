#include "game/app/MRVGame.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "game/engine/Engine.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/phone/PhoneServices.hpp"
#include "platform/runtime/Platform.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/SaveFileDialog.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"

#ifndef MRV_ATTRIBUTION_APP_TOKEN
#define MRV_ATTRIBUTION_APP_TOKEN ""
#endif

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

MRVGame::MRVGame(const LoadingInfo& info)
    : AbstractGame(info.http, info.runtime.timers())
    , runtime_(info.runtime)
    , http_(info.http)
    , audio_(info.audio)
    , phone_(info.phone) {
    startAttribution();
    contextFactory().mapToValue(typeKey<TcpService>(), Value::ref(info.tcp));
}

void MRVGame::startAttribution() {
    if (!PlatformUtils::isAndroid() || !phone_.attribution) return;
    AttributionStart settings;
    settings.appToken = MRV_ATTRIBUTION_APP_TOKEN;
    phone_.attribution->start(settings);
}

MRVGame::~MRVGame() = default;

void MRVGame::launch() {
    engineFactory().mapToValue(typeKey<Runtime>(), Value::ref(runtime_), "nativeStage");
    // The services that load from the network (asset updates, the network monitor) share the game's client.
    contextFactory().mapToValue(typeKey<HttpClient>(), Value::ref(http_));
    // The audio views stream music over the same client and play everything through the one mixer.
    viewFactory().mapToValue(typeKey<AudioEngine>(), Value::ref(audio_));
    viewFactory().mapToValue(typeKey<HttpClient>(), Value::ref(http_));
    // The desktop's save dialog, where the profile card's picture is stored.
    if (currentPlatform() == PlatformKind::Desktop) saveFileDialog_ = makeSystemSaveFileDialog(runtime_.frameClock());
    if (saveFileDialog_) contextFactory().mapToValue(typeKey<SaveFileDialog>(), Value::ref(*saveFileDialog_));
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
