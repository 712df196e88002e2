// The HUD's mediator in a real game context: it follows the round's clock to the two-step match point, leaves
// a finished round by itself when the player is to return to the lobby, turns the HUD's buttons and the back key
// into the context's view messages, and fills the kill feed, the money plates and the HUD's rules from the room.
#include "MatchFixture.hpp"

#include "game/controlkit/controls/ValueLabel.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/eventFeed/MapConsoleModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/hud/KillFeed.hpp"
#include "game/views/ui/hud/ScorePlates.hpp"
#include "game/views/ui/hud/WeaponCarousel.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/controls/ToggleSwitch.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace mrv::testing_match {
namespace {

using testing_room::userRecord;

// Drives the in-game HUD end to end: a test builds a room, shows the game layer, changes a model
// or triggers a control, then reads the widgets or the messages that came out. SetUp registers its
// listeners before a room is entered, and they fill sent with message names and data with
// payloads. Tests with the usual two users begin with play(); those needing another roster or
// record call enter, buildWith and show themselves, in that order. Waits are crossed with
// driver.advance, so the seconds passed to it add up over a test.
struct InGameUIViewTest : MatchFixture {
    std::vector<std::string> sent;
    std::vector<Json> data;

    void SetUp() override {
        MatchFixture::SetUp();
        // Only the types in this list are recorded, so an empty sent means that none of these went
        // out and says nothing of other messages.
        for (const MessageType* type : {&InGameUIViewMessage::CONTROLS_CLICKED, &InGameUIViewMessage::MUSIC_CLICKED,
                                        &InGameUIViewMessage::SOUND_EFFECTS_CLICKED, &InGameUIViewMessage::SFX_CLICKED,
                                        &InGameUIViewMessage::EXIT_CLICKED, &InGameUIViewMessage::RELOAD_CLICKED,
                                        &InGameUIViewMessage::GRENADE_CLICKED, &InGameUIViewMessage::ROUND_INFO_CLICKED,
                                        &InGameUIViewMessage::CHAT, &InGameUIViewMessage::SELECTED_WEAPON_CHANGED,
                                        &InGameUIViewMessage::SUB_ROUND_TIMER_EXPIRED})
            context->addMessageListener(*type, [this](IMessage& m) {
                sent.push_back(std::string(m.type().name()));
                // A message without a JSON payload still adds a null entry, which keeps data[i]
                // the payload of sent[i].
                data.push_back(m.data().isJson() ? m.data().asJson() : Json());
            });
    }

    /// A deathmatch map (a mission in the single mode) with the local player and one other user, its layer shown.
    void play(const Mod& mod = Mod::ARENA_SP, int mapId = 1) {
        enter(mod, mapId);
        // The local player is user 1 on team 1 and the other is user 2 on team 2. The room is
        // built before the layer is shown, because showing it is when the view takes up the
        // player's record.
        buildWith(smallLevel(), Json::array({userRecord(1, 1), userRecord(2, 2)}), mod == Mod::SINGLE ? 0 : 1);
        layer().show();
    }
    /// The game layer the views were given.
    ContextViewContainer& layer() { return *views->get<ContextViewContainer>("gameViewContainer"); }
    // The context hands its view out as const, while the tests have to trigger controls and
    // dispatch messages on it. The pointer is dereferenced unchecked, so call this only once the
    // context has its view.
    InGameUIView& view() { return const_cast<InGameUIView&>(*context->inGameUIView()); }
    InGameUI& hud() { return view().inGameUI(); }
    RoundModel& round() { return room().roundModel(); }
    // The label shows the full limit at once: with 2 it reads 00:02 before any time is advanced.
    void startTimedRound(int seconds) {
        // Started and reset in one go, as a round-start answer does: the clock hangs on the timer once.
        round().setTimeLimit(seconds);
        round().setCurrentState(&RoundState::STARTED);
        round().reset();
    }
    std::string timeShown() { return hud().dmScoreGroup().timeLabel().text(); }
};

TEST_F(InGameUIViewTest, TheRoundClockRunsToZeroThenTheBadgeAndLaterTheLabelShowTheMatchPoint) {
    play();
    startTimedRound(2);
    EXPECT_TRUE(view().roundClockRunning());
    EXPECT_EQ(timeShown(), "00:02");
    // Slightly more than the limit, so that the tick reading 0 falls inside the step instead of on
    // its edge.
    driver.advance(2.05);
    EXPECT_EQ(timeShown(), "00:00") << "0 is shown at the tick that reads it";
    // The clock stops by itself at 0 although the round is still in its started state; the match
    // point runs on its own delays from here.
    EXPECT_FALSE(view().roundClockRunning());
    EXPECT_FALSE(view().eventEffectUI().badge().visible());
    // The clock read 0 at 2 s and this brings the total to 4.15 s, so 2.15 s have passed: enough
    // for the badge at 2 s, far too little for the label at 6.5 s.
    driver.advance(2.1);
    EXPECT_TRUE(view().eventEffectUI().badge().visible()) << "the badge 2 s after the clock read 0";
    EXPECT_EQ(view().eventEffectUI().badge().styleName(), "Ingame/HUD/match-point.png");
    EXPECT_FALSE(hud().matchPointLabel().visible());
    // The total is now 8.65 s, which is 6.65 s after the clock read 0 and just past the label's
    // 6.5 s.
    driver.advance(4.5);
    EXPECT_TRUE(hud().matchPointLabel().visible()) << "the label 6.5 s after the clock read 0";

    // The end of the round takes everything of the round away.
    round().setCurrentState(&RoundState::FINISHED);
    EXPECT_FALSE(hud().matchPointLabel().visible());
    EXPECT_FALSE(hud().dmScoreGroup().visible());
    EXPECT_FALSE(hud().roundInfoBtn().visible());
}

TEST_F(InGameUIViewTest, ARoundThatFinishesBeforeTheBadgeShowsNoMatchPoint) {
    play();
    startTimedRound(1);
    driver.advance(1.05);
    ASSERT_EQ(timeShown(), "00:00");
    // The round finishes about 1 s after the clock read 0, inside the 2 s wait for the badge.
    driver.advance(1);
    round().setCurrentState(&RoundState::FINISHED);
    // Long enough to pass both the 2 s and the 6.5 s step, so a step that outlived the finish
    // would show up in the checks below.
    driver.advance(8);
    EXPECT_FALSE(view().eventEffectUI().badge().visible());
    EXPECT_FALSE(hud().matchPointLabel().visible());
    EXPECT_FALSE(view().matchPointPending());
}

TEST_F(InGameUIViewTest, AFinishedRoundLeavesByItselfAfter19SecondsUnlessARoundStartsOrTheLayerGoes) {
    play();
    round().setCurrentState(&RoundState::STARTED);
    // Set while the round still runs, so that the finish on the next line finds it and begins the
    // wait.
    app->setReturnPlayerToLobbyOnRoundComplete(true);
    round().setCurrentState(&RoundState::FINISHED);
    ASSERT_TRUE(view().autoExitPending());
    driver.advance(10);
    round().setCurrentState(&RoundState::STARTED);
    EXPECT_FALSE(view().autoExitPending()) << "a round start cancels it";

    round().setCurrentState(&RoundState::FINISHED);
    // This also proves the cancel. Had the first wait survived with its 10 s already spent, it
    // would have fired 9 s into this step; the new wait counts from its own finish and has 0.5 s
    // left.
    driver.advance(18.5);
    EXPECT_TRUE(sent.empty());
    driver.advance(1);
    EXPECT_EQ(sent, (std::vector<std::string>{"EXIT_CLICKED"}));

    sent.clear();
    // The round goes back to started first, so that finishing it is a change of state again and
    // begins a fresh wait for the hidden layer to cancel.
    round().setCurrentState(&RoundState::STARTED);
    round().setCurrentState(&RoundState::FINISHED);
    layer().hide();
    driver.advance(20);
    EXPECT_TRUE(sent.empty()) << "hiding the layer cancels it";
}

TEST_F(InGameUIViewTest, TheBackKeyAsksForTheRoundPanelDuringARoundAndLeavesAfterIt) {
    play();
    round().setCurrentState(&RoundState::STARTED);
    driver.press(27);
    round().setCurrentState(&RoundState::FINISHED);
    driver.press(27);
    EXPECT_EQ(sent, (std::vector<std::string>{"ROUND_INFO_CLICKED", "EXIT_CLICKED"}));
    // The round is still finished here, so with the layer shown the same key would send
    // EXIT_CLICKED again.
    layer().hide();
    sent.clear();
    driver.press(27);
    EXPECT_TRUE(sent.empty()) << "nothing while the game layer is hidden";
}

TEST_F(InGameUIViewTest, TheButtonsBecomeViewMessagesWithTheUserAndTheSoundButtonFlipsBoth) {
    play();
    hud().soundEffectsBtn().trigger();
    hud().reloadBtn().trigger();
    hud().grenadeBtn().trigger();
    hud().roundInfoBtn().trigger();
    EXPECT_EQ(sent, (std::vector<std::string>{"SOUND_EFFECTS_CLICKED", "MUSIC_CLICKED", "RELOAD_CLICKED",
                                              "GRENADE_CLICKED", "ROUND_INFO_CLICKED"}));
    // The sound button sent two messages, effects and then music, which puts reload at index 2 and
    // grenade at index 3. The default of -1 makes a payload without a userId fail the check.
    EXPECT_EQ(data[2].value("userId", -1), 1);
    EXPECT_EQ(data[3].value("userId", -1), 1);

    // The emoji strip sends the code and puts the pick first.
    sent.clear();
    // Both lists are cleared together; otherwise data[0] below would still be the payload of the
    // sound button's first message.
    data.clear();
    // The pick at index 3 moves to the front and pushes the former first emoji, :woohoo:, to
    // second place. Dropping the selection back to -1 afterwards sends no second CHAT.
    hud().smilesList().setSelectedIndex(3);
    ASSERT_EQ(sent, (std::vector<std::string>{"CHAT"}));
    EXPECT_EQ(data[0].value("message", ""), ":cry:");
    EXPECT_EQ(hud().emojiOrder().front(), ":cry:");
    EXPECT_EQ(hud().emojiOrder()[1], ":woohoo:");
    EXPECT_EQ(hud().smilesList().selectedIndex(), -1) << "the same emoji can be picked again at once";
}

TEST_F(InGameUIViewTest, TheSettingsButtonsFlipTheSettingsAndTheirLooksFollow) {
    play();
    // Turned on first, so that finding it off below can only come from switching to the
    // alternative controls.
    settings->setCrouchWithJoystick(true);
    // The starting value of the music is remembered and compared, while the checks on sfx and
    // effects count on both starting switched on.
    const bool music = settings->music();
    hud().sfxBtn().trigger();
    EXPECT_FALSE(settings->sfx());
    EXPECT_EQ(hud().sfxBtn().styleName(), "INGAME_SFX_OFF");
    hud().soundEffectsBtn().trigger();
    EXPECT_FALSE(settings->effects());
    EXPECT_NE(settings->music(), music) << "one button flips the music too";
    EXPECT_EQ(hud().soundEffectsBtn().styleName(), "INGAME_SCOREBOARD_MUSIC_OFF");
    // Selects the opposite of the present state, as a tap on the toggle would, so that the
    // selection really changes.
    hud().controlsBtn().setSelected(!hud().controlsBtn().isSelected());
    EXPECT_TRUE(settings->alternativeControls());
    EXPECT_FALSE(settings->crouchWithJoystick()) << "the alternative controls have no joystick crouch";
    EXPECT_EQ(hud().controlsBtn().styleName(), "SETTINGS_SWITCH_ON_SMALL");
    EXPECT_TRUE(hud().toggleCrouchBtn().visible());
}

TEST_F(InGameUIViewTest, AnEliminationSubRoundClockExpiresOnceAndShowsItsRowsWhileItRuns) {
    enter(Mod::ARENA_SP, 1);
    // Three users with two of them on team 2, which play() cannot give, so the steps are written
    // out here.
    buildWith(smallLevel(), Json::array({userRecord(1, 1), userRecord(2, 2), userRecord(3, 2)}), 4);
    layer().show();
    round().setCurrentState(&RoundState::STARTED);
    SubRoundModel& sub = room().subRoundModel();
    sub.setTimeLimit(1);
    sub.setCurrentState(&RoundState::STARTED);
    sub.reset();
    EXPECT_TRUE(hud().elmScoreGroup().visible());
    EXPECT_TRUE(hud().blueTeamUsersGroup().visible());
    // Slots count from 0: two red users fill slots 0 and 1, and slot 2 stays hidden.
    EXPECT_TRUE(hud().redTeamUsersGroup().slot(1).visible()) << "two red users";
    EXPECT_FALSE(hud().redTeamUsersGroup().slot(2).visible());
    // Three times the 1 s limit, which leaves a clock that went on at 0 time to send its expiry
    // again; the count of exactly 1 rules that out.
    driver.advance(3.1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "SUB_ROUND_TIMER_EXPIRED"), 1);
    EXPECT_EQ(hud().elmScoreGroup().timerLabel().text(), "00:00");
    EXPECT_EQ(hud().elmScoreGroup().timerLabel().styleName(), "SUB_ROUND_TIMER_RED");
    sub.setCurrentState(&RoundState::FINISHED);
    EXPECT_FALSE(hud().blueTeamUsersGroup().visible());
    EXPECT_FALSE(view().subRoundClockRunning());
}

TEST_F(InGameUIViewTest, ASpectatorSeesNoActionControlsAndTheRoundPanelOnlyHidesTheFeed) {
    // Set before play(), so that the layer is first shown to a spectator rather than to a player
    // who becomes one later.
    user->setIsSpectator(true);
    play();
    EXPECT_TRUE(hud().spectateIcon().visible());
    EXPECT_FALSE(hud().weaponList().visible());
    EXPECT_FALSE(hud().chatBtn().visible());
    // For a player the same message also hides the action controls and shows the settings group,
    // as the kill feed test checks; for a spectator only the feed goes.
    view().dispatchMessage(RoundInfoViewMessage::SCORE_SHOWN);
    EXPECT_FALSE(view().logUI().canvas().visible());
    EXPECT_FALSE(hud().actionComponentsHidden());
    EXPECT_FALSE(hud().settingsGroup().visible());
    view().dispatchMessage(RoundInfoViewMessage::WINNER_SHOWN);
    EXPECT_TRUE(hud().actionComponentsHidden()) << "the winner banner hides the controls for everyone";
    // A step of the spectator's empty carousel asks for no weapon.
    driver.keyUp(InGameWeaponListUI::KEY_NEXT);
    EXPECT_TRUE(sent.empty());
}

TEST_F(InGameUIViewTest, ABossMissionShowsTheBossesLostHealthRoundedHalfUp) {
    enter(Mod::SINGLE, 104);
    Json boss = userRecord(2, 2);
    boss["maxHealth"] = 200;
    boss["health"] = 200;
    buildWith(smallLevel(), Json::array({userRecord(1, 1), boss}), 0);
    layer().show();
    room().reset();
    round().setCurrentState(&RoundState::STARTED);
    EXPECT_EQ(hud().missionInfoGroup().topLabel().text(), "0%");
    auto& bossCondition = const_cast<ConditionModel&>(room().getUserByIdImmutable(2)->conditionModelImmutable());
    // 25 of 200 health is lost, which is 12.5%, and rounding half up gives 13%. Cutting off the
    // fraction would give 12%.
    bossCondition.setHealth(175);
    EXPECT_EQ(hud().missionInfoGroup().topLabel().text(), "13%") << "12.5 rounds up";
    auto& mine = const_cast<ConditionModel&>(room().getUserByIdImmutable(1)->conditionModelImmutable());
    // Half of the boss's health is gone before the label is remembered, so a change to the
    // player's own health that leaked into it would alter the text.
    bossCondition.setHealth(100);
    const std::string shown = hud().missionInfoGroup().topLabel().text();
    mine.setHealth(50);
    EXPECT_EQ(hud().missionInfoGroup().topLabel().text(), shown) << "the player's own health is not followed";
}

TEST_F(InGameUIViewTest, AMissionsLivesRowLosesItsIconsFromTheRight) {
    play(Mod::SINGLE, 101);
    // A new round resets the room, which gives the player the map's lives.
    room().reset();
    round().setCurrentState(&RoundState::STARTED);
    ASSERT_EQ(hud().livesGroup().numChildren(), 3);
    EXPECT_TRUE(hud().livesGroup().visible());
    room().decreasePlayerLives();
    // The cast is unchecked and relies on the row holding nothing but LayoutGroup children. Index
    // 0 is the leftmost icon and the last one to be lost.
    auto icon = [&](int i) { return static_cast<LayoutGroup*>(hud().livesGroup().childAt(i))->styleName(); };
    EXPECT_EQ(icon(1), "Ingame/Missions/life-icon.png");
    EXPECT_EQ(icon(2), "Ingame/Missions/no-life-icon.png");
    room().decreasePlayerLives();
    // With the earlier call this makes three losses out of three lives, so even the leftmost icon
    // turns into the lost one.
    room().decreasePlayerLives();
    EXPECT_EQ(icon(0), "Ingame/Missions/no-life-icon.png");
    EXPECT_TRUE(hud().missionInfoGroup().visible()) << "a mission with a type shows its panel";
    EXPECT_EQ(hud().missionInfoGroup().topLabel().text(), std::to_string(room().totalBots()));
}

TEST_F(InGameUIViewTest, TheKillFeedShowsKillsAlwaysAndJoinsOutsideSinglePlayer) {
    play();
    MapConsoleModel& console = const_cast<MapConsoleModel&>(context->mapConsoleModelImmutable());
    Json join{{"nick", "newcomer"}};
    console.addMessage(MapConsoleMessageType::USER_JOINED, &join);
    Json kill{{"killerNick", "u1"}, {"victimNick", "u2"}, {"attackType", nullptr},
              {"isHeadShot", true}, {"isSuicide", false}, {"isCritical", true}};
    // Sent after the join, so the kill takes row 0 and the join moves down to row 1.
    console.addMessage(MapConsoleMessageType::KILL, &kill);
    const auto rows = view().logUI().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->kindIcon().styleName(), "Ingame/HUD/headshot-icon.png") << "newest first";
    EXPECT_TRUE(rows[0]->criticalIcon().visible());
    EXPECT_EQ(rows[1]->styleName(), "LOG_JOINED");

    // The round panel hides the feed and brings it back.
    view().dispatchMessage(RoundInfoViewMessage::SCORE_SHOWN);
    EXPECT_FALSE(view().logUI().canvas().visible());
    EXPECT_TRUE(hud().settingsGroup().visible());
    EXPECT_TRUE(hud().actionComponentsHidden());
    view().dispatchMessage(RoundInfoViewMessage::SCORE_HIDDEN);
    EXPECT_TRUE(view().logUI().canvas().visible());
    EXPECT_FALSE(hud().settingsGroup().visible());

    layer().hide();
    EXPECT_TRUE(view().logUI().rows().empty()) << "hiding the layer clears the feed";
}

TEST_F(InGameUIViewTest, SinglePlayerHidesChatEmojiAndStreakAndDropsJoinLines) {
    play(Mod::SINGLE, 101);
    EXPECT_FALSE(hud().chatBtn().visible());
    EXPECT_FALSE(hud().smilesGroup().visible());
    // A streak of 3 is set first, so the group stays hidden because of the mode and not because
    // there is no streak to show.
    hud().updateKillStreakValue(3).updateKillStreakGroup();
    EXPECT_FALSE(hud().killStreakGroup().visible());
    MapConsoleModel& console = const_cast<MapConsoleModel&>(context->mapConsoleModelImmutable());
    Json join{{"nick", "newcomer"}};
    // The same join line makes a row in the arena test above; here it is dropped.
    console.addMessage(MapConsoleMessageType::USER_JOINED, &join);
    EXPECT_TRUE(view().logUI().rows().empty());
}

TEST_F(InGameUIViewTest, OnlyTheLocalUsersMoneyReachesThePlatesWhichShowInCareerWhileActionsAreHidden) {
    play(Mod::CAREER);
    auto& other = const_cast<ConditionModel&>(room().getUserByIdImmutable(2)->conditionModelImmutable());
    other.setSilver(999, false);
    auto& mine = const_cast<ConditionModel&>(room().getUserByIdImmutable(1)->conditionModelImmutable());
    mine.setSilver(120, false);
    EXPECT_EQ(hud().silverLabel().value(), 120);
    EXPECT_FALSE(hud().silverGroup().visible());
    // In career the plates take turns with the action controls: hiding the controls brings silver
    // and gold up, and showing them again takes the plates away. The reload button is checked for
    // being disabled, not for being hidden.
    hud().hideActionComponents();
    EXPECT_TRUE(hud().silverGroup().visible());
    EXPECT_TRUE(hud().goldGroup().visible());
    EXPECT_EQ(hud().roundInfoBtn().styleName(), "SCORE_GRID_SELECTED");
    EXPECT_FALSE(hud().reloadBtn().enabled());
    hud().showActionComponents();
    EXPECT_FALSE(hud().silverGroup().visible());
    EXPECT_TRUE(hud().grenadeBtn().visible());
    EXPECT_EQ(hud().grenadeCountLabel().text(), "0") << "no grenades still shows the button with 0";
}

// A player's record that no shared owner holds is left unfollowed when the layer shows, which still shows the
// player's controls instead of failing.
TEST_F(InGameUIViewTest, APlayersRecordThatNothingSharesLeavesTheLayerShowing) {
    enter(Mod::ARENA_SP, 1);
    // Only user 2 is built into the room, which leaves the local player's place free for the
    // record added by hand below.
    buildWith(smallLevel(), Json::array({userRecord(2, 2)}));
    RoomUserModel mine(std::make_shared<const RoomUserVo>(userRecord(1, 1)));
    factory->injectDependencies(mine);
    mine.init();
    // An aliasing shared_ptr with an empty owner points at mine but counts no references. It is
    // not null, yet a weak_ptr taken from it is already expired, and dropping it never deletes the
    // object on the stack.
    room().addPlayer(std::shared_ptr<RoomUserModel>(std::shared_ptr<void>(), &mine));
    // Makes sure the room does find the player, so the test covers a record without an owner and
    // not a missing one.
    ASSERT_EQ(room().getPlayerByIdImmutable(user->id()), &mine);

    EXPECT_NO_THROW(layer().show());
    EXPECT_TRUE(hud().weaponList().visible()) << "the player's controls are shown";
    EXPECT_FALSE(hud().spectateIcon().visible());
    EXPECT_NO_THROW(layer().hide());
    // mine ends with this test body while the fixture's room lives on, so it has to leave the room
    // first or the room would keep a dangling pointer.
    room().removePlayer(mine);
}

} // namespace
} // namespace mrv::testing_match
