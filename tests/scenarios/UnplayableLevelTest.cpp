// A level that a downloaded asset update brings (read from the storage folder in place of the game's own) and that
// the game cannot take as it stands. A record the game fails to build the map from sends the player back to the
// lobby with the map's error alert, never to the uncaught-error report; numbers beyond what the physics engine can
// hold are left out, and the round plays.
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "support/AppFixture.hpp"
#include "support/StorageAssets.hpp"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

struct SpoiledLevel {
    const char* name;
    /// Changes the level's physics file; false when the file holds nothing to change.
    std::function<bool(Json&)> spoil;
    bool plays;
    /// A line the log must hold, if any.
    const char* heard;
};

std::ostream& operator<<(std::ostream& out, const SpoiledLevel& s) { return out << s.name; }

Json* firstBody(Json& level, const std::function<bool(const Json&)>& which) {
    if (!level.contains("bodies") || !level["bodies"].is_array()) return nullptr;
    for (Json& body : level["bodies"])
        if (body.is_object() && which(body)) return &body;
    return nullptr;
}

const SpoiledLevel kLevels[] = {
    // A prop's component given as an object without its class: props are made anew at each round's start.
    {"aPropComponentWithoutItsClass",
     [](Json& level) {
         Json* prop = firstBody(level, [](const Json& body) {
             return body.contains("componentAliasList") && body["componentAliasList"].is_array() &&
                    !body["componentAliasList"].empty() && body["componentAliasList"][0].is_object();
         });
         if (!prop) return false;
         Json& component = (*prop)["componentAliasList"][0];
         component["claz"] = component["clazz"];
         component.erase("clazz");
         return true;
     },
     false, "its props cannot be built"},
    // Finite as the level's numbers are read, infinite in the engine's single precision.
    {"aBodyTurnedBeyondTheEnginesRange",
     [](Json& level) {
         Json* body = firstBody(level, [](const Json& b) { return b.value("id", Json("")) != "ground"; });
         if (!body) return false;
         (*body)["angle"] = 1e40;
         return true;
     },
     true, nullptr},
    // Ten thousand kilometres out a float's spacing is a metre: a piece smaller than that would be welded to a point.
    {"aGroundPieceFarOut",
     [](Json& level) {
         Json* ground = firstBody(level, [](const Json& b) { return b.value("id", Json("")) == "ground"; });
         if (!ground || !(*ground)["shapes"].is_array() || (*ground)["shapes"].empty()) return false;
         Json& shape = (*ground)["shapes"].back();
         shape["x"] = 1e9;
         return true;
     },
     true, "is left out"},
    // A moving prop whose piece lies so far from its origin that the engine's rounding would leave it no inertia.
    {"aMovingPropsPieceFarFromItsOrigin",
     [](Json& level) {
         Json* prop = firstBody(level, [](const Json& b) {
             return b.contains("componentAliasList") && b["shapes"].is_array() && !b["shapes"].empty();
         });
         if (!prop) return false;
         (*prop)["type"] = "dynamic";
         (*prop)["alignToCenterOfMass"] = false;
         (*prop)["shapes"][0]["x"] = 1e6;
         return true;
     },
     true, "cannot hold was left out"},
};

class UnplayableLevel : public test::AppFixtureOf<::testing::TestWithParam<SpoiledLevel>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        makeDriver();
        test::mirrorAssets(driver->runtime().storage().folder());
        road->returningPlayer();
        ASSERT_TRUE(road->startToMenu()) << "the main menu never showed";
        app = road->app();
        ASSERT_TRUE(app->loadAssetsFromStorage()) << "the game does not read the storage folder's assets";
    }

    /// Replaces practice map 1's physics file in the storage folder's assets with a spoiled copy of it.
    void spoilPracticeMap(const SpoiledLevel& level) {
        auto spec = driver->game().contextFactory().get<IGameItemsSpecModel>()->getMapSpecById(1, Mod::ARENA_SP);
        ASSERT_TRUE(spec);
        const fs::path file = driver->runtime().storage().folder() / "assets/levels" / spec->resourceId() / "phys.json";
        std::ifstream in(file);
        Json json = Json::parse(in, nullptr, false);
        in.close();
        ASSERT_TRUE(json.is_object());
        ASSERT_TRUE(level.spoil(json)) << "the level holds nothing to spoil";
        fs::remove(file);
        std::ofstream(file) << json.dump();
    }
};

TEST_P(UnplayableLevel, LeavesForTheLobbyWithTheMapsAlertOrPlaysWithoutWhatTheEngineCannotHold) {
    const SpoiledLevel& level = GetParam();
    spoilPracticeMap(level);
    ASSERT_FALSE(HasFatalFailure());
    hearLog();
    ASSERT_TRUE(road->choosePractice(1));
    if (level.plays) {
        ASSERT_TRUE(waitFor([&] { return road->running(); }, 60)) << "the round never ran";
        ASSERT_TRUE(waitFor([&] { return road->fighters() >= 2; }, 20)) << "no bot joined";
        driver->advance(3);
        EXPECT_TRUE(road->running());
        EXPECT_FALSE(logged("The map cannot be played"));
    } else {
        EXPECT_TRUE(waitFor([&] { return backInLobby() && road->shown("alert.okBtn"); }, 60))
            << "no way back to the lobby with the map's alert";
        EXPECT_TRUE(logged("The map cannot be played"));
        driver->tap("alert.okBtn");
        driver->advance(1);
        EXPECT_FALSE(app->locked()) << "the lobby takes taps";
    }
    if (level.heard) {
        EXPECT_TRUE(logged(level.heard)) << "the spoiled level was not read";
    }
    EXPECT_FALSE(logged("Uncaught error"));
}

INSTANTIATE_TEST_SUITE_P(Levels, UnplayableLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mrv
