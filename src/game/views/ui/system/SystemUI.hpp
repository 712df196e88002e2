#pragma once
// The restart countdown bar: a half-transparent black strip across the top of the main views with the
// localised time left until the game server restarts, counting down on the shared one-second tick and
// blinking between white and red. At zero it hides and reports the end; a cancelled restart hides it at once.

#include "game/views/ui/base/AbstractUIComponent.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace mrv {

class GlobalTimer;
class Label;

struct SystemUIMessage {
    /// Sent on every hide of the bar.
    static constexpr MessageType HIDDEN{"HIDDEN"};
    /// The count reached zero.
    static constexpr MessageType RESTART_TIMER_COMPLETE{"RESTART_TIMER_COMPLETE"};
};

class SystemUI final : public AbstractUIComponent {
public:
    ~SystemUI() override;
    void init() override;
    SystemUI& show() override;
    SystemUI& hide() override;
    SystemUI& update() override;

    /// Starts (or restarts) the count from `seconds` and shows the bar. A count of 0 or less completes at once.
    void showTimer(std::int32_t seconds);
    /// Hides the bar (sending HIDDEN, never RESTART_TIMER_COMPLETE).
    void resetTimer();

    std::int32_t delay() const { return delay_; }
    const Label& timerLabel() const { return *timerLabel_; }

protected:
    void localize() override {}

private:
    void tick();
    void refresh();
    void complete();

    std::int32_t delay_ = 0;
    std::shared_ptr<Label> timerLabel_;
    std::string restartLabelText_;
    /// The shared tick while counting; it may end before the bar (a new frame clock replaces it).
    std::weak_ptr<GlobalTimer> timer_;
};

using ISystemUI = SystemUI;

} // namespace mrv
