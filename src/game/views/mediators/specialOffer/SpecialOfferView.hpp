#pragma once
// The mediator of the time-limited offers' popups: one popup per configured offer, of the class the offer
// names, built when the lobby makes its views. The profile screen's offer icons open them; any close, a buy
// and the end of any offer close them all. The daily bonus comes first: an offer asked for while its panel is
// shown opens once the panel is closed, and an open offer steps back behind a panel that comes.

#include "game/views/AbstractAppView.hpp"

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
    void bonusShown();
    void bonusHidden();
    void closeAll();

    Autowired<const PaymentsConfigModel> paymentsConfigModel{this, orElse()};
    Autowired<const SpecialOfferListModel> specialOfferListModel{this, orElse()};
    Autowired<ContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer"};
    std::vector<std::shared_ptr<SpecialOfferPopupUI>> popups_;
    /// The offer open now, and the one that waits for the daily bonus to close; empty for none.
    std::string openId_, waitingId_;
    bool bonusShown_ = false;
};

using ISpecialOfferView = SpecialOfferView;

} // namespace mrv
