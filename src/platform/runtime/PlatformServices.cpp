/*
 * Builds the three polled services and the phone services, and ties their polling to the frame
 * clock.
 */
#include "platform/runtime/PlatformServices.hpp"

#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

PlatformServices::PlatformServices(FrameClock& clock, TaskQueue& eventThread, PlatformServicesOptions options)
    : http_(UrlPolicy{options.appFolder.empty() ? Runtime::appFolder() : options.appFolder, options.allowPlainHttp})
    , audio_(std::make_unique<AudioEngine>(options.audio))
    , phone_(makeUnavailablePhoneServices(eventThread)) {
    // frame_ is the last member, so it is destroyed before the services that the callback uses.
    frame_ = clock.onFrame([this](double) { poll(); });
}

PlatformServices::~PlatformServices() = default;

void PlatformServices::poll() {
    http_.poll();
    tcp_.poll();
    audio_->poll();
}

} // namespace mrv
