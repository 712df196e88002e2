#pragma once
// The whole application for the fuzz targets that feed it through its own handlers: made once per process on the
// test driver (counting painter, dummy video and sound), taken into a practice round, and brought back to one
// whenever an input ended it. An uncaught error that the application logs is a finding: the process aborts, so
// that the fuzzer keeps the input.
//
// The game reads its configuration and assets beside its program, and the fuzz build builds no assets: the built
// game's (MRV_APP_DIR, else the release build's) are linked in beside the fuzz program where they are missing.

#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "platform/runtime/Log.hpp"
#include "support/GameRoad.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace mrv::fuzz {

inline std::filesystem::path builtAppFolder() {
    if (const char* folder = std::getenv("MRV_APP_DIR"); folder && *folder) return folder;
    return std::filesystem::path(MRV_SOURCE_DIR) / "build/release";
}

/// Links what an installed game holds (every top folder and file of the asset build's list of shipped files: the
/// configuration, the assets, the music and the offers' pictures) from the built game into the program's own
/// folder, where they are missing.
inline void linkBuiltGame() {
    namespace fs = std::filesystem;
    const fs::path from = fs::absolute(builtAppFolder()), to = Runtime::appFolder();
    std::ifstream shipped(from / "shipped.txt");
    if (!shipped || !fs::exists(from / "assets/levels")) {
        std::fprintf(stderr, "No built assets in %s: build the release preset or set MRV_APP_DIR\n", from.c_str());
        std::exit(2);
    }
    if (fs::equivalent(from, to)) return;
    std::set<std::string> names;
    for (std::string file; std::getline(shipped, file);)
        if (!file.empty()) names.insert(file.substr(0, file.find('/')));
    for (const std::string& name : names)
        if (!fs::exists(fs::symlink_status(to / name))) fs::create_symlink(from / name, to / name);
}

class FuzzGame {
public:
    /// `prepare` runs on the storage folder before the game starts.
    explicit FuzzGame(const std::function<void(const std::filesystem::path&)>& prepare = {}, int mapId = 1)
        : driver_((linkBuiltGame(), test::PlatformDriver::Options{}))
        , road_(driver_)
        , mapId_(mapId) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Only the findings are worth printing; the rest of the log would drown the fuzzer's own lines.
        setLogSink([this](std::string_view owner, std::string_view text) {
            if (heard.size() < 200) heard.emplace_back(text);
            if (text.find("Uncaught error") == std::string_view::npos || expected(text)) return;
            std::fprintf(stderr, "%.*s: %.*s\n", int(owner.size()), owner.data(), int(text.size()), text.data());
            std::abort();
        });
        if (prepare) prepare(driver_.runtime().storage().folder());
        road_.returningPlayer();
        if (!road_.startToMenu()) {
            std::fprintf(stderr, "The main menu never came\n");
            std::exit(2);
        }
    }

    /// Whether a line logged since `heard` was last cleared holds `part`.
    bool logged(std::string_view part) const {
        for (const std::string& line : heard)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    test::GameDriver& driver() { return driver_; }
    test::GameRoad& road() { return road_; }

    /// Runs frames until the condition holds, and at most `seconds` of real time. Each step is one frame of 0.05 s, as
    /// a machine drawing 20 frames a second runs it, rather than the three frames of the road's wait: the fades and
    /// the loading between the lobby and a round take the same game time in a third of the frames. Between steps
    /// the loaders' threads get the processor when they want it, rather than a fixed pause each step.
    bool waitFor(const std::function<bool()>& done, int seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver_.time().advanceUs(50000);
            driver_.runtime().frameFor(0.05, false);
            std::this_thread::yield();
        }
        return true;
    }

    /// Back in the lobby from wherever the last input left the game (as the game goes back when a round cannot
    /// go on); false when it never gets there.
    bool toLobby() {
        if (road_.inLobby()) return true;
        road_.app()->clearCurrentMap();
        return waitFor([&] { return road_.inLobby(); }, 30);
    }

    /// Answers the alerts left open (a refused map's) with their OK; the back key would leave the lobby's
    /// screen as well.
    void closeAlerts() {
        for (int i = 0; i < 4; ++i) {
            DisplayObject* ok = shownAlertOk();
            if (!ok) return;
            driver_.tap(*ok);
            driver_.advance(0.5);
        }
    }

    /// The map selection's play button once more: the room of the mode and map chosen last, from the lobby
    /// (whose screen the back key of `closePopups` would leave).
    void playAgain() { road_.lobby()->executeCommand(typeKey<JoinOrCreateRoomCommand>()); }

    /// Into the round again, the cheapest way the game offers from where the last input left it: with the alerts
    /// it left answered, the join-or-create of the mode and map the lobby's screens chose the first time (the
    /// map selection's play), once the practice button has chosen the mode again where a lost connection took
    /// the lobby back to its main menu. Anything else (another mode chosen, a screen or a lock in the way) goes
    /// back to the main menu and through the lobby's screens. False when the round does not start (the caller
    /// decides whether that is a finding).
    bool enterRound() {
        if (road_.running()) return true;
        toLobby();
        answerAlerts();
        if (choosePracticeAgain()) {
            playAgain();
            if (waitFor([&] { return road_.running(); }, 30)) return true;
        }
        road_.closePopups();
        if (!road_.backToMainMenu()) road_.showLobby(LobbyState::MAIN_MENU);
        if (!road_.enterPractice(mapId_)) return false;
        chosen_ = Choice::of(*road_.app());
        return true;
    }

    /// The first lines logged since the caller last cleared them.
    std::vector<std::string> heard;
    /// Whether an uncaught error of that message is the game's own answer to what an input did rather than a
    /// finding; the game handles it as it handles any uncaught error. None is, unless the target says so.
    std::function<bool(std::string_view message)> expectedError;

private:
    /// The OK of an alert shown on the stage, looked for among the pop-ups alone rather than through the whole
    /// display tree (the round's world and the lobby's screens make a large one); null when no alert is up.
    DisplayObject* shownAlertOk() {
        const PopUpManager& popUps = PopUpManager::shared();
        if (!popUps.hasVisiblePopUp()) return nullptr;
        DisplayObject* ok = popUps.root()->findByName("alert.okBtn");
        if (!ok || ok->stage() != &driver_.stage()) return nullptr;
        for (const DisplayObject* at = ok; at; at = at->parent())
            if (!at->visible()) return nullptr;
        return ok;
    }

    /// Whether a line that tells of an uncaught error ("Uncaught error: <message>\n<trace>") tells of an expected one.
    bool expected(std::string_view line) const {
        constexpr std::string_view lead = "Uncaught error: ";
        if (!expectedError || !line.starts_with(lead)) return false;
        const std::string_view message = line.substr(lead.size(), line.find('\n') - lead.size());
        return expectedError(message);
    }

    /// The mode, its kind of round and the maps the lobby's screens chose.
    struct Choice {
        const Mod* mod = nullptr;
        const GameType* type = nullptr;
        std::vector<int> maps;
        static Choice of(const AppModel& app) {
            const auto& maps = app.selectedMapIdList();
            return {app.selectedMod(), app.selectedGameType(), maps ? *maps : std::vector<int>{}};
        }
    };

    /// Answers the alerts shown with their OK (or CLOSE), and closes a daily bonus panel, as a player does before
    /// anything else, each only as long as it takes to go.
    void answerAlerts() {
        for (int i = 0; i < 4; ++i) {
            DisplayObject* ok = shownAlertOk();
            if (!ok) break;
            driver_.tap(*ok);
            waitFor([&] { return !shownAlertOk(); }, 5);
        }
        // A daily bonus the answers granted opens its panel over the main menu's buttons; it goes with its close.
        for (int i = 0; i < 4 && road_.tapDailyBonusClose(); ++i)
            waitFor([&] { return !road_.shown("dailyBonus.panel"); }, 5);
    }

    /// The lobby back on the mode the round was entered with, the round's kind and maps chosen as its screens
    /// chose them: where a lost connection took the lobby back to its main menu without a mode, with the practice
    /// button (which connects the in-process server again). False when the lobby is anywhere else, or covered.
    bool choosePracticeAgain() {
        AppModel& app = *road_.app();
        if (!chosen_.mod || !road_.inLobby() || PopUpManager::shared().hasVisiblePopUp() || app.locked()) return false;
        if (!app.selectedMod() && road_.lobbyState() == &LobbyState::MAIN_MENU) {
            if (!road_.tapWhenShown("mainScreen.practiceBtn")) return false;
            waitFor([&] { return road_.lobbyState() == &LobbyState::PLAY && !app.locked(); }, 10);
        }
        const AbstractState* state = road_.lobbyState();
        if (app.selectedMod() != chosen_.mod || app.locked() ||
            (state != &LobbyState::PLAY && state != &LobbyState::MAP_SELECTION))
            return false;
        app.setSelectedGameType(chosen_.type);
        app.setSelectedMapIdList(std::make_shared<std::vector<int>>(chosen_.maps));
        return true;
    }

    test::GameDriver driver_;
    test::GameRoad road_;
    int mapId_;
    Choice chosen_;
};

} // namespace mrv::fuzz
