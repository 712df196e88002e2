/*
 * Serves the silver and the gold shop with one screen. Touches go out as messages, a purchase with
 * the product's id in the mapping record, and the current lobby state decides which tab opens at
 * each showing. The video limit model is optional and guarded in both setUp() and dispose().
 */
#include "game/views/mediators/lobby/ShopScreenView.hpp"

#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/views/ui/lobby/ShopScreenUI.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> ShopScreenView::createUI() { return uiFactory->get<ShopScreenUI>(); }

ShopScreenUI& ShopScreenView::screen() const { return static_cast<ShopScreenUI&>(ui()); }

bool ShopScreenView::isOwnState(const AbstractState* state) const {
    return state == &LobbyState::SHOP_SILVER || state == &LobbyState::SHOP_GOLD;
}

void ShopScreenView::setUp() {
    screen().addMessageListener(ShopScreenUIMessage::SHOW_VIDEO,
                                [this](IMessage&) { notify(ShopScreenViewMessage::SHOW_VIDEO); });
    screen().addMessageListener(ShopScreenUIMessage::BUY, [this](IMessage&) {
        // With no product selected, itemId is still present, as an empty string.
        clearMappingData()["itemId"] = screen().selectedShopProductId().value_or(std::string());
        notify(ShopScreenViewMessage::BUY, mappingData());
    });
    if (videoLimitModel)
        videoLimitModel->addMessageListener(VideoLimitModelMessage::VIDEO_CONSUMED, this,
                                            &ShopScreenView::videoConsumed);
}

void ShopScreenView::dispose() {
    if (videoLimitModel)
        videoLimitModel->removeMessageListener(VideoLimitModelMessage::VIDEO_CONSUMED, this,
                                               &ShopScreenView::videoConsumed);
    AbstractLobbyStateView::dispose();
}

void ShopScreenView::show() {
    AbstractLobbyStateView::show();
    // Only SHOP_GOLD opens gold; any other state falls to silver.
    if (stateModel->currentState() == &LobbyState::SHOP_GOLD)
        screen().openGold();
    else
        screen().openSilver();
    // Sent last, so that the tab is already chosen when listeners hear of the showing.
    notify(ShopScreenViewMessage::IS_SHOWN);
}

void ShopScreenView::personalDataUpdated() { screen().update(); }

void ShopScreenView::videoConsumed() { screen().checkRewardedVideoLimit(); }

} // namespace mrv
