/*
 * Keeps a profile's own skill points and its artifact bonuses in two separate sets, so that either
 * can be replaced without touching the other. Both init and setAllSkills go through copyBase,
 * which refills the own points and sends POPULATED.
 */
#include "game/models/profile/skill/SkillsModel.hpp"

#include "game/models/profile/ProfileRecords.hpp"

namespace mrv {

SkillsModel::SkillsModel(std::shared_ptr<const SkillsVo> record)
    : record_(std::move(record)) {}

void SkillsModel::init() {
    AppObjectModel::init();
    copyBase();
}

void SkillsModel::copyBase() {
    // The values are assigned by position, so their order must match the fields of Six.
    base_ = {record_->accuracy(),   record_->defence(),  record_->health(),
             record_->explosions(), record_->strength(), record_->luck()};
    notify(SkillsModelMessage::POPULATED);
}

// Only the base set is written; otherwise bonuses would be counted again when the record is read
// back.
Json SkillsModel::json() const {
    return Json{{"defence", base_.defence}, {"explosions", base_.explosions}, {"strength", base_.strength},
                {"luck", base_.luck},       {"health", base_.health},         {"accuracy", base_.accuracy}};
}

SkillsModel& SkillsModel::setAllSkills(std::shared_ptr<const SkillsVo> record) {
    record_ = std::move(record);
    copyBase();
    return *this;
}

// The bonus setters replace the earlier bonus rather than add to it, and send no message.
SkillsModel& SkillsModel::setArtifactAccuracy(int value) {
    bonus_.accuracy = value;
    return *this;
}
SkillsModel& SkillsModel::setArtifactDefence(int value) {
    bonus_.defence = value;
    return *this;
}
SkillsModel& SkillsModel::setArtifactStrength(int value) {
    bonus_.strength = value;
    return *this;
}
SkillsModel& SkillsModel::setArtifactHealth(int value) {
    bonus_.health = value;
    return *this;
}
SkillsModel& SkillsModel::setArtifactLuck(int value) {
    bonus_.luck = value;
    return *this;
}
SkillsModel& SkillsModel::setArtifactExplosions(int value) {
    bonus_.explosions = value;
    return *this;
}

} // namespace mrv
