// A mission of each kind lost in the real application against its in-process server: the player, walked through
// the level by an explorer that never shoots, is put down beside the level's barrels as they blow up and in front
// of the mission's bots until its lives run out; the round
// finishes with no stars, the result shows the cross and the replay button, and the replay starts the mission
// again with every life back.
#include "game/bots/BotManipulatorView.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"
#include "game/views/ui/roundInfo/missionComplete/MissionInfoUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

struct MissionCase {
    const char* kind;
    int mapId;
    /// Whether the level's barrels may be set off: in a mission to destroy, blowing props up wins it.
    bool barrels;
};

std::ostream& operator<<(std::ostream& out, const MissionCase& c) { return out << c.kind; }

class MissionLost : public test::AppFixtureOf<::testing::TestWithParam<MissionCase>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/ship/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }

    /// The player walks the level as an explorer bot does, from its first respawn on.
    void walkThePlayer() {
        const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
        ASSERT_TRUE(waitFor([&] { return world.playerBodyObjectByUserId(me()) != nullptr; }, 30));
        const_cast<PlayerControlViews*>(game()->playerControls())->addBot(*game(), me(), "ai_explorer");
    }
};

TEST_P(MissionLost, ThePlayerOutOfLivesLosesTheMissionAndTheReplayStartsItAfresh) {
    const MissionCase& mission = GetParam();
    ASSERT_TRUE(road->enterMission(mission.mapId)) << "the mission never ran";
    ASSERT_EQ(room().gameType(), &GameType::MISSION);
    ASSERT_TRUE(room().mapSpec());
    const int lives = room().mapSpec()->playerLives();
    ASSERT_GT(lives, 0);
    walkThePlayer();
    if (HasFatalFailure()) return;

    // Past each respawn's protection the player is put down beside an explosive barrel of the level, which is set
    // off as the player's shot would set it off; once none is left, beside a living bot, within its sight.
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    bool finished = false;
    double aliveFor = 0;
    for (double t = 0; t < 900 && !finished; t += 0.5) {
        driver->advance(0.5);
        ASSERT_TRUE(game() && game()->running());
        finished = round().currentState() == &RoundState::FINISHED;
        const auto player = world.playerBodyObjectByUserId(me());
        aliveFor = player && !player->isDead() ? aliveFor + 0.5 : 0;
        if (finished || aliveFor < 4 || int(t * 2) % 4 != 0) continue;
        std::shared_ptr<InteractiveBodyModel> barrel;
        for (const char* id : {"barrel_1", "barrel_2"})
            if (!barrel) barrel = world.interactiveBodyObjectById(id);
        if (barrel && mission.barrels) {
            player->setPositionXY(barrel->positionX() + 30, barrel->positionY() - 20);
            driver->advance(0.3);
            for (int shot = 0; shot < 10 && !player->isDead(); ++shot) {
                barrel->attack(me());
                driver->advance(0.3);
            }
            continue;
        }
        for (const auto& [id, body] : world.userBodyModelMapImmutable()) {
            if (id == me() || !body || body->isDead()) continue;
            player->setPositionXY(body->positionX() + (body->rotatableImmutable().isRotatedLeft() ? -90 : 90),
                                  body->positionY() - 10);
            break;
        }
    }
    ASSERT_TRUE(finished) << mission.kind << ": the mission never finished; lives left " << room().playerLives();
    EXPECT_EQ(room().playerLives(), 0) << "lost by the player's lives";
    ASSERT_TRUE(room().missionCompleteData());
    EXPECT_EQ(room().missionCompleteData()->stars(), 0) << "a lost mission earns no stars";

    MissionInfoUI& result = game()->roundInfoView()->missionInfoUI();
    driver->advance(1);
    ASSERT_TRUE(result.isShown());
    EXPECT_TRUE(result.crossIcon().visible());
    EXPECT_FALSE(result.starsGroup().visible());
    ASSERT_TRUE(result.replayButton().visible());

    ASSERT_TRUE(driver->tap(result.replayButton()));
    ASSERT_TRUE(waitFor([&] { return round().currentState() == &RoundState::STARTED; }, 20)) << "the replay starts";
    EXPECT_EQ(room().playerLives(), lives) << "every life is back";
    EXPECT_FALSE(result.isShown());
    driver->advance(8);
    EXPECT_EQ(round().currentState(), &RoundState::STARTED) << "the replayed mission runs on";
    EXPECT_GT(game()->worldPhysicsModelImmutable().userBodyModelMapImmutable().size(), 1u)
        << "the replayed mission has its bots";
}

INSTANTIATE_TEST_SUITE_P(Kinds, MissionLost,
                         ::testing::Values(MissionCase{"killAll", 101, true}, MissionCase{"survive", 102, true},
                                           MissionCase{"destroy", 104, false}, MissionCase{"boss", 105, true}),
                         [](const auto& info) { return std::string(info.param.kind); });

} // namespace
} // namespace mrv
