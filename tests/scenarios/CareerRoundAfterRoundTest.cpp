// A career played round after round through the real application against the loopback stand-in: gear bought in
// the shop is worn in the rounds and kept after them; each finished round is followed by the next one after its
// countdown, and the lobby shows the coins, the experience and the level each round paid. The round that brings a
// newcomer the first level shows its end and then takes the player back to the lobby instead.
#include "game/contexts/game/GameContext.hpp"
#include "game/controlkit/controls/ValueLabel.hpp"
#include "game/controlkit/weapons/WeaponListItemUI.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/SkinModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"
#include "game/views/mediators/lobby/ClothesScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/hud/ScorePlates.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/lobby/PlayScreenUI.hpp"
#include "game/views/ui/lobby/ProfileScreenUI.hpp"
#include "game/views/ui/roundInfo/RoundBannersUI.hpp"
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"
#include "game/views/ui/roundInfo/summary/SummaryUI.hpp"
#include "game/views/ui/roundInfo/winner/WinnerUI.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "support/CareerFixture.hpp"
#include "support/standIn/CareerLobby.hpp"
#include "support/standIn/CareerRounds.hpp"
#include "support/standIn/RoundFrames.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using standin::CareerLobby;
using standin::CareerRounds;

/// A player of the second level with money for the shop and a free weapon slot; rounds follow each other after a
/// short countdown.
class CareerRoundAfterRound : public test::CareerShop {
protected:
    CareerRoundAfterRound() {
        account = Json{{"silver", 5000},
                       {"currentProfile", {{"weaponsSlots", 4}, {"level", 2}, {"exp", 40}, {"nextLevelExp", 90}}}};
        nextRoundDelayMs = 6000;
    }

    /// What the profile screen shows.
    struct Lobby {
        std::string coins, armour, level;
        double exp = 0, nextLevelExp = 0;
        std::vector<int> weapons;
    };
    Lobby lobbyShows() {
        Lobby shown;
        road->showLobby(LobbyState::PROFILE);
        EXPECT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PROFILE && !app->locked(); }, 10));
        // A changed amount shows its difference for a while first.
        driver->advance(6);
        const ProfileScreenUI* screen = &mediator<IProfileScreenView>().screen();
        shown.coins = screen->silverAmount().text();
        shown.armour = screen->armorLabel().text();
        shown.level = screen->levelLabel().text();
        shown.exp = screen->expBar().value();
        shown.nextLevelExp = screen->expBar().maximum();
        for (const auto& record : screen->weaponRecords())
            if (record->isEquipped) shown.weapons.push_back(record->id);
        return shown;
    }
    int wornHat() {
        const ProfileSkinModel* hat = profile().getEquippedSkinImmutable(SkinType::HAT);
        return hat ? hat->id() : 0;
    }

    /// Plays the running round to its end, as its clock would end it; what it paid the player, as the stand-in's
    /// rules reckon it from the round's score.
    struct Paid {
        int silver = 0, exp = 0;
    };
    Paid finishTheRound() {
        const RoomUserModel& me = *room().userMapImmutable().at(user->id());
        standIn->finishRound();
        EXPECT_TRUE(waitFor([&] { return round().currentState() == &RoundState::FINISHED; }, 20)) << "no finish";
        const int frags = me.statsModelImmutable().frags();
        const bool won = round().winner() == &me;
        return {frags * CareerRounds::kSilverPerKill + CareerRounds::kSilverForRoundComplete +
                    (won ? CareerRounds::kSilverForWin : 0),
                frags * CareerRounds::kExpPerKill + CareerRounds::kExpForRoundComplete +
                    (won ? CareerRounds::kExpForWin : 0)};
    }
    /// Out of the round through the exit and its warning; true once the lobby has the account again.
    bool leaveRound() {
        const int personalData = countOf(SocketAction::PERSONAL_DATA.id());
        driver->press(27);
        driver->advance(1);
        if (!shown("alert.okBtn") && !tapWhenShown("inGame.exitBtn")) return ADD_FAILURE() << "no exit", false;
        if (!tapWhenShown("alert.okBtn")) return ADD_FAILURE() << "no exit warning", false;
        return waitFor(
            [&] {
                return app->currentMapId() == 0 && countOf(SocketAction::PERSONAL_DATA.id()) > personalData &&
                       !app->locked();
            },
            30);
    }
};

TEST_F(CareerRoundAfterRound, TwoRoundsArePaidInTheLobbyAndTheGearBoughtIsWornInAndAfterThem) {
    ASSERT_TRUE(closeDailyBonus());
    // A Beretta, the first armour and a red cap.
    ASSERT_TRUE(act(WeaponsScreenViewMessage::RENT_CLICKED,
                    Json{{"itemId", 21}, {"operationType", "RENT_WEAPON"}, {"priceSilver", 1200}, {"priceGold", 0}},
                    SocketAction::RENT_WEAPON.id()));
    ASSERT_TRUE(act(ClothesScreenViewMessage::RENT_CLICKED,
                    Json{{"itemId", 1}, {"operationType", "RENT_ARMOR"}, {"priceSilver", 800}, {"priceGold", 0}},
                    SocketAction::RENT_ARMOR.id()));
    ASSERT_TRUE(act(ClothesScreenViewMessage::RENT_CLICKED,
                    Json{{"itemId", 2}, {"operationType", "RENT_SKIN"}, {"priceSilver", 500}, {"priceGold", 0}},
                    SocketAction::RENT_SKIN.id()));
    const Lobby before = lobbyShows();
    EXPECT_EQ(before.armour, "10") << "the armour is worn";
    EXPECT_EQ(before.weapons, (std::vector<int>{20, 21}));
    EXPECT_EQ(wornHat(), 2);
    EXPECT_EQ(before.level, "2");
    EXPECT_EQ(before.exp, 40);
    EXPECT_EQ(before.nextLevelExp, 90);
    int coins = std::stoi(before.coins), exp = 40;
    ASSERT_EQ(coins, user->silver());

    for (int roundNo = 1; roundNo <= 2; ++roundNo) {
        SCOPED_TRACE("round " + std::to_string(roundNo));
        ASSERT_TRUE(road->enterCareerRound(1));
        ASSERT_TRUE(waitFor([&] { return room().userMapImmutable().count(user->id()) != 0; }, 20));
        {
            const RoomUserModel& me = *room().userMapImmutable().at(user->id());
            ASSERT_NE(me.skinModelImmutable().hat(), nullptr);
            EXPECT_EQ(me.skinModelImmutable().hat()->id(), 2) << "the cap is worn in the round";
            EXPECT_EQ(me.conditionModelImmutable().maxArmor(), 10) << "and the armour";
            EXPECT_TRUE(profile().hasEquippedWeapon(21)) << "and the Beretta is in hand's reach";
        }
        const Paid paid = finishTheRound();
        coins += paid.silver;
        exp += paid.exp;
        if (roundNo == 1) {
            // The countdown to the next round, which then starts in the same room and takes the panels down.
            EXPECT_TRUE(waitFor([&] { return round().nextRoundStartDelaySec() > 0; }, 10)) << "the countdown is told";
            ASSERT_TRUE(waitFor([&] { return round().currentState() == &RoundState::STARTED; }, 30))
                << "the next round never started";
            driver->advance(1);
            EXPECT_FALSE(game()->roundInfoView()->timerUI().isShown()) << "the countdown's banner is gone";
        } else {
            // The end panels, then the way out of the finished round.
            driver->advance(9);
        }
        ASSERT_TRUE(leaveRound());
        const Lobby after = lobbyShows();
        EXPECT_EQ(after.coins, std::to_string(coins)) << "the round's coins";
        EXPECT_EQ(JsonReader(standIn->account()).int32("silver"), coins);
        int level = 2;
        while (exp >= CareerLobby::nextLevelExp(level))
            ++level;
        EXPECT_EQ(after.level, std::to_string(level));
        EXPECT_EQ(after.exp, exp) << "the round's experience";
        EXPECT_EQ(after.nextLevelExp, CareerLobby::nextLevelExp(level));
        EXPECT_EQ(after.armour, "10") << "the armour stays worn";
        EXPECT_EQ(after.weapons, (std::vector<int>{20, 21})) << "the Beretta stays equipped";
        EXPECT_EQ(wornHat(), 2) << "the cap stays on";
    }
}

// The deathmatch card's minutes are the length of the career round that the card leads to: the round's clock
// starts there.
TEST_F(CareerRoundAfterRound, TheDeathmatchRoundLastsTheMinutesItsCardAnnounces) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_TRUE(road->enterCareerRound(1));
    ASSERT_TRUE(waitFor([&] { return round().currentState() == &RoundState::STARTED; }, 20));
    const int minutes = std::stoi(mediator<IPlayScreenView>().screen().dmBtn().middleLabel().text());
    EXPECT_EQ(round().timeLimit(), minutes * 60);
    const Label& clock = game()->inGameUIView()->inGameUI().dmScoreGroup().timeLabel();
    ASSERT_TRUE(waitFor([&] { return clock.text().size() == 5; }, 10)) << "no clock: " << clock.text();
    const int shown = std::stoi(clock.text().substr(0, 2)) * 60 + std::stoi(clock.text().substr(3));
    EXPECT_LE(shown, minutes * 60) << clock.text();
    EXPECT_GT(shown, minutes * 60 - 10) << "the clock starts at the card's minutes: " << clock.text();
}

/// A newcomer of level 0; the stand-in counts down the next round as a game server would.
class CareerFirstRound : public test::CareerShop {
protected:
    CareerFirstRound() {
        account = Json{{"silver", 1000}, {"currentProfile", {{"level", 0}, {"exp", 0}, {"nextLevelExp", 10}}}};
    }
};

// The round in which a newcomer reaches the first level ends as every round does, with the winner, the score grid
// and the summary, but with no countdown to a next round: the player is taken back to the lobby by itself.
TEST_F(CareerFirstRound, TheRoundOfTheFirstLevelShowsItsEndAndReturnsToTheLobby) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_TRUE(road->enterCareerRound(1));
    ASSERT_TRUE(waitFor([&] { return room().userMapImmutable().count(user->id()) != 0; }, 20));
    const ConditionModel& me = room().userMapImmutable().at(user->id())->conditionModelImmutable();
    // The server tells of the level reached during the round, as it does after the kills that pay for it.
    standIn->pushBytes(standin::levelUpFrame(user->id(), 1, 0, 1000, CareerLobby::nextLevelExp(0)));
    ASSERT_TRUE(waitFor([&] { return me.level() == 1; }, 10));
    standIn->finishRound();
    ASSERT_TRUE(waitFor([&] { return round().currentState() == &RoundState::FINISHED; }, 20)) << "no finish";
    RoundInfoView& panels = *game()->roundInfoView();
    EXPECT_TRUE(panels.winnerUI().isShown()) << "the winner first";
    EXPECT_FALSE(panels.timerUI().isShown()) << "no countdown: no next round for this player";
    bool grid = false, summary = false, restarted = false;
    ASSERT_TRUE(waitFor(
        [&] {
            if (app->currentMapId() == 0) return true;
            grid = grid || panels.scoreGridUI().isShown();
            summary = summary || panels.summaryUI().isShown();
            restarted = restarted || round().currentState() != &RoundState::FINISHED;
            return false;
        },
        30))
        << "the player is never taken back to the lobby";
    EXPECT_TRUE(grid) << "the score grid after the winner";
    EXPECT_TRUE(summary) << "and the summary";
    EXPECT_FALSE(restarted) << "no round starts before the way back";
}

} // namespace
} // namespace mrv
