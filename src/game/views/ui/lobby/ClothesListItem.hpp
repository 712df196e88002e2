#pragma once
// The cards of the clothes screen's item row: the record the screen builds for each listed skin or armour, and
// the card that draws it (picture, price, equipped and sale marks, and for armour its condition, points and the
// lock shown while the defence skill is too low). A card toggles its selection when tapped; its picture swings
// with the row's scrolling.

#include "platform/controls/List.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class Button;
class Label;
class ProfileArmorModel;
class ProfileSkinModel;
class ProgressBar;
class TexturesNames;

struct ClothesListItemVo {
    /// Exactly one of the two is set. The record keeps the model alive, so a profile replaced under the row is
    /// never read through a dangling pointer.
    std::shared_ptr<const ProfileSkinModel> skinModel;
    std::shared_ptr<const ProfileArmorModel> armorModel;
    /// Armour only: the defence skill is below the armour's required defence.
    bool isLocked = false;
    /// The price text of the first pack that contains the item.
    std::optional<std::string> premiumPriceString;
    /// That pack's price, for sorting only.
    std::optional<double> premiumPrice;
};

class ClothesListItem final : public LayoutGroupListItemRenderer {
public:
    static constexpr std::string_view LOCK_ICON_CLICKED = "ClothesListItem.LOCK_ICON_CLICKED";
    static constexpr double WIDTH = 125, HEIGHT = 170;

    explicit ClothesListItem(const TexturesNames* textures);
    ~ClothesListItem() override;

    /// Draws a record (a `std::shared_ptr<ClothesListItemVo>`); any other kind of item throws
    /// std::invalid_argument "invalid data type".
    void setItem(List* owner, int index, const std::any* data) override;
    void setItemSelected(bool selected) override;
    DisplayObject* hitTest(Point local) override;

    const std::shared_ptr<ClothesListItemVo>& record() const { return record_; }
    const LayoutGroup& picture() const { return *picture_; }
    const LayoutGroup& priceRow() const { return *priceRow_; }
    const LayoutGroup& priceIcon() const { return *priceIcon_; }
    const Label& priceLabel() const { return *priceLabel_; }
    const LayoutGroup& saleMark() const { return *sale_; }
    const ProgressBar& conditionBar() const { return *condition_; }
    const LayoutGroup& pointsRow() const { return *pointsRow_; }
    const Label& pointsLabel() const { return *pointsLabel_; }
    Button& button() const { return *button_; }
    Button& lockButton() const { return *lockButton_; }

protected:
    void draw() override;

private:
    void showRecord();
    void applySelectionStyles();
    void followScrolling(List* owner);

    const TexturesNames* textures_;
    std::shared_ptr<ClothesListItemVo> record_;
    std::shared_ptr<LayoutGroup> background_, selectedBackground_;
    std::shared_ptr<LayoutGroup> picture_;
    std::shared_ptr<LayoutGroup> priceRow_;
    std::shared_ptr<LayoutGroup> priceIcon_;
    std::shared_ptr<Label> priceLabel_;
    std::shared_ptr<LayoutGroup> equipped_;
    std::shared_ptr<LayoutGroup> sale_;
    std::shared_ptr<ProgressBar> condition_;
    std::shared_ptr<LayoutGroup> pointsRow_;
    std::shared_ptr<LayoutGroup> pointsIcon_;
    std::shared_ptr<Label> pointsLabel_;
    std::shared_ptr<LayoutGroup> lockedOverlay_;
    std::shared_ptr<Button> button_;
    std::shared_ptr<Button> lockButton_;
    double conditionValue_ = 100;
    List* owner_ = nullptr;
    double lastScroll_ = 0;
    Listener scroll_;
    Listeners buttons_;
};

/// The card order: skins with a coin price first by that price, then the others by cash price and then pack price
/// (a card without a pack price after those with one); armour by required defence. A strict weak order, so the
/// stable sort keeps equal cards in the profile's order.
bool clothesCardBefore(const ClothesListItemVo& a, const ClothesListItemVo& b);
/// The texture of a skin's or an armour's picture, or none when the table lacks its key.
std::optional<std::string> skinPicturePath(const ProfileSkinModel& skin, const TexturesNames* textures);
std::optional<std::string> armorPicturePath(int armorId, const TexturesNames* textures);

} // namespace mrv
