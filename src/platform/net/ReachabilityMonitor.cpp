#include "platform/net/ReachabilityMonitor.hpp"

#include "platform/runtime/Log.hpp"

namespace mrv {

ReachabilityMonitor::ReachabilityMonitor(HttpClient& http, std::string address, Clock clockMs, std::int64_t intervalMs)
    : http_(http)
    , address_(std::move(address))
    , clock_(std::move(clockMs))
    , intervalMs_(intervalMs) {}

void ReachabilityMonitor::start() {
    if (address_.empty()) {
        log("ReachabilityMonitor", "No address to watch: offline");
        return;
    }
    running_ = true;
    nextAt_ = clock_();
}

void ReachabilityMonitor::stop() {
    running_ = false;
    pending_.cancel();
}

void ReachabilityMonitor::poll() {
    if (!running_ || pending_.active() || clock_() < nextAt_) return;
    // A plain GET, which every server answers; the body is not wanted, so it is capped small.
    HttpRequest request;
    request.url = address_;
    request.maxBytes = 64 * 1024;
    // Our own limit: an answer slower than three periods counts as no answer.
    request.timeoutMs = intervalMs_ * 3;
    request.onComplete = [this](HttpResponse& response) {
        bool answered = response.ok() || response.error == HttpError::TooLarge;
        available_ = answered && response.status >= 200 && response.status < 300;
        nextAt_ = clock_() + intervalMs_;
        if (auto onStatus = onStatus_) onStatus(available_);
    };
    pending_ = http_.send(std::move(request));
}

} // namespace mrv
