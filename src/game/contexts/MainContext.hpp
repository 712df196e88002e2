#pragma once
// The root of the application's contexts: it creates and owns the application-wide models and the views of the
// main layer, maps them into the root factories so that every other object can have them injected, installs the
// main table, catches the first uncaught error, and switches between the lobby and the game by adding and
// removing the two module contexts as the current map changes.
//
// Start-up runs in two stages: the first creates what the preloader and the main resource loading need; the
// second starts when the main resource holder reports INITIALIZED and creates the rest. Once the pools are in,
// the socket communicator exists and the settings load, which leads through the privacy gate to the lobby.

#include "core/mvc/context/AbstractContext.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mrv {

class Runtime;
class AppModel;
class StateModel;
class ContextViewContainer;
class GameItemsSpecModel;
class HttpClient;
class TcpService;
class Listener;
class GameAnalyticsService;
class OneSignalService;
class NetworkMonitorModel;
class MainResourceModel;
class SettingsModel;
class PermissionCheckerModel;
class PreloaderModel;
class PingModel;
class PoolManagerModel;
class GameServicesModel;
class SaveModel;
class SocialModel;
class EngineConfigModel;
class SocialConfigModel;
class AdsConfigModel;
class PaymentsConfigModel;
class AdsModel;
class AlertModel;
class VideoModel;
class VideoLimitModel;
class LatestJSONResponseModel;
class LobbyRoomModel;
class SocketRequestPrefixModel;
class UserModel;
class HTTPCommunicatorModel;
class AbstractSocketCommunicatorModel;
class CommandDataListVo;
class ChatModel;
class DailyBonusModel;
class SpecialOfferListModel;
class WizardModel;
class ILobbyContext;
class IGameContext;
class AbstractMessagesToCommandsMapping;
class AbstractView;

class MainContext final : public AbstractContext {
public:
    MainContext();
    ~MainContext() override;

    void init() override;
    void dispose() override;

    /// The module contexts, once created.
    ILobbyContext* lobbyContext() const { return lobbyContext_.get(); }
    IGameContext* gameContext() const { return gameContext_.get(); }

private:
    void onUncaughtError(const std::string& message, const std::string& stack);
    void mainResourcesModelInitialized();
    void mainResourcesModelSecondInjection();
    void createModels();
    void mapValues();
    void createSpecialOffers();
    void createViews();
    void createSocketProxyModel();
    void createIdleTimeoutView();
    void appLevelChanged();
    void createLobbyContext();
    void createGameContext();
    void allUserSkinsCreated();
    void contextReady();
    void fadeInComplete();
    void fadeOutComplete();
    void showVisualsChanged();
    void addMainView(std::shared_ptr<AbstractView> view);

    Autowired<std::string> privacyPolicyURL{this, "privacyPolicyURL", orElse(std::string())};
    Autowired<bool> reportException{this, "reportException", orElse(false)};
    Autowired<Runtime> stage{this, "nativeStage"};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<std::string> latestAssetsVersion{this, "latestAssetsVersion"};
    Autowired<ContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer"};
    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer"};
    Autowired<IAppFactory> uiFactory{this, "uiFactory"};
    Autowired<IAppFactory> viewFactory{this, "viewFactory"};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
    Autowired<IAppFactory> contextFactory{this, "contextFactory"};
    Autowired<HttpClient> http{this, orElse()};
    Autowired<TcpService> tcp{this, orElse()};

    std::unique_ptr<AbstractMessagesToCommandsMapping> table_;
    std::shared_ptr<AppFactory> communicatorVoPoolFactory_;
    std::shared_ptr<GameAnalyticsService> analytics_;
    std::shared_ptr<OneSignalService> push_;
    std::shared_ptr<NetworkMonitorModel> networkMonitor_;
    std::shared_ptr<AppModel> appModel_;
    std::shared_ptr<MainResourceModel> mainResourceModel_;
    std::shared_ptr<SettingsModel> settingsModel_;
    std::shared_ptr<PingModel> pingModel_;
    std::shared_ptr<PermissionCheckerModel> permissionChecker_;
    std::shared_ptr<StateModel> mainStateModel_;
    std::shared_ptr<GameItemsSpecModel> gameItemsSpecModel_;
    std::shared_ptr<PreloaderModel> preloaderModel_;
    std::shared_ptr<PoolManagerModel> poolManager_;
    std::shared_ptr<LatestJSONResponseModel> latestResponse_;
    std::shared_ptr<LobbyRoomModel> selectedRoom_;
    std::shared_ptr<SocketRequestPrefixModel> requestPrefix_;
    std::shared_ptr<UserModel> userModel_;
    std::shared_ptr<HTTPCommunicatorModel> httpModel_;
    std::shared_ptr<GameServicesModel> gameServices_;
    std::shared_ptr<SaveModel> localSave_;
    std::shared_ptr<SocialModel> social_;
    std::shared_ptr<VideoLimitModel> videoLimit_;
    std::shared_ptr<EngineConfigModel> engineConfig_;
    std::shared_ptr<AdsConfigModel> adsConfig_;
    std::shared_ptr<SocialConfigModel> socialConfig_;
    std::shared_ptr<PaymentsConfigModel> paymentsConfig_;
    std::shared_ptr<ChatModel> chat_;
    std::shared_ptr<DailyBonusModel> dailyBonus_;
    std::shared_ptr<SpecialOfferListModel> specialOffers_;
    std::shared_ptr<WizardModel> wizard_;
    std::shared_ptr<VideoModel> videoModel_;
    std::shared_ptr<AdsModel> ads_;
    std::shared_ptr<AlertModel> alertModel_;
    std::shared_ptr<AbstractSocketCommunicatorModel> socketModel_;
    std::shared_ptr<const CommandDataListVo> commandDataListVo_;
    std::shared_ptr<AbstractView> preloaderView_;
    // Each module context's own factory; a context's injected factory does not own it, so it is held here, declared
    // first so that it outlives the context.
    std::shared_ptr<AppFactory> lobbyFactory_;
    std::shared_ptr<AppFactory> gameFactory_;
    std::shared_ptr<ILobbyContext> lobbyContext_;
    std::shared_ptr<IGameContext> gameContext_;
    std::vector<Listener> runtimeListeners_;
    bool uncaughtErrorHandled_ = false;
    // Set as the disposal begins: its parts go one by one, the command table before the context counts as disposed.
    bool disposing_ = false;
    // The runtime's installation of this context's uncaught-error handler, once made; its errors come here until
    // the context is destroyed or another handler takes them.
    std::optional<std::uint64_t> errorHandler_;
    bool noLobbyLogged_ = false;
};

using IMainContext = MainContext;

} // namespace mrv
