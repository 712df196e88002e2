#pragma once
// The weapon kinds, filled at start-up from their enumeration file after the categories and attack types. The
// name is the stem of the weapon's text, icon and sound keys; the id is what the catalogue, the user records and
// the game socket use.

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mrv {

class AttackType;
class SkillsUpgradeAllowVo;
class WeaponCategory;

class Weapon final : public Enum {
public:
    Weapon(std::string name, std::int32_t id, const WeaponCategory& category, const AttackType* attackType,
           std::shared_ptr<const SkillsUpgradeAllowVo> allowedSpecs);

    std::int32_t id() const { return id_; }
    const WeaponCategory& category() const { return *category_; }
    /// Null for weapons that fire bullets.
    const AttackType* attackType() const { return attackType_; }
    /// The weapon's own upgrade permissions, or the very record of its category.
    const SkillsUpgradeAllowVo& allowedSpecs() const { return *allowedSpecs_; }

    /// Adds one weapon per member of the parsed file. Every member is read before any is registered: a "category"
    /// that names no category throws EnumError "Invalid enum name: ..." and adds nothing.
    static void populate(const Json& file);
    /// The weapon of that id, or null (with a line on the debug channel).
    static const Weapon* fromId(std::int32_t id);
    /// The weapon registered under that key in its file ("PUNCH"), or null.
    static const Weapon* fromKey(std::string_view key);
    static const EnumRegistry<Weapon>& registry();
    /// Forgets the weapon categories and weapons read so far; part of `forgetItemEnumerations`.
    static void forgetAll();

    // Weapons the client names; each throws std::logic_error before the file is read.
    static const Weapon& PUNCH() { return required("PUNCH"); }
    static const Weapon& GRENADE() { return required("GRENADE"); }
    static const Weapon& MACHETE() { return required("MACHETE"); }
    static const Weapon& TT() { return required("TT"); }
    static const Weapon& SCORPION() { return required("SCORPION"); }

private:
    static const Weapon& required(std::string_view key);

    std::int32_t id_;
    const WeaponCategory* category_;
    const AttackType* attackType_;
    std::shared_ptr<const SkillsUpgradeAllowVo> allowedSpecs_;
};

} // namespace mrv
