/*
 * Reads the attack types from parsed JSON into one registry and answers lookups from it. Loading
 * first builds and checks all members in a local list and then hands them to the registry, so a
 * rejected file changes nothing. The lookups differ in how they treat a miss: by name or key they
 * give null, by id they fall back to the hand grenade, and the named accessors throw. The file
 * must therefore be read before a named accessor or the id fallback is used.
 */
#include "game/enums/AttackType.hpp"

#include "platform/runtime/Log.hpp"

#include <memory>
#include <stdexcept>
#include <vector>

namespace mrv {

AttackType::AttackType(Loading, std::string name, std::int32_t id, double flySpeed, bool isExplosive,
                       bool explodeOnTouch, std::optional<std::string> explosionEffectName)
    : Enum(std::move(name))
    , id_(id)
    , flySpeed_(flySpeed)
    , isExplosive_(isExplosive)
    , explodeOnTouch_(explodeOnTouch)
    , explosionEffectName_(std::move(explosionEffectName)) {}

// Created on first use, so it exists however early another file's static initialisation asks for
// it.
EnumRegistry<AttackType>& AttackType::registry() {
    static EnumRegistry<AttackType> instance;
    return instance;
}

void AttackType::populate(const Json& file) {
    if (!file.is_object()) throw std::runtime_error("Attack type enumeration is no JSON object");

    // Every entry is checked before anything is published, so a bad file leaves the old members.
    std::vector<std::pair<std::string, std::unique_ptr<AttackType>>> loaded;
    for (auto it = file.begin(); it != file.end(); ++it) {
        const JsonReader entry(it.value());
        if (!entry.isObject() || !entry.at("id").is_number_integer() || entry.str("name").empty())
            throw std::runtime_error("Attack type \"" + it.key() + "\" needs an integer \"id\" and a \"name\"");
        std::optional<std::string> effect;
        // A missing or non-string effect stays nullopt, which keeps "no effect named" distinct
        // from a name that is present.
        if (entry.at("explosionEffectName").is_string()) effect = entry.str("explosionEffectName");
        loaded.emplace_back(it.key(), std::make_unique<AttackType>(Loading{}, entry.str("name"), entry.int32("id"),
                                                                   entry.num("flySpeed"), entry.boolean("isExplosive"),
                                                                   entry.boolean("explodeOnTouch"), std::move(effect)));
    }
    // Checked before publishing because the named accessors look these keys up later and throw
    // when one is absent.
    for (std::string_view key : requiredKeys)
        if (!file.contains(key)) throw std::runtime_error("Attack type enumeration lacks \"" + std::string(key) + "\"");

    // Added in the file's iteration order, which decides the winner when two entries share an id
    // or a name.
    for (auto& [key, member] : loaded)
        registry().add(std::move(member), key);
}

const AttackType& AttackType::fromId(std::int32_t id) {
    if (const AttackType* value = registry().findById(id)) return *value;
    logd("AttackType", "Invalid attack type enum id: {}. Using hand grenade attack type...", id);
    // The fallback is itself a key lookup, so with an empty registry an unknown id ends in
    // std::logic_error rather than in a grenade.
    return HAND_GRENADE();
}

const AttackType* AttackType::fromName(std::string_view name) { return registry().findByName(name); }

const AttackType* AttackType::fromKey(std::string_view key) { return registry().findByKey(key); }

const AttackType& AttackType::required(std::string_view key) {
    if (const AttackType* value = fromKey(key)) return *value;
    throw std::logic_error("Attack type " + std::string(key) + " asked for before the enumeration was read");
}

} // namespace mrv
