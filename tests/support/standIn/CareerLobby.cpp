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

bool CareerLobby::handles(int actionId) {
    static const std::set<int> ids{3, 4, 33, 45, 52, 53, 54, 56, 61, 68, 78, 89, 90, 115, 128, 131, 132};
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
    default:
        return std::nullopt;
    }
}

} // namespace mrv::standin
