#pragma once
// The artifacts, filled at start-up from their enumeration file. An owned artifact adds its points to one skill;
// its name ("artifact_luck_3") is its text key.

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace mrv {

class Skill;

class Artifact final : public Enum {
public:
    Artifact(std::string name, std::int32_t id, const Skill* skill, std::int32_t skillPoints);

    std::int32_t id() const { return id_; }
    /// Null when the file names no skill.
    const Skill* skill() const { return skill_; }
    std::int32_t skillPoints() const { return skillPoints_; }

    static void populate(const Json& file);
    /// The artifact of that id, or null.
    static const Artifact* fromId(std::int32_t id);
    static const Artifact* fromKey(std::string_view key);
    static const EnumRegistry<Artifact>& registry();

private:
    std::int32_t id_;
    const Skill* skill_;
    std::int32_t skillPoints_;
};

/// Fills the item enumerations from their parsed files in the order they depend on each other: skins, armours,
/// artifacts, attack types, weapon categories, weapons.
void populateItemEnumerations(const Json& skins, const Json& armors, const Json& artifacts, const Json& attackTypes,
                              const Json& weaponCategories, const Json& weapons);
/// Forgets every member of the item enumerations (they stay alive for whatever still points at them), so that
/// the files read next are the whole set: a member that only earlier files had is found no more.
void forgetItemEnumerations();

} // namespace mrv
