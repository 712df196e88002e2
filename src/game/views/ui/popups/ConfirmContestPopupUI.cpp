/*
 * Builds one two-column form and fills it for either creating or joining, a choice made afresh at
 * each use from `joinOnly_` and the app model. Creating reads the app model's selections and the
 * stake at `index_`; joining reads the stored room. `show` refuses an invalid game type, then runs
 * `localize` for the headings and `refreshValues` for the rest. Minus and plus go through `step`,
 * which moves the index and refreshes again, so `refreshValues` is the one place that writes the
 * figures.
 */
#include "game/views/ui/popups/ConfirmContestPopupUI.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>

namespace mrv {

namespace {

constexpr const char* kBoxBackground = "Artifacts/selected-artifact-bg-10-10-2x2.png";
constexpr const char* kCoinIcon = "Weapons/coin-icon-x48.png";
constexpr const char* kCashIcon = "Weapons/cash-icon-x48.png";

std::shared_ptr<LayoutGroup> paddedRow(double gap, double padding = 0) {
    auto group = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = gap;
    layout->padding = Padding::all(padding);
    layout->mainAlign = Align::Center;
    layout->crossAlign = Align::Center;
    group->setLayout(layout);
    return group;
}

// Half the width and the full height each, so the stake side and the game side stay equal whatever
// they contain.
std::shared_ptr<LayoutGroup> column() {
    auto group = std::make_shared<LayoutGroup>();
    group->setLayout(std::make_shared<AnchorLayout>());
    auto data = std::make_shared<LinearLayoutData>();
    data->percentWidth = 50;
    data->percentHeight = 100;
    group->setLayoutData(data);
    return group;
}

/// The label of a contest's game type; null for a type no contest has (a mission).
const char* gameTypeLabelKey(const GameType* type) {
    // A missing type, as when joining with no room set, is treated like an unsuitable one, so
    // `show` stops there too.
    if (!type) return nullptr;
    if (*type == GameType::DEATHMATCH) return "play_screen_dm_label";
    if (*type == GameType::TEAM_DEATHMATCH) return "play_screen_tdm_label";
    if (*type == GameType::ELIMINATION) return "play_screen_elm_label";
    if (*type == GameType::CAPTURE_THE_FLAG) return "play_screen_ctf_label";
    return nullptr;
}

} // namespace

ConfirmContestPopupUI::ConfirmContestPopupUI() = default;
ConfirmContestPopupUI::~ConfirmContestPopupUI() = default;

std::shared_ptr<LayoutGroup> ConfirmContestPopupUI::createContentGroup() {
    auto content = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = 5;
    // Justify stretches both columns to the same height.
    layout->crossAlign = Align::Justify;
    content->setLayout(layout);
    return content;
}

void ConfirmContestPopupUI::init() {
    AbstractPopupUI::init();
    // The insets are given as top, right, bottom and left.
    contentGroup->setLayoutData(anchored(60, 20, 20, 20));

    // Left column: the stake and the reward.
    auto left = column();
    stakeTitle_ = label(LabelStyleName::CONTEST_POPUP_TITLE);
    stakeTitle_->setLayoutData(centredX(0, {}));
    left->addChild(stakeTitle_);
    minus_ = std::make_shared<Button>();
    minus_->setStyleName(std::string(ButtonStyleName::CONTEST_BET_DECREASE));
    auto minusData = anchored(5, {}, {}, 0);
    minusData->topAnchor = stakeTitle_.get();
    minus_->setLayoutData(minusData);
    plus_ = std::make_shared<Button>();
    plus_->setStyleName(std::string(ButtonStyleName::CONTEST_BET_INCREASE));
    auto plusData = anchored(5, 0, {}, {});
    plusData->topAnchor = stakeTitle_.get();
    plus_->setLayoutData(plusData);
    stakeBox_ = paddedRow(5, 5);
    stakeBox_->setStyleName(kBoxBackground);
    // Kept as a member because `refreshValues` moves the box's edges whenever the form changes
    // between creating and joining.
    stakeBoxData_ = anchored(5, 0, {}, 0);
    stakeBoxData_->topAnchor = stakeTitle_.get();
    stakeBox_->setLayoutData(stakeBoxData_);
    stakeIcon_ = std::make_shared<LayoutGroup>();
    stake_ = label(LabelStyleName::CONTEST_POPUP_VALUE_SMALL);
    stakeBox_->addChild(stakeIcon_);
    stakeBox_->addChild(stake_);
    left->addChild(stakeBox_);
    left->addChild(minus_);
    left->addChild(plus_);

    auto rewardBox = std::make_shared<LayoutGroup>();
    rewardBox->setStyleName(kBoxBackground);
    rewardBox->setLayout(std::make_shared<AnchorLayout>());
    // Anchored below the stake box and to the column's other three edges, the reward box takes all
    // the height that is left.
    auto rewardData = anchored(5, 0, 0, 0);
    rewardData->topAnchor = stakeBox_.get();
    rewardBox->setLayoutData(rewardData);
    auto rewardHead = paddedRow(5);
    rewardHead->setLayoutData(centredX(8, {}));
    auto rewardSmallIcon = std::make_shared<LayoutGroup>();
    rewardSmallIcon->setStyleName("Contest/reward-small-icon.png");
    rewardTitle_ = label(LabelStyleName::CONTEST_POPUP_TITLE);
    rewardHead->addChild(rewardSmallIcon);
    rewardHead->addChild(rewardTitle_);
    auto rewardValue = paddedRow(5);
    rewardValue->setLayoutData(centredX({}, 40));
    rewardIcon_ = std::make_shared<LayoutGroup>();
    reward_ = label(LabelStyleName::CONTEST_POPUP_VALUE_BIG);
    rewardValue->addChild(rewardIcon_);
    rewardValue->addChild(reward_);
    rewardBox->addChild(rewardHead);
    rewardBox->addChild(rewardValue);
    left->addChild(rewardBox);
    contentGroup->addChild(left);

    // Right column: the game.
    auto right = column();
    right->setStyleName(kBoxBackground);
    auto facts = std::make_shared<LayoutGroup>();
    auto factsLayout = std::make_shared<VerticalLayout>();
    factsLayout->gap = 2;
    factsLayout->padding = Padding::all(8);
    factsLayout->crossAlign = Align::Center;
    facts->setLayout(factsLayout);
    facts->setLayoutData(anchored(0, 0, {}, 0));
    modTitle_ = label(LabelStyleName::CONTEST_POPUP_TITLE);
    gameType_ = label(LabelStyleName::CONTEST_POPUP_VALUE_SMALL);
    mapTitle_ = label(LabelStyleName::CONTEST_POPUP_TITLE);
    map_ = label(LabelStyleName::CONTEST_POPUP_VALUE_SMALL);
    for (auto* l : {&modTitle_, &gameType_, &mapTitle_, &map_})
        facts->addChild(*l);
    action_ = std::make_shared<Button>();
    action_->setStyleName(std::string(ButtonStyleName::CONTEST_CREATE_JOIN));
    action_->setName("contestPopup.actionBtn"); // for the test driver
    action_->setLayoutData(centredX({}, 10));
    right->addChild(facts);
    right->addChild(action_);
    contentGroup->addChild(right);

    // The lambdas hold `this`, so the listeners are kept and `dispose` drops them before the base
    // is taken down.
    listeners_.push_back(minus_->on(events::Triggered, [this](Event&) { step(-1); }));
    listeners_.push_back(plus_->on(events::Triggered, [this](Event&) { step(1); }));
    listeners_.push_back(
        action_->on(events::Triggered, [this](Event&) { dispatchMessage(ConfirmContestPopupUIMessage::CONFIRM); }));
}

void ConfirmContestPopupUI::dispose() {
    listeners_.clear();
    room_.reset();
    AbstractPopupUI::dispose();
}

// Stores the room and draws nothing. The popup shares ownership, so the record stays alive until
// it is replaced or `dispose` releases it.
ConfirmContestPopupUI& ConfirmContestPopupUI::setContestData(std::shared_ptr<const LobbyRoomVo> room) {
    room_ = std::move(room);
    return *this;
}

bool ConfirmContestPopupUI::goldSelected() const { return appModel->selectedRoomCurrency() == &Currency::GOLD; }

// Exactly one of `stakeSilver` and `stakeGold` is not 0, by the selected currency: at index 2 they
// give 500 and 0 for silver, or 0 and 3 for gold. Both describe the stake picked for a creation;
// when joining, the stake shown comes from the room instead.
int ConfirmContestPopupUI::stakeSilver() const {
    // `step` keeps the index from 0 to 9 and both lists have ten entries, so one index fits either
    // list and needs no check here.
    return goldSelected() ? 0 : kSilverStakes[static_cast<std::size_t>(index_)];
}

int ConfirmContestPopupUI::stakeGold() const {
    return goldSelected() ? kGoldStakes[static_cast<std::size_t>(index_)] : 0;
}

ConfirmContestPopupUI& ConfirmContestPopupUI::show() {
    // A room of a game type no contest has, such as a mission sent by the server, gets no popup and so no request.
    // A join-only owner is judged by its room, whatever a creation in progress has selected.
    const bool creating = !joinOnly_ && appModel->isCreatingContest();
    const GameType* type = creating ? appModel->selectedGameType() : (room_ ? &room_->gameType() : nullptr);
    // Returning before the base's `show` keeps the popup off the screen. The caller gets the same
    // reference back either way, so only the log tells of the refusal.
    if (!gameTypeLabelKey(type)) {
        log("ConfirmContestPopupUI", "Invalid game type: {}", type ? std::string(type->name()) : std::string("none"));
        return *this;
    }
    AbstractPopupUI::show();
    localize();
    // The game type, the map and the action button's label are written here and not in `localize`,
    // so both calls are needed for a complete form.
    refreshValues();
    return *this;
}

void ConfirmContestPopupUI::localize() {
    const bool creating = !joinOnly_ && appModel->isCreatingContest();
    titleLabel->setText(text(creating ? "contest_create_confirm_title" : "contest_join_confirm_title"));
    stakeTitle_->setText(text("contest_bet_size"));
    rewardTitle_->setText(text("contest_reward"));
    modTitle_->setText(text("contest_mod"));
    mapTitle_->setText(text("contest_map"));
}

// A step past either end is ignored: from index 9, plus gives 10, which is outside the list, and
// the index stays 9.
void ConfirmContestPopupUI::step(int by) {
    const int next = index_ + by;
    if (next >= 0 && next < static_cast<int>(kSilverStakes.size())) index_ = next;
    refreshValues();
}

void ConfirmContestPopupUI::refreshValues() {
    const bool creating = !joinOnly_ && appModel->isCreatingContest();
    bool cash = false;
    int stake = 0, reward = 0;
    const GameType* type = nullptr;
    int mapId = 0;
    if (creating) {
        cash = goldSelected();
        stake = cash ? kGoldStakes[static_cast<std::size_t>(index_)] : kSilverStakes[static_cast<std::size_t>(index_)];
        // The bank less the house's tenth, rounded up.
        reward = static_cast<int>(std::ceil(static_cast<double>(stake) * appModel->contestMaxUserCount() * 0.9));
        type = appModel->selectedGameType();
        const auto& maps = appModel->selectedMapIdList();
        // Only the first selected map is shown. With none selected the id stays 0 and the text key
        // becomes map_0.
        if (maps && !maps->empty()) mapId = maps->front();
        // Each button is disabled at its own end of the list: minus at index 0, plus at index 9.
        plus_->setEnabled(index_ < static_cast<int>(kSilverStakes.size()) - 1);
        minus_->setEnabled(index_ > 0);
    } else if (room_) {
        // The room's own stake decides the currency here, not the app model's selection: a gold
        // stake above 0 means cash, otherwise the silver stake and bank are shown.
        cash = room_->stakeGold() > 0;
        stake = cash ? room_->stakeGold() : room_->stakeSilver();
        reward = cash ? room_->bankGold() : room_->bankSilver();
        type = &room_->gameType();
        mapId = room_->mapId();
    }
    for (auto* button : {minus_.get(), plus_.get()}) {
        // Hidden buttons are also taken out of the layout; otherwise they would still count when
        // the column is arranged.
        button->setVisible(creating);
        button->setIncludeInLayout(creating);
    }
    // Creating, the stake box lies between minus and plus; joining, it spans the column.
    stakeBoxData_->leftAnchor = creating ? minus_.get() : nullptr;
    stakeBoxData_->rightAnchor = creating ? plus_.get() : nullptr;
    stakeBoxData_->left = creating ? 5 : 0;
    stakeBoxData_->right = creating ? 5 : 0;
    // The fields above are written directly, so this call is what announces the new edges.
    stakeBoxData_->changed();

    stakeIcon_->setStyleName(cash ? kCashIcon : kCoinIcon);
    rewardIcon_->setStyleName(cash ? kCashIcon : kCoinIcon);
    stake_->setText(std::to_string(stake));
    reward_->setText(std::to_string(reward));
    const char* typeKey = gameTypeLabelKey(type);
    // The type is checked again because the table can give null, which becomes an empty label.
    gameType_->setText(typeKey ? text(typeKey) : std::string());
    map_->setText(text("map_" + std::to_string(mapId)));
    action_->setLabel(text(creating ? "contest_button_create" : "contest_button_join"));
}

} // namespace mrv
