/*
 * Binds the game, main and lobby views to their layers and adds what each kind needs beyond the
 * common base. Game views clear themselves when their layer is hidden; main views swap the
 * container class; lobby views build one UI component and refresh it when the network state
 * changes.
 */
#include "core/factory/ObjectAs.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/GameView.hpp"
#include "game/views/LobbyView.hpp"
#include "game/views/MainView.hpp"
#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "game/views/ui/containers/ConstantSizeUIContainer.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <stdexcept>

namespace mrv {

void GameView::init() {
    viewContainer = gameViewContainer.get();
    AbstractAppView::init();
}

void GameView::onContextViewContainerHidden() {
    AbstractAppView::onContextViewContainerHidden();
    // Runs at each hiding of the layer and again in dispose, so a subclass's clear() has to bear
    // repeated calls.
    clear();
}

void GameView::dispose() {
    // Comes before the base's dispose, which releases the container that clear() may still need.
    clear();
    AbstractAppView::dispose();
}

void MainView::init() {
    viewContainer = mainViewContainer.get();
    AbstractAppView::init();
}

TypeKey MainView::uiContainerImplementation() const { return classKey<ConstantSizeUIContainer>(); }

void LobbyView::init() {
    viewContainer = lobbyViewContainer.get();
    AbstractAppView::init();
}

// A lobby view has to name its component class; without an override, initView throws at the first
// attachment.
TypeKey LobbyView::uiClass() const { throw std::logic_error("Override"); }

void LobbyView::initView() {
    AbstractAppView::initView();
    ui = objectAs<AbstractLobbyUIComponent>(uiFactory->getInstance(uiClass(), uiConstructorArgs()));
    if (!ui) throw std::logic_error("The lobby view's component is not a lobby UI component");
    addChild(ui->canvasPtr());
    if (networkMonitorModel) {
        networkMonitorModel->addMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                &LobbyView::checkNetworkStatus);
        networkMonitorModel->addMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                &LobbyView::checkNetworkStatus);
    }
}

void LobbyView::checkNetworkStatus() {
    // A hidden view skips the refresh.
    if (isShown() && ui) ui->update();
}

void LobbyView::dispose() {
    // Unsubscribed before the component is released, with the same message and method pairs that
    // initView registered.
    if (networkMonitorModel) {
        networkMonitorModel->removeMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                   &LobbyView::checkNetworkStatus);
        networkMonitorModel->removeMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                   &LobbyView::checkNetworkStatus);
    }
    if (ui) {
        ui->dispose();
        ui.reset();
    }
    AbstractAppView::dispose();
}

} // namespace mrv
