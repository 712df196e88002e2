/*
 * Builds each record from its JSON object, copying the values into plain fields. The constructors
 * taking a Json wrap it in a shared pointer and delegate to their twins, which do the reading.
 * Priced items run the BusinessDataItemSpecVo constructor first, so a missing price block throws
 * before their own fields are read. Discounted prices are worked out on each call, so update and
 * resetDiscountPercent take effect at once.
 */
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"

#include "game/enums/Mod.hpp"
#include "platform/data/Numbers.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace mrv {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double DISCOUNT_TIME_MARGIN_MS = 5000;

// Returns a reference into the record, which must therefore outlive its use. The error names id
// and key, as in: Item 12 has no "businessData".
const Json& requiredObject(const Json& record, const char* key, const char* what) {
    const Json& member = JsonReader(record).at(key);
    if (!member.is_object())
        throw std::runtime_error(std::string(what) + " " + JsonReader(record).at("id").dump() + " has no \"" + key +
                                 "\"");
    return member;
}

} // namespace

BusinessDataItemSpecVo::BusinessDataItemSpecVo(Json itemJson)
    : BusinessDataItemSpecVo(std::make_shared<const Json>(std::move(itemJson))) {}

BusinessDataItemSpecVo::BusinessDataItemSpecVo(std::shared_ptr<const Json> itemJson)
    : AbstractVo(std::move(itemJson)) {
    id_ = reader().int32("id");
    update(requiredObject(json(), "businessData", "Item"));
}

void BusinessDataItemSpecVo::update(const Json& businessData) {
    const JsonReader r(businessData);
    // Without a numeric time the earlier value stays. 12000 becomes 7000 and 3000 becomes 0; a
    // time already zero or negative is kept as given.
    if (r.at("discountTimeLeft").is_number()) {
        double t = r.num("discountTimeLeft");
        discountTimeLeft_ = t > 0 ? std::max(0.0, t - DISCOUNT_TIME_MARGIN_MS) : t;
    }
    discountUnits_ = r.int32("discountUnits");
    discountPercent_ = r.num("discountPercent", NaN);
    // Zero units cancel any percentage, so this must follow the read above.
    if (discountUnits_ == 0) discountPercent_ = 0;
    fullSilverPriceForever_ = r.int32("silverDaysForever");
    fullGoldPriceForever_ = r.int32("goldDaysForever");
    // Integer division drops the half: 75 gives 37. The discount comes later, in the getter: 0.2
    // off turns 37 into 29.6, rounded to 30.
    silverSellPrice_ = fullSilverPriceForever_ / 2;
    goldSellPrice_ = fullGoldPriceForever_ / 2;
}

int BusinessDataItemSpecVo::discounted(int base) const {
    // The negated comparison also catches NaN, the mark for a block without a percentage, for
    // which discountPercent_ <= 0 would be false. With 0.25, a base of 50 gives 37.5 and so 38.
    if (!(discountPercent_ > 0)) return base;
    return roundHalfUp(base * (1 - discountPercent_));
}

WeaponSpecVo::WeaponSpecVo(Json json)
    : WeaponSpecVo(std::make_shared<const Json>(std::move(json))) {}

// The numeric and flag fields have no initialisers in the class, so a field added there must be
// set here or it holds an indeterminate value.
WeaponSpecVo::WeaponSpecVo(std::shared_ptr<const Json> json)
    : BusinessDataItemSpecVo(std::move(json)) {
    const JsonReader r = reader();
    name_ = r.str("name");
    enabled_ = r.boolean("enabled");
    listIndex_ = r.int32("listIndex");
    categoryId_ = r.int32("categoryId");
    capacity_ = r.int32("capacity");
    ammo_ = r.int32("ammo");
    reloadTime_ = r.int32("reloadTime");
    damage_ = r.int32("damage");
    shotInterval_ = r.int32("shotInterval");
    accuracy_ = r.int32("bulletSpread");
    bulletsInShot_ = r.int32("bulletsInShot");
    bulletsPerReload_ = r.int32("bulletsPerReload");
    minAccuracy_ = r.int32("minAccuracy");
    minStrength_ = r.int32("minStrength");
    minExplosions_ = r.int32("minExplosions");
    sellAllowed_ = r.boolean("sellAllowed");
}

ArmorSpecVo::ArmorSpecVo(Json json)
    : ArmorSpecVo(std::make_shared<const Json>(std::move(json))) {}

ArmorSpecVo::ArmorSpecVo(std::shared_ptr<const Json> json)
    : BusinessDataItemSpecVo(std::move(json)) {
    const JsonReader r = reader();
    enabled_ = r.boolean("enabled");
    armorPoints_ = r.int32("armorPoints");
    minDefenceSkill_ = r.int32("minDefenceSkill");
}

ArtifactSpecVo::ArtifactSpecVo(Json json)
    : ArtifactSpecVo(std::make_shared<const Json>(std::move(json))) {}

ArtifactSpecVo::ArtifactSpecVo(std::shared_ptr<const Json> json)
    : BusinessDataItemSpecVo(std::move(json)) {
    const JsonReader r = reader();
    name_ = r.str("name");
    accuracy_ = r.int32("accuracy");
    defence_ = r.int32("defence");
    strength_ = r.int32("strength");
    explosions_ = r.int32("explosions");
    health_ = r.int32("health");
    luck_ = r.int32("luck");
}

SkinSpecVo::SkinSpecVo(Json json)
    : SkinSpecVo(std::make_shared<const Json>(std::move(json))) {}

SkinSpecVo::SkinSpecVo(std::shared_ptr<const Json> json)
    : BusinessDataItemSpecVo(std::move(json)) {
    const JsonReader r = reader();
    name_ = r.str("name");
    enabled_ = r.boolean("enabled");
}

AchievementSpecVo::AchievementSpecVo(Json json)
    : AchievementSpecVo(std::make_shared<const Json>(std::move(json))) {}

AchievementSpecVo::AchievementSpecVo(std::shared_ptr<const Json> json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    id_ = r.int32("id");
    googleAchId_ = r.str("googleAchId");
    name_ = r.str("name");
    level_ = r.int32("level");
    // Only the starting value: setTargetValue replaces the field, while the JSON object keeps the
    // old number.
    targetValue_ = r.int32("targetValue");
    rewardGold_ = r.int32("rewardGold");
    rewardSilver_ = r.int32("rewardSilver");
    rewardPoints_ = r.int32("rewardPoints");
    rewardSkinId_ = r.int32("rewardSkinId");
    enabled_ = r.boolean("enabled");
    hidden_ = r.boolean("hidden");
    clientTrusted_ = r.boolean("clientTrusted");
}

MissionRewardVo::MissionRewardVo(Json json)
    : MissionRewardVo(std::make_shared<const Json>(std::move(json))) {}

MissionRewardVo::MissionRewardVo(std::shared_ptr<const Json> json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    silver_ = r.int32("silver");
    gold_ = r.int32("gold");
    exp_ = r.int32("exp");
    // An id of 0 in these four fields counts as no item in isItem().
    weaponId_ = r.int32("weaponId");
    skinId_ = r.int32("skinId");
    armorId_ = r.int32("armorId");
    artifactId_ = r.int32("artifactId");
}

MissionSpecVo::MissionSpecVo(Json json)
    : MissionSpecVo(std::make_shared<const Json>(std::move(json))) {}

// The base is built first, so json() is ready for the members; this-> is needed because the
// parameter hides the method and has been moved from. Each tier is checked before it is read, so a
// mission without "mediumReward" throws.
MissionSpecVo::MissionSpecVo(std::shared_ptr<const Json> json)
    : AbstractVo(std::move(json))
    , id_(reader().int32("id"))
    , low_(part(requiredObject(this->json(), "lowReward", "Mission")))
    , medium_(part(requiredObject(this->json(), "mediumReward", "Mission")))
    , high_(part(requiredObject(this->json(), "highReward", "Mission"))) {}

ProfileSpecVo::ProfileSpecVo(Json json)
    : ProfileSpecVo(std::make_shared<const Json>(std::move(json))) {}

ProfileSpecVo::ProfileSpecVo(std::shared_ptr<const Json> json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    id_ = r.int32("id");
    isDefault_ = r.boolean("defaultProfile");
    // Keeps an address rather than a copy, which lets getDefaultProfile compare modes by pointer.
    mod_ = &Mod::fromId(r.int32("mod"));
}

} // namespace mrv
