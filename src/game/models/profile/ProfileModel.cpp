/*
 * Holds one player's profile at run time: it builds weapon, armour, artifact, mission and skin
 * models from a stored record, links them to the item catalogue, and then answers queries and
 * applies changes to them. The constructor only keeps the record, so init() has to run before the
 * other methods are of use. The id-keyed maps own the models, while the equipped list, the
 * selection and the latest-item fields share them. Weapon and armour checks compare catalogue
 * minimums with the skills model, which artifact bonuses feed. Mutators change the models and
 * counters first and then mostly notify listeners with a message.
 */
#include "game/models/profile/ProfileModel.hpp"

#include "game/enums/Artifact.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"

#include <algorithm>
#include <stdexcept>

namespace mrv {

namespace {

// Slots are compared by address, so the argument has to be one of the shared SkinType objects. The
// position found is also the index into skinMaps_, which init() fills in the order of
// SkinType::all().
std::size_t slotIndex(const SkinType& slot) {
    auto all = SkinType::all();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == &slot) return i;
    return 0;
}

// A missing id gives an empty pointer instead of inserting an entry, as operator[] would. Callers
// often take .get() from the returned temporary; that raw pointer stays valid because the map
// still owns the model.
template <typename Map>
auto findIn(const Map& map, int id) -> typename Map::mapped_type {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

// A discount of exactly 0 percent counts as none.
bool discounted(const BusinessDataItemSpecVo& spec) { return spec.discountPercent() > 0; }

/// The skin `skinId` in `map`, or in any of `slots` when no map is given; null when there is none.
template <typename Slots>
ProfileSkinModel* skinById(const Slots& slots, int skinId, const SkinModelMap* map) {
    // A given map limits the search to that one slot, even if another slot holds the id.
    if (map) return findIn(*map, skinId).get();
    for (const SkinModelMap& slot : slots)
        if (auto skin = findIn(slot, skinId)) return skin.get();
    return nullptr;
}

/// The first skin of `slot` that `wanted` picks, or null.
template <typename Pick>
ProfileSkinModel* firstSkin(const SkinModelMap& slot, Pick wanted) {
    // The first match in the map's own iteration order wins, so the result is only unique when at
    // most one skin of the slot satisfies the test, as with the worn skin.
    for (const auto& [id, s] : slot)
        if (wanted(*s)) return s.get();
    return nullptr;
}

bool equipped(const ProfileSkinModel& s) { return s.isEquipped(); }
bool rented(const ProfileSkinModel& s) { return s.isRented(); }
// A skin on offer in the shop is simply one that is not owned; ownership is what isRented()
// reports throughout this code.
bool fromShop(const ProfileSkinModel& s) { return !s.isRented(); }

} // namespace

ProfileModel::ProfileModel(std::shared_ptr<const ProfileVo> record)
    : data_(std::move(record)) {}

// ---------------------------------------------------------------------------------------------------------------
// Construction

void ProfileModel::init() {
    // The base set-up runs before the first child model is created and attached with addModel().
    AppObjectModel::init();
    const ProfileVo& r = *data_;
    // The catalogue is dereferenced at once, so it has to be set before init() runs.
    const GameItemsSpecModel& catalogue = *gameItemsSpecModel;
    id_ = r.id();
    maxHealth_ = r.maxHealth();
    maxArmor_ = r.maxArmor();
    level_ = r.level();
    exp_ = r.exp();
    nextLevelExp_ = r.nextLevelExp();
    totalFrags_ = r.totalFrags();
    totalDeaths_ = r.totalDeaths();
    totalWins_ = r.totalWins();
    // Both counters start at the full number of slots; the weapon loop below takes one off for
    // each weapon already equipped. With 4 slots and 3 equipped weapons, 1 stays free.
    weaponSlotsCount_ = freeWeaponSlotsCount_ = r.weaponSlotsCount();
    skillPoints_ = r.skillPoints();

    // Skills come first, so that artifact bonuses can be written into them.
    skillsModel_ = createModel<SkillsModel>(r.skills());
    addModel(skillsModel_);

    for (const auto& record : r.weaponList()) {
        // The grenade never becomes a weapon model here, so weaponMap_ has no entry for its id and
        // lookups by that id give null.
        if (record->id() == GRENADE_WEAPON_ID) continue;
        auto weapon = createModel<ProfileWeaponModel>(record);
        // The catalogue link comes before the ammunition calls, because a full value the record
        // leaves at 0 stands for the catalogue's. Filling the weapon earlier could start it with
        // none.
        weapon->setSpec(catalogue.getWeaponSpecById(record->id()));
        weapon->setTotalAmmo(weapon->fullAmmo());
        weapon->reload(true);
        weaponMap_[weapon->id()] = weapon;
        weaponList_.push_back(weapon);
        // The flag on the model, the entry in equipped_ and the free slot count describe the same
        // fact and have to change together; equipWeapon2() and unEquipWeapon2() keep to this as
        // well.
        if (weapon->isEquipped()) {
            --freeWeaponSlotsCount_;
            equipped_->push_back(weapon);
        }
        addModel(weapon);
    }
    // Orders by category first and by list index within a category: (1, 9) comes before (2, 0).
    // The sort is stable, so weapons equal in both keep the order of the record.
    std::stable_sort(weaponList_.begin(), weaponList_.end(), [](const auto& a, const auto& b) {
        if (a->spec()->categoryId() != b->spec()->categoryId())
            return a->spec()->categoryId() < b->spec()->categoryId();
        return a->spec()->listIndex() < b->spec()->listIndex();
    });

    // Armours and artifacts the catalogue lacks cannot be linked, so their records are left out.
    for (const auto& record : r.armorList()) {
        auto spec = catalogue.getArmorSpecById(record->id());
        // Leaving these out here is what lets later code, such as allowedToUseArmor() and
        // updateArmor(), dereference spec() without a null test.
        if (!spec) {
            log("ProfileModel", "Armor {} is not in the catalogue; its record is skipped", record->id());
            continue;
        }
        auto armor = createModel<ProfileArmorModel>(record);
        armor->setSpec(std::move(spec));
        armorMap_[armor->id()] = armor;
        addModel(armor);
    }
    for (const auto& record : r.artifactList()) {
        auto spec = catalogue.getArtifactSpecById(record->id());
        if (!spec) {
            log("ProfileModel", "Artifact {} is not in the catalogue; its record is skipped", record->id());
            continue;
        }
        auto artifact = createModel<ProfileArtifactModel>(record);
        artifact->setSpec(std::move(spec));
        artifactMap_[artifact->id()] = artifact;
        addModel(artifact);
        // Artifacts owned at load time add their bonus here, once each. One whose id the
        // enumeration lacks has no type and so no bonus to add, though it stays in the inventory.
        if (artifact->isRented() && artifact->type()) updateArtifactSkill(*artifact->type(), true);
    }

    // A mission needs both its own catalogue record and a single-player map under the same id; if
    // either is missing, the mission is dropped without a log line.
    for (const auto& record : r.missionList()) {
        auto spec = catalogue.getMissionSpecById(record->id());
        if (!spec) continue;
        auto map = catalogue.getMapSpecById(record->id(), Mod::SINGLE);
        if (!map) continue;
        auto mission = createModel<ProfileMissionModel>(record);
        mission->setSpec(std::move(spec));
        mission->setMapSpec(std::move(map));
        missionMap_[record->id()] = mission;
        missionList_.push_back(mission);
        addModel(mission);
    }
    // The list is put in order of mission id; the map serves lookups by id.
    std::stable_sort(missionList_.begin(), missionList_.end(),
                     [](const auto& a, const auto& b) { return a->spec()->id() < b->spec()->id(); });

    // The index i ties three things together: the slot in SkinType::all(), the record's skin list
    // and skinMaps_. A change in the order of the slots has to reach the stored lists too.
    auto slots = SkinType::all();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (const auto& record : r.skinList(i)) {
            auto skin = createModel<ProfileSkinModel>(record);
            skin->setSkinType(slots[i]);
            skin->setSpec(catalogue.getSkinSpecById(record->id()));
            skin->setType(Skin::fromId(record->id()));
            skinMaps_[i][skin->id()] = skin;
            addModel(skin);
            skinList_.push_back(skin);
        }
    }

    // Without a valid selection the first equipped weapon; with none equipped, no selection.
    const int selected = hasEquippedWeapon(r.selectedWeaponId()) ? r.selectedWeaponId()
                         : equipped_->empty()                    ? 0
                                                                 : equipped_->front()->id();
    // Going through the setter also sends SELECTED_WEAPON_CHANGED, so listeners hear of the
    // initial selection. This has to follow the weapon loop, since only weapons in equipped_ can
    // be selected.
    setSelectedWeaponById(selected);
}

// ---------------------------------------------------------------------------------------------------------------
// Weapons: read-only side

bool ProfileModel::isEquippedInList(const ProfileWeaponModel& weapon) const {
    // Compares addresses, not ids: a different model object with the same id does not count as
    // equipped.
    return std::any_of(equipped_->begin(), equipped_->end(), [&](const auto& w) { return w.get() == &weapon; });
}

bool ProfileModel::hasEquippedWeapon(int weaponId) const {
    return std::any_of(equipped_->begin(), equipped_->end(), [&](const auto& w) { return w->id() == weaponId; });
}

const ProfileWeaponModel* ProfileModel::getWeaponByIdImmutable(int weaponId) const {
    return findIn(weaponMap_, weaponId).get();
}

const ProfileWeaponModel* ProfileModel::randomWeaponWithAmmoImmutable() const {
    // Drawing among the weapons that qualify ends even when none does.
    std::size_t count = 0;
    // Counts the weapons whose catalogue record is enabled; the loop below has to use the same
    // test, or the drawn number would not match a weapon.
    for (const auto& w : *equipped_)
        count += w->spec()->enabled();
    if (count == 0) return nullptr;
    // The shared generator is used when there is one, otherwise the fallback, so a draw works
    // without one being set.
    Random& draw = random ? *random : fallbackRandom();
    auto pick = std::size_t(draw.nextInt(std::int64_t(count)));
    // Counts down over the enabled weapons only. With a draw of 1, the first enabled weapon sees 1
    // and lowers it to 0, and the second sees 0 and is returned.
    for (const auto& w : *equipped_)
        if (w->spec()->enabled() && pick-- == 0) return w.get();
    return nullptr;
}

bool ProfileModel::accuracyAllowsToUseWeapon(const WeaponSpecVo& spec) const {
    // The minimum itself is enough: accuracy 5 can use a weapon that requires 5. Strength,
    // explosions and armour defence follow the same rule.
    return spec.minAccuracy() <= skillsModel_->accuracy();
}
bool ProfileModel::strengthAllowsToUseWeapon(const WeaponSpecVo& spec) const {
    return spec.minStrength() <= skillsModel_->strength();
}
bool ProfileModel::explosionsAllowsToUseWeapon(const WeaponSpecVo& spec) const {
    return spec.minExplosions() <= skillsModel_->explosions();
}
bool ProfileModel::skillsAllowToUseWeapon(const WeaponSpecVo& spec) const {
    // All three minimums have to be met; one that falls short rules the weapon out.
    return accuracyAllowsToUseWeapon(spec) && strengthAllowsToUseWeapon(spec) && explosionsAllowsToUseWeapon(spec);
}
bool ProfileModel::allowedToUseWeapon(const ProfileWeaponModel& weapon) const {
    return skillsAllowToUseWeapon(*weapon.spec());
}

int ProfileModel::rentedWeaponsCount() const {
    return int(std::count_if(weaponMap_.begin(), weaponMap_.end(), [](const auto& e) { return e.second->isRented(); }));
}

const WeaponModelList& ProfileModel::categoryList(const WeaponCategory& category, Filter filter) const {
    using Test = Filter::Test;
    // The result lives in one shared buffer that is rewritten even though the method is const. A
    // returned reference therefore holds its contents only until the next category query,
    // including those made by the has...Category() checks; copy the list to keep it longer.
    categoryWeaponList_.clear();
    for (const auto& [id, w] : weaponMap_) {
        // Weapons the enumeration does not know have no type and so belong to no category.
        // Categories are compared by address.
        if (!w->type() || &w->type()->category() != &category) continue;
        // Test::Off skips the check; Yes and No demand that the flag has that value. With rented
        // set to No, an owned weapon gives true != false and is passed over.
        if (filter.rented != Test::Off && w->isRented() != (filter.rented == Test::Yes)) continue;
        if (filter.equipped != Test::Off && w->isEquipped() != (filter.equipped == Test::Yes)) continue;
        categoryWeaponList_.push_back(w);
    }
    return categoryWeaponList_;
}

const WeaponModelList& ProfileModel::getShopCategoryWeaponListImmutable(const WeaponCategory& category) const {
    // Shop weapons are those not owned; whether they are equipped is left open, so a weapon picked
    // up on a map but not owned is still listed.
    return categoryList(category, {Filter::Test::No, Filter::Test::Off});
}
const WeaponModelList& ProfileModel::getRentedCategoryWeaponListImmutable(const WeaponCategory& category) const {
    return categoryList(category, {Filter::Test::Yes, Filter::Test::Off});
}
const WeaponModelList& ProfileModel::getEquippedCategoryWeaponListImmutable(const WeaponCategory& category) const {
    // Demands ownership as well as being equipped, so a weapon that was only picked up on a map
    // does not appear.
    return categoryList(category, {Filter::Test::Yes, Filter::Test::Yes});
}

const ProfileWeaponModel* ProfileModel::notEquippedWeapon() const {
    // Looks for a weapon that is owned but not equipped and returns the first in map order, or
    // null when there is none.
    for (const auto& [id, w] : weaponMap_)
        if (w->isRented() && !w->isEquipped()) return w.get();
    return nullptr;
}

bool ProfileModel::upgradePointConditionCheck(const ProfileWeaponModel& w, bool condition) const {
    // The kill limit decides which pool of points counts. With a limit of 100, a weapon with 99
    // kills is judged by upgradePoints() and one with 100 by unusedPointsAfterLimit(). A false
    // condition makes the answer false in either case, which lets callers add their own filter.
    if (w.kills() < w.killsLimitValue()) return condition && w.upgradePoints() > 0;
    return condition && w.unusedPointsAfterLimit() > 0;
}

namespace {
// Works on lists of shared pointers and hands the predicate the model itself. An empty list gives
// false.
template <typename List, typename Pred>
bool anyOf(const List& list, Pred pred) {
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return pred(*w); });
}
// Same idea for the id-keyed map, where the model is the second half of each entry.
template <typename Pred>
bool anyWeapon(const WeaponModelMap& map, Pred pred) {
    return std::any_of(map.begin(), map.end(), [&](const auto& e) { return pred(*e.second); });
}
} // namespace

bool ProfileModel::hasDiscountsForShopCategory(const WeaponCategory& c) const {
    // A discount counts only if the player's skills already allow the weapon, so an offer that
    // cannot be used does not raise the flag.
    return anyOf(getShopCategoryWeaponListImmutable(c),
                 [&](const ProfileWeaponModel& w) { return discounted(*w.spec()) && allowedToUseWeapon(w); });
}
bool ProfileModel::hasUpgradePointsForShopCategory(const WeaponCategory& c) const {
    return anyOf(getShopCategoryWeaponListImmutable(c),
                 [&](const ProfileWeaponModel& w) { return upgradePointConditionCheck(w); });
}
bool ProfileModel::hasUpgradePointsForRentedCategory(const WeaponCategory& c) const {
    return anyOf(getRentedCategoryWeaponListImmutable(c),
                 [&](const ProfileWeaponModel& w) { return upgradePointConditionCheck(w); });
}
bool ProfileModel::hasUpgradePointsForEquippedCategory(const WeaponCategory& c) const {
    return anyOf(getEquippedCategoryWeaponListImmutable(c),
                 [&](const ProfileWeaponModel& w) { return upgradePointConditionCheck(w); });
}
bool ProfileModel::hasWeaponsForShopCategory(const WeaponCategory& c) const {
    return !getShopCategoryWeaponListImmutable(c).empty();
}
bool ProfileModel::hasWeaponDiscounts() const {
    return anyWeapon(weaponMap_, [&](const ProfileWeaponModel& w) {
        // Unlike the per-category check, this one also requires the catalogue record to be
        // enabled.
        return w.spec()->enabled() && !w.isRented() && allowedToUseWeapon(w) && discounted(*w.spec());
    });
}
bool ProfileModel::hasNewWeapons() const {
    return anyWeapon(weaponMap_, [&](const ProfileWeaponModel& w) {
        // The melee weapon is left out, so it cannot trigger the new-weapon hint.
        return w.id() != MELEE_WEAPON_ID && w.isNew() && allowedToUseWeapon(w);
    });
}
bool ProfileModel::hasWeaponsToUpgrade() const {
    // Walks equipped_, whereas hasEquippedWeaponsToUpgrade() walks the whole map and filters by
    // the equipped flag. The two agree as long as flag and list are kept in step.
    return anyOf(*equipped_, [&](const ProfileWeaponModel& w) { return upgradePointConditionCheck(w); });
}
bool ProfileModel::hasShopWeaponsToUpgrade() const {
    return anyWeapon(weaponMap_,
                     [&](const ProfileWeaponModel& w) { return upgradePointConditionCheck(w, !w.isRented()); });
}
bool ProfileModel::hasRentedWeaponsToUpgrade() const {
    return anyWeapon(weaponMap_,
                     [&](const ProfileWeaponModel& w) { return upgradePointConditionCheck(w, w.isRented()); });
}
bool ProfileModel::hasEquippedWeaponsToUpgrade() const {
    return anyWeapon(weaponMap_,
                     [&](const ProfileWeaponModel& w) { return upgradePointConditionCheck(w, w.isEquipped()); });
}
bool ProfileModel::hasNewWeaponsForShopCategory(const WeaponCategory& c) const {
    return anyOf(getShopCategoryWeaponListImmutable(c), [&](const ProfileWeaponModel& w) {
        return w.isNew() && allowedToUseWeapon(w) && w.spec()->enabled();
    });
}

bool ProfileModel::canDecreaseExplosionsForWeapon(const ProfileWeaponModel& w) const {
    // Asks whether the weapon would still be usable with one point less. With a skill of 4, a
    // minimum of 3 passes (3 >= 3) and a minimum of 4 does not (3 >= 4). The strength, accuracy
    // and defence versions work alike.
    return skillsModel_->explosions() - 1 >= w.spec()->minExplosions();
}
bool ProfileModel::canDecreaseStrengthForWeapon(const ProfileWeaponModel& w) const {
    return skillsModel_->strength() - 1 >= w.spec()->minStrength();
}
bool ProfileModel::canDecreaseAccuracyForWeapon(const ProfileWeaponModel& w) const {
    return skillsModel_->accuracy() - 1 >= w.spec()->minAccuracy();
}
bool ProfileModel::weaponModelAllowsToDecreaseSkill(const ProfileWeaponModel& w, const Skill& skill) const {
    if (&skill == &Skill::ACCURACY) return canDecreaseAccuracyForWeapon(w);
    if (&skill == &Skill::STRENGTH) return canDecreaseStrengthForWeapon(w);
    if (&skill == &Skill::EXPLOSIONS) return canDecreaseExplosionsForWeapon(w);
    // Weapons have minimums for accuracy, strength and explosions only, so lowering another skill
    // is not held back by a weapon.
    return true;
}

const WeaponModelList& ProfileModel::getEquippedWeaponListThatDoNotAllowToDecreaseSkill(const Skill& skill) const {
    // Uses a buffer of its own, so category queries leave it alone, but the next call of this
    // method overwrites the list returned before.
    weaponsThatDoNotAllowToDecreaseSkill_.clear();
    for (const auto& [id, w] : weaponMap_)
        if (w->isEquipped() && !weaponModelAllowsToDecreaseSkill(*w, skill))
            weaponsThatDoNotAllowToDecreaseSkill_.push_back(w);
    return weaponsThatDoNotAllowToDecreaseSkill_;
}

bool ProfileModel::getEquippedWeaponsAllowToDecreaseSkill(const Skill& skill) const {
    // An empty equipped list gives true: nothing is worn that a lower skill could rule out.
    return !anyOf(*equipped_, [&](const ProfileWeaponModel& w) { return !weaponModelAllowsToDecreaseSkill(w, skill); });
}

const ProfileWeaponModel* ProfileModel::mostDamageWeaponModel() const {
    const ProfileWeaponModel* best = nullptr;
    // Damage is compared per shot, not per bullet: 10 damage with 6 bullets gives 60 and beats 50
    // damage with a single bullet.
    auto perShot = [](const ProfileWeaponModel& w) { return double(w.fullDamage()) * w.spec()->bulletsInShot(); };
    // The first equipped weapon is the starting value whatever its ammunition. A later one
    // replaces it only with ammunition left and strictly greater damage, so ties keep the earlier
    // weapon. Null comes back only when nothing is equipped.
    for (const auto& w : *equipped_) {
        if (!best)
            best = w.get();
        else if (w->totalAmmo() > 0 && perShot(*w) > perShot(*best))
            best = w.get();
    }
    return best;
}

int ProfileModel::getWeaponFullSpread(const ProfileWeaponModel& w) const {
    // Each accuracy point adds 2 percent to the weapon's own value. With accuracy 10 the factor is
    // 0.2, and a full spread of 50 becomes 60.
    const double factor = 0.02 * skillsModel_->accuracy();
    return toInt32((factor + 1) * w.fullSpread());
}

// ---------------------------------------------------------------------------------------------------------------
// Weapons: writable side

ProfileWeaponModel* ProfileModel::getWeaponById(int weaponId) { return findIn(weaponMap_, weaponId).get(); }

ProfileWeaponModel* ProfileModel::getEquippedWeaponById(int weaponId) {
    // Searches the equipped list rather than the map, so a weapon that is owned but not equipped
    // gives null and a debug line.
    for (const auto& w : *equipped_)
        if (w->id() == weaponId) return w.get();
    logd("ProfileModel", "There is no equipped weapon: {}", weaponId);
    return nullptr;
}

ProfileWeaponModel* ProfileModel::getOnMapCollectedWeaponById(int weaponId) {
    return findIn(onMapCollectedWeapons_, weaponId).get();
}

ProfileWeaponModel* ProfileModel::nextWeapon() {
    // Only reports the neighbour; the selection stays as it is until setSelectedWeaponById() is
    // called.
    const WeaponModelList& list = *equipped_;
    if (list.empty()) return nullptr;
    auto it = std::find(list.begin(), list.end(), selectedWeapon_);
    // Wraps at the end, and a selection that is missing from the list also leads to the first
    // weapon. For A, B, C the successor of C is A.
    if (it == list.end() || std::next(it) == list.end()) return list.front().get();
    return std::next(it)->get();
}

ProfileWeaponModel* ProfileModel::prevWeapon() {
    const WeaponModelList& list = *equipped_;
    if (list.empty()) return nullptr;
    auto it = std::find(list.begin(), list.end(), selectedWeapon_);
    // The mirror image of nextWeapon(): from the first weapon, or with no valid selection, it goes
    // to the last.
    if (it == list.end() || it == list.begin()) return list.back().get();
    return std::prev(it)->get();
}

// Prefers the first equipped weapon with ammunition, then the current selection, then the first
// equipped one. The result may therefore be out of ammunition, and it is null only if there is
// neither a selection nor an equipped weapon.
ProfileWeaponModel* ProfileModel::anyWeaponWithAmmo() {
    for (const auto& w : *equipped_)
        if (w->totalAmmo() > 0) return w.get();
    logd("ProfileModel", "There are no weapons with ammo :(");
    if (selectedWeapon_) return selectedWeapon_.get();
    return equipped_->empty() ? nullptr : equipped_->front().get();
}

ProfileModel& ProfileModel::setSelectedWeaponById(int weaponId) {
    // The old selection is cleared first, so an id that is not equipped leaves no selection.
    // Passing 0 relies on this to deselect.
    selectedWeapon_ = nullptr;
    for (const auto& w : *equipped_)
        if (w->id() == weaponId) selectedWeapon_ = w;
    if (!selectedWeapon_) logd("ProfileModel", "There is no equipped weapon: {}", weaponId);
    // Sent on each call, also when the same weapon is chosen again or none was found.
    notify(ProfileModelMessage::SELECTED_WEAPON_CHANGED);
    return *this;
}

ProfileModel& ProfileModel::equipWeapon(int weaponId) {
    if (ProfileWeaponModel* w = getWeaponById(weaponId)) equipWeapon2(*w);
    return *this;
}

ProfileModel& ProfileModel::equipWeapon2(ProfileWeaponModel& weapon) {
    // Returning early keeps the list free of duplicates and stops a second call from taking
    // another slot.
    if (weapon.isEquipped()) return *this;
    auto shared = findIn(weaponMap_, weapon.id());
    // The object has to be the very model this profile owns. A model of another profile with the
    // same id is ignored, otherwise its flag would change while this profile's entry went into the
    // list.
    if (shared.get() != &weapon) return *this;
    // Neither a free slot nor the skills are tested here; addWeaponToInventory() tests both before
    // it calls.
    --freeWeaponSlotsCount_;
    weapon.setEquipped(true);
    equipped_->push_back(shared);
    notify(ProfileModelMessage::WEAPON_EQUIPPED);
    return *this;
}

void ProfileModel::removeFromEquipped(const ProfileWeaponModel& weapon) {
    // Removes by address and leaves flag and slot count to the caller, because a picked-up weapon
    // has no slot to give back. The model survives, since weaponMap_ still owns it.
    std::erase_if(*equipped_, [&](const auto& w) { return w.get() == &weapon; });
}

ProfileModel& ProfileModel::unEquipWeapon(int weaponId) {
    if (ProfileWeaponModel* w = getWeaponById(weaponId)) unEquipWeapon2(*w);
    return *this;
}

ProfileModel& ProfileModel::unEquipWeapon2(ProfileWeaponModel& weapon) {
    // Without this check a repeated call would hand back a slot that was never taken.
    if (!weapon.isEquipped()) return *this;
    ++freeWeaponSlotsCount_;
    weapon.setEquipped(false);
    removeFromEquipped(weapon);
    notify(ProfileModelMessage::WEAPON_UNEQUIPPED);
    return *this;
}

ProfileModel& ProfileModel::unEquipWeaponDuringMapSession(int weaponId) {
    auto weapon = findIn(weaponMap_, weaponId);
    if (!weapon) return *this;
    // Erasing doubles as the test: a nonzero count means the weapon was picked up on this map. It
    // then bypasses unEquipWeapon2(), which would raise the free slot count by a slot the pick-up
    // never used.
    if (onMapCollectedWeapons_.erase(weaponId) != 0) {
        // A pick-up took no slot: it is dropped, and quitting the map does not hand it back.
        if (weapon->isEquipped()) {
            weapon->setEquipped(false);
            removeFromEquipped(*weapon);
            notify(ProfileModelMessage::WEAPON_UNEQUIPPED);
        }
    } else {
        // Recorded also when it was not equipped: quitting the map equips it.
        unEquipWeapon2(*weapon);
        onMapUnequippedWeapons_[weaponId] = weapon;
    }
    // Runs after the weapon has left equipped_, so the search for a replacement cannot choose it
    // from that list. When the search yields nothing, id 0 clears the selection.
    if (!selectedWeapon_ || selectedWeapon_->id() == weaponId) {
        ProfileWeaponModel* fallback = anyWeaponWithAmmo();
        setSelectedWeaponById(fallback ? fallback->id() : 0);
    }
    return *this;
}

ProfileWeaponModel* ProfileModel::updateWeapon(const ProfileWeaponVo& r) {
    ProfileWeaponModel* w = getWeaponById(r.id());
    if (!w) return nullptr;
    // In a weapon record a full value of 0 stands for the catalogue's, as when the weapon was built from one: a
    // server that keeps the weapon unupgraded answers with zeros, which must not leave it without ammunition.
    const WeaponSpecVo* spec = w->spec().get();
    // The member pointer names the catalogue getter to fall back on. A record value of 0 with 30
    // in the catalogue gives 30, while 45 stays 45; without a catalogue link the 0 is kept.
    auto full = [spec](int value, int (WeaponSpecVo::*catalogue)() const) {
        return value == 0 && spec ? (spec->*catalogue)() : value;
    };
    w->setAmmoLevel(r.ammoLevel())
        .setDamageLevel(r.damageLevel())
        .setSpreadLevel(r.spreadLevel())
        .setShotIntervalLevel(r.shotIntervalLevel())
        .setFullAmmo(full(r.fullAmmo(), &WeaponSpecVo::ammo))
        .setFullDamage(full(r.fullDamage(), &WeaponSpecVo::damage))
        .setFullSpread(full(r.fullSpread(), &WeaponSpecVo::accuracy))
        .setFullShotInterval(full(r.fullShotInterval(), &WeaponSpecVo::shotInterval));
    return w;
}

ProfileModel& ProfileModel::collectOnMapWeapon(int weaponId) {
    if (ProfileWeaponModel* w = getWeaponById(weaponId)) collectOnMapWeapon2(*w);
    return *this;
}

ProfileModel& ProfileModel::collectOnMapWeapon2(ProfileWeaponModel& weapon) {
    auto shared = findIn(weaponMap_, weapon.id());
    if (shared.get() != &weapon) return *this;
    // Remembered even when the weapon is already equipped; in that case nothing else changes and
    // no message goes out.
    collectedWeapon_ = shared;
    if (weapon.isEquipped()) return *this;
    weapon.setEquipped(true);
    equipped_->push_back(shared);
    // This entry marks the weapon as a pick-up. It took no slot, and removeCollectedOnMapWeapons()
    // uses the map to take it away again.
    onMapCollectedWeapons_[weapon.id()] = shared;
    notify(ProfileModelMessage::WEAPON_COLLECTED);
    return *this;
}

void ProfileModel::correctSelectionAfterPickUps() {
    // A selection that is still equipped is kept, so this acts only if the selected weapon was
    // itself taken away or none was selected.
    if (selectedWeapon_ && isEquippedInList(*selectedWeapon_)) return;
    selectedWeapon_ = nullptr;
    for (const auto& w : *equipped_) {
        const std::string_view category = w->type() ? w->type()->category().name() : std::string_view();
        // Prefers a weapon that is neither pistol nor melee. One without a type has an empty
        // category name and passes too. If only pistols and melee weapons are left, the first
        // equipped one is taken below.
        if (category != "pistol" && category != "melee") {
            selectedWeapon_ = w;
            return;
        }
    }
    if (!equipped_->empty()) selectedWeapon_ = equipped_->front();
}

bool ProfileModel::removeCollectedOnMapWeapons() {
    // Read before the map is cleared, as it is the return value.
    const bool any = !onMapCollectedWeapons_.empty();
    for (const auto& [id, w] : onMapCollectedWeapons_) {
        w->setEquipped(false);
        removeFromEquipped(*w);
    }
    onMapCollectedWeapons_.clear();
    // Has to follow the loop, because it judges the selection by what is still in equipped_. It
    // sets the field directly, so the message below is the only one sent here, and it is sent even
    // when there was nothing to remove.
    correctSelectionAfterPickUps();
    notify(ProfileModelMessage::COLLECTED_WEAPONS_REMOVED);
    return any;
}

ProfileModel& ProfileModel::resetEquippedWeapons() {
    for (const auto& w : *equipped_)
        w->reset();
    notify(ProfileModelMessage::EQUIPPED_WEAPONS_RESETED);
    return *this;
}

ProfileModel& ProfileModel::setMaxAmmoToEquippedWeapons() {
    for (const auto& w : *equipped_)
        w->setTotalAmmo(w->fullAmmo());
    return *this;
}

ProfileModel& ProfileModel::restoreUnequippedOnMapWeapons() {
    WeaponModelMap taken;
    // The swap empties the member before weapons are equipped and messages sent, so the loop runs
    // over a private map that code reacting to those messages cannot alter.
    taken.swap(onMapUnequippedWeapons_);
    for (const auto& [id, w] : taken)
        equipWeapon2(*w);
    return *this;
}

ProfileModel& ProfileModel::addWeaponToInventory(int id) {
    auto weapon = findIn(weaponMap_, id);
    if (!weapon) return *this;
    weapon->setIsRentedForever(true);
    latestRentedWeapon_ = weapon;
    notify(ProfileModelMessage::WEAPON_ADDED_TO_INVENTORY);
    // Equipping is a bonus on top of the purchase: without a free slot or the needed skills, the
    // weapon is still owned, just not equipped.
    if (freeWeaponSlotsCount_ > 0 && skillsAllowToUseWeapon(*weapon->spec())) equipWeapon2(*weapon);
    return *this;
}

ProfileModel& ProfileModel::removeWeaponFromInventory(int id) {
    ProfileWeaponModel* weapon = getWeaponById(id);
    if (!weapon) return *this;
    weapon->sell();
    notify(ProfileModelMessage::WEAPON_REMOVED_FROM_INVENTORY);
    return *this;
}

ProfileModel& ProfileModel::toggleEquipWeapon(int id) {
    ProfileWeaponModel* weapon = getWeaponById(id);
    if (!weapon) return *this;
    return weapon->isEquipped() ? unEquipWeapon(id) : equipWeapon(id);
}

// Takes the "before" picture for populateLatestUnlockedWeaponList(), which lists what is allowed
// now but missing here. It has to run before the skills change.
void ProfileModel::populateAvailableWeaponList() {
    availableWeapons_.clear();
    for (const auto& [id, w] : weaponMap_)
        if (allowedToUseWeapon(*w) && id != MELEE_WEAPON_ID && w->spec()->sellAllowed()) availableWeapons_.push_back(w);
}

void ProfileModel::populateLatestUnlockedWeaponList() {
    latestUnlockedWeapons_.clear();
    for (const auto& [id, w] : weaponMap_) {
        if (!allowedToUseWeapon(*w) || id == MELEE_WEAPON_ID || !w->spec()->sellAllowed()) continue;
        // Already usable in the earlier picture, so not newly unlocked. The comparison is by
        // shared pointer, meaning the same model object.
        if (std::find(availableWeapons_.begin(), availableWeapons_.end(), w) != availableWeapons_.end()) continue;
        w->setUnlockedTimePassed(10);
        latestUnlockedWeapons_.push_back(w);
    }
    // No message goes out when the skill change unlocked nothing.
    if (!latestUnlockedWeapons_.empty()) notify(ProfileModelMessage::WEAPON_UNLOCKED);
}

// ---------------------------------------------------------------------------------------------------------------
// Armour

const ProfileArmorModel* ProfileModel::getArmorByIdImmutable(int armorId) const {
    return findIn(armorMap_, armorId).get();
}
ProfileArmorModel* ProfileModel::getArmorById(int armorId) { return findIn(armorMap_, armorId).get(); }

bool ProfileModel::skillsAllowToUseArmor(const ArmorSpecVo& spec) const {
    return spec.minDefenceSkill() <= skillsModel_->defence();
}
bool ProfileModel::allowedToUseArmor(const ProfileArmorModel& armor) const {
    return skillsAllowToUseArmor(*armor.spec());
}

bool ProfileModel::canDecreaseDefenceForArmor(const ProfileArmorModel& a) const {
    return skillsModel_->defence() - 1 >= a.spec()->minDefenceSkill();
}
bool ProfileModel::armorModelAllowsToDecreaseSkill(const ProfileArmorModel& a, const Skill& skill) const {
    // Defence is the only skill with a minimum on armour; lowering another is not held back by it.
    return &skill == &Skill::DEFENCE ? canDecreaseDefenceForArmor(a) : true;
}
const ArmorModelList& ProfileModel::getEquippedArmorListThatDoNotAllowToDecreaseSkill(const Skill& skill) const {
    // Like the weapon counterpart, this refills a member buffer, so the list returned by an
    // earlier call changes with it.
    armorsThatDoNotAllowToDecreaseSkill_.clear();
    for (const auto& [id, a] : armorMap_)
        if (a->isEquipped() && !armorModelAllowsToDecreaseSkill(*a, skill))
            armorsThatDoNotAllowToDecreaseSkill_.push_back(a);
    return armorsThatDoNotAllowToDecreaseSkill_;
}

bool ProfileModel::hasAvailableArmor() const {
    return std::any_of(armorMap_.begin(), armorMap_.end(),
                       [&](const auto& e) { return !e.second->isRented() && allowedToUseArmor(*e.second); });
}
bool ProfileModel::hasArmorDiscounts() const {
    return std::any_of(armorMap_.begin(), armorMap_.end(), [&](const auto& e) {
        const ProfileArmorModel& a = *e.second;
        return a.spec()->enabled() && discounted(*a.spec()) && allowedToUseArmor(a) && !a.isRented();
    });
}

ProfileModel& ProfileModel::setLevel(int value) {
    level_ = value;
    notify(ProfileModelMessage::LEVEL_UPDATED);
    return *this;
}

ProfileModel& ProfileModel::equipArmor(int armorId) {
    if (ProfileArmorModel* a = getArmorById(armorId)) equipArmor2(*a);
    return *this;
}

ProfileModel& ProfileModel::equipArmor2(ProfileArmorModel& armor) {
    // An armour that is already worn leaves maxArmor_ untouched and sends no message.
    if (armor.isEquipped()) return *this;
    // Takes off the worn armour before the new one goes on. Stopping at the first hit relies on
    // the rule that at most one armour is worn, which this method upholds.
    for (const auto& [id, other] : armorMap_) {
        if (other->isEquipped()) {
            other->setEquipped(false);
            break;
        }
    }
    if (ProfileArmorModel* own = getArmorById(armor.id())) own->setEquipped(true);
    // The profile's armour value follows the points the piece has now, not the catalogue's full
    // value: a piece at 40 of 100 gives 40.
    maxArmor_ = armor.currentArmorPoints();
    notify(ProfileModelMessage::ARMOR_EQUIPPED);
    return *this;
}

ProfileModel& ProfileModel::unEquipArmor(int armorId) {
    if (ProfileArmorModel* a = getArmorById(armorId)) unEquipArmor2(*a);
    return *this;
}

ProfileModel& ProfileModel::unEquipArmor2(ProfileArmorModel& armor) {
    if (!armor.isEquipped()) return *this;
    // With nothing worn there is no armour value; equipArmor2() sets it again.
    maxArmor_ = 0;
    armor.setEquipped(false);
    notify(ProfileModelMessage::ARMOR_UNEQUIPPED);
    return *this;
}

ProfileModel& ProfileModel::toggleEquipArmor(int id) {
    ProfileArmorModel* armor = getArmorById(id);
    if (!armor) return *this;
    return armor->isEquipped() ? unEquipArmor2(*armor) : equipArmor2(*armor);
}

ProfileArmorModel* ProfileModel::updateArmor(const ProfileArmorVo& r) {
    ProfileArmorModel* armor = getArmorById(r.id());
    if (armor) {
        // The piece is brought to an intact condition with the catalogue's full points; only the
        // repair fee and the two sell prices come from the record.
        armor->setCurrentHealth(1);
        armor->setCurrentArmorPoints(armor->spec()->armorPoints());
        armor->setRepairFee(r.repairFee());
        armor->setCurrentSilverSellPrice(toInt32(r.currentSilverSellPrice()));
        armor->setCurrentGoldSellPrice(toInt32(r.currentGoldSellPrice()));
    }
    // Sent also when the profile has no such armour, in which case null is returned.
    notify(ProfileModelMessage::ARMOR_UPDATED);
    return armor;
}

ProfileModel& ProfileModel::addArmorToInventory(int id) {
    auto armor = findIn(armorMap_, id);
    if (!armor) return *this;
    armor->setIsRentedForever(true);
    latestRentedArmor_ = armor;
    notify(ProfileModelMessage::ARMOR_ADDED_TO_INVENTORY);
    // The armour goes on at once if the defence skill allows it, replacing the one worn; otherwise
    // it just stays in the inventory.
    if (allowedToUseArmor(*armor)) equipArmor2(*armor);
    return *this;
}

ProfileModel& ProfileModel::removeArmorFromInventory(int id) {
    ProfileArmorModel* armor = getArmorById(id);
    if (!armor) return *this;
    armor->sell();
    notify(ProfileModelMessage::ARMOR_REMOVED_FROM_INVENTORY);
    return *this;
}

// The armour counterpart of the weapon picture: it has to be taken before the skills change, for
// populateLatestUnlockedArmorList() to compare against.
void ProfileModel::populateAvailableArmorList() {
    availableArmors_.clear();
    for (const auto& [id, a] : armorMap_)
        if (allowedToUseArmor(*a)) availableArmors_.push_back(a);
}

void ProfileModel::populateLatestUnlockedArmorList() {
    latestUnlockedArmors_.clear();
    for (const auto& [id, a] : armorMap_)
        if (allowedToUseArmor(*a) &&
            std::find(availableArmors_.begin(), availableArmors_.end(), a) == availableArmors_.end())
            latestUnlockedArmors_.push_back(a);
    if (!latestUnlockedArmors_.empty()) notify(ProfileModelMessage::ARMOR_UNLOCKED);
}

// ---------------------------------------------------------------------------------------------------------------
// Artifacts

const ProfileArtifactModel* ProfileModel::getArtifactByIdImmutable(int id) const {
    return findIn(artifactMap_, id).get();
}
ProfileArtifactModel* ProfileModel::getArtifactById(int id) { return findIn(artifactMap_, id).get(); }

bool ProfileModel::hasArtifactDiscounts() const {
    // Artifacts have no skill minimum to check here, so being discounted and not yet owned is
    // enough.
    return std::any_of(artifactMap_.begin(), artifactMap_.end(),
                       [](const auto& e) { return discounted(*e.second->spec()) && !e.second->isRented(); });
}

void ProfileModel::updateArtifactSkill(const Artifact& artifact, bool add) {
    // The position in this table is the index into artifactSkill_. The setters below read by those
    // indices, with explosions at 3 and strength at 4, so a new order here has to be carried over
    // there.
    static constexpr const Skill* order[] = {&Skill::ACCURACY,   &Skill::DEFENCE,  &Skill::HEALTH,
                                             &Skill::EXPLOSIONS, &Skill::STRENGTH, &Skill::LUCK};
    // Removal adds the negative amount, so adding and then removing the same artifact returns the
    // total to where it was.
    const int points = add ? artifact.skillPoints() : -artifact.skillPoints();
    for (std::size_t i = 0; i < std::size(order); ++i)
        if (artifact.skill() == order[i]) artifactSkill_[i] += points;
    // The setters receive running totals, not the change. With a health total of 2, an artifact
    // worth 3 health points leads to setArtifactHealth(5), while the other totals are passed on
    // unchanged.
    skillsModel_->setArtifactAccuracy(artifactSkill_[0])
        .setArtifactDefence(artifactSkill_[1])
        .setArtifactHealth(artifactSkill_[2])
        .setArtifactStrength(artifactSkill_[4])
        .setArtifactExplosions(artifactSkill_[3])
        .setArtifactLuck(artifactSkill_[5]);
}

ProfileModel& ProfileModel::addArtifactToInventory(int id) {
    auto artifact = findIn(artifactMap_, id);
    if (!artifact) return *this;
    // The bonus counts each owned artifact once: granting one that is owned already adds nothing.
    const bool wasOwned = artifact->isRented();
    artifact->setIsRentedForever(true);
    latestRentedArtifact_ = artifact;
    // Both pictures of what is usable are taken before the bonus is applied. If a bonus lifts
    // accuracy from 4 to 5, a weapon that needs 5 is absent here and found by the second pass
    // below; taken later, it would be in both and never reported.
    populateAvailableWeaponList();
    populateAvailableArmorList();
    if (!wasOwned && artifact->type()) updateArtifactSkill(*artifact->type(), true);
    updateMaxHealth();
    populateLatestUnlockedWeaponList();
    populateLatestUnlockedArmorList();
    notify(ProfileModelMessage::ARTIFACT_ADDED_TO_INVENTORY);
    return *this;
}

ProfileModel& ProfileModel::removeArtifactFromInventory(int id) {
    ProfileArtifactModel* artifact = getArtifactById(id);
    if (!artifact) return *this;
    // Read before sell() so that it reflects ownership beforehand; the bonus is taken back only if
    // it had been given.
    const bool wasOwned = artifact->isRented();
    artifact->sell();
    if (wasOwned && artifact->type()) updateArtifactSkill(*artifact->type(), false);
    updateMaxHealth();
    notify(ProfileModelMessage::ARTIFACT_REMOVED_FROM_INVENTORY);
    return *this;
}

ProfileModel& ProfileModel::updateMaxHealth() {
    // Each health skill point is worth 10 on top of a base of 100, so a skill of 3 gives 130. It
    // follows updateArtifactSkill() in both artifact methods, because it reads the skills model.
    maxHealth_ = 100 + 10 * skillsModel_->health();
    return *this;
}

ProfileModel& ProfileModel::setSkillPoints(int skillPoints) {
    skillPoints_ = skillPoints;
    return *this;
}

// ---------------------------------------------------------------------------------------------------------------
// Skins

SkinModelMap& ProfileModel::skinMapOf(const SkinType& skinType) { return skinMaps_[slotIndex(skinType)]; }
const SkinModelMap& ProfileModel::getSkinMapImmutable(const SkinType& skinType) const {
    return skinMaps_[slotIndex(skinType)];
}

ProfileSkinModel* ProfileModel::getSkinById(int skinId, const SkinModelMap* map) {
    return skinById(skinMaps_, skinId, map);
}

const ProfileSkinModel* ProfileModel::getSkinByIdImmutable(int skinId, const SkinModelMap* map) const {
    return skinById(skinMaps_, skinId, map);
}

bool ProfileModel::hasRentedSkinsForType(const SkinType& skinType) const {
    // Default skins do not count as owned extras. A skin without a known type is treated as not
    // default and does count.
    for (const auto& [id, s] : getSkinMapImmutable(skinType))
        if (s->isRented() && !(s->type() && s->type()->isDefault())) return true;
    return false;
}

bool ProfileModel::hasRentedSkins() const {
    for (const SkinType* slot : SkinType::all())
        if (hasRentedSkinsForType(*slot)) return true;
    return false;
}

ProfileSkinModel* ProfileModel::getEquippedSkin(const SkinType& skinType) {
    return firstSkin(skinMapOf(skinType), equipped);
}
ProfileSkinModel* ProfileModel::getShopSkin(const SkinType& skinType) {
    return firstSkin(skinMapOf(skinType), fromShop);
}
ProfileSkinModel* ProfileModel::getRentedSkin(const SkinType& skinType) {
    return firstSkin(skinMapOf(skinType), rented);
}
const ProfileSkinModel* ProfileModel::getEquippedSkinImmutable(const SkinType& t) const {
    return firstSkin(getSkinMapImmutable(t), equipped);
}
const ProfileSkinModel* ProfileModel::getShopSkinImmutable(const SkinType& t) const {
    return firstSkin(getSkinMapImmutable(t), fromShop);
}
const ProfileSkinModel* ProfileModel::getRentedSkinImmutable(const SkinType& t) const {
    return firstSkin(getSkinMapImmutable(t), rented);
}
bool ProfileModel::containsSkin(int id, const SkinType& skinType) const {
    // Tells whether the profile has a model for the skin in that slot, not whether the skin is
    // owned.
    return getSkinMapImmutable(skinType).count(id) != 0;
}

bool ProfileModel::hasSkinsDiscounts() const {
    // Covers all slots at once and demands an enabled catalogue record, which the per-slot checks
    // do not.
    return std::any_of(skinList_.begin(), skinList_.end(),
                       [](const auto& s) { return s->spec()->enabled() && discounted(*s->spec()) && !s->isRented(); });
}

namespace {
bool slotHasDiscount(const SkinModelMap& map) {
    return std::any_of(map.begin(), map.end(),
                       [](const auto& e) { return discounted(*e.second->spec()) && !e.second->isRented(); });
}
} // namespace

bool ProfileModel::hasTorsoSkinsDiscounts() const { return slotHasDiscount(getSkinMapImmutable(SkinType::TORSO)); }
bool ProfileModel::hasLegsSkinsDiscounts() const { return slotHasDiscount(getSkinMapImmutable(SkinType::LEGS)); }
bool ProfileModel::hasHatSkinsDiscounts() const { return slotHasDiscount(getSkinMapImmutable(SkinType::HAT)); }

ProfileModel& ProfileModel::equipSkin(int id) {
    const SkinType* slot = nullptr;
    // The slot comes from the catalogue, not from the profile's own maps.
    for (const SkinType* s : SkinType::all()) {
        if (gameItemsSpecModel->getSkinMap(*s).count(id)) {
            slot = s;
            break;
        }
    }
    if (!slot) throw std::invalid_argument("Invalid skin id");
    // Both lookups and both throws come before the first change, so a bad id leaves the worn skin
    // as it was.
    ProfileSkinModel* worn = getEquippedSkin(*slot);
    ProfileSkinModel* skin = getSkinById(id);
    if (!skin) throw std::invalid_argument("Invalid skin id: " + std::to_string(id));
    // A slot with nothing worn just takes the skin.
    if (worn) worn->setEquipped(false);
    // Has to follow the line that takes the old skin off: if the skin is the one already worn, it
    // is cleared and then set again, and so stays worn.
    skin->setEquipped(true);
    notify(ProfileModelMessage::SKIN_EQUIPPED);
    return *this;
}

ProfileModel& ProfileModel::addSkinToInventory(int id) {
    ProfileSkinModel* skin = getSkinById(id);
    if (!skin) return *this;
    skin->setIsRentedForever(true);
    // The lookup above gives a raw pointer, while latestRentedSkin_ shares ownership, so the
    // shared pointer is fetched from the slot maps.
    for (const SkinModelMap& slot : skinMaps_)
        if (auto shared = findIn(slot, id)) latestRentedSkin_ = shared;
    notify(ProfileModelMessage::SKIN_ADDED_TO_INVENTORY);
    // A skin is put on as soon as it is gained, so a second message, SKIN_EQUIPPED, follows this
    // one.
    return equipSkin(id);
}

// ---------------------------------------------------------------------------------------------------------------
// Missions and the JSON form

ProfileMissionModel* ProfileModel::getMissionById(int missionId) { return findIn(missionMap_, missionId).get(); }
const ProfileMissionModel* ProfileModel::getMissionByIdImmutable(int missionId) const {
    return findIn(missionMap_, missionId).get();
}

Json ProfileModel::json() const {
    // Only owned items are written: the maps also hold shop items, and a weapon merely picked up
    // on a map is left out too.
    Json weapons = Json::array();
    for (const auto& [id, w] : weaponMap_)
        if (w->isRented()) weapons.push_back(w->json());
    Json skins = Json::array();
    for (const SkinModelMap& slot : skinMaps_)
        for (const auto& [id, s] : slot)
            if (s->isRented()) skins.push_back(s->json());
    Json armors = Json::array();
    for (const auto& [id, a] : armorMap_)
        if (a->isRented()) armors.push_back(a->json());
    Json artifacts = Json::array();
    for (const auto& [id, a] : artifactMap_)
        if (a->isRented()) artifacts.push_back(a->json());
    Json missions = Json::array();
    // Only missions with some reward received are written. The reward types are shared objects, so
    // comparing addresses is enough.
    for (const auto& m : missionList_)
        if (&m->rewardReceived() != &MissionRewardType::NONE) missions.push_back(m->json());

    // Falls back the way init() does: the selection, then the first equipped weapon, then 0 for
    // none.
    const int weaponId = selectedWeapon_ ? selectedWeapon_->id() : equipped_->empty() ? 0 : equipped_->front()->id();
    return Json{{"id", id_},
                {"maxHealth", maxHealth_},
                {"maxArmor", maxArmor_},
                {"level", level_},
                {"exp", exp_},
                {"nextLevelExp", nextLevelExp_},
                {"totalFrags", totalFrags_},
                {"totalDeaths", totalDeaths_},
                {"totalWins", totalWins_},
                {"weaponsSlots", weaponSlotsCount_},
                {"weaponId", weaponId},
                {"weapons", std::move(weapons)},
                {"skill", skillsModel_->json()},
                {"skins", std::move(skins)},
                {"armors", std::move(armors)},
                {"artifacts", std::move(artifacts)},
                {"missions", std::move(missions)}};
}

} // namespace mrv
