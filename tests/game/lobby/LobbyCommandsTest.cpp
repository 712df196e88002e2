/*
 * Runs lobby commands one at a time against the models of a shared fixture and checks what they
 * leave behind: the screen history, the save slots, the selected room, or the requests that went
 * out. A test first puts the models it needs into a known state, then runs a command with an
 * optional JSON payload. Where a server answer matters, answer() supplies it and the test then
 * runs the handling command itself. Tests that read requests call connect() first and collect them
 * with sent(), which hands over what went out since the last reading. State carries on from one
 * run to the next within a test, so the order of the steps is part of what is checked.
 */
#include "game/commands/lobby/LobbyAccountCommands.hpp"
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/lobby/LobbyCommandFixture.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/state/States.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using test::LobbyCommandFixture;

// Both maps are listed, and their ids 1 and 2 form the full list that
// JoinOrCreateCarriesTheMapsAndTheBotAllowance expects whenever the player's own map choice does
// not apply.
Json twoMaps() {
    return Json::array({{{"id", 1}, {"listIndex", 1}, {"minLevel", 0}, {"includeIntoList", true}},
                        {{"id", 2}, {"listIndex", 2}, {"minLevel", 5}, {"includeIntoList", true}}});
}

// Table-driven: each case replays a screen history, picks a mode and perhaps a stored screen, runs
// the command once and compares the whole history, so a wrong screen left below the current one
// fails as well.
TEST_F(LobbyCommandFixture, ScreenAfterPersonalDataFitsTheMode) {
    // The field before is replayed oldest screen first, and history is the expected result in the
    // same order. A null stored means that no screen waits to be reopened; what only labels a
    // failure.
    struct Case {
        const char* what;
        const Mod* mod;
        std::vector<const LobbyState*> before;
        const LobbyState* stored;
        std::vector<const LobbyState*> history;
    };
    // Going to a screen already in the history cuts what lies above it: MAIN_MENU, PLAY,
    // MAP_SELECTION becomes MAIN_MENU, PLAY in practice. In career mode the profile goes directly
    // above the main menu, so with WEAPONS stored the same start ends as MAIN_MENU, PROFILE,
    // WEAPONS, and PLAY is gone.
    const Case cases[] = {
        {"practice shows the game types",
         &Mod::ARENA_SP,
         {&LobbyState::MAIN_MENU},
         nullptr,
         {&LobbyState::MAIN_MENU, &LobbyState::PLAY}},
        {"practice after a round cuts the map choice",
         &Mod::ARENA_SP,
         {&LobbyState::MAIN_MENU, &LobbyState::PLAY, &LobbyState::MAP_SELECTION},
         nullptr,
         {&LobbyState::MAIN_MENU, &LobbyState::PLAY}},
        {"missions show the mission list",
         &Mod::SINGLE,
         {&LobbyState::MAIN_MENU},
         nullptr,
         {&LobbyState::MAIN_MENU, &LobbyState::MISSION_SELECTION}},
        {"career shows the profile",
         &Mod::CAREER,
         {&LobbyState::MAIN_MENU},
         nullptr,
         {&LobbyState::MAIN_MENU, &LobbyState::PROFILE}},
        {"career stays on the profile",
         &Mod::CAREER,
         {&LobbyState::MAIN_MENU, &LobbyState::PROFILE},
         nullptr,
         {&LobbyState::MAIN_MENU, &LobbyState::PROFILE}},
        {"career reopens the stored screen above the profile",
         &Mod::CAREER,
         {&LobbyState::MAIN_MENU, &LobbyState::PLAY, &LobbyState::MAP_SELECTION},
         &LobbyState::WEAPONS,
         {&LobbyState::MAIN_MENU, &LobbyState::PROFILE, &LobbyState::WEAPONS}},
    };
    for (const Case& c : cases) {
        // The cases share one states model, so without this the screens of the previous case would
        // stay below the new ones.
        states->clearHistory();
        for (const LobbyState* s : c.before)
            states->setCurrentState(*s);
        app->setSelectedMod(c.mod);
        app->setLobbyStateAfterPersonalDataPopulated(c.stored);
        run<ChangeStateAfterPersonalDataPopulatedCommand>();
        // The expected list is rebuilt from iterators because a vector of LobbyState pointers does
        // not convert to a vector of AbstractState pointers, although the single pointers do.
        EXPECT_EQ(states->history(), std::vector<const AbstractState*>(c.history.begin(), c.history.end())) << c.what;
        EXPECT_EQ(app->lobbyStateAfterPersonalDataPopulated(), nullptr) << c.what << ": a stored screen is used once";
    }
}

// The four runs share the slot "lq_alt_reg" and cover the order of choice: an account saved there
// wins over both a typed and a generated one, loadFromCache false skips the slot, and a guest id
// is made only when the slot holds nothing and generateAccount is set.
TEST_F(LobbyCommandFixture, ManualAccountTakesTheSavedCareerAccountUnlessToldNotTo) {
    run<SpecifyUserAccountIdManuallyCommand>(Json{{"accountId", "typed"}, {"nickname", "Typed"}});
    EXPECT_EQ(user->accountId(), "typed") << "nothing saved yet: the given account";
    save->save("lq_alt_reg", Json{{"accountId", "saved"}, {"nickname", "Saved"}});
    // The payload asks for a new account, yet the saved one must win; otherwise a returning player
    // would get a fresh guest id.
    run<SpecifyUserAccountIdManuallyCommand>(Json{{"generateAccount", true}});
    EXPECT_EQ(user->accountId(), "saved");
    EXPECT_EQ(user->nickname(), "Saved");
    run<SpecifyUserAccountIdManuallyCommand>(
        Json{{"accountId", "typed"}, {"nickname", "Typed"}, {"loadFromCache", false}});
    EXPECT_EQ(user->accountId(), "typed");
    // Saving null empties the slot, so the same payload as before now gets as far as generating an
    // id.
    save->save("lq_alt_reg", Json());
    run<SpecifyUserAccountIdManuallyCommand>(Json{{"generateAccount", true}});
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the id begins with "guest_".
    EXPECT_EQ(user->accountId().rfind("guest_", 0), 0u) << user->accountId();
    // The prefix takes 6 characters, so the id needs at least 14 more to pass.
    EXPECT_GT(user->accountId().size(), 6u + 13u);
}

// Three logins in a row, with "first", "second" and "third", work on the same two slots:
// "lq_account" remembers the account of the last career login, and "lq_user" holds the saved
// player, which survives only while that account does not change.
TEST_F(LobbyCommandFixture, CareerLoginWithAnotherAccountDropsTheEarlierPlayer) {
    save->save("lq_user", Json{{"id", 1}});
    app->setSelectedMod(&Mod::CAREER);
    user->setAccountId("first", true);
    // This one answer serves all three logins below, so the account id and the mode are the only
    // things that differ between them.
    answer(SocketAction::LOGIN, Json{{"result", "OK"}, {"userId", 7}});
    run<HandleLoginResponseCommand>();
    EXPECT_EQ(user->id(), 7);
    EXPECT_TRUE(app->isLoggedInToSocket());
    save->load("lq_user");
    EXPECT_TRUE(save->snapshot().is_object()) << "the first career login on a device keeps the saved player";
    save->load("lq_account");
    EXPECT_EQ(save->snapshot(), (Json{{"accountId", "first"}}));

    // The slot still says "first", so the handler sees a change of account: it empties "lq_user"
    // and then stores "second" for the next comparison.
    user->setAccountId("second", true);
    run<HandleLoginResponseCommand>();
    save->load("lq_user");
    EXPECT_TRUE(save->snapshot().is_null()) << "another account's progress is not synchronised";
    save->load("lq_account");
    EXPECT_EQ(save->snapshot(), (Json{{"accountId", "second"}}));

    app->setSelectedMod(&Mod::ARENA_SP);
    user->setAccountId("third", true);
    run<HandleLoginResponseCommand>();
    save->load("lq_account");
    EXPECT_EQ(save->snapshot(), (Json{{"accountId", "second"}})) << "practice never touches the career account";
}

// Each case sets the game type, the map choice and the bot switch, then checks the one request
// that results. The action ids are written as plain numbers, so a changed id shows up here.
TEST_F(LobbyCommandFixture, JoinOrCreateCarriesTheMapsAndTheBotAllowance) {
    catalogue->populateMultiPlayerMapsMap(twoMaps());
    connect();
    app->setSelectedMod(&Mod::ARENA_SP);
    struct Case {
        const GameType* type;
        std::shared_ptr<std::vector<int>> maps;
        bool bots;
        std::int32_t action;
        std::vector<int> mapIds;
        int botCount;
    };
    // With bots on, deathmatch allows 3 and team deathmatch 5; with bots off the count is 0. The
    // chosen maps are sent only along with a game type: the third case chose {2} but has no type,
    // so both catalogue maps go out, as they do in the fourth case, where the map list is null.
    const Case cases[] = {
        {&GameType::DEATHMATCH, std::make_shared<std::vector<int>>(std::vector<int>{2}), true, 111, {2}, 3},
        {&GameType::TEAM_DEATHMATCH, std::make_shared<std::vector<int>>(std::vector<int>{1, 2}), true, 114, {1, 2}, 5},
        {nullptr, std::make_shared<std::vector<int>>(std::vector<int>{2}), false, 58, {1, 2}, 0},
        {&GameType::DEATHMATCH, nullptr, true, 111, {1, 2}, 3},
    };
    for (const Case& c : cases) {
        app->setSelectedGameType(c.type);
        app->setSelectedMapIdList(c.maps);
        settings->setEnabledBots(c.bots);
        run<JoinOrCreateRoomCommand>();
        auto requests = sent();
        // ASSERT rather than EXPECT, because the lines below index requests[0], which does not
        // exist when nothing was sent.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].actionId, c.action);
        EXPECT_EQ(requests[0].body["mapIdList"], Json(c.mapIds));
        EXPECT_EQ(requests[0].body["maxBotCount"], c.botCount);
    }
}

// Starts in practice mode with the first-launch flag set, so that both changes made by the
// command, to the SINGLE mode and to a cleared flag, can be seen.
TEST_F(LobbyCommandFixture, TutorialCreatesMissionHundredInTheSingleMode) {
    connect();
    app->setSelectedMod(&Mod::ARENA_SP);
    settings->setInitialLaunch(true);
    int modMessages = 0;
    app->addMessageListener(AppModelMessage::SELECTED_MOD_CHANGED, [&](IMessage&) { ++modMessages; });
    run<CreateTutorialRoomCommand>();
    EXPECT_FALSE(settings->initialLaunch());
    EXPECT_EQ(app->selectedMod(), &Mod::SINGLE);
    EXPECT_EQ(modMessages, 0) << "the tutorial changes the mode silently";
    auto requests = sent(true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::CREATE_MISSION.id());
    EXPECT_EQ(requests[0].body["mapId"], 100);
    EXPECT_EQ(requests[0].body["name"], "-");
    EXPECT_EQ(requests[0].body["gameType"], 0);
    EXPECT_EQ(requests[0].body["contest"], false);
    // A room that is no contest leaves the stake out of the body altogether instead of sending 0.
    EXPECT_FALSE(requests[0].body.contains("stakeSilver"));
}

// Two rooms are created one after the other in the same session, because the second request must
// not inherit the limits or the spectator flag of the first.
TEST_F(LobbyCommandFixture, TheDebugRoomIsASpectatedDeathmatchAndAMissionAfterItCarriesNoneOfIt) {
    connect();
    run<CreateDebugRoomCommand>();
    EXPECT_TRUE(user->isSpectator()) << "the spectator flag is set before the request goes out";
    auto debug = sent(true);
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_EQ(debug[0].actionId, SocketAction::CREATE_DM.id());
    // The values are held as Json so that numbers, booleans and a string fit into one list; the
    // key is printed to tell which entry failed.
    for (auto [key, value] : std::initializer_list<std::pair<const char*, Json>>{{"timeLimit", 240},
                                                                                 {"maxUserCount", 6},
                                                                                 {"maxBotCount", 6},
                                                                                 {"minLevel", 0},
                                                                                 {"maxLevel", 100},
                                                                                 {"spectate", true},
                                                                                 {"contest", false},
                                                                                 {"name", "-"}})
        EXPECT_EQ(debug[0].body[key], value) << key;

    app->setSelectedGameType(&GameType::MISSION);
    run<CreateMissionRoomCommand>(Json{{"id", 101}});
    auto mission = sent(true);
    ASSERT_EQ(mission.size(), 1u);
    EXPECT_EQ(mission[0].actionId, SocketAction::CREATE_MISSION.id());
    EXPECT_EQ(mission[0].body["mapId"], 101);
    // The debug room has just sent 240, 6, 6 and 100 for four of these limits. A mission still
    // sends the keys, but with 0.
    for (const char* key : {"timeLimit", "maxUserCount", "maxBotCount", "minLevel", "maxLevel"})
        EXPECT_EQ(mission[0].body[key], 0) << key;
    EXPECT_EQ(mission[0].body["spectate"], false);
}

TEST_F(LobbyCommandFixture, OnlyAnAnswerWithARoomSetsTheSelectedRoomAndOpensItsMap) {
    // The room starts with known values, so that an answer which must not touch it can be told
    // from one that does.
    selectedRoom->setId(3).setMapId(4);
    answer(SocketAction::JOIN_OR_CREATE_ELM, Json{{"result", "OK"}, {"user", {{"achievements", Json::array()}}}});
    run<HandleJoinOrCreateRoomResponseCommand>();
    // The guard is built once and asked again after the next answer, so it has to look at the
    // latest response on every allows() call and may not remember its first verdict.
    LatestResponseHoldsRoomGuards guard;
    factory->injectDependencies(guard);
    EXPECT_FALSE(guard.allows()) << "the achievements push shares the id and holds no room";
    EXPECT_EQ(selectedRoom->mapId(), 4);

    answer(SocketAction::CREATE_DM, Json{{"result", "OK"}, {"room", {{"id", 9}, {"mapId", 2}, {"gameType", 2}}}});
    run<HandleCreateRoomResponseCommand>();
    EXPECT_TRUE(guard.allows());
    EXPECT_EQ(selectedRoom->id(), 9);
    EXPECT_EQ(selectedRoom->gameType().id(), 2);
    // Takes the map from the selected room: the answer's mapId 2 becomes the current map.
    run<GotoWorldCommand>();
    EXPECT_EQ(app->currentMapId(), 2);

    // Id 77 matches no game type. The rest of the room is still taken over, so the id moves from 9
    // to 10 while the type stays at 2 from the answer before.
    answer(SocketAction::CREATE_DM, Json{{"result", "OK"}, {"room", {{"id", 10}, {"mapId", 3}, {"gameType", 77}}}});
    run<HandleCreateRoomResponseCommand>();
    EXPECT_EQ(selectedRoom->id(), 10) << "an unknown game type keeps the room's own";
    EXPECT_EQ(selectedRoom->gameType().id(), 2);
}

// A mission and an unknown type (99) are both dropped without an error. The check after them
// covers both runs, since sent() would return a request from either one.
TEST_F(LobbyCommandFixture, JoiningAnUnjoinableRoomSendsNothing) {
    connect();
    run<JoinRoomCommand>(Json{{"roomId", 5}, {"gameType", GameType::MISSION.id()}});
    run<JoinRoomCommand>(Json{{"roomId", 5}, {"gameType", 99}});
    EXPECT_TRUE(sent().empty());
    // The game type and the contest flag only choose the action; the body carries nothing but the
    // room id.
    run<JoinRoomCommand>(Json{{"roomId", 5}, {"gameType", GameType::DEATHMATCH.id()}, {"isContest", true}});
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::JOIN_CONTEST_DM.id());
    EXPECT_EQ(requests[0].body, (Json{{"roomId", 5}}));
}

TEST_F(LobbyCommandFixture, ContestWithoutAMapIsNotCreated) {
    connect();
    app->setSelectedGameType(&GameType::DEATHMATCH);
    // An empty list, not a null one: the player has a choice and it holds no map, so there is
    // nothing to create a contest on.
    app->setSelectedMapIdList(std::make_shared<std::vector<int>>());
    run<CreateContestCommand>(Json{{"priceSilver", 500}});
    EXPECT_TRUE(sent(true).empty());
    app->setSelectedMapIdList(std::make_shared<std::vector<int>>(std::vector<int>{3}));
    run<CreateContestCommand>(Json{{"priceSilver", 500}});
    auto requests = sent(true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::CREATE_CONTEST_DM.id());
    // The payload's priceSilver becomes the stake, and the gold price it leaves out is sent as 0.
    EXPECT_EQ(requests[0].body["stakeSilver"], 500);
    EXPECT_EQ(requests[0].body["stakeGold"], 0);
    EXPECT_EQ(requests[0].body["minLevel"], 5);
}

TEST_F(LobbyCommandFixture, NavigationCommands) {
    run<ChangeLobbyStateCommand>(Json{{"stateName", "MAIN_MENU"}});
    run<ChangeLobbyStateCommand>(Json{{"stateName", "PLAY"}});
    EXPECT_EQ(states->currentState(), &LobbyState::PLAY);
    // An unknown name throws and leaves the history as it was: the step back that follows goes
    // from PLAY to MAIN_MENU.
    EXPECT_THROW(run<ChangeLobbyStateCommand>(Json{{"stateName", "NOWHERE"}}), std::exception);
    run<ShowPrevLobbyStateCommand>();
    EXPECT_EQ(states->currentState(), &LobbyState::MAIN_MENU);
    run<ShowPrevLobbyStateCommand>();
    EXPECT_EQ(states->currentState(), &LobbyState::MAIN_MENU) << "no earlier screen: nothing changes";

    // The history is MAIN_MENU, PLAY again; after a disconnect only the main menu may remain, with
    // no way back to a screen that needs the connection.
    states->setCurrentState(LobbyState::PLAY);
    run<ChangeLobbyStateAfterDisconnectCommand>();
    EXPECT_EQ(states->history(), std::vector<const AbstractState*>{&LobbyState::MAIN_MENU});

    app->setChangeModToCareer(true);
    int modMessages = 0;
    app->addMessageListener(AppModelMessage::SELECTED_MOD_CHANGED, [&](IMessage&) { ++modMessages; });
    // Selecting the mode that is already selected must still send the message, so two equal runs
    // count 2. Either run also settles the pending change to career, which is why the flag ends up
    // false.
    run<UpdateSelectedModCommand>(Json{{"modId", -1}});
    run<UpdateSelectedModCommand>(Json{{"modId", -1}});
    EXPECT_EQ(modMessages, 2) << "the same mode again starts the login again";
    EXPECT_FALSE(app->changeModToCareer());

    run<UpdateSelectedGameTypeCommand>(Json{{"gameType", GameType::TEAM_DEATHMATCH.id()}, {"contestMaxUserCount", 0}});
    EXPECT_EQ(app->selectedGameType(), &GameType::TEAM_DEATHMATCH);
    EXPECT_EQ(app->contestMaxUserCount(), 4) << "0 keeps the contest size";
    // The list is deliberately unsorted: the order of the choice is kept, 3 before 1.
    run<UpdateSelectedMapListCommand>(Json{{"mapIdList", {3, 1}}});
    EXPECT_EQ(*app->selectedMapIdList(), (std::vector<int>{3, 1}));
    // Without a payload the choice becomes a null pointer, not an empty list. Joining a room
    // treats null as no choice and sends the whole catalogue, whereas a contest with an empty list
    // is not created.
    run<UpdateSelectedMapListCommand>();
    EXPECT_EQ(app->selectedMapIdList(), nullptr);
}

} // namespace
} // namespace mrv
