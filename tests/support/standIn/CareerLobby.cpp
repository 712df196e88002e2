#include "support/standIn/CareerLobby.hpp"

#include "devkit/save/SaveModel.hpp"
#include "game/enums/Skin.hpp"

#include <set>

namespace mrv::standin {

namespace {

constexpr const char* kSlot = "lq_user";

/// The catalogue entry of an item, or null.
const Json* findItem(const Json& catalogue, const char* list, int id) {
    const Json& items = JsonReader(catalogue).at(list);
    if (!items.is_array()) return nullptr;
    for (const Json& item : items)
        if (JsonReader(item).int32("id", -1) == id) return &item;
    return nullptr;
}

Json* findOwned(Json& profile, const char* list, const char* idKey, int id) {
    if (!profile[list].is_array()) profile[list] = Json::array();
    for (Json& item : profile[list])
        if (JsonReader(item).int32(idKey, -1) == id) return &item;
    return nullptr;
}

Json error(const char* reason) { return Json{{"result", "ERROR"}, {"reason", reason}}; }

} // namespace

CareerLobby::CareerLobby(Json user, Json catalogue, SaveModel& save)
    : account_(std::move(user))
    , catalogue_(std::move(catalogue))
    , save_(&save) {
    if (!account_.is_object()) account_ = Json::object();
    account_["id"] = 1;
    if (!account_.contains("accountId")) account_["accountId"] = "stand-in";
    if (!account_["currentProfile"].is_object()) account_["currentProfile"] = Json::object();
    store();
}

void CareerLobby::store() { save_->save(kSlot, account_); }

Json CareerLobby::balances(Json extra) const {
    Json user{{"silver", JsonReader(account_).int32("silver")}, {"gold", JsonReader(account_).int32("gold")}};
    for (auto& [key, value] : extra.items())
        user[key] = value;
    return Json{{"result", "OK"}, {"user", std::move(user)}};
}

Json CareerLobby::rent(const char* list, const char* idKey, const char* catalogueList, const Json& request) {
    JsonReader r(request);
    const int id = r.int32("id");
    const Json* item = findItem(catalogue_, catalogueList, id);
    if (!item) return error("No such item");
    if (findOwned(profile(), list, idKey, id)) return error("Already owned");
    const int price = r.int32("rentPrice");
    const bool inSilver = JsonReader(*item).child("businessData").int32("silverDaysForever") > 0;
    const char* currency = inSilver ? "silver" : "gold";
    const int money = JsonReader(account_).int32(currency);
    if (price < 0 || money < price) return error("Not enough money");
    account_[currency] = money - price;
    profile()[list].push_back(Json{{idKey, id}, {"rentForever", true}, {"equipped", false}});
    store();
    return balances();
}

Json CareerLobby::equip(const char* list, const char* idKey, int id) {
    Json* owned = findOwned(profile(), list, idKey, id);
    if (!owned) return error("Not owned");
    const bool on = !JsonReader(*owned).boolean("equipped");
    if (std::string_view(list) == "skins") {
        // One skin a slot: wearing one takes off the others of its kind.
        const Skin* skin = Skin::fromId(id);
        for (Json& other : profile()[list]) {
            const Skin* kind = Skin::fromId(JsonReader(other).int32(idKey, -1));
            if (skin && kind && kind->skinType() == skin->skinType()) other["equipped"] = false;
        }
        (*owned)["equipped"] = true;
    } else {
        (*owned)["equipped"] = on;
    }
    store();
    return balances();
}

Json CareerLobby::sell(const char* list, const char* idKey, const char* catalogueList, int id) {
    Json& items = profile()[list];
    if (!findOwned(profile(), list, idKey, id)) return error("Not owned");
    for (auto it = items.begin(); it != items.end(); ++it)
        if (JsonReader(*it).int32(idKey, -1) == id) {
            items.erase(it);
            break;
        }
    // Half the price comes back, in the currency it was bought with.
    if (const Json* item = findItem(catalogue_, catalogueList, id)) {
        JsonReader business = JsonReader(*item).child("businessData");
        const int silver = business.int32("silverDaysForever");
        const char* currency = silver > 0 ? "silver" : "gold";
        const int price = silver > 0 ? silver : business.int32("goldDaysForever");
        account_[currency] = JsonReader(account_).int32(currency) + price / 2;
    }
    store();
    return balances();
}

Json CareerLobby::repair(int armorId) {
    Json* owned = findOwned(profile(), "armors", "armorId", armorId);
    if (!owned) return error("Not owned");
    const int fee = JsonReader(*owned).int32("repairFee");
    const int silver = JsonReader(account_).int32("silver");
    if (silver < fee) return error("Not enough money");
    account_["silver"] = silver - fee;
    (*owned)["currentHealth"] = 1;
    (*owned)["repairFee"] = 0;
    store();
    Json answer = balances();
    answer["userProfileArmor"] =
        Json{{"armorId", armorId}, {"repairFee", 0}, {"sellSilverPrice", 0}, {"sellGoldPrice", 0}};
    return answer;
}

Json CareerLobby::upgrade(int weaponId, int skillId) {
    static const char* const levels[] = {
        nullptr, "extraDamageLevel", "extraBulletSpreadLevel", "extraShotIntervalLevel", nullptr, "extraAmmoLevel"};
    Json* owned = findOwned(profile(), "weapons", "weaponId", weaponId);
    if (!owned) return error("Not owned");
    if (skillId < 1 || skillId > 5 || !levels[skillId]) return error("No such property");
    const int points = JsonReader(*owned).int32("upgradePoints");
    if (points <= 0) return error("No upgrade points");
    (*owned)["upgradePoints"] = points - 1;
    (*owned)[levels[skillId]] = JsonReader(*owned).int32(levels[skillId]) + 1;
    store();
    return Json{{"result", "OK"}, {"userProfileWeapon", *owned}};
}

Json CareerLobby::changeSkill(int skillId, bool raise) {
    static const char* const names[] = {nullptr, "accuracy", "defence", "health", "explosions", "strength", "luck"};
    if (skillId < 1 || skillId > 6) return error("No such skill");
    Json& p = profile();
    if (!p["skill"].is_object()) p["skill"] = Json::object();
    const int value = JsonReader(p["skill"]).int32(names[skillId]);
    const int points = JsonReader(p).int32("skillPoints");
    const int silver = JsonReader(account_).int32("silver");
    // Lowering a skill gives its point back for a fee.
    constexpr int kDecreaseFee = 500;
    if (raise) {
        if (points <= 0 || value >= 10) return error("No skill points");
        p["skill"][names[skillId]] = value + 1;
        p["skillPoints"] = points - 1;
    } else {
        if (value <= 0) return error("Skill is at its lowest");
        if (silver < kDecreaseFee) return error("Not enough money");
        p["skill"][names[skillId]] = value - 1;
        p["skillPoints"] = points + 1;
        account_["silver"] = silver - kDecreaseFee;
    }
    store();
    return balances(
        Json{{"skillPoints", p["skillPoints"]},
             {"skill", p["skill"]},
             {"currentProfile", Json{{"weapons", p["weapons"].is_array() ? p["weapons"] : Json::array()}}}});
}

Json CareerLobby::chat(const Json& request) const {
    // The echo every player in the lobby hears, the sender too: a push, without a result.
    JsonReader r(request);
    return Json{{"chatMessage",
                 {{"user",
                   {{"userId", r.int32("playerId")},
                    {"nickname", JsonReader(account_).str("nickname")},
                    {"hatSkinId", 1},
                    {"level", JsonReader(account_).child("currentProfile").int32("level")}}},
                  {"message", r.str("message")},
                  {"messageTime", 0}}}};
}

bool CareerLobby::handles(int actionId) {
    static const std::set<int> ids{3,  4,  29, 33, 45, 50,  52,  53,  54,  56,  61,
                                   68, 74, 78, 89, 90, 112, 113, 115, 128, 131, 132};
    return ids.count(actionId) != 0;
}

std::optional<Json> CareerLobby::answer(int actionId, const Json& request) {
    const int id = JsonReader(request).int32("id");
    switch (actionId) {
    case 3:
        return Json{{"result", "OK"}, {"rooms", Json::array()}};
    case 4:
        return Json{{"result", "OK"}, {"users", Json::array()}};
    case 45:
        return Json{{"result", "OK"}, {"messages", Json::array()}};
    case 56:
    case 128:
    case 78:
        return balances();
    case 61:
        return Json{{"result", "OK"}, {"user", Json{{"currentProfile", profile()}}}};
    case 52:
        return rent("weapons", "weaponId", "weapons", request);
    case 115:
        return rent("skins", "skinId", "skins", request);
    case 68:
        return rent("armors", "armorId", "armors", request);
    case 131:
        return rent("artifacts", "artifactId", "artifacts", request);
    case 53:
        return equip("weapons", "weaponId", id);
    case 54:
        return equip("armors", "armorId", id);
    case 33:
        return equip("skins", "skinId", id);
    case 89:
        return sell("weapons", "weaponId", "weapons", id);
    case 90:
        return sell("armors", "armorId", "armors", id);
    case 132:
        return sell("artifacts", "artifactId", "artifacts", id);
    case 74:
        return repair(JsonReader(request).int32("armorId"));
    case 50:
        return upgrade(JsonReader(request).int32("weaponId"), JsonReader(request).int32("skillId"));
    case 112:
    case 113:
        return changeSkill(JsonReader(request).int32("skill"), actionId == 112);
    case 29:
        return chat(request);
    default:
        return std::nullopt;
    }
}

} // namespace mrv::standin
