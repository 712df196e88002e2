#pragma once
// The root of the application's contexts: it creates and owns the application-wide models and the views of the
// main layer, maps them into the root factories so that every other object can have them injected, installs the
// main table, catches the first uncaught error, and switches between the lobby and the game.

#include "core/mvc/context/AbstractContext.hpp"

#include <memory>
#include <vector>

namespace mrv {

class Runtime;
class AppModel;
class StateModel;
class ContextViewContainer;
class GameItemsSpecModel;
class HttpClient;
class Listener;
class GameAnalyticsService;
class OneSignalService;
class NetworkMonitorModel;
class MainResourceModel;
class SettingsModel;
class PermissionCheckerModel;
class PreloaderModel;
class GameServicesModel;
class SaveModel;
class SocialModel;
class EngineConfigModel;
class SocialConfigModel;
class AdsModel;
class CommandDataListVo;

class MainContext final : public AbstractContext {
public:
    MainContext();
    ~MainContext() override;

    void init() override;

private:
    void onUncaughtError(const std::string& message, const std::string& stack);
    void mainResourcesModelInitialized();
    void createModels();
    void mapValues();
    void showVisualsChanged();

    Autowired<std::string> privacyPolicyURL{this, "privacyPolicyURL"};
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

    std::shared_ptr<GameAnalyticsService> analytics_;
    std::shared_ptr<OneSignalService> push_;
    std::shared_ptr<NetworkMonitorModel> networkMonitor_;
    std::shared_ptr<AppModel> appModel_;
    std::shared_ptr<MainResourceModel> mainResourceModel_;
    std::shared_ptr<SettingsModel> settingsModel_;
    std::shared_ptr<PermissionCheckerModel> permissionChecker_;
    std::shared_ptr<StateModel> mainStateModel_;
    std::shared_ptr<GameItemsSpecModel> gameItemsSpecModel_;
    std::shared_ptr<PreloaderModel> preloaderModel_;
    std::shared_ptr<GameServicesModel> gameServices_;
    std::shared_ptr<SaveModel> localSave_;
    std::shared_ptr<SocialModel> social_;
    std::shared_ptr<EngineConfigModel> engineConfig_;
    std::shared_ptr<SocialConfigModel> socialConfig_;
    std::shared_ptr<AdsModel> ads_;
    std::shared_ptr<const CommandDataListVo> commandDataListVo_;
    std::vector<Listener> runtimeListeners_;
    bool uncaughtErrorHandled_ = false;
};

using IMainContext = MainContext;

} // namespace mrv
