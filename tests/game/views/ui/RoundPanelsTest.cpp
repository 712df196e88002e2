// The round panels on their own, over a room of the test catalogue: the score grid's columns, the winner
// banner's line for each kind of winner, the summary's pages, the lines of the countdown, warm-up and sub-round
// banners, and the mission panel's result and pause views.
#include "devkit/timer/GlobalTimer.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/room/RoomFixture.hpp"
#include "game/views/ui/roundInfo/RoundBannersUI.hpp"
#include "game/views/ui/roundInfo/missionComplete/MissionInfoUI.hpp"
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"
#include "game/views/ui/roundInfo/summary/SummaryUI.hpp"
#include "game/views/ui/roundInfo/winner/WinnerUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/runtime/Random.hpp"
#include "support/UIFixture.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Builds a room and a user from real models and gives them to the views as read-only interfaces. A
// test changes the models and then calls the panel, which reads them when it is shown or updated.
// Views come from the inherited factory, models from a second one.
class RoundPanels : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        installTheme();
        // The pop-up layer, as the busy overlay roots it at start-up.
        popUps = std::make_shared<LayoutGroup>();
        // Fills the stage, so pop-ups are laid out over the whole screen.
        popUps->setSizeToStage(true);
        driver->stage().addChild(popUps);
        PopUpManager::shared().setRoot(popUps);
        testing_player::populateEnumerationsOnce();
        // The factory is a member of the fixture, so the shared pointer to it has a deleter that
        // does nothing. With the default one the member would be deleted when the mapping goes.
        models.mapObject<IAppFactoryImmutable>(std::shared_ptr<AppFactory>(&models, [](AppFactory*) {}),
                                               "modelFactory");
        // The models run on the driver's time, so advancing the driver moves them and the views
        // together.
        models.mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(driver->time())));
        models.mapToValue(typeKey<FrameClock>(), Value::ref(driver->clock()));
        models.mapToValue(typeKey<Random>(), Value::ref(random));
        // The catalogue is filled and mapped before the room is injected, so the room finds it
        // complete when init runs.
        catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
        models.mapObject<IGameItemsSpecModelImmutable>(catalogue);
        room = std::make_shared<WorldRoomModel>();
        models.injectDependencies(*room);
        room->init();
        room->setSelectedMod(&Mod::ARENA_SP);
        user = std::make_shared<UserModel>();
        // User 1 is the local player, which makes a room user joined with id 1 the player's own
        // entry.
        user->setId(1);
        factory.mapObject<IWorldRoomModelImmutable>(room);
        factory.mapObject<IUserModelImmutable>(user);
        factory.mapToValue(typeKey<std::string>(), std::string("./assets/"), "baseAssetsPath");
    }
    void TearDown() override {
        // The mappings refer to clocks that belong to the driver, so they are dropped before the
        // base fixture is torn down.
        models.clear();
        UIFixture::TearDown();
    }
    // The texts the panels look up, as one key and one value per line after a header naming the
    // language. Placeholders are written as ${name}, and the sub-round start line holds ${value}
    // twice so that a test can see how many are filled.
    std::string localeCsv() const override {
        return ";\"en\"\n\"team_blue\";\"Blue team\"\n\"team_red\";\"Red team\"\n\"team_not_specified\";\"Nobody\"\n"
               "\"team_2\";\"Red team\"\n\"winner_title\";\"Winner\"\n\"summary_exp\";\"Experience\"\n"
               "\"summary_money\";\"Rewards\"\n\"round_start_info_in_time\";\"Next round in\"\n"
               "\"round_start_info_soon\";\"Soon\"\n\"contest_will_start\";\"Starts in ${sec} s\"\n"
               "\"contest_waiting\";\"Waiting ${userCount}/${maxUserCount}\"\n"
               "\"sub_round_started_info\";\"Round ${value}, then ${value}\"\n"
               "\"sub_round_finished_info\";\"Round ${value} over\"\n\"sub_round_winner_blue\";\"Blue won\"\n"
               "\"sub_round_winner_red\";\"Red won\"\n\"sub_round_winner_not_specified\";\"A draw\"\n"
               "\"mission_name\";\"Mission ${name}\"\n\"mission_kill_all\";\"Defeat every enemy\"\n";
    }
    // Adds a user built from a record to the room. The room shares ownership, so the returned
    // reference is good only while the room keeps the user.
    RoomUserModel& join(int id, const Team* team, int frags = 0, int deaths = 0) {
        auto u = std::make_shared<RoomUserModel>(
            std::make_shared<const RoomUserVo>(testing_room::userRecord(id, team ? team->id() : 0, frags, deaths)));
        models.injectDependencies(*u);
        u->init();
        room->addUser(u);
        // A record can only carry a team id, and a missing team is written as 0. The null team is
        // therefore set on the model afterwards, once the record has been read.
        if (!team) u->identityModel().setTeam(nullptr);
        return *u;
    }

    std::shared_ptr<LayoutGroup> popUps;
    // Declared before the room and the user, so it is destroyed after them.
    AppFactory models;
    // A fixed seed gives the same sequence in each run.
    Random random{3};
    // Shared with the mapping in the model factory, so data added by a test reaches the models
    // that were given it.
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
    std::shared_ptr<WorldRoomModel> room;
    std::shared_ptr<UserModel> user;
};

// Reads all rows, including unused ones, which give an empty string. The position in the result is
// therefore the row number in the grid.
std::vector<std::string> nicks(const ScoreGridUI& grid) {
    std::vector<std::string> out;
    for (int i = 0; i < ScoreGridUI::GRID_SIZE; ++i)
        out.push_back(grid.row(i).nickButton().label());
    return out;
}

TEST_F(RoundPanels, TheGridRanksDeathmatchAndKeepsEachTeamInItsOwnColumn) {
    room->setGameType(&GameType::DEATHMATCH);
    // The joining order differs from the ranking on purpose. Frags of 1, 5 and 3 for users 2, 1
    // and 3 must come out as u1, u3, u2.
    join(2, nullptr, 1);
    join(1, nullptr, 5);
    join(3, nullptr, 3);
    auto grid = factory.get<ScoreGridUI>();
    grid->show();
    EXPECT_EQ(nicks(*grid), (std::vector<std::string>{"u1", "u3", "u2", "", "", ""}));
    EXPECT_EQ(grid->row(0).placeLabel().text(), "1");
    EXPECT_EQ(grid->row(0).nickButton().styleName(), "SCORE_LIST_DEFAULT_NICKNAME_SELECTED") << "the own row";
    EXPECT_EQ(grid->row(1).nickButton().styleName(), "SCORE_LIST_DEFAULT_NICKNAME");
    EXPECT_EQ(grid->row(3).nickButton().styleName(), "SCORE_LIST_DEFAULT_NICKNAME_DISABLED");
    EXPECT_EQ(grid->row(0).iconPath(), "Ingame/Level_icons_x128/sb-level-0.png");
    grid->update();
    grid->update(); // two refills before the rows are drawn
    for (int i = 0; i < 3; ++i) {
        // The row hands out a const button, but the icon is made only when the button is
        // validated, so the const is cast away to force that now.
        auto& nick = const_cast<Button&>(grid->row(i).nickButton());
        nick.validate();
        ASSERT_TRUE(nick.currentIcon()) << i;
        // Guards against scaling that builds up: halving again on each refill would give 0.25 or
        // less instead of 0.5.
        EXPECT_DOUBLE_EQ(nick.currentIcon()->scaleX(), 0.5) << "the level icon stays at half size: " << i;
    }

    // A fourth blue and a user without a team must not push the red team out of its column.
    room->setGameType(&GameType::TEAM_DEATHMATCH);
    for (int id = 4; id <= 5; ++id)
        join(id, &Team::BLUE);
    // Users 1 and 3 join 4 and 5 in blue, which makes four blues for three rows, while user 2
    // still has no team.
    room->getUserById(1)->identityModel().setTeam(&Team::BLUE);
    room->getUserById(3)->identityModel().setTeam(&Team::BLUE);
    join(7, &Team::RED, 2);
    grid->update();
    const auto rows = nicks(*grid);
    // Rows 0 to 2 are the blue column and row 3 starts the red one. An empty row 4 shows that
    // neither the fourth blue nor the user without a team has spilled over.
    EXPECT_EQ(rows[3], "u7");
    EXPECT_EQ(rows[4], "");
    // Only the start of the style name is compared, because the ending varies with the row, as for
    // the player's own entry. Searching backwards from position 0 can match nowhere but at the
    // start.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid->row(i).nickButton().styleName().rfind("SCORE_LIST_BLUE_NICKNAME", 0), 0u) << i;
    EXPECT_FALSE(grid->row(0).placeLabel().visible()) << "team games show no places";
}

TEST_F(RoundPanels, TheGridsAutomaticShowEndsOnlyWhenNotCutShort) {
    room->setGameType(&GameType::DEATHMATCH);
    auto grid = factory.get<ScoreGridUI>();
    int completed = 0;
    grid->addMessageListener(ScoreGridUIMessage::SHOW_TIMER_COMPLETE, [&](IMessage&) { ++completed; });
    grid->showAndAutoHide();
    driver->advance(2);
    grid->hide();
    // Five seconds after the first show, which is later than the 4.7 s in which a full show ends
    // below. A timer that survived the hide would have reported by now.
    driver->advance(3);
    EXPECT_EQ(completed, 0) << "a hide ends the show without its message";
    grid->showAndAutoHide();
    driver->advance(4.7);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(grid->canvas().visible());
}

TEST_F(RoundPanels, TheWinnerLineFollowsTheGameTypeAndTheWinner) {
    // One row of the table: the state put into the room, then the style and text expected on the
    // banner.
    struct Case {
        const GameType* type;
        const Team* winnerTeam;
        bool winnerUser;
        std::string style, text;
    };
    // The cases that name a winning user look up id 1 in the room's user map, so that user has to
    // be there first.
    join(1, nullptr);
    // Deathmatch takes the name of the winning user, or an empty text without one. Team games take
    // the team's name, with a text of its own for the unspecified team, and elimination without a
    // winning team falls to red.
    const std::vector<Case> cases{
        {&GameType::DEATHMATCH, nullptr, true, "WINNER_TEXT_NOT_SPECIFIED", "u1"},
        {&GameType::DEATHMATCH, nullptr, false, "WINNER_TEXT_NOT_SPECIFIED", ""},
        {&GameType::TEAM_DEATHMATCH, &Team::BLUE, false, "WINNER_TEXT_BLUE", "Blue team"},
        {&GameType::CAPTURE_THE_FLAG, &Team::NOT_SPECIFIED, false, "WINNER_TEXT_NOT_SPECIFIED", "Nobody"},
        {&GameType::ELIMINATION, nullptr, false, "WINNER_TEXT_RED", "Red team"},
    };
    auto banner = factory.get<WinnerUI>();
    // One banner is shown again for each case, so a style or text left over from the case before
    // would be noticed, above all in the row with the empty name.
    for (const Case& c : cases) {
        room->setGameType(c.type);
        room->roundModel().setWinnerTeam(c.winnerTeam);
        room->roundModel().setWinner(c.winnerUser ? room->userMapImmutable().at(1) : nullptr);
        banner->show();
        EXPECT_EQ(banner->textLabel().styleName(), c.style) << c.type->name();
        EXPECT_EQ(banner->textLabel().text(), c.text) << c.type->name();
        EXPECT_TRUE(banner->textLabel().visible()) << c.type->name() << ": the name plate shows, empty or not";
    }
    int completed = 0;
    // The listener is added after the loop, so the count covers only the last show, which then
    // runs out within 3.6 s.
    banner->addMessageListener(WinnerUIMessage::SHOW_TIMER_COMPLETE, [&](IMessage&) { ++completed; });
    EXPECT_TRUE(banner->isShown());
    EXPECT_DOUBLE_EQ(banner->canvas().alpha(), 0) << "transparent for the first half second";
    driver->advance(3.6);
    EXPECT_FALSE(banner->isShown());
    EXPECT_EQ(completed, 1);
}

TEST_F(RoundPanels, TheSummaryTurnsItsPagesAndStopsWhenThePlayerHasLeft) {
    room->setGameType(&GameType::DEATHMATCH);
    RoomUserModel& me = join(1, nullptr, 2);
    // The local player is listed in the room both as a user and as a player, and the two entries
    // are removed separately further down.
    room->addPlayer(room->getUserById(1));
    me.conditionModel().setSilver(50, true);
    auto summary = factory.get<SummaryUI>();
    summary->show();
    EXPECT_EQ(summary->currentRewardType(), SummaryUI::ROUND_EXP);
    EXPECT_EQ(summary->rewardTypeLabel().text(), "Experience");
    EXPECT_FALSE(summary->doubleRewardButton().visible());
    // Just over 3 s, enough for one turn from the experience page to the money page.
    driver->advance(3.1);
    EXPECT_EQ(summary->currentRewardType(), SummaryUI::ROUND_MONEY);
    EXPECT_EQ(summary->coinsLabel().text(), "50");
    EXPECT_TRUE(summary->doubleRewardButton().visible()) << "coins to double, no contest";
    EXPECT_FALSE(summary->levelGroup().visible());

    // The player leaves while the pages turn: the next turn finds no record and the turning stops.
    room->removePlayer(me);
    // The last use of the reference: once the room has let go of the user, it may no longer point
    // to a live object.
    room->removeUser(me);
    driver->advance(3.1);
    EXPECT_EQ(summary->currentRewardType(), SummaryUI::ROUND_EXP);
    driver->advance(6.5);
    EXPECT_EQ(summary->currentRewardType(), SummaryUI::ROUND_EXP) << "no more turns";
}

TEST_F(RoundPanels, TheBannersWriteTheirLinesAndTheSubRoundBandGoes3SecondsAfterItsLatestShowing) {
    // The next-round countdown: the seconds after their text, or the no-time text alone.
    auto timer = factory.get<TimerUI>();
    // The counting case comes last, so the texts checked after the loop belong to a delay of 1.
    // Zero and negative delays both count as no time.
    for (const int delay : {0, -3, 1}) {
        timer->setNextRoundDelay(delay);
        const bool counting = delay > 0;
        EXPECT_EQ(timer->roundStartInfoLabel().visible(), counting) << delay;
        EXPECT_EQ(timer->roundStartInfoTime().visible(), counting) << delay;
        EXPECT_EQ(timer->roundStartInfoLabelNoTime().visible(), !counting) << delay;
    }
    EXPECT_EQ(timer->roundStartInfoLabel().text(), "Next round in");
    EXPECT_EQ(timer->roundStartInfoTime().text(), "1");

    // The warm-up's one line: the latest of the countdown and the users awaited stands.
    auto warmUp = factory.get<WarmUpUI>();
    warmUp->setRoundStartDelay(10);
    EXPECT_EQ(warmUp->infoLabel().text(), "Starts in 10 s");
    warmUp->setUserCount(3, 8);
    EXPECT_EQ(warmUp->infoLabel().text(), "Waiting 3/8");
    warmUp->setRoundStartDelay(9);
    EXPECT_EQ(warmUp->infoLabel().text(), "Starts in 9 s");

    // The sub-round band: the number shown is one more than the room's, and the winner picks the band.
    struct Case {
        const Team* winner;
        std::string band, line;
    };
    const std::vector<Case> cases{
        {&Team::BLUE, "Ingame/Elimination/blue-team-won-2-2-2x2.png", "Blue won"},
        {&Team::RED, "Ingame/Elimination/red-team-won-2-2-2x2.png", "Red won"},
        {&Team::NOT_SPECIFIED, "Ingame/Elimination/next-round-2-2-2x2.png", "A draw"},
    };
    auto band = factory.get<SubRoundInfoUI>();
    driver->stage().addChild(band->canvasPtr());
    // The room counts sub-rounds from 0, so 2 is shown as 3. The same band is reused for the three
    // winners, and each showing must replace the style and the line of the one before.
    for (const Case& c : cases) {
        band->roundFinished(2, *c.winner);
        EXPECT_EQ(band->band().styleName(), c.band) << c.line;
        EXPECT_EQ(band->finishedLabel().text(), "Round 3 over");
        EXPECT_EQ(band->winnerTeamLabel().text(), c.line);
        EXPECT_TRUE(band->winnerTeamLabel().visible());
        EXPECT_FALSE(band->startedLabel().visible());
    }
    // Two seconds into the last finished band, the started line takes its place and the finished
    // and winner lines must go.
    driver->advance(2);
    band->roundStarted(0);
    EXPECT_EQ(band->startedLabel().text(), "Round 1, then ${value}") << "only the first placeholder is filled";
    EXPECT_EQ(band->band().styleName(), "Ingame/Elimination/next-round-2-2-2x2.png");
    EXPECT_FALSE(band->finishedLabel().visible());
    EXPECT_FALSE(band->winnerTeamLabel().visible());
    // Four seconds after the finished band but only two after the started one. Without a restart
    // of the time the band would have gone at 3 s, and the next 1.2 s bring it to 3.2 s.
    driver->advance(2);
    EXPECT_TRUE(band->isShown()) << "a new showing restarts the 3 s";
    driver->advance(1.2);
    EXPECT_FALSE(band->isShown());
}

// Takes one panel through a repeated win, a win with a new tier, a failure and a pause. The panel
// is kept throughout, so each view must also clear what the previous one showed.
TEST_F(RoundPanels, TheMissionResultShowsStarsAndTheNewTiersRewardsOrTheProgressWithUpgradeOnlyOnline) {
    catalogue->populateSinglePlayerMapsMap(testing_room::parse(testing_room::singlePlayerMaps));
    // Mapped before the user is injected, since the user takes its dependencies from this factory.
    // The fixture creates the user without injecting it, and only this test needs more than its
    // id.
    models.mapObject<GlobalTimer>(std::make_shared<GlobalTimer>());
    models.injectDependencies(*user);
    // Mission 101 and the next one, 102, are the profile's; 101's medium tier is already received.
    user->setCurrentProfileData(
        std::make_shared<const ProfileVo>(testing_player::parse(testing_player::profileRecord)));
    room->setSelectedMod(&Mod::SINGLE);
    room->setGameType(&GameType::MISSION);
    room->setMapId(101);
    // Replaces the result held by the room and leaves the panel alone. The panel picks it up at
    // its next showComplete, or when a change of the network state rebuilds it.
    auto finish = [&](int stars) {
        auto result = std::make_shared<MissionCompleteVo>();
        result->setData(Json{{"stars", stars}});
        room->setMissionCompleteData(result);
    };
    auto panel = factory.get<MissionInfoUI>();
    driver->stage().addChild(panel->canvasPtr());
    // Writes the three stars as a short text, a star for a lit one and a dot for the rest, so one
    // win reads "*..".
    auto starsShown = [&] {
        std::string out;
        for (int i = 0; i < 3; ++i)
            out += panel->star(i).styleName() == "Ingame/Missions/mission-summary-star.png" ? '*' : '.';
        return out;
    };

    // Won again without a new tier: one star, and the reward-already-gained line instead of the rewards.
    finish(1);
    panel->showComplete();
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(starsShown(), "*..");
    EXPECT_TRUE(panel->rewardAlreadyGainedGroup().visible());
    EXPECT_FALSE(panel->rewardGroup().visible());
    EXPECT_TRUE(panel->nextButton().visible()) << "the profile holds mission 102";
    EXPECT_FALSE(panel->upgradeButton().visible());

    // The high tier newly reached: three stars at most, and each reward that is not 0.
    ProfileMissionModel* record = user->currentProfile()->getMissionById(101);
    // The record is a pointer that may be null, so the test stops here before using it.
    ASSERT_TRUE(record);
    record->setRewardReceived(MissionRewardType::HIGH);
    // Five is more than the panel has stars for, and the result is shown as three.
    finish(5);
    panel->showComplete();
    EXPECT_EQ(starsShown(), "***");
    EXPECT_FALSE(panel->rewardAlreadyGainedGroup().visible());
    EXPECT_TRUE(panel->rewardGroup().visible());
    EXPECT_EQ(panel->expLabel().text(), "30");
    EXPECT_EQ(panel->coinsLabel().text(), "300");
    EXPECT_EQ(panel->cashLabel().text(), "2");
    EXPECT_TRUE(panel->expGroup().visible() && panel->coinsGroup().visible() && panel->cashGroup().visible());

    // Failed: the cross and the progress; the upgrade button only while online.
    finish(0);
    panel->appOnline(false);
    EXPECT_TRUE(panel->crossIcon().visible());
    EXPECT_FALSE(panel->starsGroup().visible());
    EXPECT_FALSE(panel->nextButton().visible());
    EXPECT_TRUE(panel->progressValueLabel().visible());
    EXPECT_FALSE(panel->upgradeButton().visible());
    panel->appOnline(true);
    EXPECT_TRUE(panel->upgradeButton().visible()) << "the network's return rebuilds the result";

    // The pause view: the mission's number and goal, and the replay button alone.
    panel->showPause();
    // The title carries the mission's number, 1, and not the map id 101.
    EXPECT_EQ(panel->missionNameLabel().text(), "Mission 1");
    EXPECT_EQ(panel->missionDescriptionLabel().text(), "Defeat every enemy");
    // The panel was last told that it is online, so the upgrade button is hidden here by the pause
    // view itself and not by the network state.
    EXPECT_FALSE(panel->upgradeButton().visible() || panel->nextButton().visible());
    EXPECT_TRUE(panel->replayButton().visible());
    panel->hide();
    // The same call rebuilt the open panel before. After a hide it must not bring the panel back.
    panel->appOnline(false);
    EXPECT_FALSE(panel->isShown()) << "a hidden panel is not rebuilt";
}

} // namespace
} // namespace mrv
