#include "game/views/mediators/specialOffer/SpecialOfferView.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/dailyBonus/DailyBonusView.hpp"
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
        Injectable* base = v.asObject().type->toInjectable(v.asObject().pointer.get());
        if (auto popup =
                std::dynamic_pointer_cast<SpecialOfferPopupUI>(std::shared_ptr<Injectable>(v.asObject().pointer, base)))
            return popup;
    }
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
        popup->set(*offer, paymentsConfigModel->getPaymentProductByIdImmutable(offer->spec().idText()));
        popup->addMessageListener(PopupUIMessage::CLOSE, this, &SpecialOfferView::closeAll);
        popup->addMessageListener(SpecialOfferPopupUIMessage::BUY_CLICKED, this, &SpecialOfferView::closeAll);
        popups_.push_back(std::move(popup));
    }
    addMessageListener(ProfileScreenViewMessage::SPECIAL_OFFER_CLICKED, this, &SpecialOfferView::offerClicked);
    addMessageListener(SpecialOfferItemModelMessage::TIME_PASSED, this, &SpecialOfferView::closeAll);
    addMessageListener(DailyBonusViewMessage::IS_SHOWN, this, &SpecialOfferView::bonusShown);
    addMessageListener(DailyBonusViewMessage::IS_HIDDEN, this, &SpecialOfferView::bonusHidden);
    closeAll();
}

void SpecialOfferView::offerClicked(IMessage& message) {
    const Value& data = message.data();
    const std::string id = data.isJson() && data.asJson().contains("itemId") && data.asJson()["itemId"].is_string()
                               ? data.asJson()["itemId"].get<std::string>()
                               : std::string();
    popupOf(id);
    if (bonusShown_)
        waitingId_ = id;
    else
        open(id);
}

SpecialOfferPopupUI& SpecialOfferView::popupOf(const std::string& id) const {
    const SpecialOfferItemModel* offer =
        specialOfferListModel ? specialOfferListModel->getItemByIdImmutable(id) : nullptr;
    for (const auto& p : popups_)
        if (offer && p->itemId() == offer->spec().idText()) return *p;
    throw std::runtime_error("UI not found: " + id);
}

void SpecialOfferView::open(const std::string& id) {
    SpecialOfferPopupUI& popup = popupOf(id);
    // Set again, so that the count-down starts from the offer's time left now.
    popup.set(*specialOfferListModel->getItemByIdImmutable(id),
              paymentsConfigModel->getPaymentProductByIdImmutable(id));
    show();
    popup.show();
    openId_ = id;
}

void SpecialOfferView::bonusShown() {
    bonusShown_ = true;
    if (openId_.empty()) return;
    waitingId_ = std::exchange(openId_, {});
    hide();
    for (const auto& popup : popups_)
        popup->hide();
}

void SpecialOfferView::bonusHidden() {
    bonusShown_ = false;
    if (!waitingId_.empty()) open(std::exchange(waitingId_, {}));
}

void SpecialOfferView::closeAll() {
    openId_.clear();
    waitingId_.clear();
    hide();
    for (const auto& popup : popups_)
        popup->hide();
}

void SpecialOfferView::dispose() {
    removeMessageListener(ProfileScreenViewMessage::SPECIAL_OFFER_CLICKED, this, &SpecialOfferView::offerClicked);
    removeMessageListener(SpecialOfferItemModelMessage::TIME_PASSED, this, &SpecialOfferView::closeAll);
    removeMessageListener(DailyBonusViewMessage::IS_SHOWN, this, &SpecialOfferView::bonusShown);
    removeMessageListener(DailyBonusViewMessage::IS_HIDDEN, this, &SpecialOfferView::bonusHidden);
    for (const auto& popup : popups_) {
        popup->removeMessageListener(PopupUIMessage::CLOSE, this, &SpecialOfferView::closeAll);
        popup->removeMessageListener(SpecialOfferPopupUIMessage::BUY_CLICKED, this, &SpecialOfferView::closeAll);
        popup->dispose();
    }
    popups_.clear();
    AbstractAppView::dispose();
}

} // namespace mrv
