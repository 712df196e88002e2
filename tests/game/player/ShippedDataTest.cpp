// The shipped enumeration, catalogue, map and user files read cleanly, and the default user survives a round trip.
// They are built into the build folder by the asset step; without them there is nothing to check.

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/player/PlayerFixture.hpp"
#include "platform/runtime/Random.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mrv {
namespace {

// The environment variable wins when it is set, even to an empty string; otherwise the path comes
// from the build folder compiled in as MRV_BINARY_DIR.
std::filesystem::path assetsDir() {
    if (const char* dir = std::getenv("MRV_ASSETS_DIR")) return dir;
    return std::filesystem::path(MRV_BINARY_DIR) / "assets";
}

// Throws with the path in the message, so that a failure in the child process names the file that
// did not parse.
Json readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto json = parseJson(text.str());
    if (!json) throw std::runtime_error("not JSON: " + path.string());
    return *json;
}

/// Runs in a child process: the enumerations it fills are process-wide.
void checkShippedData() {
    // Each stage that fails leaves with its own exit code, 2 to 8, because the parent sees just
    // how the child ended. An exception that escapes also fails the test.
    const auto dir = assetsDir();
    auto e = [&](const char* name) { return readFile(dir / "enums" / name); };
    // Fills the registries that the next lines count and look up, so it has to come before them.
    populateItemEnumerations(e("Skin.json"), e("Armor.json"), e("Artifact.json"), e("AttackType.json"),
                             e("WeaponCategory.json"), e("Weapon.json"));
    // The weapon count must match exactly, while for skins 51 is a lower bound, so further skins
    // can ship without a change here.
    if (Weapon::registry().members().size() != 39 || Skin::registry().members().size() < 51) std::exit(2);
    // The fixed seed makes the picks the same on each run.
    Random random{1};
    for (const SkinType* slot : SkinType::all())
        if (!Skin::getRandom(*slot, random)) std::exit(3);
    (void)Weapon::PUNCH(), Weapon::MACHETE(), Weapon::TT(), Weapon::SCORPION(), WeaponCategory::HEAVY();

    auto factory = std::make_shared<AppFactory>();
    auto timer = std::make_shared<GlobalTimer>();
    auto catalogue = std::make_shared<GameItemsSpecModel>();
    // The mappings must exist before the first injectDependencies call below, as that is where the
    // models get their dependencies from.
    factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
    factory->mapObject<GlobalTimer>(timer);
    factory->mapObject<IGameItemsSpecModelImmutable>(catalogue);
    catalogue->setData(std::make_shared<GameItemsSpecVo>(readFile(dir / "data.json")));
    catalogue->populateMultiPlayerMapsMap(readFile(dir / "maps.json")["multiPlayerMaps"]);
    catalogue->populateSinglePlayerMapsMap(readFile(dir / "offline_maps.json")["singlePlayerMaps"]);
    if (!catalogue->getMapSpecById(100, Mod::SINGLE) || catalogue->multiPlayerMapList().empty()) std::exit(4);
    (void)catalogue->getDefaultProfile(Mod::CAREER);

    // Takes the record by value, so completing it leaves the caller's copy alone. The missing
    // items and achievements go in before UserVo reads the record, and the model is injected and
    // initialised before it gets data.
    auto readAndWrite = [&](Json user) {
        PopulateUserUtils::populateWithMissingItems(&user["currentProfile"], *catalogue);
        PopulateUserUtils::populateWithAchievements(user, *catalogue);
        auto model = std::make_shared<UserModel>();
        factory->injectDependencies(*model);
        model->init();
        model->setData(UserVo(user));
        const ProfileModel* profile = model->currentProfileImmutable();
        if (!profile || !profile->selectedWeaponModelImmutable()) std::exit(5);
        for (const SkinType* slot : SkinType::all())
            if (!profile->getEquippedSkinImmutable(*slot)) std::exit(6);
        return model->json();
    };
    // The first result is compared with a second pass and not with user.json, because completion
    // may add entries that the shipped file lacks.
    const Json first = readAndWrite(readFile(dir / "user.json")["user"]);
    if (readAndWrite(first) != first) std::exit(7);

    // A bot file is used for its profile alone. The ProfileModel takes its record in the
    // constructor, so no setData call follows init.
    for (const auto& bot : std::filesystem::directory_iterator(dir / "bots")) {
        Json profile = readFile(bot.path())["user"]["currentProfile"];
        PopulateUserUtils::populateWithMissingItems(&profile, *catalogue, true);
        auto model = std::make_shared<ProfileModel>(std::make_shared<const ProfileVo>(profile));
        factory->injectDependencies(*model);
        model->init();
        if (!model->selectedWeaponModelImmutable()) std::exit(8);
    }
    // std::exit does not destroy local objects, so the factory is emptied by hand first.
    factory->clear();
    // The one way to succeed: a plain return from this function would fail the death test.
    std::exit(0);
}

TEST(ShippedPlayerData, ReadsCleanlyAndTheDefaultUserRoundTrips) {
    if (!std::filesystem::exists(assetsDir() / "data.json")) GTEST_SKIP() << "no built assets in " << assetsDir();
    // In this style the child starts the test program afresh instead of forking, so it does not
    // inherit enumerations that other tests have already filled.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkShippedData(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace mrv
