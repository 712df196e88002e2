// The career screens of the lobby's community side: the contest list's cards and what a touch on them reports,
// the stake currency buttons, the shop's tabs, cards and video countdown, and the achievements list's order,
// series, texts and claims.
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/views/ui/lobby/AchievementsScreenUI.hpp"
#include "game/views/ui/lobby/ContestScreenUI.hpp"
#include "game/views/ui/lobby/CurrencyScreenUI.hpp"
#include "game/views/ui/lobby/ShopScreenUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/List.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Clock.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using testing_player::parse;

// Common base for the screen tests below. Screens are built by the factory, so whatever they have
// injected must be mapped before open() is called; derived fixtures therefore add their mappings
// in SetUp after calling this one.
class CareerScreens : public test::LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        // The empty deleter makes this a non-owning pointer. The texture names belong to
        // shippedTextureNames(), and the default deleter would destroy an object that the pointer
        // does not own.
        factory.mapObject<const TexturesNames>(
            std::shared_ptr<const TexturesNames>(&test::shippedTextureNames(), [](auto*) {}));
        app->setSelectedMod(&Mod::CAREER);
    }
    // Builds a screen and brings it up in order: onto the stage, shown, then updated. The canvas
    // stays on the stage afterwards, so a test that opens several screens hides one before it
    // opens the next.
    template <typename T>
    std::shared_ptr<T> open() {
        auto screen = factory.get<T>();
        driver->stage().addChild(screen->canvasPtr());
        screen->show();
        screen->update();
        return screen;
    }
    // Draws the screen once per language. update() comes after setLocale so that the texts are
    // refreshed before the picture is taken. The locale is left at "ru" on return.
    void pictures(AbstractUIComponent& screen, const std::string& name) {
        for (const char* code : {"en", "de", "ru"}) {
            setLocale(code);
            screen.update();
            picture(name + "_" + code);
        }
    }
};

// One contest record as the room list carries it. room(7, 1, 1, 3, 0, 5, 9) is contest 7 on map 1
// with 3 of 4 players, a stake of 5 gold and a bank of 9 gold. The silver bank is fixed at 0.
Json room(int id, int mapId, int gameType, int users, int stakeSilver, int stakeGold, int bankGold) {
    return {{"id", id},
            {"mapId", mapId},
            {"name", "-"},
            {"userCount", users},
            {"maxUserCount", 4},
            {"gameType", gameType},
            {"contest", true},
            {"stakeSilver", stakeSilver},
            {"stakeGold", stakeGold},
            {"bankSilver", 0},
            {"bankGold", bankGold}};
}

TEST_F(CareerScreens, ContestCardsFollowTheListAndATouchKeepsItsOwnCopy) {
    auto rooms = factory.get<LobbyRoomListModel>();
    auto screen = open<ContestScreenUI>();
    // No list has been handed to the screen yet, and the create card is there all the same.
    EXPECT_EQ(screen->cards().size(), 1u) << "only the create card";
    EXPECT_TRUE(screen->cards()[0]->isCreateCard());

    rooms->setData(LobbyRoomListVo(
        Json{{"rooms", {room(7, 1, 1, 3, 0, 5, 9), room(8, 2, 2, 1, 1000, 0, 0), room(9, 3, 0, 1, 100, 0, 0)}}}));
    screen->updateList(rooms->listImmutable());
    const auto& cards = screen->cards();
    ASSERT_EQ(cards.size(), 4u) << "the contests in the answer's order, then the create card";
    // The stake's currency picks the icon. Room 7 has 0 silver and 5 gold, giving the cash icon
    // and "5"; room 8 has 1000 silver and 0 gold, giving the coin icon and "1000".
    EXPECT_EQ(cards[0]->stakeIcon(), "Weapons/cash-icon-x48.png");
    EXPECT_EQ(cards[0]->stakeText(), "5");
    EXPECT_EQ(cards[0]->countText(), "3");
    EXPECT_EQ(cards[1]->stakeIcon(), "Weapons/coin-icon-x48.png");
    EXPECT_EQ(cards[1]->stakeText(), "1000");
    EXPECT_EQ(cards[2]->gameTypeText(), "") << "a mission room has no contest type";
    EXPECT_TRUE(cards[3]->isCreateCard());

    std::vector<std::string> sent;
    // The loop variable type is captured by value because it changes with each pass, while sent is
    // shared by reference so that both listeners write into one ordered log.
    for (const MessageType* type : {&ContestScreenUIMessage::JOIN_CLICKED, &ContestScreenUIMessage::CREATE_CLICKED})
        screen->addMessageListener(*type, [&, type](IMessage&) { sent.emplace_back(type->name()); });
    // The tap itself succeeds, so the touch did reach the button; the empty log then shows that
    // the screen held the message back.
    EXPECT_TRUE(driver->tap(cards[2]->button()));
    EXPECT_TRUE(sent.empty()) << "a mission room cannot be joined as a contest";
    EXPECT_TRUE(driver->tap(cards[0]->button()));
    EXPECT_TRUE(driver->tap(cards[3]->button()));
    EXPECT_EQ(sent, (std::vector<std::string>{"JOIN_CLICKED", "CREATE_CLICKED"}));

    // A new list disposes the records while the confirmation would be open: the touched contest stays readable.
    rooms->setData(LobbyRoomListVo(Json{{"rooms", Json::array()}}));
    screen->updateList(rooms->listImmutable());
    // The selection dates from the tap on card 0. It has outlived both the later tap on the create
    // card and the emptied list.
    ASSERT_TRUE(screen->selectedRoomModel());
    EXPECT_EQ(screen->selectedRoomModel()->id, 7);
    EXPECT_EQ(screen->selectedRoomModel()->stakeGold, 5);

    // Card texts are set as the cards are built: each language's picture rebuilds them.
    rooms->setData(LobbyRoomListVo(Json{{"rooms", {room(7, 1, 1, 3, 0, 5, 9), room(8, 2, 2, 1, 1000, 0, 0)}}}));
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        screen->updateList(rooms->listImmutable());
        screen->update();
        picture(std::string("lobby_contests_") + code);
    }
}

TEST_F(CareerScreens, CurrencyButtonsReportTheirCurrency) {
    auto screen = open<CurrencyScreenUI>();
    std::vector<std::string> sent;
    for (const MessageType* type : {&CurrencyScreenUIMessage::SILVER_CLICKED, &CurrencyScreenUIMessage::GOLD_CLICKED})
        screen->addMessageListener(*type, [&, type](IMessage&) { sent.emplace_back(type->name()); });
    // Gold is tapped before silver, so swapped messages would show up as a wrong order in the log.
    EXPECT_TRUE(driver->tap(screen->goldButton()));
    EXPECT_TRUE(driver->tap(screen->silverButton()));
    EXPECT_EQ(sent, (std::vector<std::string>{"GOLD_CLICKED", "SILVER_CLICKED"}));
    pictures(*screen, "lobby_currency");
}

// Adds a product list and a video limit to the screen fixture. The payments and limit models are
// fetched once and then mapped, so the test and the shop work on the same instances.
class ShopScreen : public CareerScreens {
protected:
    void SetUp() override {
        CareerScreens::SetUp();
        Json products = Json::array();
        // Appends one product. extra is merged last, so it can replace a default, as {"enabled",
        // false} does for "off", or add a key, as skinId does for "skin_pack".
        auto pack = [&](const char* id, int coins, int cash, bool best, Json extra = Json::object()) {
            Json p{{"id", id},
                   {"coins", coins},
                   {"cash", cash},
                   {"enabled", true},
                   {"isBestValue", best},
                   {"offlinePriceString", "0,99 €"},
                   {"iconStyleName", "Coins/shop-pack-1-icon.png"}};
            p.update(extra);
            products.push_back(p);
        };
        // The packs cover the cases the tabs must tell apart: coins alone, best value, cash alone,
        // disabled, tied to a skin, and coins together with cash.
        pack("coins_1", 5000, 0, false);
        pack("coins_2", 27000, 0, true);
        pack("cash_1", 0, 80, false);
        pack("off", 9000, 0, false, {{"enabled", false}});
        pack("skin_pack", 1000, 0, false, {{"skinId", 2}});
        pack("both", 300, 30, false);
        // The list has to be mapped under this name before the payments model is fetched, as that
        // model is built from it.
        factory.mapToValue(typeKey<JsonKind>(), products, "paymentsProductList");
        payments = factory.get<PaymentsConfigModel>();
        factory.mapObject<const PaymentsConfigModel>(payments);
        // Mapped before the limit model is fetched, so that the video limit runs on the manual
        // clock and not on real time.
        factory.mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(clock)));
        limits = factory.get<VideoLimitModel>();
        factory.mapObject<const VideoLimitModel>(limits);
    }
    // Reduces the cards to short names that can be compared in one go: "video" for the video card,
    // otherwise the product id, with "*" added when the card carries a best value text.
    std::vector<std::string> ids(ShopScreenUI& shop) {
        std::vector<std::string> out;
        for (const auto& card : shop.cards())
            out.push_back(card->isVideoItem ? "video" : card->itemId + (card->bestValueText ? "*" : ""));
        return out;
    }
    std::shared_ptr<PaymentsConfigModel> payments;
    std::shared_ptr<VideoLimitModel> limits;
    ManualClock clock;
};

TEST_F(ShopScreen, TabsListTheMoneyPacksOfTheirCurrencyAndTheVideoFirst) {
    auto shop = open<ShopScreenUI>();
    shop->openSilver();
    // coins_1, coins_2 and both have coins above 0. cash_1 has none, off is disabled and skin_pack
    // brings a skin, so those three are left out.
    EXPECT_EQ(ids(*shop), (std::vector<std::string>{"video", "coins_1", "coins_2*", "both"}));
    EXPECT_EQ(shop->cards()[0]->moneyValue, 50) << "no profile: the video pays 50";
    shop->openGold();
    // The video card belongs to the silver tab alone. "both" returns here because of its 30 cash.
    EXPECT_EQ(ids(*shop), (std::vector<std::string>{"cash_1", "both"}));
    EXPECT_EQ(shop->cards()[1]->currency, &Currency::SILVER) << "a pack with coins shows as coins on both tabs";
    EXPECT_FALSE(shop->removeAdsBox().visible()) << "no ads service, no box";
    for (const char* add : {"screen.addSilverBtn", "screen.addGoldBtn"}) {
        const DisplayObject* button = static_cast<DisplayObjectContainer&>(shop->canvas()).findByName(add);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->visible()) << add << ": the add buttons lead here, so the shop has none";
    }

    std::vector<std::string> sent;
    for (const MessageType* type : {&ShopScreenUIMessage::BUY, &ShopScreenUIMessage::SHOW_VIDEO})
        shop->addMessageListener(*type, [&, type](IMessage&) { sent.emplace_back(type->name()); });
    // The index counts within the open tab: card 0 is cash_1 on the gold tab and the video on the
    // silver tab. The same call therefore yields BUY first and SHOW_VIDEO after the switch.
    shop->touchCard(0);
    EXPECT_EQ(shop->selectedShopProductId(), std::optional<std::string>("cash_1"));
    shop->openSilver();
    shop->touchCard(0);
    EXPECT_EQ(sent, (std::vector<std::string>{"BUY", "SHOW_VIDEO"}));
    pictures(*shop, "lobby_shop_coins");
    // pictures() has left the locale at "ru", which is why the next picture's name ends that way.
    shop->openGold();
    picture("lobby_shop_cash_ru");
}

TEST_F(ShopScreen, WithNoVideoLeftTheCardWaitsAndCountsDown) {
    // 1799 seconds are 29 * 60 + 59, and 65 are 60 + 5. The second value shows that minutes and
    // seconds are both padded to two digits.
    EXPECT_EQ(minutesAndSeconds(1799), "29:59");
    EXPECT_EQ(minutesAndSeconds(65), "01:05");
    // Five videos use up the limit. This happens before the shop opens, so its first set of cards
    // already shows the waiting state.
    for (int i = 0; i < 5; ++i)
        limits->consumeVideo();
    auto shop = open<ShopScreenUI>();
    shop->openSilver();
    const auto video = shop->cards()[0];
    EXPECT_FALSE(video->isEnabled);
    // The colon is enough to tell a countdown from an ordinary label, without tying the test to an
    // exact remaining time or language.
    EXPECT_NE(video->videoLabelText.find(':'), std::string::npos) << video->videoLabelText;
    EXPECT_TRUE(shop->ticking());
    shop->hide();
    EXPECT_FALSE(shop->ticking()) << "hiding stops the countdown";
}

// Keeps two factories apart: models serves the user and catalogue models, and the inherited
// factory serves the screen. The user model is the link, filled through the first and mapped into
// the second.
class AchievementsScreen : public CareerScreens {
protected:
    void SetUp() override {
        CareerScreens::SetUp();
        testing_player::populateEnumerationsOnce();
        // The factory is mapped into itself so that models can ask it for further objects.
        // TearDown clears it, which also drops this mapping to itself.
        models->mapObject<IAppFactoryImmutable>(models, "modelFactory");
        models->mapObject<GlobalTimer>(timer);
        // Only the achievements are replaced. The rest of the catalogue stays, since the player's
        // profile is completed from its items.
        Json data = testing_player::catalogueJson();
        data["achievements"] = parse(R"([
          {"id": 1, "name": "av_jumps_per_round", "level": 1, "targetValue": 10, "rewardSilver": 100, "enabled": true},
          {"id": 2, "name": "av_jumps_per_round", "level": 2, "targetValue": 20, "rewardSilver": 200, "enabled": true},
          {"id": 3, "name": "av_jumps_per_round", "level": 3, "targetValue": 30, "rewardSilver": 300, "enabled": true},
          {"id": 4, "name": "av_days", "level": 1, "targetValue": 2, "rewardSkinId": 2, "enabled": true},
          {"id": 5, "name": "av_reaper", "level": 1, "targetValue": 5, "rewardSilver": 50, "hidden": true, "enabled": true},
          {"id": 6, "name": "av_level", "level": 1, "targetValue": 10, "rewardSilver": 10, "enabled": true},
          {"id": 7, "name": "av_weapons", "level": 1, "targetValue": 0, "rewardSilver": 10, "enabled": true},
          {"id": 8, "name": "av_untold", "level": 1, "targetValue": 3, "enabled": true}
        ])");
        // The catalogue is filled and mapped before the user model is injected, because the user's
        // achievements are resolved against it.
        catalogue->setData(std::make_shared<GameItemsSpecVo>(data));
        models->mapObject<IGameItemsSpecModelImmutable>(catalogue);
        // Made by hand instead of by a factory, so injection is an explicit step, and it must come
        // before init().
        user = std::make_shared<UserModel>();
        models->injectDependencies(*user);
        user->init();
        factory.mapObject<const UserModel>(user);
        // Opened last, when the user model it needs has been mapped.
        screen = open<AchievementsScreenUI>();
    }
    void TearDown() override {
        // The screen goes first, while the models it shows still exist; the model factory is
        // cleared last.
        screen.reset();
        CareerScreens::TearDown();
        models->clear();
    }
    /// The player's achievements: catalogue id, progress, unlocked, reward taken.
    void achievements(const std::vector<std::tuple<int, int, bool, bool>>& list) {
        Json records = Json::array();
        for (auto [id, progress, unlocked, taken] : list) {
            Json r{{"achievementId", id}, {"progressValue", progress}, {"rewardReceived", taken}};
            // The date is written just for unlocked entries: a record without the key stands for a
            // locked achievement.
            if (unlocked) r["unlockedDate"] = 1;
            records.push_back(r);
        }
        Json record = parse(testing_player::profileRecord);
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        // Replaces the whole user, not only the achievements, so the record must carry a complete
        // profile each time.
        user->setData(
            UserVo(Json{{"id", 1}, {"nickname", "Player"}, {"currentProfile", record}, {"achievements", records}}));
        screen->updateList();
    }
    // Catalogue ids in the order of the rows, so a test can state sorting and filtering in one
    // comparison.
    std::vector<int> order() const {
        std::vector<int> out;
        for (const auto& r : screen->displayed())
            out.push_back(r->model->spec()->id());
        return out;
    }
    std::shared_ptr<AppFactory> models = std::make_shared<AppFactory>();
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
    std::shared_ptr<UserModel> user;
    std::shared_ptr<AchievementsScreenUI> screen;
};

TEST_F(AchievementsScreen, OrderSeriesAndHiddenTexts) {
    // Jumps level 1 unlocked (so level 2 shows, 3 does not), days claimable, reaper hidden, level taken, and a
    // target of 0 that sorts as no progress.
    achievements({{1, 10, true, true},
                  {2, 14, false, false},
                  {3, 0, false, false},
                  {4, 2, true, false},
                  {5, 1, false, false},
                  {6, 7, false, false},
                  {7, 0, false, false}});
    // 14/20 and 7/10 are both 0.7, and the tie keeps 2 ahead of 6 as in the list above. Hidden 5
    // stands at 1/5, which would beat 0/0 if progress alone decided, yet it comes after 7. Level 3
    // is absent, so seven records give six rows.
    EXPECT_EQ(order(), (std::vector<int>{4, 2, 6, 7, 5, 1}))
        << "claimable, then 14/20 before 7/10 before 0/0, then hidden, then taken";
    const auto shown = screen->displayed();
    // Row 4 is catalogue id 5 in the order just checked.
    const auto hidden = shown[4];
    // The hidden row takes a shared "av_hidden" text in place of its own av_reaper one, so the
    // name gives nothing away.
    EXPECT_EQ(hidden->name, locale->get("av_hidden_1_name"));
    EXPECT_EQ(shown[1]->name.empty(), false);

    // The first claimable row and its button are the tour's targets; a claim reports the catalogue id.
    screen->list().validate();
    auto row = screen->unlockedAchievement();
    // The getter returns a more general type. A failed cast gives null, which the assertion below
    // catches together with a missing row before anything is dereferenced.
    auto button = std::dynamic_pointer_cast<Button>(screen->unlockedAchievementGetRewardButton());
    ASSERT_TRUE(row && button);
    int claims = 0;
    screen->addMessageListener(AchievementsScreenUIMessage::CLAIM_PRIZE, [&](IMessage&) { ++claims; });
    driver->frames(1);
    ASSERT_TRUE(driver->tap(*button));
    EXPECT_EQ(claims, 1) << "a touch on the enabled claim button claims";
    EXPECT_EQ(screen->selectedAchievementId(), 4);
    // The locked level's button is drawn disabled and claims nothing; the row beside a button takes the tap.
    auto& second = dynamic_cast<DisplayObjectContainer&>(screen->list().rendererFor(1)->control());
    // Row 1 is the jumps achievement at level 2, still locked at 14/20. Its button is found by
    // type among the row's children, and invisible buttons are skipped because they cannot be the
    // one drawn.
    const Button* locked = nullptr;
    for (int i = 0; i < second.numChildren(); ++i)
        if (auto* b = dynamic_cast<const Button*>(second.childAt(i)); b && b->visible()) locked = b;
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->enabled());
    // Both taps must land for the check to mean anything; the count staying at 1 then shows that
    // neither of them claimed.
    ASSERT_TRUE(driver->tap(*locked));
    ASSERT_TRUE(driver->tap(*row));
    EXPECT_EQ(claims, 1);

    pictures(*screen, "lobby_achievements");

    // Signing out drops the achievements: no row of the old account stays over its dropped models.
    user->removeAchievements();
    screen->updateList();
    EXPECT_TRUE(screen->displayed().empty());
    // With no rows left, the tour's target must be null and not a row kept from before.
    EXPECT_FALSE(screen->unlockedAchievement());
}

TEST_F(AchievementsScreen, DescriptionsFillTheirValuesAndMissingTextsShowTheKey) {
    setLocale("en");
    // The locale is set before the list is built because the rows are compared with literal
    // English text. 5/20 ranks above 0/3, so id 2 is row 0 and id 8 is row 1.
    achievements({{2, 5, false, false}, {8, 0, false, false}});
    const auto shown = screen->displayed();
    ASSERT_EQ(shown.size(), 2u) << "level 2 without level 1 in the list has no lower locked level";
    // The 20 comes from the targetValue of level 2, not from the progress of 5.
    EXPECT_EQ(shown[0]->desc, "Jump 20 times in one round.");
    EXPECT_EQ(shown[1]->name, "av_untold_1_name") << "a text the table lacks shows its key";
    // The name's key includes the level, "av_untold_1_name", while the description's key does not,
    // so the levels of a series share one description pattern.
    EXPECT_EQ(shown[1]->desc, "av_untold_desc");
}

// Repeats the screens at a larger size. It builds on ShopScreen because the shop needs the
// products and the video limit mapped there.
class CareerScreensLarge : public ShopScreen {
protected:
    void SetUp() override {
        // The size must be set before the base SetUp runs, as the stage is created in there.
        width_ = 1920;
        height_ = 1080;
        ShopScreen::SetUp();
    }
};

TEST_F(CareerScreensLarge, PicturesAtFullHd) {
    setLocale("de");
    auto rooms = factory.get<LobbyRoomListModel>();
    rooms->setData(LobbyRoomListVo(Json{{"rooms", {room(7, 1, 1, 3, 0, 5, 9), room(8, 4, 3, 2, 250, 0, 0)}}}));
    auto contests = open<ContestScreenUI>();
    contests->updateList(rooms->listImmutable());
    contests->update();
    picture("lobby_contests_de_1920");
    // All three screens share one stage, so each is hidden before the next opens; otherwise it
    // would stay visible in the following picture.
    contests->hide();
    auto currency = open<CurrencyScreenUI>();
    picture("lobby_currency_de_1920");
    currency->hide();
    auto shop = open<ShopScreenUI>();
    shop->openSilver();
    picture("lobby_shop_coins_de_1920");
}

// The achievements counterpart of the large fixture above, with the size again set ahead of the
// base SetUp.
class AchievementsScreenLarge : public AchievementsScreen {
protected:
    void SetUp() override {
        width_ = 1920;
        height_ = 1080;
        AchievementsScreen::SetUp();
    }
};

TEST_F(AchievementsScreenLarge, PictureAtFullHd) {
    setLocale("ru");
    // One picture covers three kinds of row: 1 is unlocked with its reward still to take, 4 and 6
    // are in progress at 1/2 and 7/10, and 5 is hidden. The locale is set first so that the rows
    // are built in Russian.
    achievements({{1, 10, true, false}, {4, 1, false, false}, {5, 1, false, false}, {6, 7, false, false}});
    screen->update();
    picture("lobby_achievements_ru_1920");
}

} // namespace
} // namespace mrv
