#pragma once
// The card of one artifact in the skills screen's list: icon with a discount badge, name, one power pip per skill
// point it gives, and a buy button with its cash price or a sell button. A copy without buttons, which cannot be
// touched, is what the buy and sell confirmations show; only that copy counts its discount down.

#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <array>
#include <memory>
#include <string>

namespace mrv {

class Button;
class DiscountGroup;
class Label;
class ProfileArtifactModel;
class TexturesNames;

class ArtifactItemUI final : public LayoutGroup {
public:
    static constexpr std::string_view TAP = "artifactTapped";
    static constexpr std::string_view BUY = "BUY";
    static constexpr std::string_view SELL = "SELL";

    explicit ArtifactItemUI(const TexturesNames* textures = nullptr);
    ~ArtifactItemUI() override;

    void setModel(const ProfileArtifactModel* model) { model_ = model; }
    const ProfileArtifactModel* model() const { return model_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setPlayerGold(int gold) { playerGold_ = gold; }
    bool isSelected() const { return selected_; }
    /// Shows or hides the selection background and refreshes the card.
    void setSelected(bool selected);
    void setDiscountCountLeftText(const std::string& text) { discountCountText_ = text; }
    /// Turns the card into the copy without buttons, which takes no touches.
    void hideActionButton();
    void stopAllTimers();
    void update();
    void dispose() override;

    // For the screen and tests.
    Button& buyButton() const { return *buy_; }
    Button& sellButton() const { return *sell_; }
    int visiblePips() const;
    const std::string& pipTexture() const { return pipTexture_; }
    const DiscountGroup& discountGroup() const { return *discount_; }
    const Label& nameLabel() const { return *nameLabel_; }

protected:
    /// Lays the card out, then shrinks a name that would run under the button beside it.
    void draw() override;

private:
    const TexturesNames* textures_;
    const ProfileArtifactModel* model_ = nullptr;
    std::string name_;
    std::string discountCountText_;
    std::string pipTexture_;
    std::string iconTexture_;
    int playerGold_ = 0;
    bool selected_ = false;
    bool withoutButtons_ = false;
    std::shared_ptr<LayoutGroup> selectionBg_, icon_, badge_;
    std::shared_ptr<Label> nameLabel_;
    std::array<std::shared_ptr<LayoutGroup>, 3> pips_;
    std::shared_ptr<Button> tap_, buy_, sell_;
    std::shared_ptr<DiscountGroup> discount_;
    std::vector<Listener> listeners_;
};

} // namespace mrv
