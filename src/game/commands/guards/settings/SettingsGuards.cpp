/*
 * Reads the launch flag and the joystick crouch setting, the latter only when userId is the
 * player's own id.
 */
#include "game/commands/guards/settings/SettingsGuards.hpp"

#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

bool IsInitialLaunchGuards::allows() const { return settingsModel->initialLaunch(); }

bool CrouchWithJoystickGuards::allows() const {
    return *userId != userModel->id() || settingsModel->crouchWithJoystick();
}

} // namespace mrv
