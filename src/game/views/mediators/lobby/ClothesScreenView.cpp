/*
 * Turns the clothes screen's buttons into requests for the skin or armour selected at that moment,
 * with prices looked up in the player's current profile. Renting and equipping go out directly,
 * while selling and repairing take two steps: the first keeps the armour's id in pendingArmorId_,
 * the confirming one looks that id up again and sends the request. None of these methods changes
 * the profile; the screen follows when the profile's own messages arrive. On showing, the lobby
 * state's data picks the category and the tab to open.
 */
#include "game/views/mediators/lobby/ClothesScreenView.hpp"

#include "game/enums/Armor.hpp"
#include "game/enums/Skin.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/views/ui/lobby/ClothesScreenUI.hpp"
#include "platform/data/Numbers.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> ClothesScreenView::createUI() { return uiFactory->get<ClothesScreenUI>(); }

// Valid because createUI makes this type, and only while the base holds the component.
ClothesScreenUI& ClothesScreenView::screen() const { return static_cast<ClothesScreenUI&>(ui()); }

bool ClothesScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::CLOTHES; }

void ClothesScreenView::setUp() {
    ClothesScreenUI& clothes = screen();
    using M = ClothesScreenUIMessage;
    using V = ClothesScreenViewMessage;
    clothes.addMessageListener(M::RENT_CLICKED, [this](IMessage&) { rent(); });
    // Both directions share one method; the flag tells it which button was pressed.
    clothes.addMessageListener(M::EQUIP_CLICKED, [this](IMessage&) { equip(false); });
    clothes.addMessageListener(M::UNEQUIP_CLICKED, [this](IMessage&) { equip(true); });
    clothes.addMessageListener(M::SELL_CLICKED, [this](IMessage&) { showSellPopup(); });
    clothes.addMessageListener(M::REPAIR_CLICKED, [this](IMessage&) { showRepairPopup(); });
    clothes.addMessageListener(M::SHOW_SKILLS_REQUIRED, [this](IMessage&) { showSkillsRequiredPopup(); });
    clothes.addMessageListener(M::TITLE_BUTTON_CLICKED, [this](IMessage&) { notify(V::TITLE_BUTTON_CLICKED); });
    clothes.addMessageListener(M::CATEGORY_BUTTON_CLICKED, [this](IMessage&) { notify(V::CATEGORY_BUTTON_CLICKED); });
    clothes.addMessageListener(M::LIST_ITEM_CLICKED, [this](IMessage&) { notify(V::LIST_ITEM_CLICKED); });
    clothes.addMessageListener(M::NO_ITEMS_BUTTON_CLICKED, [this](IMessage&) { notify(V::NO_ITEMS_BUTTON_CLICKED); });

    // Each reaction runs shown or not, so a hidden screen comes back on its inventory tab.
    addMessageListener(ProfileModelMessage::SKIN_ADDED_TO_INVENTORY, [this](IMessage&) { screen().update(); });
    // Kept apart from the armour messages because a newly worn skin must also be read back from
    // the profile.
    addMessageListener(ProfileModelMessage::SKIN_EQUIPPED, this, &ClothesScreenView::skinEquipped);
    // Five kinds of armour change, one reaction. They are registered on the view itself, so this
    // class has no profile object to unsubscribe from.
    for (const MessageType* armor :
         {&ProfileModelMessage::ARMOR_ADDED_TO_INVENTORY, &ProfileModelMessage::ARMOR_EQUIPPED,
          &ProfileModelMessage::ARMOR_UNEQUIPPED, &ProfileModelMessage::ARMOR_UPDATED,
          &ProfileModelMessage::ARMOR_REMOVED_FROM_INVENTORY})
        addMessageListener(*armor, this, &ClothesScreenView::armorChanged);
}

void ClothesScreenView::personalDataUpdated() {
    AbstractLobbyStateView::personalDataUpdated();
    // The base's part refreshes only a shown screen; the list is rebuilt in either case.
    screen().updateList();
}

void ClothesScreenView::show() {
    AbstractLobbyStateView::show();
    ClothesScreenUI& clothes = screen();
    // Takes the worn skin from the profile before a category and a tab are opened.
    clothes.updateSkinFromProfile();
    const Value& data = stateModel->stateData();
    // Anything but a JSON object counts as no data, which leads to the last branch below.
    const Json* state = data.isJson() && data.asJson().is_object() ? &data.asJson() : nullptr;
    if (state) {
        const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
        const ProfileBusinessDataItemModel* candidate = nullptr;
        // Gives no id for an absent key or a value that is not a number, so malformed data ends in
        // a missing candidate instead of a failed conversion.
        auto idOf = [state](const char* key) -> std::optional<int> {
            if (!state->contains(key) || !(*state)[key].is_number()) return std::nullopt;
            return (*state)[key].get<int>();
        };
        // The key's presence alone chooses the armours, whatever its value, and it wins over
        // skinId when both are given. Any other object opens the clothes.
        if (state->contains("armorId")) {
            clothes.openArmors();
            if (auto id = idOf("armorId"); id && profile) candidate = profile->getArmorByIdImmutable(*id);
        } else {
            clothes.openClothes();
            if (auto id = idOf("skinId"); id && profile) candidate = profile->getSkinByIdImmutable(*id);
        }
        // The shop tab is for an item the profile knows but the player has not rented. With skinId
        // 7, an unrented skin 7 opens the shop; a rented one, an id the profile lacks or a missing
        // profile opens the inventory.
        if (candidate && !candidate->isRented())
            clothes.openShopTab();
        else
            clothes.openInventoryTab();
    } else {
        // Without state data only the category is set; no tab is chosen here.
        clothes.openClothes();
    }
    notify(ClothesScreenViewMessage::IS_SHOWN);
}

const ProfileArmorModel* ClothesScreenView::armorById(int id) const {
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    // 0 is the value of pendingArmorId_ when nothing waits for confirmation, so it gives null
    // without a lookup.
    return profile && id != 0 ? profile->getArmorByIdImmutable(id) : nullptr;
}

void ClothesScreenView::rent() {
    ClothesScreenUI& clothes = screen();
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    if (!profile) return;
    const BusinessDataItemSpecVo* spec = nullptr;
    Json& data = clearMappingData();
    // A selected skin goes before a selected armour; with neither, nothing is sent.
    if (const Skin* skin = clothes.selectedSkin()) {
        const ProfileSkinModel* model = profile->getSkinByIdImmutable(skin->id());
        spec = model ? model->spec().get() : nullptr;
        data["itemId"] = skin->id();
        data["operationType"] = "RENT_SKIN";
    } else if (const Armor* armor = clothes.selectedArmor()) {
        const ProfileArmorModel* model = profile->getArmorByIdImmutable(armor->id());
        spec = model ? model->spec().get() : nullptr;
        data["itemId"] = armor->id();
        data["operationType"] = "RENT_ARMOR";
    } else {
        return;
    }
    // The amounts are the spec's forever prices. If the profile has no model for the item, or the
    // model no spec, both go out as 0 and the request is still sent.
    data["priceSilver"] = spec ? spec->silverPriceForever() : 0;
    data["priceGold"] = spec ? spec->goldPriceForever() : 0;
    notify(ClothesScreenViewMessage::RENT_CLICKED, data);
}

void ClothesScreenView::equip(bool unequip) {
    ClothesScreenUI& clothes = screen();
    // For a skin the flag changes nothing: both buttons send EQUIP_SKIN with the selected skin's
    // id.
    if (const Skin* skin = clothes.selectedSkin()) {
        // Unequipping a skin wears the category's default skin, which the screen has put in the selection.
        Json& data = clearMappingData();
        data["itemId"] = skin->id();
        data["operationType"] = "EQUIP_SKIN";
        notify(ClothesScreenViewMessage::EQUIP_SKIN_CLICKED, data);
    } else if (const Armor* armor = clothes.selectedArmor()) {
        Json& data = clearMappingData();
        data["itemId"] = armor->id();
        // For armour the flag picks the operation and the message together, and the two must
        // agree.
        data["operationType"] = unequip ? "UNEQUIP_ARMOR" : "EQUIP_ARMOR";
        notify(unequip ? ClothesScreenViewMessage::UNEQUIP_ARMOR_CLICKED
                       : ClothesScreenViewMessage::EQUIP_ARMOR_CLICKED,
               data);
    }
}

void ClothesScreenView::showSellPopup() {
    const Armor* armor = screen().selectedArmor();
    // Only armour found in the current profile can be offered for sale; a selected skin leaves
    // selectedArmor null and ends here.
    if (!armor || !armorById(armor->id())) return;
    // Keeps the id and not the model, so the confirmation works with what the profile holds by
    // then.
    pendingArmorId_ = armor->id();
    notify(ClothesScreenViewMessage::SELL_ALERT_SHOWN);
}

void ClothesScreenView::sellConfirmed() {
    const ProfileArmorModel* armor = armorById(pendingArmorId_);
    // Reset before the null test, so that the request is used up either way and a second
    // confirmation finds nothing to sell.
    pendingArmorId_ = 0;
    if (!armor) return;
    Json& data = clearMappingData();
    data["itemId"] = armor->id();
    data["operationType"] = "SELL_ARMOR";
    // A sale is sent as a negative price, the reverse of a rent: a sell price of 150 silver
    // becomes priceSilver -150. The price is turned into an integer before the sign changes.
    data["priceSilver"] = -toInt32(armor->currentSilverSellPrice());
    data["priceGold"] = -toInt32(armor->currentGoldSellPrice());
    notify(ClothesScreenViewMessage::SELL_ARMOR_CLICKED, data);
}

void ClothesScreenView::showRepairPopup() {
    const Armor* armor = screen().selectedArmor();
    if (!armor || !armorById(armor->id())) return;
    // Selling and repairing share this one field, so the later of the two requests decides which
    // armour a confirmation acts on.
    pendingArmorId_ = armor->id();
}

void ClothesScreenView::repairConfirmed() {
    const ProfileArmorModel* armor = armorById(pendingArmorId_);
    pendingArmorId_ = 0;
    if (!armor) return;
    Json& data = clearMappingData();
    data["itemId"] = armor->id();
    // A repair is paid in silver only, and the fee keeps its positive sign. It is read at the
    // confirmation, so it is the model's fee at that moment.
    data["priceSilver"] = armor->repairFee();
    notify(ClothesScreenViewMessage::REPAIR_CLICKED, data);
}

void ClothesScreenView::showSkillsRequiredPopup() {
    // Skill requirements are shown for armour only; with a skin selected the click does nothing.
    if (!screen().selectedArmor()) return;
    notify(ClothesScreenViewMessage::ARMOR_SKILLS_INFO_SHOWN);
}

void ClothesScreenView::defenceClicked() { notify(ClothesScreenViewMessage::REQUIRED_DEFENCE_CLICKED); }

void ClothesScreenView::skinEquipped() {
    // The tab is switched first and the worn skin read from the profile next, so the final update
    // draws both changes together.
    screen().openInventoryTab();
    screen().updateSkinFromProfile();
    screen().update();
}

// Unlike skinEquipped, this leaves the displayed skin alone, since a change of armour does not
// alter it.
void ClothesScreenView::armorChanged() {
    screen().openInventoryTab();
    screen().update();
}

} // namespace mrv
