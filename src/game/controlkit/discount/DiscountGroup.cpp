/*
 * Counts a time down in whole seconds and writes it, with an optional count line, into two stacked
 * labels. Giving a time or a count shows that line and the group; hiding the group stops the
 * countdown and hides both lines, so each must be given again. Storing a time does not start the
 * ticking: startTimer does that and needs the time set first.
 */
#include "game/controlkit/discount/DiscountGroup.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "devkit/utils/TimeFormatUtils.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"

namespace mrv {

namespace {
void shown(Label& label, bool on) {
    label.setVisible(on);
    label.setIncludeInLayout(on);
}
} // namespace

DiscountGroup::DiscountGroup() {
    auto layout = std::make_shared<VerticalLayout>();
    layout->crossAlign = Align::End;
    layout->mainAlign = Align::Center;
    layout->gap = 0;
    setLayout(std::move(layout));
    timeLabel_ = std::make_shared<Label>();
    countLabel_ = std::make_shared<Label>();
    addChild(timeLabel_);
    addChild(countLabel_);
}

DiscountGroup::~DiscountGroup() { stopTimer(); }

void DiscountGroup::setVisible(bool visible) {
    LayoutGroup::setVisible(visible);
    if (visible) return;
    stopTimer();
    shown(*timeLabel_, false);
    shown(*countLabel_, false);
}

void DiscountGroup::setTimeLeftMilliSec(std::int64_t milliseconds) {
    // Part seconds are dropped: 1999 gives 1, and 999 gives 0, for which refresh stops a running
    // timer without sending TIME_PASSED.
    timeLeft_ = milliseconds / 1000;
    shown(*timeLabel_, true);
    refresh();
    if (!visible()) LayoutGroup::setVisible(true);
}

void DiscountGroup::setCountText(const std::string& text) {
    countLabel_->setText(text);
    shown(*countLabel_, true);
    if (!visible()) LayoutGroup::setVisible(true);
}

// Reads whether the time line is showing, so call it after the lines have been set.
void DiscountGroup::updateStyles() {
    timeLabel_->setStyleName("DISCOUNT_TIME_LEFT");
    // A count shown alone takes the look of the time line.
    countLabel_->setStyleName(timeLabel_->visible() ? "DISCOUNT_UNIT_COUNT" : "DISCOUNT_TIME_LEFT");
}

void DiscountGroup::startTimer() {
    auto timer = Timer::globalPtr();
    timer->add(this, [this] { tick(); });
    // Stored before refresh, which with no time left calls stopTimer and needs timer_ to
    // unsubscribe again.
    timer_ = timer;
    refresh();
}

void DiscountGroup::stopTimer() {
    if (auto timer = timer_.lock()) timer->remove(this);
    timer_.reset();
}

void DiscountGroup::tick() {
    --timeLeft_;
    refresh();
    // refresh has already unsubscribed by now, so a listener can set a new time and start again.
    if (timeLeft_ == 0) dispatch(TIME_PASSED);
}

void DiscountGroup::refresh() {
    if (timeLeft_ <= 0) {
        timeLeft_ = 0;
        stopTimer();
    }
    timeLabel_->setText(TimeFormatUtils::formatSeconds(timeLeft_, TimeFormatUtils::HHMMSS));
}

} // namespace mrv
