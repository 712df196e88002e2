#include "game/enums/ItemEnums.hpp"

#include "core/common/EnumLookup.hpp"

namespace mrv {

std::span<const SkinType* const> SkinType::all() {
    static constexpr const SkinType* values[] = {&HAT, &HEAD, &TORSO, &LEGS, &BOOTS};
    return values;
}

const SkinType* SkinType::fromName(std::string_view name) { return findEnumByName<SkinType>(all(), name); }

namespace {
constexpr const Skill* skills[] = {&Skill::ACCURACY,   &Skill::DEFENCE,  &Skill::HEALTH,
                                   &Skill::EXPLOSIONS, &Skill::STRENGTH, &Skill::LUCK};
}

const Skill* Skill::fromName(std::string_view name) { return findEnumByName<Skill>(skills, name); }

const Skill& Skill::fromId(std::int32_t id) {
    if (const Skill* skill = findEnumById<Skill>(skills, id)) return *skill;
    throwInvalidEnumId(id);
}

const MissionRewardType& MissionRewardType::fromId(std::int32_t id) {
    static constexpr const MissionRewardType* values[] = {&NONE, &LOW, &MEDIUM, &HIGH};
    if (const MissionRewardType* tier = findEnumById<MissionRewardType>(values, id)) return *tier;
    throwInvalidEnumId(id);
}

const MapItemType& MapItemType::fromId(std::int32_t id) {
    static constexpr const MapItemType* values[] = {
        &GRENADE,       &MEDKIT, &WEAPON, &AMMO, &FLAG, &POWER_UP_DAMAGE, &POWER_UP_DEFENCE, &POWER_UP_INVISIBILITY,
        &POWER_UP_SPEED};
    if (const MapItemType* type = findEnumById<MapItemType>(values, id)) return *type;
    throwInvalidEnumId(id);
}

const MissionType* MissionType::fromName(std::string_view name) {
    static constexpr const MissionType* values[] = {&KILL_ALL, &SURVIVE, &DESTROY, &BOSS};
    return findEnumByName<MissionType>(values, name);
}

} // namespace mrv
