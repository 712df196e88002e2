// Walks the real application with offscreen GL at 960x540 and writes a picture of each place a player sees: the
// first launch's tutorial, every lobby screen, the mission popup, every level in a round with its HUD, the round
// panel and the chat field. Then, at 960x540 and 1920x1080 in English, German and Russian, the offline screens and,
// logged in to the career against the loopback stand-in, every career screen and tab with the stand-in's data and
// the popups the lobby opens (the exit prompt, login form, daily bonus, mission, buy, sell, repair, skills
// required, contests); last the starter pack's offer popup, opened from its icon on a level-1 player's profile, and the
// tour's armour step after a first skill point in health. scripts/screens runs it; the pictures are for people to look
// at. mrv_screens DIR [lobby]   (with "lobby", only the lobby's screens in every language and size)
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/controlkit/weapons/WeaponListItemUI.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/lobby/ContestCurrencyScreenView.hpp"
#include "game/views/mediators/lobby/ContestScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/ui/lobby/ClothesListItem.hpp"
#include "game/views/ui/lobby/ClothesScreenUI.hpp"
#include "game/views/ui/lobby/ContestScreenUI.hpp"
#include "game/views/ui/lobby/ProfileScreenButtons.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/List.hpp"
#include "platform/text/TextField.hpp"
#include "support/GameRoad.hpp"
#include "support/LogWatch.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace mrv {
namespace {

namespace fs = std::filesystem;

class Tour : public test::GameRoad {
public:
    Tour(fs::path folder, bool firstLaunch, int width = 960, int height = 540, fs::path appFolder = {})
        : GameRoad(driver_)
        , folder_(std::move(folder))
        , driver_(options(width, height), std::move(appFolder)) {
        if (!firstLaunch) returningPlayer();
    }

    /// A returning player who reads the game in `code` and has walked the guided tour, so that no step covers a
    /// screen; before `start`.
    void returningPlayerIn(const std::string& code) {
        Json settings = returningPlayerSettings();
        settings["localeCode"] = code;
        driver_.runtime().storage().write(std::string(SettingsModel::SLOT), Json{{"snapshot", settings}});
        driver_.runtime().storage().write(test::kTourSlot, test::walkedTourSnapshot(MRV_BINARY_DIR));
    }

    test::GameDriver& driver() { return driver_; }
    bool hasGl() const { return driver_.hasGl(); }

    void picture(const std::string& name) {
        const fs::path path = folder_ / (name + ".png");
        if (driver_.savePng(path))
            std::printf("%s\n", path.c_str());
        else
            fail("could not write " + path.string());
    }

    void fail(const std::string& what) {
        std::fprintf(stderr, "mrv_screens: %s\n", what.c_str());
        ++failures_;
    }
    int failures() const { return failures_; }

    /// Sends a screen's message to the lobby's table, as its mediator does.
    void tell(const MessageType& type, Json data = Json::object()) {
        Message m(type, Value(std::move(data)), true, lobby());
        lobby()->tryToExecuteCommand(m);
        driver_.advance(0.5);
    }

    /// Taps the first shown button of one of these styles, as a player opens a popup, and pictures the popup; the
    /// back key closes it again.
    void popupFrom(std::initializer_list<std::string_view> styles, const std::string& name) {
        Button* button = nullptr;
        for (std::string_view style : styles)
            if (!button) button = buttonStyled(driver_.stage(), std::string(style));
        if (!button) return fail("no button for " + name);
        driver_.tap(*button);
        if (!waitFor([] { return PopUpManager::shared().hasVisiblePopUp(); }, 5)) return fail("no popup for " + name);
        driver_.advance(1);
        picture(name);
        driver_.press(27);
        driver_.advance(1);
    }

    /// A round in progress: a few seconds in, then the round panel (Esc) and the chat field (Enter).
    void roundPictures(const std::string& name) {
        waitFor([&] { return fighters() >= 3; }, 20);
        driver_.advance(4);
        picture("level-" + name);
        driver_.press(27);
        driver_.advance(0.8);
        picture("level-" + name + "-round-panel");
        driver_.press(27);
        driver_.advance(0.8);
    }

private:
    static test::PlatformDriver::Options options(int width, int height) {
        test::PlatformDriver::Options o;
        o.gl = true;
        o.width = width;
        o.height = height;
        return o;
    }

    fs::path folder_;
    test::GameDriver driver_;
    int failures_ = 0;
};

void firstLaunch(const fs::path& folder, int& failures) {
    Tour tour(folder, true);
    if (!tour.hasGl()) {
        tour.fail("no offscreen GL context");
        failures += tour.failures();
        return;
    }
    tour.driver().start();
    // The preloader's pictures are decoded off the event thread.
    for (int i = 0; i < 20; ++i) {
        tour.driver().advance(0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    tour.picture("preloader");
    if (!tour.waitFor([&] { return tour.running(); }, 90)) {
        tour.fail("the first launch's tutorial never ran");
    } else {
        tour.driver().advance(3);
        tour.picture("level-tutorial");
        tour.driver().keyDown(68);
        tour.driver().advance(1.5);
        tour.driver().keyUp(68);
        tour.driver().advance(3);
        tour.picture("level-tutorial-walked");
    }
    failures += tour.failures();
}

void lobbyAndLevels(const fs::path& folder, int& failures) {
    Tour tour(folder, false);
    test::GameDriver& driver = tour.driver();
    if (!tour.startToMenu()) {
        tour.fail("the main menu never came");
        failures += tour.failures();
        return;
    }
    tour.picture("lobby-main-menu");
    // Every practice map.
    for (int map = 1; map <= 5; ++map) {
        if (!tour.enterPractice(map)) {
            tour.fail("the practice round on map " + std::to_string(map) + " never ran");
            break;
        }
        tour.roundPictures("practice-" + std::to_string(map) + "-" +
                           tour.game()->levelResourcesModel()->mapResourceId());
        if (!tour.leaveRound()) {
            tour.fail("map " + std::to_string(map) + " did not return to the lobby");
            break;
        }
    }
    const LobbyState* screens[] = {
        &LobbyState::PROFILE,   &LobbyState::PLAY,     &LobbyState::MAP_SELECTION, &LobbyState::MISSION_SELECTION,
        &LobbyState::SKILLS,    &LobbyState::WEAPONS,  &LobbyState::CLOTHES,       &LobbyState::SHOP_SILVER,
        &LobbyState::SHOP_GOLD, &LobbyState::CURRENCY, &LobbyState::ACHIEVEMENTS,  &LobbyState::CHAT,
        &LobbyState::SETTINGS,
    };
    for (const LobbyState* state : screens) {
        tour.showLobby(*state);
        std::string name(state->name());
        for (char& c : name)
            c = c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
        tour.picture("lobby-" + name);
    }
    tour.showLobby(LobbyState::MAIN_MENU);

    // The first mission, through its popup.
    if (driver.tap("mainScreen.missionsBtn") &&
        tour.waitFor([&] { return driver.find("missionSelection.mission101") != nullptr; }, 10)) {
        driver.advance(1);
        driver.tap("missionSelection.mission101");
        driver.advance(0.8);
        tour.picture("popup-mission-info");
        if (driver.tap("missionInfo.startBtn") && tour.waitFor([&] { return tour.running(); }, 60)) {
            tour.roundPictures("mission-101-ship");
            if (!tour.leaveRound()) tour.fail("the mission did not return to the lobby");
        } else {
            tour.fail("the first mission never ran");
        }
    } else {
        tour.fail("no first mission card");
    }

    // The first mission of each other level, started as its card's popup starts it.
    for (int mission : {106, 111}) {
        if (!tour.enterMission(mission)) {
            tour.fail("mission " + std::to_string(mission) + " never ran");
            continue;
        }
        tour.roundPictures("mission-" + std::to_string(mission) + "-" +
                           tour.game()->levelResourcesModel()->mapResourceId());
        if (!tour.leaveRound()) tour.fail("mission " + std::to_string(mission) + " did not return to the lobby");
    }

    failures += tour.failures();
}

/// The lobby's offline screens in one language at one size: the menu, the missions, practice, its maps and the
/// settings.
void offlineScreens(const fs::path& folder, int width, int height, const std::string& code, int& failures) {
    Tour tour(folder, false, width, height);
    tour.returningPlayerIn(code);
    const std::string suffix = "-" + code + "-" + std::to_string(width);
    if (!tour.startToMenu()) {
        tour.fail("the main menu never came (" + suffix + ")");
        failures += tour.failures();
        return;
    }
    test::GameDriver& driver = tour.driver();
    tour.picture("offline-main-menu" + suffix);
    // The exit prompt of the back key.
    driver.press(27);
    if (tour.waitFor([&] { return tour.shown("alert.okBtn"); }, 5)) {
        driver.advance(1);
        tour.picture("offline-popup-exit" + suffix);
        tour.tapWhenShown("alert.cancelBtn");
        driver.advance(1);
    } else {
        tour.fail("no exit prompt (" + suffix + ")");
    }
    if (tour.tapWhenShown("mainScreen.missionsBtn") &&
        tour.waitFor([&] { return driver.find("missionSelection.mission101") != nullptr; }, 10)) {
        driver.advance(1);
        tour.picture("offline-mission-selection" + suffix);
        if (tour.tapWhenShown("missionSelection.mission101") &&
            tour.waitFor([&] { return tour.shown("missionInfo.startBtn"); }, 5)) {
            driver.advance(1);
            tour.picture("offline-popup-mission" + suffix);
            tour.tapWhenShown("popup.closeBtn");
            driver.advance(1);
        } else {
            tour.fail("no mission popup (" + suffix + ")");
        }
    } else {
        tour.fail("no mission cards (" + suffix + ")");
    }
    tour.backToMainMenu();
    if (tour.tapWhenShown("mainScreen.practiceBtn") &&
        tour.waitFor([&] { return tour.shown("playScreen.deathmatch"); }, 10)) {
        driver.advance(1);
        tour.picture("offline-play-practice" + suffix);
        driver.tap("playScreen.deathmatch");
        if (tour.waitFor([&] { return tour.shown("mapSelection.map1"); }, 10)) {
            driver.advance(1);
            tour.picture("offline-map-selection" + suffix);
        } else {
            tour.fail("no map cards (" + suffix + ")");
        }
    } else {
        tour.fail("no practice screen (" + suffix + ")");
    }
    tour.showLobby(LobbyState::SETTINGS);
    tour.picture("offline-settings" + suffix);
    failures += tour.failures();
}

/// A tour of career screens against the loopback stand-in holding `account`: the stand-in started, an app folder
/// pointed at it (named after `tag`, with the special offers on or off), the returning player's tour made there and
/// given to `visit`, and what it leaves behind removed after.
void againstStandIn(const fs::path& folder, int width, int height, const std::string& code, const Json& account,
                    const std::string& tag, bool offers, const std::function<void(Tour&)>& visit, int& failures) {
    const fs::path build(MRV_BINARY_DIR);
    standin::StandInServer standIn(standin::StandInOptions{build / "assets", build / "assets/enums", 0, 40, account});
    for (int i = 0; i < 3000 && !standIn.ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const fs::path appFolder = standin::makeAppFolder(build, standIn.httpUrl(), tag + code, offers);
    {
        Tour tour(folder, false, width, height, appFolder);
        tour.returningPlayerIn(code);
        visit(tour);
        failures += tour.failures();
    }
    TextField::releasePageTextures();
    std::error_code ignored;
    fs::remove_all(appFolder, ignored);
}

/// The career in one language at one size, logged in to the loopback stand-in: every career screen and tab with
/// the stand-in's player, contests, lobby users and chat history.
void careerScreens(const fs::path& folder, int width, int height, const std::string& code, int& failures) {
    const fs::path build(MRV_BINARY_DIR);
    const std::string suffix = "-" + code + "-" + std::to_string(width);
    // A player with a second weapon to sell and a worn armour to repair, so that those popups are reached.
    const Json account{{"currentProfile",
                        {{"weapons", Json::array({Json{{"weaponId", 20}, {"equipped", true}, {"rentForever", true}},
                                                  Json{{"weaponId", 50}, {"equipped", false}, {"rentForever", true}}})},
                         {"armors", Json::array({Json{{"armorId", 2},
                                                      {"equipped", true},
                                                      {"rentForever", true},
                                                      {"currentArmorPoints", 7},
                                                      {"currentHealth", 0.5},
                                                      {"repairFee", 150}}})}}}};
    // No offer opens its popup over the profile.
    againstStandIn(
        folder, width, height, code, account, "screens-", false,
        [&](Tour& tour) {
            test::GameDriver& driver = tour.driver();
            driver.start();
            // The models exist once the configuration is in and the menu is built.
            if (!tour.waitFor([&] { return driver.find("mainScreen.careerBtn") != nullptr; }, 60))
                tour.fail("the main menu never came (" + suffix + ")");
            auto user = [&] { return driver.game().contextFactory().get<IUserModel>(); };
            // The login form the career's button opens.
            if (tour.waitFor(
                    [&] {
                        if (tour.shown("mainScreen.careerBtn") && !tour.app()->locked())
                            driver.tap("mainScreen.careerBtn");
                        return tour.shown("register.loginBtn");
                    },
                    30)) {
                driver.advance(1);
                tour.picture("career-popup-login-form" + suffix);
            } else {
                tour.fail("no login form (" + suffix + ")");
            }
            const bool loggedIn =
                tour.loginToCareer(60) && tour.waitFor([&] { return user()->personalDataPopulated(); }, 30);
            if (!loggedIn) {
                tour.fail("the career login never came (" + suffix + ")");
            } else {
                // The daily bonus greets the login; its panel is a picture of its own.
                if (tour.waitFor([&] { return tour.shown("dailyBonus.panel"); }, 30)) {
                    driver.advance(1);
                    tour.picture("career-daily-bonus" + suffix);
                    tour.waitFor(
                        [&] {
                            tour.tapDailyBonusClose();
                            driver.advance(0.5);
                            return !tour.shown("dailyBonus.panel");
                        },
                        10);
                }
                driver.advance(1.5);
                auto shot = [&](const LobbyState& state, const std::string& name) {
                    // A daily bonus that came late is closed first: it would cover the screen.
                    if (tour.tapDailyBonusClose()) driver.advance(1);
                    tour.showLobby(state);
                    driver.advance(0.5);
                    // A screen that asks the server on showing (the contests) is pictured with its answer.
                    tour.waitFor([&] { return !tour.app()->locked(); }, 10);
                    driver.advance(0.3);
                    tour.picture("career-" + name + suffix);
                };
                auto tab = [&](const std::string& control, const std::string& name) {
                    if (!tour.tapWhenShown(control, 5)) {
                        tour.fail("no " + control + " (" + suffix + ")");
                        return;
                    }
                    driver.advance(1);
                    tour.picture("career-" + name + suffix);
                };
                shot(LobbyState::PROFILE, "profile");
                shot(LobbyState::PLAY, "play");
                shot(LobbyState::MAP_SELECTION, "map-selection");
                shot(LobbyState::SKILLS, "skills");
                tab("skillsScreen.artifactsTab", "skills-artifacts");
                shot(LobbyState::WEAPONS, "weapons-shop");
                tab("weaponsScreen.myWeaponsTab", "weapons-mine");
                shot(LobbyState::CLOTHES, "clothes-shop");
                tab("clothesScreen.inventoryTab", "clothes-inventory");
                shot(LobbyState::SHOP_SILVER, "shop-coins");
                shot(LobbyState::SHOP_GOLD, "shop-cash");
                shot(LobbyState::ACHIEVEMENTS, "achievements");
                shot(LobbyState::CHAT, "chat");
                shot(LobbyState::SETTINGS, "settings");
                // The contests of the stand-in's room list, then the creation's stake screen.
                shot(LobbyState::CONTEST, "contest");
                shot(LobbyState::CURRENCY, "currency");

                // The popups the career's screens open.
                auto go = [&](const LobbyState& state, const char* control = nullptr) {
                    if (tour.tapDailyBonusClose()) driver.advance(1);
                    tour.showLobby(state);
                    driver.advance(0.5);
                    if (control && tour.tapWhenShown(control, 5)) driver.advance(1);
                };
                go(LobbyState::WEAPONS, "weaponsScreen.shopTab");
                tour.popupFrom(
                    {ButtonStyleName::WEAPON_SELECTED_NO_SKILLS, ButtonStyleName::WEAPON_SELECTED_REQUIRED_SKILLS},
                    "career-popup-skills-required" + suffix);
                // The second weapon, to sell.
                go(LobbyState::WEAPONS, "weaponsScreen.myWeaponsTab");
                if (auto* rifle = tour.firstShown<WeaponListItemUI>(driver.stage(), [](const WeaponListItemUI& item) {
                        return item.record() && item.record()->id == 50;
                    }))
                    driver.tap(rifle->button());
                driver.advance(1);
                tour.popupFrom({ButtonStyleName::SELL}, "career-popup-sell" + suffix);
                // The worn armour, to repair: the last block of the clothes' category strip.
                go(LobbyState::CLOTHES, "clothesScreen.inventoryTab");
                int block = 0;
                if (auto* armour = tour.firstShown<CategoryButton>(
                        driver.stage(), [&](const CategoryButton&) { return block++ == ClothesScreenUI::ARMOR; }))
                    driver.tap(armour->button());
                driver.advance(1);
                // The armour's card selected by its tap.
                if (auto* card = tour.firstShown<ClothesListItem>(driver.stage())) driver.tap(*card);
                driver.advance(1);
                tour.picture("career-clothes-armour" + suffix);
                tour.popupFrom({ButtonStyleName::REPAIR_ARMOR}, "career-popup-repair" + suffix);
                // An artifact to buy.
                go(LobbyState::SKILLS, "skillsScreen.artifactsTab");
                tour.popupFrom({ButtonStyleName::WITH_CASH_PRICE, ButtonStyleName::LOCKED_WITH_CASH_PRICE},
                               "career-popup-buy" + suffix);
                // A contest of the list, then one of the player's own. The screen asks for the list on showing and the
                // busy overlay takes taps until the answer, which replaces the cards: the card is taken once the app is
                // free and a tap reaches it.
                go(LobbyState::CONTEST);
                ContestListItem* card = nullptr;
                tour.waitFor(
                    [&] {
                        if (tour.app()->locked()) return false;
                        card = tour.firstShown<ContestListItem>(driver.stage());
                        for (int i = 0; i < 8 && card && card->isCreateCard(); ++i) {
                            card->setVisible(false);
                            card = tour.firstShown<ContestListItem>(driver.stage());
                        }
                        return card && driver.tapMiss(*card).empty();
                    },
                    10);
                if (card && !card->isCreateCard() && driver.tap(*card)) {
                    if (!tour.waitFor([&] { return tour.shown("contestPopup.actionBtn"); }, 5))
                        tour.fail("no contest join popup (" + suffix + ")");
                    driver.advance(1);
                    tour.picture("career-popup-contest-join" + suffix);
                    driver.press(27);
                    driver.advance(1);
                } else {
                    tour.fail("no contest card (" + suffix + ")");
                }
                tour.showLobby(LobbyState::CONTEST);
                tour.tell(ContestScreenViewMessage::CREATE_CLICKED);
                tour.tell(PlayScreenViewMessage::GAME_TYPE_SELECTED,
                          Json{{"gameType", 1}, {"fastStart", false}, {"contestMaxUserCount", 4}});
                tour.tell(MapSelectionViewMessage::MAP_SELECTED, Json{{"mapIdList", Json::array({2})}});
                tour.tell(ContestCurrencyScreenViewMessage::SILVER_CLICKED);
                if (tour.waitFor([&] { return tour.shown("contestPopup.actionBtn"); }, 5)) {
                    driver.advance(1);
                    tour.picture("career-popup-contest-create" + suffix);
                    driver.press(27);
                    driver.advance(1);
                } else {
                    tour.fail("no contest confirmation (" + suffix + ")");
                }
            }
        },
        failures);
}

/// A player of level 1 in the career: the starter pack's offer has started, and a tap on its icon on the profile
/// opens its popup with the pack's banner, captions and prices.
void offerPopup(const fs::path& folder, int width, int height, const std::string& code, int& failures) {
    const fs::path build(MRV_BINARY_DIR);
    const std::string suffix = "-" + code + "-" + std::to_string(width);
    const Json account{{"currentProfile", {{"level", 1}, {"exp", 10}, {"nextLevelExp", 30}}}};
    againstStandIn(
        folder, width, height, code, account, "screens-offer-", true,
        [&](Tour& tour) {
            test::GameDriver& driver = tour.driver();
            driver.start();
            SpecialOfferIconUI* icon = nullptr;
            if (!tour.waitFor([&] { return driver.find("mainScreen.careerBtn") != nullptr; }, 60))
                tour.fail("the main menu never came (" + suffix + ")");
            else if (!tour.loginToCareer(60))
                tour.fail("the career login never came (" + suffix + ")");
            else if (!tour.waitFor(
                         [&] {
                             tour.closePopups();
                             icon = test::GameRoad::firstShown<SpecialOfferIconUI>(driver.stage());
                             return icon && !tour.app()->locked() && driver.tapMiss(icon->button()).empty();
                         },
                         30))
                tour.fail("no offer icon on the profile (" + suffix + ")");
            else if (!driver.tap(icon->button()) ||
                     !tour.waitFor([&] { return tour.shown("specialOffer.buyBtn"); }, 10))
                tour.fail("no offer popup (" + suffix + ")");
            else {
                driver.advance(1.5);
                tour.picture("career-popup-special-offer" + suffix);
            }
        },
        failures);
}

/// A player of level 1 who has put the level's skill point into health, with the tour walked but for its armour
/// step: back on the profile, the tour introduces the armour that needs no defence.
void armourStep(const fs::path& folder, int width, int height, const std::string& code, int& failures) {
    const fs::path build(MRV_BINARY_DIR);
    const std::string suffix = "-" + code + "-" + std::to_string(width);
    const Json account{{"currentProfile", {{"level", 1}, {"skillPoints", 0}, {"skill", {{"health", 1}}}}}};
    againstStandIn(
        folder, width, height, code, account, "screens-armour-", false,
        [&](Tour& tour) {
            test::GameDriver& driver = tour.driver();
            Json walked = test::walkedTourSnapshot(build);
            for (Json& step : walked["snapshot"]["stepList"])
                if (step["name"] == "armor_unlock" || step["name"] == "armor_unlock_open") step["isComplete"] = false;
            driver.runtime().storage().write(test::kTourSlot, walked);
            driver.start();
            if (!tour.waitFor([&] { return driver.find("mainScreen.careerBtn") != nullptr; }, 60))
                tour.fail("the main menu never came (" + suffix + ")");
            else if (!tour.loginToCareer(60))
                tour.fail("the career login never came (" + suffix + ")");
            else {
                if (tour.waitFor([&] { return tour.shown("dailyBonus.panel"); }, 10)) tour.tapDailyBonusClose();
                driver.advance(3);
                tour.picture("career-tour-armour-step" + suffix);
            }
        },
        failures);
}

} // namespace
} // namespace mrv

namespace {

/// Runs one lobby phase in a process of its own: each application of the phase starts as the first of its
/// process, as it does for a player.
int runPhase(const char* self, const std::filesystem::path& folder, const char* phase, const char* code, int width,
             int height) {
    std::string command;
    for (const std::string& part : {std::string(self), folder.string()})
        command.append("'").append(part).append("' ");
    command.append(phase).append(" ").append(code).append(" ");
    command.append(std::to_string(width)).append(" ").append(std::to_string(height));
    const int status = std::system(command.c_str());
    return status == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // An uncaught error anywhere on the tour fails it.
    mrv::test::LogWatch watch(
        [](const std::string& error) { std::fprintf(stderr, "mrv_screens: %s\n", error.c_str()); });
    const std::string mode = argc >= 3 ? argv[2] : "";
    if (argc == 6 && (mode == "offline" || mode == "career" || mode == "offer" || mode == "armour")) {
        int failures = 0;
        const int width = std::atoi(argv[4]), height = std::atoi(argv[5]);
        if (mode == "offline")
            mrv::offlineScreens(argv[1], width, height, argv[3], failures);
        else if (mode == "career")
            mrv::careerScreens(argv[1], width, height, argv[3], failures);
        else if (mode == "offer")
            mrv::offerPopup(argv[1], width, height, argv[3], failures);
        else
            mrv::armourStep(argv[1], width, height, argv[3], failures);
        return failures == 0 && watch.uncaught == 0 ? 0 : 1;
    }
    const bool lobbyOnly = argc == 3 && mode == "lobby";
    if (argc != 2 && !lobbyOnly) {
        std::fprintf(stderr, "usage: mrv_screens DIR [lobby]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int failures = 0;
    if (!lobbyOnly) {
        mrv::firstLaunch(folder, failures);
        // The glyph pages belong to the first application's GL context.
        mrv::TextField::releasePageTextures();
        mrv::lobbyAndLevels(folder, failures);
    }
    for (auto [width, height] : {std::pair{960, 540}, std::pair{1920, 1080}})
        for (const char* code : {"en", "de", "ru"})
            for (const char* phase : {"offline", "career"})
                failures += runPhase(argv[0], folder, phase, code, width, height);
    failures += runPhase(argv[0], folder, "offer", "en", 960, 540);
    failures += runPhase(argv[0], folder, "armour", "en", 960, 540);
    return failures == 0 && watch.uncaught == 0 ? 0 : 1;
}
