/*
 * Builds the panel's controls once in init, then lets populate fill them from a bonus table as
 * often as needed, so init has to run before populate or localize. populate brings the number of
 * cards to the table's size, sets their state, scrolls to the highlighted one, fills the reward
 * row and ends with update. Day labels get their words in a second step: set stores a card's day
 * number and localize joins it with the translated word, so a new card has no day text until
 * localize has run.
 */
#include "game/views/ui/dailyBonus/DailyBonusUI.hpp"

#include "game/models/dailyBonus/DailyBonusModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/Scroller.hpp"

#include <algorithm>

namespace mrv {

// The children stand in the column in the order of the list below. The day label and the tick come
// first, one after the other, because set gives them opposite states and one takes the other's
// place at the top.
PrizeItem::PrizeItem() {
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 4;
    column->mainAlign = Align::Center;
    column->crossAlign = Align::Center;
    column->padding = Padding::all(8);
    setLayout(column);
    setStyleName(std::string(LayoutGroupStyleName::DAILY_PRIZE_ITEM));
    dayLabel_ = label(LabelStyleName::DAILY_ITEM_DAY_LABEL);
    tick_ = picture("Daily/daily-tick.png");
    icon_ = picture("Daily/daily-coin-icon.png");
    value_ = label(LabelStyleName::DAILY_ITEM_VALUE_LABEL);
    for (auto* child : {static_cast<DisplayObject*>(dayLabel_.get()), static_cast<DisplayObject*>(tick_.get()),
                        static_cast<DisplayObject*>(icon_.get()), static_cast<DisplayObject*>(value_.get())})
        addChild(child->self());
}

// Leaves the day label's text alone, so a reused card keeps its former number there until
// setDayText runs.
void PrizeItem::set(const DailyBonusUnitSpecVo& entry, bool collected, bool selected) {
    place(*dayLabel_, !collected);
    place(*tick_, collected);
    selected_ = selected;
    setStyleName(std::string(selected ? LayoutGroupStyleName::DAILY_PRIZE_ITEM_SELECTED
                                      : LayoutGroupStyleName::DAILY_PRIZE_ITEM));
    day_ = entry.days;
    // Gold wins when an entry carries both: 5 gold and 200 silver show as 5 with the cash icon. An
    // entry with neither shows 0 with the coin icon.
    const bool cash = entry.bonusGold > 0;
    value_->setText(std::to_string(cash ? entry.bonusGold : entry.bonusSilver));
    icon_->setStyleName(cash ? "Daily/daily-cash-icon.png" : "Daily/daily-coin-icon.png");
}

void PrizeItem::setDayText(const std::string& dayWord) { dayLabel_->setText(dayWord + " " + std::to_string(day_)); }

DailyBonusUI::DailyBonusUI() = default;
DailyBonusUI::~DailyBonusUI() = default;

void DailyBonusUI::init() {
    AbstractLobbyUIComponent::init();
    LayoutGroup& panel = layoutGroup();
    panel.setStyleName("Daily/deep-blue-bg-2-2-2x2.png");
    panel.setSizeToStage(true);
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 14;
    column->mainAlign = Align::Center;
    column->crossAlign = Align::Center;
    panel.setLayout(column);

    title_ = label(LabelStyleName::DAILY_PRIZE_TITLE);
    panel.addChild(title_);

    strip_ = std::make_shared<ScrollContainer>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 10;
    row->padding = Padding{0, 20, 0, 20};
    row->crossAlign = Align::Center;
    strip_->setLayout(row);
    strip_->setVerticalScrollPolicy(ScrollPolicy::Off);
    strip_->setCenterShortContent(true);
    auto stripData = std::make_shared<LinearLayoutData>();
    stripData->percentWidth = 100;
    strip_->setLayoutData(stripData);
    panel.addChild(strip_);

    rewardRow_ = std::make_shared<LayoutGroup>();
    auto rewardLayout = std::make_shared<HorizontalLayout>();
    rewardLayout->gap = 8;
    rewardLayout->crossAlign = Align::Center;
    rewardRow_->setLayout(rewardLayout);
    rewardTitle_ = label(LabelStyleName::DAILY_PRIZE_CURRENT_TITLE);
    rewardIcon_ = picture("Weapons/coin-icon-x48.png");
    rewardValue_ = label(LabelStyleName::DAILY_PRIZE_REWARD_VALUE);
    rewardRow_->addChild(rewardTitle_);
    rewardRow_->addChild(rewardIcon_);
    rewardRow_->addChild(rewardValue_);
    panel.addChild(rewardRow_);

    close_ = std::make_shared<Button>();
    close_->setStyleName(std::string(ButtonStyleName::DAILY_PRIZE_CLOSE));
    close_->setName("dailyBonus.closeBtn"); // for the test driver
    panel.addChild(close_);
    closeListener_ = close_->on(events::Triggered, [this](Event&) { dispatchMessage(DailyBonusUIMessage::CLOSE); });
}

// The listener's lambda holds `this`, so it is dropped before the controls are torn down.
void DailyBonusUI::dispose() {
    closeListener_.reset();
    items_.clear();
    AbstractLobbyUIComponent::dispose();
}

// Gives an empty string while no locale model is set, so the labels go blank instead of failing.
std::string DailyBonusUI::text(const std::string& key) const {
    return localeModel ? localeModel->get(key) : std::string();
}

DailyBonusUI& DailyBonusUI::populate(int day, const std::vector<DailyBonusUnitSpecVo>& table) {
    // Cards are reused; a shorter table than the last one drops the cards beyond it.
    while (items_.size() > table.size()) {
        // Taken off the strip first: the call needs the card's raw pointer, which pop_back could
        // leave dangling.
        strip_->removeItem(items_.back().get(), true);
        items_.pop_back();
    }
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i >= items_.size()) {
            items_.push_back(std::make_shared<PrizeItem>());
            strip_->addItem(items_.back());
        }
        // The highlight goes by the entry's own day number, while the ticks and the reward go by
        // its position in the table.
        const bool isSelected = table[i].days == day;
        // For day 3 the cards at 0, 1 and 2 get the tick, since 3 - 1 >= i. Comparing as signed
        // 64-bit numbers keeps a day of 0 or less from turning into a huge unsigned value, so such
        // a day ticks no card.
        items_[i]->set(table[i], static_cast<std::int64_t>(day) - 1 >= static_cast<std::int64_t>(i), isSelected);
        if (isSelected) selected = i;
    }
    // The card width and the scroll limit read below depend on the layout, so the strip is laid
    // out now with its new cards.
    strip_->validate();
    if (selected) {
        // The card at index 4 with a width of 90 asks for position 360, cut to the furthest one
        // the strip allows. Gaps and padding are not counted, so the card comes to rest a little
        // to the right of the strip's left edge.
        const double width = items_[*selected]->actualWidth();
        strip_->setHorizontalScrollPosition(
            std::min(static_cast<double>(*selected) * width, strip_->maxHorizontalScrollPosition()));
    }
    // The current reward is the day's place in the table; a day outside it shows no reward.
    const bool inTable = day >= 1 && static_cast<std::size_t>(day) <= table.size();
    place(*rewardRow_, inTable);
    if (inTable) {
        // The range check above makes the index valid: day 1 reads entry 0.
        const DailyBonusUnitSpecVo& entry = table[static_cast<std::size_t>(day - 1)];
        const bool cash = entry.bonusGold > 0;
        rewardIcon_->setStyleName(cash ? "Weapons/cash-icon-x48.png" : "Weapons/coin-icon-x48.png");
        rewardValue_->setText(std::to_string(cash ? entry.bonusGold : entry.bonusSilver));
    }
    update();
    return *this;
}

void DailyBonusUI::localize() {
    title_->setText(text("daily_bonus_title"));
    rewardTitle_->setText(text("daily_bonus_reward_title"));
    close_->setLabel(text("daily_bonus_close"));
    const std::string dayWord = text("daily_bonus_day");
    for (const auto& item : items_)
        item->setDayText(dayWord);
}

} // namespace mrv
