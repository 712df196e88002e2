/*
 * Searches the saved user for received mission rewards, and stops a locked mission with an alert.
 * The search goes from the user to the current profile and on to its missions. A part that is
 * missing or of the wrong type on that way means nothing to sync, not an error.
 */
#include "game/commands/guards/mission/MissionGuards.hpp"

#include "devkit/save/SaveModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "platform/data/Json.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

bool NeedToSyncMissionsGuards::allows() const {
    // Must come before snapshot(), which is read from the same model.
    localSaveModel->load("lq_user");
    const Json& user = localSaveModel->snapshot();
    if (!user.is_object()) {
        logcmd("NeedToSyncMissionsGuards", "There is no saved user model in cache. Nothing to sync...");
        return false;
    }
    JsonReader reader(user);
    const Json& profile = reader.at("currentProfile");
    if (!profile.is_object()) {
        logcmd("NeedToSyncMissionsGuards",
               "User model loaded from cached, but profile is not specified. Nothing to sync...");
        return false;
    }
    const Json& missions = JsonReader(profile).at("missions");
    if (!missions.is_array()) return false;
    for (const Json& mission : missions) {
        // A malformed entry is skipped without ending the search. Rewards of 0, 0 and 1 give true
        // at the third mission.
        if (!mission.is_object()) continue;
        if (JsonReader(mission).int32("rewardReceived") != 0) {
            logcmd("NeedToSyncMissionsGuards", "There are missions needed to be synced!");
            return true;
        }
    }
    return false;
}

bool MissionIsEnabledGuards::allows() const {
    // The flag defaults to false, so a request that does not carry it is treated as locked.
    if (*unlocked) return true;
    AlertVoBuilder builder;
    builder.type = &AlertType::INFO;
    builder.iconStyleName = "Contest/popup-lock-icon.png";
    builder.title = text("mission_locked_title");
    builder.text = text("mission_locked_text");
    builder.okLabel = text("alert_got_it");
    showAlert(builder);
    return false;
}

} // namespace mrv
