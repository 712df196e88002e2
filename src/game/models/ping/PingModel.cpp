/*
 * Turns the ticks of a frame-clock timer into PING messages. init must run before polling starts
 * or stops, since it makes the timer; polling and dispose also work without one.
 */
#include "game/models/ping/PingModel.hpp"

#include "devkit/timer/Timer.hpp"

namespace mrv {

PingModel::PingModel() = default;
PingModel::~PingModel() = default;

void PingModel::init() {
    pollTimer_ = std::make_unique<Timer>(*frameClock_, kPollDelayMs);
    tick_ = pollTimer_->on(TimerEvent::TIMER, [this](Event&) { notify(PingModelMessage::PING); });
}

PingModel& PingModel::startPolling() {
    pollTimer_->start();
    return *this;
}

PingModel& PingModel::stopPolling() {
    pollTimer_->reset();
    return *this;
}

bool PingModel::polling() const { return pollTimer_ && pollTimer_->running(); }

void PingModel::dispose() {
    if (isDisposed()) return;
    // The listener goes before its timer, so no tick can notify during teardown.
    tick_.reset();
    if (pollTimer_) pollTimer_->reset();
    pollTimer_.reset();
    AbstractModel::dispose();
}

} // namespace mrv
