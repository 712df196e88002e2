/*
 * Checks the player's balance, profile, catalogue items or sign-in state, and on most refusals
 * builds an alert before returning false. Asking one of these guards can therefore open a popup,
 * so it is not a free query. Most profile checks treat a missing profile like a failed condition
 * and show the same alert; the two skill-lowering guards refuse it silently. The alerts only offer
 * a way on: the refusal itself stands whatever the player presses.
 */
#include "game/commands/guards/player/EconomyGuards.hpp"

#include "core/common/EnumError.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/guards/player/AbstractPlayerGuards.hpp"
#include "game/commands/lobby/LobbyAccountCommands.hpp"
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

const ProfileModel* AbstractUserAlertGuards::profile() const { return userModel->currentProfileImmutable(); }

bool PlayerHasEnoughMoneyGuards::allows() const {
    // Each currency is tested on its own and an exact balance is enough: 100 silver covers a price
    // of 100. A price left out defaults to 0.
    const bool silverShort = userModel->silver() < *priceSilver;
    const bool goldShort = userModel->gold() < *priceGold;
    if (!silverShort && !goldShort) return true;
    AlertVoBuilder builder;
    builder.type = &AlertType::WARNING;
    builder.title = text("alert_common_warning_title");
    builder.text = text("alert_no_money");
    builder.okLabel = text("alert_common_ok");
    builder.cancelLabel = text("alert_common_cancel");
    builder.okCommand = classKey<ChangeLobbyStateCommand>();
    // Only one shop can be opened, and silver wins when both are short. With 100 silver and 5
    // gold, prices of 150 and 10 lead to SHOP_SILVER, while 50 and 10 lead to SHOP_GOLD.
    builder.okParams = Json{{"stateName", silverShort ? "SHOP_SILVER" : "SHOP_GOLD"}};
    showAlert(builder);
    return false;
}

bool PlayerLevelAllowsContestGuards::allows() const {
    const ProfileModel* p = profile();
    if (p && p->level() >= MIN_CONTEST_LEVEL) return true;
    AlertVoBuilder builder;
    builder.title = text("alert_contest_locked_title");
    builder.text = text("alert_contest_locked_text");
    builder.okLabel = text("alert_got_it");
    builder.iconStyleName = "Contest/popup-lock-icon.png";
    showAlert(builder);
    return false;
}

bool PlayerCanSellWeaponGuards::allows() const {
    // Stays false when the lookup throws, so an unknown weapon gets the same alert as one that may
    // not be sold, plus a log line.
    bool sellable = false;
    try {
        sellable = gameItemsSpecModel->getWeaponSpecById(*itemId)->sellAllowed();
    } catch (const std::out_of_range& e) {
        log("PlayerCanSellWeaponGuards", "{}", e.what());
    }
    if (!sellable) showWarning("alert_not_sellable_weapon");
    return sellable;
}

bool PlayerHasFreeWeaponSlotsGuards::allows() const {
    const ProfileModel* p = profile();
    if (p && p->freeWeaponSlotsCount() > 0) return true;
    showWarning("alert_no_weapon_slots");
    return false;
}

bool IsNotLastPlayerEquippedWeaponGuards::allows() const {
    const ProfileModel* p = profile();
    // The count includes the weapon that would be taken off, so 2 passes and 1 refuses.
    if (p && p->equippedWeaponsCount() > 1) return true;
    showWarning("alert_unequip_all_weapons");
    return false;
}

bool IsNotLastPlayerInventoryWeaponGuards::allows() const {
    const ProfileModel* p = profile();
    // Rented weapons are counted here, equipped or not, unlike the equipped count of the guard
    // above.
    if (p && p->rentedWeaponsCount() > 1) return true;
    showWarning("alert_sell_all_weapons");
    return false;
}

bool IsNotMeleeWeaponsGuards::allows() const {
    const Weapon* weapon = Weapon::registry().findById(*itemId);
    // An id the weapon registry does not know passes, as it cannot be shown to be melee.
    if (!weapon || weapon->category().name() != "melee") return true;
    showWarning("alert_unequip_melee");
    return false;
}

bool HasSkillPointsGuards::allows() const {
    const ProfileModel* p = profile();
    if (p && p->skillPoints() > 0) return true;
    AlertVoBuilder builder;
    builder.type = &AlertType::WARNING;
    builder.title = text("alert_common_warning_title");
    builder.text = text("alert_no_skillPoints");
    builder.okLabel = text("alert_common_ok");
    showAlert(builder);
    return false;
}

bool WeaponsAllowToDecreaseSkillGuards::allows() const {
    const ProfileModel* p = profile();
    // A missing profile and an unknown skill id refuse without an alert, as there are no weapons
    // to name; the unknown id is logged.
    if (!p) return false;
    const Skill* skill = Skill::all().findById(*skillId);
    if (!skill) {
        log("WeaponsAllowToDecreaseSkillGuards", "No skill with id {}", *skillId);
        return false;
    }
    const auto& forbidding = p->getEquippedWeaponListThatDoNotAllowToDecreaseSkill(*skill);
    if (forbidding.empty()) return true;
    std::string names;
    for (const auto& weapon : forbidding) {
        // The separator goes in only once a name is present, so two weapons read "A, B" with no
        // comma at either end. The names are localized through keys made of "weapon_" and the
        // type's name.
        if (!names.empty()) names += ", ";
        names += text("weapon_" + std::string(weapon->type() ? weapon->type()->name() : std::string_view()));
    }
    std::string message = text("alert_weapons_do_not_allow_to_decrease");
    constexpr std::string_view placeholder = "${weapon_names}";
    // Replaces every occurrence of the placeholder. The search resumes behind the inserted names,
    // so they are never scanned themselves: for a placeholder at 10 and 6 characters of names, it
    // goes on from 16. A message without the placeholder is left as it is.
    for (std::size_t at = message.find(placeholder); at != std::string::npos;
         at = message.find(placeholder, at + names.size()))
        message.replace(at, placeholder.size(), names);
    AlertVoBuilder builder;
    builder.title = text("alert_common_warning_title");
    builder.text = message;
    builder.okLabel = text("alert_common_ok");
    showAlert(builder);
    return false;
}

bool ArmorsAllowToDecreaseSkillGuards::allows() const {
    const ProfileModel* p = profile();
    if (!p) return false;
    const Skill* skill = Skill::all().findById(*skillId);
    if (!skill) {
        log("ArmorsAllowToDecreaseSkillGuards", "No skill with id {}", *skillId);
        return false;
    }
    // Follows the weapon guard above, but its alert is a fixed text that does not name the armour.
    if (p->getEquippedArmorListThatDoNotAllowToDecreaseSkill(*skill).empty()) return true;
    showWarning("alert_armors_do_not_allow_to_decrease");
    return false;
}

bool GooglePlayServicesSignInGuards::allows() const {
    if (gameServicesModel->signedIn()) return true;
    AlertVoBuilder builder;
    builder.title = text(*signInTitle);
    builder.text = text(*signInText);
    builder.okLabel = text("alert_sign_in_ok_label");
    // Both commands belong to the OK button, with the lock listed ahead of the sign-in. The guard
    // passes only when it is asked again with signedIn() true.
    builder.okCommandList = {classKey<LockAppCommand>(), classKey<SignInCommand>()};
    showAlert(builder);
    return false;
}

} // namespace mrv
