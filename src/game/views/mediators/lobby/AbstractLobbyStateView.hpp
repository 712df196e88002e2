#pragma once
// The base of every lobby screen's mediator. It places its screen component in the lobby layer, shows it while
// the lobby state is its own and hides it otherwise, turns the frame's buttons and the back key into lobby
// messages, and refreshes the screen when the player's data, money, the selected mode or the network change.

#include "core/mvc/view/View.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <vector>

namespace mrv {

class ContextViewContainer;
class DisplayObject;
class KeyboardEvent;
class LobbyFadeView;
class AbstractLobbyUIComponent;
class NetworkMonitorModel;
class Runtime;

struct LobbyStateViewMessage {
    static constexpr MessageType SHOW_PREV_STATE{"SHOW_PREV_STATE"};
    static constexpr MessageType ADD_SILVER_CLICKED{"ADD_SILVER_CLICKED"};
    static constexpr MessageType ADD_GOLD_CLICKED{"ADD_GOLD_CLICKED"};
    static constexpr MessageType SHOWN{"SHOWN"};
    static constexpr MessageType CHAT_CLICKED{"CHAT_CLICKED"};
};

class AbstractLobbyStateView : public AbstractView {
public:
    ~AbstractLobbyStateView() override;
    void addedToHierarchy() override;
    void dispose() override;

    virtual void show();
    virtual void hide();
    bool isShown() const { return shown_; }
    /// Shows the screen when the lobby state is this screen's, hides it otherwise.
    void checkState();
    /// The control the guided tour names by this mediator's field name, a point and the getter's name (the
    /// control whose "triggered" does the action); null for a name the screen does not offer.
    virtual DisplayObject* componentById(std::string_view) const { return nullptr; }

protected:
    /// Makes the screen component (from the UI factory); called once.
    virtual std::shared_ptr<AbstractLobbyUIComponent> createUI() = 0;
    /// The lobby state whose screen this is.
    virtual bool isOwnState(const AbstractState* state) const = 0;
    virtual void setUp() {}
    virtual void personalDataUpdated() { refreshIfShown(); }
    virtual void selectedModChanged() { refreshIfShown(); }
    /// The network came or went.
    virtual void networkChanged() { refreshIfShown(); }
    /// Coins or cash changed: a shown screen refreshes, a hidden one keeps its frame's amounts current.
    virtual void moneyChanged();
    /// The back key or the frame's back button.
    virtual void backPressed() { notify(LobbyStateViewMessage::SHOW_PREV_STATE); }
    void refreshIfShown();
    AbstractLobbyUIComponent& ui() const { return *ui_; }
    /// The reused record of named values that goes with a message: emptied before each use.
    Json& clearMappingData() { return mappingData_ = Json::object(); }
    Json& mappingData() { return mappingData_; }

    Autowired<IStateModelImmutable> stateModel{this, "lobbyStateModel"};
    Autowired<IAppModelImmutable> appModel{this};
    Autowired<IUserModelImmutable> userModel{this, orElse()};
    Autowired<ContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer", orElse()};
    Autowired<const AppFactory> uiFactory{this, "uiFactory"};
    Autowired<Runtime> nativeStage{this, "nativeStage", orElse()};
    /// The lobby layer's fade: screens change while it covers the lobby. Without one they change at once.
    /// The lobby chat, whose messages to the player light the frame's chat dot.
    Autowired<IChatModelImmutable> chatModel{this, orElse()};
    Autowired<LobbyFadeView> fadeView{this, orElse()};
    Autowired<const NetworkMonitorModel> networkMonitorModel{this, orElse()};

private:
    void stateChanged();
    void onKey(KeyboardEvent& key);
    /// The frame's chat dot: on while the screen is shown and the chat holds messages addressed to the player.
    void checkDirectMessages();

    std::shared_ptr<AbstractLobbyUIComponent> ui_;
    std::vector<Listener> listeners_;
    Json mappingData_ = Json::object();
    bool shown_ = false;
    bool set_ = false;
};

using ILobbyStateView = AbstractLobbyStateView;

} // namespace mrv
