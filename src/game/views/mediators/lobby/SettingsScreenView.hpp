#pragma once
// The mediator of the settings screen: each touch becomes the lobby message of that setting, the one music
// button switching both the music and the music-like effects, and the screen follows the settings as they change.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class SettingsModel;
class SettingsScreenUI;

struct SettingsScreenViewMessage {
    static constexpr MessageType CHANGE_LOCALE{"CHANGE_LOCALE"};
    static constexpr MessageType TOGGLE_MUSIC{"TOGGLE_MUSIC"};
    static constexpr MessageType TOGGLE_SOUND_EFFECTS{"TOGGLE_SOUND_EFFECTS"};
    static constexpr MessageType TOGGLE_SFX{"TOGGLE_SFX"};
    static constexpr MessageType TOGGLE_CROUCH{"TOGGLE_CROUCH"};
    static constexpr MessageType TOGGLE_CONTROLS{"TOGGLE_CONTROLS"};
    static constexpr MessageType SIGN_OUT{"SIGN_OUT"};
    static constexpr MessageType SIGN_IN{"SIGN_IN"};
};

class SettingsScreenView final : public AbstractLobbyStateView {
public:
    void dispose() override;
    SettingsScreenUI& screen() const;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;

private:
    void sfxChanged();
    void soundEffectsChanged();
    void controlsChanged();
    void crouchChanged();
    void modCleared() { refreshIfShown(); }

    Autowired<const SettingsModel> settingsModel{this};
};

using ISettingsScreenView = SettingsScreenView;

} // namespace mrv
