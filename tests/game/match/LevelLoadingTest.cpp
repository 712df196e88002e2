// Loading a level's files through the game context, from the levels the asset build put beside the tests: the
// holder is filled once per loading, a map of the same level reuses it, and a level that cannot be read (or
// whose catalogue path would leave the asset folder) returns to the lobby without a half-filled holder.
#include "MatchFixture.hpp"

#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/commands/game/LoadGameResourcesCommand.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "platform/display/AssetManager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace mrv::testing_match {
namespace {

struct LevelLoadingTest : MatchFixture {
    int initialized = 0;
    void SetUp() override {
        MatchFixture::SetUp();
        if (!std::filesystem::exists(std::filesystem::path(MRV_BINARY_DIR) / "assets/levels/warehouse/phys.json"))
            GTEST_SKIP() << "the asset build is off";
        Json maps = testing_room::parse(testing_room::multiPlayerMaps);
        maps.push_back({{"id", 40}, {"name", "w1"}, {"resourceId", "warehouse"}});
        maps.push_back({{"id", 41}, {"name", "w2"}, {"resourceId", "warehouse"}});
        maps.push_back({{"id", 42}, {"name", "r"}, {"resourceId", "rooftops"}});
        maps.push_back({{"id", 43}, {"name", "escape"}, {"resourceId", "../../etc"}});
        maps.push_back({{"id", 44}, {"name", "nowhere"}, {"resourceId", "no_such_level"}});
        maps.push_back({{"id", 45}, {"name", "sky"}, {"resourceId", "warehouse"}, {"bgResourcePath", "/etc/passwd"}});
        catalogue->populateMultiPlayerMapsMap(maps);
        context->addMessageListener(ResourcesModelMessage::INITIALIZED, [this](IMessage&) { ++initialized; });
    }

    /// Enters the map and runs frames until its files are in (or the entry gave up).
    void load(int mapId) {
        enter(Mod::ARENA_SP, mapId);
        context->loadLevelResources();
        // The files are read on the loader's thread, in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (app->currentMapId() != 0 && std::chrono::steady_clock::now() < deadline) {
            const GameResourcesModel* holder = context->levelResourcesModel();
            if (holder && !holder->isDisposed() && holder->assetsBundle()) break;
            driver.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void leave() {
        app->clearCurrentMap();
        root->remove(*context);
    }
};

TEST_F(LevelLoadingTest, ALevelIsLoadedOnceAndReusedByMapsOfTheSameLevel) {
    load(40);
    const GameResourcesModel* holder = context->levelResourcesModel();
    ASSERT_TRUE(holder);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(holder->mapResourceId(), "warehouse");
    EXPECT_TRUE(holder->levelPhysJson().contains("bodies"));
    ASSERT_TRUE(holder->assetManager());
    EXPECT_TRUE(holder->assetManager()->texture("levelBg"));
    EXPECT_TRUE(holder->assetsBundle()->loaded());
    EXPECT_TRUE(own->hasValueMappingForType(typeKey<JsonKind>(), "levelPhysJson"));
    leave();

    load(41);
    EXPECT_EQ(context->levelResourcesModel(), holder) << "the same level is not read again";
    EXPECT_EQ(initialized, 1);
    leave();

    load(42);
    ASSERT_TRUE(context->levelResourcesModel());
    EXPECT_NE(context->levelResourcesModel(), holder);
    EXPECT_EQ(context->levelResourcesModel()->mapResourceId(), "rooftops");
    EXPECT_EQ(initialized, 2);
}

TEST_F(LevelLoadingTest, UnreadableOrEscapingLevelsReturnToTheLobby) {
    for (int mapId : {43, 44, 45, 999}) {
        SCOPED_TRACE(mapId);
        load(mapId);
        EXPECT_EQ(app->currentMapId(), 0) << "back to the lobby";
        const GameResourcesModel* holder = context->levelResourcesModel();
        EXPECT_TRUE(!holder || holder->isDisposed() || !context->containsModel(*holder)) << "no half-filled holder";
        EXPECT_EQ(initialized, 0);
        root->remove(*context);
    }
}

TEST(LevelPaths, OnlyPathsInsideTheirRootAreTaken) {
    struct Case {
        const char* path;
        const char* expected;
    };
    for (const Case& c : {Case{"warehouse", "warehouse"}, Case{"a/./b", "a/b"}, Case{"a/../b", "b"},
                          Case{"../up", nullptr}, Case{"a/../../up", nullptr}, Case{"/abs", nullptr},
                          Case{"a\\b", nullptr}, Case{"", nullptr}, Case{"..", nullptr}}) {
        auto got = LoadGameResourcesCommand::containedPath(c.path);
        if (c.expected) {
            ASSERT_TRUE(got) << c.path;
            EXPECT_EQ(*got, c.expected);
        } else {
            EXPECT_FALSE(got) << c.path;
        }
    }
}

} // namespace
} // namespace mrv::testing_match
