#pragma once
// The fixed enumerations of player items: skin slots, character skills, mission reward tiers, pick-up kinds at
// map item points and single-player mission kinds.

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace mrv {

/// The five body slots a skin is worn in.
class SkinType final : public Enum {
public:
    static const SkinType HAT;
    static const SkinType HEAD;
    static const SkinType TORSO;
    static const SkinType LEGS;
    static const SkinType BOOTS;

    /// The slots in the order every walk over them takes: hat, head, torso, legs, boots.
    static std::span<const SkinType* const> all();
    /// The slot of that name, or null.
    static const SkinType* fromName(std::string_view name);

private:
    constexpr explicit SkinType(std::string_view name)
        : Enum(name) {}
};

inline constexpr SkinType SkinType::HAT{"HAT"};
inline constexpr SkinType SkinType::HEAD{"HEAD"};
inline constexpr SkinType SkinType::TORSO{"TORSO"};
inline constexpr SkinType SkinType::LEGS{"LEGS"};
inline constexpr SkinType SkinType::BOOTS{"BOOTS"};

/// The six character skills; artifacts raise one of them.
class Skill final : public Enum {
public:
    static const EnumRegistry<Skill>& all();
    static const Skill ACCURACY;
    static const Skill DEFENCE;
    static const Skill HEALTH;
    static const Skill EXPLOSIONS;
    static const Skill STRENGTH;
    static const Skill LUCK;

    constexpr std::int32_t id() const { return id_; }

    /// The skill of that name, or null.
    static const Skill* fromName(std::string_view name);
    /// Throws EnumError "Invalid enum id: <id>".
    static const Skill& fromId(std::int32_t id);

private:
    constexpr Skill(std::string_view name, std::int32_t id)
        : Enum(name)
        , id_(id) {}
    std::int32_t id_;
};

inline constexpr Skill Skill::ACCURACY{"ACCURACY", 1};
inline constexpr Skill Skill::DEFENCE{"DEFENCE", 2};
inline constexpr Skill Skill::HEALTH{"HEALTH", 3};
inline constexpr Skill Skill::EXPLOSIONS{"EXPLOSIONS", 4};
inline constexpr Skill Skill::STRENGTH{"STRENGTH", 5};
inline constexpr Skill Skill::LUCK{"LUCK", 6};

/// Stars earned in a mission: the id is the number of stars.
class MissionRewardType final : public Enum {
public:
    static const EnumRegistry<MissionRewardType>& all();
    static const MissionRewardType NONE;
    static const MissionRewardType LOW;
    static const MissionRewardType MEDIUM;
    static const MissionRewardType HIGH;

    constexpr std::int32_t id() const { return id_; }

    /// Throws EnumError "Invalid enum id: <id>".
    static const MissionRewardType& fromId(std::int32_t id);
    static constexpr bool newIsHigher(const MissionRewardType& newReward, const MissionRewardType& oldReward) {
        return newReward.id() > oldReward.id();
    }

private:
    constexpr MissionRewardType(std::string_view name, std::int32_t id)
        : Enum(name)
        , id_(id) {}
    std::int32_t id_;
};

inline constexpr MissionRewardType MissionRewardType::NONE{"NONE", 0};
inline constexpr MissionRewardType MissionRewardType::LOW{"LOW", 1};
inline constexpr MissionRewardType MissionRewardType::MEDIUM{"MEDIUM", 2};
inline constexpr MissionRewardType MissionRewardType::HIGH{"HIGH", 3};

/// What may lie at a map item point. The name is the child clip that shows the pick-up.
class MapItemType final : public Enum {
public:
    static const EnumRegistry<MapItemType>& all();
    static const MapItemType GRENADE;
    static const MapItemType MEDKIT;
    static const MapItemType WEAPON;
    static const MapItemType AMMO;
    static const MapItemType FLAG;
    static const MapItemType POWER_UP_DAMAGE;
    static const MapItemType POWER_UP_DEFENCE;
    static const MapItemType POWER_UP_INVISIBILITY;
    static const MapItemType POWER_UP_SPEED;

    constexpr std::int32_t id() const { return id_; }
    constexpr bool isPowerUpType() const { return id_ >= 6 && id_ <= 9; }

    /// Throws EnumError "Invalid enum id: <id>".
    static const MapItemType& fromId(std::int32_t id);

private:
    constexpr MapItemType(std::string_view name, std::int32_t id)
        : Enum(name)
        , id_(id) {}
    std::int32_t id_;
};

inline constexpr MapItemType MapItemType::GRENADE{"grenade_mapskin", 1};
inline constexpr MapItemType MapItemType::MEDKIT{"medkit_mapskin", 2};
inline constexpr MapItemType MapItemType::WEAPON{"weapon_mapskin", 3};
inline constexpr MapItemType MapItemType::AMMO{"ammo_mapskin", 4};
inline constexpr MapItemType MapItemType::FLAG{"flag_mapskin", 5};
inline constexpr MapItemType MapItemType::POWER_UP_DAMAGE{"power_damage_mapskin", 6};
inline constexpr MapItemType MapItemType::POWER_UP_DEFENCE{"power_defence_mapskin", 7};
inline constexpr MapItemType MapItemType::POWER_UP_INVISIBILITY{"power_invisibility_mapskin", 8};
inline constexpr MapItemType MapItemType::POWER_UP_SPEED{"power_speed_mapskin", 9};

/// The kinds of single-player missions; the name is a mission map's "type".
class MissionType final : public Enum {
public:
    static const EnumRegistry<MissionType>& all();
    static const MissionType KILL_ALL;
    static const MissionType SURVIVE;
    static const MissionType DESTROY;
    static const MissionType BOSS;

    /// The kind of that name, or null.
    static const MissionType* fromName(std::string_view name);

private:
    constexpr explicit MissionType(std::string_view name)
        : Enum(name) {}
};

inline constexpr MissionType MissionType::KILL_ALL{"kill_all"};
inline constexpr MissionType MissionType::SURVIVE{"survive"};
inline constexpr MissionType MissionType::DESTROY{"destroy"};
inline constexpr MissionType MissionType::BOSS{"boss"};

} // namespace mrv
