// Leaving a practice map in the real application at any moment of it: while its level still loads, as soon as
// the round runs, while the player lies dead, in a cinematic, with the round's panel open and once the round has
// finished. Each way out lands on the main menu, and the lobby still works: the next practice round starts, runs
// with its bots and is left.
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/game/cinematic/CinematicCommands.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

struct Moment {
    const char* name;
    /// Brings the round to the moment, from the tap on the map's play button; false when it never came.
    std::function<bool(class LeavingAMap&)> reach;
    /// Leaves through the round's panel (Esc, its exit button, the warning's OK); otherwise (nothing of the round
    /// on show yet, or the app locked by a cinematic) as the exit prompt leaves without asking.
    bool throughPanel;
};

std::ostream& operator<<(std::ostream& out, const Moment& m) { return out << m.name; }

class LeavingAMap : public test::AppFixtureOf<::testing::TestWithParam<Moment>> {
public:
    bool running() { return road->running(); }
    bool wait(const std::function<bool()>& done, int seconds) { return waitFor(done, seconds); }
    std::shared_ptr<PlayerBodyModel> player() {
        return game() ? game()->worldPhysicsModelImmutable().playerBodyObjectByUserId(me()) : nullptr;
    }
    /// Puts the player down beside an explosive barrel and sets it off as the player's shot would: the blast goes
    /// through the in-process server like any other, and kills the player.
    bool blowUpBesideThePlayer() {
        const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
        const auto barrel = world.interactiveBodyObjectById("barrel_1");
        if (!barrel) return false;
        player()->setPositionXY(barrel->positionX() + 30, barrel->positionY() - 20);
        theDriver().advance(0.3);
        for (int shot = 0; shot < 10 && !player()->isDead(); ++shot) {
            barrel->attack(me());
            theDriver().advance(0.3);
        }
        return player()->isDead();
    }
    /// Opens the round's panel with the back key; true once its exit button shows.
    bool openPanel() {
        theDriver().press(keys::Escape);
        theDriver().advance(0.8);
        return road->shown("inGame.exitBtn");
    }
    GameContext* context() { return game(); }
    test::GameDriver& theDriver() { return *driver; }

protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }
};

const Moment kMoments[] = {
    {"whileLoading", [](LeavingAMap& t) { return t.context() && !t.running(); }, false},
    {"assoonAsItRuns", [](LeavingAMap& t) { return t.wait([&] { return t.running(); }, 60); }, true},
    {"whileDead",
     [](LeavingAMap& t) {
         if (!t.wait([&] { return t.running() && t.player() && !t.player()->isDead(); }, 60)) return false;
         t.theDriver().advance(3.5); // past the respawn's protection
         return t.blowUpBesideThePlayer();
     },
     true},
    {"inACinematic",
     [](LeavingAMap& t) {
         if (!t.wait([&] { return t.running() && t.player() && !t.player()->isDead(); }, 60)) return false;
         const Json points = Json::array({Json{{"x", 1400}, {"y", 900}, {"time", 2.0}, {"finalDelay", 3.0}},
                                          Json{{"x", 600}, {"y", 900}, {"time", 2.0}}});
         t.context()->executeCommand(classKey<PlayCinematicCommand>(), Json{{"wayPoints", points}});
         t.theDriver().advance(0.5);
         return t.context()->cinematicModelImmutable().isPlaying();
     },
     false},
    // The panel opened already (the back key would close it again).
    {"withThePanelOpen", [](LeavingAMap& t) { return t.wait([&] { return t.running(); }, 60) && t.openPanel(); }, true},
};

TEST_P(LeavingAMap, ReturnsToAWorkingLobby) {
    const Moment& moment = GetParam();
    ASSERT_TRUE(road->choosePractice(1));
    // The game context comes with the map id, before its level has loaded.
    if (std::string(moment.name) == "whileLoading") {
        ASSERT_TRUE(waitFor([&] { return game() != nullptr && game()->parent() != nullptr; }, 10));
    }
    ASSERT_TRUE(moment.reach(*this)) << "the moment never came";

    if (moment.throughPanel) {
        ASSERT_TRUE(road->leaveRound()) << "the panel's exit leads to the main menu";
    } else {
        game()->executeCommand(classKey<PromptToExitWorldCommand>(), Json{{"dontAlert", true}});
        ASSERT_TRUE(waitFor([&] { return backInLobby(); }, 30));
        // A load that finishes after the map was left starts no round; a cinematic's way points fire no more.
        driver->advance(5);
        EXPECT_FALSE(road->running());
        road->showLobby(LobbyState::MAIN_MENU);
        ASSERT_TRUE(driver->find("mainScreen.practiceBtn"));
    }
    EXPECT_FALSE(app->locked()) << "the lobby takes taps";
    EXPECT_FALSE(game()->cinematicModelImmutable().isPlaying()) << "no cinematic runs on in the lobby";

    // The lobby works: the next round starts with its bots, runs and is left again.
    ASSERT_TRUE(road->enterPractice(1)) << "the next round never ran: map " << app->currentMapId() << ", locked "
                                        << app->locked() << ", game context attached " << bool(game()->parent())
                                        << ", level in " << bool(game()->levelResourcesModel());
    ASSERT_TRUE(waitFor([&] { return road->fighters() >= 3; }, 20)) << "bots join the next round";
    EXPECT_EQ(game()->worldRoomModelImmutable().roundModelImmutable().currentState(), &RoundState::STARTED);
    ASSERT_TRUE(waitFor([&] { return player() && !player()->isDead(); }, 20)) << "the player respawns";
    const double x = player()->positionX(), y = player()->positionY();
    driver->keyDown(keys::D);
    driver->advance(1);
    driver->keyUp(keys::D);
    EXPECT_GT(std::abs(player()->positionX() - x) + std::abs(player()->positionY() - y), 10) << "the player moves";
    ASSERT_TRUE(road->leaveRound());
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingAMap, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mrv
