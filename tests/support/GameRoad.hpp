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
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/GameDriver.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace mrv::test {

class GameRoad {
public:
    explicit GameRoad(GameDriver& driver)
        : driver_(driver) {}

    /// Marks the storage as a returning player's, so that the lobby opens on the main menu; before `start`.
    void returningPlayer() {
        driver_.runtime().storage().write(std::string(SettingsModel::SLOT),
                                          Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
    }

    /// Starts the application and waits for the main menu, faded in.
    bool startToMenu(int seconds = 90) {
        driver_.start();
        if (!waitFor([&] { return driver_.find("mainScreen.practiceBtn") != nullptr; }, seconds)) return false;
        driver_.advance(2);
        return true;
    }

    /// Runs frames (with the loaders' threads in real time) until the condition holds.
    bool waitFor(const std::function<bool()>& done, int seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver_.advance(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    GameContext* game() { return dynamic_cast<GameContext*>(driver_.game().engine()->mainContext()->gameContext()); }
    LobbyContext* lobby() {
        return dynamic_cast<LobbyContext*>(driver_.game().engine()->mainContext()->lobbyContext());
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

    /// A practice round on one map through the menu, the mode screen's card of that mode ("deathmatch",
    /// "teamDeathmatch") and the map's card, from the main menu; true once the round runs.
    bool enterPractice(int mapId, int seconds = 60, const std::string& mode = "deathmatch") {
        return choosePractice(mapId, mode) && waitFor([&] { return running(); }, seconds);
    }

    /// The taps of `enterPractice` up to the play button's; true once that was tapped.
    bool choosePractice(int mapId, const std::string& mode = "deathmatch") {
        if (!driver_.tap("mainScreen.practiceBtn") ||
            !waitFor([&] { return driver_.find("playScreen." + mode) != nullptr; }, 10))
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
            !waitFor([&] { return driver_.find("missionSelection.mission101") != nullptr; }, 10))
            return false;
        driver_.advance(1);
        lobby()->executeCommand(typeKey<CreateMissionRoomCommand>(), Value(Json{{"id", missionId}}));
        return waitFor([&] { return running(); }, seconds);
    }

    /// Taps the object of that name, first dragging its list sideways when it lies beyond the stage's right edge.
    bool tapInView(const std::string& name) {
        DisplayObject* object = driver_.find(name);
        if (!object) return false;
        const double width = driver_.stage().stageWidth();
        Rect r = object->bounds(&driver_.stage());
        for (int drag = 0; drag < 4 && r.x + r.width > width; ++drag) {
            const double y = r.y + r.height / 2;
            driver_.pointer(TouchPhase::Began, width * 0.8, y);
            for (int step = 1; step <= 10; ++step)
                driver_.pointer(TouchPhase::Moved, width * (0.8 - 0.05 * step), y);
            driver_.pointer(TouchPhase::Ended, width * 0.3, y);
            driver_.advance(1);
            r = object->bounds(&driver_.stage());
        }
        return driver_.tap(*object);
    }

    /// The first visible button below `root` whose label reads `text`.
    static Button* buttonLabelled(const DisplayObject& root, const std::string& text) {
        if (!root.visible()) return nullptr;
        if (auto* button = dynamic_cast<const Button*>(&root); button && button->label() == text)
            return const_cast<Button*>(button);
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&root))
            for (int i = 0; i < container->numChildren(); ++i)
                if (Button* found = buttonLabelled(*container->childAt(i), text)) return found;
        return nullptr;
    }

    /// Leaves the round through the round panel's exit button and its warning, and waits for the main menu.
    bool leaveRound() {
        const InGameUIView* view = game() ? game()->inGameUIView() : nullptr;
        if (!view) return false;
        driver_.press(27);
        driver_.advance(0.8);
        driver_.tap(view->inGameUI().exitBtn());
        driver_.advance(0.8);
        if (Button* ok = buttonLabelled(driver_.stage(), "OK")) driver_.tap(*ok);
        if (!waitFor([&] { return inLobby(); }, 30)) return false;
        driver_.advance(1);
        showLobby(LobbyState::MAIN_MENU);
        return driver_.find("mainScreen.practiceBtn") != nullptr;
    }

private:
    GameDriver& driver_;
};

} // namespace mrv::test
