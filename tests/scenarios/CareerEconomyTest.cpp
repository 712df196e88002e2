// The career's workshop through the real application against the loopback stand-in: repairing armour, upgrading a
// weapon and raising or lowering skills, each applied when the server accepts it and left alone when it refuses;
// contests joined and created, with their stakes; the daily bonus of a login; the special offer.
#include "game/contexts/game/GameContext.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/dailyBonus/DailyBonusModel.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/skill/SkillsModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/views/mediators/lobby/ClothesScreenView.hpp"
#include "game/views/mediators/lobby/ContestCurrencyScreenView.hpp"
#include "game/views/mediators/lobby/ContestScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "game/views/ui/lobby/ProfileScreenButtons.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "support/CareerFixture.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using test::CareerShop;

/// A player with two skill points to spend, a pistol with two upgrade points and a worn armour.
class CareerWorkshop : public CareerShop {
protected:
    CareerWorkshop() {
        account = Json{
            {"silver", 5000},
            {"currentProfile",
             {{"weaponsSlots", 4},
              {"skillPoints", 2},
              {"weapons",
               Json::array({Json{{"weaponId", 20}, {"equipped", true}, {"rentForever", true}, {"upgradePoints", 2}}})},
              {"armors", Json::array({Json{{"armorId", 1},
                                           {"equipped", true},
                                           {"rentForever", true},
                                           {"currentHealth", 0.4},
                                           {"repairFee", 300}}})}}}};
    }
};

TEST_F(CareerWorkshop, TheAccountsSkillPointsReachTheSkillsScreen) {
    EXPECT_EQ(profile().skillPoints(), 2) << "the personal data carries the account's points";
    road->showLobby(LobbyState::SKILLS);
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::SKILLS; }, 10));
    driver->advance(1);
    const auto* points = dynamic_cast<const Label*>(driver->find("skillsScreen.points"));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->text(), "2") << "the skills screen shows the two points";
}

TEST_F(CareerWorkshop, RepairUpgradeAndSkillsAreAppliedWhenAcceptedAndLeftAloneWhenRefused) {
    const int kRepair = SocketAction::REPAIR_ARMOR.id(), kUpgrade = SocketAction::UPGRADE_WEAPON.id();
    const int kRaise = SocketAction::INCREASE_SKILL.id(), kLower = SocketAction::DECREASE_SKILL.id();
    // The balance the server keeps, the login's daily bonus in it: its answers carry it.
    ASSERT_TRUE(waitFor([&] { return JsonReader(standIn->account()).int32("silver") > 5000; }, 10));
    const int silver = JsonReader(standIn->account()).int32("silver");
    ASSERT_NE(profile().getArmorByIdImmutable(1), nullptr);
    ASSERT_LT(profile().getArmorByIdImmutable(1)->currentHealth(), 1.0);
    const Json repair{{"itemId", 1}, {"priceSilver", 300}, {"priceGold", 0}};
    const Json upgrade{{"weaponId", 20}, {"skillId", 1}};
    const Json raise{{"skillId", 1}}, lower{{"skillId", 1}, {"priceSilver", 500}, {"priceGold", 0}};

    // Refused first: nothing moves, and the app is free again each time.
    standIn->refuse(kRepair, "NOT_ENOUGH_MONEY");
    standIn->refuse(kUpgrade, "NOT_ALLOWED");
    standIn->refuse(kRaise, "NOT_ALLOWED");
    ASSERT_TRUE(act(ClothesScreenViewMessage::REPAIR_CLICKED, repair, kRepair));
    EXPECT_LT(profile().getArmorByIdImmutable(1)->currentHealth(), 1.0) << "a refused repair leaves the wear";
    ASSERT_TRUE(act(WeaponsScreenViewMessage::INCREASE_SKILL, upgrade, kUpgrade));
    EXPECT_EQ(profile().getWeaponByIdImmutable(20)->damageLevel(), 0);
    EXPECT_EQ(profile().getWeaponByIdImmutable(20)->upgradePoints(), 2);
    ASSERT_TRUE(act(SkillsScreenViewMessage::INCREASE, raise, kRaise));
    EXPECT_EQ(profile().skillPoints(), 2);
    EXPECT_EQ(profile().skillsModelImmutable().accuracy(), 0);
    EXPECT_EQ(user->silver(), silver) << "refusals leave the balance";
    EXPECT_FALSE(app->locked());
    // Alerts tell of each refusal; close them as a player would.
    road->closePopups();

    // Accepted.
    standIn->accept(kRepair);
    standIn->accept(kUpgrade);
    standIn->accept(kRaise);
    ASSERT_TRUE(act(ClothesScreenViewMessage::REPAIR_CLICKED, repair, kRepair));
    EXPECT_DOUBLE_EQ(profile().getArmorByIdImmutable(1)->currentHealth(), 1.0) << "the repair is accepted";
    EXPECT_EQ(profile().getArmorByIdImmutable(1)->repairFee(), 0);
    EXPECT_EQ(user->silver(), silver - 300);
    ASSERT_TRUE(act(WeaponsScreenViewMessage::INCREASE_SKILL, upgrade, kUpgrade));
    EXPECT_EQ(profile().getWeaponByIdImmutable(20)->damageLevel(), 1) << "the upgrade is accepted";
    EXPECT_EQ(profile().getWeaponByIdImmutable(20)->upgradePoints(), 1) << "one point spent";
    ASSERT_TRUE(act(SkillsScreenViewMessage::INCREASE, raise, kRaise));
    EXPECT_EQ(profile().skillPoints(), 1) << "the raise is accepted";
    EXPECT_EQ(profile().skillsModelImmutable().accuracy(), 1);
    ASSERT_TRUE(act(SkillsScreenViewMessage::DECREASE, lower, kLower));
    EXPECT_EQ(profile().skillPoints(), 2) << "lowering gives the point back";
    EXPECT_EQ(profile().skillsModelImmutable().accuracy(), 0);
    EXPECT_EQ(user->silver(), silver - 300 - 500) << "for a fee";

    // Lowering refused: the point stays spent and the fee unpaid.
    ASSERT_TRUE(act(SkillsScreenViewMessage::INCREASE, raise, kRaise));
    standIn->refuse(kLower, "NOT_ALLOWED");
    ASSERT_TRUE(act(SkillsScreenViewMessage::DECREASE, lower, kLower));
    EXPECT_EQ(profile().skillPoints(), 1);
    EXPECT_EQ(profile().skillsModelImmutable().accuracy(), 1);
    EXPECT_EQ(user->silver(), silver - 800);
    EXPECT_FALSE(app->locked());
    EXPECT_TRUE(app->isLoggedInToSocket());
}

TEST_F(CareerShop, TheDailyBonusShowsTheDayAndItsPrizeIsInTheBalance) {
    // The stand-in's first day pays 100 silver on the account's 5000, credited by the server with the push: the
    // balances that follow it bring the coin total up to the server's before the panel is collected.
    EXPECT_TRUE(waitFor([&] { return user->silver() == 5100; }, 10));
    EXPECT_EQ(JsonReader(standIn->account()).int32("silver"), 5100);
    auto* bonus = contextObject<DailyBonusModel>();
    ASSERT_NE(bonus, nullptr);
    ASSERT_TRUE(waitFor([&] { return shown("dailyBonus.panel"); }, 10)) << "the panel follows the login";
    EXPECT_EQ(bonus->bonusDays(), 1);
    EXPECT_EQ(bonus->list().size(), 7u) << "the week's table";
    ASSERT_TRUE(tapWhenShown("popup.closeBtn"));
    ASSERT_TRUE(waitFor([&] { return !shown("dailyBonus.panel"); }, 5));
    EXPECT_FALSE(app->locked());
    EXPECT_EQ(lobbyState(), &LobbyState::PROFILE);
}

/// A player of the first level, to whom the starter pack is offered.
class CareerOffers : public CareerShop {
protected:
    CareerOffers() { account = Json{{"silver", 5000}, {"currentProfile", {{"level", 1}}}}; }
};

TEST_F(CareerOffers, TheOfferOpensAfterTheLoginAndFromItsIconBuysNothingAndIsKeptAcrossADisconnect) {
    constexpr const char* kPack = "pack_3000_coins_30_cash_54_weapon";
    auto* offers = contextObject<SpecialOfferListModel>();
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(waitFor(
        [&] {
            const SpecialOfferItemModel* offer = offers->getItemByIdImmutable(kPack);
            return offer && offer->isActive();
        },
        10))
        << "the login starts the starter pack's offer";
    // The daily bonus greets the login, and the offer's popup opens over it at once.
    ASSERT_TRUE(waitFor([&] { return shown("dailyBonus.panel") && shown("specialOffer.buyBtn"); }, 10))
        << "the offer is shown after the login, over the daily bonus";
    driver->advance(1);
    const int silver = user->silver(), gold = user->gold();
    // Packs are not sold here: the buy button only closes the offer.
    ASSERT_TRUE(tapWhenShown("specialOffer.buyBtn"));
    driver->advance(1);
    EXPECT_FALSE(shown("specialOffer.buyBtn"));
    EXPECT_TRUE(shown("dailyBonus.panel")) << "the panel stays under it until its own button closes it";
    EXPECT_EQ(user->silver(), silver);
    EXPECT_EQ(user->gold(), gold);
    EXPECT_TRUE(offers->getItemByIdImmutable(kPack)->isActive()) << "the offer runs on";
    ASSERT_TRUE(closeDailyBonus());
    // The profile's icon opens the offer again.
    SpecialOfferIconUI* icon = nullptr;
    ASSERT_TRUE(waitFor([&] { return (icon = road->firstShown<SpecialOfferIconUI>(driver->stage())) != nullptr; }, 10))
        << "the profile shows the offer's icon";
    ASSERT_TRUE(driver->tap(icon->button()));
    ASSERT_TRUE(waitFor([&] { return shown("specialOffer.buyBtn"); }, 5)) << "its icon opens the offer";
    driver->advance(1);
    driver->press(27);
    ASSERT_TRUE(waitFor([&] { return !shown("specialOffer.buyBtn"); }, 5)) << "the back key closes it";
    EXPECT_FALSE(app->locked());

    // A lost connection saves the offers of the player they were restored for.
    standIn->disconnectNow();
    ASSERT_TRUE(waitFor([&] { return !app->isLoggedInToSocket(); }, 10));
    road->closePopups();
    const auto saved =
        driver->runtime().storage().read(std::string(SpecialOfferListModel::SLOT_PREFIX) + std::to_string(user->id()));
    ASSERT_TRUE(saved.has_value());
    const std::string text = saved->dump();
    EXPECT_NE(text.find(kPack), std::string::npos);
    EXPECT_NE(text.find("\"isActive\":true"), std::string::npos) << text;
}

// An offer that reaches half time while a round is played keeps its popup until the player is back in the lobby:
// a modal popup in the middle of the round would take the player's input.
TEST_F(CareerOffers, AnOfferReachingHalfTimeInARoundOpensOnceTheLobbyIsBack) {
    constexpr const char* kPack = "pack_3000_coins_30_cash_54_weapon";
    auto* offers = contextObject<SpecialOfferListModel>();
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(waitFor(
        [&] {
            const SpecialOfferItemModel* offer = offers->getItemByIdImmutable(kPack);
            return offer && offer->isActive();
        },
        10));
    // The offer's popup that opens over the login's daily bonus (its buy button only closes it here), then the
    // bonus, are closed as a player closes them.
    ASSERT_TRUE(waitFor([&] { return shown("dailyBonus.panel") && shown("specialOffer.buyBtn"); }, 10));
    driver->advance(1);
    ASSERT_TRUE(tapWhenShown("specialOffer.buyBtn"));
    ASSERT_TRUE(waitFor([&] { return !shown("specialOffer.buyBtn"); }, 5));
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_TRUE(road->enterCareerRound(1)) << "the round runs";
    ASSERT_FALSE(shown("specialOffer.buyBtn"));
    // Set-up: the offer two seconds before its half time.
    SpecialOfferItemModel* offer = offers->getItemById(kPack);
    offer->setTimeLeft((offer->spec().durationSec + 1) / 2 + 2);
    int halfTimes = 0;
    const ListenerToken token =
        offer->addMessageListener(SpecialOfferItemModelMessage::ACTIVATED, [&](IMessage&) { ++halfTimes; });
    ASSERT_TRUE(waitFor([&] { return halfTimes > 0; }, 20)) << "the offer reaches half time";
    offer->removeMessageListener(token);
    driver->advance(2);
    EXPECT_TRUE(game() && game()->running()) << "the round goes on";
    EXPECT_FALSE(shown("specialOffer.buyBtn")) << "no popup over the round";
    EXPECT_FALSE(PopUpManager::shared().hasVisiblePopUp()) << "nothing over the round";

    // Leaving: Esc shows the score grid with the exit button, which asks; back in the lobby the offer opens.
    driver->press(27);
    ASSERT_TRUE(tapWhenShown("inGame.exitBtn"));
    ASSERT_TRUE(tapWhenShown("alert.okBtn")) << "leaving asks first";
    ASSERT_TRUE(waitFor([&] { return backInLobby(); }, 30));
    EXPECT_TRUE(waitFor([&] { return shown("specialOffer.buyBtn"); }, 30)) << "the offer opens in the lobby";
}

/// A player of the contests' level, with silver for one stake of the list and not for another.
class CareerContest : public CareerShop {
protected:
    CareerContest() { account = Json{{"silver", 2000}, {"gold", 20}, {"currentProfile", {{"level", 6}}}}; }
    bool openContests() {
        // The daily bonus that greets the login is closed first: it would take the back key.
        if (!closeDailyBonus()) return false;
        return act(ProfileScreenViewMessage::CONTEST_CLICKED, Json{{"stateName", "CONTEST"}},
                   SocketAction::ROOM_LIST.id()) &&
               waitFor([&] { return lobbyState() == &LobbyState::CONTEST; }, 10);
    }
    int keptSilver() { return JsonReader(standIn->account()).int32("silver", -1); }
    int keptGold() { return JsonReader(standIn->account()).int32("gold", -1); }
    /// Out of the running round through its panel; true once the lobby has the account again.
    bool leaveRound() {
        const int personalData = countOf(SocketAction::PERSONAL_DATA.id());
        driver->advance(3);
        driver->press(27);
        if (!tapWhenShown("inGame.exitBtn")) return ADD_FAILURE() << "no exit button", false;
        if (!tapWhenShown("alert.okBtn")) return ADD_FAILURE() << "no exit prompt", false;
        const bool back = waitFor(
            [&] {
                return app->currentMapId() == 0 && countOf(SocketAction::PERSONAL_DATA.id()) > personalData &&
                       !app->locked();
            },
            30);
        if (!back)
            ADD_FAILURE() << "map " << app->currentMapId() << ", personal data "
                          << countOf(SocketAction::PERSONAL_DATA.id()) << " (was " << personalData << "), locked "
                          << app->locked();
        return back;
    }
};

TEST_F(CareerContest, AListedContestIsJoinedForItsStakeAndOneTooDearIsNot) {
    ASSERT_TRUE(openContests());
    auto join = [](int roomId, int gameType, int silver) {
        return Json{
            {"roomId", roomId}, {"gameType", gameType}, {"isContest", true}, {"priceSilver", silver}, {"priceGold", 0}};
    };
    const int silver = keptSilver();
    ASSERT_LT(silver, 2500);
    // 2,500 silver against some 2,000 held: the player is told, and nothing is sent.
    tell(ContestScreenViewMessage::JOIN_CLICKED, join(503, 3, 2500));
    ASSERT_TRUE(waitFor([&] { return shown("alert.okBtn"); }, 5)) << "the shortage is told";
    driver->advance(1);
    EXPECT_EQ(countOf(SocketAction::JOIN_CONTEST_CTF.id()), 0);
    // Its OK leads to the shop; the player declines.
    ASSERT_TRUE(tapWhenShown("alert.cancelBtn"));
    driver->advance(1);
    EXPECT_EQ(lobbyState(), &LobbyState::CONTEST);

    // The server refuses the entry: no round, the app free again.
    standIn->refuse(SocketAction::JOIN_CONTEST_DM.id(), "ROOM_IS_FULL");
    ASSERT_TRUE(act(ContestScreenViewMessage::JOIN_CLICKED, join(501, 1, 1000), SocketAction::JOIN_CONTEST_DM.id()));
    driver->advance(1);
    EXPECT_FALSE(game() && game()->running());
    EXPECT_EQ(keptSilver(), silver);
    if (waitFor([&] { return shown("alert.okBtn"); }, 3)) driver->tap("alert.okBtn");
    driver->advance(1);

    standIn->accept(SocketAction::JOIN_CONTEST_DM.id());
    tell(ContestScreenViewMessage::JOIN_CLICKED, join(501, 1, 1000));
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the contest's round never ran";
    EXPECT_EQ(app->currentMapId(), 1) << "the listed contest's map";
    EXPECT_EQ(keptSilver(), silver - 1000) << "the stake is paid";
    ASSERT_TRUE(leaveRound());
    EXPECT_TRUE(waitFor([&] { return user->silver() == keptSilver(); }, 10))
        << "the lobby shows the balance the server keeps: " << user->silver() << " against " << keptSilver();
}

TEST_F(CareerContest, ACreatedContestTakesTheStakeChosenInItsConfirmation) {
    ASSERT_TRUE(openContests());
    const int silver = keptSilver();
    tell(ContestScreenViewMessage::CREATE_CLICKED);
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::PLAY; }, 10)) << "creating starts with the type";
    tell(PlayScreenViewMessage::GAME_TYPE_SELECTED,
         Json{{"gameType", 1}, {"fastStart", false}, {"contestMaxUserCount", 4}});
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::MAP_SELECTION; }, 10));
    tell(MapSelectionViewMessage::MAP_SELECTED, Json{{"mapIdList", Json::array({2})}});
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::CURRENCY; }, 10)) << "then the currency";
    tell(ContestCurrencyScreenViewMessage::SILVER_CLICKED);
    // The confirmation shows the stake; its button creates the contest.
    ASSERT_TRUE(tapWhenShown("contestPopup.actionBtn"));
    ASSERT_TRUE(waitFor([&] { return countOf(SocketAction::CREATE_CONTEST_DM.id()) == 1; }, 10));
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the created contest's round never ran";
    EXPECT_EQ(app->currentMapId(), 2);
    EXPECT_LT(keptSilver(), silver) << "a silver stake is paid";
    EXPECT_GT(keptSilver(), 0);
    EXPECT_EQ(keptGold(), 20) << "and no gold";
    ASSERT_TRUE(leaveRound());
    EXPECT_TRUE(waitFor([&] { return user->silver() == keptSilver(); }, 10))
        << user->silver() << " against " << keptSilver();
    EXPECT_FALSE(app->isCreatingContest()) << "the creation is over";
}

} // namespace
} // namespace mrv
