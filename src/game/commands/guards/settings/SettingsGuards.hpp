#pragma once
// Conditions on the player's settings.

#include "game/commands/AbstractAppCommand.hpp"

namespace mrv {

class SettingsModel;
class UserModel;

/// The first launch, until the tutorial clears the flag.
class IsInitialLaunchGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<SettingsModel> settingsModel{this};
};

/// Crouching follows the joystick: always for bots, for the player while the setting is on.
class CrouchWithJoystickGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<int> userId{this, "userId"};
    Autowired<UserModel> userModel{this};
    Autowired<SettingsModel> settingsModel{this};
};

} // namespace mrv
