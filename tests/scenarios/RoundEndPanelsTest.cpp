// The real application on the test runtime plays a practice round to its end and a mission to its result: the
// winner banner, the score grid, the summary and the toggle follow each other on the round panels, and the
// mission result's next button leaves the map for the next mission. With offscreen GL each panel is also saved
// as a picture under <build>/pictures.
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"
#include "game/views/ui/roundInfo/RoundBannersUI.hpp"
#include "game/views/ui/roundInfo/missionComplete/MissionInfoUI.hpp"
#include "game/views/ui/roundInfo/missionSpecialReward/MissionSpecialRewardUI.hpp"
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"
#include "game/views/ui/roundInfo/summary/SummaryUI.hpp"
#include "game/views/ui/roundInfo/toggle/GridAndSummaryToggleUI.hpp"
#include "game/views/ui/roundInfo/winner/WinnerUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace mrv {
namespace {

class RoundEndPanels : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        makeDriver({.gl = true});
        startToLobby();
        if (HasFatalFailure()) return;
        user = driver->game().contextFactory().get<IUserModel>();
    }
    WorldRoomModel& room() { return const_cast<WorldRoomModel&>(game()->worldRoomModelImmutable()); }
    RoundInfoView& panels() { return *game()->roundInfoView(); }

    /// Enters a map as the lobby does, waits for its level and fills the room as the room-data answer does.
    void enter(const Mod& mod, int mapId, int gameType, Json extra = Json::object()) {
        app->setSelectedMod(&mod);
        driver->game().contextFactory().get<ILobbyRoomModel>()->setMapId(mapId);
        app->setCurrentMapId(mapId);
        ASSERT_TRUE(waitFor([&] {
            GameContext* g = game();
            return g && g->levelResourcesModel() && g->levelResourcesModel()->assetsBundle();
        })) << "the level loads";
        auto record = [](int id, const char* nick, int team, int frags) {
            return Json{{"id", id},       {"nickname", nick},    {"team", team},
                        {"health", 100},  {"maxHealth", 100},    {"transform", {{"x", 200 + 50 * id}, {"y", 600}}},
                        {"frags", frags}, {"deaths", 1},         {"level", 3},
                        {"exp", 350},     {"nextLevelExp", 1000}};
        };
        room().setSelectedMod(&mod);
        Json data{{"id", 1},
                  {"mapId", mapId},
                  {"gameType", gameType},
                  {"maxUserCount", 6},
                  {"roomUsers", Json::array({record(user->id(), "me", 0, 7), record(user->id() + 1, "bot", 0, 3)})}};
        data.update(extra);
        room().setData(WorldRoomVo(data), user->id());
        ASSERT_TRUE(game()->running());
        // No server answers the synthetic room's requests, so the lock they took is released by hand.
        app->setLocked(false);
        // The panels hear the game context's messages.
        for (const MessageType* type : {&RoundInfoViewMessage::SCORE_SHOWN, &RoundInfoViewMessage::SCORE_HIDDEN,
                                        &RoundInfoViewMessage::WINNER_SHOWN, &RoundInfoViewMessage::WINNER_HIDDEN})
            game()->addMessageListener(*type, [this, type](IMessage&) { heard.push_back(type->name()); });
    }

    void picture(const std::string& name) {
        if (driver->hasGl()) driver->savePng(test::PlatformDriver::picturesFolder() / ("round-" + name + ".png"));
    }

    std::shared_ptr<UserModel> user;
    std::vector<std::string_view> heard;
};

TEST_F(RoundEndPanels, APracticeRoundEndsWithWinnerGridSummaryAndToggle) {
    enter(Mod::ARENA_SP, 1, GameType::DEATHMATCH.id());
    RoundInfoView& view = panels();
    room().roundModel().setCurrentState(&RoundState::STARTED);
    EXPECT_FALSE(view.overlayUI().isShown());
    heard.clear();

    RoundModel& round = room().roundModel();
    round.setWinner(room().userMapImmutable().at(user->id()));
    round.setCurrentState(&RoundState::FINISHED);
    EXPECT_EQ(heard, (std::vector<std::string_view>{"SCORE_SHOWN", "WINNER_SHOWN"}));
    EXPECT_TRUE(view.overlayUI().isShown());
    EXPECT_TRUE(view.winnerUI().isShown());
    EXPECT_TRUE(view.timerUI().isShown());
    EXPECT_EQ(view.winnerUI().textLabel().text(), "me");
    EXPECT_FALSE(view.scoreGridUI().isShown());
    driver->advance(1.5);
    picture("winner");

    driver->advance(2.2);
    EXPECT_FALSE(view.winnerUI().isShown()) << "the banner goes at 3.5 s";
    EXPECT_EQ(heard.back(), "WINNER_HIDDEN");
    EXPECT_TRUE(view.scoreGridUI().isShown());
    EXPECT_EQ(view.scoreGridUI().row(0).nickButton().label(), "me") << "the most frags lead";
    EXPECT_EQ(view.scoreGridUI().row(1).nickButton().label(), "bot");
    EXPECT_EQ(view.scoreGridUI().row(2).nickButton().label(), "");
    driver->advance(1);
    picture("grid");

    driver->advance(3.6);
    EXPECT_FALSE(view.scoreGridUI().isShown()) << "the grid goes at 8 s";
    EXPECT_TRUE(view.summaryUI().isShown());
    EXPECT_FALSE(view.gridAndSummaryToggleUI().isShown());
    // The level shield at its own size, within its row of the panel.
    const LayoutGroup& shield = view.summaryUI().levelIcon();
    EXPECT_EQ(shield.scaleX(), 1);
    const Rect icon = shield.bounds(&driver->stage());
    const Rect row = shield.parent()->bounds(&driver->stage());
    EXPECT_GT(icon.width, 0);
    EXPECT_GE(icon.y, row.y);
    EXPECT_LE(icon.bottom(), row.bottom());
    picture("summary");

    driver->advance(3.6);
    EXPECT_TRUE(view.gridAndSummaryToggleUI().isShown()) << "the toggle comes at 11.5 s";
    EXPECT_FALSE(view.gridAndSummaryToggleUI().currentStateIsGrid());
    ASSERT_TRUE(driver->tap(view.gridAndSummaryToggleUI().rightButton()));
    EXPECT_TRUE(view.scoreGridUI().isShown());
    EXPECT_FALSE(view.summaryUI().isShown());
    ASSERT_TRUE(driver->tap(view.gridAndSummaryToggleUI().leftButton()));
    EXPECT_TRUE(view.summaryUI().isShown());
    picture("toggle");

    // A new round takes every panel down and tells the HUD so.
    heard.clear();
    round.setCurrentState(&RoundState::STARTED);
    EXPECT_EQ(heard, (std::vector<std::string_view>{"SCORE_HIDDEN", "WINNER_HIDDEN"}));
    for (const AbstractUIComponent* panel :
         std::initializer_list<const AbstractUIComponent*>{&view.overlayUI(), &view.summaryUI(), &view.timerUI(),
                                                           &view.gridAndSummaryToggleUI(), &view.scoreGridUI()})
        EXPECT_FALSE(panel->isShown());

    // Leaving a finished practice round: the panels' exit goes back to the lobby.
    round.setCurrentState(&RoundState::FINISHED);
    view.missionInfoUI().exitButton().dispatch(events::Triggered);
    auto alerts = driver->game().contextFactory().get<IAlertModel>();
    ASSERT_TRUE(alerts->isShown()) << "leaving practice asks first";
    alerts->ok();
    ASSERT_TRUE(waitFor([&] { return backInLobby(); }, 20));
}

class RoundBanners : public RoundEndPanels, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoundBanners, TheCountdownZeroZoneAndWarmUpBannersShow) {
    const std::string code = GetParam();
    driver->game().contextFactory().get<ILocaleModel>()->setCurrentLocaleCode(code);
    enter(Mod::ARENA_SP, 1, GameType::DEATHMATCH.id());

    // The countdown to the next round, after a practice round.
    RoundModel& round = room().roundModel();
    round.setCurrentState(&RoundState::STARTED);
    round.setNextRoundStartDelaySec(15);
    round.setCurrentState(&RoundState::FINISHED);
    EXPECT_TRUE(panels().timerUI().isShown());
    driver->advance(1.5);
    picture("countdown-" + code);

    // The zero zone, when a sub-round's clock runs out.
    round.setCurrentState(&RoundState::STARTED);
    panels().dispatchMessage(InGameUIViewMessage::SUB_ROUND_TIMER_EXPIRED);
    EXPECT_TRUE(panels().zeroZoneUI().isShown());
    driver->advance(1);
    picture("zero-zone-" + code);

    // A contest waits for its players in a warm-up, counting down once the room is full.
    Json contest = room().json();
    contest["contest"] = true;
    contest["started"] = false;
    room().setData(WorldRoomVo(contest), user->id());
    ASSERT_TRUE(panels().warmUpUI().isShown());
    round.setNextRoundStartDelaySec(10);
    driver->advance(1.5);
    const std::string left = panels().warmUpUI().infoLabel().text();
    EXPECT_TRUE(left.find('8') != std::string::npos || left.find('9') != std::string::npos) << left;
    picture("warm-up-" + code);
}

INSTANTIATE_TEST_SUITE_P(Languages, RoundBanners, ::testing::Values("en", "de", "ru"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(RoundEndPanels, TheSummarysFirstFrameAlreadyDrawsTheRoundsFigures) {
    // The panel was filled once when it was built, before there was a room: place 0, level 0, 0/0. It comes up
    // from the grid's timer, inside a frame; the first frame that draws it draws the round's figures.
    enter(Mod::ARENA_SP, 1, GameType::DEATHMATCH.id());
    RoundInfoView& view = panels();
    RoundModel& round = room().roundModel();
    round.setCurrentState(&RoundState::STARTED);
    round.setWinner(room().userMapImmutable().at(user->id()));
    round.setCurrentState(&RoundState::FINISHED);
    driver->advance(7);
    SummaryUI& summary = view.summaryUI();
    ASSERT_FALSE(summary.isShown());
    auto drawn = [](const Label& label) { return const_cast<Label&>(label).textField().text(); };
    for (int frame = 0; frame < 80 && !summary.isShown(); ++frame)
        driver->frames(1);
    ASSERT_TRUE(summary.isShown()) << "the summary follows the grid";
    EXPECT_EQ(drawn(summary.placeLabel()), summary.placeLabel().text());
    EXPECT_NE(summary.placeLabel().text().find('1'), std::string::npos) << summary.placeLabel().text();
    EXPECT_EQ(drawn(summary.levelValueLabel()), "3");
    for (const Label* label : {&summary.rewardTypeLabel(), &summary.expLabel(), &summary.totalExpLabel()})
        EXPECT_EQ(drawn(*label), label->text());
}

TEST_F(RoundEndPanels, BannersBuiltInOneLanguageShowTheLanguageChosenSince) {
    enter(Mod::ARENA_SP, 1, GameType::DEATHMATCH.id());
    // The panels were built in English with the game context; the language changes while they are all hidden.
    auto locale = driver->game().contextFactory().get<ILocaleModel>();
    locale->setCurrentLocaleCode("de");
    RoundModel& round = room().roundModel();
    round.setCurrentState(&RoundState::STARTED);
    round.setCurrentState(&RoundState::FINISHED);
    round.setCurrentState(&RoundState::STARTED);
    panels().dispatchMessage(InGameUIViewMessage::SUB_ROUND_TIMER_EXPIRED);
    Json contest = room().json();
    contest["contest"] = true;
    contest["started"] = false;
    room().setData(WorldRoomVo(contest), user->id());
    ASSERT_TRUE(panels().warmUpUI().isShown());
    const std::pair<const Label*, const char*> shown[] = {
        {&panels().timerUI().roundStartInfoLabel(), "round_start_info_in_time"},
        {&panels().timerUI().roundStartInfoLabelNoTime(), "round_start_info_soon"},
        {&panels().winnerUI().titleLabel(), "winner_title"},
        {&panels().zeroZoneUI().zeroZoneLabel(), "zero_zone_label"},
        {&panels().warmUpUI().titleLabel(), "contest_warmup"},
    };
    for (const auto& [label, key] : shown) {
        EXPECT_EQ(label->text(), locale->get(key)) << key;
        EXPECT_NE(label->text(), locale->getLocaleMapByCode("en")->at(key)) << key;
    }
}

TEST_F(RoundEndPanels, ASubRoundChangeClosesAnOpenGridWithoutSayingScoreHidden) {
    enter(Mod::ARENA_SP, 1, GameType::ELIMINATION.id());
    RoundInfoView& view = panels();
    room().roundModel().setCurrentState(&RoundState::STARTED);
    // The HUD's round-information button opens the grid.
    game()->dispatchMessage(InGameUIViewMessage::ROUND_INFO_CLICKED, {}, true);
    EXPECT_TRUE(view.scoreGridUI().isShown());
    heard.clear();
    room().subRoundModel().setCurrentState(&RoundState::STARTED);
    EXPECT_FALSE(view.scoreGridUI().isShown());
    EXPECT_EQ(heard, (std::vector<std::string_view>{"WINNER_HIDDEN"}))
        << "the HUD keeps its kill feed hidden until the next SCORE_HIDDEN";
    EXPECT_TRUE(view.subRoundInfoUI().isShown());
    EXPECT_TRUE(view.subRoundInfoUI().startedLabel().visible());
    driver->advance(3.2);
    EXPECT_FALSE(view.subRoundInfoUI().isShown()) << "the band goes after 3 s";
}

TEST_F(RoundEndPanels, AMissionResultsNextButtonLeavesTheMapForTheNextMission) {
    const int mission = 101;
    if (!user->currentProfileImmutable()) {
        // The offline player as the in-process server's login gives it, holding this mission and the next.
        std::ifstream file(std::filesystem::path(MRV_BINARY_DIR) / "assets/user.json");
        Json shipped = Json::parse(file);
        shipped["user"]["currentProfile"]["missions"] =
            Json::array({Json{{"missionId", mission}, {"rewardReceived", 0}},
                         Json{{"missionId", mission + 1}, {"rewardReceived", 0}}});
        user->setCurrentProfileData(std::make_shared<const ProfileVo>(shipped["user"]["currentProfile"]));
    }
    app->setSelectedGameType(&GameType::MISSION);
    enter(Mod::SINGLE, mission, GameType::MISSION.id());
    driver->advance(3); // the lobby's fade uncovers the map
    app->setLocked(false);
    RoundInfoView& view = panels();
    room().roundModel().setCurrentState(&RoundState::STARTED);
    const ProfileModel* profile = user->currentProfileImmutable();
    ASSERT_TRUE(profile);

    // A failed mission: the cross, the progress and the replay button; no winner banner.
    auto failed = std::make_shared<MissionCompleteVo>();
    failed->setData(Json{{"stars", 0}});
    room().setMissionCompleteData(failed);
    heard.clear();
    room().roundModel().setCurrentState(&RoundState::FINISHED);
    EXPECT_EQ(heard, (std::vector<std::string_view>{"SCORE_SHOWN"}));
    EXPECT_FALSE(view.winnerUI().isShown());
    MissionInfoUI& result = view.missionInfoUI();
    EXPECT_TRUE(result.isShown());
    EXPECT_TRUE(result.crossIcon().visible());
    EXPECT_FALSE(result.starsGroup().visible());
    EXPECT_TRUE(result.replayButton().visible());
    EXPECT_FALSE(result.nextButton().visible());
    driver->advance(0.5);
    picture("mission-lost");

    // Won with two stars: the result view with its next button, which leaves the map at once.
    room().roundModel().setCurrentState(&RoundState::STARTED);
    EXPECT_FALSE(result.isShown());
    auto won = std::make_shared<MissionCompleteVo>();
    won->setData(Json{{"stars", 2}});
    room().setMissionCompleteData(won);
    room().roundModel().setCurrentState(&RoundState::FINISHED);
    EXPECT_TRUE(result.isShown());
    EXPECT_TRUE(result.starsGroup().visible());
    EXPECT_FALSE(result.crossIcon().visible());
    EXPECT_EQ(result.nextButton().visible(), profile->getMissionByIdImmutable(mission + 1) != nullptr);
    driver->advance(0.5);
    picture("mission-won");
    if (!result.nextButton().visible()) GTEST_SKIP() << "the offline profile holds no next mission";
    ASSERT_TRUE(driver->tap(result.nextButton()));
    // The map is left, and the server's answer to the quit starts the next mission.
    std::vector<int> maps;
    app->addMessageListener(AppModelMessage::APP_MAP_CHANGED, [&](IMessage&) { maps.push_back(app->currentMapId()); });
    ASSERT_TRUE(waitFor([&] { return app->currentMapId() == mission + 1; }, 20))
        << "the next mission starts; maps " << ::testing::PrintToString(maps);
    EXPECT_EQ(app->nextMissionId(), 0) << "used once";
}

TEST_F(RoundEndPanels, ANewPrizeIsAnnouncedAndItsButtonOpensItsLobbyScreen) {
    // Mission 103's highest tier grants the skin 12, which the offline player does not own.
    const int mission = 103;
    std::ifstream file(std::filesystem::path(MRV_BINARY_DIR) / "assets/user.json");
    Json shipped = Json::parse(file);
    shipped["user"]["currentProfile"]["missions"] = Json::array(
        {Json{{"missionId", mission}, {"rewardReceived", 0}}, Json{{"missionId", mission + 1}, {"rewardReceived", 0}}});
    // The login answer carries a record of every catalogue item, owned or not.
    shipped["user"]["currentProfile"]["skins"].push_back(
        Json{{"skinId", 12}, {"equipped", false}, {"rentForever", false}, {"rentDuration", 0}});
    user->setCurrentProfileData(std::make_shared<const ProfileVo>(shipped["user"]["currentProfile"]));
    app->setSelectedGameType(&GameType::MISSION);
    enter(Mod::SINGLE, mission, GameType::MISSION.id());
    driver->advance(3);
    app->setLocked(false);
    RoundInfoView& view = panels();
    room().roundModel().setCurrentState(&RoundState::STARTED);

    // The finish handling raises the tier before the round turns finished.
    ProfileMissionModel* record = user->currentProfile()->getMissionById(mission);
    ASSERT_TRUE(record);
    record->setRewardReceived(MissionRewardType::HIGH);
    ASSERT_EQ(record->latestSkinIdReceived(), 12);
    auto won = std::make_shared<MissionCompleteVo>();
    won->setData(Json{{"stars", 3}});
    room().setMissionCompleteData(won);
    room().roundModel().setCurrentState(&RoundState::FINISHED);
    MissionSpecialRewardUI& prize = view.missionSpecialRewardUI();
    EXPECT_TRUE(prize.isShown()) << "a prize not owned yet is announced";
    EXPECT_FALSE(view.missionInfoUI().isShown());
    ASSERT_TRUE(prize.lobbyState());
    EXPECT_EQ(prize.lobbyState()->name(), "CLOTHES");
    EXPECT_EQ(prize.stateData(), (Json{{"skinId", 12}}));
    EXPECT_TRUE(prize.animating());
    driver->advance(0.6);
    picture("mission-prize");

    ASSERT_TRUE(driver->tap(prize.myButton()));
    auto alerts = driver->game().contextFactory().get<IAlertModel>();
    if (alerts->isShown()) alerts->ok();
    ASSERT_TRUE(waitFor([&] { return backInLobby(); }, 20)) << "the inventory button leaves for the lobby";
    EXPECT_EQ(app->lobbyStateAfterPersonalDataPopulated(), &LobbyState::CLOTHES);
}

TEST_F(RoundEndPanels, AnOwnedPrizeIsPaidOutAndStaysPaidWhenTheNetworkChanges) {
    // Mission 105's highest tier grants the weapon 50, which this player holds a record of.
    const int mission = 105;
    std::ifstream file(std::filesystem::path(MRV_BINARY_DIR) / "assets/user.json");
    Json shipped = Json::parse(file);
    Json& profileJson = shipped["user"]["currentProfile"];
    profileJson["missions"] = Json::array({Json{{"missionId", mission}, {"rewardReceived", 0}}});
    Json owned = profileJson["weapons"][0];
    owned["weaponId"] = 50;
    owned["equipped"] = false;
    profileJson["weapons"].push_back(owned);
    user->setCurrentProfileData(std::make_shared<const ProfileVo>(profileJson));
    app->setSelectedGameType(&GameType::MISSION);
    enter(Mod::SINGLE, mission, GameType::MISSION.id());
    driver->advance(3);
    RoundInfoView& view = panels();
    room().roundModel().setCurrentState(&RoundState::STARTED);

    ProfileMissionModel* record = user->currentProfile()->getMissionById(mission);
    ASSERT_TRUE(record);
    record->setRewardReceived(MissionRewardType::HIGH);
    const ProfileWeaponModel* weapon = user->currentProfileImmutable()->getWeaponByIdImmutable(50);
    ASSERT_TRUE(weapon && weapon->businessDataItemSpec());
    ASSERT_GT(weapon->businessDataItemSpec()->silverSellPrice(), 0);
    const int expected = record->latestSilverTotalReward() + weapon->businessDataItemSpec()->silverSellPrice();
    auto won = std::make_shared<MissionCompleteVo>();
    won->setData(Json{{"stars", 3}});
    room().setMissionCompleteData(won);
    room().roundModel().setCurrentState(&RoundState::FINISHED);
    MissionInfoUI& result = view.missionInfoUI();
    // The result as the mediator asks for it when the prize was owned before the round.
    view.missionSpecialRewardUI().hide();
    result.showComplete(true);
    ASSERT_TRUE(result.isShown());
    EXPECT_EQ(result.coinsLabel().text(), std::to_string(expected)) << "the weapon's sell price is added";

    // A network change rebuilds the result: the paid-out money must not vanish.
    auto network = driver->game().contextFactory().get<INetworkMonitorModel>();
    network->setForceStatusChange(!network->online());
    EXPECT_EQ(result.coinsLabel().text(), std::to_string(expected));
}

} // namespace
} // namespace mrv
