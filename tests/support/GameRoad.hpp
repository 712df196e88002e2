#pragma once
// The roads a player takes through the real application on the test driver, for the programs that walk it whole
// (the picture tour, the figures, the soak): a returning player's start, the lobby's screens, entering a practice
// map or a mission as the lobby does, and leaving a round through its panel.

#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/contexts/lobby/LobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/lobby/ProfileCardUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/GameDriver.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace mrv::test {

class GameRoad {
public:
    explicit GameRoad(GameDriver& driver)
        : driver_(driver) {}

    /// Marks the storage as a returning player's, so that the lobby opens on the main menu; before `start`.
    void returningPlayer() {
        driver_.runtime().storage().write(std::string(SettingsModel::SLOT),
                                          Json{{"snapshot", returningPlayerSettings()}});
    }

    /// A returning player's settings, whole: every member as a first launch has it (sound, music and effects on,
    /// English), past the first launch. A member left out would read as off.
    static Json returningPlayerSettings() {
        Json settings = SettingsModel().snapshot();
        settings["initialLaunch"] = false;
        return settings;
    }

    /// Starts the application and waits for the main menu, faded in.
    bool startToMenu(int seconds = 90) {
        driver_.start();
        if (!waitFor([&] { return driver_.find("mainScreen.practiceBtn") != nullptr; }, seconds)) return false;
        driver_.advance(2);
        return true;
    }

    /// Runs frames (with the loaders' threads in real time) until the condition holds; for whatever waits on
    /// files, pictures or a server, which a busy machine slows in real time.
    bool waitFor(const std::function<bool()>& done, int seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver_.advance(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Runs frames until the condition holds within `gameSeconds` of play (for what the game's own clock
    /// decides, such as a fighter's run), and at most `seconds` of real time.
    bool playUntil(const std::function<bool()>& done, double gameSeconds, int seconds = 120) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (double t = 0; !done(); t += 0.05) {
            if (t > gameSeconds || std::chrono::steady_clock::now() > deadline) return false;
            driver_.advance(0.05);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    /// The game and lobby contexts; null before the start-up has made them.
    GameContext* game() {
        const MainContext* main = mainContext();
        return main ? dynamic_cast<GameContext*>(main->gameContext()) : nullptr;
    }
    LobbyContext* lobby() {
        const MainContext* main = mainContext();
        return main ? dynamic_cast<LobbyContext*>(main->lobbyContext()) : nullptr;
    }
    std::shared_ptr<AppModel> app() { return driver_.game().contextFactory().get<IAppModel>(); }
    bool running() { return game() && game()->running(); }
    bool inLobby() { return app()->currentMapId() == 0 && (!game() || !game()->parent()); }
    std::size_t fighters() {
        return game() ? game()->worldPhysicsModelImmutable().userBodyModelMapImmutable().size() : 0;
    }

    void showLobby(const LobbyState& state) {
        const_cast<StateModel&>(lobby()->stateModel()).setCurrentState(state);
        driver_.advance(1.5);
    }

    /// Whether the object of that name is on the stage and nothing hides it.
    bool shown(const std::string& name) {
        const DisplayObject* object = driver_.find(name);
        if (!object || object->stage() != &driver_.stage()) return false;
        for (const DisplayObject* at = object; at; at = at->parent())
            if (!at->visible()) return false;
        return true;
    }

    /// A practice round on one map through the menu, the mode screen's card of that mode ("deathmatch",
    /// "teamDeathmatch") and the map's card, from the main menu; true once the round runs.
    bool enterPractice(int mapId, int seconds = 60, const std::string& mode = "deathmatch") {
        return choosePractice(mapId, mode) && waitFor([&] { return running(); }, seconds);
    }

    /// The taps of `enterPractice` up to the play button's; true once that was tapped.
    bool choosePractice(int mapId, const std::string& mode = "deathmatch") {
        if (!driver_.tap("mainScreen.practiceBtn") || !waitFor([&] { return shown("playScreen." + mode); }, 10))
            return false;
        driver_.advance(1);
        driver_.tap("playScreen." + mode);
        driver_.advance(1);
        // The cards come with the screen's fade, later on a slow build.
        const std::string card = "mapSelection.map" + std::to_string(mapId);
        if (!waitFor([&] { return driver_.find(card) != nullptr; }, 10) || !tapInView(card)) return false;
        driver_.advance(0.5);
        return driver_.tap("mapSelection.playBtn");
    }

    /// A mission from the main menu: the missions screen, then the mission started as its card's popup starts it
    /// (whether or not the player has reached it); true once the round runs.
    bool enterMission(int missionId, int seconds = 60) {
        if (!driver_.tap("mainScreen.missionsBtn") ||
            !waitFor([&] { return shown("missionSelection.mission101"); }, 10))
            return false;
        driver_.advance(1);
        lobby()->executeCommand(typeKey<CreateMissionRoomCommand>(), Value(Json{{"id", missionId}}));
        return waitFor([&] { return running(); }, seconds);
    }

    /// Taps the daily bonus panel's own close button while the panel is shown (every popup holds a close button of
    /// the same name), or first the OK of an alert that lies over it; true when it was shown.
    bool tapDailyBonusClose() {
        auto* panel = dynamic_cast<DisplayObjectContainer*>(driver_.find("dailyBonus.panel"));
        if (!panel || !shown("dailyBonus.panel")) return false;
        for (int i = 0; i < panel->numChildren(); ++i) {
            const DisplayObject& close = *panel->childAt(i);
            if (close.name() != "popup.closeBtn") continue;
            if (driver_.tapMiss(close).empty())
                driver_.tap(close);
            else if (shown("alert.okBtn") && reachable("alert.okBtn"))
                driver_.tap("alert.okBtn");
            else
                driver_.press(27); // an offer's popup over the panel closes on the back key; the panel does not
        }
        return true;
    }

    /// Taps the object of that name once it is shown and nothing lies over it.
    /// Taps the object of that name once it is shown where a tap reaches it; when it never is, says on stderr what
    /// lay in the way.
    bool tapWhenShown(const std::string& name, int seconds = 10) {
        if (waitFor([&] { return shown(name) && reachable(name) && driver_.tap(name); }, seconds)) return true;
        const DisplayObject* object = driver_.find(name);
        std::fprintf(stderr, "%s was never tapped: %s\n", name.c_str(),
                     !object        ? "not found"
                     : !shown(name) ? "not shown"
                                    : driver_.tapMiss(*object).c_str());
        return false;
    }

    /// Whether a tap at the centre of the object of that name would reach it.
    bool reachable(const std::string& name) {
        const DisplayObject* object = driver_.find(name);
        return object && driver_.tapMiss(*object).empty();
    }

    /// Taps the login form's login once the form is shown and the app is free. The form opens over the busy
    /// overlay, and another start of the career (the menu starts one each time it is shown online) may still be
    /// loading the server's configuration behind it; a player's tap comes long after that has ended, but a tap at
    /// once would log in before it and the form would open again over the profile when it ends.
    bool tapLoginForm() {
        if (!shown("register.loginBtn") || !reachable("register.loginBtn") || app()->locked()) return false;
        return driver_.tap("register.loginBtn");
    }

    /// From the main menu into the career: its button, then the login form's login, until the game socket is
    /// logged in (online the menu may open the career by itself). Once the form's login is tapped the player waits
    /// for it: between the login's requests the menu is free for a moment, and a second tap on the career button
    /// then would start the career's road again and bring the form back over the profile.
    bool loginToCareer(int seconds = 30) {
        bool loggingIn = false;
        return waitFor(
            [&] {
                if (tapLoginForm()) {
                    loggingIn = true;
                } else if (!loggingIn && shown("mainScreen.careerBtn") && reachable("mainScreen.careerBtn") &&
                           !app()->locked()) {
                    driver_.tap("mainScreen.careerBtn");
                }
                driver_.advance(0.5);
                return app()->isLoggedInToSocket();
            },
            seconds);
    }

    /// From the logged-in career's profile, with the daily bonus that follows a login, into an online round of
    /// the play screen's card `mode` ("deathmatch", "captureTheFlag", "elimination", ...) on map `mapId`; true once
    /// the round runs.
    bool enterCareerRound(int mapId, int seconds = 60, const std::string& mode = "deathmatch") {
        if (waitFor([&] { return shown("dailyBonus.panel"); }, 5)) closePopups();
        // The career's row of mode cards is wider than the stage: a card beyond its edge is dragged into view.
        const std::string card = "playScreen." + mode;
        // The profile's share card lies over the whole screen until its back button closes it.
        if (const ProfileCardUI* shareCard = firstShown<ProfileCardUI>(driver_.stage()))
            if (Button* back = buttonStyled(*shareCard, "GUI_SCREEN_BACK")) {
                driver_.tap(*back);
                driver_.advance(0.5);
            }
        if (!tapWhenShown("profile.playBtn") || !waitFor([&] { return shown(card); }, 10)) return false;
        driver_.advance(0.5);
        if (!tapInView(card)) return false;
        driver_.advance(0.5);
        // The later maps' cards lie beyond the visible part of their list, which is dragged until the card is
        // reached.
        const std::string map = "mapSelection.map" + std::to_string(mapId);
        if (!waitFor([&] { return shown(map); }, 10)) return false;
        driver_.advance(0.5);
        // A map above the player's level is locked and ignores a tap: no round is to be had there.
        if (auto* mapCard = dynamic_cast<const AbstractLockedItemLayoutGroup*>(driver_.find(map));
            mapCard && mapCard->isLocked())
            return false;
        for (int drag = 0; drag < 6 && !reachable(map); ++drag) {
            const Rect at = driver_.find(map)->bounds(&driver_.stage());
            const double y = at.y + at.height / 2, width = driver_.stage().stageWidth();
            driver_.drag({width * 0.7, y}, {width * 0.3, y});
            driver_.advance(1);
        }
        if (!tapWhenShown(map)) return false;
        driver_.advance(0.5);
        return tapWhenShown("mapSelection.playBtn") && waitFor([&] { return running(); }, seconds);
    }

    /// The career's maps that the current profile's level opens, as the map screen lists them unlocked (a map
    /// whose lowest level is above the player's is locked), in the order of their ids; none before a profile is
    /// loaded.
    std::vector<int> openCareerMaps() {
        std::vector<int> ids;
        AppFactory& factory = driver_.game().contextFactory();
        const ProfileModel* profile = factory.get<IUserModel>()->currentProfileImmutable();
        if (!profile) return ids;
        for (const auto& map : factory.get<IGameItemsSpecModel>()->multiPlayerMapList())
            if (map->includeIntoList() && profile->level() >= map->minLevel()) ids.push_back(map->id());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    /// Taps the object of that name, first dragging its list sideways when it lies beyond the stage's right edge.
    bool tapInView(const std::string& name) {
        DisplayObject* object = driver_.find(name);
        if (!object) return false;
        const double width = driver_.stage().stageWidth();
        Rect r = object->bounds(&driver_.stage());
        for (int drag = 0; drag < 4 && r.x + r.width > width; ++drag) {
            const double y = r.y + r.height / 2;
            driver_.drag({width * 0.8, y}, {width * 0.3, y});
            driver_.advance(1);
            r = object->bounds(&driver_.stage());
        }
        return driver_.tap(*object);
    }

    /// The first visible button below `root` whose label reads `text`.
    static Button* buttonLabelled(const DisplayObject& root, const std::string& text) {
        return firstShown<Button>(root, [&](const Button& button) { return button.label() == text; });
    }

    /// The first visible button below `root` of that style.
    static Button* buttonStyled(const DisplayObject& root, const std::string& style) {
        return firstShown<Button>(root, [&](const Button& button) { return button.styleName() == style; });
    }

    /// The first visible object of type T below `root` that `accepts` takes (any, without it), or null.
    template <class T>
    static T* firstShown(const DisplayObject& root, const std::function<bool(const T&)>& accepts = {}) {
        if (!root.visible()) return nullptr;
        if (auto* found = dynamic_cast<const T*>(&root); found && (!accepts || accepts(*found)))
            return const_cast<T*>(found);
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&root))
            for (int i = 0; i < container->numChildren(); ++i)
                if (T* found = firstShown<T>(*container->childAt(i), accepts)) return found;
        return nullptr;
    }

    /// Closes what is left open as a player would: the daily bonus with its button (a popup over it first), the back
    /// key, then an alert's cancel button, found by its name in any language, or the buttons that answer a popup or a
    /// step of the guided tour (which keeps the back key to itself), whose labels are read in English.
    void closePopups(int tries = 12) {
        for (int i = 0; i < tries && (PopUpManager::shared().count() > 0 || shown("dailyBonus.panel")); ++i) {
            if (tapDailyBonusClose()) {
                driver_.advance(0.8);
                continue;
            }
            driver_.press(27);
            driver_.advance(0.8);
            // An alert's cancel in any language (the quit question answers the back key with itself).
            if (shown("alert.cancelBtn") && reachable("alert.cancelBtn")) {
                driver_.tap("alert.cancelBtn");
                driver_.advance(0.8);
                continue;
            }
            for (const char* label : {"GOT IT", "NO", "CANCEL", "SKIP", "OK"})
                if (Button* button = buttonLabelled(driver_.stage(), label)) {
                    driver_.tap(*button);
                    driver_.advance(0.8);
                    break;
                }
        }
    }

    /// Leaves the round through the round panel's exit button and its warning, and goes back to the main menu.
    bool leaveRound() {
        const InGameUIView* view = game() ? game()->inGameUIView() : nullptr;
        if (!view) return false;
        // The back key opens the panel, and closes it when it is open already.
        if (!shown("inGame.exitBtn")) {
            driver_.press(27);
            driver_.advance(0.8);
        }
        driver_.tap(view->inGameUI().exitBtn());
        // The warning's confirmation, whatever the locale calls it.
        tapWhenShown("alert.okBtn", 3);
        if (!waitFor([&] { return inLobby(); }, 30)) return false;
        driver_.advance(1);
        return backToMainMenu();
    }

    const AbstractState* lobbyState() { return lobby() ? lobby()->stateModel().currentState() : nullptr; }

    /// Back to the main menu with the back key, screen by screen, as a player goes: leaving the mode and mission
    /// screens so closes the offline server's connection, and leaving the career its login, which the next
    /// mode's choice opens again.
    bool backToMainMenu() {
        for (int i = 0; i < 6 && lobbyState() != &LobbyState::MAIN_MENU; ++i) {
            driver_.press(27);
            driver_.advance(1);
            // Leaving the logged-in career asks first.
            if (shown("alert.okBtn")) {
                driver_.tap("alert.okBtn");
                driver_.advance(1);
            }
        }
        return lobbyState() == &LobbyState::MAIN_MENU && waitFor([&] { return shown("mainScreen.practiceBtn"); }, 10);
    }

private:
    const MainContext* mainContext() {
        const auto& engine = driver_.game().engine();
        return engine ? engine->mainContext().get() : nullptr;
    }

    GameDriver& driver_;
};

} // namespace mrv::test
