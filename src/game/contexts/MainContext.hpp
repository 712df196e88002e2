#pragma once
// The root of the application's contexts: it creates and owns the application-wide models and the views of the
// main layer, maps them into the root factories so that every other object can have them injected, installs the
// main table, catches the first uncaught error, and switches between the lobby and the game.

#include "core/mvc/context/AbstractContext.hpp"

namespace mrv {

class Runtime;
class AppModel;
class StateModel;
class ContextViewContainer;
class GameItemsSpecModel;

class MainContext final : public AbstractContext {
public:
    MainContext();
    ~MainContext() override;

    void init() override;

private:
    void onUncaughtError(const std::string& message, const std::string& stack);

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

    std::shared_ptr<AppModel> appModel_;
    std::shared_ptr<StateModel> mainStateModel_;
    std::shared_ptr<GameItemsSpecModel> gameItemsSpecModel_;
    bool uncaughtErrorHandled_ = false;
};

using IMainContext = MainContext;

} // namespace mrv
