// The real application on the test runtime, tapped through from the main menu into the first mission: the lobby
// logs in to the in-process server, joins the mission's room, and the round starts with the player on a blue
// respawn point and the mission's bots on theirs.
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"

#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/AppFixture.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace mrv {
namespace {

class MissionRoad : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/ship/phys.json")) GTEST_SKIP() << "the asset build is off";
        makeDriver();
        // A returning player: the lobby opens on the main menu.
        driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                          Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
        driver->start();
        ASSERT_TRUE(waitFor([&] { return driver->find("mainScreen.missionsBtn") != nullptr; }, 60));
        driver->advance(2);
    }
};

TEST_F(MissionRoad, TheFirstMissionStartsWithThePlayerOnABlueSpawnAndItsBotsInTheWorld) {
    ASSERT_TRUE(road->tapWhenShown("mainScreen.missionsBtn"));
    ASSERT_TRUE(waitFor([&] { return driver->find("missionSelection.mission101") != nullptr; }, 10));
    driver->advance(1);
    ASSERT_TRUE(road->tapWhenShown("missionSelection.mission101"));
    // The mission's popup comes first; its start button starts the mission.
    driver->advance(0.5);
    ASSERT_TRUE(road->tapWhenShown("missionInfo.startBtn"));
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the mission round never ran";

    AppFactory& contexts = driver->game().contextFactory();
    auto app = contexts.get<IAppModel>();
    EXPECT_EQ(app->selectedMod(), &Mod::SINGLE);
    EXPECT_EQ(app->currentMapId(), 101);
    const int userId = contexts.get<IUserModel>()->id();
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    ASSERT_TRUE(waitFor([&] { return world.playerBodyObjectByUserId(userId) != nullptr; }, 20));
    // Respawned at a point of the level, not left at the world's origin.
    ASSERT_TRUE(waitFor(
        [&] {
            const auto body = world.playerBodyObjectByUserId(userId);
            return body && body->positionX() > 60;
        },
        20))
        << "the player never reached a respawn point";
    ASSERT_TRUE(waitFor([&] { return world.userBodyModelMapImmutable().size() > 1; }, 20))
        << "the mission's bots join the round";
}

TEST_F(MissionRoad, AMenuButtonTappedWhileThePracticeScreenFadesInChangesNoMode) {
    // The menu stays on show until the fade has covered it; a tap on its missions button in that time must not
    // turn the practice screen's mode into the missions' (its play button would then ask for mission maps).
    ASSERT_TRUE(road->tapWhenShown("mainScreen.practiceBtn"));
    AppFactory& contexts = driver->game().contextFactory();
    auto app = contexts.get<IAppModel>();
    ASSERT_EQ(app->selectedMod(), &Mod::ARENA_SP);
    // Where the missions button is drawn, whatever lies over it by then.
    const Point missions = driver->centreOf(*driver->find("mainScreen.missionsBtn"));
    for (int frame = 0; frame < 8; ++frame) {
        driver->frames(1);
        driver->tap(missions.x, missions.y);
    }
    driver->advance(2);
    EXPECT_EQ(app->selectedMod(), &Mod::ARENA_SP);
    EXPECT_TRUE(waitFor([&] { return driver->find("playScreen.deathmatch") != nullptr; }, 10));
}

TEST_F(MissionRoad, TheLobbyFadeCoversTheWholeStageAndTakesTheTapsWhileItBlackens) {
    DisplayObject* missions = driver->find("mainScreen.missionsBtn");
    ASSERT_NE(missions, nullptr);
    const Rect r = missions->bounds(&driver->stage());
    ASSERT_TRUE(road->tapWhenShown("mainScreen.practiceBtn"));
    for (int frame = 0; frame < 8; ++frame) {
        driver->frames(1);
        DisplayObject* hit = driver->stage().hitTestStage({r.x + r.width / 2, r.y + r.height / 2});
        bool onButton = false;
        for (DisplayObject* o = hit; o; o = o->parent())
            onButton = onButton || o == missions;
        EXPECT_FALSE(onButton) << "frame " << frame << ": the menu under the fade took the tap";
    }
}

TEST_F(MissionRoad, ARoundThatStartsUnderALobbyPopupLeavesThePopupAsItWas) {
    ASSERT_TRUE(road->tapWhenShown("mainScreen.missionsBtn"));
    ASSERT_TRUE(waitFor([&] { return driver->find("missionSelection.mission101") != nullptr; }, 10));
    driver->advance(1);
    ASSERT_TRUE(road->tapWhenShown("missionSelection.mission101"));
    ASSERT_TRUE(waitFor([&] { return road->shown("missionInfo.startBtn"); }, 5));
    // The round comes while the popup is still open, as a room joined from elsewhere would start.
    road->lobby()->executeCommand(typeKey<CreateMissionRoomCommand>(), Value(Json{{"id", 101}}));
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the mission round never ran";
    driver->advance(1);
    EXPECT_TRUE(PopUpManager::shared().hasVisiblePopUp()) << "hiding the lobby layer closes no popup";
    EXPECT_NE(driver->find("missionInfo.startBtn"), nullptr);
}

TEST_F(MissionRoad, APracticeDeathmatchFromTheMenuHasBotsThatRoamTheLevel) {
    ASSERT_TRUE(road->tapWhenShown("mainScreen.practiceBtn"));
    ASSERT_TRUE(waitFor([&] { return driver->find("playScreen.deathmatch") != nullptr; }, 10));
    driver->advance(1);
    ASSERT_TRUE(road->tapWhenShown("playScreen.deathmatch"));
    driver->advance(1);
    // The warehouse alone; its card comes with the screen's fade, later on a slow build.
    ASSERT_TRUE(road->tapWhenShown("mapSelection.map1"));
    driver->advance(0.5);
    ASSERT_TRUE(road->tapWhenShown("mapSelection.playBtn"));
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the practice round never ran";
    AppFactory& contexts = driver->game().contextFactory();
    EXPECT_EQ(contexts.get<IAppModel>()->selectedMod(), &Mod::ARENA_SP);
    EXPECT_EQ(contexts.get<IAppModel>()->currentMapId(), 1);
    const int userId = contexts.get<IUserModel>()->id();
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    ASSERT_TRUE(waitFor([&] { return world.userBodyModelMapImmutable().size() >= 3; }, 20)) << "bots join";

    // The player stands still for a minute and a half; the bots roam the level.
    std::map<int, std::pair<double, double>> low, high;
    for (int second = 0; second < 90; ++second) {
        for (int step = 0; step < 20; ++step)
            driver->advance(0.05);
        for (const auto& [id, body] : world.userBodyModelMapImmutable()) {
            if (id == userId || !body || body->isDead()) continue;
            auto [lo, fresh] = low.try_emplace(id, body->positionX(), body->positionY());
            auto& hi = high.try_emplace(id, lo->second).first->second;
            lo->second = {std::min(lo->second.first, body->positionX()),
                          std::min(lo->second.second, body->positionY())};
            hi = {std::max(hi.first, body->positionX()), std::max(hi.second, body->positionY())};
        }
    }
    ASSERT_GE(low.size(), 2u);
    for (const auto& [id, lo] : low) {
        const auto& hi = high.at(id);
        EXPECT_GT((hi.first - lo.first) + (hi.second - lo.second), 300) << "bot " << id << " hardly moved";
    }
}

} // namespace
} // namespace mrv
