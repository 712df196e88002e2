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
    menu.addMessageListener(UI::PLAY_CAREER_CLICKED, [this](IMessage&) {
        autoStarts_ = 0;
        menuKept_ = false;
        sendMode(V::PLAY_CAREER_CLICKED, "PROFILE", Mod::CAREER.id());
    });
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
    stateModel->addMessageListener(StateModelMessage::STATE_CHANGED, this, &MainScreenView::lobbyStateChanged);
    lastState_ = stateModel->currentState();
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
    stateModel->removeMessageListener(StateModelMessage::STATE_CHANGED, this, &MainScreenView::lobbyStateChanged);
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
        // Every return to the menu starts the career again, except a third time in a row with no step of the
        // player's own between: a server that keeps refusing or dropping the player then leaves the menu to the
        // player instead of a round of logins without end.
        if (!settingsModel->initialLaunch() && autoStarts_ >= kAutoStarts) {
            menuKept_ = true;
            return;
        }
        hide();
        if (!settingsModel->initialLaunch()) {
            ++autoStarts_;
            startCareer();
        }
    }
}

void MainScreenView::startCareer() {
    watchRoad();
    sendMode(MainScreenViewMessage::PLAY_CAREER_CLICKED, "PROFILE", Mod::CAREER.id());
}

void MainScreenView::watchRoad() {
    if (!nativeStage) return;
    roadSettled_ = 0;
    roadWatch_ = nativeStage->frameClock().onFrame([this](double seconds) { roadStep(seconds); });
}

void MainScreenView::roadStep(double seconds) {
    // The road has left the menu: for a screen, or for practice offered by an alert.
    if (!isOwnState(stateModel->currentState())) {
        roadWatch_.reset();
        return;
    }
    // The road is over once nothing of it is left for a moment: the app is free, nothing lies over the lobby
    // (no alert, no login form) and no login holds. Its steps hand the lock on within one frame.
    const bool over = !isShown() && !appModel->locked() && !appModel->isLoggedInToSocket() &&
                      (!lobbyViewContainer || lobbyViewContainer->isShown()) &&
                      !PopUpManager::shared().hasVisiblePopUp();
    roadSettled_ = over ? roadSettled_ + seconds : 0;
    if (roadSettled_ < kRoadSettleSeconds) return;
    roadWatch_.reset();
    // A failed road is a return to the menu.
    show();
}

void MainScreenView::lobbyStateChanged() {
    // From one screen to another, outside the menu: the player's own step, after which the career may start by
    // itself again.
    const AbstractState* now = stateModel->currentState();
    if (lastState_ && !isOwnState(lastState_) && now && !isOwnState(now)) {
        autoStarts_ = 0;
        menuKept_ = false;
    }
    lastState_ = now;
}

void MainScreenView::socketLoginChanged() {
    // A connection lost on the way to a screen leaves the lobby on the hidden menu, with no fade to show it: that
    // road ends as a failed one too.
    if (appModel->isLoggedInToSocket() || isShown() || roadWatch_.isActive()) return;
    if (isOwnState(stateModel->currentState()) && (!lobbyViewContainer || lobbyViewContainer->isShown())) watchRoad();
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
