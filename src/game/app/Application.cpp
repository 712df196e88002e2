#include "game/app/Application.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/registration/Registration.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

Application::Application(Runtime& runtime)
    : runtime_(runtime)
    , http_(UrlPolicy{Runtime::appFolder()}) {
    registerClasses(ClassRegistry::instance());
    game_ = std::make_unique<MRVGame>(runtime_, http_);
    game_->contextFactory().mapToValue(typeKey<TcpService>(), Value::ref(tcp_));
    listeners_ += runtime_.frameClock().onFrame([this](double) {
        http_.poll();
        tcp_.poll();
        if (game_->failed() && !runtime_.isQuitting()) runtime_.quit(1);
    });
}

Application::~Application() = default;

void Application::start(const std::vector<std::string>& arguments) {
    runtime_.guarded([&] { game_->start(arguments); });
}

} // namespace mrv
