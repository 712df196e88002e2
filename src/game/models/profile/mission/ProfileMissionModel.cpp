/*
 * Tracks the reward tier reached in one mission and adds up what a better result earns. The tier
 * is a pointer to a shared enumeration object, first taken from the profile record in init, which
 * must run before the tier is read. Reward contents come from the mission's catalogue record, so
 * setSpec has to precede setRewardReceived for anything to be added.
 */
#include "game/models/profile/mission/ProfileMissionModel.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileRecords.hpp"

namespace mrv {

ProfileMissionModel::ProfileMissionModel(std::shared_ptr<const ProfileMissionVo> record)
    : record_(std::move(record)) {}

void ProfileMissionModel::init() {
    AppObjectModel::init();
    rewardReceived_ = &record_->rewardReceived();
}

// Tiers are matched by address, which works because each is a single shared object; any other
// tier, or a mission without a catalogue record, gives null.
const MissionRewardVo* ProfileMissionModel::rewardOf(const MissionRewardType& tier) const {
    if (!spec_) return nullptr;
    if (&tier == &MissionRewardType::HIGH) return &spec_->highReward();
    if (&tier == &MissionRewardType::MEDIUM) return &spec_->mediumReward();
    if (&tier == &MissionRewardType::LOW) return &spec_->lowReward();
    return nullptr;
}

const MissionRewardVo* ProfileMissionModel::receivedRewardSpec() const { return rewardOf(*rewardReceived_); }

Json ProfileMissionModel::json() const {
    return Json{{"missionId", spec_ ? spec_->id() : record_->id()}, {"rewardReceived", rewardReceived_->id()}};
}

ProfileMissionModel& ProfileMissionModel::setSpec(std::shared_ptr<MissionSpecVo> spec) {
    spec_ = std::move(spec);
    return *this;
}

ProfileMissionModel& ProfileMissionModel::setMapSpec(std::shared_ptr<MapSpecVo> spec) {
    mapSpec_ = std::move(spec);
    return *this;
}

ProfileMissionModel& ProfileMissionModel::setRewardReceived(const MissionRewardType& tier) {
    // A result that is no improvement earns nothing, so the previous gains are wiped, but a
    // differing tier is still stored below.
    if (!MissionRewardType::newIsHigher(tier, *rewardReceived_)) {
        clearLatestRewards();
    } else {
        const MissionRewardVo* highest = nullptr;
        for (const MissionRewardType* t :
             {&MissionRewardType::LOW, &MissionRewardType::MEDIUM, &MissionRewardType::HIGH}) {
            // Takes only tiers above the stored one and up to the new one. Going from LOW to HIGH
            // skips LOW and adds MEDIUM and HIGH; the last one found supplies the item ids.
            if (t->id() <= rewardReceived_->id() || t->id() > tier.id()) continue;
            if (const MissionRewardVo* r = rewardOf(*t)) {
                latest_.silver += r->silver();
                latest_.gold += r->gold();
                latest_.exp += r->exp();
                highest = r;
            }
        }
        // Stays null when no reward was found, as without a catalogue record; the item ids are
        // then left alone.
        if (highest) {
            latest_.weaponId = highest->weaponId();
            latest_.skinId = highest->skinId();
            latest_.armorId = highest->armorId();
            latest_.artifactId = highest->artifactId();
        }
    }
    // Stored only now because the loop above needs the old tier as its lower bound.
    if (&tier != rewardReceived_) {
        rewardReceived_ = &tier;
        notify(ProfileMissionModelMessage::REWARD_RECEIVED_CHANGED);
    }
    return *this;
}

ProfileMissionModel& ProfileMissionModel::clearLatestRewards() {
    latest_ = {};
    return *this;
}

} // namespace mrv
