#pragma once
// Base of the views of the lobby layer. Each has one display component, made from the UI factory by the class
// that `uiClass` names, and refreshes it when the network comes or goes while the view is shown.

#include "game/views/AbstractAppView.hpp"

namespace mrv {

class AbstractLobbyUIComponent;
class NetworkMonitorModel;

class LobbyView : public AbstractAppView {
public:
    void init() override;
    void dispose() override;

protected:
    void initView() override;
    /// The component's class; every lobby view names its own.
    virtual TypeKey uiClass() const;
    /// The component's constructor arguments; none by default.
    virtual ConstructorArgs uiConstructorArgs() const { return {}; }
    virtual void checkNetworkStatus();

    Autowired<ContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer"};
    Autowired<const NetworkMonitorModel> networkMonitorModel{this, orElse()};
    std::shared_ptr<AbstractLobbyUIComponent> ui;
};

using ILobbyView = LobbyView;

} // namespace mrv
