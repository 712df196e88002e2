// Practice rounds against the in-process server's bots in the real application, entered through the menu's taps
// and played out on the virtual clock: a deathmatch ends on its time limit, a team deathmatch on its score, the
// round's end sounds its jingle, the round panels follow, and leaving through the panel's exit and playing the same
// mode again ends the same way. A language chosen in the settings after a first round reaches the next round's
// banners, which were built with the first.
#include "game/contexts/game/GameContext.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundLimits.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"
#include "game/views/ui/roundInfo/RoundBannersUI.hpp"
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"
#include "game/views/ui/roundInfo/winner/WinnerUI.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/AssetManager.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <map>

namespace mrv {
namespace {

struct ModeCase {
    const char* card;
    const GameType* type;
};

std::ostream& operator<<(std::ostream& out, const ModeCase& c) { return out << c.card; }

class PracticeToTheEnd : public test::AppFixtureOf<::testing::TestWithParam<ModeCase>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }

    /// Plays on, the player standing at its spawn, until the round finishes or `seconds` of play have passed.
    bool playToTheEnd(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            // Set-up: minutes of play pass here in about a second, while the mixer plays each sound in real time,
            // so the round's shots and cries would pile up on every channel it has and leave none for the round's
            // end. They are stopped between steps, as in play they would have ended by then.
            driver->application().audio().stopAllSounds();
            driver->advance(0.5);
            for (const auto& user : room().userListImmutable()) {
                int h = user->conditionModelImmutable().health();
                const auto [at, fresh] = health.try_emplace(user.get(), h);
                int& last = at->second;
                if (!fresh && h < last) ++hurts;
                last = h;
            }
            if (!game() || !game()->running()) return false;
            if (round().currentState() == &RoundState::FINISHED) return true;
        }
        return false;
    }

    /// Each user's frags and deaths, for the failure messages.
    std::string scores() {
        std::string out;
        for (const auto& user : room().userListImmutable())
            out += std::to_string(user->statsModelImmutable().frags()) + "/" +
                   std::to_string(user->statsModelImmutable().deaths()) + " ";
        return out;
    }

    /// How many times the main asset manager's sound `id` was started; -1 while it is not loaded.
    int starts(const std::string& id) {
        Value assets = driver->game().viewFactory().getInstance(typeKey<const AssetManager>(), {}, "assetManager");
        if (!assets.isObject()) return -1;
        const auto sound = soundAsset(*static_cast<const AssetManager*>(assets.asObject().pointer.get()), id);
        return sound ? sound->starts() : -1;
    }

    /// Hits seen (a user's health fell), and the health each user had last.
    int hurts = 0;
    std::map<const RoomUserModel*, int> health;

    int totalFrags() {
        int frags = 0;
        for (const auto& user : room().userListImmutable())
            frags += user->statsModelImmutable().frags();
        return frags;
    }
};

TEST_P(PracticeToTheEnd, TheRoundEndsOnItsLimitShowsThePanelsAndIsPlayedAgain) {
    const ModeCase& mode = GetParam();
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        ASSERT_TRUE(road->enterPractice(1, 60, mode.card)) << "the round never ran";
        ASSERT_EQ(room().gameType(), mode.type);
        ASSERT_TRUE(waitFor([&] { return road->fighters() >= 3; }, 20)) << "bots join";
        EXPECT_EQ(round().currentState(), &RoundState::STARTED);
        EXPECT_EQ(totalFrags(), 0) << "a new round starts from nothing";
        hurts = 0;
        health.clear();
        const int finishes = starts("round_finish");
        ASSERT_GE(finishes, 0) << "the round's sounds are loaded";

        ASSERT_TRUE(playToTheEnd(mode.type == &GameType::DEATHMATCH ? RoundLimits::DEATHMATCH_TIME_SEC + 10 : 900))
            << "the round never finished; frags " << totalFrags() << ", team scores " << room().teamScore_1() << ":"
            << room().teamScore_2();
        if (mode.type == &GameType::DEATHMATCH) {
            EXPECT_GE(round().durationSec(), RoundLimits::DEATHMATCH_TIME_SEC - 1) << "ended by its clock";
            EXPECT_GT(hurts, 0) << "the bots fought: " << scores();
        } else {
            EXPECT_EQ(std::max(room().teamScore_1(), room().teamScore_2()), RoundLimits::TEAM_DEATHMATCH_SCORE)
                << "ended by the score";
        }
        // The round's end is heard: its jingle starts once as the round finishes (no mission, so not the failure's).
        EXPECT_EQ(starts("round_finish"), finishes + 1);
        EXPECT_LE(starts("mission_failed"), 0);
        // The in-process server names no winner: the banner shows without a name or a winning side.
        EXPECT_FALSE(round().winner());
        const Team* side = round().winnerTeam();
        EXPECT_TRUE(!side || side == &Team::NOT_SPECIFIED);

        // The panels: the banner first, then the score grid with the best player on top.
        RoundInfoView& panels = *game()->roundInfoView();
        EXPECT_TRUE(panels.overlayUI().isShown());
        EXPECT_TRUE(panels.winnerUI().isShown());
        driver->advance(4);
        EXPECT_FALSE(panels.winnerUI().isShown());
        ASSERT_TRUE(panels.scoreGridUI().isShown());
        EXPECT_FALSE(panels.scoreGridUI().row(0).nickButton().label().empty());

        ASSERT_TRUE(road->leaveRound()) << "the panel's exit leads back to the main menu";
    }
}

class PracticeInAnotherLanguage : public PracticeToTheEnd {};

TEST_F(PracticeInAnotherLanguage, TheRoundEndBannersSpeakTheLanguageChosenAfterTheFirstRound) {
    // A first round in English builds the round panels, and the game context keeps them.
    ASSERT_TRUE(road->enterPractice(1)) << "the round never ran";
    ASSERT_TRUE(road->leaveRound());
    // The settings' language strip, by taps, and back to the menu.
    ASSERT_TRUE(road->tapWhenShown("mainScreen.settingsBtn"));
    ASSERT_TRUE(road->tapWhenShown("settings.locale.ru"));
    auto locale = driver->game().contextFactory().get<ILocaleModel>();
    ASSERT_EQ(locale->currentLocaleCode(), "ru");
    ASSERT_TRUE(road->backToMainMenu());

    ASSERT_TRUE(road->enterPractice(1)) << "the round never ran";
    ASSERT_TRUE(playToTheEnd(RoundLimits::DEATHMATCH_TIME_SEC + 10)) << "the round never finished";
    RoundInfoView& panels = *game()->roundInfoView();
    const TimerUI& timer = panels.timerUI();
    ASSERT_TRUE(timer.isShown());
    EXPECT_EQ(timer.roundStartInfoLabelNoTime().text(), "Следующий раунд скоро начнётся");
    EXPECT_EQ(timer.roundStartInfoLabel().text(), locale->get("round_start_info_in_time"));
    EXPECT_TRUE(timer.roundStartInfoLabelNoTime().visible() || timer.roundStartInfoLabel().visible());
    ASSERT_TRUE(panels.winnerUI().isShown());
    EXPECT_EQ(panels.winnerUI().titleLabel().text(), "ПОБЕДИТЕЛЬ");
}

INSTANTIATE_TEST_SUITE_P(Modes, PracticeToTheEnd,
                         ::testing::Values(ModeCase{"deathmatch", &GameType::DEATHMATCH},
                                           ModeCase{"teamDeathmatch", &GameType::TEAM_DEATHMATCH}),
                         [](const auto& info) { return std::string(info.param.card); });

} // namespace
} // namespace mrv
