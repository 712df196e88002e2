// Leaving an online round through the real application against the loopback stand-in: the quit locks the app,
// and the lock ends with the account fetched again, whether the quit's answer comes at once or late, the round's
// end crosses the quit, or the connection drops while the quit waits for its answer; and the long runs' watch
// tells a quit answered late at their pace from one never answered.
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "support/CareerFixture.hpp"
#include "support/DeadScreenWatch.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class LeavingAnOnlineRound : public test::CareerShop {
protected:
    /// Into a round of the first map from the profile, with what the last round left open closed.
    void enterRound() {
        road->closePopups(4);
        if (lobbyState() != &LobbyState::PROFILE) road->showLobby(LobbyState::PROFILE);
        ASSERT_TRUE(road->enterCareerRound(1));
        driver->advance(2);
    }
    void leave() { game()->executeCommand(classKey<PromptToExitWorldCommand>(), Json{{"dontAlert", true}}); }
    /// Back in the lobby with the account fetched again and the app free.
    bool backAndFree(int personalData) {
        return waitFor(
            [&] {
                return road->inLobby() && countOf(SocketAction::PERSONAL_DATA.id()) > personalData && !app->locked();
            },
            20);
    }
};

TEST_F(LeavingAnOnlineRound, TheQuitsLockEndsWhenItsAnswerComesLateOrTheRoundsEndCrossesIt) {
    ASSERT_TRUE(closeDailyBonus());
    // The quit's answer held back for that long (real milliseconds), or the round's end sent as the quit goes.
    struct Case {
        int answerDelayMs;
        bool roundEnds;
    };
    for (const Case c : {Case{0, true}, Case{300, false}, Case{900, false}, Case{2500, false}}) {
        SCOPED_TRACE("delay " + std::to_string(c.answerDelayMs) + (c.roundEnds ? ", round ends" : ""));
        enterRound();
        if (HasFatalFailure()) return;
        standIn->delay(SocketAction::QUIT.id(), c.answerDelayMs);
        if (c.roundEnds) standIn->finishRound();
        const int personalData = countOf(SocketAction::PERSONAL_DATA.id());
        leave();
        EXPECT_TRUE(backAndFree(personalData)) << "locked " << app->locked() << ", in the lobby " << road->inLobby()
                                               << ", quits " << countOf(SocketAction::QUIT.id());
        standIn->delay(SocketAction::QUIT.id(), 0);
    }
}

TEST_F(LeavingAnOnlineRound, ADisconnectWhileTheQuitWaitsFreesTheApp) {
    ASSERT_TRUE(closeDailyBonus());
    enterRound();
    if (HasFatalFailure()) return;
    standIn->delay(SocketAction::QUIT.id(), 5000);
    leave();
    driver->advance(0.5);
    ASSERT_TRUE(app->locked()) << "the quit waits for its answer";
    standIn->disconnectNow();
    EXPECT_TRUE(waitFor([&] { return road->inLobby() && !app->locked(); }, 20));
}

// The long runs' pace: steps of keys and taps one after another, with no wait, so the game's clock runs far ahead
// of the stand-in's. A quit answered once half a minute of play has gone by, a few seconds of the machine's time
// later, is no dead screen; one that is never answered (within a minute) is, once ten seconds of the machine's time
// are over, and the app is still locked then.
TEST_F(LeavingAnOnlineRound, AtTheLongRunsPaceOnlyAQuitLeftUnansweredIsADeadScreen) {
    ASSERT_TRUE(closeDailyBonus());
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "the quit answered late" : "the quit never answered");
        enterRound();
        if (HasFatalFailure()) return;
        standIn->delay(SocketAction::QUIT.id(), 60000);
        test::DeadScreenWatch watch;
        leave();
        bool dead = false, released = false;
        std::int64_t lockedPlayMs = 0;
        double releasedAfter = 0;
        for (int step = 0; !dead && (app->locked() || step == 0) && watch.machineSeconds() < 30; ++step) {
            driver->keyDown(37);
            driver->frames(10);
            driver->keyUp(37);
            driver->tap(5, 5);
            watch.step(app->locked(), driver->runtime().clock().sinceStartMs());
            if (app->locked()) lockedPlayMs = watch.playMs();
            dead = watch.dead();
            if (answered && !released && lockedPlayMs > test::DeadScreenWatch::kPlayMs + 5000) {
                releasedAfter = watch.machineSeconds();
                standIn->answerHeldNow();
                released = true;
            }
        }
        if (answered) {
            // What the answer brings is fetched before the next round.
            ASSERT_TRUE(waitFor([&] { return road->inLobby() && !app->locked(); }, 20));
            ASSERT_TRUE(released) << "the lock ended before the quit's answer was let go";
            ASSERT_LT(releasedAfter, test::DeadScreenWatch::kMachineSeconds - 2)
                << "the game ran under four times its real pace: no late answer can be told from a dead screen";
            EXPECT_FALSE(dead) << "a late answer is no dead screen";
            EXPECT_GT(lockedPlayMs, test::DeadScreenWatch::kPlayMs) << "half a minute of play went by meanwhile";
        } else {
            EXPECT_TRUE(dead) << "a quit never answered is a dead screen (locked " << app->locked() << " after "
                              << watch.machineSeconds() << " s, " << watch.playMs() << " ms of play, quits "
                              << countOf(SocketAction::QUIT.id()) << ")";
            EXPECT_TRUE(app->locked());
        }
        standIn->delay(SocketAction::QUIT.id(), 0);
        standIn->answerHeldNow();
    }
}

} // namespace
} // namespace mrv
