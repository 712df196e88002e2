/*
 * Runs the banner as a timed cycle on the animation clock. show picks line and style from the
 * round model, puts the canvas on the pop-up layer and starts a fade-in tween and a delayed call.
 * When the call fires, the same tween is reset to fade out, and its completion hides the banner
 * and then sends the message. hide stops both timers, and show begins with it, so two cycles never
 * overlap.
 */
#include "game/views/ui/roundInfo/winner/WinnerUI.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/Team.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"
#include "platform/text/Utf8.hpp"

namespace mrv {

namespace {
// Counted from show: transparent until 0.5 s, full at 1 s, fading from 3 s, gone at 3.5 s. The
// hold must stay longer than delay plus fade (1 s), because both fades share one tween and the
// second would cut off the first.
constexpr double kHoldSeconds = 3;
constexpr double kFadeSeconds = 0.5;
constexpr double kAppearDelaySeconds = 0.5;
} // namespace

WinnerUI::WinnerUI() = default;
WinnerUI::~WinnerUI() = default;

void WinnerUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setTouchable(false);
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 10;
    column->padding.top = -20;
    column->mainAlign = Align::Center;
    column->crossAlign = Align::Center;
    root.setLayout(column);
    auto icon = std::make_shared<LayoutGroup>();
    icon->setStyleName("Ingame/Winner/winner-icon.png");
    title_ = std::make_shared<Label>();
    title_->setStyleName(std::string(LabelStyleName::WINNER_TITLE));
    text_ = std::make_shared<Label>();
    text_->setStyleName(std::string(LabelStyleName::WINNER_TEXT_NOT_SPECIFIED));
    root.addChild(icon);
    root.addChild(title_);
    root.addChild(text_);
    hideDelayedCall_ = std::make_unique<DelayedCall>(kHoldSeconds, [this] { delayedCallComplete(); });
    appearTween_ = std::make_unique<Tween>(canvasPtr(), kFadeSeconds);
    hide();
    update();
}

void WinnerUI::localize() {
    if (localeModel) title_->setText(localeModel->get("winner_title"));
}

bool WinnerUI::isShown() const { return PopUpManager::shared().isPopUp(&canvas()); }

AbstractUIComponent& WinnerUI::show() {
    hide();
    // The banner goes up on the pop-up layer, not through the base's show.
    catchUpLocale();
    const WorldRoomModel& room = *worldRoomModel;
    const RoundModel& round = room.roundModelImmutable();
    const GameType* type = room.gameType();
    std::string style(LabelStyleName::WINNER_TEXT_NOT_SPECIFIED);
    std::string line;
    if (!type || type->teamCount() == 1) {
        // The round model keeps the last nick it was given; a round that names no winner must not show the one of
        // an earlier round.
        if (round.winner()) line = round.winnerNick();
    } else if (const Team* team = round.winnerTeam()) {
        // The style takes the team's name as it is, the locale key takes it in lower case: a name
        // ABC gives WINNER_TEXT_ABC and team_abc.
        style = "WINNER_TEXT_" + std::string(team->name());
        line = text("team_" + toLowerUtf8(team->name()));
    } else {
        style = std::string(LabelStyleName::WINNER_TEXT_RED);
        line = text("team_2");
    }
    text_->setStyleName(style);
    text_->setText(line);

    hideDelayedCall_->rearm(kHoldSeconds);
    animationClock().add(*hideDelayedCall_);
    canvas().setVisible(true);
    PopUpManager::shared().addPopUp(canvasPtr(), true, true);
    // The tween waits out its delay before it changes anything, and a cycle ended early may have
    // left any alpha, so the start value is set by hand.
    canvas().setAlpha(0);
    appearTween_->reset(canvasPtr(), kFadeSeconds).setDelay(kAppearDelaySeconds).fadeTo(1);
    animationClock().add(*appearTween_);
    return *this;
}

AbstractUIComponent& WinnerUI::hide() {
    if (hideDelayedCall_) hideDelayedCall_->stop();
    if (appearTween_) appearTween_->stop();
    if (PopUpManager::shared().isPopUp(&canvas())) PopUpManager::shared().removePopUp(&canvas());
    return *this;
}

void WinnerUI::delayedCallComplete() {
    appearTween_->reset(canvasPtr(), kFadeSeconds).fadeTo(0).onComplete([this] { disappearComplete(); });
    animationClock().add(*appearTween_);
}

void WinnerUI::disappearComplete() {
    // Hiding comes before the message; the other way round, a listener that shows the banner again
    // would have it taken down at once.
    hide();
    dispatchMessage(WinnerUIMessage::SHOW_TIMER_COMPLETE);
}

void WinnerUI::dispose() {
    hide();
    AbstractGameUIComponent::dispose();
}

} // namespace mrv
