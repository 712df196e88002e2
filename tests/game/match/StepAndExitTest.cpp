// The running map: the world step's length, the exit prompt and the return to the lobby, and the mission
// extension feeding a mission with bots.
#include "MatchFixture.hpp"

#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/game/events/RoundEventCommands.hpp"
#include "game/commands/game/physics/WorldStepCommands.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/levelExtensions/missions/MissionLevelExtension.hpp"
#include "game/models/round/RoundModel.hpp"
#include "platform/runtime/Log.hpp"

#include <gtest/gtest.h>

namespace mrv::testing_match {
namespace {

using testing_room::userRecord;

struct Asked {
    std::string alias;
    Json params;
};
// Shared by every AskCommand and living at namespace scope, so its entries outlast a test. A test
// that counts them clears it first.
std::vector<Asked> asked;

/// Stands in for the bot and respawn requests, which a mission asks for by their script aliases.
template <int N>
class AskCommand final : public AbstractAppCommand {
public:
    void execute() override {
        // N indexes this table, so the aliases registered in the test must use the same order: 0
        // for bot_create, 1 for respawn, 2 for respawn_specific.
        static const char* const names[] = {"bot_create", "respawn", "respawn_specific"};
        asked.push_back({names[N], Json{{"aiAlias", *aiAlias}, {"userId", *userId}, {"pointId", *pointId}}});
    }

private:
    // The three aliases share one command class, so each parameter has a fallback: one that a
    // request does not carry is recorded as an empty string or 0.
    Autowired<std::string> aiAlias{this, "aiAlias", orElse(std::string())};
    Autowired<std::int32_t> userId{this, "userId", orElse(0)};
    Autowired<std::int32_t> pointId{this, "pointId", orElse(0)};
};

struct StepAndExitTest : MatchFixture {
    // Runs one world step directly, without a runtime frame. The clock moves only when the test
    // moves it, which lets the test choose the time a step sees.
    void step() { context->executeCommand(classKey<UpdateWorldCommand>()); }
};

TEST_F(StepAndExitTest, TheFirstStepIsShortAndAPauseIsCapped) {
    enter(Mod::ARENA_SP, 1);
    Json high = userRecord(1, 1);
    // The player starts 400 units above the floor at y 500, so it falls freely through both steps
    // and its vertical speed shows how long each step was.
    high["transform"] = {{"x", 300}, {"y", 100}};
    buildWith(smallLevel(), Json::array({high}));
    auto body = world().playerBodyObjectByUserId(1);
    ASSERT_TRUE(body);
    step();
    const double first = body->velocityY();
    // The first step has no earlier one to measure from and counts as 0.025 s: 980 * 0.025 is
    // 24.5.
    EXPECT_NEAR(first, 980 * 0.025, 1.5);
    driver.time().advanceMs(2000);
    step();
    // A step capped at 0.1 s adds 98 to the speed. The full two seconds would have added 1960.
    EXPECT_NEAR(body->velocityY() - first, 980 * 0.1, 3) << "two seconds count as the world's cap";
}

TEST_F(StepAndExitTest, ExitAsksFirstAndCancelKeepsTheMap) {
    enter(Mod::ARENA_SP, 1);
    buildWith(smallLevel(), Json::array({userRecord(1, 1)}));
    context->executeCommand(classKey<PromptToExitWorldCommand>(), Json{{"playNextMission", true}});
    ASSERT_TRUE(alerts->isShown());
    // The next mission follows from the current map, 1 + 1. It is written before the player
    // answers, so cancelling does not take it back.
    EXPECT_EQ(app->nextMissionId(), 2) << "set before the question, kept on cancel";
    alerts->cancel();
    EXPECT_EQ(app->currentMapId(), 1);
}

TEST_F(StepAndExitTest, AnExitPromptAnsweredAfterTheMapWasLeftAnotherWayLeavesNothingMore) {
    enter(Mod::CAREER, 1);
    buildWith(smallLevel(), Json::array({userRecord(1, 1)}));
    context->executeCommand(classKey<PromptToExitWorldCommand>());
    ASSERT_TRUE(alerts->isShown());
    // The map is left while the question is up, as a lost connection or a phone sent to the background leaves it.
    context->executeCommand(classKey<GotoLobbyCommand>());
    // Map id 0 means that no map is entered. This is an ASSERT because the count below only makes
    // sense once the map has been left.
    ASSERT_EQ(app->currentMapId(), 0);
    int mapChanges = 0;
    // The listener is added after the first exit, so only a change caused by the late answer is
    // counted. It captures a local by reference and is therefore removed before the test ends.
    const auto token = app->addMessageListener(AppModelMessage::APP_MAP_CHANGED, [&](IMessage&) { ++mapChanges; });
    alerts->ok();
    app->removeMessageListener(token);
    EXPECT_EQ(mapChanges, 0) << "the lobby is not left for the lobby again";
}

TEST_F(StepAndExitTest, AMissionIsLeftAtOnceWithoutAskingAndTheTutorialSetsTheCareerSwitch) {
    enter(Mod::SINGLE, 100);
    app->setSelectedGameType(&GameType::MISSION);
    // A non-zero id is set first so that the 0 expected below proves that leaving resets the
    // selected room.
    selectedRoom->setId(5);
    context->executeCommand(classKey<PromptToExitWorldCommand>(), Json{{"dontAlert", true}});
    EXPECT_FALSE(alerts->isShown());
    EXPECT_EQ(app->currentMapId(), 0);
    EXPECT_EQ(selectedRoom->id(), 0);
    // Map 100 is the tutorial. Leaving it raises the switch to the career mode, which the lobby
    // can then act on.
    EXPECT_TRUE(app->changeModToCareer());
}

TEST_F(StepAndExitTest, LeavingARunningMissionLogsItAsAbandoned) {
    struct Case {
        const char* name;
        const GameType& type;
        const RoundState& state;
        bool logged;
    } cases[] = {{"running mission", GameType::MISSION, RoundState::STARTED, true},
                 {"finished mission", GameType::MISSION, RoundState::FINISHED, false},
                 {"running deathmatch", GameType::DEATHMATCH, RoundState::STARTED, false}};
    // One context serves all the cases. Each pass must therefore end with the context out of the
    // root and the round state null, or the next enter() and setCurrentState() would start from
    // the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(Mod::ARENA_SP, 1);
        buildWith(smallLevel(), Json::array({userRecord(1, 1)}), c.type.id());
        room().roundModel().setCurrentState(&c.state);
        int logs = 0;
        // The sink counts only lines whose owner is the logging command, since leaving a map may
        // log other things. It holds a reference to the loop's local, so resetLogSink() must run
        // before the pass ends.
        setLogSink([&](std::string_view owner, std::string_view) { logs += owner == "LogMissionProgressCommand"; });
        context->executeCommand(classKey<GotoLobbyCommand>());
        resetLogSink();
        EXPECT_EQ(logs > 0, c.logged);
        EXPECT_EQ(app->currentMapId(), 0);
        root->remove(*context);
        // With the state back at null, the state set by the next case is a real change, even when
        // it equals the one this case used.
        room().roundModel().setCurrentState(nullptr);
    }
}

TEST_F(StepAndExitTest, AFinishedMissionLogsItsProgress) {
    struct Case {
        const char* name;
        const GameType& type;
        const char* answer;
        // A mission with 0 stars is lost but still logged: the type of game decides, not the
        // result.
        bool logged;
    } cases[] = {{"mission won", GameType::MISSION, R"({"users": [], "mission": {"stars": 2, "time": 40}})", true},
                 {"mission lost", GameType::MISSION, R"({"users": [], "mission": {"stars": 0, "time": 40}})", true},
                 {"deathmatch", GameType::DEATHMATCH, R"({"users": [], "winner": 1})", false}};
    auto latest = contexts->get<ILatestJSONResponseModel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(Mod::ARENA_SP, 1);
        buildWith(smallLevel(), Json::array({userRecord(1, 1)}), c.type.id());
        room().roundModel().setCurrentState(&RoundState::STARTED);
        // The finish command is given no arguments, so the server's answer has to be in the
        // latest-response model before it runs.
        latest->setJSONString(c.answer);
        int logs = 0;
        setLogSink([&](std::string_view owner, std::string_view) { logs += owner == "LogMissionProgressCommand"; });
        context->executeCommand(classKey<HandleGameFinishResponseCommand>());
        resetLogSink();
        EXPECT_EQ(logs > 0, c.logged);
        // The round ends in every case, including the deathmatch that logs nothing.
        EXPECT_EQ(room().roundModelImmutable().currentState(), &RoundState::FINISHED);
        // No lobby command runs in this test, so the map is cleared by hand before the context is
        // taken out of the root.
        app->clearCurrentMap();
        root->remove(*context);
        room().roundModel().setCurrentState(nullptr);
    }
}

TEST_F(StepAndExitTest, TheMissionExtensionCreatesBotsWithinItsLimitAndRespawnsThemAtTheirPoints) {
    asked.clear();
    auto& r = ClassRegistry::instance();
    r.alias<AskCommand<0>>("bot_create");
    r.alias<AskCommand<1>>("respawn");
    r.alias<AskCommand<2>>("respawn_specific");
    // The added map asks for 3 bots but allows 2 at once, with 2 s between requests and respawn
    // points 4 and 5. It must be in the catalogue before enter() selects map 120.
    Json maps = testing_room::parse(testing_room::singlePlayerMaps);
    maps.push_back(testing_room::parse(R"({"id": 120, "name": "hunt", "type": "kill_all", "maxBotsOnMap": 2,
        "botRespawnIntervalSec": 2, "extensionClassAlias": "extension_mission",
        "bots": [{"id": "a", "count": 3, "aiAlias": "ai_x", "respawnPoints": [4, 5]}]})"));
    catalogue->populateSinglePlayerMapsMap(maps);
    enter(Mod::SINGLE, 120);
    buildWith(smallLevel(), Json::array({userRecord(1, 1)}));
    ASSERT_TRUE(context->mapExtension());
    room().reset();
    room().roundModel().setCurrentState(&RoundState::STARTED);

    // A bot joins in two steps, first the user and then its team. Setting the team is what ends
    // the pending creation and makes the extension ask for a respawn at once, with no time
    // passing.
    auto botJoins = [&](int id) {
        room().addUser(RoomFixture::user(userRecord(id, 0)));
        room().getUserById(id)->identityModel().setTeam(&Team::RED);
    };
    // 1.0 s is short of the 2 s interval and 1.0 + 1.2 is past it, so the first request has to
    // fall in the second advance.
    driver.advance(1.0);
    EXPECT_TRUE(asked.empty());
    driver.advance(1.2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].alias, "bot_create");
    EXPECT_EQ(asked[0].params["aiAlias"], "ai_x");
    // Two more intervals go by, but the request for the first bot is still open and blocks the
    // next.
    driver.advance(5);
    EXPECT_EQ(asked.size(), 1u) << "no second bot before the first has its team";

    botJoins(11);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].alias, "respawn_specific");
    EXPECT_EQ(asked[1].params["userId"], 11);
    EXPECT_EQ(asked[1].params["pointId"], 4);
    driver.advance(2.2);
    ASSERT_EQ(asked.size(), 3u);
    botJoins(12);
    // The entries alternate: 0 creates a bot, 1 respawns user 11 at point 4, 2 creates again, and
    // 3 respawns user 12 at the next point, 5.
    EXPECT_EQ(asked[3].params["pointId"], 5);
    driver.advance(10);
    EXPECT_EQ(asked.size(), 4u) << "two on the map is the most";

    // Finishing and starting again must not forget the bots on the map. A count begun anew would
    // ask for a third bot here.
    room().roundModel().setCurrentState(&RoundState::FINISHED);
    room().roundModel().setCurrentState(&RoundState::STARTED);
    driver.advance(2.2);
    EXPECT_EQ(asked.size(), 4u) << "still two alive after a replay";

    // A bot asked for just before the finish never gets its team; the next round asks again.
    room().decreaseBotCount();
    // With the count down to one there is room for a bot again, and the fifth request goes out. No
    // botJoins follows, so this request is still open when the round finishes.
    driver.advance(2.2);
    ASSERT_EQ(asked.size(), 5u);
    room().roundModel().setCurrentState(&RoundState::FINISHED);
    driver.advance(5);
    EXPECT_EQ(asked.size(), 5u) << "nothing is asked after the finish";
    room().roundModel().setCurrentState(&RoundState::STARTED);
    // The fifth request was never answered. If its creating flag survived the finish, it would
    // block this sixth one for good.
    driver.advance(2.2);
    EXPECT_EQ(asked.size(), 6u) << "the creating flag does not outlive the round";
}

} // namespace
} // namespace mrv::testing_match
