/*
 * Drives the lobby's main menu at two levels and checks what it shows and which messages it sends.
 * The first tests build the screen alone, put it on the stage and tap it; the later ones build its
 * mediator and steer it through the lobby state, the network, keys and server lists. Both kinds
 * take their objects from the fixture's factory, so whatever a test wants the menu to be built
 * with is mapped before the menu is made. Sent messages are collected in counters or lists and
 * compared exactly, so an extra message fails a test just as a missing one does.
 */
#include "game/lobby/CareerScreensFixture.hpp"
#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/lobby/MainScreenView.hpp"
#include "game/views/ui/lobby/MainScreenUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/net/HttpClient.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class MainScreen : public test::LobbyScreenFixture {
protected:
    // The canvas goes on the driver's stage first, so that taps and pictures have a screen to work
    // on. A test that wants the menu online from the start forces the network status before
    // calling this.
    std::shared_ptr<MainScreenUI> open() {
        auto menu = factory.get<MainScreenUI>();
        driver->stage().addChild(menu->canvasPtr());
        menu->show();
        menu->update();
        return menu;
    }
};

TEST_F(MainScreen, OfflineOffersPracticeAndMissionsWithCareerDisabled) {
    auto menu = open();
    EXPECT_TRUE(menu->noNetPanel().visible());
    EXPECT_FALSE(menu->careerButton().isEnabled());
    EXPECT_TRUE(menu->practiceButton().visible());
    // The counters run through the whole test: the tap on the button brings practice to 1 and the
    // later tap on its icon to 2, while career stays at 0.
    int practice = 0, career = 0;
    menu->addMessageListener(MainScreenUIMessage::PLAY_ARENA_SP_CLICKED, [&](IMessage&) { ++practice; });
    menu->addMessageListener(MainScreenUIMessage::PLAY_CAREER_CLICKED, [&](IMessage&) { ++career; });
    EXPECT_TRUE(driver->tap(menu->practiceButton().button()));
    // A tap on the disabled button still returns true, so the result tells nothing about a message
    // being sent; the counter does.
    EXPECT_TRUE(driver->tap(menu->careerButton().button()));
    EXPECT_EQ(practice, 1);
    EXPECT_EQ(career, 0) << "a disabled career button sends nothing";
    // The round picture beside a mode is part of its button.
    driver->frames(1);
    ASSERT_TRUE(driver->tap(menu->practiceButton().icon()));
    ASSERT_TRUE(driver->tap(menu->careerButton().icon()));
    EXPECT_EQ(practice, 2);
    EXPECT_EQ(career, 0);
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        // The menu is already open in another language, so it is updated after each locale change
        // and before its picture is taken.
        menu->update();
        picture(std::string("lobby_main_menu_offline_") + code);
    }
}

TEST_F(MainScreen, OnlineEnablesCareerAndHidesPractice) {
    network->setForceStatusChange(true);
    auto menu = open();
    EXPECT_FALSE(menu->noNetPanel().visible());
    EXPECT_TRUE(menu->careerButton().isEnabled());
    EXPECT_FALSE(menu->practiceButton().visible());
    picture("lobby_main_menu_online_en");
}

// The API server picker's one selection, by the configured priority: each selection goes out once.
TEST_F(MainScreen, TheApiPickerSelectsItsPreferredEntryOnce) {
    const Json prodAndDev = Json::array(
        {{{"id", 1}, {"type", "PROD"}, {"url", "http://p"}}, {{"id", 2}, {"type", "DEV"}, {"url", "http://d"}}});
    const Json prodOnly = Json::array(
        {{{"id", 1}, {"type", "PROD"}, {"url", "http://p"}}, {{"id", 3}, {"type", "PROD"}, {"url", "http://q"}}});
    struct Case {
        Json list;
        std::string priority;
        std::vector<int> sent;
    };
    // With ids 1 (PROD) and 2 (DEV), priority DEV sends 2 and PROD sends 1. When no entry has the
    // wanted type, the first in the list is taken: ids 1 and 3 are both PROD, so DEV sends 1. An
    // empty list sends nothing.
    const Case cases[] = {
        {prodAndDev, "DEV", {2}},
        {prodAndDev, "PROD", {1}},
        {prodOnly, "DEV", {1}},
        {Json::array(), "DEV", {}},
    };
    // Declared outside the loop because each case's factory maps it by reference, so it has to
    // outlive them.
    HttpClient client{UrlPolicy{".", false}};
    for (const Case& c : cases) {
        // A new factory per case keeps one case's server list and HTTP model out of the next. The
        // fixture's own factory is shared, and its two mappings below are set anew on each turn.
        auto models = std::make_shared<AppFactory>();
        models->mapObject<IAppFactoryImmutable>(models, "modelFactory");
        models->mapToValue(typeKey<HttpClient>(), Value::ref(client));
        models->mapToValue(typeKey<JsonKind>(), c.list, "httpCommunicatorBaseURLList");
        auto http = models->get<HTTPCommunicatorModel>();
        factory.mapObject<IHTTPCommunicatorModelImmutable>(http);
        factory.mapToValue(typeKey<std::string>(), c.priority, "mainScreenServersPriorityType");
        auto menu = factory.get<MainScreenUI>();
        std::vector<int> sent;
        // The id is read from the menu inside the handler, not from the message, so the new
        // selection has to be in place before the message goes out.
        menu->addMessageListener(MainScreenUIMessage::SELECTED_API_SERVER_CHANGED,
                                 [&](IMessage&) { sent.push_back(menu->selectedAPIServerId()); });
        menu->updateAPIServerList();
        EXPECT_EQ(sent, c.sent) << c.priority << " " << c.list.dump();
        // Taken down from the user to the used: the screen, then the model it reads, then the
        // factory. The factory was mapped into itself above, and clear() drops that mapping too.
        menu->dispose();
        http->dispose();
        models->clear();
    }
}

class MainScreenLarge : public MainScreen {
protected:
    void SetUp() override {
        // The size is set before the base set-up runs, so that the set-up already works with 1920
        // by 1080.
        width_ = 1920;
        height_ = 1080;
        MainScreen::SetUp();
    }
};

TEST_F(MainScreenLarge, OfflineAtFullHd) {
    auto menu = open();
    setLocale("ru");
    menu->update();
    picture("lobby_main_menu_offline_ru_1920");
}

// The menu's mediator with the lobby's state model: what it sends when it shows and on the exit keys.
class MainMenuView : public test::CareerScreensFixture {
protected:
    std::shared_ptr<MainScreenView> open(bool presentation) {
        // The flag is mapped before a new AppModel is made, and that model is mapped before the
        // mediator is, so the mediator is built against a model created with the flag on.
        if (presentation) {
            factory.mapToValue(typeKey<bool>(), true, "isPresentationMode");
            app = factory.get<AppModel>();
            factory.mapObject<IAppModelImmutable>(app);
        }
        settings->setInitialLaunch(false);
        auto view = mediator<MainScreenView>();
        // Recording starts before the state change below, because the menu can send messages while
        // it is being shown; the presentation test expects two from that moment.
        record(*view,
               {&MainScreenViewMessage::PLAY_ARENA_MP_CLICKED, &MainScreenViewMessage::PLAY_CAREER_CLICKED,
                &MainScreenViewMessage::EXIT_CLICKED},
               sent);
        // Without a fade the state change shows the menu at once.
        states->setCurrentState(LobbyState::MAIN_MENU);
        return view;
    }
    // Names and data run in parallel: entry i of one belongs to entry i of the other. Further
    // record() calls in a test add to the same lists.
    Sent sent;
};

TEST_F(MainMenuView, OnlinePresentationModeAsksForTheArenaAndThenStartsTheCareer) {
    network->setForceStatusChange(true);
    auto view = open(true);
    // Both messages are sent during open(), before any key or tap, and their order counts.
    EXPECT_EQ(sent.names, (std::vector<std::string>{"PLAY_ARENA_MP_CLICKED", "PLAY_CAREER_CLICKED"}));
    EXPECT_EQ(sent.data.back()["modId"], Mod::CAREER.id());
    EXPECT_FALSE(view->isShown()) << "online, the menu hides itself";
    driver->keyDown(keys::Escape);
    EXPECT_EQ(sent.names.size(), 2u) << "no exit prompt in presentation mode";
}

TEST_F(MainMenuView, EachTappedButtonSendsItsLobbyMessageWithItsData) {
    using V = MainScreenViewMessage;
    auto view = open(false);
    ASSERT_TRUE(view->isShown()) << "offline, the menu stays";
    // The three messages recorded by open() are still being collected, so a stray exit or career
    // message would also upset the count below.
    record(*view,
           {&V::PLAY_MISSIONS_CLICKED, &V::PLAY_ARENA_SP_CLICKED, &V::SETTINGS_CLICKED, &V::RATE_CLICKED,
            &V::SHARE_CLICKED, &V::VK_CLICKED, &V::FB_CLICKED},
           sent);
    driver->frames(1);
    MainScreenUI& menu = view->screen();
    ASSERT_TRUE(driver->tap(menu.missionsButton().button()));
    ASSERT_TRUE(driver->tap(menu.practiceButton().button()));
    // The footer is tapped in child order, which therefore sets the order of the last four
    // expected entries. Hidden buttons are skipped.
    for (const auto& button : menu.footer().children()) {
        if (button->visible()) {
            ASSERT_TRUE(driver->tap(*button));
        }
    }
    const std::vector<std::pair<std::string, Json>> expected{
        {"PLAY_MISSIONS_CLICKED", Json{{"stateName", "MISSION_SELECTION"}, {"modId", Mod::SINGLE.id()}}},
        {"PLAY_ARENA_SP_CLICKED", Json{{"stateName", "PLAY"}, {"modId", Mod::ARENA_SP.id()}}},
        {"SETTINGS_CLICKED", Json{{"stateName", "SETTINGS"}}},
        {"RATE_CLICKED", Json()},
        {"VK_CLICKED", Json()}, // no share sheet on a desktop
        {"FB_CLICKED", Json()},
    };
    // Stops the test on a different count, since the loop below indexes both lists by the same i.
    ASSERT_EQ(sent.names.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent.names[i], expected[i].first);
        // A null entry means that the message's data is not compared, just its name.
        if (!expected[i].second.is_null()) {
            EXPECT_EQ(sent.data[i], expected[i].second) << sent.names[i];
        }
    }
}

// The lobby screens' base refreshes a shown screen when the network comes and goes; the menu's career button
// and practice button follow it without the menu being shown again.
TEST_F(MainMenuView, AShownMenuFollowsTheNetworkComingAndGoing) {
    auto view = open(false);
    ASSERT_TRUE(view->isShown());
    MainScreenUI& menu = view->screen();
    ASSERT_FALSE(menu.careerButton().isEnabled());
    network->setForceStatusChange(true);
    // Checked straight after the status change with no frame run in between, so the refresh has to
    // happen within that call.
    EXPECT_TRUE(menu.careerButton().isEnabled());
    EXPECT_FALSE(menu.practiceButton().visible());
    EXPECT_FALSE(menu.noNetPanel().visible());
    network->setForceStatusChange(false);
    EXPECT_FALSE(menu.careerButton().isEnabled());
    EXPECT_TRUE(menu.practiceButton().visible());
    EXPECT_TRUE(menu.noNetPanel().visible());
}

// Both keys ask before closing; the desktop's back key (Esc) first goes back, as on every lobby screen.
TEST_F(MainMenuView, EscAndTheBackKeyAskBeforeClosingOnlyWhileTheMenuIsShown) {
    auto view = open(false);
    ASSERT_TRUE(view->isShown()) << "offline, the menu stays";
    record(*view, {&LobbyStateViewMessage::SHOW_PREV_STATE}, sent);
    driver->keyDown(keys::Escape);
    driver->keyDown(keys::Back);
    // Esc gives the first two entries, going back and then the exit prompt; the back key adds the
    // third, an exit prompt alone.
    EXPECT_EQ(sent.names, (std::vector<std::string>{"SHOW_PREV_STATE", "EXIT_CLICKED", "EXIT_CLICKED"}));
    states->setCurrentState(LobbyState::SETTINGS);
    driver->keyDown(keys::Escape);
    EXPECT_EQ(sent.names.size(), 3u) << "a hidden menu hears no keys";
}

// Every server list refills the game server picker, shown or not, and its first entry goes out once: the lobby's
// one road to a connection. Hidden pickers list only enabled servers; a list with none to show sends nothing.
TEST_F(MainMenuView, EachServerListRefillsThePickerAndSendsItsFirstEntry) {
    // The version defaults to 3; the case with version 2 shows that an enabled zone can still be
    // left out because of its version.
    auto zone = [](int id, bool enabled, int version = 3) {
        return Json{{"id", id}, {"name", "z"}, {"ip", "10.0.0.1"}, {"enabled", enabled}, {"version", version}};
    };
    struct Case {
        bool showServers;
        Json zones;
        std::vector<int> sent;
    };
    // Each id is expected twice because the list is set twice. With the picker hidden, disabled
    // zone 7 is skipped and 8 goes out. With it shown, 8 still goes ahead of the disabled 7, which
    // is sent when it is the sole zone.
    const Case cases[] = {
        {false, Json::array({zone(7, false), zone(8, true), zone(9, true)}), {8, 8}},
        {true, Json::array({zone(7, false), zone(8, true)}), {8, 8}},
        {true, Json::array({zone(7, false)}), {7, 7}},
        {false, Json::array({zone(7, false)}), {}},
        {false, Json::array({zone(8, true, 2)}), {}},
        {false, Json::array(), {}},
    };
    for (const Case& c : cases) {
        factory.mapToValue(typeKey<bool>(), c.showServers, "mainScreenShowServers");
        auto servers = factory.get<SocketServerDataListModel>();
        factory.mapObject<const SocketServerDataListModel>(servers);
        // The lobby state is not set to MAIN_MENU here, unlike in open(), so the picker has to
        // refill without that step.
        auto view = mediator<MainScreenView>();
        std::vector<int> sent;
        view->addMessageListener(MainScreenViewMessage::SELECTED_SOCKET_SERVER_CHANGED,
                                 [&](IMessage& m) { sent.push_back(m.data().asJson()["id"].get<int>()); });
        // The same list twice: a refill is heard even when it selects the same entry again.
        for (int i = 0; i < 2; ++i)
            servers->setData(SocketServerDataListVo(Json{{"zones", c.zones}}));
        EXPECT_EQ(sent, c.sent) << "shown " << c.showServers << " " << c.zones.dump();
        // The view goes before the model it listens to, and both go before the next case maps its
        // own.
        view->dispose();
        servers->dispose();
    }
}

// The first launch's tutorial starts from the menu and covers the lobby: the menu hides with its layer and asks
// nothing while the round runs; it is back, keys and all, when the lobby is.
TEST_F(MainMenuView, ARoundOverTheLobbyHidesTheMenuAndItsExitKeys) {
    auto layer = factory.get<ContextViewContainer>();
    driver->stage().addChild(layer->canvasPtr());
    // Mapped under its name before open(), so that the mediator is built with this layer.
    factory.mapObject<ContextViewContainer>(layer, "lobbyViewContainer");
    auto view = open(false);
    ASSERT_TRUE(view->isShown()) << "offline, the menu stays";
    // The lobby state stays at MAIN_MENU throughout; hiding and showing the layer is all that
    // changes whether the menu counts as shown.
    layer->hide();
    EXPECT_FALSE(view->isShown());
    driver->keyDown(keys::Escape);
    driver->keyDown(keys::Back);
    EXPECT_TRUE(sent.names.empty()) << "no exit prompt over a round";
    layer->show();
    EXPECT_TRUE(view->isShown());
    driver->keyDown(keys::Escape);
    // Esc also goes back first, but that message is not recorded in this test, so the exit prompt
    // stands alone.
    EXPECT_EQ(sent.names, (std::vector<std::string>{"EXIT_CLICKED"}));
    layer->dispose();
}

} // namespace
} // namespace mrv
