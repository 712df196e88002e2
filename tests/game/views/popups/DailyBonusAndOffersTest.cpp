/*
 * Fills the daily-bonus panel and the special-offer popup with small tables and packs, and checks
 * the texts, ticks and prices they show. The bonus tests populate one panel several times, since
 * it keeps its cards between calls. The offer tests make a countdown pass by ticking a shared
 * timer by hand, apart from the driver's clock that moves the frames. The two tests that wait for
 * a banner also sleep in real time, because reading or fetching it does not follow the driver's
 * clock.
 */
#include "devkit/timer/GlobalTimer.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/dailyBonus/DailyBonusModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/views/popups/PopupFixture.hpp"
#include "game/views/ui/dailyBonus/DailyBonusUI.hpp"
#include "game/views/ui/specialOffer/SpecialOfferPopupUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Scroller.hpp"

#include "platform/controls/ImageLoader.hpp"
#include "platform/net/HttpClient.hpp"
#include "support/LoopbackHttpServer.hpp"

#include <fstream>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace mrv {
namespace {

// Seven days that pay 100 silver times the day, and gold on day 3 alone. Day 3 thus has 300 silver
// and 2 gold, which lets a test see which one is shown, while day 7 has 700 silver and no gold.
std::vector<DailyBonusUnitSpecVo> weekTable() {
    std::vector<DailyBonusUnitSpecVo> table;
    for (int day = 1; day <= 7; ++day)
        table.emplace_back(day, 100 * day, day == 3 ? 2 : 0);
    return table;
}

class DailyBonus : public test::PopupFixture {
protected:
    // Leaves the panel empty but on the stage and shown, so the tests populate it while it is
    // open.
    std::shared_ptr<DailyBonusUI> open() {
        auto panel = factory.get<DailyBonusUI>();
        driver->stage().addChild(panel->canvasPtr());
        panel->show();
        return panel;
    }
};

TEST_F(DailyBonus, DaysReachedAreTickedAndTheCurrentDayPaysItsGold) {
    auto panel = open();
    panel->populate(3, weekTable());
    ASSERT_EQ(panel->items().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const PrizeItem& card = *panel->items()[i];
        // The index starts at 0 and the days at 1: i < 3 covers days 1 to 3, and i == 2 is day 3,
        // the current one. A card shows either its tick or its day label, not both.
        EXPECT_EQ(card.tick().visible(), i < 3) << i;
        EXPECT_EQ(card.dayLabel().visible(), i >= 3) << i;
        EXPECT_EQ(card.isSelected(), i == 2) << i;
    }
    // Card 4 stands for day 5, which is not reached yet and so still has its label.
    EXPECT_EQ(panel->items()[4]->dayLabel().text(), locale->get("daily_bonus_day") + " 5");
    EXPECT_EQ(panel->items()[2]->valueLabel().text(), "2") << "gold wins over silver";
    EXPECT_EQ(panel->items()[2]->currencyIcon().styleName(), "Daily/daily-cash-icon.png");
    EXPECT_EQ(panel->rewardValue().text(), "2");
    EXPECT_EQ(panel->rewardIcon().styleName(), "Weapons/cash-icon-x48.png");
    picture("daily_bonus_day_3_en");
    // The panel is open and filled when the language changes, so it is updated by hand before the
    // second picture.
    setLocale("ru");
    panel->update();
    picture("daily_bonus_day_3_ru");

    panel->populate(7, weekTable());
    EXPECT_EQ(panel->items().size(), 7u) << "cards are reused";
    // The last day is current, so the strip has scrolled as far as it goes.
    EXPECT_DOUBLE_EQ(panel->strip().horizontalScrollPosition(), panel->strip().maxHorizontalScrollPosition());
    // Day 7 has no gold, so the silver is shown: 100 * 7.
    EXPECT_EQ(panel->rewardValue().text(), "700");
}

TEST_F(DailyBonus, AShorterTableDropsCardsAndADayOutsideItShowsNoReward) {
    auto panel = open();
    panel->populate(3, weekTable());
    auto table = weekTable();
    table.resize(4);
    // Day 9 lies beyond the four days left. The panel goes from seven cards to four, selects none
    // and hides the reward row.
    panel->populate(9, table);
    EXPECT_EQ(panel->items().size(), 4u);
    EXPECT_FALSE(panel->rewardRow().visible());
    for (const auto& card : panel->items())
        EXPECT_FALSE(card->isSelected());
    // The other end of the range: day 0 comes before the first card, so the reward row stays
    // hidden too.
    panel->populate(0, table);
    EXPECT_FALSE(panel->rewardRow().visible());
    EXPECT_FALSE(panel->items()[0]->tick().visible()) << "day 0 has reached no day";
}

/// One shipped-like offer with its pack, on the shared one-second timer.
class OfferPopup : public test::PopupFixture {
protected:
    void SetUp() override {
        test::PopupFixture::SetUp();
        timer = std::make_shared<GlobalTimer>();
        // Mapped before the offer and the popups are set up, so that a popup counts on the very
        // timer the tests tick.
        factory.mapObject<GlobalTimer>(timer);
        offer = std::make_shared<SpecialOfferItemModel>(SpecialOfferItemSpecVo(
            Json{{"id", "starter"}, {"durationSec", 172800}, {"uiClass", "x"}, {"bannerURL", "missing.png"}}));
        // The offer is made directly and not by the factory, so its dependencies are injected by
        // hand, and that comes before init().
        factory.injectDependencies(*offer);
        offer->init();
    }
    PaymentProductModel pack(Json json) { return PaymentProductModel(PaymentProductVo(std::move(json))); }

    std::shared_ptr<GlobalTimer> timer;
    std::shared_ptr<SpecialOfferItemModel> offer;
};

TEST_F(OfferPopup, CountsDownWhileOpenAndShowsTwiceThePriceStruckThrough) {
    auto popup = make<StarterPackUI>();
    auto eur = pack(
        Json{{"id", "starter"}, {"offlinePrice", 1.5}, {"offlineCurrency", "EUR"}, {"offlinePriceString", "1,50 EUR"}});
    // 3599 s is 59 * 60 + 59, hence 00:59:59. The time is set on the model and reaches the popup
    // through set().
    offer->setTimeLeft(3599);
    popup->set(*offer, eur);
    EXPECT_EQ(popup->timerLabel().text(), "00:59:59");
    EXPECT_EQ(popup->buyButton().label(), "1,50 EUR");
    // Twice the numeric price, 2 * 1.5, with two decimals and the currency code in front. The
    // button shows the pack's price string unchanged.
    EXPECT_EQ(popup->fullPriceLabel().text(), "EUR 3.00");
    EXPECT_TRUE(popup->fullPriceGroup().visible());
    EXPECT_EQ(popup->itemId(), "starter");
    popup->show();
    // One tick is one second: 3599 - 3 = 3596, which is 59 * 60 + 56.
    for (int i = 0; i < 3; ++i)
        timer->tick();
    EXPECT_EQ(popup->timerLabel().text(), "00:59:56");
    popup->hide();
    // The popup is hidden, so this tick must leave it at 3596.
    timer->tick();
    EXPECT_EQ(popup->timeLeft(), 3596) << "a closed popup does not count";
    offer->setTimeLeft(172800);
    popup->set(*offer, eur);
    // 172800 / 3600 = 48 whole hours.
    EXPECT_EQ(popup->timerLabel().text(), "48:00:00") << "hours are not wrapped at a day";

    offer->setTimeLeft(1);
    popup->set(*offer, eur);
    popup->show();
    // The first tick takes 1 to 0; the second must not take it below.
    timer->tick();
    timer->tick();
    EXPECT_EQ(popup->timeLeft(), 0) << "the count-down stops at zero";
    // The popup has left the timer by itself at zero, without being hidden.
    EXPECT_FALSE(timer->contains(popup.get()));
}

TEST_F(OfferPopup, TheShippedPackWithoutAStorePriceReadsItsTextAndAFullPriceOfNothing) {
    auto popup = make<GrizzlyPackUI>();
    // A numeric price of 0 with a text of its own: the button takes the text, while the full price
    // is still worked out from the number.
    auto shipped =
        pack(Json{{"id", "starter"}, {"offlinePrice", 0}, {"offlineCurrency", ""}, {"offlinePriceString", "-"}});
    // The shipped banner, so that the picture shows the captions over it.
    auto grizzly = std::make_shared<SpecialOfferItemModel>(SpecialOfferItemSpecVo(
        Json{{"id", "starter"},
             {"durationSec", 172800},
             {"uiClass", "x"},
             {"bannerURL", std::string(MRV_BINARY_DIR) + "/specialOffers/grizzly-pack-bg-small.png"}}));
    factory.injectDependencies(*grizzly);
    grizzly->init();
    grizzly->setTimeLeft(86400);
    popup->set(*grizzly, shipped);
    // The banner is read on another thread: wait in real time, a frame at a time.
    for (int i = 0; i < 20; ++i) {
        // Twenty turns give the reading thread at least 200 ms of real time, while the application
        // moves on by 20 * 0.05 = 1 s.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        driver->advance(0.05);
    }
    showAndSettle(*popup);
    EXPECT_EQ(popup->buyButton().label(), "-") << "the configured text, as the shop shows it";
    // A price of zero does not hide the struck-through price.
    EXPECT_TRUE(popup->fullPriceGroup().visible());
    EXPECT_EQ(popup->fullPriceLabel().text(), " 0.00") << "an empty currency and twice nothing";
    EXPECT_EQ(popup->timerLabel().text(), "24:00:00");
    picture("popup_special_offer_grizzly_en");
}

// A banner given by its full address is fetched from there as it stands; a relative one is a file beside the app.
TEST_F(OfferPopup, ABannerAtAFullAddressIsFetchedFromIt) {
    const std::string file = std::string(MRV_BINARY_DIR) + "/specialOffers/grizzly-pack-bg-small.png";
    std::ifstream in(file, std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(in), {});
    // A file that cannot be opened reads as an empty string, so the test stops here and does not
    // serve an empty picture.
    ASSERT_FALSE(png.empty());
    // Declared before the server, so it outlives the handler that writes to it.
    std::vector<std::string> asked;
    test::LoopbackHttpServer server([&](const test::HttpTestRequest& r) {
        asked.push_back(r.path);
        if (r.path == "/static/offers/grizzly.png") return test::HttpTestResponse{200, {}, png};
        // Any other path is also recorded above, so a wrongly built address would show in the list
        // at the end.
        return test::HttpTestResponse{404, {}, "missing"};
    });
    auto http = std::make_shared<HttpClient>(UrlPolicy{});
    // Mapped before the popup is made, so it is there when the popup and its banner are set up.
    factory.mapObject<HttpClient>(http);
    auto popup = make<GrizzlyPackUI>();
    auto remote = std::make_shared<SpecialOfferItemModel>(SpecialOfferItemSpecVo(
        Json{{"id", "starter"}, {"durationSec", 172800}, {"bannerURL", server.url("/static/offers/grizzly.png")}}));
    factory.injectDependencies(*remote);
    remote->init();
    popup->set(*remote, pack(Json{{"id", "starter"}, {"offlinePriceString", "-"}}));
    // Ends as soon as the banner is loaded, or after 3000 turns, which take at least 3 s of real
    // time. The client is polled by hand, as this test has no application loop to do it.
    for (int i = 0; i < 3000 && !popup->banner().isLoaded(); ++i) {
        http->poll();
        driver->advance(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(popup->banner().isLoaded());
    // Exactly one request, with the path just as the offer gave it.
    EXPECT_EQ(asked, std::vector<std::string>{"/static/offers/grizzly.png"});
}

} // namespace
} // namespace mrv
