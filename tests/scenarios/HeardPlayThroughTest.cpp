// What a player hears through whole play-throughs of the real application, from the mixer's capture
// (MRV_AUDIO_CAPTURE): a career against the loopback stand-in (the login, the lobby's taps, an online round with shots,
// a grenade and a kill, the round's end, back in the lobby) and a practice round, started from the program's folder and
// from another one. Each phase is heard above a floor, and the music comes in and goes out without a jump. The mixer
// plays in real time: a phase ends once the mixer has played past its last act, which is a count of samples to
// wait for, not a time to keep.
#include "game/enums/RoundEnums.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/AppFixture.hpp"
#include "support/CapturedSound.hpp"
#include "support/CareerFixture.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/RoundFrames.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

/// The level below which a phase counts as silent: about -60 dB of full scale, far under a click, a shot or the
/// music, far over the mixer's silence (0).
constexpr double kFloor = 0.001;
/// How loud the music may be in the last or first few samples where it meets silence, going out or coming in: about
/// -30 dB. A track that starts on its wave's rise meets it near 0, and the stop's ramp leaves its last step at a
/// small part of the track's level (hundredths of full scale); a track cut off or started mid-swing at its full
/// level meets it at tenths.
constexpr double kJump = 0.03;

/// The stretches of the capture that a play-through's phases took, and where the music came in and went out, by the
/// count of samples mixed at the time.
class Listening {
public:
    struct Phase {
        std::string name;
        std::size_t from = 0, to = 0;
    };
    struct Turn {
        std::size_t at = 0;
        bool on = false;
    };

    explicit Listening(test::GameDriver& driver)
        : audio_(driver.application().audio()) {
        musicWatch_ = driver.runtime().frameClock().onFrame([this](double) {
            const bool on = audio_.music().state() == MusicPlayer::State::Playing;
            if (on != musicOn_) turns_.push_back({audio_.capturedSamples(), on});
            musicOn_ = on;
        });
    }

    void begin(std::string name) { phases_.push_back({std::move(name), audio_.capturedSamples(), 0}); }

    /// Ends the phase once the mixer has played `tail` seconds past this moment, so that what its last act started
    /// is in; false when the mixer stands still.
    bool end(double tail = 0.8) {
        const std::size_t target = audio_.capturedSamples() + std::size_t(tail * audio_.frequency()) * 2;
        bool mixing = false;
        for (int i = 0; i < 6000 && !(mixing = audio_.capturedSamples() >= target); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        phases_.back().to = audio_.capturedSamples();
        return mixing;
    }

    /// What was heard: the phases, the music's turns and the mixer's rate.
    struct Record {
        std::vector<Phase> phases;
        std::vector<Turn> turns;
        int frequency = 44100;
    };
    Record record() const { return {phases_, turns_, audio_.frequency()}; }

private:
    AudioEngine& audio_;
    Listener musicWatch_;
    bool musicOn_ = false;
    std::vector<Phase> phases_;
    std::vector<Turn> turns_;
};

/// What a play-through hears of the music: alone (the other sounds off), so that its turns can be judged; among the
/// other sounds, where it must come in but a turn is not told from a click beside it; or nothing.
enum class Music { Alone, Mixed, Off };

/// Reads the capture back and checks it: every phase above the floor; the music heard unless off, and where it
/// plays alone, every turn of it without a jump.

void expectHeard(const fs::path& wav, const Listening::Record& heard, const std::string& play, Music music) {
    const auto samples = test::readWav(wav);
    ASSERT_FALSE(samples.empty()) << "nothing was captured";
    const double rate = 2.0 * heard.frequency;
    for (const auto& phase : heard.phases) {
        const double level = test::rms(samples, phase.from, phase.to);
        std::printf("%s: %-12s %6.2f s  rms %.4f\n", play.c_str(), phase.name.c_str(),
                    double(phase.to - phase.from) / rate, level);
        EXPECT_GT(level, kFloor) << play << ": the phase \"" << phase.name << "\" is silent";
    }
    if (music == Music::Off) return;
    EXPECT_FALSE(heard.turns.empty()) << play << ": the music never played";
    if (music == Music::Mixed) return;
    // The music alone is heard: it comes in from silence and goes out into silence, within half a second of the
    // frame that saw the turn. A busy machine sees a turn frames late, so an entry is looked for from the turn
    // before (a second before at most).
    const auto before = std::size_t(heard.frequency) * 2, after = std::size_t(heard.frequency / 2) * 2;
    for (std::size_t t = 0; t < heard.turns.size(); ++t) {
        const auto& turn = heard.turns[t];
        // Up to the next turn at most, where the next track may follow at once.
        const std::size_t to =
            t + 1 < heard.turns.size() ? std::min(turn.at + after, heard.turns[t + 1].at) : turn.at + after;
        std::size_t from = turn.at > before ? turn.at - before : 0;
        if (t > 0) from = std::max(from, heard.turns[t - 1].at);
        const auto edge = test::edgeLevel(samples, from, to, turn.on);
        std::printf("%s: music %s at %.2f s, level at the edge %.4f\n", play.c_str(), turn.on ? "in" : "out",
                    double(turn.at) / rate, edge.value_or(-1));
        ASSERT_TRUE(edge) << play << ": the music " << (turn.on ? "comes in" : "goes out") << " at "
                          << double(turn.at) / rate << " s with no silence beside it";
        EXPECT_LT(*edge, kJump) << play << ": the music " << (turn.on ? "comes in" : "goes out") << " with a jump at "
                                << double(turn.at) / rate << " s";
    }
}

/// Where the capture of a play-through goes.
fs::path captureFile(const std::string& name) {
    fs::create_directories(test::PlatformDriver::picturesFolder());
    const fs::path wav = test::PlatformDriver::picturesFolder() / (name + ".wav");
    fs::remove(wav);
    return wav;
}

bool musicPlays(test::GameDriver& driver) {
    return driver.application().audio().music().state() == MusicPlayer::State::Playing;
}

/// Holds the mouse on the world to the right of the middle for a moment, until `fired` holds at most: the player's
/// weapon fires at it.
void shoot(test::GameRoad& road, test::GameDriver& driver, double seconds, const std::function<bool()>& fired) {
    const double x = driver.stage().stageWidth() * 0.7, y = driver.stage().stageHeight() * 0.45;
    driver.pointer(TouchPhase::Began, x, y);
    driver.advance(seconds);
    road.waitFor(fired, 10);
    driver.pointer(TouchPhase::Ended, x, y);
    driver.advance(0.2);
}

/// The player is handed a grenade, as a pick-up would, and throws it with E.
void throwGrenade(test::GameDriver& driver, test::GameRoad& road, int me) {
    auto* user = const_cast<RoomUserModel*>(road.game()->worldRoomModelImmutable().getUserByIdImmutable(me));
    user->conditionModel().setTotalGrenades(1);
    driver.advance(0.2);
    driver.press(keys::E);
    driver.advance(3);
}

/// The career against the stand-in, its music and sounds on as a returning player has them.
class HeardCareer : public test::CareerRoad {
protected:
    void SetUp() override {
        wav = captureFile("heard-career");
        ::setenv("MRV_AUDIO_CAPTURE", wav.c_str(), 1);
        CareerRoad::SetUp();
        ::unsetenv("MRV_AUDIO_CAPTURE");
        if (IsSkipped() || HasFatalFailure()) return;
        listening = std::make_unique<Listening>(*driver);
    }

    const WorldRoomModel& room() { return game()->worldRoomModelImmutable(); }
    const ConditionModel& condition() { return room().getUserByIdImmutable(kPlayer)->conditionModelImmutable(); }

    /// Out of the round through its panel's exit and the warning, into the lobby.
    bool leaveRound() {
        if (!shown("inGame.exitBtn")) {
            driver->press(27);
            driver->advance(0.8);
        }
        if (!tapWhenShown("inGame.exitBtn")) return false;
        tapWhenShown("alert.okBtn", 3);
        return waitFor([&] { return road->inLobby(); }, 30);
    }

    static constexpr int kPlayer = 1, kPeer = 501;
    fs::path wav;
    std::unique_ptr<Listening> listening;
};

TEST_F(HeardCareer, EveryPhaseFromTheLoginToTheLobbyAfterARoundIsHeard) {
    AppModel& app = *contextObject<AppModel>();
    // The round is the player's and one other player's, whose frames the test sends.
    driver->game().contextFactory().get<ISettingsModel>()->setEnabledBots(false);

    listening->begin("login");
    ASSERT_TRUE(road->loginToCareer(60)) << "the career login";
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PROFILE && !app.locked(); }, 30));
    driver->advance(2);
    road->closePopups();
    ASSERT_TRUE(listening->end());

    listening->begin("lobby taps");
    ASSERT_TRUE(tapWhenShown("profile.playBtn"));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PLAY; }, 10));
    driver->advance(1);
    driver->press(27);
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PROFILE; }, 10));
    driver->advance(1);
    ASSERT_TRUE(listening->end());

    listening->begin("round start");
    ASSERT_TRUE(road->enterCareerRound(1)) << "the online round never ran";
    ASSERT_TRUE(waitFor(
        [&] {
            const auto body = room().getUserByIdImmutable(kPlayer)
                                  ? game()->worldPhysicsModelImmutable().userBodyObjectByUserId(kPlayer)
                                  : nullptr;
            return body && body->isInSpace() && !condition().isDead();
        },
        30))
        << "the player is in the round";
    driver->advance(2);
    ASSERT_TRUE(listening->end());

    listening->begin("shots");
    auto shots = [&] {
        return standIn->receivedRequests(SocketAction::BULLET_SHOT.id()).size() +
               standIn->receivedRequests(SocketAction::BULLET_SHOT_MISS.id()).size();
    };
    const std::size_t shotsBefore = shots();
    shoot(*road, *driver, 1.5, [&] { return shots() > shotsBefore; });
    EXPECT_GT(shots(), shotsBefore) << "the player fired";
    ASSERT_TRUE(listening->end());

    listening->begin("grenade");
    throwGrenade(*driver, *road, kPlayer);
    ASSERT_TRUE(listening->end());

    listening->begin("kill");
    standIn->peerJoins(kPeer, "Rival_Kat", 0);
    ASSERT_TRUE(waitFor([&] { return room().getUserByIdImmutable(kPeer) != nullptr; }, 10));
    const auto body = game()->worldPhysicsModelImmutable().userBodyObjectByUserId(kPlayer);
    standin::Motion m;
    m.x = body->positionX() + 120;
    m.y = body->positionY();
    m.faceLeft = true;
    m.aimAngle = M_PI;
    standin::Pellet hit{body->positionX(), body->positionY() - 30, 0.0, kPlayer, 3, 0, 1, 0, false};
    standin::KillSummary kill;
    kill.frags = 1;
    standIn->setHealth(kPlayer, 0, 1);
    standIn->pushBytes(standin::bulletShotFrame(kPeer, m, condition().currentWeaponId(), {hit}, kill));
    ASSERT_TRUE(waitFor([&] { return condition().isDead(); }, 10)) << "the player is killed";
    driver->advance(1);
    ASSERT_TRUE(listening->end());

    listening->begin("round end");
    standIn->push(SocketAction::GAME_FINISH.id(), Json{{"users", Json::array()}});
    ASSERT_TRUE(waitFor([&] { return room().roundModelImmutable().currentState() == &RoundState::FINISHED; }, 10));
    driver->advance(4);
    ASSERT_TRUE(listening->end());

    listening->begin("lobby again");
    ASSERT_TRUE(leaveRound()) << "back in the lobby";
    ASSERT_TRUE(waitFor([&] { return !app.locked(); }, 30));
    EXPECT_TRUE(waitFor([&] { return musicPlays(*driver); }, 20)) << "the lobby's music comes back after the round";
    driver->advance(2);
    ASSERT_TRUE(listening->end(1.5));

    const Listening::Record heard = listening->record();
    listening.reset();
    driver.reset(); // writes the capture
    expectHeard(wav, heard, "career", Music::Mixed);
}

/// A practice round from the main menu, with the game started from its own folder or from another working folder,
/// each with one half of the sound switched off, as a player may have it. From its own folder the music plays
/// alone, so that where it comes in and goes out nothing else sounds. From another folder the music is off: what is
/// left to hear in the lobby is its own sounds, which come from the program's folder whatever the working folder.
class HeardPractice : public test::AppFixtureOf<::testing::TestWithParam<bool>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        elsewhere = GetParam();
        home = fs::current_path();
        if (elsewhere) {
            working = fs::temp_directory_path() / ("mrv-heard-" + std::to_string(::getpid()));
            fs::create_directories(working);
            fs::current_path(working);
        } else {
            fs::current_path(MRV_BINARY_DIR);
        }
        wav = captureFile(elsewhere ? "heard-practice-elsewhere" : "heard-practice");
        ::setenv("MRV_AUDIO_CAPTURE", wav.c_str(), 1);
        makeDriver();
        ::unsetenv("MRV_AUDIO_CAPTURE");
        Json settings = test::GameRoad::returningPlayerSettings();
        settings["music"] = !elsewhere;
        settings["sfx"] = settings["effects"] = elsewhere;
        driver->runtime().storage().write(std::string(SettingsModel::SLOT), Json{{"snapshot", settings}});
        driver->runtime().storage().write(test::kTourSlot, test::walkedTourSnapshot(MRV_BINARY_DIR));
        listening = std::make_unique<Listening>(*driver);
        // Nothing but the music sounds at the start.
        if (!elsewhere) listening->begin("start");
        ASSERT_TRUE(road->startToMenu()) << "the main menu never showed";
        if (!elsewhere) {
            ASSERT_TRUE(listening->end());
        }
    }
    void TearDown() override {
        listening.reset();
        test::AppFixtureOf<::testing::TestWithParam<bool>>::TearDown();
        std::error_code ignored;
        fs::current_path(home, ignored);
        if (!working.empty()) fs::remove_all(working, ignored);
    }

    bool elsewhere = false;
    fs::path home, working, wav;
    std::unique_ptr<Listening> listening;
};

TEST_P(HeardPractice, EveryPhaseFromTheMenuToTheMenuAfterARoundIsHeard) {
    listening->begin("lobby taps");
    ASSERT_TRUE(road->choosePractice(1)) << "the practice taps";
    ASSERT_TRUE(listening->end());

    listening->begin("round start");
    ASSERT_TRUE(waitFor([&] { return road->running(); }, 60)) << "the practice round never ran";
    driver->advance(2);
    ASSERT_TRUE(listening->end());

    listening->begin("shots");
    shoot(*road, *driver, 1.5, [] { return true; });
    ASSERT_TRUE(listening->end());

    listening->begin("grenade");
    throwGrenade(*driver, *road, me());
    ASSERT_TRUE(listening->end());

    listening->begin("menu again");
    ASSERT_TRUE(road->leaveRound()) << "back in the main menu";
    if (!elsewhere) {
        EXPECT_TRUE(waitFor([&] { return musicPlays(*driver); }, 20)) << "the menu's music comes back";
    }
    driver->advance(2);
    ASSERT_TRUE(listening->end(1.5));

    const Listening::Record heard = listening->record();
    listening.reset();
    driver.reset(); // writes the capture
    expectHeard(wav, heard, elsewhere ? "practice from another folder" : "practice",
                elsewhere ? Music::Off : Music::Alone);
}

INSTANTIATE_TEST_SUITE_P(WorkingFolders, HeardPractice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Elsewhere" : "Beside"; });

} // namespace
} // namespace mrv
