#include "game/app/Application.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/PreInit.hpp"
#include "game/StartUp.hpp"
#include "game/registration/Registration.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cstdlib>
#include <stdexcept>

namespace mrv {

namespace {
const char* captureFileName() {
    const char* file = std::getenv("MRV_AUDIO_CAPTURE");
    return file && *file ? file : nullptr;
}
} // namespace

AudioOptions Application::audioOptionsFromEnvironment() {
    AudioOptions options;
    // A round can stack a shot, a hit and a critical at full volume; half gain keeps their sum below full scale.
    options.masterVolume = 0.5;
    options.capture = captureFileName() != nullptr;
    return options;
}

Application::Application(Runtime& runtime, AudioOptions audio, std::filesystem::path appFolder)
    : runtime_(runtime)
    , http_(UrlPolicy{appFolder.empty() ? Runtime::appFolder() : std::move(appFolder)})
    , phone_(makeUnavailablePhoneServices(runtime.tasks())) {
    if (audio.capture && captureFileName()) captureFile_ = captureFileName();
    audio_ = std::make_unique<AudioEngine>(audio);
    registerClasses(ClassRegistry::instance());
    listeners_ += runtime_.frameClock().onFrame([this](double) {
        http_.poll();
        tcp_.poll();
        audio_->poll();
    });
}

Application::~Application() {
    runtime_.frameClock().cancel(this);
    listeners_.clear();
    game_.reset();
    if (!captureFile_.empty() && !audio_->writeCaptureWav(captureFile_))
        log("Application", "Could not write the captured sound to {}", captureFile_);
}

void Application::start(const std::vector<std::string>& arguments) {
    runtime_.guarded([&] {
        startUp_ = std::make_unique<StartUp>(runtime_, [this, arguments] { appLoaded(arguments); });
        // A native program's code is all in once it runs: one report of the whole, and the completion with the
        // next frame, so that the bar is drawn.
        startUp_->progress(1, 1);
        runtime_.frameClock().delayCall(this, 0, [this] { startUp_->complete(); });
    });
}

void Application::appLoaded(const std::vector<std::string>& arguments) {
    LoadingInfo info{runtime_, http_, *audio_, phone_, tcp_};
    const TypeKey type = ClassRegistry::instance().byName(PreInit::NAME);
    auto preInit = AppFactory().getInstance(type, {Value::ref(info)}).get<PreInit>();
    if (!preInit) throw std::logic_error(std::string(PreInit::NAME) + " is not the pre-initialisation");
    game_ = preInit->createGame();
    game_->start(arguments);
}

} // namespace mrv
