/*
 * Writes five of the data-driven enumerations out as JSON files and adds a few fixed skins to a
 * sixth. The export first builds all its documents in memory from the registries, through one
 * shared helper that takes a small describing function for each class, and then replaces the files
 * one by one, so a failure with one leaves the others unaffected. The skin command works the other
 * way, from built-in JSON into the `Skin` registry. The two commands share no state of their own,
 * and skins are not among the exported files.
 */
#include "game/commands/main/DebugEnumCommands.hpp"

#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace mrv {

namespace {

/// An enumeration value as the enumeration files name one: "WeaponCategory$pistol"; none is null.
Json enumValue(std::string_view className, const Enum* value) {
    // The class name is the caller's text and is not derived from the value, so it must match the
    // prefix that the enumeration files use.
    if (!value) return nullptr;
    return std::string(className) + "$" + std::string(value->name());
}

Json allowedSpecs(const SkillsUpgradeAllowVo& specs) {
    return Json{{"damageUpgradeAllow", specs.damageUpgradeAllow()},
                {"accuracyUpgradeAllow", specs.accuracyUpgradeAllow()},
                {"fireRateUpgradeAllow", specs.fireRateUpgradeAllow()},
                {"capacityUpgradeAllow", specs.capacityUpgradeAllow()}};
}

/// One object of members by their identifier, in the order they were read. The files key each member by its name in
/// capitals; a member that a later one with the same key replaced is left out, as the newer file would have it.
template <typename T, typename Describe>
Json membersByKey(const EnumRegistry<T>& registry, Describe describe) {
    // Starts as an object, so that an empty registry is written as {} and not as null.
    Json out = Json::object();
    for (const T* member : registry.members()) {
        std::string key(member->name());
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        // The lookup tells which member holds the key now. For a member named "pistol" it asks for
        // "PISTOL": the same member is written, another one means this member was replaced, and
        // none means the key is not its name in capitals, so the plain name becomes the key.
        const T* keyed = T::fromKey(key);
        if (keyed && keyed != member) continue;
        if (!keyed) key = std::string(member->name());
        Json entry{{"name", std::string(member->name())}};
        // Merges the class's own fields in after the name; a field called "name" in `describe`
        // would overwrite it.
        entry.update(describe(*member));
        out[key] = std::move(entry);
    }
    return out;
}

} // namespace

std::vector<std::pair<std::string, Json>> DebugExportEnumJsonsCommand::exportedEnums() {
    std::vector<std::pair<std::string, Json>> files;
    files.emplace_back("Weapon", membersByKey(Weapon::registry(), [](const Weapon& w) {
                           // The category comes as a reference and is always there; the attack
                           // type comes as a pointer, and a weapon without one gets null.
                           return Json{{"id", w.id()},
                                       {"category", enumValue("WeaponCategory", &w.category())},
                                       {"attackType", enumValue("AttackType", w.attackType())},
                                       {"allowedSpecs", allowedSpecs(w.allowedSpecs())}};
                       }));
    files.emplace_back("WeaponCategory", membersByKey(WeaponCategory::registry(), [](const WeaponCategory& c) {
                           return Json{{"viewDistance", c.viewDistance()},
                                       {"deathImpulseMultiplier", c.deathImpulseMultiplier()},
                                       {"accuracyType", enumValue("AccuracyType", c.accuracyType())},
                                       {"attacksCountToChangeAccuracy", c.attacksCountToChangeAccuracy()},
                                       {"minAccuracy", c.minAccuracy()},
                                       {"maxAccuracyFactor", c.maxAccuracyFactor()},
                                       {"allowedSpecs", allowedSpecs(*c.allowedSpecs())}};
                       }));
    files.emplace_back("AttackType", membersByKey(AttackType::all(), [](const AttackType& a) {
                           // Stays null for an attack type without an explosion effect, so the
                           // field is present in every entry.
                           Json effect = nullptr;
                           if (a.explosionEffectName()) effect = *a.explosionEffectName();
                           return Json{{"id", a.id()},
                                       {"flySpeed", a.flySpeed()},
                                       {"isExplosive", a.isExplosive()},
                                       {"explodeOnTouch", a.explodeOnTouch()},
                                       {"explosionEffectName", effect}};
                       }));
    files.emplace_back("Armor", membersByKey(Armor::registry(), [](const Armor& a) { return Json{{"id", a.id()}}; }));
    files.emplace_back(
        "Artifact", membersByKey(Artifact::registry(), [](const Artifact& a) {
            return Json{{"id", a.id()}, {"skill", enumValue("Skill", a.skill())}, {"skillPoints", a.skillPoints()}};
        }));
    return files;
}

void DebugExportEnumJsonsCommand::execute() {
    const std::string target = *folder;
    if (target.empty()) {
        log("DebugExportEnumJsonsCommand", "No enumeration folder is set (debugEnumsFolder): nothing written");
        return;
    }
    const std::filesystem::path dir(target);
    // With an error code the filesystem calls report failure instead of throwing; a path that
    // cannot be examined counts as no folder here.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        log("DebugExportEnumJsonsCommand", "Not a folder: {}", dir.string());
        return;
    }
    for (const auto& [name, json] : exportedEnums()) {
        const std::filesystem::path file = dir / (name + ".json");
        // The text goes to a ".part" file in the same folder first, and the rename then puts it in
        // place in one step. A failed write therefore leaves the previous JSON file as it was.
        const std::filesystem::path part = dir / (name + ".json.part");
        {
            // The stream lives in its own block, so it is closed before the rename below.
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out << json.dump(2);
            // Flushing pushes the buffered text out, so a full disk shows here; an earlier failed
            // write also leaves the stream in its failed state.
            if (!out.flush()) {
                log("DebugExportEnumJsonsCommand", "Could not write {}", part.string());
                std::filesystem::remove(part, ec);
                continue;
            }
        }
        std::filesystem::rename(part, file, ec);
        if (ec) {
            // Logged before the removal, because `remove` overwrites `ec` and the reason would be
            // lost.
            log("DebugExportEnumJsonsCommand", "Could not replace {}: {}", file.string(), ec.message());
            std::filesystem::remove(part, ec);
            continue;
        }
        log("DebugExportEnumJsonsCommand", "Written {}", file.string());
    }
}

void PopulateDynamicEnumsCommand::execute() {
    // A list of pairs that each begin with a string becomes a JSON object, so the outer list is
    // keyed by member and each inner one by field.
    const Json skins{
        {"HAT_PAN", {{"id", 2}, {"name", "pan"}, {"skinType", "SkinType$HAT"}}},
        {"LEGS_SHORTS_BLUE", {{"id", 3006}, {"name", "shorts_blue"}, {"skinType", "SkinType$LEGS"}}},
        {"HAT_COOK", {{"id", 3}, {"name", "cook"}, {"skinType", "SkinType$HAT"}}},
    };
    // A second member under one key or id would make the slot lists name a skin twice.
    Json missing = Json::object();
    for (auto it = skins.begin(); it != skins.end(); ++it) {
        // Either match is enough to skip: if some skin already has id 3, HAT_COOK is left out even
        // when its key is free.
        if (Skin::fromKey(it.key()) || Skin::fromId(it.value()["id"].get<std::int32_t>())) continue;
        // Works on a copy, since `skins` is const, and adds the two flags that are the same for
        // all the added skins.
        Json entry = it.value();
        entry["isDefault"] = false;
        entry["isPremium"] = false;
        missing[it.key()] = std::move(entry);
    }
    if (!missing.empty()) Skin::populate(missing);
    // Counts only what was handed to `populate`: from 0, when every skin was there, to 3.
    logcmd("PopulateDynamicEnumsCommand", "Skins added: {}", missing.size());
}

} // namespace mrv
