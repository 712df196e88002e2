/*
 * Checks which mappings the creation of a module context leaves in the context's own factory. The
 * fixture fills `contexts` with the models and named values a context asks for, and maps `own`
 * there as the factory the new context works with. Each test then requests `TestModuleContext`
 * from `contexts`, after making its changes to the mappings, because creation is the step under
 * test. The results are read from `own` and `views`, or show as an exception when something
 * required is absent.
 */
#include "devkit/ads/AdsModel.hpp"
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/social/SocialModel.hpp"
#include "game/contexts/AbstractModuleContext.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/ping/PingModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/video/VideoModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Adds nothing to its base, so whatever the tests observe comes from `AbstractModuleContext`.
class TestModuleContext final : public AbstractModuleContext {};

/// The context factory as the main context leaves it before it creates a module context.
struct ModuleContextFixture : testing::Test {
    // The fixture holds these by shared pointer, which keeps the ones mapped with `Value::ref`
    // alive for the whole test.
    std::shared_ptr<AppFactory> contexts = std::make_shared<AppFactory>(), own = std::make_shared<AppFactory>(),
                                views = std::make_shared<AppFactory>(), models = std::make_shared<AppFactory>(),
                                ui = std::make_shared<AppFactory>(), pool = std::make_shared<AppFactory>();
    // These three are members because a test compares their addresses with what arrives in `own`;
    // the other models are created in place in `SetUp`.
    std::shared_ptr<AlertModel> alert = std::make_shared<AlertModel>();
    std::shared_ptr<AppModel> app = std::make_shared<AppModel>();
    std::shared_ptr<SocialModel> social = std::make_shared<SocialModel>();

    // The interface is named explicitly at the call, so the object is mapped under that interface
    // and not under its concrete class: `put<IPingModel>` with a `PingModel` makes it available as
    // `IPingModel`.
    template <typename T>
    void put(std::shared_ptr<T> object, Name name = {}) {
        contexts->mapObject<T>(std::move(object), name);
    }
    void SetUp() override {
        contexts->mapObject<IAppFactory>(own);
        // The four factories share one type key, so the name alone tells them apart.
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*views), "viewFactory");
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*models), "modelFactory");
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*ui), "uiFactory");
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*pool), "communicatorVoPoolFactory");
        contexts->mapToValue(typeKey<std::string>(), std::string("."), "engineStaticBaseURL");
        contexts->mapToValue(typeKey<std::string>(), std::string("./assets/"), "baseAssetsPath");
        put<IGameAnalyticsService>(std::make_shared<GameAnalyticsService>());
        put<IPermissionCheckerModel>(std::make_shared<PermissionCheckerModel>());
        put<IPingModel>(std::make_shared<PingModel>());
        put<IHTTPCommunicatorModel>(std::make_shared<HTTPCommunicatorModel>());
        put<ISocketCommunicatorModel>(std::make_shared<SocketCommunicatorModel>());
        put<IGameItemsSpecModel>(std::make_shared<GameItemsSpecModel>());
        put<ILatestJSONResponseModel>(std::make_shared<LatestJSONResponseModel>());
        put<ILobbyRoomModel>(std::make_shared<LobbyRoomModel>());
        put<ISocketRequestPrefixModel>(std::make_shared<SocketRequestPrefixModel>());
        put<ILocaleModel>(std::make_shared<LocaleModel>());
        // The name is part of the mapping, and the first test looks for the save model under this
        // same name.
        put<ISaveModel>(std::make_shared<LocalCacheSaveModel>(), "localSaveModel");
        put<IGameServicesModel>(std::make_shared<DesktopGameServicesModel>());
        put<ISocialModel>(social);
        put<IVideoLimitModel>(std::make_shared<VideoLimitModel>());
        put<INetworkMonitorModel>(std::make_shared<NetworkMonitorModel>());
        put<IEngineConfigModel>(std::make_shared<EngineConfigModel>());
        put<ISocialConfigModel>(std::make_shared<SocialConfigModel>());
        put<IUserModel>(std::make_shared<UserModel>());
        put<ISettingsModel>(std::make_shared<SettingsModel>());
        put<IAppModel>(app);
        put<IAlertModel>(alert);
        // No `IAdsModel` is mapped here, so the default state is a game without ads; a test that
        // wants them adds the model itself.
        put<IVideoModel>(std::make_shared<VideoModel>());
    }
    void TearDown() override {
        // `contexts` holds `own` through a mapping, and `own` holds what the context mapped into
        // it. Clearing drops these references while the factories themselves still exist.
        for (auto& f : {own, contexts, views})
            f->clear();
    }
};

// Compares addresses, not contents: a context that built a fresh model instead of passing on the
// shared one would fail here.
TEST_F(ModuleContextFixture, MapsTheAppWideModelsIntoItsOwnFactory) {
    auto context = contexts->get<TestModuleContext>();
    EXPECT_EQ(own->get<IAppModel>().get(), app.get());
    EXPECT_EQ(own->get<IAlertModel>().get(), alert.get());
    EXPECT_EQ(own->get<ISocialModel>().get(), social.get());
    // The view factory is expected to hold the same alert object, but under its immutable
    // interface.
    EXPECT_EQ(views->getInstance(typeKey<IAlertModelImmutable>()).get<IAlertModelImmutable>().get(), alert.get());
    EXPECT_TRUE(own->hasValueMappingForType(typeKey<ISaveModel>(), "localSaveModel"));
    EXPECT_TRUE(own->hasValueMappingForType(typeKey<AppFactory>(), "communicatorVoPoolFactory"));
    EXPECT_TRUE(own->hasValueMappingForType(typeKey<AppFactory>(), "modelFactory"));
    EXPECT_EQ(own->getInstance(typeKey<std::string>(), {}, "baseAssetsPath").asString(), "./assets/");
    EXPECT_FALSE(own->hasValueMappingForType(typeKey<std::string>(), "engineStaticBaseURL"))
        << "the static address is injected, not re-mapped";
    EXPECT_FALSE(own->hasValueMappingForType(typeKey<IAdsModel>())) << "ads are off";
}

TEST_F(ModuleContextFixture, AdsModelIsMappedOnlyWhenThere) {
    auto ads = std::make_shared<DesktopAdsModel>();
    // Has to come before the `get` below, since the context decides about ads while it is being
    // created.
    put<IAdsModel>(ads);
    auto context = contexts->get<TestModuleContext>();
    EXPECT_EQ(own->get<IAdsModel>().get(), ads.get());
}

TEST_F(ModuleContextFixture, AMissingRequiredModelStopsTheCreation) {
    // `SetUp` has already mapped the alert model, so taking out this one mapping leaves all the
    // others in place and ties the exception to it. `EXPECT_THROW` also accepts classes derived
    // from `std::logic_error`.
    contexts->unmapValue(typeKey<IAlertModel>());
    EXPECT_THROW(contexts->get<TestModuleContext>(), std::logic_error);
}

} // namespace
} // namespace mrv
