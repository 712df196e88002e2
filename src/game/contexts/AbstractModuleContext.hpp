#pragma once
// Base of the lobby and game contexts. The main context creates each from the context factory with a fresh own
// factory; this base takes the application-wide models and values from the context factory and maps them into
// that own factory, where the module's commands, guards and models find them. A subclass's `init` calls this
// one first and then builds its models, views and table.

#include "core/mvc/context/AbstractContext.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class GameAnalyticsService;
class PermissionCheckerModel;
class PingModel;
class HTTPCommunicatorModel;
class AbstractSocketCommunicatorModel;
class GameItemsSpecModel;
class LatestJSONResponseModel;
class LobbyRoomModel;
class SocketRequestPrefixModel;
class LocaleModel;
class SaveModel;
class GameServicesModel;
class SocialModel;
class VideoLimitModel;
class NetworkMonitorModel;
class EngineConfigModel;
class SocialConfigModel;
class UserModel;
class AdsModel;
class SettingsModel;
class AppModel;
class AlertModel;
class VideoModel;
class SpecialOfferListModel;
class ChatModel;
class DailyBonusModel;
class WizardModel;
class PaymentsConfigModel;

class AbstractModuleContext : public AbstractContext {
public:
    void init() override;

protected:
    explicit AbstractModuleContext(std::optional<ContextConfigVo> config = std::nullopt);
    ~AbstractModuleContext() override;

    Autowired<GameAnalyticsService> gameAnalyticsService{this};
    Autowired<std::string> engineStaticBaseURL{this, "engineStaticBaseURL"};
    Autowired<PermissionCheckerModel> permissionCheckerModel{this};
    Autowired<SpecialOfferListModel> specialOfferListModel{this, orElse()};
    Autowired<ChatModel> chatModel{this, orElse()};
    Autowired<DailyBonusModel> dailyBonusModel{this, orElse()};
    /// The guided tour, when its script was read.
    Autowired<WizardModel> wizardModel{this, orElse()};
    Autowired<PaymentsConfigModel> paymentsConfigModel{this, orElse()};
    Autowired<PingModel> pingModel{this};
    Autowired<HTTPCommunicatorModel> httpModel{this};
    Autowired<AbstractSocketCommunicatorModel> socketModel{this};
    Autowired<GameItemsSpecModel> gameItemsSpecModel{this};
    Autowired<LatestJSONResponseModel> latestResponseModel{this};
    Autowired<LobbyRoomModel> selectedRoomModel{this};
    Autowired<SocketRequestPrefixModel> socketRequestPrefixModel{this};
    Autowired<IAppFactory> communicatorVoPoolFactory{this, "communicatorVoPoolFactory"};
    Autowired<LocaleModel> localeModel{this};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<SaveModel> localSaveModel{this, "localSaveModel"};
    Autowired<GameServicesModel> gameServicesModel{this};
    Autowired<SocialModel> socialModel{this};
    Autowired<VideoLimitModel> videoLimitModel{this};
    Autowired<NetworkMonitorModel> networkMonitorModel{this};
    Autowired<EngineConfigModel> engineConfig{this};
    Autowired<SocialConfigModel> socialConfig{this};
    Autowired<UserModel> userModel{this};
    Autowired<AdsModel> adsModel{this, orElse()};
    Autowired<SettingsModel> settingsModel{this};
    Autowired<AppModel> appModel{this};
    Autowired<IAppFactory> uiFactory{this, "uiFactory"};
    Autowired<IAppFactory> viewFactory{this, "viewFactory"};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
    Autowired<AlertModel> alertModel{this};
    Autowired<VideoModel> videoModel{this};

    /// The module's sound view; each subclass creates and adds its own unless the app runs in debug mode.
    std::shared_ptr<AbstractView> audioView;
};

using IModuleContext = AbstractModuleContext;

} // namespace mrv
