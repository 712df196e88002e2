/*
 * Builds all popups once in initView and afterwards only refills, shows and hides them. A click
 * runs through offerClicked, which checks the id with popupOf and then either opens the popup or
 * stores the id in waitingId_ until the lobby container reports that it is shown. closeAll is the
 * common way back to the hidden state, for the start as well as for each closing message.
 */
#include "game/views/mediators/specialOffer/SpecialOfferView.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/ui/containers/UIContainer.hpp"
#include "game/views/ui/specialOffer/SpecialOfferPopupUI.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>
#include <utility>

namespace mrv {

namespace {

/// The popup class an offer names, or the plain popup when it names none or one the registry does not know.
std::shared_ptr<SpecialOfferPopupUI> makePopup(const AppFactory& ui, const SpecialOfferItemSpecVo& spec) {
    TypeKey type = classKey<ISpecialOfferPopupUI>();
    if (spec.uiClass) {
        if (TypeKey named = ClassRegistry::instance().findByName(*spec.uiClass))
            type = named;
        else
            log("SpecialOfferView", "The offer {} names the unknown popup class {}; it gets the plain popup",
                spec.idText(), *spec.uiClass);
    }
    Value v = ui.getInstance(type);
    if (v.isObject() && v.asObject().type->toInjectable) {
        // The factory returns an untyped pointer, so the type's own converter finds the Injectable
        // base. The shared pointer built from it shares ownership with the factory's value, and
        // the dynamic cast then proves that the object is a popup.
        Injectable* base = v.asObject().type->toInjectable(v.asObject().pointer.get());
        if (auto popup =
                std::dynamic_pointer_cast<SpecialOfferPopupUI>(std::shared_ptr<Injectable>(v.asObject().pointer, base)))
            return popup;
    }
    // Only an unknown name falls back to the plain popup. A known class that is not an offer popup
    // stops the setup with an exception.
    throw std::logic_error("The popup class of the offer " + spec.idText() + " is no offer popup");
}

} // namespace

void SpecialOfferView::init() {
    viewContainer = lobbyViewContainer.get();
    AbstractAppView::init();
    setTouchable(true);
}

void SpecialOfferView::initView() {
    AbstractAppView::initView();
    // Without the offers' configuration there is nothing to show.
    if (!specialOfferListModel || !paymentsConfigModel) return;
    for (const auto& offer : specialOfferListModel->listImmutable()) {
        auto popup = makePopup(*uiFactory, offer->spec());
        addChild(popup->canvasPtr());
        // Offer and payment product are matched by the same id text, here and in open().
        popup->set(*offer, paymentsConfigModel->getPaymentProductByIdImmutable(offer->spec().idText()));
        popup->addMessageListener(PopupUIMessage::CLOSE, this, &SpecialOfferView::closeAll);
        popup->addMessageListener(SpecialOfferPopupUIMessage::BUY_CLICKED, this, &SpecialOfferView::closeAll);
        popups_.push_back(std::move(popup));
    }
    addMessageListener(ProfileScreenViewMessage::SPECIAL_OFFER_CLICKED, this, &SpecialOfferView::offerClicked);
    addMessageListener(SpecialOfferItemModelMessage::TIME_PASSED, this, &SpecialOfferView::closeAll);
    // The lambda captures this view, so the listener is kept in layerShown_ and must be reset
    // before the view goes away.
    layerShown_ = lobbyViewContainer->canvas().on(ContextViewContainerEvent::SHOWN, [this](Event&) { lobbyShown(); });
    closeAll();
}

void SpecialOfferView::offerClicked(IMessage& message) {
    const Value& data = message.data();
    const std::string id = data.isJson() && data.asJson().contains("itemId") && data.asJson()["itemId"].is_string()
                               ? data.asJson()["itemId"].get<std::string>()
                               : std::string();
    // Called only for its exception: an id without a popup fails at the click, not later when the
    // lobby comes back. Only one id can wait, so of two clicks during a round the later one is
    // opened.
    popupOf(id);
    // An offer that starts or reaches half time while a round is played waits for the lobby: its modal popup
    // would take the player's input in the middle of the round.
    if (lobbyViewContainer->isShown())
        open(id);
    else
        waitingId_ = id;
}

SpecialOfferPopupUI& SpecialOfferView::popupOf(const std::string& id) const {
    const SpecialOfferItemModel* offer =
        specialOfferListModel ? specialOfferListModel->getItemByIdImmutable(id) : nullptr;
    for (const auto& p : popups_)
        if (offer && p->itemId() == offer->spec().idText()) return *p;
    throw std::runtime_error("UI not found: " + id);
}

void SpecialOfferView::open(const std::string& id) {
    // Must come first: it throws for an unknown id, so the offer dereferenced below is known to
    // exist.
    SpecialOfferPopupUI& popup = popupOf(id);
    // Set again, so that the count-down starts from the offer's time left now.
    popup.set(*specialOfferListModel->getItemByIdImmutable(id),
              paymentsConfigModel->getPaymentProductByIdImmutable(id));
    // The layer and the popup are hidden separately by closeAll, so both have to be shown.
    show();
    popup.show();
}

void SpecialOfferView::lobbyShown() {
    // The id is taken out before the popup opens, so the next time the lobby is shown it does not
    // open again.
    if (!waitingId_.empty()) open(std::exchange(waitingId_, {}));
}

void SpecialOfferView::closeAll() {
    // A waiting offer is dropped too: if any offer's time runs out during the round, the return to
    // the lobby opens nothing until the next click.
    waitingId_.clear();
    hide();
    for (const auto& popup : popups_)
        popup->hide();
}

void SpecialOfferView::dispose() {
    removeMessageListener(ProfileScreenViewMessage::SPECIAL_OFFER_CLICKED, this, &SpecialOfferView::offerClicked);
    removeMessageListener(SpecialOfferItemModelMessage::TIME_PASSED, this, &SpecialOfferView::closeAll);
    layerShown_.reset();
    // When initView stopped early for lack of configuration, the list is empty and this loop does
    // nothing.
    for (const auto& popup : popups_) {
        popup->removeMessageListener(PopupUIMessage::CLOSE, this, &SpecialOfferView::closeAll);
        popup->removeMessageListener(SpecialOfferPopupUIMessage::BUY_CLICKED, this, &SpecialOfferView::closeAll);
        popup->dispose();
    }
    popups_.clear();
    AbstractAppView::dispose();
}

} // namespace mrv
