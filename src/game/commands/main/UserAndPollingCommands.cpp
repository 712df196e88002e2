/*
 * Prints the user and profile ids to the command log and puts the user's JSON, indented by two
 * spaces, on the clipboard; a user id of 0 counts as no user and ends the command before anything
 * is copied.
 */
#include "game/commands/main/UserAndPollingCommands.hpp"

#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

void ShowCurrentUserInfoCommand::execute() {
    const UserModel& user = *userModel;
    if (user.id() == 0) {
        logcmd("ShowCurrentUserInfoCommand", "User is not specified. Have you ever been logged in?");
        return;
    }
    logcmd("ShowCurrentUserInfoCommand", "* User ID: {}", user.id());
    // A user can have an id and still no current profile, so the pointer is tested.
    if (const ProfileModel* profile = user.currentProfileImmutable())
        logcmd("ShowCurrentUserInfoCommand", "* Profile ID: {}", profile->id());
    else
        logcmd("ShowCurrentUserInfoCommand", "* Profile not specified.");
    // The runtime is an optional injection; without one the copy is skipped.
    if (stage) {
        stage->setClipboard("");
        stage->setClipboard(user.json().dump(2));
    }
    logcmd("ShowCurrentUserInfoCommand", "Full user json is copied to clipboard!");
}

} // namespace mrv
