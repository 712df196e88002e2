/*
 * Connects the weapons screen with the profile in both directions. setUp wires three groups of
 * listeners: the screen's touches, the buttons of the two popups and the profile's messages. A
 * touch handler that concerns a weapon reads the current selection, packs its id and other values
 * into the mapping data and passes them to notify; the profile's messages come back as calls that
 * refresh parts of the screen. A sale takes two steps joined by pendingSaleId_, which
 * showSellPopup fills and sellConfirmed consumes. The popups live from setUp to dispose, and the
 * handlers in between use them without a null check.
 */
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"

#include "game/enums/TradeEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/skill/SkillsModel.hpp"
#include "game/views/ui/lobby/WeaponsScreenUI.hpp"
#include "game/views/ui/popups/BuySellUI.hpp"
#include "game/views/ui/popups/SkillsRequiredUI.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> WeaponsScreenView::createUI() { return uiFactory->get<WeaponsScreenUI>(); }

// The cast is unchecked and relies on createUI above supplying a WeaponsScreenUI, so the two must
// change together.
WeaponsScreenUI& WeaponsScreenView::screen() const { return static_cast<WeaponsScreenUI&>(ui()); }

// States are compared by address: only the LobbyState::WEAPONS object itself matches, not an equal
// copy.
bool WeaponsScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::WEAPONS; }

DisplayObject* WeaponsScreenView::categoryGroup() const { return &screen().categoryGroup(); }

// Knows the single name "categoryGroup"; any other name gives nullptr, so a caller has to be ready
// for that.
DisplayObject* WeaponsScreenView::componentById(std::string_view getterName) const {
    return getterName == "categoryGroup" ? categoryGroup() : nullptr;
}

void WeaponsScreenView::setUp() {
    WeaponsScreenUI& weapons = screen();
    using M = WeaponsScreenUIMessage;
    using V = WeaponsScreenViewMessage;
    // Only the purchase passes true and so carries prices; equipping and unequipping send just the
    // item id and the operation type.
    weapons.addMessageListener(M::RENT_CLICKED, [this](IMessage&) { operation(V::RENT_CLICKED, "RENT_WEAPON", true); });
    weapons.addMessageListener(M::EQUIP_CLICKED,
                               [this](IMessage&) { operation(V::EQUIP_CLICKED, "EQUIP_WEAPON", false); });
    weapons.addMessageListener(M::UNEQUIP_CLICKED,
                               [this](IMessage&) { operation(V::UNEQUIP_CLICKED, "UNEQUIP_WEAPON", false); });
    // Nothing is sold on this touch. It opens the popup, and SELL_CLICKED goes out later from
    // sellConfirmed.
    weapons.addMessageListener(M::SELL_CLICKED, [this](IMessage&) { showSellPopup(); });
    weapons.addMessageListener(M::SHOW_SKILLS_REQUIRED, [this](IMessage&) { showSkillsRequiredPopup(); });
    weapons.addMessageListener(M::INCREASE_DAMAGE, [this](IMessage&) { upgrade(WeaponSkill::DAMAGE.id()); });
    weapons.addMessageListener(M::INCREASE_SPREAD, [this](IMessage&) { upgrade(WeaponSkill::SPREAD.id()); });
    weapons.addMessageListener(M::INCREASE_SHOT_INTERVAL,
                               [this](IMessage&) { upgrade(WeaponSkill::SHOT_INTERVAL.id()); });
    weapons.addMessageListener(M::INCREASE_CAPACITY, [this](IMessage&) { upgrade(WeaponSkill::CAPACITY.id()); });
    weapons.addMessageListener(M::TITLE_BUTTON_CLICKED, [this](IMessage&) { notify(V::TITLE_BUTTON_CLICKED); });
    weapons.addMessageListener(M::CATEGORY_BUTTON_CLICKED, [this](IMessage&) { notify(V::CATEGORY_BUTTON_CLICKED); });
    weapons.addMessageListener(M::LIST_ITEM_CLICKED, [this](IMessage&) { notify(V::LIST_ITEM_CLICKED); });

    // Both popups are created once and reused, which is why their show functions fill in the
    // values before each opening.
    skillsRequiredUI_ = uiFactory->get<SkillsRequiredUI>();
    sellUI_ = uiFactory->get<SellUI>();
    sellUI_->addMessageListener(BuySellUIMessage::CONFIRM, [this](IMessage&) { sellConfirmed(); });
    skillsRequiredUI_->addMessageListener(SkillsRequiredUIMessage::ACCURACY_CLICKED,
                                          [this](IMessage&) { notify(V::REQUIRED_ACCURACY_CLICKED); });
    skillsRequiredUI_->addMessageListener(SkillsRequiredUIMessage::STRENGTH_CLICKED,
                                          [this](IMessage&) { notify(V::REQUIRED_STRENGTH_CLICKED); });
    skillsRequiredUI_->addMessageListener(SkillsRequiredUIMessage::EXPLOSIONS_CLICKED,
                                          [this](IMessage&) { notify(V::REQUIRED_EXPLOSIONS_CLICKED); });

    // The profile's messages reach the lobby's mediators whether the screen is shown or not.
    addMessageListener(ProfileModelMessage::WEAPON_ADDED_TO_INVENTORY, this, &WeaponsScreenView::weaponAdded);
    addMessageListener(ProfileModelMessage::WEAPON_REMOVED_FROM_INVENTORY, this, &WeaponsScreenView::weaponRemoved);
    addMessageListener(ProfileModelMessage::WEAPON_UNEQUIPPED, this, &WeaponsScreenView::weaponUnequipped);
    addMessageListener(ProfileModelMessage::WEAPON_EQUIPPED, this, &WeaponsScreenView::weaponEquipped);
    // The list holds pointers to static constants, which outlive the loop. All four level messages
    // share one handler because the reaction is the same.
    for (const MessageType* level :
         {&ProfileWeaponModelMessage::AMMO_LEVEL_CHANGED, &ProfileWeaponModelMessage::DAMAGE_LEVEL_CHANGED,
          &ProfileWeaponModelMessage::SPREAD_LEVEL_CHANGED, &ProfileWeaponModelMessage::SHOT_INTERVAL_LEVEL_CHANGED})
        addMessageListener(*level, this, &WeaponsScreenView::weaponLevelChanged);
    addMessageListener(ProfileWeaponModelMessage::UPGRADE_POINTS_CHANGED, this,
                       &WeaponsScreenView::upgradePointsChanged);
    addMessageListener(ProfileModelMessage::ARTIFACT_ADDED_TO_INVENTORY, this, &WeaponsScreenView::artifactsChanged);
    addMessageListener(ProfileModelMessage::ARTIFACT_REMOVED_FROM_INVENTORY, this,
                       &WeaponsScreenView::artifactsChanged);
    addMessageListener(SkillsModelMessage::POPULATED, this, &WeaponsScreenView::skillsPopulated);
}

// Forgets a sale still waiting for its answer and lets the popups go before the base class is torn
// down. The null checks cover a view whose setUp never ran. Afterwards sellPopup() and
// skillsRequiredPopup() must not be called, as they dereference the pointers reset here.
void WeaponsScreenView::dispose() {
    pendingSaleId_ = 0;
    if (skillsRequiredUI_) skillsRequiredUI_->dispose();
    if (sellUI_) sellUI_->dispose();
    skillsRequiredUI_.reset();
    sellUI_.reset();
    AbstractLobbyStateView::dispose();
}

// Picks the opening position from the state's data, narrowing from tab to category to weapon. With
// {"weaponId": 12} and a rented weapon 12 in the profile, it opens the player's own tab, that
// weapon's category and the weapon itself; if weapon 12 is not rented, the shop tab opens instead.
// Without a usable id it falls through to the shop's pistols.
void WeaponsScreenView::show() {
    AbstractLobbyStateView::show();
    WeaponsScreenUI& weapons = screen();
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    const Value& data = stateModel->stateData();
    const ProfileWeaponModel* weapon = nullptr;
    // The order of these tests matters: the JSON is read only once the value is known to be JSON,
    // and the key only once it is known to exist and hold a number. A string such as "12" fails
    // the last test and counts as no id.
    if (profile && data.isJson() && data.asJson().is_object() && data.asJson().contains("weaponId") &&
        data.asJson()["weaponId"].is_number())
        weapon = profile->getWeaponByIdImmutable(data.asJson()["weaponId"].get<int>());
    // A weapon the profile lacks opens the screen as if no weapon was named.
    if (weapon) {
        if (weapon->isRented())
            weapons.openMyWeaponsTab();
        else
            weapons.openShopTab();
        // A weapon without a type leaves the category alone but is still selected.
        if (weapon->type()) weapons.openCategory(weapon->type()->category());
        weapons.setSelectedWeapon(weapon);
        return;
    }
    weapons.openShopTab();
    try {
        // Fetched inside the try because this call can throw; the shop tab opened above stays open
        // in that case.
        const WeaponCategory& pistol = WeaponCategory::PISTOL();
        weapons.openCategory(pistol);
        // The first pistol not owned in the list's own order (category, then list index).
        if (profile)
            for (const auto& weapon : profile->weaponListImmutable())
                if (!weapon->isRented() && weapon->type() && &weapon->type()->category() == &pistol) {
                    // The loop variable hides the outer weapon, which is null at this point. The
                    // break keeps later pistols from replacing the first match.
                    weapons.setSelectedWeapon(weapon.get());
                    break;
                }
    } catch (const std::logic_error&) {
        // The enumerations are not loaded: the screen keeps the tab's first category.
    }
}

// Builds the record for buying, equipping and unequipping; with no weapon selected no message is
// sent. The price fields exist only when priced is true, and both are 0 for a weapon without a
// spec. A weapon costing 1200 silver and no gold gives priceSilver 1200 and priceGold 0.
void WeaponsScreenView::operation(const MessageType& message, const char* operationType, bool priced) {
    const ProfileWeaponModel* weapon = screen().selectedWeapon();
    if (!weapon) return;
    Json& data = clearMappingData();
    data["itemId"] = weapon->id();
    data["operationType"] = operationType;
    if (priced) {
        const WeaponSpecVo* spec = weapon->spec().get();
        data["priceSilver"] = spec ? spec->silverPriceForever() : 0;
        data["priceGold"] = spec ? spec->goldPriceForever() : 0;
    }
    notify(message, data);
}

// Uses the keys weaponId and skillId, not the itemId and operationType of operation, so receivers
// of INCREASE_SKILL read a different record.
void WeaponsScreenView::upgrade(int skillId) {
    const ProfileWeaponModel* weapon = screen().selectedWeapon();
    if (!weapon) return;
    Json& data = mappingData();
    data["weaponId"] = weapon->id();
    data["skillId"] = skillId;
    notify(WeaponsScreenViewMessage::INCREASE_SKILL, data);
}

void WeaponsScreenView::showSellPopup() {
    const ProfileWeaponModel* weapon = screen().selectedWeapon();
    if (!weapon) return;
    // The id is kept, not the pointer, so sellConfirmed can look the weapon up again and notice if
    // it has left the profile meanwhile.
    pendingSaleId_ = weapon->id();
    const WeaponSpecVo* spec = weapon->spec().get();
    // Silver wins when both prices are set: 300 silver and 5 gold shows 300 silver, while 0 silver
    // and 5 gold shows 5 gold. Without a spec the popup shows 0 gold.
    const bool silver = spec && spec->silverSellPrice() > 0;
    sellUI_->setPrice(spec ? (silver ? spec->silverSellPrice() : spec->goldSellPrice()) : 0);
    sellUI_->setCurrency(silver ? Currency::SILVER : Currency::GOLD);
    if (weapon->type()) sellUI_->setWeapon(*weapon->type());
    sellUI_->update();
    sellUI_->show();
    notify(WeaponsScreenViewMessage::SELL_ALERT_SHOWN);
}

void WeaponsScreenView::sellConfirmed() {
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    const ProfileWeaponModel* weapon = profile ? profile->getWeaponByIdImmutable(pendingSaleId_) : nullptr;
    // Cleared before the early return, so an opened popup yields at most one sale; a repeated
    // confirmation looks up id 0, not the same weapon.
    pendingSaleId_ = 0;
    if (!weapon) return;
    const WeaponSpecVo* spec = weapon->spec().get();
    Json& data = clearMappingData();
    data["itemId"] = weapon->id();
    // Sale prices are sent negated, the opposite sign to a purchase in operation: a sell price of
    // 300 silver becomes priceSilver -300. Both currencies are sent, whichever one the popup
    // showed.
    data["priceSilver"] = spec ? -spec->silverSellPrice() : 0;
    data["priceGold"] = spec ? -spec->goldSellPrice() : 0;
    data["operationType"] = "SELL_WEAPON";
    notify(WeaponsScreenViewMessage::SELL_CLICKED, data);
}

// Sets the player's values beside the weapon's minimums for accuracy, strength and explosions. It
// needs both a selected weapon and a current profile, and otherwise neither opens the popup nor
// sends the message.
void WeaponsScreenView::showSkillsRequiredPopup() {
    const ProfileWeaponModel* weapon = screen().selectedWeapon();
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    if (!weapon || !profile) return;
    // The player's skills with the artifacts' points; the defence row stays hidden here.
    const SkillsModel& skills = profile->skillsModelImmutable();
    skillsRequiredUI_->setPlayerAccuracy(skills.accuracy());
    skillsRequiredUI_->setPlayerStrength(skills.strength());
    skillsRequiredUI_->setPlayerExplosions(skills.explosions());
    if (const WeaponSpecVo* spec = weapon->spec().get()) {
        skillsRequiredUI_->setRequiredAccuracy(spec->minAccuracy());
        skillsRequiredUI_->setRequiredStrength(spec->minStrength());
        skillsRequiredUI_->setRequiredExplosions(spec->minExplosions());
    }
    skillsRequiredUI_->update();
    skillsRequiredUI_->show();
    notify(WeaponsScreenViewMessage::WEAPON_SKILLS_INFO_SHOWN);
}

// However the weapon was obtained, its arrival moves the screen to the tab of the player's own
// weapons.
void WeaponsScreenView::weaponAdded() {
    screen().update();
    screen().openMyWeaponsTab();
}

// The screen hears of the removal itself before the general refresh and the category refresh run.
void WeaponsScreenView::weaponRemoved() {
    screen().weaponRemoved();
    screen().update();
    screen().updateCategories();
}

void WeaponsScreenView::weaponUnequipped() {
    screen().update();
    screen().updateCategories();
}

void WeaponsScreenView::weaponEquipped() { screen().update(); }

// A level change refreshes only the selected weapon's part, without a full update().
void WeaponsScreenView::weaponLevelChanged() { screen().updateSelectedWeapon(); }

// Upgrade points show in three places, the selected weapon, the categories and the notifications,
// so each is refreshed by itself instead of through update().
void WeaponsScreenView::upgradePointsChanged() {
    screen().updateSelectedWeapon();
    screen().updateCategories(false);
    screen().updateNotifications();
}

// Artifacts add to the player's skills, and weapons set minimums for those skills, so gaining or
// losing one can change which requirements are met.
void WeaponsScreenView::artifactsChanged() {
    screen().update();
    screen().updateNotifications();
}

void WeaponsScreenView::skillsPopulated() { screen().update(); }

} // namespace mrv
