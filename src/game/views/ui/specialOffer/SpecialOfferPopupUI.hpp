#pragma once
// The popups of the time-limited offers: the offer's banner is the popup's face, with the time left counting
// down once a second while it is open, the pack's price on the buy button and, struck through, twice that
// price. Weapon packs add three captions over their banner, placed for each banner by its own class.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

namespace mrv {

class GlobalTimer;
class HttpClient;
class ImageLoader;
class PaymentProductModel;
class SpecialOfferItemModel;

struct SpecialOfferPopupUIMessage {
    static constexpr MessageType BUY_CLICKED{"BUY_CLICKED"};
};

class SpecialOfferPopupUI : public AbstractPopupUI {
public:
    SpecialOfferPopupUI();
    ~SpecialOfferPopupUI() override;

    void init() override;
    void dispose() override;
    AbstractUIComponent& update() override;
    SpecialOfferPopupUI& show() override;
    SpecialOfferPopupUI& hide() override;

    /// Binds the popup to an offer and its pack and refreshes it.
    SpecialOfferPopupUI& set(const SpecialOfferItemModel& offer, const PaymentProductModel& pack);
    const std::string& itemId() const { return itemId_; }
    int timeLeft() const { return timeLeft_; }

    Label& timerLabel() const { return *timer_; }
    Button& buyButton() const { return *buy_; }
    Label& fullPriceLabel() const { return *fullPrice_; }
    const ImageLoader& banner() const { return *banner_; }
    /// The struck-through full price; shown only while the pack has a price.
    LayoutGroup& fullPriceGroup() const { return *fullPriceGroup_; }

protected:
    // The popup takes its banner's size and has no panel of its own.
    std::optional<double> paddingTop() const override { return std::nullopt; }
    std::optional<double> paddingBottom() const override { return std::nullopt; }
    std::optional<double> paddingLeft() const override { return std::nullopt; }
    std::optional<double> paddingRight() const override { return std::nullopt; }
    void updateStyle() override {}

private:
    void tick();
    void refreshTimer();
    void refreshPrices();

    Autowired<GlobalTimer> timer{this, orElse()};
    Autowired<HttpClient> http{this, orElse()};
    const PaymentProductModel* pack_ = nullptr;
    std::string itemId_;
    int timeLeft_ = 0;
    std::shared_ptr<ImageLoader> banner_;
    std::shared_ptr<Label> timer_;
    std::shared_ptr<Button> buy_;
    std::shared_ptr<Label> fullPrice_;
    std::shared_ptr<LayoutGroup> fullPriceGroup_;
    Listener buyListener_;
};

/// An offer of a weapon pack: the damage, accuracy and fire-rate captions over the banner.
class WeaponSpecialOfferUI : public SpecialOfferPopupUI {
public:
    void init() override;

protected:
    void localize() override;
    virtual double damageCenter() const;
    virtual double accuracyCenter() const;
    virtual double fireRateCenter() const;
    virtual double captionsVerticalCenter() const;
    virtual std::string captionStyleName() const;

private:
    std::shared_ptr<Label> damage_, accuracy_, fireRate_;
};

class StarterPackUI final : public WeaponSpecialOfferUI {
protected:
    double damageCenter() const override { return 27; }
    double accuracyCenter() const override { return 97; }
    double fireRateCenter() const override { return 168; }
    double captionsVerticalCenter() const override { return 0; }
    std::string captionStyleName() const override { return "STARTER_PACK"; }
};

class GrizzlyPackUI final : public WeaponSpecialOfferUI {
protected:
    double damageCenter() const override { return 65; }
    double accuracyCenter() const override { return 137; }
    double fireRateCenter() const override { return 210; }
    double captionsVerticalCenter() const override { return 60; }
    std::string captionStyleName() const override { return "GRIZZLY_PACK"; }
};

using ISpecialOfferPopupUI = SpecialOfferPopupUI;

} // namespace mrv
