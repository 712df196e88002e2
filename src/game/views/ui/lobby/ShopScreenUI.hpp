#pragma once
// The shop: two tabs in the top bar, coins and cash. The coins tab lists the free rewarded video first, then the
// coin packs; the cash tab the cash packs; only money-only packs are sold here. A box along the bottom offers the
// removal of advertisements where the platform shows any. A card or the box's button reports the product chosen.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <vector>

namespace mrv {

class AdsConfigModel;
class AdsModel;
struct AnchorLayoutData;
class AppModel;
class Currency;
class List;
class ListCollection;
class PaymentsConfigModel;
class ToggleButton;
class VideoLimitModel;

struct ShopScreenUIMessage {
    static constexpr MessageType SHOW_VIDEO{"SHOW_VIDEO"};
    static constexpr MessageType BUY{"BUY"};
    static constexpr MessageType TITLE_BUTTON_CLICKED{"TITLE_BUTTON_CLICKED"};
};

/// The record behind one shop card.
struct ShopListItemVo {
    const Currency* currency = nullptr;
    int moneyValue = 0;
    std::optional<std::string> moneyInfoText;
    std::optional<std::string> bestValueText;
    std::string moneyIconStyleName;
    std::optional<std::string> priceValueText;
    bool isVideoItem = false;
    std::string videoLabelText;
    bool showVideoIcon = false;
    std::string itemId;
    bool isEnabled = true;
};

/// Seconds as total minutes and seconds, each with at least two digits: 65 gives "01:05".
std::string minutesAndSeconds(int seconds);

class ShopScreenUI final : public AbstractTitleLobbyScreenUIComponent {
public:
    ShopScreenUI();
    ~ShopScreenUI() override;
    void init() override;
    void dispose() override;
    AbstractTitleLobbyScreenUIComponent& update() override;
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    /// The product of the last pack card or remove-ads button touched; empty until then.
    const std::optional<std::string>& selectedShopProductId() const { return selectedShopProductId_; }
    /// Refreshes the video card and ticks once a second while no video is left.
    void checkRewardedVideoLimit();
    void openSilver();
    void openGold();

    /// The records of the cards of the selected tab, in order.
    std::vector<std::shared_ptr<ShopListItemVo>> cards() const;
    /// Touches the card at `index` as the player does.
    void touchCard(int index);
    ToggleButton& coinsTab() const { return *coins_; }
    ToggleButton& cashTab() const { return *cash_; }
    const LayoutGroup& removeAdsBox() const { return *removeAds_; }
    bool ticking() const { return ticking_; }

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }
    void createTitleGroupItems() override;
    void titleBtnClicked(ToggleButton& tab) override;

private:
    void selectTab(bool coins);
    void refreshVideoCard();
    void cardTouched(const ShopListItemVo& record);
    void stopTicking();

    Autowired<const AppModel> appModel{this};
    Autowired<const PaymentsConfigModel> paymentsConfigModel{this, orElse()};
    Autowired<const VideoLimitModel> videoLimitModel{this, orElse()};
    Autowired<const AdsConfigModel> adsConfigModel{this, orElse()};
    Autowired<const AdsModel> adsModel{this, orElse()};

    std::shared_ptr<ToggleButton> coins_, cash_;
    std::shared_ptr<List> list_;
    std::shared_ptr<AnchorLayoutData> listData_;
    std::shared_ptr<ListCollection> collection_;
    std::shared_ptr<ShopListItemVo> videoCard_;
    std::shared_ptr<LayoutGroup> removeAds_;
    std::shared_ptr<Label> removeAdsTitle_, removeAdsText_;
    std::shared_ptr<Button> removeAdsButton_;
    std::optional<std::string> selectedShopProductId_;
    bool coinsTab_ = true;
    bool ticking_ = false;
    std::vector<Listener> listeners_;
};

using IShopScreenUI = ShopScreenUI;

} // namespace mrv
