#pragma once
// Tells whether our server can be reached: polls one address every interval (1,000 ms by
// default) and reports each result. The address is a setting; an empty one means offline, and
// then nothing is ever sent.

#include "platform/net/HttpClient.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace mrv {

class ReachabilityMonitor {
public:
    using Clock = std::function<std::int64_t()>;
    static constexpr std::int64_t kDefaultIntervalMs = 1000;

    /// `clockMs` is a wall clock in milliseconds.
    ReachabilityMonitor(HttpClient& http, std::string address, Clock clockMs,
                        std::int64_t intervalMs = kDefaultIntervalMs);

    /// Called after every poll with its result, changed or not.
    void setOnStatus(std::function<void(bool available)> onStatus) { onStatus_ = std::move(onStatus); }
    /// The first poll goes out at the next poll() call.
    void start();
    void stop();
    bool running() const { return running_; }
    /// Starts a poll when one is due; the event thread calls it every frame (after HttpClient::poll).
    void poll();

    /// The last result: an answer with a 2xx status (its body is ignored). False until the first.
    bool available() const { return available_; }
    const std::string& address() const { return address_; }

private:
    HttpClient& http_;
    std::string address_;
    Clock clock_;
    std::int64_t intervalMs_;
    std::function<void(bool)> onStatus_;
    HttpHandle pending_;
    std::int64_t nextAt_ = 0;
    bool running_ = false;
    bool available_ = false;
};

} // namespace mrv
