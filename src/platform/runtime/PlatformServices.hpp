#pragma once
// The network, sound and phone services of one run, in one place: made together, polled together
// on every frame of the frame clock (so their callbacks run on the event thread, between input
// and drawing), and ended together.

#include "platform/audio/AudioEngine.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/phone/PhoneServices.hpp"

#include <filesystem>
#include <memory>

namespace mrv {

class FrameClock;
class TaskQueue;

struct PlatformServicesOptions {
    /// Relative addresses load from here; empty means the application folder (the executable's,
    /// never the working directory).
    std::filesystem::path appFolder;
    /// Plain HTTP to other hosts than this machine (a setting; off when shipped).
    bool allowPlainHttp = false;
    AudioOptions audio;
};

class PlatformServices {
public:
    /// `clock` polls the services each frame; phone reports go through `eventThread`. Both must
    /// outlive the services.
    PlatformServices(FrameClock& clock, TaskQueue& eventThread, PlatformServicesOptions options);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    HttpClient& http() { return http_; }
    TcpService& tcp() { return tcp_; }
    AudioEngine& audio() { return *audio_; }
    PhoneServices& phone() { return phone_; }

    /// What each frame runs; for drivers that poll without a frame clock.
    void poll();

private:
    HttpClient http_;
    TcpService tcp_;
    std::unique_ptr<AudioEngine> audio_;
    PhoneServices phone_;
    Listener frame_;
};

} // namespace mrv
