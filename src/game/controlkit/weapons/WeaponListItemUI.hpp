#pragma once
// One weapon of a horizontal weapon row (the weapons screen's list, the profile screen's equipped weapons): its
// icon and name with small marks for equipped, locked, discounted, new and upgradeable weapons. The row holds a
// `WeaponListItemVo` per weapon; the renderer writes itself into the record it draws, so the screens can reach
// the drawn item (the highlight the strip is masked with, the button the guided tour taps).

#include "platform/controls/List.hpp"

#include <memory>
#include <string>

namespace mrv {

class Button;
class Label;
class TexturesNames;

struct WeaponListItemVo {
    bool hasDiscount = false;
    bool isRented = false;
    bool isEquipped = false;
    bool isUpgradeAvailable = false;
    bool isNew = false;
    bool isLocked = false;
    int id = 0;
    int categoryId = 0;
    std::string name;
    bool showLeftBorder = false;
    bool showRightBorder = false;
    /// The renderer's selected-state highlight; the renderer may be recycled, so the record only observes it.
    std::weak_ptr<DisplayObject> backgroundSkin;
    std::string upgradeText;
    std::string newText;
    std::weak_ptr<DisplayObject> displayObject;
    std::weak_ptr<DisplayObject> button;
};

class WeaponListItemUI final : public LayoutGroupListItemRenderer {
public:
    static constexpr double WIDTH = 127, HEIGHT = 78;

    /// `textures` gives the weapon icons' paths; without it the icon path is built from the weapon's name.
    explicit WeaponListItemUI(const TexturesNames* textures = nullptr);

    /// Draws a record (a `std::shared_ptr<WeaponListItemVo>`); nothing happens for no record, and any other
    /// kind of item throws std::invalid_argument "invalid data type".
    void setItem(List* owner, int index, const std::any* data) override;
    DisplayObject* hitTest(Point local) override;
    /// A class of its own for the theme: weapon items take their look apart from other item renderers.
    std::span<const std::string_view> styleClasses() const override;

    const std::shared_ptr<WeaponListItemVo>& record() const { return record_; }
    Button& button() const { return *button_; }
    const Label& nameLabel() const { return *nameLabel_; }
    const LayoutGroup& weaponIcon() const { return *weaponIcon_; }
    const LayoutGroup& statusIcon() const { return *statusIcon_; }
    const LayoutGroup& infoLabelGroup() const { return *infoLabelGroup_; }
    const LayoutGroup& infoIcon() const { return *infoIcon_; }
    const Label& infoLabel() const { return *infoLabel_; }
    const LayoutGroup& discountIcon() const { return *discountIcon_; }
    const LayoutGroup& leftDelimiter() const { return *leftDelimiter_; }
    const LayoutGroup& rightDelimiter() const { return *rightDelimiter_; }
    const std::shared_ptr<DisplayObject>& selectedSkin() const { return selectedSkin_; }

private:
    void drawRecord(WeaponListItemVo& vo);

    const TexturesNames* textures_;
    std::shared_ptr<WeaponListItemVo> record_;
    std::shared_ptr<DisplayObject> selectedSkin_;
    std::shared_ptr<LayoutGroup> weaponIcon_;
    std::shared_ptr<Label> nameLabel_;
    std::shared_ptr<LayoutGroup> statusIcon_;
    std::shared_ptr<LayoutGroup> infoLabelGroup_;
    std::shared_ptr<LayoutGroup> infoIcon_;
    std::shared_ptr<Label> infoLabel_;
    std::shared_ptr<LayoutGroup> leftDelimiter_;
    std::shared_ptr<LayoutGroup> rightDelimiter_;
    std::shared_ptr<LayoutGroup> discountIcon_;
    std::shared_ptr<Button> button_;
    Listener pressed_;
};

/// The icon texture of a weapon id: its texture-table path, or none when the weapon or the key is unknown.
std::optional<std::string> weaponIconPath(int weaponId, const TexturesNames* textures);

} // namespace mrv
