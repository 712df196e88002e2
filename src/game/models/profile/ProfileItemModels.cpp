/*
 * Holds the changeable state of a player's armor, artifacts and skins on top of a shared base
 * item. For each, init copies the record's values into fields, setSpec then attaches the matching
 * specification, and json writes the current fields back over the base's output. Armor carries the
 * most state, as its points, health, prices and repair fee can change; the other two add little
 * more than an id.
 */
#include "game/models/profile/ProfileItemModels.hpp"

#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileRecords.hpp"

namespace mrv {

// ---- ProfileArmorModel ----

ProfileArmorModel::ProfileArmorModel(std::shared_ptr<const ProfileArmorVo> record)
    : ProfileBusinessDataItemModel(std::move(record)) {}

// Overwrites the fields from the record, so it must run before setSpec and the setters, or their
// values are lost. The cast relies on the constructor taking only a ProfileArmorVo.
void ProfileArmorModel::init() {
    ProfileBusinessDataItemModel::init();
    const auto& r = static_cast<const ProfileArmorVo&>(record());
    id_ = r.id();
    currentArmorPoints_ = r.currentArmorPoints();
    currentHealth_ = r.currentHealth();
    currentSilverSellPrice_ = r.currentSilverSellPrice();
    currentGoldSellPrice_ = r.currentGoldSellPrice();
    repairFee_ = r.repairFee();
}

// Reads the fields and not the record, so changes made by the setters are included.
Json ProfileArmorModel::json() const {
    Json out = ProfileBusinessDataItemModel::json();
    out["armorId"] = id_;
    out["currentArmorPoints"] = currentArmorPoints_;
    out["currentHealth"] = currentHealth_;
    out["sellSilverPrice"] = currentSilverSellPrice_;
    out["sellGoldPrice"] = currentGoldSellPrice_;
    out["repairFee"] = repairFee_;
    return out;
}

ProfileArmorModel& ProfileArmorModel::setSpec(std::shared_ptr<ArmorSpecVo> spec) {
    // The base gets its copy of the pointer before the move empties it. The spec must not be null,
    // as its id is read next.
    setBusinessDataItemSpec(spec);
    spec_ = std::move(spec);
    type_ = Armor::fromId(spec_->id());
    // Zero stands for "not given": with 50 points in the spec, a record with 0 gets 50 and one
    // with 20 keeps 20. Health and repair fee have no such fallback.
    if (currentArmorPoints_ == 0) currentArmorPoints_ = spec_->armorPoints();
    if (currentSilverSellPrice_ == 0) currentSilverSellPrice_ = spec_->silverSellPrice();
    if (currentGoldSellPrice_ == 0) currentGoldSellPrice_ = spec_->goldSellPrice();
    return *this;
}

ProfileArmorModel& ProfileArmorModel::setCurrentHealth(double value) {
    currentHealth_ = value;
    return *this;
}
ProfileArmorModel& ProfileArmorModel::setCurrentArmorPoints(int value) {
    currentArmorPoints_ = value;
    return *this;
}
ProfileArmorModel& ProfileArmorModel::setCurrentSilverSellPrice(int value) {
    currentSilverSellPrice_ = value;
    return *this;
}
ProfileArmorModel& ProfileArmorModel::setCurrentGoldSellPrice(int value) {
    currentGoldSellPrice_ = value;
    return *this;
}
ProfileArmorModel& ProfileArmorModel::setRepairFee(int value) {
    repairFee_ = value;
    return *this;
}

ProfileArmorModel& ProfileArmorModel::sell() {
    ProfileBusinessDataItemModel::sell();
    // Points return to the spec's full value; without a spec they stay as they were, while health
    // becomes 1 either way.
    if (spec_) currentArmorPoints_ = spec_->armorPoints();
    currentHealth_ = 1;
    return *this;
}

// ---- ProfileArtifactModel ----

ProfileArtifactModel::ProfileArtifactModel(std::shared_ptr<const ProfileArtifactVo> record)
    : ProfileBusinessDataItemModel(std::move(record)) {}

void ProfileArtifactModel::init() {
    ProfileBusinessDataItemModel::init();
    id_ = static_cast<const ProfileArtifactVo&>(record()).id();
}

Json ProfileArtifactModel::json() const {
    Json out = ProfileBusinessDataItemModel::json();
    out["artifactId"] = id_;
    return out;
}

ProfileArtifactModel& ProfileArtifactModel::setSpec(std::shared_ptr<ArtifactSpecVo> spec) {
    setBusinessDataItemSpec(spec);
    spec_ = std::move(spec);
    // The type follows from the spec's id and not from the record's.
    type_ = Artifact::fromId(spec_->id());
    return *this;
}

// ---- ProfileSkinModel ----

ProfileSkinModel::ProfileSkinModel(std::shared_ptr<const ProfileSkinVo> record)
    : ProfileBusinessDataItemModel(std::move(record)) {}

void ProfileSkinModel::init() {
    ProfileBusinessDataItemModel::init();
    id_ = static_cast<const ProfileSkinVo&>(record()).id();
}

Json ProfileSkinModel::json() const {
    Json out = ProfileBusinessDataItemModel::json();
    out["skinId"] = id_;
    return out;
}

// Unlike armor and artifacts, a skin derives no type here; callers supply it through setType and
// setSkinType.
ProfileSkinModel& ProfileSkinModel::setSpec(std::shared_ptr<SkinSpecVo> spec) {
    setBusinessDataItemSpec(spec);
    spec_ = std::move(spec);
    return *this;
}
ProfileSkinModel& ProfileSkinModel::setSkinType(const SkinType* value) {
    // Only the pointer is kept, so the object must outlive this model.
    skinType_ = value;
    return *this;
}
ProfileSkinModel& ProfileSkinModel::setType(const Skin* value) {
    type_ = value;
    return *this;
}

} // namespace mrv
