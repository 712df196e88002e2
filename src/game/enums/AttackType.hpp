#pragma once

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

/// The attack kinds of weapons, filled at start-up from the attack-type enumeration file. A weapon
/// without an attack type shoots bullets. Values live until the process ends, so a reference to
/// one stays valid when a later `populate` replaces it in the lookups. Read on the event thread only.
class AttackType final : public Enum {
public:
    /// The keys that the game reaches members by; the file must hold all of them.
    static constexpr std::string_view requiredKeys[] = {
        "MELEE", "ROCKET", "UNARMED", "LAUNCHER_GRENADE", "HW_GRENADE", "SNOW_BLASTER_GRENADE", "HAND_GRENADE"};

    std::int32_t id() const { return id_; }
    /// The launch speed of the weapon's projectile; 0 without one.
    double flySpeed() const { return flySpeed_; }
    bool isExplosive() const { return isExplosive_; }
    /// The projectile goes off on touching any shape, not only a fighter other than its thrower.
    bool explodeOnTouch() const { return explodeOnTouch_; }
    /// "normal" or "snow"; none plays the normal explosion.
    const std::optional<std::string>& explosionEffectName() const { return explosionEffectName_; }

    /// Fills the enumeration from the parsed file: one member per entry, stored by id and by name
    /// (a later entry replacing an earlier one with the same id or name) and by the entry's key.
    /// A file that is no object, an entry without an integer "id" or a "name", or a missing
    /// required key throws std::runtime_error naming it, and nothing is changed.
    static void populate(const Json& file);

    /// The member with that id, or the hand grenade (logged on the debug channel).
    static const AttackType& fromId(std::int32_t id);
    /// The member with that name ("rocket"), or null.
    static const AttackType* fromName(std::string_view name);
    /// The member published under that key ("ROCKET"), or null.
    static const AttackType* fromKey(std::string_view key);

    /// Every member read so far; ids and names resolve to the latest.
    static const EnumRegistry<AttackType>& all() { return registry(); }

    static const AttackType& MELEE() { return required("MELEE"); }
    static const AttackType& ROCKET() { return required("ROCKET"); }
    static const AttackType& UNARMED() { return required("UNARMED"); }
    static const AttackType& LAUNCHER_GRENADE() { return required("LAUNCHER_GRENADE"); }
    static const AttackType& HW_GRENADE() { return required("HW_GRENADE"); }
    static const AttackType& SNOW_BLASTER_GRENADE() { return required("SNOW_BLASTER_GRENADE"); }
    static const AttackType& HAND_GRENADE() { return required("HAND_GRENADE"); }

private:
    friend void forgetItemEnumerations();
    /// Only `populate` makes members.
    struct Loading {
        explicit Loading() = default;
    };

public:
    AttackType(Loading, std::string name, std::int32_t id, double flySpeed, bool isExplosive, bool explodeOnTouch,
               std::optional<std::string> explosionEffectName);

private:
    static EnumRegistry<AttackType>& registry();
    /// Throws std::logic_error before the file has been read.
    static const AttackType& required(std::string_view key);

    std::int32_t id_;
    double flySpeed_;
    bool isExplosive_;
    bool explodeOnTouch_;
    std::optional<std::string> explosionEffectName_;
};

} // namespace mrv
