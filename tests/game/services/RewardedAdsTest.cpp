/*
 * Runs the rewarded-ads command where no rewarded video can be shown, and checks that it releases
 * the app's lock and leaves the number of available videos alone.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "game/commands/main/RewardedAdsCommands.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "platform/runtime/Clock.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class AdsTestContext final : public AbstractContext {};

TEST(ShowAdsRewardedCommand, WithoutRewardedVideosTheLockIsReleasedAndNoVideoIsUsed) {
    ManualClock clock;
    auto factory = std::make_shared<AppFactory>();
    factory->mapObject<IAppFactory>(factory);
    factory->mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(*factory), "modelFactory");
    factory->mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
    factory->appendMappingConfig(Json{{"int$idleTimeoutSeconds", {{"value", 180}}},
                                      {"Boolean$forceUpdate", {{"value", false}}},
                                      {"Boolean$wizardEnabled", {{"value", false}}},
                                      {"Boolean$gdprEnabled", {{"value", false}}}});
    auto app = factory->get<AppModel>();
    auto limit = factory->get<VideoLimitModel>();
    factory->mapObject<IAppModel>(app);
    factory->mapObject<IVideoLimitModel>(limit);
    auto context = factory->get<AdsTestContext>();
    // The first pass has no ads model mapped at all; the second adds the desktop one. The lock is
    // set anew each time, and the count has to stay at 5 through both.
    for (bool desktopModel : {false, true}) {
        if (desktopModel) factory->mapObject<IAdsModel>(std::make_shared<DesktopAdsModel>());
        app->setLocked(true);
        context->executeCommand(classKey<ShowAdsRewardedCommand>());
        EXPECT_FALSE(app->locked()) << (desktopModel ? "desktop ads model" : "no ads model");
        EXPECT_EQ(limit->videoCountAvailable(), 5);
    }
    // The factory holds a shared pointer to itself through its `IAppFactory` mapping, so without
    // this call it would never be freed.
    factory->clear();
}

} // namespace
} // namespace mrv
