/*
 * Checks the popups for selling, buying, repairing, missing skills, contests and missions. A test
 * makes a popup from the fixture's factory, gives it data through setters, shows it and advances
 * the clock past its appearance before tapping its buttons; the messages it sent are then compared
 * in order. The fixtures build on one another: Popups fills the enumerations, ContestPopup adds a
 * mapped app model that the tests go on changing, and MissionPopup adds a second factory with a
 * catalogue and a profile. Popups differ in how they end, some sending CLOSE after their own
 * message, one hiding without it and one staying open, so the expected vectors are part of each
 * popup's contract.
 */
#include "game/enums/Armor.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/views/popups/PopupFixture.hpp"
#include "game/views/ui/popups/BuySellUI.hpp"
#include "game/views/ui/popups/ConfirmContestPopupUI.hpp"
#include "game/views/ui/popups/MissionInfoPopupUI.hpp"
#include "game/views/ui/popups/RepairUI.hpp"
#include "game/views/ui/popups/SkillsRequiredUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using testing_player::parse;

class Popups : public test::PopupFixture {
protected:
    void SetUp() override {
        test::PopupFixture::SetUp();
        // Called before every test, since with a filter any of them may be the first to run.
        testing_player::populateEnumerationsOnce();
    }
};

TEST_F(Popups, SellOffersAWeaponForCashWhenItHasNoCoinPrice) {
    auto sell = make<SellUI>();
    record(*sell, {&BuySellUIMessage::CONFIRM, &PopupUIMessage::CLOSE});
    // GOLD is the currency drawn as cash, and SILVER the one drawn as coins, in this popup and the
    // others below.
    sell->setWeapon(*Weapon::fromKey("AK47")).setCurrency(Currency::GOLD).setPrice(7);
    sell->update();
    sell->show();
    driver->advance(0.4);
    EXPECT_EQ(sell->priceLabel().text(), "7");
    EXPECT_EQ(sell->priceLabel().styleName(), "SELL_POPUP_PRICE_GOLD");
    EXPECT_EQ(sell->currencyIcon().styleName(), "Weapons/cash-icon-x48.png");
    EXPECT_EQ(sell->actionButton().styleName(), "SELL");
    EXPECT_EQ(sell->title().text(), "SELL AK-47?");
    picture("popup_sell_en");
    EXPECT_TRUE(driver->tap(sell->closeButton()));
    EXPECT_EQ(messages, std::vector<std::string>{"CLOSE"}) << "closing sells nothing";
    // Shown again without new setters: the weapon and price outlive a close.
    sell->show();
    driver->advance(0.4);
    EXPECT_TRUE(driver->tap(sell->actionButton()));
    // The first CLOSE is left over from the close button above; the confirmation adds CONFIRM
    // alone, although the popup hides.
    EXPECT_EQ(messages, (std::vector<std::string>{"CLOSE", "CONFIRM"})) << "confirming hides without CLOSE";
    EXPECT_FALSE(sell->isShown());
}

TEST_F(Popups, BuyButtonFollowsTheCurrencyAndTheDiscountShowsTheFullPrice) {
    auto buy = make<BuyUI>();
    buy->setCustomText("Buy it").setCurrency(Currency::SILVER).setPrice(150);
    // The labels are read before any show, so update alone must carry the setters' values into
    // them.
    buy->update();
    EXPECT_EQ(buy->actionButton().styleName(), "WITH_COIN_PRICE");
    EXPECT_EQ(buy->actionButton().label(), "150");
    EXPECT_EQ(buy->sentenceLabel().text(), "Buy it");
    EXPECT_FALSE(buy->fullPrice().visible()) << "without a discount only the action button shows";
    EXPECT_FALSE(buy->currencyIcon().visible());
    buy->setCurrency(Currency::GOLD).setPrice(8);
    // A price of 8 against a full price of 10; the full price appears here, while without a
    // discount it stayed hidden.
    buy->setFullPrice(10).setHasDiscount(true);
    buy->update();
    EXPECT_EQ(buy->actionButton().styleName(), "WITH_CASH_PRICE");
    EXPECT_TRUE(buy->fullPrice().visible());
    buy->show();
    driver->advance(0.4);
    picture("popup_buy_en");
}

TEST_F(Popups, RepairButtonLooksLockedWhenCoinsFallShortButStillConfirms) {
    auto repair = make<RepairUI>();
    record(*repair, {&RepairUIMessage::CONFIRM, &PopupUIMessage::CLOSE});
    struct Case {
        int price, balance;
        const char* style;
    };
    // The two sides of the boundary: a balance of 149 is one short of 150 and locks the look,
    // while a balance equal to the price is enough.
    for (const Case& c : {Case{150, 149, "LOCKED_WITH_COIN_PRICE"}, Case{150, 150, "WITH_COIN_PRICE"}}) {
        // The style is read straight after setPrice, with no update between them.
        repair->setPrice(c.price, c.balance);
        EXPECT_EQ(repair->repairButton().styleName(), c.style) << c.balance;
    }
    // Puts the balance back to one short, and it stays so to the end: the tap below is made on a
    // button that looks locked, and must still send CONFIRM.
    repair->setPrice(150, 149).setMaxArmorPoints(80).setArmorId(9999);
    repair->update();
    EXPECT_FALSE(repair->armorIcon().visible()) << "an armour without an icon hides the icon";
    EXPECT_EQ(repair->pointsLabel().text(), "80");
    EXPECT_EQ(repair->repairButton().label(), "150");
    repair->setArmorId(1);
    showAndSettle(*repair);
    picture("popup_repair_en");
    EXPECT_TRUE(driver->tap(repair->repairButton()));
    EXPECT_EQ(messages, (std::vector<std::string>{"CONFIRM", "CLOSE"}));
}

TEST_F(Popups, SkillsRequiredMarksTheShortRowsAndReportsThePressedSkill) {
    auto skills = make<SkillsRequiredUI>();
    record(*skills, {&SkillsRequiredUIMessage::EXPLOSIONS_CLICKED, &PopupUIMessage::CLOSE});
    // Against the requirements on the next line, accuracy is met exactly (3 of 3), strength is
    // exceeded (1 of 0) and explosions fall short (1 of 2), so only the last minimum is disabled.
    skills->setPlayerAccuracy(3).setPlayerStrength(1).setPlayerExplosions(1);
    skills->setRequiredAccuracy(3).setRequiredStrength(0).setRequiredExplosions(2);
    showAndSettle(*skills);
    using S = SkillsRequiredUI;
    EXPECT_TRUE(skills->row(S::ACCURACY).minimum().enabled());
    EXPECT_TRUE(skills->row(S::STRENGTH).minimum().enabled());
    EXPECT_FALSE(skills->row(S::EXPLOSIONS).minimum().enabled());
    EXPECT_FALSE(skills->row(S::DEFENCE).visible()) << "a weapon's popup has no defence row";
    EXPECT_EQ(skills->row(S::STRENGTH).playerLevel().text(), "(1)");
    EXPECT_EQ(skills->titleIconStyle(), "Weapons/skill-alert-popup-icon.png");
    // The minimum's badge starts in the corner the round icon leaves free, so its big digits cover none of it.
    for (SkillsRequiredUI::Skill skill : {S::ACCURACY, S::STRENGTH, S::EXPLOSIONS}) {
        const SkillGroup& row = skills->row(skill);
        // Both rectangles are taken in the row's own coordinates, so their edges can be subtracted
        // directly.
        const Rect icon = row.icon().bounds(&row), badge = row.minimum().bounds(&row);
        const double radius = icon.width / 2;
        const double dx = badge.left() - (icon.left() + radius), dy = badge.top() - (icon.top() + icon.height / 2);
        // Compares squared distances, which needs no root: the badge's top left corner must lie on
        // or outside the icon's circle. With a radius of 30, a corner 22 right of and 22 below the
        // centre passes (968 against 900), and one at 20 and 20 fails (800).
        EXPECT_GE(dx * dx + dy * dy, radius * radius) << skill;
    }
    picture("popup_skills_required_en");
    EXPECT_TRUE(driver->tap(skills->row(S::EXPLOSIONS).icon()));
    EXPECT_EQ(messages, (std::vector<std::string>{"EXPLOSIONS_CLICKED", "CLOSE"}));

    // A new popup given only defence values: the rows shown follow from the skills that were set,
    // so accuracy is now the hidden one.
    auto armour = make<SkillsRequiredUI>();
    armour->setPlayerDefence(4).setRequiredDefence(4);
    armour->update();
    EXPECT_TRUE(armour->row(S::DEFENCE).minimum().enabled());
    EXPECT_FALSE(armour->row(S::ACCURACY).visible());
    EXPECT_EQ(armour->titleIconStyle(), "Weapons/weapon-stat-info-btn.png");
}

// Selects deathmatch and map 3, which the joining tests play against: there the room's own game
// type has to win over this selection.
class ContestPopup : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        app->setSelectedGameType(&GameType::DEATHMATCH);
        app->setSelectedMapIdList(std::make_shared<std::vector<int>>(std::vector<int>{3}));
        // Mapped before a test makes its popup. The tests keep changing app afterwards, and the
        // popup takes up the change at its next show.
        factory.mapObject<const AppModel>(app);
    }
};

TEST_F(ContestPopup, CreatingStepsThroughTheStakesAndKeepsTheChoice) {
    // Four players at the lowest silver stake of 100 put in 400, and the reward shown is 360, a
    // tenth less. The same holds for gold further down: two players at 5 give 10, shown as 9.
    app->setIsCreatingContest(true).setSelectedRoomCurrency(&Currency::SILVER).setContestMaxUserCount(4);
    auto popup = make<ConfirmContestPopupUI>();
    popup->show();
    // Read straight after show, with no time advanced: the stake and reward are filled in while
    // the popup is still pending.
    EXPECT_EQ(popup->stakeLabel().text(), "100");
    EXPECT_EQ(popup->rewardLabel().text(), "360");
    EXPECT_FALSE(popup->minusButton().enabled());
    EXPECT_TRUE(popup->plusButton().enabled());
    EXPECT_EQ(popup->stakeSilver(), 100);
    // Only the selected currency carries a stake; the other reads 0, and the two swap places when
    // the currency changes below.
    EXPECT_EQ(popup->stakeGold(), 0);
    driver->advance(0.4); // open, as the player sees it
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(driver->tap(popup->plusButton()));
    EXPECT_EQ(popup->stakeLabel().text(), "1000");
    app->setSelectedRoomCurrency(&Currency::GOLD).setContestMaxUserCount(2);
    // The currency and player count are changed while the popup is open, so it is hidden and shown
    // again to take them up.
    popup->hide();
    popup->show();
    // Four taps moved the choice four steps up from the lowest stake. The same position stands for
    // 1000 in silver and 5 in gold.
    EXPECT_EQ(popup->stakeLabel().text(), "5") << "the index survives a change of currency";
    EXPECT_EQ(popup->rewardLabel().text(), "9");
    EXPECT_EQ(popup->stakeIcon().styleName(), "Weapons/cash-icon-x48.png");
    EXPECT_EQ(popup->stakeGold(), 5);
    EXPECT_EQ(popup->stakeSilver(), 0);
    driver->advance(0.4);
    picture("popup_contest_create_en");
    // More taps than there are steps from 5 to 10. The later ones land on a disabled button, where
    // the tap still reports true but the stake stays at the end of the list.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(driver->tap(popup->plusButton()));
    EXPECT_EQ(popup->stakeLabel().text(), "10");
    EXPECT_FALSE(popup->plusButton().enabled());
    popup->hide();
    popup->show();
    EXPECT_EQ(popup->stakeLabel().text(), "10") << "reopened, it starts from the last stake";
    driver->advance(0.4);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(driver->tap(popup->minusButton()));
    // Two players at 1 put in 2; a tenth less is 1.8, which is shown as 2.
    EXPECT_EQ(popup->rewardLabel().text(), "2") << "one cash for two players rounds up";
}

TEST_F(ContestPopup, JoiningShowsTheRoomsStakeAndBankInItsCurrency) {
    // The app has silver selected, but the room below has its stake in gold; the popup must follow
    // the room.
    app->setIsCreatingContest(false).setSelectedRoomCurrency(&Currency::SILVER);
    auto popup = make<ConfirmContestPopupUI>();
    record(*popup, {&ConfirmContestPopupUIMessage::CONFIRM});
    // Game type 2 is the team deathmatch named by the label checked below, and differs from the
    // DEATHMATCH selected in SetUp.
    popup->setContestData(std::make_shared<LobbyRoomVo>(
        parse(R"({"id": 5, "mapId": 3, "gameType": 2, "stakeGold": 3, "bankGold": 10, "stakeSilver": 0})")));
    popup->show();
    driver->advance(0.4);
    EXPECT_EQ(popup->stakeLabel().text(), "3");
    EXPECT_EQ(popup->rewardLabel().text(), "10");
    EXPECT_EQ(popup->rewardIcon().styleName(), "Weapons/cash-icon-x48.png");
    EXPECT_FALSE(popup->minusButton().visible());
    EXPECT_EQ(popup->gameTypeLabel().text(), locale->get("play_screen_tdm_label"));
    EXPECT_EQ(popup->mapLabel().text(), locale->get("map_3"));
    picture("popup_contest_join_en");
    EXPECT_TRUE(driver->tap(popup->actionButton()));
    EXPECT_EQ(messages, std::vector<std::string>{"CONFIRM"});
    EXPECT_TRUE(popup->isShown()) << "the owner hides it";

    // Game type 0 is a mission. The popup is still open after CONFIRM, so it is hidden first; the
    // show that follows must refuse the room and log why.
    popup->setContestData(std::make_shared<LobbyRoomVo>(parse(R"({"id": 6, "mapId": 3, "gameType": 0})")));
    popup->hide();
    popup->show();
    driver->advance(0.4);
    EXPECT_FALSE(popup->isShown()) << "a mission room is no contest: no popup, so no join";
    EXPECT_TRUE(logged("Invalid game type: MISSION"));
}

TEST_F(ContestPopup, AJoinOnlyOwnerShowsTheRoomsStakeAlsoDuringACreation) {
    // The chat joins an announced contest while the player may be creating one.
    app->setIsCreatingContest(true).setSelectedRoomCurrency(&Currency::SILVER).setContestMaxUserCount(4);
    auto popup = make<ConfirmContestPopupUI>();
    // Outweighs the creating flag set above: without it the popup would offer the creation's own
    // stakes, starting at 100 silver, with the minus button in view.
    popup->setJoinOnly(true);
    popup->setContestData(std::make_shared<LobbyRoomVo>(
        parse(R"({"id": 5, "mapId": 3, "gameType": 2, "stakeGold": 3, "bankGold": 10, "stakeSilver": 0})")));
    popup->show();
    EXPECT_EQ(popup->title().text(), locale->get("contest_join_confirm_title"));
    EXPECT_EQ(popup->stakeLabel().text(), "3") << "the room's stake, not the creation's";
    EXPECT_FALSE(popup->minusButton().visible());

    // The creation may not have reached its game type yet, or hold one no contest has: the room decides.
    for (const GameType* selected : {static_cast<const GameType*>(nullptr), &GameType::MISSION}) {
        // Hidden first, so that each pass goes through show again with the changed selection. A
        // null entry stands for no selection at all.
        popup->hide();
        if (selected)
            app->setSelectedGameType(selected);
        else
            app->clearSelectedGameType();
        popup->show();
        driver->advance(0.4);
        EXPECT_TRUE(popup->isShown()) << (selected ? selected->name() : "no game type");
        EXPECT_EQ(popup->gameTypeLabel().text(), locale->get("play_screen_tdm_label"));
    }
}

/// The player world of the player-data tests, with a second mission whose tiers pay items.
class MissionPopup : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        models->mapObject<IAppFactoryImmutable>(models, "modelFactory");
        models->mapObject<GlobalTimer>(timer);
        Json catalogueData = testing_player::catalogueJson();
        // The three tiers of mission 102 cover the cases the popup tells apart: experience alone,
        // a weapon the profile holds (50) and one it does not (21).
        catalogueData["missions"][1] = parse(R"({"id": 102, "lowReward": {"exp": 5},
            "mediumReward": {"exp": 15, "weaponId": 50}, "highReward": {"exp": 25, "weaponId": 21}})");
        catalogue->setData(std::make_shared<GameItemsSpecVo>(catalogueData));
        // The type given here picks the description: kill_all for mission 101 and survive for 102.
        catalogue->populateSinglePlayerMapsMap(parse(R"([
          {"id": 101, "name": "ship", "resourceId": "ship", "type": "kill_all"},
          {"id": 102, "name": "yard", "resourceId": "yard", "type": "survive"}])"));
        models->mapObject<IGameItemsSpecModel>(catalogue);
        models->mapObject<IGameItemsSpecModelImmutable>(catalogue);
        Json recordJson = parse(testing_player::profileRecord);
        // Mission 101 has its first two tiers gained; 102 has no rewardReceived, which counts as
        // none.
        recordJson["missions"] = parse(R"([{"missionId": 101, "rewardReceived": 2}, {"missionId": 102}])");
        // Changes recordJson in place, so it must run after the catalogue has its data and before
        // the record is turned into a ProfileVo.
        PopulateUserUtils::populateWithMissingItems(&recordJson, *catalogue);
        profile = std::make_shared<ProfileModel>(std::make_shared<const ProfileVo>(recordJson));
        models->injectDependencies(*profile);
        profile->init();
    }
    void TearDown() override {
        // The profile goes before the factory that supplied its dependencies is cleared.
        profile.reset();
        models->clear();
        Popups::TearDown();
    }
    // Kept apart from the fixture's factory, which makes the popups; this one serves the profile
    // and is mapped into itself as "modelFactory".
    std::shared_ptr<AppFactory> models = std::make_shared<AppFactory>();
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
    std::shared_ptr<ProfileModel> profile;
};

TEST_F(MissionPopup, GainedTiersShowTheirMarkAndTheRestWhatTheyPay) {
    auto popup = make<MissionInfoPopupUI>();
    record(*popup, {&MissionInfoPopupUIMessage::START_MISSION, &PopupUIMessage::CLOSE});
    popup->setData(*profile->getMissionByIdImmutable(101), *profile);
    popup->update();
    popup->show();
    driver->advance(0.4);
    EXPECT_EQ(popup->title().text(), "MISSION 1") << "map 101 is mission 1";
    EXPECT_EQ(popup->descLabel().text(), locale->get("mission_kill_all"));
    for (int tier = 1; tier <= 3; ++tier) {
        RewardGroup& box = popup->rewardItem(tier);
        EXPECT_EQ(box.starsShown(), tier);
        // With two tiers gained, boxes 1 and 2 show the mark and hide their value, and box 3 does
        // the reverse.
        EXPECT_EQ(box.completeIcon().visible(), tier <= 2) << tier;
        EXPECT_EQ(box.rewardValue().visible(), tier == 3) << tier;
    }
    EXPECT_EQ(popup->rewardItem(3).rewardValue().text(), "300") << "silver wins over gold and an item";
    EXPECT_EQ(popup->rewardItem(3).rewardIcon().styleName(), "Missions/coin-icon-x72.png");
    EXPECT_EQ(popup->rewardItem(3).expValue().text(), "30");
    picture("popup_mission_en");

    // A second mission replaces everything: experience only, an item held, an item not held.
    popup->hide();
    // The same popup is filled again, so whatever mission 101 left behind, such as marks, icons or
    // values, has to be cleared by setData or show.
    popup->setData(*profile->getMissionByIdImmutable(102), *profile);
    popup->show();
    EXPECT_EQ(popup->descLabel().text(), locale->get("mission_survive"));
    EXPECT_FALSE(popup->rewardItem(1).completeIcon().visible());
    EXPECT_FALSE(popup->rewardItem(1).rewardIcon().visible()) << "an experience-only tier shows no icon";
    EXPECT_EQ(popup->rewardItem(2).rewardValue().text(), "500") << "a held rifle shows its sell price";
    EXPECT_EQ(popup->rewardItem(2).rewardIcon().styleName(), "Missions/coin-icon-x72.png");
    // The weapon is not held, so a picture stands for it and no number is shown.
    EXPECT_EQ(popup->rewardItem(3).rewardIcon().styleName(), "Missions/mission-special-reward.png");
    EXPECT_FALSE(popup->rewardItem(3).rewardValue().visible());
    driver->advance(0.4);
    EXPECT_TRUE(driver->tap(popup->startButton()));
    EXPECT_EQ(messages, (std::vector<std::string>{"START_MISSION", "CLOSE"}));
}

} // namespace
} // namespace mrv
