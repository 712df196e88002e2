/*
 * Parses the account's JSON once, in the constructors, into plain fields that the getters then
 * return. `UserVo` drives the rest: it splits off the profile, keeps the remaining JSON as its
 * own, and builds the profile, achievement and statistics records from it.
 */
#include "game/models/user/UserRecords.hpp"

#include <limits>

namespace mrv {

UserStatsVo::UserStatsVo(Json json, int globalRating)
    : AbstractVo(std::move(json))
    , globalRating_(globalRating) {
    const JsonReader r = reader();
    totalKills_ = r.int32("totalKills");
    achievementPoints_ = r.int32("achievementPoints");
    dmWins_ = r.int32("dmWins");
    tdmWins_ = r.int32("tdmWins");
}

UserAchievementVo::UserAchievementVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    id_ = r.int32("id");
    achievementId_ = r.int32("achievementId");
    progress_ = r.int32("progressValue");
    // A missing date and a null date both mean locked.
    unlocked_ = r.has("unlockedDate") && !r.at("unlockedDate").is_null();
    unlockedDate_ = unlocked_ ? r.num("unlockedDate", std::numeric_limits<double>::quiet_NaN())
                              : std::numeric_limits<double>::quiet_NaN();
    // The reward flag counts only once unlocked, so a locked achievement never reports a received
    // reward.
    rewardReceived_ = unlocked_ && r.boolean("rewardReceived");
}

UserVo::UserVo(Json json) {
    // The profile goes to its own record rather than being copied there: the user record keeps the rest.
    Json profile;
    if (json.is_object())
        if (auto at = json.find("currentProfile"); at != json.end() && at->is_object()) {
            // Moving avoids copying the profile. The key stays in the user's JSON with a null
            // value.
            profile = std::move(*at);
            *at = Json();
        }
    setJson(std::move(json));
    const JsonReader r = reader();
    id_ = r.int32("id");
    accountId_ = r.str("accountId");
    nickname_ = r.str("nickname");
    silver_ = r.int32("silver");
    gold_ = r.int32("gold");
    hasPayments_ = r.boolean("hasPayments");
    shareRewardReceived_ = r.boolean("shareRewardReceived");
    // Still null when the JSON held no profile object, which leaves `currentProfile_` empty.
    if (profile.is_object()) currentProfile_ = std::make_shared<const ProfileVo>(std::move(profile));
    // Anything but an array gives an empty list.
    if (r.at("achievements").is_array())
        for (const Json& entry : r.at("achievements"))
            achievements_.push_back(std::make_shared<const UserAchievementVo>(entry));
    // Without statistics every figure is 0, the rating included.
    if (r.has("userStats"))
        stats_ = std::make_shared<const UserStatsVo>(r.at("userStats"), r.child("userRating").int32("globalRating"));
    else
        stats_ = std::make_shared<const UserStatsVo>(Json::object(), 0);
}

} // namespace mrv
