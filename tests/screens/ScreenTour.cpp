// Walks the real application with offscreen GL at 960x540 and writes a picture of each place a player sees: the
// first launch's tutorial, every lobby screen, the mission popup, every level in a round with its HUD, the round
// panel and the chat field. scripts/screens runs it; the pictures are for people to look at.
// mrv_screens DIR
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/contexts/lobby/LobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/text/TextField.hpp"
#include "support/GameDriver.hpp"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace mrv {
namespace {

namespace fs = std::filesystem;

class Tour {
public:
    Tour(fs::path folder, bool firstLaunch)
        : folder_(std::move(folder))
        , driver_(options()) {
        if (!firstLaunch)
            driver_.runtime().storage().write(std::string(SettingsModel::SLOT),
                                              Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
    }

    test::GameDriver& driver() { return driver_; }
    bool hasGl() const { return driver_.hasGl(); }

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

    GameContext* game() { return dynamic_cast<GameContext*>(driver_.game().engine()->mainContext()->gameContext()); }
    LobbyContext* lobby() {
        return dynamic_cast<LobbyContext*>(driver_.game().engine()->mainContext()->lobbyContext());
    }
    bool running() { return game() && game()->running(); }
    std::size_t fighters() {
        return game() ? game()->worldPhysicsModelImmutable().userBodyModelMapImmutable().size() : 0;
    }
    std::shared_ptr<AppModel> app() { return driver_.game().contextFactory().get<IAppModel>(); }

    void showLobby(const LobbyState& state) {
        const_cast<StateModel&>(lobby()->stateModel()).setCurrentState(state);
        driver_.advance(1.5);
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

    /// Leaves the round through the round panel's exit button and waits for the lobby's main menu.
    bool leaveRound() {
        const InGameUIView* view = game() ? game()->inGameUIView() : nullptr;
        if (!view) return false;
        driver_.press(27);
        driver_.advance(0.8);
        driver_.tap(view->inGameUI().exitBtn());
        driver_.advance(0.8);
        // The warning that the round's rewards are lost.
        if (Button* ok = buttonLabelled(driver_.stage(), "OK")) driver_.tap(*ok);
        if (!waitFor([&] { return app()->currentMapId() == 0 && (!game() || !game()->parent()); }, 30)) return false;
        driver_.advance(1);
        showLobby(LobbyState::MAIN_MENU);
        return driver_.find("mainScreen.practiceBtn") != nullptr;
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
    static test::PlatformDriver::Options options() {
        test::PlatformDriver::Options o;
        o.gl = true;
        o.width = 960;
        o.height = 540;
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
    driver.start();
    if (!tour.waitFor([&] { return driver.find("mainScreen.practiceBtn") != nullptr; }, 90)) {
        tour.fail("the main menu never came");
        failures += tour.failures();
        return;
    }
    driver.advance(2);
    tour.picture("lobby-main-menu");
    // Every practice map.
    for (int map = 1; map <= 5; ++map) {
        const std::string card = "mapSelection.map" + std::to_string(map);
        if (!driver.tap("mainScreen.practiceBtn") ||
            !tour.waitFor([&] { return driver.find("playScreen.deathmatch") != nullptr; }, 10)) {
            tour.fail("no practice screen for map " + std::to_string(map));
            break;
        }
        driver.advance(1);
        driver.tap("playScreen.deathmatch");
        driver.advance(1);
        if (!tour.tapInView(card)) {
            tour.fail("no card " + card);
            tour.showLobby(LobbyState::MAIN_MENU);
            continue;
        }
        driver.advance(0.5);
        if (!driver.tap("mapSelection.playBtn") || !tour.waitFor([&] { return tour.running(); }, 60)) {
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
        &LobbyState::SETTINGS,  &LobbyState::LEADERS,  &LobbyState::CONTEST,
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
        tour.lobby()->executeCommand(typeKey<UpdateSelectedModAndGameTypeForMissionsCommand>());
        tour.lobby()->executeCommand(typeKey<CreateMissionRoomCommand>(), Value(Json{{"id", mission}}));
        if (!tour.waitFor([&] { return tour.running(); }, 60)) {
            tour.fail("mission " + std::to_string(mission) + " never ran");
            continue;
        }
        tour.roundPictures("mission-" + std::to_string(mission) + "-" +
                           tour.game()->levelResourcesModel()->mapResourceId());
        if (!tour.leaveRound()) tour.fail("mission " + std::to_string(mission) + " did not return to the lobby");
    }

    failures += tour.failures();
}

} // namespace
} // namespace mrv

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mrv_screens DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int failures = 0;
    mrv::firstLaunch(folder, failures);
    // The glyph pages belong to the first application's GL context.
    mrv::TextField::releasePageTextures();
    mrv::lobbyAndLevels(folder, failures);
    return failures == 0 ? 0 : 1;
}
