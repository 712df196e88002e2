#include "game/enums/AttackType.hpp"

#include "platform/runtime/Log.hpp"

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace mrv {

namespace {

struct AttackTypeTables {
    // Every member ever made: lookups are replaced, members never freed.
    std::deque<std::unique_ptr<AttackType>> members;
    std::map<std::int32_t, const AttackType*> byId;
    std::map<std::string, const AttackType*, std::less<>> byName;
    std::map<std::string, const AttackType*, std::less<>> byKey;
};

AttackTypeTables& tables() {
    static AttackTypeTables instance;
    return instance;
}

template <typename Map, typename Key>
const AttackType* find(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

AttackType::AttackType(Loading, std::string name, std::int32_t id, double flySpeed, bool isExplosive,
                       bool explodeOnTouch, std::optional<std::string> explosionEffectName)
    : EnumNameText{std::move(name)}
    , Enum(EnumNameText::text)
    , id_(id)
    , flySpeed_(flySpeed)
    , isExplosive_(isExplosive)
    , explodeOnTouch_(explodeOnTouch)
    , explosionEffectName_(std::move(explosionEffectName)) {}

void AttackType::populate(const Json& file) {
    if (!file.is_object()) throw std::runtime_error("Attack type enumeration is no JSON object");

    // Every entry is checked before anything is published, so a bad file leaves the old members.
    std::vector<std::pair<std::string, std::unique_ptr<AttackType>>> loaded;
    for (auto it = file.begin(); it != file.end(); ++it) {
        const JsonReader entry(it.value());
        const Json& id = entry.at("id");
        if (!entry.isObject() || !id.is_number_integer() || entry.str("name").empty())
            throw std::runtime_error("Attack type \"" + it.key() + "\" needs an integer \"id\" and a \"name\"");
        std::optional<std::string> effect;
        if (entry.at("explosionEffectName").is_string()) effect = entry.str("explosionEffectName");
        loaded.emplace_back(it.key(), std::make_unique<AttackType>(Loading{}, entry.str("name"), entry.int32("id"),
                                                                   entry.num("flySpeed"), entry.boolean("isExplosive"),
                                                                   entry.boolean("explodeOnTouch"), std::move(effect)));
    }
    for (std::string_view key : requiredKeys)
        if (!file.contains(key)) throw std::runtime_error("Attack type enumeration lacks \"" + std::string(key) + "\"");

    AttackTypeTables& t = tables();
    for (auto& [key, member] : loaded) {
        const AttackType* value = member.get();
        t.members.push_back(std::move(member));
        t.byId[value->id()] = value;
        t.byName[std::string(value->name())] = value;
        t.byKey[key] = value;
    }
}

const AttackType& AttackType::fromId(std::int32_t id) {
    if (const AttackType* value = find(tables().byId, id)) return *value;
    logd("AttackType", "Invalid attack type enum id: {}. Using hand grenade attack type...", id);
    return HAND_GRENADE();
}

const AttackType* AttackType::fromName(std::string_view name) { return find(tables().byName, name); }

const AttackType* AttackType::fromKey(std::string_view key) { return find(tables().byKey, key); }

const AttackType& AttackType::required(std::string_view key) {
    if (const AttackType* value = fromKey(key)) return *value;
    throw std::logic_error("Attack type " + std::string(key) + " asked for before the enumeration was read");
}

} // namespace mrv
