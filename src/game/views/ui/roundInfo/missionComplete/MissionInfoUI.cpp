/*
 * Builds one column of controls in init and turns it into a pause view or a result view by
 * switching its children with place. showPause and showComplete choose the children and fill in
 * the numbers, then call localize for the words and show last. isShowingComplete_ and
 * missionCompleteData_ tell localize which words fit, and the flag also tells appOnline whether
 * there is a result view to rebuild. Button presses leave as messages only. init has to run before
 * either view is asked for, because the controls are made there.
 */
#include "game/views/ui/roundInfo/missionComplete/MissionInfoUI.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/data/Numbers.hpp"

#include <cmath>

namespace mrv {

namespace {

// Taken off the map id to get the mission number shown to the player: map 103 reads as mission 3.
constexpr int kMissionIdOffset = 100;

} // namespace

// An id of zero counts as not set. The first nonzero id decides alone: when the profile has no
// record for it, the later ids are not tried.
const ProfileBusinessDataItemModel* grantedProfileItem(const ProfileModel& profile,
                                                       const ProfileMissionModel& mission) {
    if (int id = mission.latestWeaponIdReceived()) return profile.getWeaponByIdImmutable(id);
    if (int id = mission.latestArmorIdReceived()) return profile.getArmorByIdImmutable(id);
    if (int id = mission.latestArtifactIdReceived()) return profile.getArtifactByIdImmutable(id);
    if (int id = mission.latestSkinIdReceived()) return profile.getSkinByIdImmutable(id);
    return nullptr;
}

MissionInfoUI::MissionInfoUI() = default;
MissionInfoUI::~MissionInfoUI() = default;

std::string MissionInfoUI::text(const std::string& key) const { return localeModel ? localeModel->get(key) : ""; }

// Creates every control once and ends hidden; the views later only switch and refill them, so the
// pointers stay the same from one view to the next.
void MissionInfoUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setStyleName(std::string(LayoutGroupStyleName::MISSION_INFO_CONTAINER));
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = 35;
    data->left = data->right = 40;
    root.setLayoutData(data);
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 2;
    column->padding.bottom = 5;
    column->padding.top = -10;
    column->mainAlign = Align::Center;
    column->crossAlign = Align::Center;
    root.setLayout(column);

    starsGroup_ = row(-30);
    for (auto& star : stars_) {
        star = std::make_shared<LayoutGroup>();
        starsGroup_->addChild(star);
    }
    crossIcon_ = picture("Ingame/Missions/mission-failed-icon.png");
    nameLabel_ = label(LabelStyleName::MISSION_NAME);
    descriptionLabel_ = label(LabelStyleName::MISSION_DESC);
    completeOrFailedLabel_ = label(LabelStyleName::MISSION_SUCCESS);
    rewardOrProgressLabel_ = label(LabelStyleName::MISSION_PROGRESS_OR_REWARD);

    rewardAlreadyGainedGroup_ = row(10);
    // The cast is unchecked: it relies on row giving its group a LinearLayout, and a different
    // kind of layout there would be undefined behaviour.
    static_cast<LinearLayout&>(*rewardAlreadyGainedGroup_->layout()).padding.top = 10;
    static_cast<LinearLayout&>(*rewardAlreadyGainedGroup_->layout()).padding.bottom = 10;
    rewardAlreadyGainedGroup_->addChild(picture("Ingame/Missions/reward-gained-icon.png"));
    rewardAlreadyGainedLabel_ = label(LabelStyleName::MISSION_REWARD_GAINED);
    rewardAlreadyGainedGroup_->addChild(rewardAlreadyGainedLabel_);

    rewardGroup_ = row(15);
    // Makes an icon with a value label beside it and hands both back through the reference
    // parameters. Each pair is a group of its own so that showComplete can leave out a single
    // amount that is zero.
    auto pair = [this](std::shared_ptr<LayoutGroup>& group, const char* icon, std::string_view style,
                       std::shared_ptr<Label>& value) {
        group = row(5);
        group->addChild(picture(icon));
        value = label(style);
        group->addChild(value);
        rewardGroup_->addChild(group);
    };
    pair(expGroup_, "Ingame/Summary/exp-icon.png", LabelStyleName::SUMMARY_EXP, expLabel_);
    pair(coinsGroup_, "Ingame/Summary/coin-icon-x86.png", LabelStyleName::SUMMARY_COINS, coinsLabel_);
    pair(cashGroup_, "Ingame/Summary/cash-icon-x86.png", LabelStyleName::SUMMARY_CASH, cashLabel_);
    progressValueLabel_ = label(LabelStyleName::MISSION_PROGRESS_VALUE);

    actionButtonsGroup_ = row(5);
    upgradeBtn_ = styledButton(ButtonStyleName::MISSION_UPGRADE);
    replayBtn_ = styledButton(ButtonStyleName::MISSION_REPLAY);
    nextBtn_ = styledButton(ButtonStyleName::MISSION_NEXT);
    actionButtonsGroup_->addChild(upgradeBtn_);
    actionButtonsGroup_->addChild(replayBtn_);
    actionButtonsGroup_->addChild(nextBtn_);
    // Built and labelled, but placed nowhere: the HUD's settings row already offers the way out.
    exitBtn_ = styledButton(ButtonStyleName::POPUP_BLUE);

    // The order of this list is the order down the column. The amounts and the buttons are missing
    // from it because they already sit inside rewardGroup_ and actionButtonsGroup_.
    for (const auto& child : std::initializer_list<std::shared_ptr<Control>>{
             starsGroup_, crossIcon_, nameLabel_, descriptionLabel_, completeOrFailedLabel_, rewardOrProgressLabel_,
             rewardAlreadyGainedGroup_, rewardGroup_, progressValueLabel_, actionButtonsGroup_})
        root.addChild(child);

    // The handler keeps a reference to the message, not a copy, so only messages that outlive the
    // panel may be passed; the static members used below do.
    auto report = [this](Button& b, const MessageType& message) {
        listeners_.push_back(b.on(events::Triggered, [this, &message](Event&) { dispatchMessage(message); }));
    };
    report(*upgradeBtn_, MissionInfoUIMessage::UPGRADE_CLICKED);
    report(*replayBtn_, MissionInfoUIMessage::REPLAY_CLICKED);
    report(*nextBtn_, MissionInfoUIMessage::NEXT_CLICKED);
    report(*exitBtn_, MissionInfoUIMessage::EXIT_CLICKED);
    hide();
}

// Serves both views. The model gives a ratio, so 0.456 becomes 45.6 and reads as 46%.
std::string MissionInfoUI::progressText() const {
    const double progress = worldRoomModel->missionProgress();
    // Anything but a finite ratio reads as no progress.
    const int percent = std::isfinite(progress) ? roundHalfUp(progress * 100) : 0;
    return std::to_string(percent) + "%";
}

// The flag is cleared first, since localize picks its words by it and appOnline would otherwise
// bring the result view back. The two lists cover every row and button that showComplete switches,
// so a pause after a result keeps nothing of it. rewardOrProgressLabel_ is in neither list because
// it stays in both views and only changes its text.
void MissionInfoUI::showPause() {
    isShowingComplete_ = false;
    for (Control* c : std::initializer_list<Control*>{completeOrFailedLabel_.get(), crossIcon_.get(), starsGroup_.get(),
                                                      upgradeBtn_.get(), nextBtn_.get(), rewardGroup_.get(),
                                                      rewardAlreadyGainedGroup_.get()})
        place(*c, false);
    for (Control* c : std::initializer_list<Control*>{nameLabel_.get(), descriptionLabel_.get(),
                                                      progressValueLabel_.get(), replayBtn_.get()})
        place(*c, true);
    progressValueLabel_->setText(progressText());
    localize();
    show();
}

// The flag, the conversion and the result are stored before the early return. When the profile or
// the result is not there yet, the panel stays as it is, but the request is remembered and the
// next appOnline tries again.
void MissionInfoUI::showComplete(bool convertItemToMoney) {
    isShowingComplete_ = true;
    convertItemToMoney_ = convertItemToMoney;
    const WorldRoomModel& room = *worldRoomModel;
    missionCompleteData_ = room.missionCompleteData();
    const ProfileModel* profile = userModel->currentProfileImmutable();
    if (!profile || !missionCompleteData_) return;

    place(*completeOrFailedLabel_, true);
    place(*nameLabel_, false);
    place(*descriptionLabel_, false);
    const int mapId = room.mapSpec() ? room.mapSpec()->id() : 0;
    const int stars = missionCompleteData_->stars();
    // One star is enough for a win, none is a failure. Both branches settle the same rows, so a
    // view built again never inherits a row from the other outcome.
    if (stars > 0) {
        place(*crossIcon_, false);
        place(*starsGroup_, true);
        // Slots up to the number of stars get the full picture: with two stars, slots 1 and 2 are
        // full and slot 3 is empty.
        for (int n = 1; n <= 3; ++n) {
            LayoutGroup& star = *stars_[n - 1];
            star.setStyleName(stars >= n ? "Ingame/Missions/mission-summary-star.png"
                                         : "Ingame/Missions/mission-summary-star-empty.png");
            star.validate();
        }
        place(*progressValueLabel_, false);
        place(*upgradeBtn_, false);
        // Missions follow each other by id: after map 103 the button appears only if the profile
        // has mission 104.
        place(*nextBtn_, profile->getMissionByIdImmutable(mapId + 1) != nullptr);
        completeOrFailedLabel_->setStyleName(std::string(LabelStyleName::MISSION_SUCCESS));
        int coins = 0, cash = 0, exp = 0;
        if (const ProfileMissionModel* mission = profile->getMissionByIdImmutable(mapId)) {
            coins = mission->latestSilverTotalReward();
            cash = mission->latestGoldTotalReward();
            exp = mission->latestExpTotalReward();
            // The sell prices join the amounts on display only; nothing is credited here. A reward
            // of 100 silver with an item selling for 250 shows 350 coins. An item without a record
            // or a spec adds nothing.
            if (convertItemToMoney) {
                if (const ProfileBusinessDataItemModel* item = grantedProfileItem(*profile, *mission)) {
                    if (const auto& spec = item->businessDataItemSpec()) {
                        coins += spec->silverSellPrice();
                        cash += spec->goldSellPrice();
                    }
                }
            }
        }
        // Tested after the conversion, so the price of an owned item is enough on its own to show
        // the reward row instead of the "gained before" line.
        const bool rewarded = coins > 0 || cash > 0 || exp > 0;
        place(*rewardGroup_, rewarded);
        place(*rewardAlreadyGainedGroup_, !rewarded);
        place(*expGroup_, exp > 0);
        place(*coinsGroup_, coins > 0);
        place(*cashGroup_, cash > 0);
        expLabel_->setText(std::to_string(exp));
        coinsLabel_->setText(std::to_string(coins));
        cashLabel_->setText(std::to_string(cash));
    } else {
        place(*rewardAlreadyGainedGroup_, false);
        place(*starsGroup_, false);
        place(*rewardGroup_, false);
        place(*nextBtn_, false);
        place(*crossIcon_, true);
        place(*progressValueLabel_, true);
        // Follows the last state given to appOnline, which is why that method rebuilds the view.
        // Until its first call the button stays out.
        place(*upgradeBtn_, online_);
        completeOrFailedLabel_->setStyleName(std::string(LabelStyleName::MISSION_FAILED));
        progressValueLabel_->setText(progressText());
    }
    localize();
    show();
}

// The result words need the data as well as the flag, because showComplete can set the flag and
// return without data. In that case the words of the pause view are used.
void MissionInfoUI::localize() {
    if (isShowingComplete_ && missionCompleteData_) {
        const bool won = missionCompleteData_->stars() > 0;
        completeOrFailedLabel_->setText(text(won ? "mission_complete" : "mission_failed"));
        rewardOrProgressLabel_->setText(text(won ? "mission_reward" : "mission_progress"));
        replayBtn_->setLabel(text(won ? "mission_replay" : "mission_again"));
    } else {
        replayBtn_->setLabel(text("mission_replay"));
        rewardOrProgressLabel_->setText(text("mission_progress"));
    }
    upgradeBtn_->setLabel(text("mission_upgrade"));
    nextBtn_->setLabel(text("mission_next"));
    rewardAlreadyGainedLabel_->setText(text("mission_reward_gained"));
    exitBtn_->setLabel(text("button_exit"));
    // Without a map spec the name and the description keep the text they had.
    if (const auto& spec = worldRoomModel->mapSpec()) {
        nameLabel_->setText(
            replacePlaceholder(text("mission_name"), "name", std::to_string(spec->id() - kMissionIdOffset)));
        // Types are compared by address, as each is a single static object. A type outside these
        // four, or none, gives an empty description.
        const MissionType* type = spec->missionType();
        const char* key = type == &MissionType::KILL_ALL  ? "mission_kill_all"
                          : type == &MissionType::SURVIVE ? "mission_survive"
                          : type == &MissionType::DESTROY ? "mission_destroy"
                          : type == &MissionType::BOSS    ? "mission_boss"
                                                          : nullptr;
        descriptionLabel_->setText(key ? text(key) : "");
    }
}

void MissionInfoUI::appOnline(bool online) {
    online_ = online;
    // The rebuild keeps the conversion of the view it replaces, so an owned prize's money stays shown.
    if (isShowingComplete_) showComplete(convertItemToMoney_);
}

// Dropping the flag keeps a later appOnline from showing a closed result view again. The
// conversion may stay, since showComplete overwrites it.
AbstractUIComponent& MissionInfoUI::hide() {
    isShowingComplete_ = false;
    AbstractGameUIComponent::hide();
    return *this;
}

// The handlers capture this, so they are dropped before the base class is disposed.
void MissionInfoUI::dispose() {
    listeners_.clear();
    AbstractGameUIComponent::dispose();
}

} // namespace mrv
