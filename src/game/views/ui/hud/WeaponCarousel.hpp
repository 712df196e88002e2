#pragma once
// The HUD's weapon chooser: the equipped weapons one per page (icon, magazine over free ammunition), page dots
// above, an arrow on each side. The arrows and the Z and X keys step through the weapons, wrapping at both
// ends, and every step is reported; the carousel never changes the player's weapon itself. Entries hold their
// weapon weakly and match it by identity, so a carousel that outlives a map keeps no profile alive.

#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/List.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class Button;
class Label;
class ListCollection;
class PageIndicator;
class ProfileWeaponModel;
class Stage;
using IProfileWeaponModelImmutable = const ProfileWeaponModel;

/// One entry of the carousel: the weapon it shows.
struct InGameWeaponListItemDataVo {
    std::weak_ptr<IProfileWeaponModelImmutable> model;
};

/// The page of one weapon, 200 px wide.
class InGameWeaponListItemUI final : public LayoutGroupListItemRenderer {
public:
    static constexpr double ITEM_WIDTH = 200;
    /// Gives the texture name of a table key; none when the table lacks it.
    using TextureLookup = std::function<std::optional<std::string>(std::string_view key)>;

    explicit InGameWeaponListItemUI(TextureLookup lookup);
    const LayoutGroup& icon() const { return *icon_; }
    const Label& magazineLabel() const { return *magazine_; }
    const Label& freeAmmoLabel() const { return *free_; }

protected:
    void itemChanged() override;

private:
    TextureLookup lookup_;
    std::shared_ptr<LayoutGroup> icon_, labels_, divider_;
    std::shared_ptr<Label> magazine_, free_;
};

class InGameWeaponListUI final : public LayoutGroup {
public:
    static constexpr std::string_view EVENT_SELECTED_ITEM_CHANGED = "EVENT_SELECTED_ITEM_CHANGED";
    static constexpr int KEY_PREVIOUS = 90; // Z
    static constexpr int KEY_NEXT = 88;     // X

    /// `stage`: where the keys are heard. The list's look gives it its pages.
    explicit InGameWeaponListUI(Stage* stage);
    ~InGameWeaponListUI() override;

    void refreshList(const std::vector<std::shared_ptr<IProfileWeaponModelImmutable>>& weaponList);
    void updateWeapon(const std::shared_ptr<IProfileWeaponModelImmutable>& weaponModel);
    void setSelectedWeapon(const IProfileWeaponModelImmutable* weaponModel);
    /// The weapon of the selected entry, or null (no selection, or its weapon is gone).
    std::shared_ptr<IProfileWeaponModelImmutable> selectedWeapon() const;
    int entryCount() const;
    int selectedIndex() const;

    Button& leftButton() const { return *left_; }
    Button& rightButton() const { return *right_; }
    const PageIndicator& pageIndicator() const { return *dots_; }
    const List& list() const { return *list_; }

    void dispose() override;

private:
    int indexOf(const IProfileWeaponModelImmutable* weapon) const;
    void append(const std::shared_ptr<IProfileWeaponModelImmutable>& weaponModel);
    void applyArrowRule();
    void selectionFollowUp();
    void step(bool next);
    void onKeyUp(int keyCode);

    std::shared_ptr<LayoutGroup> row_;
    std::shared_ptr<Button> left_, right_;
    std::shared_ptr<List> list_;
    std::shared_ptr<PageIndicator> dots_;
    std::shared_ptr<ListCollection> entries_;
    Listeners listeners_;
    Listener keys_;
};

} // namespace mrv
