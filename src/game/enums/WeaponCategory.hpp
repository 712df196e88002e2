#pragma once
// Weapon categories, filled at start-up from their enumeration file. A category sets a weapon's reach, the
// accuracy rule of its attacks, the impulse a victim is thrown with and, by default, which of the weapon's
// properties may be upgraded.

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"
#include "platform/data/Json.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace mrv {

class AccuracyType;
class SkillsUpgradeAllowVo;

class WeaponCategory final : public Enum {
public:
    WeaponCategory(std::string name, int viewDistance, double deathImpulseMultiplier, const AccuracyType* accuracyType,
                   int attacksCountToChangeAccuracy, int minAccuracy, double maxAccuracyFactor,
                   std::shared_ptr<const SkillsUpgradeAllowVo> allowedSpecs);

    int viewDistance() const { return viewDistance_; }
    double deathImpulseMultiplier() const { return deathImpulseMultiplier_; }
    /// Null when the file names no accuracy type.
    const AccuracyType* accuracyType() const { return accuracyType_; }
    int attacksCountToChangeAccuracy() const { return attacksCountToChangeAccuracy_; }
    /// The floor of accuracy in percent; -1 leaves it to the fighter's arms.
    int minAccuracy() const { return minAccuracy_; }
    double maxAccuracyFactor() const { return maxAccuracyFactor_; }
    /// The category's upgrade permissions, shared with the weapons that have none of their own.
    const std::shared_ptr<const SkillsUpgradeAllowVo>& allowedSpecs() const { return allowedSpecs_; }

    /// Adds one category per member of the parsed file (an object of members by key). Every member is read before
    /// any is registered: a member without "name" or "allowedSpecs" throws std::runtime_error and adds nothing.
    static void populate(const Json& file);
    /// Throws EnumError "Invalid enum name: <name>".
    static const WeaponCategory& fromName(std::string_view name);
    /// The category registered under that key in its file ("PISTOL"), or null.
    static const WeaponCategory* fromKey(std::string_view key);
    static const EnumRegistry<WeaponCategory>& registry();

    // The weapons screen's tabs, in this order; each throws std::logic_error before the file is read.
    static const WeaponCategory& PISTOL() { return required("PISTOL"); }
    static const WeaponCategory& SHOTGUN() { return required("SHOTGUN"); }
    static const WeaponCategory& SMG() { return required("SMG"); }
    static const WeaponCategory& RIFLE() { return required("RIFLE"); }
    static const WeaponCategory& ROCKET() { return required("ROCKET"); }
    static const WeaponCategory& SNIPER() { return required("SNIPER"); }
    static const WeaponCategory& HEAVY() { return required("HEAVY"); }

    /// Reads an "allowedSpecs" object: the four Booleans, absent ones false.
    static std::shared_ptr<const SkillsUpgradeAllowVo> readAllowedSpecs(const Json& object);

private:
    static const WeaponCategory& required(std::string_view key);

    int viewDistance_;
    double deathImpulseMultiplier_;
    const AccuracyType* accuracyType_;
    int attacksCountToChangeAccuracy_;
    int minAccuracy_;
    double maxAccuracyFactor_;
    std::shared_ptr<const SkillsUpgradeAllowVo> allowedSpecs_;
};

} // namespace mrv
