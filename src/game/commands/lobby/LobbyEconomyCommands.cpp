/*
 * Requests go out under a socket action, either as a small JSON literal or as a request object
 * taken from the pool factory; the handlers read the answer through JsonReader and write into the
 * user model and its current profile. A skill change spans both halves: the request refreshes the
 * usable-item lists, and the handler later derives the newly unlocked items against them. The
 * upgrade and skill handlers also run SaveUserCommand, so that the stored user follows the changed
 * model.
 */
#include "game/commands/lobby/LobbyEconomyCommands.hpp"

#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/profile/skill/SkillsModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

// A record without "silver" keeps the present balance, while an explicit 0 sets it to 0; the two
// cases must stay apart, or an answer that omits the balance would empty the purse.
void setSilverFrom(IUserModel& user, const JsonReader& record) {
    if (record.has("silver")) user.setSilver(record.int32("silver"));
}

} // namespace

void RepairArmorCommand::execute() { sendJsonRequest(SocketAction::REPAIR_ARMOR.id(), Json{{"armorId", *itemId}}); }

// The request object is a shared singleton, so both fields are written on each call; one left out
// would carry the value of the previous request.
void UpgradeWeaponCommand::execute() {
    auto& vo = *communicatorVoPoolFactory->singleton<UpgradeWeaponVo>();
    vo.weaponId = *weaponId;
    vo.skillId = &WeaponSkill::fromId(*skillId);
    sendJsonRequest(SocketAction::UPGRADE_WEAPON.id(), vo.json());
}

// Shared body of the two skill requests, which differ only in the action id that the subclass
// returns. The lists are refreshed before sending because the answer's handler needs the state
// from before the change; without a profile there is nothing to refresh, but the request is still
// sent.
void AbstractChangeSkillCommand::execute() {
    if (ProfileModel* profile = userModel->currentProfile()) {
        profile->populateAvailableWeaponList();
        profile->populateAvailableArmorList();
    }
    auto& vo = *communicatorVoPoolFactory->singleton<IncreaseDecreaseSkillVo>();
    vo.skill = Skill::fromId(*skillId).id();
    if (prefixModel) prefixModel->setPrefixPart(userModel->id());
    sendJsonRequest(action(), vo.json());
}

std::int32_t IncSkillCommand::action() const { return SocketAction::INCREASE_SKILL.id(); }
std::int32_t DecSkillCommand::action() const { return SocketAction::DECREASE_SKILL.id(); }

// Silver is applied before the profile is looked at, so a new balance counts even when the armour
// record is missing or no profile is current.
void HandleRepairArmorResponseCommand::handleSuccessResult() {
    JsonReader answer(responseData());
    setSilverFrom(*userModel, answer.child("user"));
    ProfileModel* profile = userModel->currentProfile();
    const Json& armor = answer.at("userProfileArmor");
    if (profile && armor.is_object()) profile->updateArmor(ProfileArmorVo(armor));
}

void HandleUpgradeWeaponResponseCommand::handleSuccessResult() {
    ProfileModel* profile = userModel->currentProfile();
    const Json& record = JsonReader(responseData()).at("userProfileWeapon");
    // Leaving here also skips the point deduction, the save and the social event, so an incomplete
    // answer costs the player nothing.
    if (!profile || !record.is_object()) {
        log("HandleUpgradeWeaponResponseCommand", "An upgrade answer without its weapon changes nothing");
        return;
    }
    ProfileWeaponModel* weapon = profile->updateWeapon(ProfileWeaponVo(record));
    if (!weapon) {
        log("HandleUpgradeWeaponResponseCommand", "The upgraded weapon is not in the profile; nothing changes");
        return;
    }
    const int id = weapon->id();
    // The spent point is taken off after the record has been applied, for instance from 3 to 2,
    // and before the save below, so that the stored user holds the reduced count.
    weapon->setUpgradePoints(weapon->upgradePoints() - 1);
    if (commandMapper) commandMapper->executeCommand(classKey<SaveUserCommand>());
    if (ISocialModel* social = socialModel.get()) {
        // An id that matches no known weapon is reported as its number instead of a name.
        const Weapon* kind = Weapon::fromId(id);
        social->logEventFacebook("upgrade_purchased", Json{{"weaponId", kind ? kind->toString() : std::to_string(id)}});
    }
}

void HandleSkillChangeResponseCommand::handleSuccessResult() {
    JsonReader user = JsonReader(responseData()).child("user");
    setSilverFrom(*userModel, user);
    ProfileModel* profile = userModel->currentProfile();
    // Without a profile only the silver has changed, and the command ends without a save.
    if (!profile) return;
    if (user.has("skillPoints")) profile->setSkillPoints(user.int32("skillPoints"));
    if (user.at("skill").is_object()) {
        // The new skills go in first: max health and the unlocked lists are worked out from the
        // profile afterwards and would otherwise reflect the old levels.
        profile->skillsModel().setAllSkills(std::make_shared<const SkillsVo>(user.at("skill")));
        profile->updateMaxHealth();
        profile->populateLatestUnlockedWeaponList();
        profile->populateLatestUnlockedArmorList();
    }
    // The weapons are read from the user's "currentProfile", not from "skill"; entries that are
    // not objects are passed over and the rest still apply.
    const Json& weapons = user.child("currentProfile").at("weapons");
    if (weapons.is_array())
        for (const Json& record : weapons)
            if (record.is_object()) profile->updateWeapon(ProfileWeaponVo(record));
    // Saved last, so that the skills, points and weapon values above are all in the model by then.
    if (commandMapper) commandMapper->executeCommand(classKey<SaveUserCommand>());
}

// Leaves the model untouched. A balance the answer lacks never counts as different; an answer of
// 480 silver against a local 500 logs the warning, and the local 500 stays.
void HandleBalanceChangeResponseCommand::handleSuccessResult() {
    JsonReader user = JsonReader(responseData()).child("user");
    const bool silverDiffers = user.has("silver") && user.int32("silver") != userModel->silver();
    const bool goldDiffers = user.has("gold") && user.int32("gold") != userModel->gold();
    if (silverDiffers || goldDiffers)
        logd("HandleBalanceChangeResponseCommand", "WARNING: Client and server money difference!");
}

void HandleGetMoneyResponseCommand::handleSuccessResult() {
    JsonReader user = JsonReader(responseData()).child("user");
    setSilverFrom(*userModel, user);
    if (user.has("gold")) userModel->setGold(user.int32("gold"));
}

} // namespace mrv
