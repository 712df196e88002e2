#pragma once
// The whole application for the fuzz targets that feed it through its own handlers: made once per process on the
// test driver (counting painter, dummy video and sound) from an application folder with the built configuration
// and assets, taken into a practice round, and brought back to one whenever an input ended it. An uncaught error
// that the application logs is a finding: the process aborts, so that the fuzzer keeps the input.
//
// The fuzz build builds no assets; the folder is MRV_APP_DIR, else the release build's.

#include "platform/runtime/Log.hpp"
#include "support/GameRoad.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mrv::fuzz {

inline std::filesystem::path builtAppFolder() {
    if (const char* folder = std::getenv("MRV_APP_DIR"); folder && *folder) return folder;
    return std::filesystem::path(MRV_SOURCE_DIR) / "build/release";
}

class FuzzGame {
public:
    /// `appFolder`: where the game finds its configuration and assets.
    explicit FuzzGame(const std::filesystem::path& appFolder, int mapId = 1)
        : driver_(test::PlatformDriver::Options{}, appFolder)
        , road_(driver_)
        , mapId_(mapId) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Only the findings are worth printing; the rest of the log would drown the fuzzer's own lines.
        setLogSink([this](std::string_view owner, std::string_view text) {
            if (heard.size() < 200) heard.emplace_back(text);
            if (text.find("Uncaught error") == std::string_view::npos) return;
            std::fprintf(stderr, "%.*s: %.*s\n", int(owner.size()), owner.data(), int(text.size()), text.data());
            std::abort();
        });
        if (!std::filesystem::exists(appFolder / "assets/levels")) {
            std::fprintf(stderr, "No built assets in %s: build the release preset or set MRV_APP_DIR\n",
                         appFolder.c_str());
            std::exit(2);
        }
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

    /// Back in the lobby from wherever the last input left the game, then into the round again; false when the
    /// round does not start (the caller decides whether that is a finding).
    bool enterRound() {
        if (road_.running()) return true;
        if (!road_.inLobby()) {
            road_.app()->clearCurrentMap();
            road_.waitFor([&] { return road_.inLobby(); }, 30);
        }
        road_.closePopups();
        if (!road_.backToMainMenu()) road_.showLobby(LobbyState::MAIN_MENU);
        return road_.enterPractice(mapId_);
    }

    /// Whether a line logged since `heard` was last cleared holds `part`.
    bool logged(std::string_view part) const {
        for (const std::string& line : heard)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    test::GameDriver& driver() { return driver_; }
    test::GameRoad& road() { return road_; }

    /// Back in the lobby from wherever the last input left the game, then into the round again; false when the
    /// round does not start (the caller decides whether that is a finding).
    bool enterRound() {
        if (road_.running()) return true;
        if (!road_.inLobby()) {
            road_.app()->clearCurrentMap();
            road_.waitFor([&] { return road_.inLobby(); }, 30);
        }
        road_.closePopups();
        if (!road_.backToMainMenu()) road_.showLobby(LobbyState::MAIN_MENU);
        return road_.enterPractice(mapId_);
    }

    /// Answers what an input left open (alerts, offers) as a player would: the back key, then the buttons that
    /// close a popup.
    void closePopups() {
        for (int i = 0; i < 8 && PopUpManager::shared().count() > 0; ++i) {
            driver_.press(27);
            driver_.advance(0.8);
            for (const char* label : {"OK", "GOT IT", "NO", "CANCEL", "SKIP"})
                if (Button* button = test::GameRoad::buttonLabelled(driver_.stage(), label)) {
                    driver_.tap(*button);
                    driver_.advance(0.8);
                    break;
                }
        }
    }

    /// The first lines logged since the caller last cleared them.
    std::vector<std::string> heard;

private:
    test::GameDriver driver_;
    test::GameRoad road_;
    int mapId_;
};

} // namespace mrv::fuzz
