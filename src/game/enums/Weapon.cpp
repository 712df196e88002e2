/*
 * Loads weapon categories and weapons from parsed JSON into two registries and answers lookups by
 * name, key or id. Categories must be populated first, because each weapon resolves its category
 * while being read and keeps a pointer to it. Both populate methods collect new members in a local
 * list and register them after the whole file has been read.
 */
#include "game/enums/Weapon.hpp"

#include "core/common/EnumError.hpp"
#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>
#include <vector>

namespace mrv {

namespace {

struct KeyedRegistry {
    EnumRegistry<WeaponCategory> categories;
    EnumRegistry<Weapon> weapons;
};

// Built on first use, so a lookup made during static initialisation still finds constructed,
// though empty, registries.
KeyedRegistry& tables() {
    static KeyedRegistry instance;
    return instance;
}

} // namespace

// ---- WeaponCategory ----

WeaponCategory::WeaponCategory(std::string name, int viewDistance, double deathImpulseMultiplier,
                               const AccuracyType* accuracyType, int attacksCountToChangeAccuracy, int minAccuracy,
                               double maxAccuracyFactor, std::shared_ptr<const SkillsUpgradeAllowVo> allowedSpecs)
    : Enum(std::move(name))
    , viewDistance_(viewDistance)
    , deathImpulseMultiplier_(deathImpulseMultiplier)
    , accuracyType_(accuracyType)
    , attacksCountToChangeAccuracy_(attacksCountToChangeAccuracy)
    , minAccuracy_(minAccuracy)
    , maxAccuracyFactor_(maxAccuracyFactor)
    , allowedSpecs_(std::move(allowedSpecs)) {}

std::shared_ptr<const SkillsUpgradeAllowVo> WeaponCategory::readAllowedSpecs(const Json& object) {
    const JsonReader r(object);
    return std::make_shared<const SkillsUpgradeAllowVo>(
        r.boolean("damageUpgradeAllow"), r.boolean("accuracyUpgradeAllow"), r.boolean("fireRateUpgradeAllow"),
        r.boolean("capacityUpgradeAllow"));
}

void WeaponCategory::populate(const Json& file) {
    if (!file.is_object()) throw std::runtime_error("Weapon category enumeration is no JSON object");
    std::vector<std::pair<std::string, std::unique_ptr<WeaponCategory>>> loaded;
    for (auto it = file.begin(); it != file.end(); ++it) {
        const JsonReader e(it.value());
        // Checks types as well as presence: a numeric "name" or a Boolean "allowedSpecs" is
        // refused too. The key in the message points to the faulty member.
        if (!e.at("name").is_string() || !e.at("allowedSpecs").is_object())
            throw std::runtime_error("Weapon category \"" + it.key() + "\" needs a \"name\" and \"allowedSpecs\"");
        loaded.emplace_back(it.key(), std::make_unique<WeaponCategory>(
                                          e.str("name"), e.int32("viewDistance"), e.num("deathImpulseMultiplier"),
                                          AccuracyType::fromName(e.str("accuracyType")),
                                          e.int32("attacksCountToChangeAccuracy"), e.int32("minAccuracy"),
                                          e.num("maxAccuracyFactor"), readAllowedSpecs(e.at("allowedSpecs"))));
    }
    // Reached once every member has been built. An exception in the loop above destroys the list
    // and leaves the registry as it was.
    for (auto& [key, member] : loaded)
        tables().categories.add(std::move(member), key);
}

const WeaponCategory& WeaponCategory::fromName(std::string_view name) {
    if (const WeaponCategory* c = tables().categories.findByName(name)) return *c;
    throw EnumError("Invalid enum name: " + std::string(name));
}

const WeaponCategory* WeaponCategory::fromKey(std::string_view key) { return tables().categories.findByKey(key); }

const EnumRegistry<WeaponCategory>& WeaponCategory::registry() { return tables().categories; }

const WeaponCategory& WeaponCategory::required(std::string_view key) {
    if (const WeaponCategory* c = fromKey(key)) return *c;
    // A key that the file lacks ends here too, even after loading, so the file must contain each
    // key used by the named accessors.
    throw std::logic_error("Weapon category " + std::string(key) + " asked for before the enumeration was read");
}

// ---- Weapon ----

Weapon::Weapon(std::string name, std::int32_t id, const WeaponCategory& category, const AttackType* attackType,
               std::shared_ptr<const SkillsUpgradeAllowVo> allowedSpecs)
    : Enum(std::move(name))
    , id_(id)
    , category_(&category)
    , attackType_(attackType)
    , allowedSpecs_(std::move(allowedSpecs)) {}

void Weapon::populate(const Json& file) {
    if (!file.is_object()) throw std::runtime_error("Weapon enumeration is no JSON object");
    std::vector<std::pair<std::string, std::unique_ptr<Weapon>>> loaded;
    for (auto it = file.begin(); it != file.end(); ++it) {
        const JsonReader e(it.value());
        // Matches the category's "name" value, not its key in the category file. With no
        // categories loaded, this throws for the first weapon.
        const WeaponCategory& category = WeaponCategory::fromName(e.str("category"));
        const AttackType* attack = e.at("attackType").is_string() ? AttackType::fromName(e.str("attackType")) : nullptr;
        // Without an object of its own, the weapon shares its category's record through the shared
        // pointer instead of getting a new one.
        auto specs = e.at("allowedSpecs").is_object() ? WeaponCategory::readAllowedSpecs(e.at("allowedSpecs"))
                                                      : category.allowedSpecs();
        loaded.emplace_back(it.key(),
                            std::make_unique<Weapon>(e.str("name"), e.int32("id"), category, attack, std::move(specs)));
    }
    for (auto& [key, member] : loaded)
        tables().weapons.add(std::move(member), key);
}

const Weapon* Weapon::fromId(std::int32_t id) {
    const Weapon* w = tables().weapons.findById(id);
    if (!w) logd("Weapon", "Invalid weapon enum id: {}.", id);
    return w;
}

const Weapon* Weapon::fromKey(std::string_view key) { return tables().weapons.findByKey(key); }

const EnumRegistry<Weapon>& Weapon::registry() { return tables().weapons; }

void Weapon::forgetAll() {
    // Weapons go before categories because they hold plain pointers to them; the reverse order
    // would briefly leave registered weapons pointing at removed categories.
    tables().weapons.clear();
    tables().categories.clear();
}

const Weapon& Weapon::required(std::string_view key) {
    if (const Weapon* w = fromKey(key)) return *w;
    throw std::logic_error("Weapon " + std::string(key) + " asked for before the enumeration was read");
}

} // namespace mrv
