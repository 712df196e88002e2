// The commands that level scripts and tour steps call by alias: every alias of the shipped command list reaches a
// registered class, and the enumeration export writes what the enumerations hold.

#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "core/mvc/context/AbstractContext.hpp"
#include "game/commands/main/DebugEnumCommands.hpp"
#include "game/enums/Artifact.hpp"
#include "game/models/commandList/CommandDataListVo.hpp"
#include "game/registration/Registration.hpp"
#include "platform/data/Json.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace mrv {
namespace {

namespace fs = std::filesystem;

// Gives a null Json when the file cannot be opened or its text does not parse, so callers can
// compare with Json() and need no separate error path. A file that cannot be opened leaves the
// text empty.
Json readJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto json = parseJson(text.str());
    return json ? *json : Json();
}

fs::path sourceAssets() { return fs::path(MRV_SOURCE_DIR) / "content/app/assets"; }

// The environment variable wins over the build folder whenever it is set, even to an empty string,
// since only a null pointer counts as unset.
fs::path builtAssets() {
    if (const char* dir = std::getenv("MRV_ASSETS_DIR")) return dir;
    return fs::path(MRV_BINARY_DIR) / "assets";
}

// Classes are registered before the list is built, because the list is given the registry and its
// entries are then asked for their class. A command added to the shipped list without a
// registration fails here, with its alias in the message.
TEST(ShippedCommandList, EveryAliasReachesARegisteredCommand) {
    ClassRegistry& registry = ClassRegistry::instance();
    registerClasses(registry);
    const Json file = readJson(sourceAssets() / "command_list.json");
    ASSERT_TRUE(file.contains("commands")) << "no command list at " << sourceAssets();
    CommandDataListVo list(file, registry);
    // Stops the test if the list holds fewer entries than the file: the checks below walk the
    // list, so a dropped entry would otherwise go unnoticed.
    ASSERT_EQ(list.list().size(), file["commands"].size());
    std::set<std::string> aliases;
    for (const CommandDataVo& entry : list.list()) {
        aliases.insert(entry.alias());
        EXPECT_NE(entry.commandClass(), nullptr)
            << entry.alias() << ": no class registered as " << entry.qualifiedName();
    }
    // The set folds duplicates together: two entries sharing one alias would leave it one short of
    // the list.
    EXPECT_EQ(aliases.size(), list.list().size()) << "an alias names one command";
    // Has to run before the loop below, which looks the classes up by alias. The returned count
    // must equal the number of entries.
    EXPECT_EQ(list.registerAliases(registry), static_cast<int>(list.list().size()));
    for (const CommandDataVo& entry : list.list())
        EXPECT_EQ(registry.findByAlias(entry.alias()), registry.findByName(entry.qualifiedName())) << entry.alias();
}

class ServicesTestContext final : public AbstractContext {};

/// Runs in a child process: the enumerations it fills are process-wide.
void exportShippedEnumerations(const fs::path& folder, bool setFolder) {
    const fs::path dir = builtAssets() / "enums";
    auto e = [&](const char* name) { return readJson(dir / name); };
    populateItemEnumerations(e("Skin.json"), e("Armor.json"), e("Artifact.json"), e("AttackType.json"),
                             e("WeaponCategory.json"), e("Weapon.json"));
    auto factory = std::make_shared<AppFactory>();
    factory->mapObject<IAppFactory>(factory);
    // This mapping is the one difference between the two runs of the test; without it the command
    // is expected to write nothing.
    if (setFolder) factory->mapToValue(typeKey<std::string>(), folder.string(), "debugEnumsFolder");
    auto context = factory->get<ServicesTestContext>();
    context->executeCommand(classKey<DebugExportEnumJsonsCommand>(), {});
    // std::exit does not destroy local objects, so the factory is emptied by hand first. Exit code
    // 0 is what the parent's ExitedWithCode(0) waits for.
    factory->clear();
    std::exit(0);
}

TEST(DebugExportEnumJsons, WritesTheFiveItemEnumerationsWithEnumerationValuesByClassAndName) {
    if (!fs::exists(builtAssets() / "enums/Weapon.json")) GTEST_SKIP() << "no built assets in " << builtAssets();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Beside the build, not named by the process: the child that runs each export sees the same folder.
    const fs::path folder = fs::path(MRV_BINARY_DIR) / "test-enum-export";
    // In the threadsafe style the child starts the test binary afresh and runs this test down to
    // its own EXPECT_EXIT, so these set-up lines run again in each child. Nothing placed in the
    // folder between the two exports would survive the second.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // This text is not JSON and reads back as null, whereas an export over it would read back as
    // an object.
    std::ofstream(folder / "Weapon.json") << "stale";

    EXPECT_EXIT(exportShippedEnumerations(folder, false), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readJson(folder / "Weapon.json"), Json()) << "with no folder set nothing is written";

    // "Written" is matched against what the child prints to its error stream.
    EXPECT_EXIT(exportShippedEnumerations(folder, true), ::testing::ExitedWithCode(0), "Written");
    std::set<std::string> written;
    for (const auto& f : fs::directory_iterator(folder))
        written.insert(f.path().filename().string());
    EXPECT_EQ(written, (std::set<std::string>{"Armor.json", "Artifact.json", "AttackType.json", "Weapon.json",
                                              "WeaponCategory.json"}))
        << "no skins file, no part files left";

    const Json weapons = readJson(folder / "Weapon.json");
    const Json shipped = readJson(builtAssets() / "enums/Weapon.json");
    ASSERT_EQ(weapons.size(), shipped.size());
    for (auto it = shipped.begin(); it != shipped.end(); ++it) {
        const Json& out = weapons[it.key()];
        EXPECT_EQ(out["name"], it.value()["name"]) << it.key();
        EXPECT_EQ(out["id"], it.value()["id"]) << it.key();
        // References are written as class, dollar sign and name, where the shipped file has the
        // bare name: hand_grenade becomes AttackType$hand_grenade.
        EXPECT_EQ(out["category"], "WeaponCategory$" + it.value()["category"].get<std::string>()) << it.key();
    }
    EXPECT_EQ(weapons["GRENADE"]["attackType"], "AttackType$hand_grenade");
    EXPECT_TRUE(weapons["AK12"]["attackType"].is_null()) << "a bullet weapon has no attack type";
    EXPECT_TRUE(weapons["PUNCH"]["allowedSpecs"].is_object());
    EXPECT_EQ(weapons.begin().key(), shipped.begin().key()) << "members in the order they were read";

    const Json categories = readJson(folder / "WeaponCategory.json");
    EXPECT_EQ(categories["SNIPER"]["accuracyType"], "AccuracyType$MAX_TO_MIN");
    EXPECT_EQ(categories["SNIPER"]["viewDistance"], 60);
    EXPECT_EQ(readJson(folder / "Artifact.json")["ARTIFACT_ACCURACY_2"]["skill"], "Skill$ACCURACY");
    EXPECT_EQ(readJson(folder / "AttackType.json")["ROCKET"]["flySpeed"], 150);
    // Compares the whole object, so an extra member in the exported armor fails as well.
    EXPECT_EQ(readJson(folder / "Armor.json")["ARMOR_2"], (Json{{"name", "ARMOR_2"}, {"id", 2}}));
    fs::remove_all(folder);
}

} // namespace
} // namespace mrv
