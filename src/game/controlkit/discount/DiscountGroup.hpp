#pragma once
// The discount badge of the weapons, clothes and artifacts screens: the time the discount has left, counting
// down on the one-second timer as hours, minutes and seconds, and a line with the discounted units left. At zero
// it stops and tells its owner by the event TIME_PASSED.

#include "platform/controls/LayoutGroup.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mrv {

class GlobalTimer;
class Label;

class DiscountGroup final : public LayoutGroup {
public:
    static constexpr std::string_view TIME_PASSED = "TIME_PASSED";

    DiscountGroup();
    ~DiscountGroup() override;

    /// Hiding also stops the count and hides both lines, taking them out of the layout.
    void setVisible(bool visible) override;
    void setTimeLeftMilliSec(std::int64_t milliseconds);
    void setCountText(const std::string& text);
    void updateStyles();
    void startTimer();
    void stopTimer();

    std::int64_t timeLeft() const { return timeLeft_; }
    const Label& timeLabel() const { return *timeLabel_; }
    const Label& countLabel() const { return *countLabel_; }

private:
    void tick();
    void refresh();

    std::shared_ptr<Label> timeLabel_;
    std::shared_ptr<Label> countLabel_;
    std::int64_t timeLeft_ = 0;
    /// The shared tick while counting; a new frame clock may replace it.
    std::weak_ptr<GlobalTimer> timer_;
};

} // namespace mrv
