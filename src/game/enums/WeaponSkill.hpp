#pragma once
// The upgradable weapon properties, and which of them a weapon may upgrade.

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <cstdint>

namespace mrv {

/// `id` is what a weapon-upgrade request carries as "skillId".
class WeaponSkill final : public Enum {
public:
    static const WeaponSkill DAMAGE;
    static const WeaponSkill SPREAD;
    static const WeaponSkill SHOT_INTERVAL;
    static const WeaponSkill RELOAD_TIME;
    static const WeaponSkill CAPACITY;

    constexpr std::int32_t id() const { return id_; }

    /// Every member, for lookups.
    static const EnumRegistry<WeaponSkill>& all();
    /// Throws EnumError "Invalid enum id: <id>".
    static const WeaponSkill& fromId(std::int32_t id);

private:
    constexpr WeaponSkill(std::string_view name, std::int32_t id)
        : Enum(name)
        , id_(id) {}

    std::int32_t id_;
};

inline constexpr WeaponSkill WeaponSkill::DAMAGE{"DAMAGE", 1};
inline constexpr WeaponSkill WeaponSkill::SPREAD{"SPREAD", 2};
inline constexpr WeaponSkill WeaponSkill::SHOT_INTERVAL{"SHOT_INTERVAL", 3};
inline constexpr WeaponSkill WeaponSkill::RELOAD_TIME{"RELOAD_TIME", 4};
inline constexpr WeaponSkill WeaponSkill::CAPACITY{"CAPACITY", 5};

/// Which properties of a weapon category or weapon may be upgraded; a weapon without its own
/// record shares its category's.
class SkillsUpgradeAllowVo {
public:
    explicit SkillsUpgradeAllowVo(bool damageUpgradeAllow = true, bool accuracyUpgradeAllow = true,
                                  bool fireRateUpgradeAllow = true, bool capacityUpgradeAllow = true)
        : damageUpgradeAllow_(damageUpgradeAllow)
        , accuracyUpgradeAllow_(accuracyUpgradeAllow)
        , fireRateUpgradeAllow_(fireRateUpgradeAllow)
        , capacityUpgradeAllow_(capacityUpgradeAllow) {}

    bool damageUpgradeAllow() const { return damageUpgradeAllow_; }
    bool accuracyUpgradeAllow() const { return accuracyUpgradeAllow_; }
    bool fireRateUpgradeAllow() const { return fireRateUpgradeAllow_; }
    bool capacityUpgradeAllow() const { return capacityUpgradeAllow_; }

private:
    bool damageUpgradeAllow_;
    bool accuracyUpgradeAllow_;
    bool fireRateUpgradeAllow_;
    bool capacityUpgradeAllow_;
};

} // namespace mrv
