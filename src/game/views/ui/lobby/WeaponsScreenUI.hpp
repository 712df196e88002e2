#pragma once
// The weapons screen: a shop tab (the weapons not owned yet, one category at a time) and a my-weapons tab (every
// owned weapon in one row), a bar of seven category buttons with badges, the weapon row along the bottom and, for
// the selected weapon, the stats panel and the selected-weapon panel. Every touch is reported to the mediator as
// a message without data; the mediator reads the selection. The selected weapon is kept by id, so a profile that
// personal data replaces is never read through a stale model.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"

#include <array>
#include <memory>
#include <string>

namespace mrv {

class List;
class ListCollection;
class ProfileModel;
class ProfileWeaponModel;
class TexturesNames;
class WeaponCategory;
class WeaponSelectedInfoGroup;
class WeaponSpecGroup;
struct WeaponListItemVo;

struct WeaponsScreenUIMessage {
    static constexpr MessageType RENT_CLICKED{"RENT_CLICKED"};
    static constexpr MessageType SELL_CLICKED{"SELL_CLICKED"};
    static constexpr MessageType EQUIP_CLICKED{"EQUIP_CLICKED"};
    static constexpr MessageType UNEQUIP_CLICKED{"UNEQUIP_CLICKED"};
    static constexpr MessageType SHOW_SKILLS_REQUIRED{"SHOW_SKILLS_REQUIRED"};
    static constexpr MessageType INCREASE_DAMAGE{"INCREASE_DAMAGE"};
    static constexpr MessageType INCREASE_SPREAD{"INCREASE_SPREAD"};
    static constexpr MessageType INCREASE_SHOT_INTERVAL{"INCREASE_SHOT_INTERVAL"};
    static constexpr MessageType INCREASE_CAPACITY{"INCREASE_CAPACITY"};
    static constexpr MessageType TITLE_BUTTON_CLICKED{"TITLE_BUTTON_CLICKED"};
    static constexpr MessageType CATEGORY_BUTTON_CLICKED{"CATEGORY_BUTTON_CLICKED"};
    static constexpr MessageType LIST_ITEM_CLICKED{"LIST_ITEM_CLICKED"};
};

class WeaponsScreenUI final : public AbstractTitleLobbyScreenUIComponent {
public:
    /// The category bar's categories, by name, in bar order.
    static constexpr std::array<std::string_view, 7> CATEGORY_NAMES{"pistol", "shotgun", "smg",  "rifle",
                                                                    "rocket", "sniper",  "heavy"};

    WeaponsScreenUI();
    ~WeaponsScreenUI() override;
    void init() override;
    void dispose() override;
    WeaponsScreenUI& update() override;
    AbstractUIComponent& hide() override;

    /// The weapon of the selected list item, or null.
    const ProfileWeaponModel* selectedWeapon() const;
    /// Selects the list item of that weapon; with no weapon, or one the list does not hold, the selection stays.
    void setSelectedWeapon(const ProfileWeaponModel* weapon);
    void openMyWeaponsTab();
    void openShopTab();
    /// Selects the category's button, or the next enabled one after it.
    void openCategory(const WeaponCategory& category);
    void updateCategories(bool rebuild = true);
    void updateSelectedWeapon();
    void updateNotifications();
    void weaponRemoved();
    LayoutGroup& categoryGroup() const { return *categoryGroup_; }

    ToggleButton& shopBtn() const { return *shopBtn_; }
    ToggleButton& myWeaponsBtn() const { return *myWeaponsBtn_; }
    bool isShopTab() const { return selectedTitleButton == shopBtn_.get(); }
    ToggleButton& categoryButton(int index) const { return *categories_[index].button; }
    const LayoutGroup& categoryBadge(int index) const { return *categories_[index].badge; }
    /// The selected category's bar position, or -1.
    int selectedCategoryIndex() const { return selectedCategory_; }
    List& weaponList() const { return *list_; }
    /// The record of a list position, or null.
    std::shared_ptr<WeaponListItemVo> itemAt(int index) const;
    int itemCount() const;
    WeaponSpecGroup& weaponSpec() const { return *spec_; }
    WeaponSelectedInfoGroup& weaponSelectedInfo() const { return *selectedInfo_; }
    const LayoutGroup& noShopWeaponsGroup() const { return *noShopWeaponsGroup_; }
    const LayoutGroup& inventoryInfoGroup() const { return *inventoryInfoGroup_; }
    const LayoutGroup& shopNotificationIcon() const { return *shopNotificationIcon_; }
    const LayoutGroup& invNotificationIcon() const { return *invNotificationIcon_; }

protected:
    void localize() override;
    void createTitleGroupItems() override;
    void titleBtnClicked(ToggleButton& tab) override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    struct Category {
        std::shared_ptr<LayoutGroup> cell;
        std::shared_ptr<ToggleButton> button;
        std::shared_ptr<LayoutGroup> underline;
        std::shared_ptr<LayoutGroup> badge;
        bool allBought = false;
    };

    const ProfileModel* profile() const;
    const WeaponCategory* categoryAt(int index) const;
    void selectTab(ToggleButton& tab);
    void selectCategory(int index);
    void categoryClicked(int index);
    void resetCategories();
    void updateWeaponList();
    void selectionChanged();
    bool skillsAllow(const ProfileWeaponModel& weapon) const;

    Autowired<const TexturesNames> texturesNames{this, orElse()};

    std::shared_ptr<ToggleButton> shopBtn_, myWeaponsBtn_;
    std::shared_ptr<LayoutGroup> categoryGroup_;
    std::array<Category, CATEGORY_NAMES.size()> categories_;
    int selectedCategory_ = -1;
    std::shared_ptr<LayoutGroup> inventoryInfoGroup_;
    std::shared_ptr<Label> earnLabel_;
    std::shared_ptr<LayoutGroup> weaponListBackground_, weaponInfoGroupBackground_;
    std::shared_ptr<WeaponSpecGroup> spec_;
    std::shared_ptr<WeaponSelectedInfoGroup> selectedInfo_;
    std::shared_ptr<List> list_;
    std::shared_ptr<ListCollection> listDataProvider_;
    int selectedWeaponId_ = 0;
    int selectedWeaponsIndex_ = 0;
    std::shared_ptr<LayoutGroup> noShopWeaponsGroup_;
    std::shared_ptr<Label> noShopTitle_, noShopText_, noShopWeaponsFooterLabel_;
    std::shared_ptr<LayoutGroup> shopNotificationIcon_, invNotificationIcon_;
    Listeners listeners_;
};

using IWeaponsScreenUI = WeaponsScreenUI;

} // namespace mrv
