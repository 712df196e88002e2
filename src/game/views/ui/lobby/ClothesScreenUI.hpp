#pragma once
// The clothes screen: a preview of the player's character wearing the equipped skins (or the card being tried
// on), a shop tab and an inventory tab, four categories (shirts, trousers, hats, armour), the row of item cards
// and the action row for the selected card (buy, equip, unequip, repair, sell, the old price and the running
// discount). Each touch is reported to the mediator as a message without data; the mediator reads the selected
// skin or armour. Rebuilding the row always starts with nothing selected.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mrv {

class Armor;
class CharSkinUI;
class DiscountGroup;
class List;
class ListCollection;
class PaymentsConfigModel;
class ProfileModel;
class Skin;
class SkinType;
class TexturesNames;
class TimelineClipBundle;
struct ClothesListItemVo;

struct ClothesScreenUIMessage {
    static constexpr MessageType RENT_CLICKED{"RENT_CLICKED"};
    static constexpr MessageType EQUIP_CLICKED{"EQUIP_CLICKED"};
    static constexpr MessageType UNEQUIP_CLICKED{"UNEQUIP_CLICKED"};
    static constexpr MessageType TITLE_BUTTON_CLICKED{"TITLE_BUTTON_CLICKED"};
    static constexpr MessageType CATEGORY_BUTTON_CLICKED{"CATEGORY_BUTTON_CLICKED"};
    static constexpr MessageType LIST_ITEM_CLICKED{"LIST_ITEM_CLICKED"};
    static constexpr MessageType NO_ITEMS_BUTTON_CLICKED{"NO_ITEMS_BUTTON_CLICKED"};
    static constexpr MessageType REPAIR_CLICKED{"REPAIR_CLICKED"};
    static constexpr MessageType SHOW_SKILLS_REQUIRED{"SHOW_SKILLS_REQUIRED"};
    static constexpr MessageType SELL_CLICKED{"SELL_CLICKED"};
};

/// One block of the category strip: icon, name, sale mark and a touch area over it all.
class CategoryButton final : public LayoutGroup {
public:
    CategoryButton(std::string whiteIcon, std::string blackIcon);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setHasDiscount(bool discount);
    void setLabel(const std::string& text);
    Button& button() const { return *button_; }
    const LayoutGroup& saleMark() const { return *sale_; }
    const Label& nameLabel() const { return *label_; }

private:
    std::string whiteIcon_, blackIcon_;
    std::shared_ptr<LayoutGroup> icon_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<LayoutGroup> sale_;
    std::shared_ptr<Button> button_;

    bool selected_ = false;
    Listener pressed_;
};

class ClothesScreenUI final : public AbstractTitleLobbyScreenUIComponent {
public:
    /// The strip's blocks: shirts, trousers, hats, armour.
    static constexpr int TORSO = 0, LEGS = 1, HATS = 2, ARMOR = 3;

    ClothesScreenUI();
    ~ClothesScreenUI() override;
    void init() override;
    void dispose() override;
    /// The header, a rebuilt row and the discount marks (the mediator's container shows and hides the screen).
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    const Skin* selectedSkin() const { return selectedSkin_; }
    const Armor* selectedArmor() const { return selectedArmor_; }
    void updateSkinFromProfile();
    void openInventoryTab();
    void openShopTab();
    void updateList();
    void openArmors();
    /// From the armour category: the hats on the shop tab; otherwise nothing.
    void openClothes();

    /// What the preview wears, slot by slot (hat, head, torso, legs, boots); null where nothing is known.
    const std::array<const Skin*, 5>& previewSkins() const { return preview_; }
    /// The character preview; null without the clip bundle.
    CharSkinUI* preview() const { return charSkin_.get(); }
    ToggleButton& shopBtn() const { return *shopBtn_; }
    bool isShopTab() const { return selectedTitleButton == shopBtn_.get(); }
    CategoryButton& categoryButton(int index) const { return *categories_[std::size_t(index)]; }
    int selectedCategory() const { return selectedCategory_; }
    List& itemList() const { return *list_; }
    std::shared_ptr<ClothesListItemVo> itemAt(int index) const;
    int itemCount() const;
    Button& buyBtn() const { return *buyBtn_; }
    Button& equipBtn() const { return *equipBtn_; }
    Button& unEquipBtn() const { return *unEquipBtn_; }
    Button& repairBtn() const { return *repairBtn_; }
    Button& sellBtn() const { return *sellBtn_; }
    const LayoutGroup& fullPriceGroup() const { return *fullPriceGroup_; }
    const Label& fullPriceLabel() const { return *fullPriceLabel_; }
    const Label& hintLabel() const { return *hint_; }
    DiscountGroup& discountGroup() const { return *discount_; }
    const LayoutGroup& noItemsGroup() const { return *noItems_; }
    Button& noItemsButton() const { return *noItemsButton_; }

protected:
    void localize() override;
    void createTitleGroupItems() override;
    void titleBtnClicked(ToggleButton& tab) override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }
    void onStageResize() override;

private:
    void placePreview();
    const ProfileModel* profile() const;
    const SkinType* selectedSkinType() const;
    void selectTab(ToggleButton& tab);
    void selectCategory(int index);
    void categoryClicked(int index);
    void selectionChanged();
    void updateActionRow();
    void showPreview();
    void unequipClicked();
    void noItemsClicked();
    void updateNotice();

    Autowired<const PaymentsConfigModel> paymentsConfigModel{this, orElse()};
    Autowired<const TexturesNames> texturesNames{this, orElse()};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    Autowired<TimelineClipBundle> interObjectsSkinsBundle{this, "interObjectsSkinsBundle", orElse()};

    std::shared_ptr<ToggleButton> shopBtn_, invBtn_;
    std::array<std::shared_ptr<CategoryButton>, 4> categories_;
    int selectedCategory_ = TORSO;
    std::shared_ptr<LayoutGroup> stage_;
    std::shared_ptr<LayoutGroup> previewArea_;
    std::shared_ptr<CharSkinUI> charSkin_;
    std::shared_ptr<LayoutGroup> panel_;
    std::shared_ptr<List> list_;
    std::shared_ptr<ListCollection> listDataProvider_;
    std::shared_ptr<LayoutGroup> actionRow_;
    std::shared_ptr<LayoutGroup> fullPriceGroup_;
    std::shared_ptr<Label> fullPriceLabel_;
    std::shared_ptr<Button> buyBtn_, equipBtn_, unEquipBtn_, repairBtn_, sellBtn_;
    std::shared_ptr<Label> hint_;
    std::shared_ptr<DiscountGroup> discount_;
    std::shared_ptr<LayoutGroup> noItems_;
    std::shared_ptr<Label> noItemsTitle_, noItemsText_;
    std::shared_ptr<LayoutGroup> noItemsIcon_;
    std::shared_ptr<Button> noItemsButton_;
    std::shared_ptr<LayoutGroup> shopSaleIcon_;
    const Skin* selectedSkin_ = nullptr;
    const Armor* selectedArmor_ = nullptr;
    std::array<const Skin*, 5> preview_{};
    Listeners listeners_;
};

using IClothesScreenUI = ClothesScreenUI;

} // namespace mrv
