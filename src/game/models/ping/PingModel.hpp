#pragma once

#include "core/mvc/model/Model.hpp"
#include "platform/display/FrameClock.hpp"

#include <memory>

namespace mrv {

class Timer;

struct PingModelMessage {
    static constexpr MessageType PING{"PING"};
};

/// Keeps an online game-socket connection busy: while polling it sends PING every 20,000 ms of the frame
/// clock, and the main table answers each with a PING request.
class PingModel final : public AbstractModel {
public:
    static constexpr double kPollDelayMs = 20000;

    PingModel();
    ~PingModel() override;

    /// Starts the count; on a running poll the 20,000 ms start again.
    PingModel& startPolling();
    /// Stops and resets the count; nothing on a stopped model.
    PingModel& stopPolling();
    bool polling() const;

    void init() override;
    void dispose() override;

private:
    Autowired<FrameClock> frameClock_{this};
    std::unique_ptr<Timer> pollTimer_;
    mrv::Listener tick_;
};

using IPingModel = PingModel;
using IPingModelImmutable = const PingModel;

} // namespace mrv
