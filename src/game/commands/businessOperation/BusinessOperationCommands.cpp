/*
 * Turns a named lobby item operation into a server request, and later applies the answer to the
 * account and the current profile. One table ties each operation type to its socket action and to
 * the group that picks the request body. The start resolves the name, looks the item up, records
 * type and id in the shared business operation model and sends. The completion reads type and id
 * back from that model, not from the answer, so the recording must come first; with no type
 * recorded it does nothing.
 */
#include "game/commands/businessOperation/BusinessOperationCommands.hpp"

#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace mrv {

namespace {

using T = BusinessOperationType;

// Picks the request record: RentVo, EquipVo or SellVo. Unequipping belongs to Equip because it
// sends the same action with the same body, just the id.
enum class Group { Rent, Equip, Sell };

// The pointers refer to static constants, so a row owns nothing and can be matched by address.
struct OperationRow {
    const T* type;
    const SocketAction* action;
    Group group;
};

// clang-format off
const std::array<OperationRow, 12> kOperations{{
    {&T::RENT_WEAPON,    &SocketAction::RENT_WEAPON,   Group::Rent},
    {&T::RENT_SKIN,      &SocketAction::RENT_SKIN,     Group::Rent},
    {&T::RENT_ARMOR,     &SocketAction::RENT_ARMOR,    Group::Rent},
    {&T::RENT_ARTIFACT,  &SocketAction::RENT_ARTIFACT, Group::Rent},
    {&T::EQUIP_WEAPON,   &SocketAction::EQUIP_WEAPON,  Group::Equip},
    {&T::UNEQUIP_WEAPON, &SocketAction::EQUIP_WEAPON,  Group::Equip},
    {&T::EQUIP_ARMOR,    &SocketAction::EQUIP_ARMOR,   Group::Equip},
    {&T::UNEQUIP_ARMOR,  &SocketAction::EQUIP_ARMOR,   Group::Equip},
    {&T::EQUIP_SKIN,     &SocketAction::EQUIP_SKIN,    Group::Equip},
    {&T::SELL_WEAPON,    &SocketAction::SELL_WEAPON,   Group::Sell},
    {&T::SELL_ARMOR,     &SocketAction::SELL_ARMOR,    Group::Sell},
    {&T::SELL_ARTIFACT,  &SocketAction::SELL_ARTIFACT, Group::Sell},
}};
// clang-format on

const OperationRow& rowOf(const T& type) {
    // Matched by address, not by name: a copy of a type would find no row and throw.
    for (const OperationRow& row : kOperations)
        if (row.type == &type) return row;
    throw std::invalid_argument("Invalid business operation type: " + type.toString());
}

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char may hold.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

/// The catalogue's price block of the item an operation names; null when the catalogue lacks an armour or an
/// artifact (weapons and skins throw their own "not found").
std::shared_ptr<const BusinessDataItemSpecVo> catalogueRecord(const GameItemsSpecModel& items, const T& type, int id) {
    if (&type == &T::RENT_WEAPON || &type == &T::EQUIP_WEAPON || &type == &T::UNEQUIP_WEAPON ||
        &type == &T::SELL_WEAPON)
        return items.getWeaponSpecById(id);
    if (&type == &T::RENT_SKIN || &type == &T::EQUIP_SKIN) return items.getSkinSpecById(id);
    if (&type == &T::RENT_ARMOR || &type == &T::EQUIP_ARMOR || &type == &T::UNEQUIP_ARMOR || &type == &T::SELL_ARMOR)
        return items.getArmorSpecById(id);
    // Of the twelve table types only the rent and sale of artifacts get here. A type added to the
    // table without a branch above would be looked up as an artifact.
    return items.getArtifactSpecById(id);
}

/// The first item record of the answer, in the order weapon, skin, armour, artifact.
struct ItemRecord {
    // Points into the answer and is no copy, so it must not outlive the answer. Null means that no
    // record was found.
    const Json* json = nullptr;
    const char* kind = nullptr; // "weapon", "skin", "armor", "artifact"
    std::optional<int> id;      // "id" of a catalogue record
    std::optional<int> ownId;   // the kind's own id field of a profile record
};

// The outer loop goes by kind and the inner one tries the catalogue key before the profile key. An
// answer with both "skinVo" and "userProfileWeapon" therefore yields the weapon, although its
// record is only the profile one.
ItemRecord firstItemRecord(const Json& answer) {
    struct Keys {
        const char* kind;
        const char* catalogue;
        const char* profile;
        const char* ownId;
    };
    static constexpr Keys keys[] = {{"weapon", "weaponVo", "userProfileWeapon", "weaponId"},
                                    {"skin", "skinVo", "userProfileSkin", "skinId"},
                                    {"armor", "armorVo", "userProfileArmor", "armorId"},
                                    {"artifact", "artifactVo", "userProfileArtifact", "artifactId"}};
    JsonReader in(answer);
    for (const Keys& k : keys) {
        for (const char* key : {k.catalogue, k.profile}) {
            const Json& record = in.at(key);
            if (!record.is_object()) continue;
            ItemRecord r;
            r.json = &record;
            r.kind = k.kind;
            JsonReader item(record);
            // Either id may be absent; the caller has to check both before using them.
            if (item.has("id")) r.id = item.int32("id");
            if (item.has(k.ownId)) r.ownId = item.int32(k.ownId);
            return r;
        }
    }
    return {};
}

} // namespace

// The match is exact, case included. The result refers to the static type itself, which is what
// the address comparisons elsewhere rely on.
const BusinessOperationType& businessOperationTypeFromName(std::string_view name) {
    for (const OperationRow& row : kOperations)
        if (row.type->name() == name) return *row.type;
    throw std::invalid_argument("Invalid business operation type: " + std::string(name));
}

void StartBusinessOperationCommand::execute() {
    const T& type = businessOperationTypeFromName(*operationType);
    const OperationRow& row = rowOf(type);
    const int id = *itemId;
    // The app is locked while an answer is awaited; a start nonetheless overwrites the record.
    // Looked up before anything is recorded, so that an unknown item leaves no operation pending.
    std::shared_ptr<const BusinessDataItemSpecVo> record = catalogueRecord(*gameItemsSpecModel, type, id);
    // Only a rent needs the record, for its price. Equip and sell requests carry just the id, so
    // they go on without one.
    if (!record && row.group == Group::Rent) {
        log("StartBusinessOperationCommand", "{} of item {}: the catalogue has no such item; nothing is sent",
            type.name(), id);
        return;
    }
    // Recorded before the request goes out, so that the answer finds its type and item id here.
    businessOperationModel->setType(&type)
        .setItemId(id)
        .setSilverPrice(*priceSilver)
        .setGoldPrice(*priceGold)
        .setWaitServerValidation(true);

    Json body;
    if (row.group == Group::Rent) {
        auto& vo = *communicatorVoPoolFactory->singleton<RentVo>();
        vo.id = id;
        vo.rentOption = &RentOption::FOREVER;
        // The silver price wins when it is positive, otherwise gold is sent: silver 500 and gold
        // 30 send 500, silver 0 and gold 30 send 30. The record cannot be null here, as a rent
        // without one has returned above.
        vo.rentPrice = record->silverPriceForever() > 0 ? record->silverPriceForever() : record->goldPriceForever();
        body = vo.json();
    } else if (row.group == Group::Equip) {
        auto& vo = *communicatorVoPoolFactory->singleton<EquipVo>();
        vo.id = id;
        body = vo.json();
    } else {
        auto& vo = *communicatorVoPoolFactory->singleton<SellVo>();
        vo.id = id;
        body = vo.json();
    }
    // A request that was not sent gets no answer to end the wait, so the flag is taken back at
    // once. The recorded type and id stay.
    if (!sendJsonRequest(row.action->id(), body)) businessOperationModel->setWaitServerValidation(false);
}

void CompleteBusinessOperationCommand::handleSuccessResult() {
    const T* recorded = businessOperationModel->type();
    if (!recorded) return;
    const T& type = *recorded;
    // Called only for its exception: a type outside the table stops here, before any balance
    // changes.
    rowOf(type);
    const int id = businessOperationModel->itemId();
    JsonReader user = JsonReader(responseData()).child("user");
    // The answer carries new totals, which replace the old ones; a missing key leaves that balance
    // alone.
    if (user.has("silver")) userModel->setSilver(user.int32("silver"));
    if (user.has("gold")) userModel->setGold(user.int32("gold"));

    // Without a current profile the ownership change is skipped, while the balances above and the
    // save below still happen. Equip and unequip make the same toggle call, so the direction is
    // not passed on from here.
    if (ProfileModel* profile = userModel->currentProfile()) {
        if (&type == &T::RENT_WEAPON)
            profile->addWeaponToInventory(id);
        else if (&type == &T::RENT_ARMOR)
            profile->addArmorToInventory(id);
        else if (&type == &T::RENT_SKIN)
            profile->addSkinToInventory(id);
        else if (&type == &T::RENT_ARTIFACT)
            profile->addArtifactToInventory(id);
        else if (&type == &T::EQUIP_WEAPON || &type == &T::UNEQUIP_WEAPON)
            profile->toggleEquipWeapon(id);
        else if (&type == &T::EQUIP_ARMOR || &type == &T::UNEQUIP_ARMOR)
            profile->toggleEquipArmor(id);
        else if (&type == &T::EQUIP_SKIN)
            profile->equipSkin(id);
        else if (&type == &T::SELL_WEAPON)
            profile->removeWeaponFromInventory(id);
        else if (&type == &T::SELL_ARMOR)
            profile->removeArmorFromInventory(id);
        else if (&type == &T::SELL_ARTIFACT)
            profile->removeArtifactFromInventory(id);
    }
    if (&type == &T::RENT_WEAPON || &type == &T::SELL_WEAPON) userModel->updateProgressForHardcodedAchievements();
    // Comes after the ownership change, so that the item lookup for fresh prices runs against the
    // updated profile.
    reportItem();
    // Saving comes last, once balances, ownership and prices have all been applied.
    if (commandMapper) commandMapper->executeCommand(classKey<SaveUserCommand>());
}

void CompleteBusinessOperationCommand::handleFailResult() {
    // reportItem dereferences the recorded type, so this check has to come first.
    if (!businessOperationModel->type()) return;
    reportItem();
}

// Refreshes the item's prices from the answer and sends the two events. Both events carry the
// profile id, so without a current profile nothing is refreshed or reported.
void CompleteBusinessOperationCommand::reportItem() {
    ProfileModel* profile = userModel->currentProfile();
    if (!profile) return;
    const T& type = *businessOperationModel->type();
    const std::string kind = lower(type.name());
    const std::string profileId = std::to_string(profile->id());

    std::string tag;
    ItemRecord item = firstItemRecord(responseData());
    if (item.json) {
        // The catalogue id is preferred over the kind's own id. A "weaponVo" with id 12 gives
        // "weapon_12", and so does a "userProfileWeapon" that has only weaponId 12. With neither
        // id the tag stays empty.
        if (item.id || item.ownId)
            tag = std::string(item.kind) + "_" + std::to_string(item.id ? *item.id : *item.ownId);
        // Prices are refreshed only through "id"; a record with just its own id field still names
        // the events but updates no item.
        if (item.id) {
            ProfileBusinessDataItemModel* owned = nullptr;
            const std::string k = item.kind;
            if (k == "weapon")
                owned = profile->getWeaponById(*item.id);
            else if (k == "skin")
                owned = profile->getSkinById(*item.id);
            else if (k == "armor")
                owned = profile->getArmorById(*item.id);
            else
                owned = profile->getArtifactById(*item.id);
            const Json& businessData = JsonReader(*item.json).at("businessData");
            if (owned && businessData.is_object()) owned->updateBusinessData(businessData);
        }
    }

    if (GameAnalyticsService* analytics = gameAnalyticsService.get();
        analytics && analytics->enabled() && analytics->initialized()) {
        // An analytics failure is only logged, so that the social event and, after a success, the
        // local save still follow. A full event reads "Business:rent_weapon:profile_3:weapon_12".
        try {
            std::string event = "Business:" + kind + ":profile_" + profileId;
            if (!tag.empty()) event += ":" + tag;
            analytics->addDesignEvent(event);
        } catch (const std::exception& e) {
            log("CompleteBusinessOperationCommand", "Failed to log business operation to GameAnalytics! {}", e.what());
        }
    }
    if (ISocialModel* social = socialModel.get()) {
        // For the same operation this gives "rent_weapon_weapon_12_3", or "rent_weapon_3" when
        // there is no tag.
        const std::string value = tag.empty() ? kind + "_" + profileId : kind + "_" + tag + "_" + profileId;
        social->logEventFacebook("business_operation", Json{{"name_item_profile", value}});
    }
}

} // namespace mrv
