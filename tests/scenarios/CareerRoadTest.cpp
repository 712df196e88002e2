// The real application against the loopback stand-in over real HTTP and TCP: the career button, the login form,
// registration, the game-server list, the socket login and the personal data lead to the profile; the play screen
// and the map selection lead into an online round played by the stand-in's round server with its bots; leaving
// the round brings the player back to the lobby with the account fetched again.
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/lobby/LobbyShareCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/controlkit/chat/UserListItemUI.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/lobby/ChatScreenView.hpp"
#include "game/views/mediators/lobby/MainScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "game/views/ui/lobby/ArtifactItemUI.hpp"
#include "game/views/ui/lobby/ChatScreenUI.hpp"
#include "game/views/ui/lobby/ClothesListItem.hpp"
#include "game/views/ui/lobby/ProfileCardUI.hpp"
#include "game/views/ui/lobby/ProfileScreenButtons.hpp"
#include "game/views/ui/lobby/ProfileScreenUI.hpp"
#include "game/views/ui/lobby/SkillsScreenUI.hpp"
#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/SaveFileDialog.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/text/TextField.hpp"
#include "support/CareerFixture.hpp"
#include "support/GameRoad.hpp"
#include "support/LogWatch.hpp"
#include "support/Pump.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include "game/models/communicators/http/HTTPService.hpp"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <thread>
#include <unistd.h>

namespace mrv {
namespace {

using test::CareerRoad;
using test::CareerShop;
using test::GameRoad;

/// A player whose stand-in keeps its account in a folder of its own, as it runs beside a game storage that is kept,
/// on a day that does not end during the test.
class CareerShopKept : public CareerShop {
protected:
    CareerShopKept() {
        standInStorage = std::filesystem::temp_directory_path() / ("mrv_kept_stand_in_" + std::to_string(::getpid()));
        std::filesystem::remove_all(standInStorage);
        wallClock = [] { return std::int64_t(1798800000000); };
    }
    ~CareerShopKept() override {
        std::error_code ignored;
        std::filesystem::remove_all(standInStorage, ignored);
    }
};

TEST_F(CareerShopKept, AStandInStartedAgainOnItsFolderServesTheSamePlayerWithTheSameCoinsAndItems) {
    const int kRent = SocketAction::RENT_WEAPON.id(), kBonus = SocketAction::DAILY_BONUS.id();
    ASSERT_TRUE(waitFor([&] { return user->silver() == 5100; }, 10)) << "the first day's bonus";
    ASSERT_TRUE(closeDailyBonus());
    const Json rent{{"itemId", 21}, {"operationType", "RENT_WEAPON"}, {"priceSilver", 1200}, {"priceGold", 0}};
    ASSERT_TRUE(act(WeaponsScreenViewMessage::RENT_CLICKED, rent, kRent));
    ASSERT_TRUE(profile().getWeaponByIdImmutable(21)->isRentedForever());
    const int silver = user->silver(), gold = user->gold();
    ASSERT_LT(silver, 5100);

    // The stand-in and the game stopped, then started again: the stand-in on other ports, on the same folder.
    CareerShop::TearDown();
    CareerShop::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(user->silver(), silver);
    EXPECT_EQ(user->gold(), gold);
    const ProfileWeaponModel* beretta = profile().getWeaponByIdImmutable(21);
    ASSERT_NE(beretta, nullptr);
    EXPECT_TRUE(beretta->isRentedForever()) << "the weapon bought is still owned";
    // The login's pushes have gone out, the achievements last: the day's bonus, paid already, is not among them.
    const int kAchievements = SocketAction::CREATE_USER_ACHIEVEMENTS.id();
    ASSERT_TRUE(waitFor(
        [&] {
            const auto sent = standIn->sentActions();
            return std::count(sent.begin(), sent.end(), kAchievements) > 0;
        },
        10));
    const auto sent = standIn->sentActions();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kBonus), 0) << "the same day's bonus again";
}

TEST_F(CareerShop, RentEquipAndSellAreAppliedWhenAcceptedAndLeftAloneWhenRefused) {
    using W = WeaponsScreenViewMessage;
    const int kRent = SocketAction::RENT_WEAPON.id(), kEquip = SocketAction::EQUIP_WEAPON.id();
    const int kSell = SocketAction::SELL_WEAPON.id();
    const int silver = user->silver();
    ASSERT_GE(silver, 5000);
    const ProfileWeaponModel* beretta = profile().getWeaponByIdImmutable(21);
    ASSERT_TRUE(beretta && !beretta->isRentedForever());
    auto rent = [](int id) {
        return Json{{"itemId", id}, {"operationType", "RENT_WEAPON"}, {"priceSilver", 1200}, {"priceGold", 0}};
    };
    ASSERT_TRUE(act(W::RENT_CLICKED, rent(21), kRent));
    EXPECT_TRUE(profile().getWeaponByIdImmutable(21)->isRentedForever()) << "the rent is accepted";
    EXPECT_LT(user->silver(), silver);
    const int afterRent = user->silver();

    ASSERT_TRUE(profile().getWeaponByIdImmutable(21)->isEquipped()) << "a rented weapon is worn at once";
    ASSERT_TRUE(act(W::UNEQUIP_CLICKED, Json{{"itemId", 21}, {"operationType", "UNEQUIP_WEAPON"}}, kEquip));
    EXPECT_FALSE(profile().getWeaponByIdImmutable(21)->isEquipped()) << "taking it off is accepted";

    // Refused by the server: nothing changes, and the app is free again.
    standIn->refuse(kRent, "NOT_ENOUGH_MONEY");
    standIn->refuse(kEquip, "NOT_ALLOWED");
    standIn->refuse(kSell, "NOT_ALLOWED");
    ASSERT_TRUE(act(W::RENT_CLICKED, rent(40), kRent));
    EXPECT_FALSE(profile().getWeaponByIdImmutable(40)->isRentedForever());
    EXPECT_EQ(user->silver(), afterRent);
    ASSERT_TRUE(act(W::EQUIP_CLICKED, Json{{"itemId", 21}, {"operationType", "EQUIP_WEAPON"}}, kEquip));
    EXPECT_FALSE(profile().getWeaponByIdImmutable(21)->isEquipped());
    ASSERT_TRUE(act(W::SELL_CLICKED, Json{{"itemId", 21}, {"operationType", "SELL_WEAPON"}}, kSell));
    EXPECT_TRUE(profile().getWeaponByIdImmutable(21)->isRentedForever()) << "a refused sale keeps the weapon";
    EXPECT_EQ(user->silver(), afterRent);
    EXPECT_FALSE(app->locked());
    EXPECT_TRUE(app->isLoggedInToSocket());
}

/// The same player, with a maintenance announced after every login.
class CareerAnnounced : public CareerShop {
protected:
    CareerAnnounced() { maintenanceInSeconds = 90; }
};

TEST_F(CareerAnnounced, TheMaintenanceIsCountedDownAndChatIsEchoedToTheLobby) {
    ASSERT_TRUE(waitFor([&] { return app->socketServerRestartInSec() > 0; }, 10)) << "the announcement is taken";
    EXPECT_EQ(app->socketServerRestartInSec(), 90);
    EXPECT_TRUE(app->isLoggedInToSocket()) << "an announcement ends nothing";

    auto* chat = contextObject<ChatModel>();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(act(ChatScreenViewMessage::MESSAGE_SEND, Json{{"userId", 0}, {"message", "hello all"}},
                    SocketAction::CHAT.id()));
    EXPECT_TRUE(waitFor(
        [&] {
            const ChatUnitModel* latest = chat->latestChatMessage();
            return latest && latest->message().find("hello all") != std::string::npos;
        },
        10))
        << "the echo comes back as a chat push";
    EXPECT_FALSE(app->locked());
}

TEST_F(CareerShop, EveryListedChatUserAndLineKeepsItsOwnEntryThroughJoinsLeavesAndAFullChat) {
    auto* chat = contextObject<ChatModel>();
    ASSERT_NE(chat, nullptr);
    // The login's user list and history are in, and nothing else is on its way.
    ASSERT_TRUE(waitFor([&] { return chat->userList().size() == 4 && chat->unitList().size() == 2; }, 10));
    driver->advance(1);
    const int listAnswers = countOf(SocketAction::UI_ROOM_USERS.id());

    // Built without a temporary on the left (GCC 12 warns about it at -O3).
    auto named = [](const char* prefix, int n) {
        std::string text = prefix;
        text += std::to_string(n);
        return text;
    };
    auto left = [](int id) {
        std::vector<std::uint8_t> frame{0, 0, 0, 8, 0, 0, 0, std::uint8_t(SocketAction::OTHER_USER_LEFT.id())};
        for (int shift : {24, 16, 8, 0})
            frame.push_back(std::uint8_t(id >> shift));
        return frame;
    };
    auto joined = [&](int id) {
        standIn->push(SocketAction::OTHER_USER_JOINED.id(),
                      Json{{"user", {{"id", id}, {"nickname", named("p", id)}, {"level", 3}}}});
    };
    // A hundred newcomers fill the list; two leave (one who already fell off the list changes nothing); two more
    // come, whose entries must not be any that the list still shows.
    for (int id = 1000; id < 1100; ++id)
        joined(id);
    for (int id : {7001, 1003, 1050})
        standIn->pushBytes(left(id));
    for (int id : {2000, 2001})
        joined(id);
    for (int i = 0; i <= 40; ++i)
        standIn->push(SocketAction::CHAT.id(),
                      Json{{"chatMessage",
                            {{"user", {{"userId", 7002}, {"nickname", "Oskar_B"}, {"level", 7}}},
                             {"message", named("line ", i)},
                             {"messageTime", 1767261700000.0 + i}}}});
    ASSERT_TRUE(
        waitFor([&] { return chat->latestChatMessage() && chat->latestChatMessage()->message() == "line 40"; }, 20));

    std::vector<int> expected;
    for (int id = 1000; id < 1100; ++id)
        if (id != 1003 && id != 1050) expected.push_back(id);
    expected.insert(expected.end(), {2000, 2001});
    std::vector<int> ids;
    for (const auto& u : chat->userList()) {
        ids.push_back(u->id());
        EXPECT_EQ(u->nickname(), named("p", u->id())) << "an entry shows the user it was added for";
    }
    EXPECT_EQ(ids, expected);
    // The full chat keeps the newest forty lines, each its own.
    ASSERT_EQ(chat->unitList().size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(chat->unitList()[std::size_t(i)]->message(), named("line ", i + 1));
    EXPECT_EQ(countOf(SocketAction::UI_ROOM_USERS.id()), listAnswers) << "no list answer replaced the pushes";
}

/// The career login with the connection dropped right after the answer to one of its socket steps.
class CareerLoginDrop : public CareerRoad, public ::testing::WithParamInterface<int> {
protected:
    CareerLoginDrop() {
        // The offline missions are sent (56) only for a player kept here whose missions earned a reward offline.
        if (GetParam() == SocketAction::GET_MISSION_REWARD.id())
            storedUser = Json{
                {"currentProfile", {{"missions", Json::array({Json{{"missionId", 101}, {"rewardReceived", 3}}})}}}};
    }
};

TEST_F(CareerRoad, LoginLobbyOnlineRoundAndBackToTheLobby) {
    AppModel* app = contextObject<AppModel>();
    ASSERT_NE(app, nullptr);
    // The probe finds the stand-in: the network is online, so the career opens.
    ASSERT_TRUE(waitFor([&] {
        auto* monitor = contextObject<NetworkMonitorModel>();
        return monitor && monitor->online();
    }));
    UserModel* user = contextObject<UserModel>();
    ASSERT_NE(user, nullptr);
    // Online, the menu may start the career by itself; otherwise its button does. The form's login names the
    // account, which starts the registration; then the player waits for the login.
    bool loggingIn = false;
    ASSERT_TRUE(waitFor(
        [&] {
            if (road->tapLoginForm()) {
                loggingIn = true;
            } else if (!loggingIn && shown("mainScreen.careerBtn") && road->reachable("mainScreen.careerBtn") &&
                       !app->locked()) {
                driver->tap("mainScreen.careerBtn");
            }
            driver->advance(0.5);
            return !user->accountId().empty();
        },
        30))
        << "the login form opens and logs in";
    ASSERT_TRUE(waitFor([&] { return app->isLoggedInToSocket() && lobbyState() == &LobbyState::PROFILE; }, 30))
        << "the career login reaches the profile";
    EXPECT_EQ(app->selectedMod(), &Mod::CAREER);
    EXPECT_FALSE(app->locked());
    EXPECT_EQ(user->id(), 1) << "the login answer's user id";
    EXPECT_EQ(user->nickname(), JsonReader(standIn->account()).str("nickname"))
        << "the personal data's nickname overwrites the form's";
    for (int action : {1, 26, 2})
        EXPECT_EQ(countOf(action), 1) << "action " << action;
    // The server's daily bonus follows the login; its panel stays until closed.
    ASSERT_TRUE(waitFor([&] { return shown("dailyBonus.panel"); }, 10)) << "the daily bonus is shown";
    ASSERT_TRUE(tapWhenShown("popup.closeBtn"));
    ASSERT_TRUE(waitFor([&] { return !shown("dailyBonus.panel"); }, 5));

    ASSERT_TRUE(tapWhenShown("profile.playBtn"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PLAY; }, 10));
    ASSERT_TRUE(tapWhenShown("playScreen.deathmatch"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::MAP_SELECTION; }, 10));
    driver->advance(0.5);
    ASSERT_TRUE(tapWhenShown("mapSelection.map1"));
    driver->advance(0.5);
    ASSERT_TRUE(tapWhenShown("mapSelection.playBtn"));
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the online round never ran";
    EXPECT_EQ(app->currentMapId(), 1);
    EXPECT_EQ(app->selectedMod(), &Mod::CAREER);
    // The stand-in's round server sends the player's room and the bots it adds.
    ASSERT_TRUE(waitFor([&] { return game()->worldRoomModelImmutable().userMapImmutable().size() >= 2; }, 20))
        << "bots join the online round";
    EXPECT_TRUE(game()->worldRoomModelImmutable().userMapImmutable().count(user->id()));
    driver->advance(3);
    EXPECT_GT(countOf(36) + countOf(12) + countOf(13) + countOf(14), 0) << "the round's requests reach the stand-in";
    // The online round sounds as an offline one does: every in-game sound was loaded where the audio views play
    // them from.
    Value assets = driver->game().viewFactory().getInstance(typeKey<const AssetManager>(), {}, "assetManager");
    ASSERT_TRUE(assets.isObject());
    const auto& manager = *static_cast<const AssetManager*>(assets.asObject().pointer.get());
    int inGameSounds = 0;
    for (const char* folder : {"death", "impact", "misc"})
        for (const auto& file : std::filesystem::directory_iterator(app->getFilePath("assets/sounds/") / folder)) {
            ++inGameSounds;
            EXPECT_NE(soundAsset(manager, file.path().stem().string()), nullptr) << file.path();
        }
    EXPECT_GT(inGameSounds, 100);

    // Leaving: Esc shows the score grid with the exit button, which asks; OK quits the room, and the lobby
    // fetches the account again.
    const int personalData = countOf(2);
    driver->press(27);
    ASSERT_TRUE(tapWhenShown("inGame.exitBtn"));
    ASSERT_TRUE(tapWhenShown("alert.okBtn")) << "leaving asks first";
    ASSERT_TRUE(waitFor([&] { return app->currentMapId() == 0 && (!game() || !game()->parent()); }, 30))
        << "back in the lobby";
    ASSERT_TRUE(waitFor([&] { return countOf(2) > personalData && !app->locked(); }, 30))
        << "locked " << app->locked() << ", quits " << countOf(8) << ", personal data " << countOf(2);
    EXPECT_EQ(countOf(8), 1) << "one QUIT";
    EXPECT_TRUE(app->isLoggedInToSocket()) << "still logged in to the career";
    EXPECT_NE(lobbyState(), &LobbyState::MAIN_MENU);
}

/// A player of a level that opens every career map.
class CareerEveryMap : public CareerShop {
protected:
    CareerEveryMap() { account["currentProfile"]["level"] = 8; }
};

// Every career map's room holds an item on each point of the career's own item list, and no item that the game's
// catalogue would have to leave out.
TEST_F(CareerEveryMap, EachMapsRoomHoldsTheItemsOfTheCareersList) {
    ASSERT_TRUE(closeDailyBonus());
    test::LogWatch log;
    for (int map = 1; map <= 5; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        if (lobbyState() != &LobbyState::PROFILE) road->showLobby(LobbyState::PROFILE);
        ASSERT_TRUE(road->enterCareerRound(map));
        const WorldRoomModel& room = game()->worldRoomModelImmutable();
        ASSERT_TRUE(room.mapSpec());
        std::vector<int> listed, placed;
        for (const auto& [point, spec] : room.mapSpec()->mapItemsSlayerMap())
            listed.push_back(point);
        for (const auto& [point, item] : room.itemMapImmutable())
            placed.push_back(point);
        EXPECT_FALSE(listed.empty());
        EXPECT_EQ(placed, listed);
        const int personalData = countOf(SocketAction::PERSONAL_DATA.id());
        game()->executeCommand(classKey<PromptToExitWorldCommand>(), Json{{"dontAlert", true}});
        ASSERT_TRUE(waitFor(
            [&] {
                return road->inLobby() && countOf(SocketAction::PERSONAL_DATA.id()) > personalData && !app->locked();
            },
            30));
    }
    EXPECT_FALSE(log.saw("item left out"));
}

/// A player of level 4: the first three career maps open, the last two locked.
class CareerLevelFour : public CareerShop {
protected:
    CareerLevelFour() { account["currentProfile"]["level"] = 4; }
};

// The maps the long runs' road takes as open to the player are the map screen's unlocked cards: a map is open from
// its lowest level on.
TEST_F(CareerLevelFour, TheRoadsOpenMapsAreTheMapScreensUnlockedCards) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_TRUE(tapWhenShown("profile.playBtn"));
    ASSERT_TRUE(waitFor([&] { return road->shown("playScreen.deathmatch"); }, 10));
    driver->advance(0.5);
    ASSERT_TRUE(road->tapInView("playScreen.deathmatch"));
    ASSERT_TRUE(waitFor([&] { return road->shown("mapSelection.map1"); }, 10));
    std::vector<int> unlocked;
    for (int map = 1; map <= 5; ++map) {
        const auto* card = dynamic_cast<const MapListItem*>(driver->find("mapSelection.map" + std::to_string(map)));
        ASSERT_TRUE(card) << "map " << map;
        if (!card->isLocked()) unlocked.push_back(map);
    }
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(road->openCareerMaps(), unlocked);
}

// The play screen's quick game, whose game type the back end picks: its answer opens a round of one of the mode's
// maps, and the app taken for it is free again.
TEST_F(CareerShop, TheQuickGameOpensARoundAndFreesTheApp) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_TRUE(tapWhenShown("profile.playBtn"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PLAY; }, 10));
    driver->advance(0.5);
    tell(PlayScreenViewMessage::FAST_START);
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60))
        << "locked " << app->locked() << ", quick games asked " << countOf(SocketAction::JOIN_OR_CREATE_RANDOM.id());
    EXPECT_EQ(countOf(SocketAction::JOIN_OR_CREATE_RANDOM.id()), 1);
    EXPECT_NE(app->currentMapId(), 0);
    EXPECT_FALSE(app->locked());
}

// A round's way to a lobby screen: the screen is opened once the account is fetched again, and the app is
// unlocked, the clothes screen (on which a refresh of the account changes no screen) as well as another.
TEST_F(CareerShop, LeavingARoundForALobbyScreenOpensItUnlocked) {
    for (const LobbyState* screen : {&LobbyState::WEAPONS, &LobbyState::CLOTHES}) {
        SCOPED_TRACE(std::string(screen->name()));
        ASSERT_TRUE(road->enterCareerRound(1));
        const int personalData = countOf(2);
        game()->executeCommand(classKey<PromptToExitWorldCommand>(),
                               Json{{"dontAlert", true}, {"lobbyState", std::string(screen->name())}});
        ASSERT_TRUE(waitFor([&] { return countOf(2) > personalData && lobbyState() == screen; }, 30))
            << "quits " << countOf(8) << ", personal data " << countOf(2);
        EXPECT_TRUE(waitFor([&] { return !app->locked(); }, 10)) << "the lobby takes taps again";
        road->showLobby(LobbyState::PROFILE);
        ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PROFILE && !app->locked(); }, 10));
    }
}

// The sign-in that the leaderboards ask for: the alert's OK locks the app for the games service, whose account is
// then registered with the server; its answer frees the app.
TEST_F(CareerShop, TheSignInAlertEndsWithTheServicesAccountRegisteredAndTheAppFree) {
    tell(ProfileScreenViewMessage::LEADERS_CLICKED,
         Json{{"signInTitle", "alert_sign_in_leaders_title"}, {"signInText", "alert_sign_in_leaders_text"}});
    ASSERT_TRUE(waitFor([&] { return shown("alert.okBtn"); }, 5)) << "the sign-in is offered";
    driver->tap("alert.okBtn");
    EXPECT_TRUE(app->locked());
    const int registrations = countOf(SocketAction::GOOGLE_REGISTER.id());
    EXPECT_TRUE(waitFor([&] { return !app->locked(); }, 10))
        << "registrations " << countOf(SocketAction::GOOGLE_REGISTER.id()) - registrations;
    EXPECT_EQ(countOf(SocketAction::GOOGLE_REGISTER.id()), registrations + 1);
    EXPECT_EQ(user->accountId().rfind("fighter_", 0), 0u) << user->accountId();
}

// The leaderboards' sign-in renames the player: the chat's list of who is in chat shows the new name, not the one
// of the account that it was filled for at the login.
TEST_F(CareerShop, AfterTheLeaderboardsSignInTheChatListsThePlayerByTheNewName) {
    ASSERT_TRUE(closeDailyBonus());
    const std::string before = user->nickname();
    ASSERT_TRUE(driver->tap(mediator<IProfileScreenView>().screen().leadersBtn()));
    ASSERT_TRUE(tapWhenShown("alert.okBtn")) << "the sign-in is offered";
    ASSERT_TRUE(waitFor([&] { return !app->locked() && user->nickname() != before; }, 10)) << user->nickname();
    const ChatButtonUI* chatButton = GameRoad::firstShown<ChatButtonUI>(driver->stage());
    ASSERT_TRUE(chatButton && driver->tap(chatButton->button()));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::CHAT; }, 10));
    const ChatScreenView* chatScreen = nullptr;
    for (const auto& view : driver->game().engine()->mainContext()->lobbyContext()->viewList())
        if (auto* found = dynamic_cast<const ChatScreenView*>(view.get())) chatScreen = found;
    ASSERT_TRUE(chatScreen);
    ASSERT_TRUE(waitFor([&] { return chatScreen->isShown(); }, 10));
    // The names the screen lists, the player's marked.
    auto listed = [&] {
        std::vector<std::string> names;
        const ListCollection& items = *chatScreen->screen().userList().dataProvider();
        for (int i = 0; i < items.length(); ++i)
            if (const auto* entry = std::any_cast<ShortUserListItemVo>(items.itemAt(i)))
                names.push_back(entry->id == user->id() ? "me: " + entry->nickname : entry->nickname);
        return names;
    };
    auto count = [](const std::vector<std::string>& names, const std::string& name) {
        return std::count(names.begin(), names.end(), name);
    };
    EXPECT_TRUE(waitFor([&] { return count(listed(), "me: " + user->nickname()) == 1; }, 10))
        << testing::PrintToString(listed());
    const std::vector<std::string> names = listed();
    EXPECT_EQ(count(names, "me: " + before), 0) << testing::PrintToString(names);
    EXPECT_EQ(names.size(), 4u) << "the others stay listed once: " << testing::PrintToString(names);
}

/// A logged-in player thrown off the server again and again, with frames at the game clock's own pace or faster.
class CareerDrops : public CareerShop, public ::testing::WithParamInterface<bool> {
protected:
    /// One moment of a player who waits: a frame at the clock's own pace, or a quarter second of play at once.
    void wait() {
        if (GetParam()) {
            driver->advance(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else {
            driver->advance(0.25);
        }
    }
    /// Answers what a career road shows (its login form, its alerts) as a player does until `done` holds.
    bool walk(const std::function<bool()>& done, int seconds = 40) {
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
             std::chrono::steady_clock::now() < deadline;) {
            if (shown("mainScreen.careerBtn")) menuSeen = true;
            if (!road->tapLoginForm() && shown("alert.okBtn") && road->reachable("alert.okBtn") && !app->locked())
                driver->tap("alert.okBtn");
            if (done()) return true;
            wait();
        }
        return false;
    }
    int requests(const std::string& prefix) {
        const auto paths = standIn->httpPaths();
        return int(
            std::count_if(paths.begin(), paths.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; }));
    }
    bool menuSeen = false;
};

// Online, every return to the main menu starts the career again by itself, however often the server drops the
// player, and a connection that takes a second is waited for: one configuration check, one login form and one
// login for each drop, and the menu never shows.
TEST_P(CareerDrops, EachOfThreeDropsInARowStartsTheCareerOnceMoreOverASlowConnect) {
    ASSERT_TRUE(closeDailyBonus());
    standIn->slowConnects(600);
    const int login = SocketAction::LOGIN.id();
    for (int drop = 1; drop <= 3; ++drop) {
        SCOPED_TRACE("drop " + std::to_string(drop));
        const int logins = countOf(login), checks = requests("/static/config/"), lists = requests("/service/zones");
        standIn->disconnectNow();
        ASSERT_TRUE(walk([&] { return !app->isLoggedInToSocket(); }, 20));
        std::optional<std::chrono::steady_clock::time_point> listed, loggedIn;
        ASSERT_TRUE(walk([&] {
            const auto now = std::chrono::steady_clock::now();
            if (!listed && requests("/service/zones") > lists) listed = now;
            if (!loggedIn && countOf(login) > logins) loggedIn = now;
            return app->isLoggedInToSocket() && lobbyState() == &LobbyState::PROFILE && !app->locked();
        })) << "logins "
            << countOf(login) - logins << ", lobby state "
            << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
        ASSERT_TRUE(listed && loggedIn);
        EXPECT_GT(*loggedIn - *listed, std::chrono::milliseconds(500)) << "the connection took its time";
        EXPECT_EQ(countOf(login), logins + 1) << "one login for the drop";
        EXPECT_EQ(requests("/static/config/"), checks + 1) << "one configuration check for the drop";
    }
    EXPECT_FALSE(menuSeen) << "the menu stays hidden under the careers it starts";
}

INSTANTIATE_TEST_SUITE_P(AtEachPace, CareerDrops, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "RealTime" : "Faster"); });

// A career the menu started by itself whose login the server refuses leaves the menu to the player: shown, free
// and starting nothing more. Its back key goes back, as on every lobby screen, before it asks about quitting.
TEST_F(CareerShop, ARefusedLoginOfTheCareerTheMenuStartedLeavesTheMenuToThePlayer) {
    ASSERT_TRUE(closeDailyBonus());
    const int login = SocketAction::LOGIN.id();
    const int logins = countOf(login);
    standIn->refuse(login, "BANNED");
    standIn->disconnectNow();
    bool menuSeen = false;
    ASSERT_TRUE(waitFor(
        [&] {
            if (countOf(login) == logins && shown("mainScreen.careerBtn")) menuSeen = true;
            if (!road->tapLoginForm() && shown("alert.okBtn") && road->reachable("alert.okBtn") && !app->locked())
                driver->tap("alert.okBtn");
            return countOf(login) > logins && shown("mainScreen.careerBtn") && !app->locked() && !shown("alert.okBtn");
        },
        60))
        << "logins " << countOf(login) - logins << ", locked " << app->locked() << ", lobby state "
        << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
    EXPECT_FALSE(menuSeen) << "the menu stays hidden while the career it started runs";
    driver->advance(3);
    EXPECT_EQ(countOf(login), logins + 1) << "nothing starts again";
    EXPECT_EQ(lobbyState(), &LobbyState::MAIN_MENU);
    EXPECT_FALSE(app->isLoggedInToSocket());
    EXPECT_TRUE(shown("mainScreen.careerBtn"));

    int back = 0;
    IMainScreenView& menu = mediator<IMainScreenView>();
    const ListenerToken token =
        menu.addMessageListener(LobbyStateViewMessage::SHOW_PREV_STATE, [&](IMessage&) { ++back; });
    driver->press(27);
    menu.removeMessageListener(token);
    EXPECT_EQ(back, 1) << "Esc on the menu goes back, with the click of every lobby screen's back";
    EXPECT_EQ(lobbyState(), &LobbyState::MAIN_MENU) << "with nothing before the menu";
}

/// The desktop's save dialog as the test answers it: the names it was opened on, and the answer it waits to give.
class RecordingSaveDialog final : public SaveFileDialog {
public:
    bool choose(const std::string& name, Done done) override {
        suggested.push_back(name);
        pending = std::move(done);
        return true;
    }
    std::vector<std::string> suggested;
    Done pending;
};

/// The same player, with the game drawn, so that the pictures hold what they show.
class CareerShopDrawn : public CareerShop {
protected:
    CareerShopDrawn() { driverOptions.gl = true; }
};

// On a desktop the profile card's picture is offered in the save dialog as a JPEG, and the first share asks for the
// share reward all the same.
TEST_F(CareerShopDrawn, TheProfileCardGoesThroughTheSaveDialogAndItsShareIsRewarded) {
    RecordingSaveDialog dialog;
    driver->game().engine()->mainContext()->lobbyContext()->ownFactory().mapToValue(typeKey<SaveFileDialog>(),
                                                                                    Value::ref<SaveFileDialog>(dialog));
    ASSERT_TRUE(closeDailyBonus());
    ProfileScreenUI* screen = &mediator<IProfileScreenView>().screen();
    ASSERT_TRUE(driver->tap(screen->cardButton().button()));
    ProfileCardUI& card = screen->profileCard();
    ASSERT_TRUE(waitFor([&] { return card.visible() && card.background().isLoaded(); }, 10));
    driver->advance(0.5);
    const int rewards = countOf(SocketAction::SHARE_REWARD.id());
    ASSERT_TRUE(driver->tap(card.shareBtn()));
    ASSERT_EQ(dialog.suggested, std::vector<std::string>{"profile.jpg"});
    ASSERT_TRUE(dialog.pending);
    const std::filesystem::path chosen = appFolder / "chosen-card.jpg";
    dialog.pending(chosen);
    std::ifstream in(chosen, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF")) << "a JPEG";
    EXPECT_TRUE(waitFor([&] { return countOf(SocketAction::SHARE_REWARD.id()) > rewards; }, 10))
        << "the share reward is asked for";
}

/// A desktop on which no save dialog can be shown.
class NoSaveDialog final : public SaveFileDialog {
public:
    bool choose(const std::string&, Done) override {
        ++asked;
        return false;
    }
    int asked = 0;
};

// Where no save dialog can be shown the profile card is saved nowhere, and its share is rewarded all the same.
TEST_F(CareerShopDrawn, WithoutASaveDialogTheProfileCardIsNotWrittenAnywhere) {
    NoSaveDialog dialog;
    driver->game().engine()->mainContext()->lobbyContext()->ownFactory().mapToValue(typeKey<SaveFileDialog>(),
                                                                                    Value::ref<SaveFileDialog>(dialog));
    ASSERT_TRUE(closeDailyBonus());
    ProfileScreenUI* screen = &mediator<IProfileScreenView>().screen();
    ASSERT_TRUE(driver->tap(screen->cardButton().button()));
    ProfileCardUI& card = screen->profileCard();
    ASSERT_TRUE(waitFor([&] { return card.visible() && card.background().isLoaded(); }, 10));
    driver->advance(0.5);
    const int rewards = countOf(SocketAction::SHARE_REWARD.id());
    ASSERT_TRUE(driver->tap(card.shareBtn()));
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_TRUE(waitFor([&] { return countOf(SocketAction::SHARE_REWARD.id()) > rewards; }, 10));
    driver->advance(1);
    for (const std::filesystem::path& folder : {appFolder, driver->runtime().storageFolder()})
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
            EXPECT_NE(file.path().filename(), "profile.jpg") << file.path();
}

// A card of armour that the player's defence does not allow yet is tinted and locked, and the armour still shows
// through the tint: the picture under the lock is drawn, not a flat plate.
TEST_F(CareerShopDrawn, ALockedArmourCardShowsItsArmourThroughTheLock) {
    ASSERT_TRUE(closeDailyBonus());
    Button* armour = GameRoad::buttonStyled(driver->stage(), std::string(ButtonStyleName::PROFILE_ARMORS));
    ASSERT_TRUE(armour && driver->tap(*armour));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::CLOTHES; }));
    driver->advance(1);
    // The third armour asks for a defence of 1; the newcomer has none.
    const ClothesListItem* card = GameRoad::firstShown<ClothesListItem>(driver->stage(), [](const ClothesListItem& c) {
        return c.record() && c.record()->armorModel && c.record()->armorModel->id() == 3;
    });
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->record()->isLocked);
    ASSERT_TRUE(card->picture().visible());
    const PixelImage shot = driver->runtime().screenshot();
    ASSERT_FALSE(shot.empty());
    const double scale = shot.width / driver->stage().stageWidth();
    // The picture below the lock button, within the screen.
    const Rect picture = card->picture().bounds(&driver->stage());
    const Rect lock = card->lockButton().bounds(&driver->stage());
    const int x0 = int(picture.x * scale), x1 = std::min(int((picture.x + picture.width) * scale), shot.width);
    const int y0 = int(std::max(picture.y, lock.y + lock.height) * scale),
              y1 = int((picture.y + picture.height) * scale);
    ASSERT_LT(x0 + 10, x1);
    ASSERT_LT(y0 + 10, y1);
    int darkest = 255 * 3, lightest = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* px = shot.at(x, y);
            const int sum = px[0] + px[1] + px[2];
            darkest = std::min(darkest, sum);
            lightest = std::max(lightest, sum);
        }
    EXPECT_GT(lightest - darkest, 60) << "the armour's outline shows under the lock's tint";
}

// The artifacts of a skill: the card the player chose stays chosen when a tab is tapped, however often.
TEST_F(CareerShop, TheArtifactsTabKeepsTheCardChosenOnIt) {
    ASSERT_TRUE(closeDailyBonus());
    road->showLobby(LobbyState::SKILLS);
    ASSERT_TRUE(tapWhenShown("skillsScreen.artifactsTab"));
    driver->advance(0.5);
    SkillsScreenUI* screen = &mediator<ISkillsScreenView>().screen();
    std::vector<ArtifactItemUI*> cards;
    for (const auto& c : screen->artifactCards())
        if (c->visible()) cards.push_back(c.get());
    ASSERT_GE(cards.size(), 2u) << "a skill's artifacts";
    ArtifactItemUI* chosen = cards[1];
    ASSERT_EQ(screen->selectedCard(), cards[0]);
    // A tap on the card's left side, away from its price button.
    const Rect r = chosen->bounds(&driver->stage());
    driver->tap(r.x + r.width * 0.15, r.y + r.height * 0.5);
    ASSERT_EQ(screen->selectedCard(), chosen);
    for (const char* tab : {"skillsScreen.artifactsTab", "skillsScreen.skillsTab", "skillsScreen.artifactsTab"}) {
        ASSERT_TRUE(tapWhenShown(tab)) << tab;
        driver->advance(0.3);
        EXPECT_EQ(screen->selectedCard(), chosen) << "after a tap on " << tab;
    }
}

TEST_P(CareerLoginDrop, ADisconnectBeforeTheProfileEndsOnTheMenuAndOneAfterItStartsTheCareerAgain) {
    const int step = GetParam();
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    standIn->disconnectAfter(step);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor([&] { return countOf(step) > 0; }, 30)) << "the login reaches step " << step;
    // The personal data (2) open the profile, and the lobby's players (4) and the chat's history (45) are asked for
    // with it: a drop after them is a return to the main menu, which starts the career again by itself.
    if (step == SocketAction::PERSONAL_DATA.id() || step == SocketAction::UI_ROOM_USERS.id() ||
        step == SocketAction::CHAT_HISTORY.id()) {
        ASSERT_TRUE(waitFor(
            [&] {
                road->tapLoginForm();
                return countOf(SocketAction::LOGIN.id()) > 1;
            },
            60))
            << "step " << step << ": the career is started again";
        standIn->stayConnectedAfter(step);
        ASSERT_TRUE(waitFor(
            [&] {
                road->tapLoginForm();
                return app->isLoggedInToSocket() && lobbyState() == &LobbyState::PROFILE && !app->locked();
            },
            60));
        return;
    }
    // Before it, the road ends where it began: a lost connection may be told in an alert, and once that is closed
    // the player is on the main menu, free to act, and nothing starts again.
    ASSERT_TRUE(closeAlertsToTheMenu(*app))
        << "step " << step << ": locked " << app->locked() << ", logged in " << app->isLoggedInToSocket()
        << ", lobby state " << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
    EXPECT_FALSE(app->isLoggedInToSocket());
    driver->advance(3);
    EXPECT_EQ(lobbyState(), &LobbyState::MAIN_MENU);
    EXPECT_EQ(countOf(SocketAction::LOGIN.id()), 1) << "one login";
    EXPECT_FALSE(app->locked());
}

// Login (1), the offline missions (56), the catalogue (26), the personal data (2), the lobby's players (4) and the
// chat's history (45).
INSTANTIATE_TEST_SUITE_P(EachSocketStep, CareerLoginDrop, ::testing::Values(1, 56, 26, 2, 4, 45));

/// The career login with one of its HTTP calls failing.
class CareerLoginHttpFailure : public CareerRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(CareerLoginHttpFailure, AFailedCallEndsOnTheMainMenuUnlocked) {
    const std::string path = GetParam();
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    standIn->failHttp(path);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor(
        [&] {
            const auto paths = standIn->httpPaths();
            return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return p.rfind(path, 0) == 0; });
        },
        30))
        << "the login reaches " << path;
    // The failure is told in an alert; once it is closed the player is on the main menu, free to act.
    EXPECT_TRUE(waitFor([&] { return shown("alert.okBtn"); }, 10)) << "a failed call is told";
    ASSERT_TRUE(closeAlertsToTheMenu(*app)) << path << ": locked " << app->locked() << ", lobby state "
                                            << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
    EXPECT_FALSE(app->isLoggedInToSocket());
    EXPECT_EQ(countOf(1), 0) << "no socket login follows";
}

INSTANTIATE_TEST_SUITE_P(EachHttpStep, CareerLoginHttpFailure, ::testing::Values("/service/zones"));

TEST_F(CareerRoad, AFailedRegistrationIsQuiet) {
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    const std::string path = HTTPService::REGISTER.url();
    standIn->failHttp(path);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor(
        [&] {
            const auto paths = standIn->httpPaths();
            return std::find(paths.begin(), paths.end(), path) != paths.end();
        },
        30))
        << "the login reaches the registration";
    // The registration service raises no alert when it fails: nothing is told and nothing is torn down.
    driver->advance(3);
    EXPECT_FALSE(shown("alert.okBtn")) << "no alert";
    EXPECT_FALSE(app->locked()) << "the failed answer's row unlocks the app";
    EXPECT_EQ(countOf(1), 0) << "no socket login follows";
}

/// A newcomer: the account the registration made has no profile yet.
class CareerNewcomer : public CareerRoad {
protected:
    CareerNewcomer() { account = Json{{"currentProfile", nullptr}}; }
};

TEST_F(CareerNewcomer, TheNameTypedIntoTheLoginFormIsTheNewAccountsName) {
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    ASSERT_TRUE(openLoginForm(*app)) << "the login form opens";
    auto* input = dynamic_cast<TextInput*>(driver->find("register.nicknameInput"));
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(driver->tap(*input));
    driver->press(keys::Home);
    while (!input->text().empty())
        driver->press(keys::Delete);
    driver->type("Checker");
    ASSERT_EQ(input->text(), "Checker");
    ASSERT_TRUE(loginToProfile(*app)) << "the first profile's road ends on the profile";
    EXPECT_EQ(user->nickname(), "Checker") << "the lobby calls the player by the typed name";
    EXPECT_EQ(JsonReader(standIn->account()).str("nickname"), "Checker") << "the account keeps it";
}

TEST_F(CareerRoad, TheIdAndNameOfTheFirstLoginFormLoginAreTheAccountsOwn) {
    // The account no login has claimed yet, with a profile already: the one a first career login meets.
    ASSERT_TRUE(JsonReader(standIn->account()).str("accountId").empty());
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    ASSERT_TRUE(openLoginForm(*app)) << "the login form opens";
    auto* idInput = dynamic_cast<TextInput*>(driver->find("register.accountIdInput"));
    auto* nickInput = dynamic_cast<TextInput*>(driver->find("register.nicknameInput"));
    ASSERT_TRUE(idInput && nickInput);
    // The player taps the prefilled name and types on after it.
    const std::string typed = nickInput->text() + "Pinecone";
    ASSERT_TRUE(driver->tap(*nickInput));
    driver->type("Pinecone");
    ASSERT_EQ(nickInput->text(), typed);
    const std::string id = idInput->text();
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(loginToProfile(*app)) << "the login ends on the profile";
    EXPECT_EQ(user->nickname(), typed) << "the lobby calls the player by the typed name";
    EXPECT_EQ(user->accountId(), id) << "the personal data gives back the typed id";
    EXPECT_EQ(JsonReader(standIn->account()).str("nickname"), typed) << "the account keeps the name";
    EXPECT_EQ(JsonReader(standIn->account()).str("accountId"), id) << "and the id";
}

TEST_F(CareerNewcomer, RegistrationAndTheFirstProfileLeadToTheProfileScreen) {
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    ASSERT_TRUE(waitFor([&] { return app->isLoggedInToSocket() && lobbyState() == &LobbyState::PROFILE; }, 30))
        << "the first profile's road ends on the profile";
    const auto paths = standIn->httpPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/service/android/register"), paths.end()) << "registered";
    EXPECT_EQ(countOf(SocketAction::CHOOSE_FIRST_PROFILE.id()), 1) << "the profile is chosen once";
    const ProfileModel* profile = user->currentProfileImmutable();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->level(), 0);
    ASSERT_NE(profile->getWeaponByIdImmutable(20), nullptr);
    EXPECT_TRUE(profile->getWeaponByIdImmutable(20)->isEquipped()) << "the first profile's pistol";
    EXPECT_TRUE(JsonReader(standIn->account()).at("currentProfile").is_object()) << "the server keeps it";
    ASSERT_TRUE(waitFor([&] { return !app->locked(); }, 10));
}

/// The very first launch: nothing is stored yet, so the lobby starts the tutorial by itself.
class FirstLaunchOnline : public CareerRoad {
protected:
    FirstLaunchOnline() { firstLaunch = true; }
};

TEST_F(FirstLaunchOnline, TheStatisticsServerIsToldThatTheTutorialWasJoined) {
    auto* monitor = contextObject<NetworkMonitorModel>();
    ASSERT_NE(monitor, nullptr);
    const std::string path = HTTPService::LOG_TUTORIAL_LAUNCH.url();
    auto told = [&] {
        const auto paths = standIn->httpPaths();
        return std::count(paths.begin(), paths.end(), path);
    };
    ASSERT_TRUE(waitFor([&] { return told() > 0; }, 30))
        << "the first launch reports the tutorial's start; online: " << monitor->online();
    driver->advance(2);
    EXPECT_EQ(told(), 1) << "once per launch";
}

/// The newest configuration, fetched when the career is chosen, raises one of its flags.
class CareerConfigFlag : public CareerRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(CareerConfigFlag, ARaisedFlagStopsTheCareerAndItsAlertOffersPractice) {
    AppModel* app = contextObject<AppModel>();
    ASSERT_NE(app, nullptr);
    std::ifstream in(appFolder / "factoriesConfig.json");
    Json config = parseJson(std::string(std::istreambuf_iterator<char>(in), {})).value_or(Json::object());
    ASSERT_TRUE(config["modelFactory"][GetParam()].is_object());
    config["modelFactory"][GetParam()]["value"] = true;
    standIn->serveConfig(config.dump());
    ASSERT_TRUE(waitFor([&] {
        auto* monitor = contextObject<NetworkMonitorModel>();
        return monitor && monitor->online();
    }));
    // Online the menu starts the career by itself; where it is still on show, its button does.
    ASSERT_TRUE(waitFor(
        [&] {
            if (!app->locked() && shown("mainScreen.careerBtn") && road->reachable("mainScreen.careerBtn"))
                driver->tap("mainScreen.careerBtn");
            driver->advance(0.2);
            return shown("alert.okBtn");
        },
        15))
        << GetParam() << " is told";
    driver->advance(1);
    EXPECT_FALSE(shown("register.loginBtn")) << "no login form";
    EXPECT_EQ(countOf(1), 0) << "no socket login";
    EXPECT_FALSE(standIn->connected());
    // Practice is offered instead, and taken.
    ASSERT_TRUE(tapWhenShown(std::string(GetParam()) == "Boolean$forceUpdate" ? "alert.cancelBtn" : "alert.okBtn"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PLAY && !app->locked(); }, 15))
        << "lobby state " << (lobbyState() ? std::string(lobbyState()->name()) : std::string("none"));
    EXPECT_EQ(app->selectedMod(), &Mod::ARENA_SP);
    EXPECT_TRUE(waitFor([&] { return shown("playScreen.deathmatch"); }, 10));
}

INSTANTIATE_TEST_SUITE_P(EachFlag, CareerConfigFlag,
                         ::testing::Values("Boolean$forceUpdate", "Boolean$serverUnderMaintenance"));

class CareerWithoutServers : public CareerRoad {
protected:
    CareerWithoutServers() { zoneListed = false; }
};

TEST_F(CareerWithoutServers, AnEmptyServerListEndsTheRoadOnTheMenuWithoutAnAlert) {
    AppModel* app = contextObject<AppModel>();
    UserModel* user = contextObject<UserModel>();
    ASSERT_TRUE(app && user);
    ASSERT_TRUE(startCareerLogin(*app, *user));
    const std::string zones = "/service/zones";
    ASSERT_TRUE(waitFor(
        [&] {
            const auto paths = standIn->httpPaths();
            return std::find(paths.begin(), paths.end(), zones) != paths.end();
        },
        30));
    // Nothing to connect to: the road stops there, untold, and the player has the menu.
    bool told = false;
    ASSERT_TRUE(waitFor(
        [&] {
            told = told || shown("alert.okBtn");
            return shown("mainScreen.careerBtn") && !app->locked();
        },
        30))
        << "locked " << app->locked();
    driver->advance(3);
    EXPECT_FALSE(told || shown("alert.okBtn")) << "no alert";
    EXPECT_EQ(countOf(SocketAction::LOGIN.id()), 0) << "nothing to connect to";
    EXPECT_EQ(lobbyState(), &LobbyState::MAIN_MENU);
    EXPECT_FALSE(app->locked());
}

} // namespace
} // namespace mrv
