// Filling of the skin, armour and artifact enumerations from their files.

#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "platform/runtime/Random.hpp"

#include <array>
#include <stdexcept>

namespace mrv {

namespace {

// The registries and the per-slot skin lists derived from them. The lists hold plain pointers to
// members handed to the skin registry, so they have to be rebuilt or emptied whenever that
// registry changes. Their count of five matches the slots in SkinType::all().
struct Tables {
    EnumRegistry<Skin> skins;
    std::array<std::vector<const Skin*>, 5> slotLists;
    EnumRegistry<Armor> armors;
    EnumRegistry<Artifact> artifacts;
};

Tables& tables() {
    static Tables instance;
    return instance;
}

// Turns a slot into its position in SkinType::all(), which is also its index in slotLists: HAT
// gives 0 and BOOTS gives 4. Comparing addresses is enough because each slot is a single constant.
std::size_t slotIndex(const SkinType& slot) {
    auto all = SkinType::all();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == &slot) return i;
    return 0;
}

void requireObject(const Json& file, const char* what) {
    if (!file.is_object()) throw std::runtime_error(std::string(what) + " enumeration is no JSON object");
}

} // namespace

// ---- Skin ----

Skin::Skin(std::string name, std::int32_t id, const SkinType* skinType, bool isDefault, bool isPremium)
    : Enum(std::move(name))
    , id_(id)
    , skinType_(skinType)
    , isDefault_(isDefault)
    , isPremium_(isPremium) {}

// Adds the file's skins to those already read, then derives the slot lists from the whole
// registry. Only the top level of the file is checked here, before the first member is added.
void Skin::populate(const Json& file) {
    requireObject(file, "Skin");
    Tables& t = tables();
    for (auto it = file.begin(); it != file.end(); ++it) {
        const JsonReader e(it.value());
        t.skins.add(std::make_unique<Skin>(e.str("name"), e.int32("id"), SkinType::fromName(e.str("skinType")),
                                           e.boolean("isDefault"), e.boolean("isPremium")),
                    it.key());
    }
    // Rebuilt from the members: a skin read again replaces its earlier self in its slot instead of joining it.
    for (auto& list : t.slotLists)
        list.clear();
    // A skin whose slot name is unknown has a null type. It joins no slot list but can still be
    // found by id or key.
    for (const Skin* skin : t.skins.members())
        if (skin->skinType()) t.slotLists[slotIndex(*skin->skinType())].push_back(skin);
}

const Skin* Skin::fromId(std::int32_t id) { return tables().skins.findById(id); }
const Skin* Skin::fromKey(std::string_view key) { return tables().skins.findByKey(key); }
const EnumRegistry<Skin>& Skin::registry() { return tables().skins; }
const std::vector<const Skin*>& Skin::listOf(const SkinType& slot) { return tables().slotLists[slotIndex(slot)]; }

// Picks evenly among the slot's qualifying skins in two passes, one to count them and one to walk
// to the drawn position. Returns null when none qualifies, without drawing a random number.
const Skin* Skin::getRandom(const SkinType& slot, Random& random, bool ignorePremium) {
    // Drawing only among the skins that qualify ends even for a slot that has none.
    const auto& list = listOf(slot);
    std::size_t count = 0;
    for (const Skin* s : list)
        count += !(ignorePremium && s->isPremium());
    if (count == 0) return nullptr;
    auto pick = static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(count)));
    // The skip test has to match the one used for counting, or the draw would point at the wrong
    // skin. With a premium skin first and A, B, C after it, ignoring premium gives a count of 3; a
    // pick of 1 passes over A, drops to 0 and returns B.
    for (const Skin* s : list) {
        if (ignorePremium && s->isPremium()) continue;
        if (pick-- == 0) return s;
    }
    return nullptr;
}

const Skin& Skin::required(std::string_view key) {
    if (const Skin* s = fromKey(key)) return *s;
    throw std::logic_error("Skin " + std::string(key) + " asked for before the enumeration was read");
}

// ---- Armor ----

Armor::Armor(std::string name, std::int32_t id)
    : Enum(std::move(name))
    , id_(id) {}

// Each entry supplies only an id; its key serves both as the armour's name and as its lookup key.
void Armor::populate(const Json& file) {
    requireObject(file, "Armor");
    for (auto it = file.begin(); it != file.end(); ++it)
        tables().armors.add(std::make_unique<Armor>(it.key(), JsonReader(it.value()).int32("id")), it.key());
}

const Armor* Armor::fromId(std::int32_t id) { return tables().armors.findById(id); }
const Armor* Armor::fromKey(std::string_view key) { return tables().armors.findByKey(key); }
const EnumRegistry<Armor>& Armor::registry() { return tables().armors; }

// ---- Artifact ----

Artifact::Artifact(std::string name, std::int32_t id, const Skill* skill, std::int32_t skillPoints)
    : Enum(std::move(name))
    , id_(id)
    , skill_(skill)
    , skillPoints_(skillPoints) {}

void Artifact::populate(const Json& file) {
    requireObject(file, "Artifact");
    for (auto it = file.begin(); it != file.end(); ++it) {
        const JsonReader e(it.value());
        // The skill is resolved against the fixed Skill constants, so no other file has to be read
        // first. A name that matches none of them leaves the skill null.
        tables().artifacts.add(std::make_unique<Artifact>(e.str("name"), e.int32("id"), Skill::fromName(e.str("skill")),
                                                          e.int32("skillPoints")),
                               it.key());
    }
}

const Artifact* Artifact::fromId(std::int32_t id) { return tables().artifacts.findById(id); }
const Artifact* Artifact::fromKey(std::string_view key) { return tables().artifacts.findByKey(key); }
const EnumRegistry<Artifact>& Artifact::registry() { return tables().artifacts; }

// An exception from one step stops the rest, while the enumerations filled before it keep their
// new members.
void populateItemEnumerations(const Json& skins, const Json& armors, const Json& artifacts, const Json& attackTypes,
                              const Json& weaponCategories, const Json& weapons) {
    Skin::populate(skins);
    Armor::populate(armors);
    Artifact::populate(artifacts);
    AttackType::populate(attackTypes);
    WeaponCategory::populate(weaponCategories);
    Weapon::populate(weapons);
}

// Clears lookups only, so until the files are read again the named attack type accessors and
// Skin::required throw.
void forgetItemEnumerations() {
    Tables& t = tables();
    t.skins.clear();
    // The slot lists are separate from the registry; left filled, they would keep offering
    // forgotten skins to listOf and getRandom.
    for (auto& list : t.slotLists)
        list.clear();
    t.armors.clear();
    t.artifacts.clear();
    // The registry is private to AttackType and reachable here through its friend declaration.
    AttackType::registry().clear();
    Weapon::forgetAll();
}

} // namespace mrv
