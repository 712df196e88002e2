/*
 * Holds the lookups for the fixed item enumerations. Their registries are built on first use from
 * the addresses of the header's constants, so a new constant must also be listed here before a
 * lookup can find it. A miss by name gives null, while a miss by id throws.
 */
#include "game/enums/ItemEnums.hpp"

#include "core/common/EnumError.hpp"

namespace mrv {

// An ordered array rather than a registry, because the position of a slot matters: the skin lists
// are indexed by it.
std::span<const SkinType* const> SkinType::all() {
    static constexpr const SkinType* values[] = {&HAT, &HEAD, &TORSO, &LEGS, &BOOTS};
    return values;
}

const SkinType* SkinType::fromName(std::string_view name) {
    // Repeats the members of all() for searching by name, so a change to one list has to be made
    // in the other.
    static const EnumRegistry<SkinType> registry{&HAT, &HEAD, &TORSO, &LEGS, &BOOTS};
    return registry.findByName(name);
}

const EnumRegistry<Skill>& Skill::all() {
    static const EnumRegistry<Skill> registry{&ACCURACY, &DEFENCE, &HEALTH, &EXPLOSIONS, &STRENGTH, &LUCK};
    return registry;
}

const Skill* Skill::fromName(std::string_view name) { return all().findByName(name); }

const Skill& Skill::fromId(std::int32_t id) {
    if (const Skill* skill = all().findById(id)) return *skill;
    throwInvalidEnumId(id);
}

const EnumRegistry<MissionRewardType>& MissionRewardType::all() {
    static const EnumRegistry<MissionRewardType> registry{&NONE, &LOW, &MEDIUM, &HIGH};
    return registry;
}

// Ids run from 0 to 3, so 0 gives NONE and 4 throws.
const MissionRewardType& MissionRewardType::fromId(std::int32_t id) {
    if (const MissionRewardType* tier = all().findById(id)) return *tier;
    throwInvalidEnumId(id);
}

const EnumRegistry<MapItemType>& MapItemType::all() {
    static const EnumRegistry<MapItemType> registry{
        &GRENADE,       &MEDKIT, &WEAPON, &AMMO, &FLAG, &POWER_UP_DAMAGE, &POWER_UP_DEFENCE, &POWER_UP_INVISIBILITY,
        &POWER_UP_SPEED};
    return registry;
}

const MapItemType& MapItemType::fromId(std::int32_t id) {
    if (const MapItemType* type = all().findById(id)) return *type;
    throwInvalidEnumId(id);
}

const EnumRegistry<MissionType>& MissionType::all() {
    static const EnumRegistry<MissionType> registry{&KILL_ALL, &SURVIVE, &DESTROY, &BOSS};
    return registry;
}

const MissionType* MissionType::fromName(std::string_view name) { return all().findByName(name); }

} // namespace mrv
