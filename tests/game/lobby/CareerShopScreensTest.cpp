/*
 * Drives the career lobby's weapon and clothes shop through real taps, list selections and
 * messages, and checks what the panels, cards and outgoing messages then show. One fixture builds
 * a career user over a test catalogue and maps the models the screens resolve. Panel and card
 * tests construct a single control and feed it values, while screen tests put a whole screen on
 * the stage. The mediator fixtures add a state model, a popup layer and a log of outgoing
 * messages, so a state change opens a view and its messages can be compared in order. Set-up order
 * matters throughout: the catalogue comes before the profile, the mappings before the screens, and
 * the popup layer is raised above the views.
 */
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/controlkit/discount/DiscountGroup.hpp"
#include "game/controlkit/weapons/WeaponListItemUI.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/views/mediators/lobby/ClothesScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "game/views/ui/lobby/ClothesListItem.hpp"
#include "game/views/ui/lobby/ClothesScreenUI.hpp"
#include "game/views/ui/lobby/WeaponPanels.hpp"
#include "game/views/ui/lobby/WeaponsScreenUI.hpp"
#include "game/views/ui/popups/BuySellUI.hpp"
#include "game/views/ui/popups/RepairUI.hpp"
#include "game/views/ui/popups/SkillsRequiredUI.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "support/BundleLoading.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using testing_player::parse;

/// The career shop screens over the player tests' item world: a logged-in career user whose profile owns two
/// pistols (TT, Scorpion, both equipped), a rifle and a worn, equipped armour, with accuracy 1.
class CareerShopScreens : public test::LobbyScreenFixture {
protected:
    // Builds the item world from the bottom up: the catalogue gets its data first, the profile
    // record is then completed from it, and the user model receives that record before being
    // mapped. Googletest makes a new fixture object for each test, so inventory, levels and prices
    // changed through these members do not carry over to the next test.
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        testing_player::populateEnumerationsOnce();
        // The factory maps itself through a pointer with an empty deleter, because the object
        // belongs to the fixture. An ordinary shared_ptr here would delete a member that was never
        // allocated on its own. The texture names below are mapped the same way, as they are only
        // borrowed.
        factory.mapObject<IAppFactoryImmutable>(std::shared_ptr<const AppFactory>(&factory, [](auto*) {}),
                                                "modelFactory");
        factory.mapObject<GlobalTimer>(timer);
        catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
        // The same catalogue object is mapped under both its mutable and its read-only interface,
        // so whichever type a consumer asks for, it sees data later replaced through setData.
        factory.mapObject<IGameItemsSpecModel>(catalogue);
        factory.mapObject<IGameItemsSpecModelImmutable>(catalogue);
        factory.mapObject<const TexturesNames>(
            std::shared_ptr<const TexturesNames>(&test::shippedTextureNames(), [](auto*) {}));
        user = factory.get<UserModel>();
        Json record = parse(testing_player::profileRecord);
        // Completes the record with items from the catalogue, so it has to run after the
        // catalogue's setData and before the record becomes a ProfileVo. Tests rely on it for
        // items the user does not own, such as weapon 21 or armour 2.
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        user->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
        // 1000 silver sits between two prices used below: it covers the 500 coin cap but not the
        // Beretta at 1200, which gives the screens both an affordable and an unaffordable item.
        user->setSilver(1000);
        user->setGold(5);
        factory.mapObject<IUserModelImmutable>(user);
        factory.mapObject<const UserModel>(user);
        app->setSelectedMod(&Mod::CAREER);
        factory.mapToValue(typeKey<std::string>(), test::builtAssets().string() + "/", "baseAssetsPath");
        // The character clips, where the asset build has made them.
        const auto clips = test::builtAssets() / "interObjects/hd/fla.zip";
        // The clips are optional. Without the archive the block is skipped and the tests run with
        // no skins bundle mapped, so checks should not depend on character art being there.
        if (std::filesystem::exists(clips)) {
            bundle = factory.get<IClipBundle>();
            const std::string bytes = test::readWholeFile(clips);
            // Loading advances the fixture's driver by 0.01 from the callback, so it progresses
            // inside the test's own clock rather than waiting on real time.
            const int loaded = test::loadBundleStepping(
                *bundle, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), [&] { driver->advance(0.01); }, 200);
            // A load that does not finish leaves the name unmapped, which puts the screens in the
            // same position as having no archive. The mapping refers to the bundle by reference,
            // and the fixture member keeps that object alive after this function returns.
            if (loaded) factory.mapToValue(typeKey<IClipBundle>(), Value::ref(*bundle), "interObjectsSkinsBundle");
        }
    }
    // Brings a screen up the way the tests need it: resolved from the factory, attached to the
    // stage so taps can reach it, shown, refreshed, then run for one frame so that layout is done
    // before anything is measured or tapped. The caller shares ownership of the result.
    template <typename T>
    std::shared_ptr<T> open() {
        auto screen = factory.get<T>();
        driver->stage().addChild(screen->canvasPtr());
        screen->show();
        screen->update();
        driver->frames(1);
        return screen;
    }
    ProfileModel& profile() { return *user->currentProfile(); }
    // Dereferences the lookup without a check, so the id must be one the profile knows; the tests
    // here pass 20, the owned TT.
    ProfileWeaponModel& weapon(int id) { return *profile().getWeaponById(id); }

    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    // Created empty with the fixture and filled in SetUp. Replacing its data later does not
    // rebuild a profile already made, so a test that changes the catalogue must also set the
    // profile again.
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
    std::shared_ptr<UserModel> user;
    std::shared_ptr<TimelineClipBundle> bundle;
};

// Changes the weapon model directly and calls update() before each group of checks, so the figures
// are read after a refresh. The first update runs without a weapon id and must leave the texts
// blank instead of failing.
TEST_F(CareerShopScreens, StatsPanelFiguresFollowTheWeapon) {
    auto shown = std::make_shared<WeaponSpecGroup>(user.get(), nullptr);
    WeaponSpecGroup& panel = *shown;
    driver->stage().addChild(shown); // where its buttons are tapped
    panel.update();
    EXPECT_EQ(panel.killsValue().text(), "") << "no weapon: nothing drawn";
    panel.setWeaponId(20);
    // Fire rate from the shot interval; reload from the reload time, magazine and rounds per reload.
    struct Row {
        int interval, fireRate;
    };
    // The expected figures fit (480 - interval) / 4, cut to a whole number and held at 0 from
    // below. An interval of 150 gives 82.5, shown as 82; 600 would give -30 and shows 0. There is
    // no cap at 100, since 60 gives 105.
    for (const Row& row : {Row{80, 100}, Row{100, 95}, Row{150, 82}, Row{480, 0}, Row{600, 0}, Row{60, 105}}) {
        weapon(20).setFullShotInterval(row.interval);
        panel.update();
        EXPECT_EQ(panel.fireRate().valueLabel().text(), std::to_string(row.fireRate)) << row.interval;
    }
    weapon(20).setFullReloadTime(1300);
    panel.update();
    // The time is set in milliseconds and shown in seconds. Eight rounds at eight per reload need
    // a single reload, so 1300 shows as 1.3 with no multiplying.
    EXPECT_EQ(panel.reloadValue().text(), "1.3") << "8 rounds reloaded 8 at a time";
    EXPECT_EQ(panel.capacityValue().text(), "8/40");
    // 2.25 is exact in binary, so this is a true tie: rounding halves to even would give 2.2. The
    // check therefore pins the rounding rule and not a floating-point accident.
    EXPECT_EQ(oneDecimal(2.25), "2.3") << "halves round up";
    EXPECT_EQ(oneDecimal(3.5), "3.5");
    EXPECT_EQ(oneDecimal(0), "0.0");

    // Points to spend show green and offer the increase buttons below level 5; none without points.
    weapon(20).setUpgradePoints(1);
    // Level 5 is the top, so the damage button must stay hidden even though a point is available,
    // while the other properties still offer theirs. This separates the level rule from the points
    // rule.
    weapon(20).setDamageLevel(5);
    panel.update();
    EXPECT_EQ(panel.upgradePointsValue().text(), "1");
    EXPECT_EQ(panel.killsValue().text(), "3/" + std::to_string(weapon(20).nextLevelUpKills()));
    EXPECT_FALSE(panel.damage().button().visible()) << "a property at level 5";
    EXPECT_TRUE(panel.accuracy().button().visible());
    EXPECT_TRUE(panel.capacityButton().visible());
    int increases = 0;
    Listener l = panel.on(WeaponSpecGroup::INCREASE_SPREAD, [&](Event&) { ++increases; });
    EXPECT_TRUE(driver->tap(panel.accuracy().button()));
    EXPECT_EQ(increases, 1);
    // With the point gone, the buttons that were visible a moment ago have to disappear on the
    // next update, which shows that their visibility is recomputed and not only ever switched on.
    weapon(20).setUpgradePoints(0);
    panel.update();
    EXPECT_EQ(panel.upgradePointsValue().text(), "0");
    EXPECT_FALSE(panel.accuracy().button().visible());
    EXPECT_FALSE(panel.capacityButton().visible());
}

// Sets rounds per reload to zero, the figure the reload time is worked out with, and expects a
// plain zero on the panel. An infinite or undefined result would print as text such as inf or nan
// and fail the comparison.
TEST_F(CareerShopScreens, ReloadOfARecordThatReloadsNothingShowsZero) {
    Json data = testing_player::catalogueJson();
    for (auto& w : data["weapons"])
        if (w["id"] == 20) w["bulletsPerReload"] = 0;
    // The changed catalogue must be in place before the record is completed and the profile set
    // again, so that the weapon the panel reads belongs to a profile built after the change.
    catalogue->setData(std::make_shared<GameItemsSpecVo>(data));
    Json record = parse(testing_player::profileRecord);
    PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
    user->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
    WeaponSpecGroup panel(user.get(), nullptr);
    panel.setWeaponId(20);
    panel.update();
    // Compares the first three characters only, so the check concerns the number and ignores
    // whatever may follow it in the label.
    EXPECT_EQ(panel.reloadValue().text().substr(0, 3), "0.0");
}

// Walks one panel through a shop weapon that is locked, the same weapon unlocked but too dear, and
// an owned, equipped weapon. Reusing the panel also shows that state from one weapon does not
// linger on the next.
TEST_F(CareerShopScreens, SelectedWeaponPanelPricesLocksAndButtons) {
    auto shown = std::make_shared<WeaponSelectedInfoGroup>(user.get(), nullptr);
    WeaponSelectedInfoGroup& panel = *shown;
    driver->stage().addChild(shown); // where its buttons are tapped
    panel.setLocaleModel(locale.get());
    // The Beretta: 1500 coins at 20 % off, but it needs accuracy 2.
    panel.setWeaponId(21);
    panel.setPlayerSilver(1000);
    panel.setActiveButtons(true, false, false, false);
    // While skills are short the buy button carries the word for buying, not a price, and the full
    // price is hidden. Lifting the flag below swaps in the figures, so the lock takes precedence
    // over the discount display.
    panel.setHasEnoughSkillPoints(false);
    panel.update();
    EXPECT_FALSE(panel.buyBtn().enabled()) << "locked by the skills";
    EXPECT_EQ(panel.buyBtn().label(), locale->get("weapons_screen_buy"));
    EXPECT_TRUE(panel.notEnoughSkillsGroup().visible());
    EXPECT_FALSE(panel.requiredSkillsInfoBtn().visible());
    EXPECT_FALSE(panel.fullPriceGroup().visible());

    panel.setHasEnoughSkillPoints(true);
    panel.update();
    // 1500 less 20 percent is 1200, which is more than the 1000 silver set above. Lack of money
    // only greys the price; the button still works, and the tap further down must produce a BUY
    // event.
    EXPECT_EQ(panel.buyBtn().label(), "1200");
    EXPECT_TRUE(panel.buyBtn().enabled()) << "a grey price button stays enabled";
    EXPECT_TRUE(panel.fullPriceGroup().visible());
    EXPECT_EQ(panel.fullPriceLabel().text(), "1500");
    EXPECT_FALSE(panel.sellBtn().visible());
    std::vector<std::string> events;
    Listeners ls;
    for (auto e : {WeaponSelectedInfoGroup::BUY, WeaponSelectedInfoGroup::SELL, WeaponSelectedInfoGroup::EQUIP,
                   WeaponSelectedInfoGroup::UNEQUIP, WeaponSelectedInfoGroup::SHOW_REQUIRED_SKILLS})
        ls += panel.on(e, [&events, e](Event&) { events.emplace_back(e); });
    EXPECT_TRUE(driver->tap(panel.buyBtn()));

    // My weapons: the equipped TT may be sold only once unequipped.
    panel.setWeaponId(20);
    // Sell, equip and unequip are all allowed here, yet equip stays hidden and sell is disabled.
    // The flags say what the tab may offer, and the weapon's equipped state then narrows it.
    panel.setActiveButtons(false, true, true, true);
    panel.update();
    EXPECT_TRUE(panel.sellBtn().visible());
    EXPECT_FALSE(panel.sellBtn().enabled());
    EXPECT_FALSE(panel.equipBtn().visible());
    EXPECT_TRUE(panel.unEquipBtn().visible());
    // The tap itself succeeds because it lands on the button, even though the button is disabled.
    // That nothing came of it is shown by the event list, which goes from BUY straight to UNEQUIP.
    EXPECT_TRUE(driver->tap(panel.sellBtn()));
    EXPECT_TRUE(driver->tap(panel.unEquipBtn()));
    EXPECT_EQ(events, (std::vector<std::string>{"BUY", "UNEQUIP"})) << "a disabled button gives nothing";
}

// Sets the competing flags all at once, so that the checks settle which one wins where they share
// an icon or a label. Setting them one by one would not reveal the precedence.
TEST_F(CareerShopScreens, WeaponListItemMarks) {
    auto renderer = std::make_shared<WeaponListItemUI>(&test::shippedTextureNames());
    WeaponListItemUI& item = *renderer;
    auto vo = std::make_shared<WeaponListItemVo>();
    vo->id = 20;
    vo->isEquipped = true;
    vo->isLocked = true;
    vo->isUpgradeAvailable = true;
    vo->isNew = true;
    vo->hasDiscount = true;
    vo->isRented = true;
    vo->upgradeText = "UP";
    std::any data = vo;
    item.setItem(nullptr, 0, &data);
    EXPECT_TRUE(item.statusIcon().visible());
    EXPECT_EQ(item.statusIcon().styleName(), "Profile/weapon-equipped-small.png") << "equipped wins over locked";
    EXPECT_DOUBLE_EQ(item.weaponIcon().alpha(), 0.5);
    EXPECT_EQ(item.infoLabel().text(), "UP") << "upgrade wins over new";
    EXPECT_FALSE(item.discountIcon().visible()) << "an owned weapon shows no sale";
    // The renderer writes its button back into the item's value object, where it is held weakly:
    // lock() gives the button while the renderer lives, and the data does not keep the control
    // alive.
    EXPECT_EQ(vo->button.lock().get(), &item.button());
    // The list passes its items as std::any, so the type is checked at run time. A payload of
    // another type must be reported by an exception and not drawn as an empty row.
    std::any other = 5;
    EXPECT_THROW(item.setItem(nullptr, 0, &other), std::invalid_argument);
}

// Follows the selection through tab changes, refreshes and a shrinking inventory. The shop filters
// by category and leaves out owned weapons, whereas the other tab joins the owned weapons of all
// categories in one row.
TEST_F(CareerShopScreens, WeaponsScreenTabsCategoriesAndRememberedPosition) {
    auto screen = open<WeaponsScreenUI>();
    screen->openShopTab();
    ASSERT_EQ(screen->selectedCategoryIndex(), 0);
    ASSERT_EQ(screen->itemCount(), 1) << "the Beretta is the one pistol not owned";
    EXPECT_EQ(screen->selectedWeapon()->id(), 21);
    EXPECT_TRUE(screen->categoryGroup().visible());

    int tabs = 0;
    screen->addMessageListener(WeaponsScreenUIMessage::TITLE_BUTTON_CLICKED, [&](IMessage&) { ++tabs; });
    EXPECT_TRUE(driver->tap(screen->myWeaponsBtn()));
    EXPECT_EQ(tabs, 1);
    std::vector<int> ids;
    for (int i = 0; i < screen->itemCount(); ++i)
        ids.push_back(screen->itemAt(i)->id);
    EXPECT_EQ(ids, (std::vector<int>{20, 40, 50})) << "every owned weapon, across categories";
    EXPECT_FALSE(screen->categoryGroup().visible());
    EXPECT_TRUE(screen->inventoryInfoGroup().visible());
    EXPECT_FALSE(screen->categoryButton(1).enabled()) << "no shotgun owned";

    screen->weaponList().setSelectedIndex(2);
    screen->update();
    EXPECT_EQ(screen->selectedWeapon()->id(), 50) << "a refresh keeps the my-weapons position";
    // A position the row no longer has starts the row over instead of leaving live buttons without a weapon.
    profile().removeWeaponFromInventory(50);
    screen->update();
    ASSERT_EQ(screen->itemCount(), 2);
    EXPECT_EQ(screen->weaponList().selectedIndex(), 0);
    ASSERT_TRUE(screen->selectedWeapon());

    // The rifle category is empty of owned weapons now: opening it lands on the next enabled one, or stays.
    screen->updateCategories();
    EXPECT_FALSE(screen->categoryButton(3).enabled());
    // Weapon 50 was the only owned rifle, so the requested category is disabled. The index
    // therefore ends at 0, the pistols, which still hold owned weapons.
    screen->openCategory(WeaponCategory::RIFLE());
    EXPECT_EQ(screen->selectedCategoryIndex(), 0);
    // Repeats the layout checks per language because text widths differ, and a row that fits in
    // one may overlap in another. The frame after the update lets the new texts be laid out before
    // they are measured.
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        screen->openShopTab();
        screen->update();
        driver->frames(1);
        // The three property cells share the row equally, and no name runs into the next or past the panel.
        const WeaponSpecGroup& stats = screen->weaponSpec();
        double lastRight = 0;
        for (const WeaponProperty* cell : {&stats.damage(), &stats.accuracy(), &stats.fireRate()}) {
            // Bounds are taken relative to the panel, so names in different cells can be compared.
            // Starting lastRight at 0 also requires the first name to begin inside the panel's
            // left edge.
            const Rect name = cell->nameLabel().bounds(&stats);
            EXPECT_NEAR(cell->width(), stats.damage().width(), 1) << code;
            EXPECT_GT(name.left(), lastRight) << code;
            lastRight = name.right();
        }
        EXPECT_LE(lastRight, stats.width()) << code;
        picture(std::string("lobby_weapons_shop_") + code);
    }
    screen->openMyWeaponsTab();
    screen->update();
    picture("lobby_weapons_mine_en");
}

// Weapon 21 is the one pistol left in the shop, so adding it empties that category. The list must
// then give way to the notice, with the stats hidden because there is no weapon to describe.
TEST_F(CareerShopScreens, ShopCategoryWithEverythingOwnedShowsTheNotice) {
    auto screen = open<WeaponsScreenUI>();
    profile().addWeaponToInventory(21);
    screen->openShopTab();
    screen->update();
    EXPECT_EQ(screen->itemCount(), 0);
    EXPECT_TRUE(screen->noShopWeaponsGroup().visible());
    EXPECT_FALSE(screen->weaponSpec().visible());
    EXPECT_EQ(screen->categoryBadge(0).styleName(), "Weapons/weapons-cat-bought-selected-icon.png");
    picture("lobby_weapons_all_bought_en");
}

// Adds the weapons mediator on top of the screen fixture. Tests move the state model to open the
// view, then read from the log which messages left it and with what data.
class WeaponsMediator : public CareerShopScreens {
protected:
    void SetUp() override {
        CareerShopScreens::SetUp();
        layer = std::make_shared<Sprite>();
        driver->stage().addChild(layer);
        PopUpManager::shared().setRoot(layer);
        states = factory.get<StateModel>();
        // The state model and the factory's second name are mapped before the view is requested,
        // so they are available when the view is resolved.
        factory.mapObject<IStateModelImmutable>(states, "lobbyStateModel");
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref(static_cast<const AppFactory&>(factory)),
                           "uiFactory");
        view = factory.get<WeaponsScreenView>();
        view->addedToHierarchy();
        driver->stage().addChild(view->screen().canvasPtr());
        // The view's canvas was added after the popup layer and would cover it. Moving the layer
        // to the last child index puts popups on top again, where the driver's taps can reach
        // them.
        driver->stage().setChildIndex(layer.get(), driver->stage().numChildren() - 1);
        for (const MessageType* m :
             {&WeaponsScreenViewMessage::RENT_CLICKED, &WeaponsScreenViewMessage::SELL_CLICKED,
              &WeaponsScreenViewMessage::EQUIP_CLICKED, &WeaponsScreenViewMessage::UNEQUIP_CLICKED,
              &WeaponsScreenViewMessage::INCREASE_SKILL, &WeaponsScreenViewMessage::SELL_ALERT_SHOWN})
            view->addMessageListener(*m, [this, m](IMessage& msg) {
                // A message without a JSON payload is logged with a null Json, so the log still
                // keeps its place and name in the sequence.
                sent.emplace_back(std::string(m->name()), msg.data().isJson() ? msg.data().asJson() : Json());
            });
    }
    // Disposes the view while the factory and stage still exist. The popup manager is shared by
    // the whole process, so its root is cleared too; otherwise it would keep pointing at this
    // test's layer during the next one.
    void TearDown() override {
        view->dispose();
        PopUpManager::shared().setRoot(nullptr);
        CareerShopScreens::TearDown();
    }
    std::shared_ptr<Sprite> layer;
    std::shared_ptr<StateModel> states;
    std::shared_ptr<WeaponsScreenView> view;
    // Message names with their payloads, in dispatch order. Only the types registered in SetUp
    // arrive here, so tests that care about another type add a listener of their own.
    std::vector<std::pair<std::string, Json>> sent;
};

// The id in the state data chooses both tab and selection: an owned weapon opens the owned tab on
// that weapon, and an unknown one falls back to the shop. Passing through PROFILE in between makes
// the second call a fresh entry into the state.
TEST_F(WeaponsMediator, OpensOnTheNamedWeaponOrAsWithoutData) {
    states->setCurrentState(LobbyState::WEAPONS, Value(Json{{"weaponId", 50}}));
    ASSERT_TRUE(view->isShown());
    EXPECT_FALSE(view->screen().isShopTab());
    EXPECT_EQ(view->screen().selectedWeapon()->id(), 50);
    // A weapon the profile lacks opens the pistols of the shop.
    states->setCurrentState(LobbyState::PROFILE);
    states->setCurrentState(LobbyState::WEAPONS, Value(Json{{"weaponId", 4242}}));
    EXPECT_TRUE(view->screen().isShopTab());
    EXPECT_EQ(view->screen().selectedWeapon()->id(), 21);
}

// Sends the screen's messages in a fixed order and checks that the view enriches them with the id
// of the selected weapon, the operation and the price. The central rule is that the sell popup
// holds on to the weapon it was opened for.
TEST_F(WeaponsMediator, MessagesCarryTheSelectedWeaponAndASaleKeepsItsWeapon) {
    states->setCurrentState(LobbyState::WEAPONS, Value(Json{{"weaponId", 20}}));
    WeaponsScreenUI& screen = view->screen();
    screen.dispatchMessage(WeaponsScreenUIMessage::UNEQUIP_CLICKED);
    screen.dispatchMessage(WeaponsScreenUIMessage::INCREASE_CAPACITY);
    screen.dispatchMessage(WeaponsScreenUIMessage::SELL_CLICKED);
    // A refresh under the open popup moves the selection; the confirmation still sells the TT.
    screen.weaponList().setSelectedIndex(2);
    driver->advance(0.4);
    EXPECT_EQ(view->sellPopup().priceLabel().text(), "500");
    // Its two lines under the weapon's picture stay clear of the sell button.
    const SellUI& sell = view->sellPopup();
    EXPECT_LE(sell.sentenceLabel().bounds(&sell.panel()).bottom() + 4,
              sell.bottomButtons().bounds(&sell.panel()).top());
    picture("lobby_weapons_sell_popup_en");
    EXPECT_TRUE(driver->tap(view->sellPopup().actionButton()));
    // Four entries: the unequip, the skill increase, the notice that the sell popup appeared, and
    // the sale itself. The notice comes before the sale because it is sent on opening, not on
    // confirming.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].first, "UNEQUIP_CLICKED");
    EXPECT_EQ(sent[0].second, (Json{{"itemId", 20}, {"operationType", "UNEQUIP_WEAPON"}}));
    EXPECT_EQ(sent[1].second["weaponId"], 20);
    EXPECT_EQ(sent[1].second["skillId"], 5);
    EXPECT_EQ(sent[2].first, "SELL_ALERT_SHOWN");
    EXPECT_EQ(sent[3].first, "SELL_CLICKED");
    EXPECT_EQ(sent[3].second["itemId"], 20);
    // Prices in these messages are what the user pays, so a sale is negative: the popup shows 500
    // and the message carries -500. The rent further down costs 1200 and is positive.
    EXPECT_EQ(sent[3].second["priceSilver"], -500);
    EXPECT_EQ(sent[3].second["operationType"], "SELL_WEAPON");

    // The skills popup's accuracy row leads to the skills screen.
    int accuracy = 0;
    view->addMessageListener(WeaponsScreenViewMessage::REQUIRED_ACCURACY_CLICKED, [&](IMessage&) { ++accuracy; });
    screen.dispatchMessage(WeaponsScreenUIMessage::SHOW_SKILLS_REQUIRED);
    driver->advance(0.4);
    EXPECT_TRUE(driver->tap(view->skillsRequiredPopup().row(SkillsRequiredUI::ACCURACY).icon()));
    EXPECT_EQ(accuracy, 1);

    // Emptying the log lets the rent be checked alone. The shop tab selects weapon 21, and its
    // price is the discounted one, 1500 less 20 percent, with the gold part sent as 0.
    sent.clear();
    screen.openShopTab();
    screen.dispatchMessage(WeaponsScreenUIMessage::RENT_CLICKED);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second,
              (Json{{"itemId", 21}, {"operationType", "RENT_WEAPON"}, {"priceSilver", 1200}, {"priceGold", 0}}));
    // A bought weapon switches a hidden screen to its my-weapons tab too.
    states->setCurrentState(LobbyState::PROFILE);
    profile().addWeaponToInventory(21);
    view->dispatchMessage(ProfileModelMessage::WEAPON_ADDED_TO_INVENTORY);
    EXPECT_FALSE(screen.isShopTab());
}

// Feeds one card armour, a skin and a locked armour in turn, as a list does when it reuses its
// renderers. Marks that belong to one kind of item must be gone when the next kind arrives.
TEST_F(CareerShopScreens, ClothesCardBandsPricesAndLock) {
    auto renderer = std::make_shared<ClothesListItem>(&test::shippedTextureNames());
    ClothesListItem& card = *renderer;
    driver->stage().addChild(renderer); // where its lock is tapped
    auto armor = std::make_shared<ClothesListItemVo>();
    ProfileArmorModel& worn = *profile().getArmorById(1);
    armor->armorModel = profile().armorMapImmutable().at(1);
    struct Row {
        double condition;
        const char* band;
    };
    // The values sit on either side of both band limits: 0.66 is still average and 0.67 is good,
    // 0.33 is still bad and 0.34 is average. A shifted limit or a changed comparison would break
    // one of the four.
    for (const Row& row : {Row{0.67, "ARMOR_CONDITION_GOOD"}, Row{0.66, "ARMOR_CONDITION_AVERAGE"},
                           Row{0.34, "ARMOR_CONDITION_AVERAGE"}, Row{0.33, "ARMOR_CONDITION_BAD"}}) {
        // The health is written through the mutable model, while the card reads the armour by way
        // of the read-only map. Setting the item again makes the card draw the new value.
        worn.setCurrentHealth(row.condition);
        std::any data = armor;
        card.setItem(nullptr, 0, &data);
        EXPECT_EQ(card.conditionBar().styleName(), row.band) << row.condition;
    }
    EXPECT_TRUE(card.conditionBar().visible()) << "owned armour shows its condition";
    EXPECT_TRUE(card.pointsRow().visible());
    EXPECT_EQ(card.pointsLabel().text(), "40");
    EXPECT_FALSE(card.priceRow().visible()) << "armour shows no price";

    // A skin not owned with a pack price shows the pack text without a coin.
    auto skin = std::make_shared<ClothesListItemVo>();
    skin->skinModel = profile().getSkinMapImmutable(SkinType::HAT).at(2);
    skin->premiumPriceString = "0.99 EUR";
    std::any data = skin;
    card.setItem(nullptr, 0, &data);
    EXPECT_TRUE(card.priceRow().visible());
    EXPECT_EQ(card.priceLabel().text(), "0.99 EUR");
    EXPECT_FALSE(card.priceIcon().visible());
    EXPECT_FALSE(card.conditionBar().visible()) << "a re-used card drops the armour marks";

    // A locked card: tapping the lock of an unselected card selects it, then raises the lock event.
    auto locked = std::make_shared<ClothesListItemVo>();
    locked->armorModel = profile().armorMapImmutable().at(2);
    locked->isLocked = true;
    data = locked;
    card.setItem(nullptr, 0, &data);
    EXPECT_TRUE(card.lockButton().visible());
    std::vector<std::string> events;
    // The local vector has the same name as the scope holding Triggered. This compiles because
    // name lookup before a double colon ignores variables, so events::Triggered still finds that
    // scope.
    Listener t = card.on(events::Triggered, [&](Event&) { events.emplace_back("tap"); });
    Listener k = card.on(ClothesListItem::LOCK_ICON_CLICKED, [&](Event&) { events.emplace_back("lock"); });
    EXPECT_TRUE(driver->tap(card.lockButton()));
    // The card does not select itself here, as no list owns it, so the test marks it selected by
    // hand. The second tap then raises only the lock event, which accounts for one tap and two
    // locks in the log.
    card.setItemSelected(true);
    EXPECT_TRUE(driver->tap(card.lockButton()));
    EXPECT_EQ(events, (std::vector<std::string>{"tap", "lock", "lock"}));
    std::any other = 3;
    EXPECT_THROW(card.setItem(nullptr, 0, &other), std::invalid_argument);
}

// Draws two hats through one renderer with a texture table that lists the first hat's picture
// alone. The second pass fails if the card keeps the earlier picture when the name is not in the
// table.
TEST_F(CareerShopScreens, ReusedClothesCardShowsNoPictureForASkinWithoutOne) {
    const auto& hats = profile().getSkinMapImmutable(SkinType::HAT);
    ASSERT_GE(hats.size(), 2u);
    const auto pictured = hats.begin()->second, bare = std::next(hats.begin())->second;
    ASSERT_TRUE(pictured->type() && pictured->skinType());
    const std::string picture = "Clothes/Clothes_icons/" + std::string(pictured->skinType()->name()) + "_" +
                                std::string(pictured->type()->name()) + "_icon.png";
    // A table that knows the first hat's picture alone.
    const TexturesNames onlyFirst = TexturesNames::fromList(picture);
    auto renderer = std::make_shared<ClothesListItem>(&onlyFirst);
    for (const auto& [skin, shown] : {std::pair{pictured, picture}, std::pair{bare, std::string()}}) {
        auto vo = std::make_shared<ClothesListItemVo>();
        vo->skinModel = skin;
        std::any data = vo;
        renderer->setItem(nullptr, 0, &data);
        EXPECT_EQ(renderer->picture().styleName(), shown) << skin->id();
    }
}

// Checks the card order both through a sort and pair by pair. Standard sorting requires a strict
// weak ordering; a comparator that put a card before itself or missing prices inconsistently would
// make the sort's behaviour undefined.
TEST_F(CareerShopScreens, ClothesOrderIsAStrictWeakOrderWithMissingPackPricesLast) {
    auto record = [&](int skinId, std::optional<double> pack) {
        auto vo = std::make_shared<ClothesListItemVo>();
        // The id alone does not tell the skin's type, so each type's map is searched. An id found
        // in none would leave the card without a skin model, which the sort check below
        // dereferences.
        for (const SkinType* type : SkinType::all())
            if (profile().getSkinMapImmutable(*type).contains(skinId))
                vo->skinModel = profile().getSkinMapImmutable(*type).at(skinId);
        vo->premiumPrice = pack;
        return vo;
    };
    // 2: 500 coins; 3: 40 cash, here with pack prices 2, none and 1.
    std::vector<std::shared_ptr<ClothesListItemVo>> cards{record(3, 2.0), record(3, std::nullopt), record(2, {}),
                                                          record(3, 1.0)};
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return clothesCardBefore(*a, *b); });
    std::vector<std::pair<int, double>> order;
    for (const auto& c : cards)
        order.emplace_back(c->skinModel->id(), c->premiumPrice.value_or(-1));
    EXPECT_EQ(order, (std::vector<std::pair<int, double>>{{2, -1}, {3, 1.0}, {3, 2.0}, {3, -1}}));
    for (const auto& a : cards)
        EXPECT_FALSE(clothesCardBefore(*a, *a)) << "irreflexive";
    // Armour by required defence.
    auto light = std::make_shared<ClothesListItemVo>(), heavy = std::make_shared<ClothesListItemVo>();
    light->armorModel = profile().armorMapImmutable().at(1);
    heavy->armorModel = profile().armorMapImmutable().at(2);
    EXPECT_TRUE(clothesCardBefore(*light, *heavy));
    EXPECT_FALSE(clothesCardBefore(*heavy, *light));
}

// The cards answer the mouse: one tap on a card selects it (the action row offers the buy), the next lets it go;
// an owned armour's card so offers its repair.
TEST_F(CareerShopScreens, OneTapOnAClothesCardTogglesItOnce) {
    auto screen = open<ClothesScreenUI>();
    ASSERT_TRUE(driver->tap(screen->categoryButton(ClothesScreenUI::HATS).button()));
    driver->frames(1);
    ASSERT_EQ(screen->selectedCategory(), ClothesScreenUI::HATS);
    ASSERT_EQ(screen->itemCount(), 2);
    // Looks the renderer up at each call and does not keep one, so a list that rebuilt or
    // reassigned its rows is still tapped correctly. The pointer is dereferenced unchecked, hence
    // the assertion on row 0 before the first use.
    const auto card = [&](int index) -> DisplayObject& { return screen->itemList().rendererFor(index)->control(); };
    ASSERT_TRUE(screen->itemList().rendererFor(0));
    ASSERT_TRUE(driver->tap(card(0)));
    // A tap handled twice would select and deselect in one go and leave -1 here. Together with the
    // -1 after the second tap, this shows that one tap means one toggle.
    EXPECT_EQ(screen->itemList().selectedIndex(), 0);
    ASSERT_TRUE(screen->selectedSkin());
    EXPECT_EQ(screen->selectedSkin()->id(), 2);
    EXPECT_TRUE(screen->buyBtn().visible());
    ASSERT_TRUE(driver->tap(card(0)));
    EXPECT_EQ(screen->itemList().selectedIndex(), -1);
    EXPECT_TRUE(screen->hintLabel().visible());
    ASSERT_TRUE(driver->tap(card(1)));
    EXPECT_EQ(screen->itemList().selectedIndex(), 1);

    ASSERT_TRUE(driver->tap(screen->categoryButton(ClothesScreenUI::ARMOR).button()));
    screen->openInventoryTab();
    driver->frames(1);
    ASSERT_EQ(screen->itemCount(), 1);
    ASSERT_TRUE(driver->tap(card(0)));
    EXPECT_EQ(screen->itemList().selectedIndex(), 0);
    EXPECT_TRUE(screen->repairBtn().visible());
}

// Goes through the clothes screen as a user would: category blocks, the hats in the shop, the
// owned and the locked armour, then the empty hat inventory. Later steps depend on the category
// and tab left by earlier ones, so the order of the blocks matters.
TEST_F(CareerShopScreens, ClothesScreenListsSortsAndActs) {
    auto screen = open<ClothesScreenUI>();
    EXPECT_TRUE(driver->tap(screen->categoryButton(ClothesScreenUI::HATS).button()));
    ASSERT_EQ(screen->selectedCategory(), ClothesScreenUI::HATS);
    for (int c : {ClothesScreenUI::HATS, ClothesScreenUI::TORSO})
        screen->categoryButton(c).validate();
    // The selected block changes its icon and background only: its label keeps the look's colour and plate.
    const auto plates = [&](int c) { return screen->categoryButton(c).nameLabel().numChildren(); };
    for (int c : {ClothesScreenUI::HATS, ClothesScreenUI::TORSO})
        EXPECT_EQ(screen->categoryButton(c).nameLabel().format().color, 0xFFFFFFu) << c;
    EXPECT_EQ(plates(ClothesScreenUI::HATS), plates(ClothesScreenUI::TORSO));
    // The plate is the block's foot, the block's whole width along its bottom edge, not a grey box round the word
    // on the selected block's white.
    for (int c : {ClothesScreenUI::HATS, ClothesScreenUI::TORSO}) {
        // Block and label are measured in stage coordinates, which makes their edges directly
        // comparable even though the label is nested inside the block.
        const Rect block = screen->categoryButton(c).bounds(&driver->stage());
        const Rect name = screen->categoryButton(c).nameLabel().bounds(&driver->stage());
        EXPECT_NEAR(name.x, block.x, 0.5) << c;
        EXPECT_NEAR(name.right(), block.right(), 0.5) << c;
        EXPECT_NEAR(name.bottom(), block.bottom(), 0.5) << c;
    }
    EXPECT_TRUE(driver->tap(screen->categoryButton(ClothesScreenUI::TORSO).button()));
    for (int c : {ClothesScreenUI::HATS, ClothesScreenUI::TORSO})
        screen->categoryButton(c).validate();
    EXPECT_EQ(plates(ClothesScreenUI::HATS), plates(ClothesScreenUI::TORSO));
    EXPECT_EQ(screen->categoryButton(ClothesScreenUI::TORSO).nameLabel().format().color, 0xFFFFFFu);
    EXPECT_TRUE(driver->tap(screen->categoryButton(ClothesScreenUI::HATS).button()));
    // Hats in the shop: the cap (500 coins) before the crown (gold only); no default skin.
    ASSERT_EQ(screen->itemCount(), 2);
    EXPECT_EQ(screen->itemAt(0)->skinModel->id(), 2);
    EXPECT_EQ(screen->itemAt(1)->skinModel->id(), 3);
    EXPECT_TRUE(screen->hintLabel().visible());
    EXPECT_FALSE(screen->buyBtn().visible());
    ASSERT_TRUE(driver->tapItem(screen->itemList(), 0));
    ASSERT_TRUE(screen->selectedSkin());
    EXPECT_EQ(screen->selectedSkin()->id(), 2);
    // Slot 0 of the preview is the hat. Selecting an item only dresses the preview, and the second
    // tap on the same item must bring back hat 1, so trying on leaves the equipped skin untouched.
    EXPECT_EQ(screen->previewSkins()[0]->id(), 2) << "the hat is tried on";
    EXPECT_EQ(screen->buyBtn().label(), "500");
    EXPECT_FALSE(screen->hintLabel().visible());
    ASSERT_TRUE(driver->tapItem(screen->itemList(), 0));
    EXPECT_EQ(screen->previewSkins()[0]->id(), 1) << "deselecting puts the equipped hat back";

    // Armour: the worn, equipped one offers repair and unequip; the locked one in the shop a disabled buy.
    screen->openArmors();
    screen->openInventoryTab();
    ASSERT_EQ(screen->itemCount(), 1);
    ASSERT_TRUE(driver->tapItem(screen->itemList(), 0));
    EXPECT_TRUE(screen->repairBtn().visible());
    EXPECT_TRUE(screen->unEquipBtn().visible());
    // An equipped armour offers to be taken off but not sold, so the sell button is absent here,
    // unlike the weapon panel, which shows it disabled.
    EXPECT_FALSE(screen->sellBtn().visible());
    int repairs = 0;
    screen->addMessageListener(ClothesScreenUIMessage::REPAIR_CLICKED, [&](IMessage&) { ++repairs; });
    EXPECT_TRUE(driver->tap(screen->repairBtn()));
    EXPECT_EQ(repairs, 1);
    screen->openShopTab();
    ASSERT_EQ(screen->itemCount(), 1);
    ASSERT_TRUE(driver->tapItem(screen->itemList(), 0));
    EXPECT_FALSE(screen->buyBtn().enabled());
    EXPECT_EQ(screen->buyBtn().styleName(), "LOCKED");
    EXPECT_FALSE(screen->fullPriceGroup().visible());

    // Unequip in the hats reports the default hat.
    screen->openClothes();
    screen->openInventoryTab();
    // The default hat does not count as an owned item, so the inventory is empty although a hat is
    // worn. The button in the notice then has to lead back to the shop.
    EXPECT_EQ(screen->itemCount(), 0);
    EXPECT_TRUE(screen->noItemsGroup().visible());
    EXPECT_TRUE(driver->tap(screen->noItemsButton()));
    EXPECT_TRUE(screen->isShopTab());
    ASSERT_TRUE(driver->tapItem(screen->itemList(), 0));
    screen->unEquipBtn().trigger(); // no hat of the fixture's own to take off: the button is not shown
    // Compares addresses, which works because HAT_DEFAULT() returns a reference to the shared
    // enumeration object, not a copy.
    EXPECT_EQ(screen->selectedSkin(), &Skin::HAT_DEFAULT());
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        screen->openArmors();
        screen->openInventoryTab();
        screen->update();
        screen->itemList().setSelectedIndex(0);
        picture(std::string("lobby_clothes_armour_") + code);
    }
}

// Adds the clothes mediator beside the weapons one. Both views listen to the same state model and
// share the popup layer and the message log, so the log may hold messages from either.
class ClothesMediator : public WeaponsMediator {
protected:
    void SetUp() override {
        WeaponsMediator::SetUp();
        clothes = factory.get<ClothesScreenView>();
        clothes->addedToHierarchy();
        driver->stage().addChild(clothes->screen().canvasPtr());
        // The clothes canvas is now the newest child, so the raise done in the base SetUp no
        // longer holds and must be repeated.
        driver->stage().setChildIndex(layer.get(), driver->stage().numChildren() - 1); // popups on top
        for (const MessageType* m :
             {&ClothesScreenViewMessage::SELL_ARMOR_CLICKED, &ClothesScreenViewMessage::REPAIR_CLICKED,
              &ClothesScreenViewMessage::EQUIP_SKIN_CLICKED, &ClothesScreenViewMessage::UNEQUIP_ARMOR_CLICKED})
            clothes->addMessageListener(*m, [this, m](IMessage& msg) {
                sent.emplace_back(std::string(m->name()), msg.data().isJson() ? msg.data().asJson() : Json());
            });
    }
    // Takes things down in the reverse order of SetUp: the clothes view goes first, while the
    // state model, the popup root and the weapons view it was built beside are still in place.
    void TearDown() override {
        clothes->dispose();
        WeaponsMediator::TearDown();
    }
    std::shared_ptr<ClothesScreenView> clothes;
};

// Opens a popup for the armour, changes the selection or confirms later, and checks that the
// messages still name armour 1. The state data itself picks the armour category and the inventory
// tab.
TEST_F(ClothesMediator, StateDataPicksCategoryAndTabAndConfirmationsKeepTheArmour) {
    states->setCurrentState(LobbyState::CLOTHES, Value(Json{{"armorId", 1}}));
    ClothesScreenUI& screen = clothes->screen();
    EXPECT_EQ(screen.selectedCategory(), ClothesScreenUI::ARMOR);
    EXPECT_FALSE(screen.isShopTab()) << "the armour is owned";
    screen.itemList().setSelectedIndex(0);
    screen.dispatchMessage(ClothesScreenUIMessage::SELL_CLICKED);
    // Clears the selection while the sell popup is open. The sale still has to carry item 1, so
    // the popup's armour cannot be taken from the list at confirmation time.
    screen.itemList().setSelectedIndex(-1);
    driver->advance(0.4);
    EXPECT_TRUE(driver->tap(clothes->sellPopup().actionButton()));
    screen.itemList().setSelectedIndex(0);
    screen.dispatchMessage(ClothesScreenUIMessage::REPAIR_CLICKED);
    driver->advance(0.4);
    EXPECT_TRUE(driver->tap(clothes->repairPopup().repairButton()));
    screen.dispatchMessage(ClothesScreenUIMessage::UNEQUIP_CLICKED);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].first, "SELL_ARMOR_CLICKED");
    EXPECT_EQ(sent[0].second["itemId"], 1);
    EXPECT_LE(sent[0].second["priceSilver"].get<int>(), 0) << "a sale pays back";
    // A repair is a cost, so its price is positive, in contrast to the sale above, whose price is
    // zero or below.
    EXPECT_EQ(sent[1].second, (Json{{"itemId", 1}, {"priceSilver", 30}}));
    EXPECT_EQ(sent[2].first, "UNEQUIP_ARMOR_CLICKED");

    // Without state data the clothing categories open on the tab as it was.
    states->setCurrentState(LobbyState::PROFILE);
    states->setCurrentState(LobbyState::CLOTHES);
    EXPECT_EQ(screen.selectedCategory(), ClothesScreenUI::HATS);
    EXPECT_TRUE(screen.isShopTab());
}

} // namespace
} // namespace mrv

namespace mrv {
namespace {

class CareerShopScreensLarge : public CareerShopScreens {
protected:
    // The size is set before the base SetUp runs, so that it is already in place when the stage
    // and screens are built; setting it afterwards would come too late for them.
    void SetUp() override {
        width_ = 1920;
        height_ = 1080;
        CareerShopScreens::SetUp();
    }
};

TEST_F(CareerShopScreensLarge, PicturesAtFullHd) {
    setLocale("de");
    auto weapons = open<WeaponsScreenUI>();
    weapons->openMyWeaponsTab();
    weapons->update();
    picture("lobby_weapons_mine_de_1920");
    weapons->openShopTab();
    weapons->update();
    picture("lobby_weapons_shop_de_1920");
    // Both screens are attached to the same stage. Hiding the weapons screen keeps it out of the
    // clothes picture.
    weapons->hide();
    auto clothes = open<ClothesScreenUI>();
    EXPECT_TRUE(driver->tap(clothes->categoryButton(ClothesScreenUI::HATS).button()));
    clothes->itemList().setSelectedIndex(0);
    picture("lobby_clothes_hats_de_1920");
}

} // namespace
} // namespace mrv
