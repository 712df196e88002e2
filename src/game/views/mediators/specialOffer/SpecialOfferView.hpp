#pragma once
// The mediator of the time-limited offers' popups: one popup per configured offer, of the class the offer
// names, built when the lobby makes its views. The profile screen's offer icons open them; any close, a buy
// and the end of any offer close them all. One asked for while a round covers the lobby opens when the lobby is
// back.

#include "game/views/AbstractAppView.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <string>
#include <vector>

namespace mrv {

class ContextViewContainer;
class PaymentsConfigModel;
class SpecialOfferListModel;
class SpecialOfferPopupUI;

class SpecialOfferView final : public AbstractAppView {
public:
    void init() override;
    void dispose() override;

    const std::vector<std::shared_ptr<SpecialOfferPopupUI>>& popups() const { return popups_; }

protected:
    void initView() override;

private:
    void offerClicked(IMessage& message);
    SpecialOfferPopupUI& popupOf(const std::string& id) const;
    void open(const std::string& id);
    void lobbyShown();
    void closeAll();

    Autowired<const PaymentsConfigModel> paymentsConfigModel{this, orElse()};
    Autowired<const SpecialOfferListModel> specialOfferListModel{this, orElse()};
    Autowired<ContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer"};
    std::vector<std::shared_ptr<SpecialOfferPopupUI>> popups_;
    /// The offer that waits for the lobby to be shown again; empty for none.
    std::string waitingId_;
    Listener layerShown_;
};

using ISpecialOfferView = SpecialOfferView;

} // namespace mrv
