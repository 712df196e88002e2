/*
 * Turns a mod choice or a click on the form into one login message. Each path ends in login(),
 * which hides the form and sends the account id, the nickname and a cache flag: false for texts
 * from the form, true for the presentation and guest accounts. Calling show() therefore does not
 * always open the form, as it may log in instead.
 */
#include "game/views/mediators/popups/RegisterView.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/utils/GuestAccount.hpp"
#include "game/views/ui/popups/RegisterUI.hpp"

namespace mrv {

void RegisterView::init() {
    LobbyView::init();
    setTouchable(true);
}

TypeKey RegisterView::uiClass() const { return classKey<IRegisterUI>(); }

RegisterUI* RegisterView::form() const { return dynamic_cast<RegisterUI*>(ui.get()); }

void RegisterView::initView() {
    LobbyView::initView();
    ui->addMessageListener(RegisterUIMessage::LOGIN_CLICKED, this, &RegisterView::formLoginClicked);
    addMessageListener(AppModelMessage::SELECTED_MOD_CHANGED, this, &RegisterView::selectedModChanged);
    hide();
}

void RegisterView::selectedModChanged() {
    // The HTTP model is optional; without it the servers count as not under maintenance.
    const bool underMaintenance = httpModel && httpModel->underMaintenance();
    if (underMaintenance || appModel->forceUpdate() || !appModel->selectedMod()) return;
    if (appModel->selectedMod() != &Mod::CAREER || appModel->isLoggedInToSocket()) return;
    if (PlatformUtils::isMobile() && !appModel->isDebugMode()) return;
    if (stateModel->currentState() == &LobbyState::MAIN_MENU) {
        show();
        return;
    }
    // From another screen: at once, with what the form holds.
    if (RegisterUI* registerForm = form()) login(registerForm->accountId(), registerForm->nickname(), false);
}

void RegisterView::show() {
    LobbyView::show();
    // The order decides: presentation mode wins even when the register window is switched on, and
    // a guest is made only when it is off. In both cases login() calls hide(), which undoes the
    // show above.
    if (appModel->isPresentationMode()) {
        login(*presentationAccountId, *presentationNickname, true);
        return;
    }
    if (!appModel->showRegisterWindow()) {
        const GuestAccount guest = GuestAccount::make(random.get(), clock.get());
        login(guest.accountId, guest.nickname, true);
        return;
    }
    if (ui) {
        ui->update();
        ui->show();
    }
}

void RegisterView::hide() {
    LobbyView::hide();
    if (ui) ui->hide();
}

void RegisterView::formLoginClicked() {
    if (RegisterUI* registerForm = form()) login(registerForm->accountId(), registerForm->nickname(), false);
}

void RegisterView::login(const std::string& accountId, const std::string& nickname, bool loadFromCache) {
    hide();
    // The mapping is a shared member, so it is emptied first to keep keys of an earlier message
    // out of this one.
    clearMappingData();
    mappingData["accountId"] = accountId;
    mappingData["nickname"] = nickname;
    mappingData["loadFromCache"] = loadFromCache;
    notify(RegisterViewMessage::LOGIN_CLICKED, mappingData);
}

void RegisterView::dispose() {
    removeMessageListener(AppModelMessage::SELECTED_MOD_CHANGED, this, &RegisterView::selectedModChanged);
    if (ui) ui->removeMessageListener(RegisterUIMessage::LOGIN_CLICKED, this, &RegisterView::formLoginClicked);
    LobbyView::dispose();
}

} // namespace mrv
