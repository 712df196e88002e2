#pragma once
// Tells whether our server can be reached: polls one address every interval (1,000 ms by
// default) and reports each result. The address is a setting; an empty one means offline, and
// then nothing is ever sent. A poll unanswered after three intervals counts as no answer: three
// intervals on the wall clock and three in the frames that pumped it, so that neither a frame that
// stalls (a long load, a busy machine) nor a clock that runs ahead of the wall is taken for the
// server's silence.

#include "platform/net/HttpClient.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace mrv {

class ReachabilityMonitor {
public:
    using Clock = std::function<std::int64_t()>;
    static constexpr std::int64_t kDefaultIntervalMs = 1000;

    /// `clockMs` is the frames' clock in milliseconds (the runtime's); `wallMs` the machine's, a steady clock when
    /// not given.
    ReachabilityMonitor(HttpClient& http, std::string address, Clock clockMs,
                        std::int64_t intervalMs = kDefaultIntervalMs, Clock wallMs = {});

    /// Called after every poll with its result, changed or not.
    void setOnStatus(std::function<void(bool available)> onStatus) { onStatus_ = std::move(onStatus); }
    /// The first poll goes out at the next poll() call.
    void start();
    void stop();
    bool running() const { return running_; }
    /// Starts a poll when one is due, or gives up on one unanswered for too long; the event thread
    /// calls it every frame (after HttpClient::poll).
    void poll();

    /// The most of the time between two polls that counts towards an unanswered poll's wait.
    static constexpr std::int64_t kLongestCountedFrameMs = 250;

    /// The last result: an answer with a 2xx status (its body is ignored). False until the first.
    bool available() const { return available_; }
    const std::string& address() const { return address_; }

private:
    void report(bool available);

    HttpClient& http_;
    std::string address_;
    Clock clock_;
    std::int64_t intervalMs_;
    Clock wall_;
    std::function<void(bool)> onStatus_;
    HttpHandle pending_;
    std::int64_t nextAt_ = 0;
    /// While a poll is out: when it went on the wall, when it was last looked at, and how long the frames waited.
    std::int64_t sentAtWall_ = 0;
    std::int64_t lookedAt_ = 0;
    std::int64_t waited_ = 0;
    bool running_ = false;
    bool available_ = false;
};

} // namespace mrv
