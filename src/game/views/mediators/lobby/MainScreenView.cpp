#include "game/views/mediators/lobby/MainScreenView.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/ui/lobby/MainScreenUI.hpp"
#include "game/views/ui/popups/AbstractPopupUI.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> MainScreenView::createUI() { return uiFactory->get<MainScreenUI>(); }

MainScreenUI& MainScreenView::screen() const { return static_cast<MainScreenUI&>(ui()); }

bool MainScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::MAIN_MENU; }

void MainScreenView::setUp() {
    MainScreenUI& menu = screen();
    using UI = MainScreenUIMessage;
    using V = MainScreenViewMessage;
    menu.addMessageListener(UI::PLAY_CAREER_CLICKED,
                            [this](IMessage&) { sendMode(V::PLAY_CAREER_CLICKED, "PROFILE", Mod::CAREER.id()); });
    menu.addMessageListener(UI::PLAY_ARENA_SP_CLICKED,
                            [this](IMessage&) { sendMode(V::PLAY_ARENA_SP_CLICKED, "PLAY", Mod::ARENA_SP.id()); });
    menu.addMessageListener(UI::PLAY_MISSIONS_CLICKED, [this](IMessage&) {
        sendMode(V::PLAY_MISSIONS_CLICKED, "MISSION_SELECTION", Mod::SINGLE.id());
    });
    menu.addMessageListener(UI::SETTINGS_CLICKED, [this](IMessage&) {
        clearMappingData()["stateName"] = "SETTINGS";
        notify(V::SETTINGS_CLICKED, mappingData());
    });
    for (auto [from, to] :
         {std::pair{&UI::RATE_CLICKED, &V::RATE_CLICKED}, std::pair{&UI::SHARE_CLICKED, &V::SHARE_CLICKED},
          std::pair{&UI::VK_CLICKED, &V::VK_CLICKED}, std::pair{&UI::FB_CLICKED, &V::FB_CLICKED},
          std::pair{&UI::UPDATE_GAME_CLICKED, &V::UPDATE_GAME_CLICKED}})
        menu.addMessageListener(*from, [this, to = to](IMessage&) { notify(*to); });
    menu.addMessageListener(UI::SELECTED_SOCKET_SERVER_CHANGED, [this](IMessage&) {
        clearMappingData()["id"] = screen().selectedSocketServerId();
        notify(V::SELECTED_SOCKET_SERVER_CHANGED, mappingData());
    });
    menu.addMessageListener(UI::SELECTED_API_SERVER_CHANGED, [this](IMessage&) {
        clearMappingData()["id"] = screen().selectedAPIServerId();
        notify(V::SELECTED_API_SERVER_CHANGED, mappingData());
    });
    if (socketServerDataListModel)
        socketServerDataListModel->addMessageListener(SocketServerDataListModelMessage::POPULATED, this,
                                                      &MainScreenView::serverListPopulated);
    if (socketModel) {
        using S = SocketCommunicatorModelMessage;
        socketModel->addMessageListener(S::PRE_CONNECT, this, &MainScreenView::connectionAsked);
        for (const MessageType* end :
             {&S::CONNECT, &S::DISCONNECT, &S::IO_ERROR, &S::SECURITY_ERROR, &S::NETWORK_ERROR})
            socketModel->addMessageListener(*end, this, &MainScreenView::connectionEnded);
    }
    if (lobbyViewContainer)
        layerHidden_ = lobbyViewContainer->canvas().on(ContextViewContainerEvent::HIDDEN, [this](Event&) {
            if (isShown()) hide();
        });
    menu.updateAPIServerList();
}

void MainScreenView::dispose() {
    keys_.reset();
    roadWatch_.reset();
    layerHidden_.reset();
    if (socketModel) {
        using S = SocketCommunicatorModelMessage;
        socketModel->removeMessageListener(S::PRE_CONNECT, this, &MainScreenView::connectionAsked);
        for (const MessageType* end :
             {&S::CONNECT, &S::DISCONNECT, &S::IO_ERROR, &S::SECURITY_ERROR, &S::NETWORK_ERROR})
            socketModel->removeMessageListener(*end, this, &MainScreenView::connectionEnded);
    }
    if (socketServerDataListModel)
        socketServerDataListModel->removeMessageListener(SocketServerDataListModelMessage::POPULATED, this,
                                                         &MainScreenView::serverListPopulated);
    AbstractLobbyStateView::dispose();
}

void MainScreenView::show() {
    AbstractLobbyStateView::show();
    if (appModel->isPresentationMode() && layerShown())
        sendMode(MainScreenViewMessage::PLAY_ARENA_MP_CLICKED, "PLAY", Mod::ARENA_MP.id());
    else
        listenForKeys();
    // Online, with the pickers off, the menu is only a way through: it hides at once and, except on the very first
    // launch (the tutorial comes then), starts the career by itself.
    if (networkMonitorModel && networkMonitorModel->online() && !*showServers) {
        hide();
        if (!settingsModel->initialLaunch()) {
            watchRoad();
            sendMode(MainScreenViewMessage::PLAY_CAREER_CLICKED, "PROFILE", Mod::CAREER.id());
        }
    }
}

bool MainScreenView::layerShown() const { return !lobbyViewContainer || lobbyViewContainer->isShown(); }

void MainScreenView::listenForKeys() {
    if (layerShown() && !appModel->isPresentationMode() && nativeStage && !keys_.isActive())
        keys_ = nativeStage->stage().onKeyDown([this](KeyboardEvent& e) { keyPressed(e); });
}

void MainScreenView::watchRoad() {
    if (nativeStage) roadWatch_ = nativeStage->frameClock().onFrame([this](double) { roadStep(); });
}

void MainScreenView::roadStep() {
    // The road has left the menu: for a screen, or for practice offered by an alert.
    if (!isOwnState(stateModel->currentState()) || isShown()) {
        roadWatch_.reset();
        return;
    }
    if (roadGoesOn()) return;
    roadWatch_.reset();
    // The road ended on the menu (an alert closed, the login form closed, a refused or lost connection): the menu
    // is left to the player, and nothing starts again by itself.
    AbstractLobbyStateView::show();
    listenForKeys();
}

bool MainScreenView::roadGoesOn() const {
    // A step of the road holds the app, shows something over the lobby (an alert, the login form), or has the game
    // server's connection asked for or made. A step hands on to the next within the event that ends it, so a frame
    // between two steps finds the next one already under way.
    return appModel->locked() || connecting_ || (socketModel && socketModel->connected()) || !layerShown() ||
           AbstractPopupUI::anyOpen();
}

void MainScreenView::connectionAsked() { connecting_ = true; }

void MainScreenView::connectionEnded() { connecting_ = false; }

void MainScreenView::hide() {
    keys_.reset();
    AbstractLobbyStateView::hide();
}

void MainScreenView::keyPressed(KeyboardEvent& key) {
    // Both the phones' back key and Esc ask before the game closes, on every platform.
    if (key.keyCode() == keys::Back || key.keyCode() == keys::Escape) notify(MainScreenViewMessage::EXIT_CLICKED);
}

void MainScreenView::sendMode(const MessageType& message, std::string_view stateName, int modId) {
    // The menu stays on show under the fade to the next screen; a mode button tapped then would change the mode of
    // the screen coming in.
    if (!isOwnState(stateModel->currentState())) return;
    Json& data = clearMappingData();
    data["stateName"] = stateName;
    data["modId"] = modId;
    notify(message, data);
}

void MainScreenView::serverListPopulated() { screen().updateSocketServerList(); }

} // namespace mrv
