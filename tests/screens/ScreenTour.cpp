// Walks the real application with offscreen GL at 960x540 and writes a picture of each place a player sees: the
// first launch's tutorial, every lobby screen, the mission popup, every level in a round with its HUD, the round
// panel and the chat field. scripts/screens runs it; the pictures are for people to look at.
// mrv_screens DIR
#include "game/models/resources/ResourceModels.hpp"
#include "platform/text/TextField.hpp"
#include "support/GameRoad.hpp"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

namespace mrv {
namespace {

namespace fs = std::filesystem;

class Tour : public test::GameRoad {
public:
    Tour(fs::path folder, bool firstLaunch)
        : GameRoad(driver_)
        , folder_(std::move(folder))
        , driver_(options()) {
        if (!firstLaunch) returningPlayer();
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
