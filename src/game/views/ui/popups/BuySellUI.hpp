#pragma once
// The popups that confirm an item deal on the career screens. `SellUI` names the item, shows its icon and the
// price it sells for, with a sell button; `BuyUI` confirms buying an artifact, with the price on the action
// button and, while the artifact is discounted, the struck-through full price beside it. Both only report the
// confirmation: their owner sends the request.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

namespace mrv {

class Armor;
class Artifact;
class Currency;
class TexturesNames;
class Weapon;

struct BuySellUIMessage {
    static constexpr MessageType CONFIRM{"CONFIRM"};
};

class SellUI : public AbstractPopupUI {
public:
    SellUI();
    ~SellUI() override;

    void init() override;
    void dispose() override;
    AbstractUIComponent& update() override;

    // The setters store; nothing changes on screen until `update`.
    SellUI& setPrice(int price);
    SellUI& setWeapon(const Weapon& weapon);
    SellUI& setArmor(const Armor& armor);
    /// The artifact and the card to show for it, which the popup takes into its icon.
    SellUI& setArtifact(const Artifact& artifact, std::shared_ptr<DisplayObject> card);
    SellUI& setCustomText(std::string text);
    SellUI& setCurrency(const Currency& currency);

    Button& actionButton() const { return *action_; }
    LayoutGroup& itemIcon() const { return *itemIcon_; }
    LayoutGroup& currencyIcon() const { return *currencyIcon_; }
    Label& priceLabel() const { return *price_; }
    Label& sentenceLabel() const { return *sentence_; }

protected:
    void localize() override;
    /// The item's name as the texts show it.
    std::string itemName() const;
    virtual std::string titleKey() const { return "weapons_screen_sell_alert_title"; }
    virtual void styleAction();
    void onStageResize() override;

    int price_value = 0;
    const Currency* currency_ = nullptr;
    std::shared_ptr<Button> action_;
    std::shared_ptr<LayoutGroup> sentenceRow_;
    std::shared_ptr<LayoutGroup> currencyIcon_;
    std::shared_ptr<Label> price_;

private:
    void updateIcon();
    void fitSentence();

    Autowired<const TexturesNames> texturesNames{this, orElse()};
    const Weapon* weapon_ = nullptr;
    const Armor* armor_ = nullptr;
    const Artifact* artifact_ = nullptr;
    std::shared_ptr<DisplayObject> card_;
    std::optional<std::string> customText_;
    std::shared_ptr<LayoutGroup> itemIcon_;
    std::shared_ptr<Label> sentence_;
    Listener actionListener_;
};

class BuyUI final : public SellUI {
public:
    void init() override;
    /// Shows or hides the full price at once.
    BuyUI& setHasDiscount(bool shown);
    /// Sets the full price's text at once.
    BuyUI& setFullPrice(int fullPrice);

    LayoutGroup& fullPrice() const { return *fullPrice_; }

protected:
    void localize() override;
    std::string titleKey() const override { return "weapons_screen_buy_alert_title"; }
    void styleAction() override;

private:
    std::shared_ptr<LayoutGroup> fullPrice_;
    std::shared_ptr<Label> fullPriceLabel_;
};

using ISellUI = SellUI;
using IBuyUI = BuyUI;

} // namespace mrv
