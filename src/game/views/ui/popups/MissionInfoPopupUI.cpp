/*
 * Shows a mission's title, its goal and three reward boxes, one for each tier from low to high.
 * `setData` fills the boxes at once through `RewardGroup::set`, but only stores the map id and the
 * mission type, which `localize` turns into the title and description when `show` runs. The boxes
 * are created in `init`, so the order is `init`, `setData`, `show`. The start button only sends a
 * message.
 */
#include "game/views/ui/popups/MissionInfoPopupUI.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"

namespace mrv {

namespace {

constexpr const char* kCoinIcon = "Missions/coin-icon-x72.png";
constexpr const char* kCashIcon = "Missions/cash-icon-x72.png";
constexpr const char* kSpecialIcon = "Missions/mission-special-reward.png";

/// The player's record of the item a tier gives: the first id of weapon, armour, artifact and skin not 0.
const ProfileBusinessDataItemModel* heldRecord(const MissionRewardVo& reward, const ProfileModel& profile) {
    // The first id that is not 0 decides alone: if the profile has no record for that weapon, the
    // result is not looked for among the armour, artifact or skin ids.
    if (reward.weaponId() != 0) return profile.getWeaponByIdImmutable(reward.weaponId());
    if (reward.armorId() != 0) return profile.getArmorByIdImmutable(reward.armorId());
    if (reward.artifactId() != 0) return profile.getArtifactByIdImmutable(reward.artifactId());
    if (reward.skinId() != 0) return profile.getSkinByIdImmutable(reward.skinId());
    return nullptr;
}

} // namespace

// Everything a box may show is created here once; `set` then switches parts on and off, so a box
// can be refilled for another mission.
RewardGroup::RewardGroup() {
    setStyleName("Artifacts/selected-artifact-bg-10-10-2x2.png");
    setLayout(std::make_shared<AnchorLayout>());
    setSize(80, 120);
    setTouchable(false);

    expGroup_ = std::make_shared<LayoutGroup>();
    auto expRow = std::make_shared<HorizontalLayout>();
    expRow->gap = 2;
    expRow->crossAlign = Align::Center;
    expGroup_->setLayout(expRow);
    expGroup_->setLayoutData(centredX(8, {}));
    expGroup_->addChild(picture("Missions/exp-icon-38.png"));
    expValue_ = std::make_shared<Label>();
    expValue_->setStyleName(std::string(LabelStyleName::MISSION_INFO_POPUP_EXP_VALUE));
    expGroup_->addChild(expValue_);
    addChild(expGroup_);

    auto payRow = std::make_shared<LayoutGroup>();
    auto payLayout = std::make_shared<VerticalLayout>();
    payLayout->crossAlign = Align::Center;
    payRow->setLayout(payLayout);
    auto payData = centredX({}, {});
    // Experience hangs from the top, the stars from the bottom, and the pay sits 2 off the middle
    // between them.
    payData->verticalCenter = 2;
    payRow->setLayoutData(payData);
    rewardIcon_ = std::make_shared<LayoutGroup>();
    rewardIcon_->setTouchable(false);
    rewardValue_ = std::make_shared<Label>();
    rewardValue_->setStyleName(std::string(LabelStyleName::MISSION_INFO_POPUP_REWARD_VALUE));
    payRow->addChild(rewardIcon_);
    payRow->addChild(rewardValue_);
    addChild(payRow);

    starsGroup_ = std::make_shared<LayoutGroup>();
    auto starsRow = std::make_shared<HorizontalLayout>();
    starsRow->gap = 1;
    starsGroup_->setLayout(starsRow);
    starsGroup_->setLayoutData(centredX({}, 6));
    for (auto& star : stars_) {
        // Three stars side by side fit the box below the pay.
        star = picture("Missions/mission-popup-star.png");
        // Three stars of 22 with two gaps of 1 take 68 of the box's 80.
        star->setSize(22, 22);
        starsGroup_->addChild(star);
    }
    addChild(starsGroup_);

    completeIcon_ = picture("Ingame/Missions/reward-gained-icon.png");
    auto completeData = centredX({}, {});
    completeData->verticalCenter = 0;
    completeIcon_->setLayoutData(completeData);
    // Added last, the icon lies over the other parts of the box.
    addChild(completeIcon_);
}

// Counts from the stars' visibility instead of a stored tier, so it reports what `set` really left
// on screen.
int RewardGroup::starsShown() const {
    int n = 0;
    for (const auto& star : stars_)
        n += star->visible() ? 1 : 0;
    return n;
}

// A gained tier shows the completion icon in place of the experience and the pay; its stars stay.
// The tier runs from 1 to 3 and equals the number of stars: for tier 2, stars 0 and 1 are shown
// and star 2 is hidden.
void RewardGroup::set(const MissionRewardVo& reward, int tier, bool gained, const ProfileModel& profile) {
    place(*rewardValue_, false);
    place(*expGroup_, !gained);
    place(*completeIcon_, gained);
    for (int i = 0; i < 3; ++i)
        place(*stars_[static_cast<std::size_t>(i)], i < tier);
    expValue_->setText(std::to_string(reward.exp()));

    // What the tier pays; an experience-only tier, or a held item that sells for nothing, shows no icon.
    const char* icon = nullptr;
    // Kept apart from the icon because an item still to be won has an icon and no amount.
    std::optional<int> amount;
    // Only one kind of pay is shown, silver before gold before an item: a tier with 50 silver and
    // 1 gold shows just the 50.
    if (reward.silver() > 0) {
        icon = kCoinIcon;
        amount = reward.silver();
    } else if (reward.gold() > 0) {
        icon = kCashIcon;
        amount = reward.gold();
    } else if (reward.isItem()) {
        // A profile without a record of the item counts as not holding it.
        const ProfileBusinessDataItemModel* held = heldRecord(reward, profile);
        const auto* spec = held && held->isRented() ? held->businessDataItemSpec().get() : nullptr;
        // Only a record marked as rented counts as held. Otherwise the item itself is the reward,
        // shown by the special icon; a held item is shown as its sell price instead. If that item
        // sells for 300 silver, the box shows the coin icon and 300.
        if (!held || !held->isRented()) {
            icon = kSpecialIcon;
        } else if (spec && spec->silverSellPrice() != 0) {
            icon = kCoinIcon;
            amount = spec->silverSellPrice();
        } else if (spec && spec->goldSellPrice() != 0) {
            icon = kCashIcon;
            amount = spec->goldSellPrice();
        }
    }
    // With no icon chosen the old style stays on the control, which does no harm because the next
    // line hides it.
    if (icon) rewardIcon_->setStyleName(icon);
    place(*rewardIcon_, !gained && icon != nullptr);
    if (amount) rewardValue_->setText(std::to_string(*amount));
    place(*rewardValue_, !gained && amount.has_value());
}

std::shared_ptr<LayoutGroup> MissionInfoPopupUI::createContentGroup() { return centredColumn(10); }

void MissionInfoPopupUI::init() {
    AbstractPopupUI::init();
    desc_ = std::make_shared<Label>();
    desc_->setStyleName(std::string(LabelStyleName::MISSION_INFO_POPUP));
    contentGroup->addChild(desc_);
    auto rewardRow = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 10;
    row->mainAlign = Align::Center;
    rewardRow->setLayout(row);
    for (auto& reward : rewards_) {
        // The position in the row is the tier less one, which is how `setData` addresses the
        // boxes.
        reward = std::make_shared<RewardGroup>();
        rewardRow->addChild(reward);
    }
    contentGroup->addChild(rewardRow);
    start_ =
        addButton([this] { dispatchMessage(MissionInfoPopupUIMessage::START_MISSION); }, std::string("mission_start"));
    start_->setName("missionInfo.startBtn"); // for the guided tour and the test driver
}

MissionInfoPopupUI& MissionInfoPopupUI::setData(const ProfileMissionModel& mission, const ProfileModel& profile) {
    mapId_ = mission.mapSpec() ? mission.mapSpec()->id() : 0;
    // Without a map spec the type is null, which `localize` turns into an empty description.
    missionType_ = mission.mapSpec() ? mission.mapSpec()->missionType() : nullptr;
    // The received id is compared with the tier's number, so a higher reward includes the lower
    // ones: with 2 received, tiers 1 and 2 count as gained and tier 3 does not.
    const int received = mission.rewardReceived().id();
    // The boxes are written only when the mission has a spec; without one they keep what they
    // showed.
    if (const auto& spec = mission.spec()) {
        const MissionRewardVo* tiers[] = {&spec->lowReward(), &spec->mediumReward(), &spec->highReward()};
        for (int n = 1; n <= 3; ++n)
            rewards_[static_cast<std::size_t>(n - 1)]->set(*tiers[n - 1], n, received >= n, profile);
    }
    return *this;
}

MissionInfoPopupUI& MissionInfoPopupUI::show() {
    AbstractPopupUI::show();
    // Runs at every `show`, so the title and the goal follow the latest `setData`.
    localize();
    return *this;
}

void MissionInfoPopupUI::localize() {
    // A mission's number is its map id less 100: map 103 is titled as mission 3.
    titleLabel->setText(replacePlaceholder(text("mission_name"), "name", std::to_string(mapId_ - 100)));
    const char* key = nullptr;
    // Types are compared by address with the `MissionType` constants. One that matches none leaves
    // the key null and the description empty.
    if (missionType_ == &MissionType::KILL_ALL)
        key = "mission_kill_all";
    else if (missionType_ == &MissionType::SURVIVE)
        key = "mission_survive";
    else if (missionType_ == &MissionType::DESTROY)
        key = "mission_destroy";
    else if (missionType_ == &MissionType::BOSS)
        key = "mission_boss";
    desc_->setText(key ? text(key) : std::string());
}

} // namespace mrv
