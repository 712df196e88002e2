/*
 * Plays the game server's part for one account held as JSON: answer() maps an action number to a
 * method that checks the request, edits the account and replies with the new state or an error.
 * Prices, skill requirements and achievement targets come from the catalogue, which is only read.
 * Changes are kept through store(), which also refreshes the armour value derived from what is
 * worn. Logins and finished rounds come in beside the requests, through afterLogin() and
 * creditRound(). Until a first profile is chosen the account has no currentProfile, and
 * awaitingFirstProfile_ guards the steps that would need one.
 */
#include "support/standIn/CareerLobby.hpp"

#include "devkit/save/SaveModel.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"

#include <algorithm>
#include <chrono>
#include <set>

namespace mrv::standin {

namespace {

constexpr const char* kSlot = "lq_user";
/// The latest login day and the daily bonus's day it reached, kept beside the account.
constexpr const char* kLoginDaysSlot = "lq_stand_in_login_days";
constexpr int kShareRewardGold = 10;

/// The catalogue entry of an item, or null.
const Json* findItem(const Json& catalogue, const char* list, int id) {
    // The result points into the catalogue and is valid only as long as that is unchanged. An
    // entry without an id reads as -1 and so matches no real id.
    const Json& items = JsonReader(catalogue).at(list);
    if (!items.is_array()) return nullptr;
    for (const Json& item : items)
        if (JsonReader(item).int32("id", -1) == id) return &item;
    return nullptr;
}

// Makes the list an empty array when it is missing, so callers can loop over it or append to it
// afterwards. The pointer leads into that array: adding or erasing items may invalidate it.
Json* findOwned(Json& profile, const char* list, const char* idKey, int id) {
    if (!profile[list].is_array()) profile[list] = Json::array();
    for (Json& item : profile[list])
        if (JsonReader(item).int32(idKey, -1) == id) return &item;
    return nullptr;
}

Json error(const char* reason) { return Json{{"result", "ERROR"}, {"reason", reason}}; }

} // namespace

// The save model is kept by pointer and not owned, so it must outlive the lobby. An account
// already in the slot takes precedence over the one passed in.
CareerLobby::CareerLobby(Json user, Json catalogue, SaveModel& save, Json firstProfile, WallClock wallClock)
    : account_(std::move(user))
    , catalogue_(std::move(catalogue))
    , firstProfile_(std::move(firstProfile))
    , save_(&save)
    , wallClock_(std::move(wallClock)) {
    // Without a clock from the caller, real time decides the login days and timestamps.
    if (!wallClock_)
        wallClock_ = [] {
            return std::int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
        };
    // An account kept on the same storage by an earlier lobby is the one to go on with, and so are its login days.
    if (save_->load(kSlot).snapshot().is_object() && !save_->snapshot().empty()) account_ = save_->snapshot();
    // Both slots go through the same save model, so the account is copied out above before this
    // second load.
    if (const Json& days = save_->load(kLoginDaysSlot).snapshot(); days.is_object() && days.contains("loginDay")) {
        loginDay_ = JsonReader(days).int64("loginDay");
        // The day indexes a table of seven prizes, so a stored 0 becomes 1 and a stored 9 becomes
        // 7.
        bonusDay_ = std::clamp(JsonReader(days).int32("bonusDay", 1), 1, 7);
    }
    if (!account_.is_object()) account_ = Json::object();
    account_["id"] = 1;
    // Only a missing id is filled in. One that is present but empty stays so, which is how
    // nameNewcomer() recognises an account nobody has claimed.
    if (!account_.contains("accountId")) account_["accountId"] = "stand-in";
    awaitingFirstProfile_ = !account_.contains("currentProfile") || !account_["currentProfile"].is_object();
    // Drops a null or otherwise unusable value, so that the key is present only when there is a
    // real profile.
    if (awaitingFirstProfile_) account_.erase("currentProfile");
    // Every enabled achievement of the catalogue, not yet begun.
    if (!account_["achievements"].is_array() || account_["achievements"].empty()) {
        // Runs only when the account has no achievements: a list already kept is left as it is,
        // even if the catalogue has since gained entries. The records are numbered from 1 without
        // gaps, because disabled entries are skipped before the number is taken.
        account_["achievements"] = Json::array();
        const Json& all = JsonReader(catalogue_).at("achievements");
        if (all.is_array())
            for (const Json& a : all)
                if (JsonReader(a).boolean("enabled"))
                    account_["achievements"].push_back(Json{{"id", int(account_["achievements"].size()) + 1},
                                                            {"achievementId", JsonReader(a).int32("id")},
                                                            {"progressValue", 0}});
    }
    // Even an untouched new account is written, so the slot holds a complete one from the start.
    store();
}

namespace {

/// The daily bonus table: silver on most days, gold on the fourth and the seventh.
const Json& dailyPrizes() {
    static const Json table = [] {
        Json t = Json::array();
        // Both arrays are indexed by day - 1, with a zero where the other currency has the prize:
        // day 4 gives no silver and 5 gold.
        const int silver[] = {100, 200, 300, 0, 400, 500, 0}, gold[] = {0, 0, 0, 5, 0, 0, 10};
        for (int day = 1; day <= 7; ++day)
            t.push_back(Json{{"days", day}, {"bonusSilver", silver[day - 1]}, {"bonusGold", gold[day - 1]}});
        return t;
    }();
    return table;
}

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

} // namespace

// Thresholds for total experience, not for the amount gained since the last level: 10 at level 0,
// 40 at level 1, 90 at level 2.
int CareerLobby::nextLevelExp(int level) { return 10 * (level + 1) * (level + 1); }

// Only marks the record; the caller has to store the account. The reward is paid later, when
// claimAchievement() finds the date set and the reward not yet received.
void CareerLobby::unlock(Json& record) {
    // The milliseconds since 1970, as the server dates an unlocked achievement.
    record["unlockedDate"] = double(wallClock_());
    record["rewardReceived"] = false;
}

// Moves every locked achievement of one series by the same rule: `next` turns the old progress
// into the new one, which is then held between 0 and the target. With a target of 100, progress of
// 95 and 10 more gives 100 and unlocks. Records already unlocked are passed over, so their date
// and progress stay. The caller stores the account.
void CareerLobby::advanceAchievements(std::string_view series, const std::function<int(int)>& next) {
    for (Json& record : account_["achievements"]) {
        const Json* spec = findItem(catalogue_, "achievements", JsonReader(record).int32("achievementId", -1));
        if (!spec || JsonReader(*spec).str("name") != series || record.contains("unlockedDate")) continue;
        const int target = JsonReader(*spec).int32("targetValue");
        const int progress = std::clamp(next(JsonReader(record).int32("progressValue")), 0, target);
        record["progressValue"] = progress;
        if (progress >= target) unlock(record);
    }
}

void CareerLobby::countLoginDay(bool inARow) {
    // The days-played achievements count days in a row: a gap starts them again.
    advanceAchievements("av_days", [inARow](int progress) { return inARow ? progress + 1 : 1; });
}

// Each pair is an action number and its payload, in the order in which they are to be sent.
std::vector<std::pair<int, Json>> CareerLobby::afterLogin(int maintenanceInSeconds) {
    std::vector<std::pair<int, Json>> pushes;
    // The first login of a day is that day's bonus, credited at once and shown by the push; later logins of the
    // same day have none.
    const std::int64_t ms = wallClock_();
    // Rounds down for times before 1970 too: -1 ms divides to 0 with a negative remainder and so
    // belongs to day -1. Days change at midnight UTC, not local time.
    const std::int64_t day = ms / kDayMs - (ms % kDayMs < 0 ? 1 : 0);
    // Any other day counts as new, an earlier one as well; only the day directly after the last
    // login continues the row.
    if (loginDay_ != day) {
        const bool inARow = loginDay_ && *loginDay_ + 1 == day;
        loginDay_ = day;
        countLoginDay(inARow);
        // The row wraps after a week: day 3 is followed by 4, day 7 by 7 % 7 + 1 = 1. A gap starts
        // again at 1.
        bonusDay_ = inARow ? bonusDay_ % 7 + 1 : 1;
        const JsonReader prize(dailyPrizes()[std::size_t(bonusDay_ - 1)]);
        account_["silver"] = JsonReader(account_).int32("silver") + prize.int32("bonusSilver");
        account_["gold"] = JsonReader(account_).int32("gold") + prize.int32("bonusGold");
        // Day and prize are kept before the pushes are made, so another login on the same day
        // finds the day already taken and credits nothing.
        store();
        pushes.emplace_back(69, Json{{"result", "OK"}, {"bonusDay", bonusDay_}, {"dailyPrizes", dailyPrizes()}});
        // The personal data went out before the prize was credited: the new balances follow as money received.
        pushes.emplace_back(42, balances());
    }
    // Sent at every login, and after the login day has been counted, so the list includes today's
    // progress.
    pushes.emplace_back(126, Json{{"result", "OK"}, {"user", {{"achievements", account_["achievements"]}}}});
    if (maintenanceInSeconds > 0) pushes.emplace_back(130, Json{{"delaySeconds", maintenanceInSeconds}});
    return pushes;
}

// A round played before a first profile exists credits nothing, not even silver.
void CareerLobby::creditRound(const RoundResult& result) {
    if (awaitingFirstProfile_) return;
    account_["silver"] = JsonReader(account_).int32("silver") + result.silver;
    Json& p = profile();
    const int exp = JsonReader(p).int32("exp") + result.exp;
    int level = JsonReader(p).int32("level");
    int points = JsonReader(p).int32("skillPoints");
    // One round may bring several levels, each with a skill point. From level 0, a total of 100
    // experience passes 10, 40 and 90, which gives level 3 and 3 points if kMaxLevel allows it;
    // the next threshold is 160.
    while (level < kMaxLevel && exp >= nextLevelExp(level)) {
        ++level;
        ++points;
    }
    // The total is kept whole rather than reduced by the levels reached, as nextLevelExp()
    // expects.
    p["exp"] = exp;
    p["level"] = level;
    p["nextLevelExp"] = nextLevelExp(level);
    p["skillPoints"] = points;
    p["totalFrags"] = JsonReader(p).int32("totalFrags") + result.frags;
    p["totalDeaths"] = JsonReader(p).int32("totalDeaths") + result.deaths;
    p["totalWins"] = JsonReader(p).int32("totalWins") + (result.won ? 1 : 0);
    // A second tally for the whole account beside the profile's totals; only here are wins split
    // by team and solo play.
    if (!account_["userStats"].is_object()) account_["userStats"] = Json::object();
    Json& stats = account_["userStats"];
    stats["totalKills"] = JsonReader(stats).int32("totalKills") + result.frags;
    if (result.won) {
        const char* wins = result.teams ? "tdmWins" : "dmWins";
        stats[wins] = JsonReader(stats).int32(wins) + 1;
    }
    // The three series combine progress differently: frags add up, the level replaces the old
    // value, and a spree counts only when it beats the best so far, so 6 followed by 4 stays 6.
    advanceAchievements("av_reaper", [&](int progress) { return progress + result.frags; });
    advanceAchievements("av_level", [&](int) { return level; });
    advanceAchievements("av_spree", [&](int progress) { return std::max(progress, result.bestSpree); });
    if (result.won)
        advanceAchievements(result.teams ? "av_win_tdm" : "av_win_dm", [](int progress) { return progress + 1; });
    store();
}

// Grants an achievement outright, without paying its reward, which still has to be claimed. One
// already unlocked is left alone, so its date and claim state survive a repeated call.
void CareerLobby::unlockAchievement(int achievementId) {
    for (Json& record : account_["achievements"]) {
        if (JsonReader(record).int32("achievementId", -1) != achievementId || record.contains("unlockedDate")) continue;
        // Fills the progress up to the target so that the record looks finished; without a
        // catalogue entry the progress stays and the record is unlocked all the same.
        if (const Json* spec = findItem(catalogue_, "achievements", achievementId))
            record["progressValue"] = JsonReader(*spec).int32("targetValue");
        unlock(record);
        store();
    }
}

// Pays only for an unlocked record whose reward is still open. The mark set below is stored
// together with the money, so a second claim is refused.
Json CareerLobby::claimAchievement(int achievementId) {
    for (Json& record : account_["achievements"]) {
        if (JsonReader(record).int32("achievementId", -1) != achievementId) continue;
        if (!record.contains("unlockedDate")) return error("Achievement is locked");
        if (JsonReader(record).boolean("rewardReceived")) return error("Reward already received");
        const Json* spec = findItem(catalogue_, "achievements", achievementId);
        if (spec) {
            account_["silver"] = JsonReader(account_).int32("silver") + JsonReader(*spec).int32("rewardSilver");
            account_["gold"] = JsonReader(account_).int32("gold") + JsonReader(*spec).int32("rewardGold");
        }
        record["rewardReceived"] = true;
        store();
        return balances();
    }
    return error("No such achievement");
}

Json CareerLobby::shareReward() {
    // The card's bonus, once an account: 10 cash.
    if (!JsonReader(account_).boolean("shareRewardReceived")) {
        account_["gold"] = JsonReader(account_).int32("gold") + kShareRewardGold;
        account_["shareRewardReceived"] = true;
        store();
    }
    // A repeated request is no error: it gets the same kind of reply, with the balances unchanged.
    return balances();
}

// Only the first request creates the profile. A later one changes nothing and is answered with the
// profile already there.
Json CareerLobby::chooseFirstProfile(const Json& request) {
    if (awaitingFirstProfile_) {
        account_["currentProfile"] = firstProfile_.is_object() ? firstProfile_ : Json::object();
        rename(JsonReader(request).str("nickname"));
        // Must be cleared before store(), which leaves out the worn armour's value as long as a
        // first profile is awaited.
        awaitingFirstProfile_ = false;
        store();
    }
    return Json{{"result", "OK"}, {"user", Json{{"currentProfile", profile()}}}};
}

Json CareerLobby::linkAccount(const Json& request) {
    // A game-services account taken over by the career's: the account keeps the service's name from now on, and
    // the server answers with the account as it keeps it.
    if (rename(JsonReader(request).str("nickname"))) store();
    // The id in the reply is the request's own; of the two values, only the nickname is written to
    // the account.
    return Json{{"result", "OK"},
                {"user", {{"accountId", JsonReader(request).str("accountId")}, {"nickname", account_["nickname"]}}}};
}

void CareerLobby::nameNewcomer(const std::string& accountId, const std::string& nickname) {
    // An account that no login has claimed yet is the one the registration made for this login's id: it takes the
    // id and the name the player gave, and keeps them from then on.
    const bool unclaimed = JsonReader(account_).str("accountId").empty() && !accountId.empty();
    // Whether the account was unclaimed is settled before this line, because setting the id would
    // make the same test fail below.
    if (unclaimed) account_["accountId"] = accountId;
    // While the first profile is still to be chosen, the login's name is taken even if the account
    // already has an id.
    if (unclaimed || awaitingFirstProfile_) rename(nickname);
    if (unclaimed) store();
}

// Returns whether a name was set, and leaves storing to the caller. An empty name keeps the old
// one.
bool CareerLobby::rename(const std::string& nickname) {
    if (nickname.empty()) return false;
    account_["nickname"] = nickname;
    return true;
}

void CareerLobby::store() {
    // The profile's armour is that of the armour worn, as the game reads it from the record.
    if (!awaitingFirstProfile_ && account_["currentProfile"].is_object()) {
        // Stays 0 when no armour is worn, which clears the value after armour is taken off or
        // sold.
        int points = 0;
        if (const Json& armors = JsonReader(profile()).at("armors"); armors.is_array())
            for (const Json& owned : armors) {
                JsonReader record(owned);
                if (!record.boolean("equipped")) continue;
                const Json* item = findItem(catalogue_, "armors", record.int32("armorId", -1));
                // The record's own points count when positive, otherwise the catalogue's: a record
                // of 20 gives 20, while a record of 0 with 50 in the catalogue gives 50. If
                // several pieces are marked as worn, the last in the list decides.
                points = record.int32("currentArmorPoints") > 0 ? record.int32("currentArmorPoints")
                         : item                                 ? JsonReader(*item).int32("armorPoints")
                                                                : 0;
            }
        profile()["maxArmor"] = points;
    }
    save_->save(kSlot, account_);
    // Before the first login there is no day to keep, and an absent slot leaves the next lobby
    // without one too.
    if (loginDay_) save_->save(kLoginDaysSlot, Json{{"loginDay", *loginDay_}, {"bonusDay", bonusDay_}});
}

// The usual reply after a change of money. Fields of `extra` are merged into the user object and
// replace a balance of the same name.
Json CareerLobby::balances(Json extra) const {
    Json user{{"silver", JsonReader(account_).int32("silver")}, {"gold", JsonReader(account_).int32("gold")}};
    for (auto& [key, value] : extra.items())
        user[key] = value;
    return Json{{"result", "OK"}, {"user", std::move(user)}};
}

// Checks run from the item's existence through ownership to money, and nothing is changed until
// all have passed.
Json CareerLobby::rent(const char* list, const char* idKey, const char* catalogueList, const Json& request) {
    JsonReader r(request);
    const int id = r.int32("id");
    const Json* item = findItem(catalogue_, catalogueList, id);
    if (!item) return error("No such item");
    if (findOwned(profile(), list, idKey, id)) return error("Already owned");
    const int price = r.int32("rentPrice");
    // A positive silver price makes it a silver item, anything else a gold one. sell() applies the
    // same test, so a refund goes to the currency that was charged.
    const bool inSilver = JsonReader(*item).child("businessData").int32("silverDaysForever") > 0;
    const char* currency = inSilver ? "silver" : "gold";
    const int money = JsonReader(account_).int32(currency);
    // A negative price is refused as well, since subtracting it would add money.
    if (price < 0 || money < price) return error("Not enough money");
    account_[currency] = money - price;
    profile()[list].push_back(Json{{idKey, id}, {"rentForever", true}, {"equipped", false}});
    // Needs the item in the list already. Whether it can be worn does not matter to the purchase,
    // which stands either way.
    wear(list, idKey, id);
    store();
    return balances();
}

// `which` and `key` must name the same skill: the key reads the profile's points, while artifacts
// are matched by the address of the Skill object. Owning an artifact is enough for it to count, so
// 3 points of one's own and an artifact with 2 make 5.
int CareerLobby::skill(const Skill& which, const char* key) {
    // The profile's own points and those of the artifacts it owns.
    const JsonReader p(profile());
    int value = p.child("skill").int32(key);
    if (const Json& artifacts = p.at("artifacts"); artifacts.is_array())
        for (const Json& owned : artifacts) {
            const Artifact* artifact = Artifact::fromId(JsonReader(owned).int32("artifactId", -1));
            if (artifact && artifact->skill() == &which) value += artifact->skillPoints();
        }
    return value;
}

// All four requirements must hold, and a skill exactly at the minimum is enough.
bool CareerLobby::allowed(const Json& item) {
    JsonReader spec(item);
    return spec.int32("minAccuracy") <= skill(Skill::ACCURACY, "accuracy") &&
           spec.int32("minStrength") <= skill(Skill::STRENGTH, "strength") &&
           spec.int32("minExplosions") <= skill(Skill::EXPLOSIONS, "explosions") &&
           spec.int32("minDefenceSkill") <= skill(Skill::DEFENCE, "defence");
}

void CareerLobby::wear(const char* list, const char* idKey, int id) {
    // As the game does with what it has just bought: a weapon goes into a free slot, armour replaces the armour
    // worn, a skin the skin of its kind; each when the skills allow it. Artifacts are not worn.
    const std::string_view kind = list;
    Json* owned = findOwned(profile(), list, idKey, id);
    if (!owned || kind == "artifacts") return;
    const char* catalogueList = kind == "weapons" ? "weapons" : kind == "armors" ? "armors" : "skins";
    const Json* item = findItem(catalogue_, catalogueList, id);
    if (kind == "skins") {
        // equip() can be reused here because for skins it always puts on and never toggles.
        equip(list, idKey, id);
        return;
    }
    if (!item || !allowed(*item)) return;
    Json& items = profile()[list];
    if (kind == "weapons") {
        // The new weapon was added as not equipped and so is not counted. With 3 slots and 3
        // weapons equipped nothing is free, and it stays owned but unequipped.
        const int equipped = int(
            std::count_if(items.begin(), items.end(), [](const Json& w) { return JsonReader(w).boolean("equipped"); }));
        if (JsonReader(profile()).int32("weaponsSlots") - equipped <= 0) return;
    } else {
        // Takes off every armour, the new one included, so the line that puts the new one on has
        // to come after the loop.
        for (Json& other : items)
            other["equipped"] = false;
    }
    (*owned)["equipped"] = true;
}

// For weapons and armour the same request puts on and takes off, depending on the current state. A
// skin is only ever put on, so repeating the request leaves it worn.
Json CareerLobby::equip(const char* list, const char* idKey, int id) {
    Json* owned = findOwned(profile(), list, idKey, id);
    if (!owned) return error("Not owned");
    const bool on = !JsonReader(*owned).boolean("equipped");
    if (std::string_view(list) == "skins") {
        // One skin a slot: wearing one takes off the others of its kind.
        const Skin* skin = Skin::fromId(id);
        // A skin id that Skin does not know has no kind to compare, so it takes nothing off and is
        // not taken off itself.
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
    // Also turns a missing list into an array, in place, so the reference taken above remains good
    // for the loop.
    if (!findOwned(profile(), list, idKey, id)) return error("Not owned");
    for (auto it = items.begin(); it != items.end(); ++it)
        if (JsonReader(*it).int32(idKey, -1) == id) {
            // Erasing invalidates the iterator, so the loop has to end right here.
            items.erase(it);
            break;
        }
    // Half the price comes back, in the currency it was bought with.
    if (const Json* item = findItem(catalogue_, catalogueList, id)) {
        JsonReader business = JsonReader(*item).child("businessData");
        const int silver = business.int32("silverDaysForever");
        const char* currency = silver > 0 ? "silver" : "gold";
        const int price = silver > 0 ? silver : business.int32("goldDaysForever");
        // Integer division rounds down: a price of 25 returns 12.
        account_[currency] = JsonReader(account_).int32(currency) + price / 2;
    }
    store();
    return balances();
}

// The fee stands in the owned record and is always paid in silver; with a fee of 0 the repair goes
// through without cost.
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
    // The reply carries the armour's new state beside the user's balances, not inside them.
    Json answer = balances();
    answer["userProfileArmor"] =
        Json{{"armorId", armorId}, {"repairFee", 0}, {"sellSilverPrice", 0}, {"sellGoldPrice", 0}};
    return answer;
}

// Spends one of the weapon's own upgrade points, not the profile's skill points, and costs no
// money. The reply is therefore the weapon record instead of the balances.
Json CareerLobby::upgrade(int weaponId, int skillId) {
    static const char* const levels[] = {
        nullptr, "extraDamageLevel", "extraBulletSpreadLevel", "extraShotIntervalLevel", nullptr, "extraAmmoLevel"};
    Json* owned = findOwned(profile(), "weapons", "weaponId", weaponId);
    if (!owned) return error("Not owned");
    // The range is tested before the table is read. Position 4 lies within it but has no property,
    // so it is refused by the null test.
    if (skillId < 1 || skillId > 5 || !levels[skillId]) return error("No such property");
    const int points = JsonReader(*owned).int32("upgradePoints");
    if (points <= 0) return error("No upgrade points");
    (*owned)["upgradePoints"] = points - 1;
    (*owned)[levels[skillId]] = JsonReader(*owned).int32(levels[skillId]) + 1;
    store();
    return Json{{"result", "OK"}, {"userProfileWeapon", *owned}};
}

// Raising uses up a skill point and no money. Lowering returns the point but costs silver: a skill
// at 3 with 0 points and 1200 silver ends at 2, with 1 point and 700 silver.
Json CareerLobby::changeSkill(int skillId, bool raise) {
    static const char* const names[] = {nullptr, "accuracy", "defence", "health", "explosions", "strength", "luck"};
    // The table starts with an unused entry, so ids run from 1 to 6 and index it directly.
    if (skillId < 1 || skillId > 6) return error("No such skill");
    Json& p = profile();
    if (!p["skill"].is_object()) p["skill"] = Json::object();
    const int value = JsonReader(p["skill"]).int32(names[skillId]);
    const int points = JsonReader(p).int32("skillPoints");
    const int silver = JsonReader(account_).int32("silver");
    // Lowering a skill gives its point back for a fee.
    constexpr int kDecreaseFee = 500;
    if (raise) {
        // A skill stops at 10 even when points are left, and the refusal reads the same as for
        // having none.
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
    // Skills and weapons travel with the balances in one reply; a profile without a weapon list
    // sends an empty array.
    return balances(
        Json{{"skillPoints", p["skillPoints"]},
             {"skill", p["skill"]},
             {"currentProfile", Json{{"weapons", p["weapons"].is_array() ? p["weapons"] : Json::array()}}}});
}

Json CareerLobby::chat(const Json& request) const {
    // The echo every player in the lobby hears, the sender too: a push, without a result.
    JsonReader r(request);
    // The player id is repeated from the request, while name and level come from the account. The
    // line itself is not kept, so chatHistory() will not show it.
    return Json{{"chatMessage",
                 {{"user",
                   {{"userId", r.int32("playerId")},
                    {"nickname", JsonReader(account_).str("nickname")},
                    {"hatSkinId", 1},
                    {"level", JsonReader(account_).child("currentProfile").int32("level")}}},
                  {"message", r.str("message")},
                  {"messageTime", double(wallClock_())}}}};
}

// The list is built anew with the same values at each call, so an id taken from one reply still
// finds its room in enterContest().
Json CareerLobby::contests() {
    // Open contests of other players: a silver and a gold one, of different types and fill.
    auto room = [](int id, int mapId, int gameType, int users, int silver, int gold) {
        // The bank is the stake of everyone already in the room: 3 players at 1000 silver make
        // 3000.
        return Json{{"id", id},
                    {"mapId", mapId},
                    {"gameType", gameType},
                    {"userCount", users},
                    {"maxUserCount", gameType == 1 && users < 2 ? 2 : 4},
                    {"contest", true},
                    {"stakeSilver", silver},
                    {"stakeGold", gold},
                    {"bankSilver", silver * users},
                    {"bankGold", gold * users}};
    };
    return Json::array({room(501, 1, 1, 3, 1000, 0), room(502, 2, 2, 1, 0, 5), room(503, 3, 3, 2, 2500, 0),
                        room(504, 4, 4, 1, 0, 10)});
}

namespace {
Json lobbyEntry(int id, const std::string& nickname, int level, int hat) {
    return Json{{"id", id}, {"nickname", nickname}, {"level", level}, {"hatSkinId", hat}};
}
} // namespace

Json CareerLobby::lobbyUser() const {
    JsonReader me(account_);
    return lobbyEntry(me.int32("id"), me.str("nickname"), me.child("currentProfile").int32("level"), 1);
}

// The player comes first, followed by three fixed neighbours. Two of their ids, 7001 and 7002, are
// also the speakers in chatHistory() and have to match there.
Json CareerLobby::lobbyUsers() const {
    return Json::array({lobbyUser(), lobbyEntry(7001, "Mirela", 12, 2), lobbyEntry(7002, "Oskar_B", 7, 3),
                        lobbyEntry(7003, "Tanya", 21, 1)});
}

Json CareerLobby::chatHistory() {
    // Two lines of earlier talk, stamped on the first of January 2026 (local time varies).
    auto line = [](int id, const char* nickname, int level, const char* text, double time) {
        return Json{{"user", {{"userId", id}, {"nickname", nickname}, {"hatSkinId", 2}, {"level", level}}},
                    {"message", text},
                    {"messageTime", time}};
    };
    // Times are in milliseconds, as in chat(); the second line comes 60000 later, which is one
    // minute.
    return Json::array({line(7001, "Mirela", 12, "Anyone for a team battle on Rooftops?", 1767261600000.0),
                        line(7002, "Oskar_B", 7, "Give me a minute, buying a new rifle", 1767261660000.0)});
}

// Takes the stake and names the map to play: on success the map's id without an error, otherwise 0
// with the reply to send.
CareerLobby::ContestEntry CareerLobby::enterContest(bool creating, const Json& request) {
    JsonReader r(request);
    // These values stand only when the player creates the contest. Someone joining gets the stakes
    // and map of the listed room, whatever the request says.
    int silver = r.int32("stakeSilver"), gold = r.int32("stakeGold"), mapId = r.int32("mapId");
    if (!creating) {
        const int roomId = r.int32("roomId", -1);
        const Json rooms = contests();
        auto room = std::find_if(rooms.begin(), rooms.end(),
                                 [&](const Json& c) { return JsonReader(c).int32("id") == roomId; });
        if (room == rooms.end()) return {0, error("No such contest")};
        silver = JsonReader(*room).int32("stakeSilver");
        gold = JsonReader(*room).int32("stakeGold");
        mapId = JsonReader(*room).int32("mapId");
    }
    const int haveSilver = JsonReader(account_).int32("silver"), haveGold = JsonReader(account_).int32("gold");
    // One of the two stakes may be zero, but not both.
    if (silver < 0 || gold < 0 || silver + gold == 0) return {0, error("No stake")};
    // Both currencies are checked before either is charged, so a refusal never leaves half a stake
    // paid.
    if (haveSilver < silver || haveGold < gold) return {0, error("Not enough money")};
    account_["silver"] = haveSilver - silver;
    account_["gold"] = haveGold - gold;
    store();
    return {mapId, std::nullopt};
}

// Has to list the same numbers as the cases in answer(): one missing here would be reported as not
// handled although answer() has a reply for it.
bool CareerLobby::handles(int actionId) {
    static const std::set<int> ids{3,  4,  29, 33, 45, 50,  52,  53,  54,  56,  59, 61,
                                   68, 74, 78, 89, 90, 112, 113, 115, 128, 131, 132};
    return ids.count(actionId) != 0;
}

// An action number without a case gives no value at all, which differs from an error reply: that
// one means the action is known but was refused.
std::optional<Json> CareerLobby::answer(int actionId, const Json& request) {
    // Used for items and achievements only; repairs, upgrades and skill changes read their own
    // fields below.
    const int id = JsonReader(request).int32("id");
    switch (actionId) {
    case 3:
        // Only contests are ever listed; a request for ordinary rooms succeeds with an empty list.
        return Json{{"result", "OK"}, {"rooms", JsonReader(request).boolean("contest") ? contests() : Json::array()}};
    case 4:
        return Json{{"result", "OK"}, {"users", lobbyUsers()}};
    case 45:
        return Json{{"result", "OK"}, {"messages", chatHistory()}};
    case 56:
        return balances();
    case 78:
        return shareReward();
    case 128:
        return claimAchievement(id);
    case 61:
        return chooseFirstProfile(request);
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
        // Both actions share one method: 112 raises the skill and 113 lowers it.
        return changeSkill(JsonReader(request).int32("skill"), actionId == 112);
    case 29:
        return chat(request);
    case 59:
        return linkAccount(request);
    default:
        return std::nullopt;
    }
}

} // namespace mrv::standin
