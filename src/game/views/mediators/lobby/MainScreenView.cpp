#include "game/views/mediators/lobby/MainScreenView.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/ui/lobby/MainScreenUI.hpp"
#include "platform/controls/PopUpManager.hpp"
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
    appModel->addMessageListener(AppModelMessage::IS_LOGGED_IN_TO_SOCKET_CHANGED, this,
                                 &MainScreenView::socketLoginChanged);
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
    appModel->removeMessageListener(AppModelMessage::IS_LOGGED_IN_TO_SOCKET_CHANGED, this,
                                    &MainScreenView::socketLoginChanged);
    if (socketServerDataListModel)
        socketServerDataListModel->removeMessageListener(SocketServerDataListModelMessage::POPULATED, this,
                                                         &MainScreenView::serverListPopulated);
    AbstractLobbyStateView::dispose();
}

void MainScreenView::show() {
    AbstractLobbyStateView::show();
    if (!lobbyViewContainer || lobbyViewContainer->isShown()) {
        if (appModel->isPresentationMode())
            sendMode(MainScreenViewMessage::PLAY_ARENA_MP_CLICKED, "PLAY", Mod::ARENA_MP.id());
        else if (nativeStage && !keys_.isActive())
            keys_ = nativeStage->stage().onKeyDown([this](KeyboardEvent& e) { keyPressed(e); });
    }
    // Online, the menu is only a way through to career; on the first launch the tutorial comes instead.
    if (networkMonitorModel && networkMonitorModel->online() && !*showServers && !menuKept_) {
        hide();
        if (!settingsModel->initialLaunch()) startCareer();
    }
}

void MainScreenView::startCareer() {
    if (nativeStage) {
        roadSettled_ = 0;
        roadWatch_ = nativeStage->frameClock().onFrame([this](double seconds) { watchRoad(seconds); });
    }
    sendMode(MainScreenViewMessage::PLAY_CAREER_CLICKED, "PROFILE", Mod::CAREER.id());
}

void MainScreenView::watchRoad(double seconds) {
    // The road has left the menu (a login, practice offered by an alert): nothing more to watch.
    if (!isOwnState(stateModel->currentState()) || appModel->isLoggedInToSocket()) {
        roadWatch_.reset();
        return;
    }
    // The road is over once nothing of it is left for a moment: the app is free, nothing lies over the lobby
    // (no alert, no login form) and no login came. Its steps hand the lock on within one frame.
    const bool over = !isShown() && !appModel->locked() && (!lobbyViewContainer || lobbyViewContainer->isShown()) &&
                      !PopUpManager::shared().hasVisiblePopUp();
    roadSettled_ = over ? roadSettled_ + seconds : 0;
    if (roadSettled_ < kRoadSettleSeconds) return;
    roadWatch_.reset();
    // A failed road is a return to the menu, and career starts again by itself; when that one fails too, the
    // server keeps refusing, and the menu stays for the player instead of a login loop without end.
    if (++failedRoads_ > 1) menuKept_ = true;
    show();
}

void MainScreenView::socketLoginChanged() {
    if (!appModel->isLoggedInToSocket()) return;
    roadWatch_.reset();
    failedRoads_ = 0;
    menuKept_ = false;
}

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
