/*
 * Runs a countdown in a label, driven by the shared timer. showTimer() sets the count and show()
 * joins the timer; each tick() lowers the count and redraws, and at zero complete() hides the bar
 * and reports the end. Every way out passes through hide(), which leaves the timer.
 */
#include "game/views/ui/system/SystemUI.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "devkit/utils/TimeFormatUtils.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"

namespace mrv {

// The callback captures `this`; if the timer is already gone there is nothing to leave.
SystemUI::~SystemUI() {
    if (auto timer = timer_.lock()) timer->remove(this);
}

void SystemUI::init() {
    AbstractUIComponent::init();
    LayoutGroup& group = layoutGroup();
    group.setLayout(std::make_shared<AnchorLayout>());
    auto data = std::make_shared<AnchorLayoutData>();
    data->left = 0;
    data->right = 0;
    group.setLayoutData(std::move(data));
    group.setBackgroundSkin(ImageFromTexture::solid(0x000000, 0.5));

    timerLabel_ = std::make_shared<Label>();
    auto labelData = std::make_shared<AnchorLayoutData>();
    labelData->horizontalCenter = 0;
    timerLabel_->setLayoutData(std::move(labelData));
    timerLabel_->setStyleName(std::string(LabelStyleName::SYSTEM_RESTART_TIMER_1));
    group.addChild(timerLabel_);
    update();
    // This first hide() also sends HIDDEN, before any count has run.
    hide();
}

SystemUI& SystemUI::update() {
    restartLabelText_ = localeModel ? localeModel->get("socket_restart_timer") : std::string();
    return *this;
}

void SystemUI::showTimer(std::int32_t seconds) {
    // Set before show(), which draws the count at once.
    delay_ = seconds;
    show();
    // A count that starts at zero or below has nothing to count: it ends at once, showing 00:00.
    if (delay_ <= 0) {
        delay_ = 0;
        refresh();
        complete();
    }
}

void SystemUI::resetTimer() {
    delay_ = 0;
    hide();
}

SystemUI& SystemUI::show() {
    AbstractUIComponent::show();
    refresh();
    auto timer = Timer::globalPtr();
    timer->add(this, [this] { tick(); });
    // Remembered so that hide() leaves the very timer joined here, even if the global one has
    // changed since.
    timer_ = timer;
    return *this;
}

SystemUI& SystemUI::hide() {
    AbstractUIComponent::hide();
    if (auto timer = timer_.lock()) timer->remove(this);
    dispatchMessage(SystemUIMessage::HIDDEN);
    return *this;
}

void SystemUI::tick() {
    --delay_;
    refresh();
    if (delay_ <= 0) {
        delay_ = 0;
        complete();
    }
}

void SystemUI::complete() {
    // HIDDEN therefore goes out before RESTART_TIMER_COMPLETE.
    hide();
    dispatchMessage(SystemUIMessage::RESTART_TIMER_COMPLETE);
}

void SystemUI::refresh() {
    std::string text = restartLabelText_;
    const std::string time = TimeFormatUtils::formatSeconds(delay_ < 0 ? 0 : delay_, TimeFormatUtils::MMSS);
    // 7 is the length of "${time}". Only the first one is replaced, and a text without it is shown
    // unchanged.
    if (auto at = text.find("${time}"); at != std::string::npos) text.replace(at, 7, time);
    timerLabel_->setText(std::move(text));
    // Each refresh swaps the two styles, which makes the blink.
    const bool first = timerLabel_->styleName() == LabelStyleName::SYSTEM_RESTART_TIMER_1;
    timerLabel_->setStyleName(
        std::string(first ? LabelStyleName::SYSTEM_RESTART_TIMER_2 : LabelStyleName::SYSTEM_RESTART_TIMER_1));
}

} // namespace mrv
