/*
 * Checks an address at intervals and reports whether it answers with a 2xx status. poll() drives
 * it: it sends a request when one is due, watches the pending one, and gives up after three
 * intervals. Each result passes through report(), which sets the time of the next check, so
 * requests do not overlap.
 */
#include "platform/net/ReachabilityMonitor.hpp"

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

ReachabilityMonitor::ReachabilityMonitor(HttpClient& http, std::string address, Clock clockMs, std::int64_t intervalMs,
                                         Clock wallMs)
    : http_(http)
    , address_(std::move(address))
    , clock_(std::move(clockMs))
    , intervalMs_(intervalMs)
    , wall_(std::move(wallMs)) {
    if (!wall_) wall_ = [] { return steadyNs() / 1'000'000; };
}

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
    if (!running_) return;
    const std::int64_t now = clock_();
    if (pending_.active()) {
        // One poll adds at most kLongestCountedFrameMs, so a long pause between polls does not use
        // up the allowance by itself. With an interval of 10000 ms, both this sum and the wall
        // clock must reach 30000 before the request is dropped.
        waited_ += std::clamp<std::int64_t>(now - lookedAt_, 0, kLongestCountedFrameMs);
        lookedAt_ = now;
        if (waited_ < intervalMs_ * 3 || wall_() - sentAtWall_ < intervalMs_ * 3) return;
        pending_.cancel();
        report(false);
        return;
    }
    if (now < nextAt_) return;
    // A plain GET, which every server answers; the body is not wanted, so it is capped small.
    HttpRequest request;
    request.url = address_;
    request.maxBytes = 64 * 1024;
    request.onComplete = [this](HttpResponse& response) {
        const bool answered = response.ok() || response.error == HttpError::TooLarge;
        report(answered && response.status >= 200 && response.status < 300);
    };
    sentAtWall_ = wall_();
    lookedAt_ = now;
    waited_ = 0;
    pending_ = http_.send(std::move(request));
}

void ReachabilityMonitor::report(bool available) {
    available_ = available;
    nextAt_ = clock_() + intervalMs_;
    if (auto onStatus = onStatus_) onStatus(available_);
}

} // namespace mrv
