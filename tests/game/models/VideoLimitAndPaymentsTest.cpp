/*
 * Tests a video allowance that refills with time, the silver reward by level, an ad switch and a
 * catalogue of payment packs. The models come from an AppFactory, so the clock and settings they
 * read must be mapped before the get that builds them. The allowance tests move a hand-driven
 * clock and then read the count; they make no update call, so the model has to work out refills
 * from the time that has passed.
 */
#include "core/factory/AppFactory.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "platform/runtime/Clock.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

constexpr std::int64_t MINUTE = 60 * 1000;

/// Snapshot models build their children through the model factory.
void mapModelFactory(AppFactory& f) {
    f.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(f), "modelFactory");
}

struct VideoLimitFixture : ::testing::Test {
    ManualClock clock{1767261600000}; // 10:00 UTC
    AppFactory factory;
    std::shared_ptr<VideoLimitModel> limit;

    void SetUp() override {
        mapModelFactory(factory);
        factory.mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
        limit = factory.get<VideoLimitModel>();
    }
    // Goes to an absolute time counted from the start, not a step from now: after at(30), at(60)
    // advances by 30 minutes because the present wall time is subtracted.
    void at(std::int64_t minutes, std::int64_t seconds = 0) {
        clock.advanceMs(1767261600000 + minutes * MINUTE + seconds * 1000 - clock.wallMs());
    }
};

TEST_F(VideoLimitFixture, OneVideoComesBackAfterAWholeInterval) {
    int consumed = 0;
    limit->addMessageListener(VideoLimitModelMessage::VIDEO_CONSUMED, [&](IMessage&) { ++consumed; });
    EXPECT_EQ(limit->videoCountAvailable(), 5);
    EXPECT_EQ(limit->secondsUntilNextVideoAvailable(), 1800);
    limit->consumeVideo();
    EXPECT_EQ(consumed, 1);
    // At 29:59, 1799 of the 1800 seconds have passed, so one is left and the video is still out;
    // at 30:00 exactly it is back.
    at(29, 59);
    EXPECT_EQ(limit->videoCountAvailable(), 4);
    EXPECT_EQ(limit->secondsUntilNextVideoAvailable(), 1);
    at(30);
    EXPECT_EQ(limit->videoCountAvailable(), 5);
    // Once the allowance is full again, the refill start has moved up to the present, 30 minutes
    // after the video was used.
    EXPECT_EQ(limit->snapshot()["videoStartRefillTimeStamp"].get<double>(), double(clock.wallMs()));
}

TEST_F(VideoLimitFixture, UsedVideosReturnOneIntervalApartAndNoneBelowZero) {
    int consumed = 0;
    limit->addMessageListener(VideoLimitModelMessage::VIDEO_CONSUMED, [&](IMessage&) { ++consumed; });
    for (int i = 0; i < 6; ++i)
        limit->consumeVideo();
    EXPECT_EQ(consumed, 5) << "at 0 nothing is consumed or sent";
    EXPECT_EQ(limit->videoCountAvailable(), 0);
    at(30);
    EXPECT_EQ(limit->videoCountAvailable(), 1);
    at(60);
    EXPECT_EQ(limit->videoCountAvailable(), 2);
    at(150);
    EXPECT_EQ(limit->videoCountAvailable(), 5);
}

TEST_F(VideoLimitFixture, RestoredSnapshotCountsTheTimeTheAppWasClosed) {
    const double t = double(clock.wallMs());
    at(95);
    // 95 minutes hold three whole intervals and 5 minutes over: three videos are added to the
    // stored 0, and the next is 30 - 5 = 25 minutes away.
    limit->setSnapshot(Json{{"videoCountAvailable", 0}, {"videoStartRefillTimeStamp", t}});
    EXPECT_EQ(limit->videoCountAvailable(), 3);
    EXPECT_EQ(limit->secondsUntilNextVideoAvailable(), 25 * 60);

    at(95 + 150);
    // The stored 2 plus five intervals of 30 minutes would make 7, so the limit of 5 has to cut
    // it.
    limit->setSnapshot(
        Json{{"videoCountAvailable", 2}, {"videoStartRefillTimeStamp", double(clock.wallMs()) - 150 * MINUTE}});
    EXPECT_EQ(limit->videoCountAvailable(), 5);
    limit->setSnapshot(Json("not an object"));
    EXPECT_EQ(limit->videoCountAvailable(), 5);
}

TEST(VideoLimitModel, RewardByLevel) {
    // From 1 to 11 the rows fit 80 + 20 * level, for example 80 + 20 * 5 = 180. The rows below 1
    // give 50, and 99 gives the same 300 as 11.
    const std::pair<int, int> table[] = {{-3, 50}, {0, 50},   {1, 100},  {2, 120},
                                         {5, 180}, {10, 280}, {11, 300}, {99, 300}};
    for (auto [level, silver] : table)
        EXPECT_EQ(VideoLimitModel::getReward(level), silver) << level;
}

TEST(AdsConfigModel, CopiesTheSettingAndTakesASnapshot) {
    AppFactory f;
    mapModelFactory(f);
    EXPECT_FALSE(f.get<AdsConfigModel>()->enabled()) << "no setting: no ads";
    f.mapToValue(typeKey<bool>(), true, "adsEnabled");
    auto ads = f.get<AdsConfigModel>();
    EXPECT_TRUE(ads->enabled());
    ads->setSnapshot(Json{{"enabled", false}});
    EXPECT_EQ(ads->snapshot(), (Json{{"enabled", false}}));
}

// Builds the model from a factory that is gone when this returns, so the model must keep what it
// read and not go back to the factory.
std::shared_ptr<PaymentsConfigModel> catalogue(Json list) {
    AppFactory f;
    f.mapToValue(typeKey<JsonKind>(), std::move(list), "paymentsProductList");
    return f.get<PaymentsConfigModel>();
}

TEST(PaymentsConfigModel, ReadsPacksInOrderWithDefaults) {
    auto m = catalogue(Json::parse(R"([
        {"id": "pack_73_weapon", "weaponId": 73, "offlinePrice": 0, "offlineCurrency": "", "offlinePriceString": "-"},
        {"id": "pack_no_ads"},
        {"id": "pack_80_cash", "cash": 80, "iconStyleName": "Coins/cash-pack-1-icon.png", "isBestValue": true,
         "enabled": false},
        {"id": "pack_armor", "coins": 10, "armorId": 4},
        {"id": "pack_skin_a", "skinId": 7},
        {"id": "pack_skin_a", "skinId": 7, "armorId": 4},
        "not a pack"
    ])"));
    // Seven entries give six packs: the plain string is dropped, while the repeated id is kept as
    // two packs.
    ASSERT_EQ(m->productListImmutable().size(), 6u);
    const auto& weapon = m->getPaymentProductByIdImmutable("pack_73_weapon");
    EXPECT_EQ(weapon.weaponId(), 73);
    EXPECT_EQ(weapon.priceString(), "-");
    // A price of 0 in the record is a price, while a missing one, as in pack_no_ads below, is no
    // value at all. Callers can tell the two apart.
    EXPECT_EQ(weapon.price(), 0.0);
    EXPECT_FALSE(weapon.isMoneyOnlyPack());
    const auto& noAds = m->getPaymentProductByIdImmutable("pack_no_ads");
    EXPECT_EQ(m->noAdsProduct(), &noAds);
    EXPECT_FALSE(noAds.price().has_value());
    EXPECT_TRUE(noAds.enabled());
    EXPECT_FALSE(noAds.isMoneyOnlyPack()) << "no money at all";
    const auto& cash = m->getPaymentProductById("pack_80_cash");
    EXPECT_TRUE(cash.isMoneyOnlyPack());
    EXPECT_TRUE(cash.isBestValue());
    EXPECT_FALSE(cash.enabled());
    EXPECT_EQ(cash.iconStyleName(), "Coins/cash-pack-1-icon.png");
    EXPECT_TRUE(m->getPaymentProductByIdImmutable("pack_armor").isMoneyOnlyPack()) << "armour does not count";

    // Lookups answer the first match in catalogue order.
    EXPECT_EQ(m->getPaymentProductByIdImmutable("pack_skin_a").armorId(), 0);
    EXPECT_EQ(m->productsContainSkinId(7), &m->getPaymentProductByIdImmutable("pack_skin_a"));
    EXPECT_EQ(m->productsContainArmorId(4)->id(), "pack_armor");
    // A pack without a skinId reads as 0, so asking for 0 gives the first such pack and not null.
    EXPECT_EQ(m->productsContainSkinId(0)->id(), "pack_73_weapon");
    EXPECT_EQ(m->productsContainSkinId(99), nullptr);
}

TEST(PaymentsConfigModel, UnknownIdAndMissingRemoveAdsPack) {
    auto m = catalogue(Json::array({Json{{"id", "pack_80_cash"}, {"cash", 80}}}));
    EXPECT_EQ(m->noAdsProduct(), nullptr);
    try {
        m->getPaymentProductById("pack_none");
        FAIL() << "an unknown id throws";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unknown payment product id: pack_none");
    }
    AppFactory f;
    EXPECT_THROW(f.get<PaymentsConfigModel>(), std::exception) << "the setting is required";
}

} // namespace
} // namespace mrv
