/*
 * Turns touches on the settings screen into lobby messages and shows the settings' values when
 * they change. The view changes no setting itself: a touch only sends a message, and the screen is
 * corrected when the settings model reports a change, with the value read from the model and not
 * from the touch. setUp() subscribes on the screen, the settings model and the app model;
 * dispose() removes the subscriptions on the two models.
 */
#include "game/views/mediators/lobby/SettingsScreenView.hpp"

#include "game/models/settings/SettingsModel.hpp"
#include "game/views/ui/lobby/SettingsScreenUI.hpp"

namespace mrv {

namespace {

// Holds addresses of static messages, which are constant expressions, so the table in setUp() can
// be constexpr.
struct Forward {
    const MessageType* from;
    const MessageType* to;
};

} // namespace

std::shared_ptr<AbstractLobbyUIComponent> SettingsScreenView::createUI() { return uiFactory->get<SettingsScreenUI>(); }

SettingsScreenUI& SettingsScreenView::screen() const { return static_cast<SettingsScreenUI&>(ui()); }

bool SettingsScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::SETTINGS; }

void SettingsScreenView::setUp() {
    using UI = SettingsScreenUIMessage;
    using View = SettingsScreenViewMessage;
    // Touches that carry nothing go on as they are.
    static constexpr Forward forwards[] = {
        {&UI::TOGGLE_SFX, &View::TOGGLE_SFX},
        {&UI::TOGGLE_CONTROLS, &View::TOGGLE_CONTROLS},
        {&UI::TOGGLE_CROUCH, &View::TOGGLE_CROUCH},
        {&UI::SIGN_OUT, &View::SIGN_OUT},
        {&UI::SIGN_IN, &View::SIGN_IN},
    };
    // The target pointer is copied into the listener. Capturing f by reference instead would tie
    // the listener to a loop variable that is gone when the touch comes.
    for (const Forward& f : forwards)
        screen().addMessageListener(*f.from, [this, to = f.to](IMessage&) { notify(*to); });
    // One button, two settings.
    screen().addMessageListener(UI::TOGGLE_SOUND_EFFECTS, [this](IMessage&) {
        // Two separate messages, effects first and then music, so each setting is switched by its
        // own request.
        notify(View::TOGGLE_SOUND_EFFECTS);
        notify(View::TOGGLE_MUSIC);
    });
    screen().addMessageListener(UI::CHANGE_LOCALE, [this](IMessage&) {
        clearMappingData()["localeCode"] = screen().localeCode();
        notify(View::CHANGE_LOCALE, mappingData());
    });

    using S = SettingsModelMessage;
    settingsModel->addMessageListener(S::SFX_CHANGED, this, &SettingsScreenView::sfxChanged);
    // Music and effects share one handler, as they share one button. It reads effects() in both
    // cases, so the button shows the state of the effects.
    settingsModel->addMessageListener(S::MUSIC_CHANGED, this, &SettingsScreenView::soundEffectsChanged);
    settingsModel->addMessageListener(S::SOUND_EFFECTS_CHANGED, this, &SettingsScreenView::soundEffectsChanged);
    settingsModel->addMessageListener(S::ALTERNATIVE_CONTROLS_CHANGED, this, &SettingsScreenView::controlsChanged);
    settingsModel->addMessageListener(S::CROUCH_WITH_JOYSTICK_CHANGED, this, &SettingsScreenView::crouchChanged);
    appModel->addMessageListener(AppModelMessage::SELECTED_MOD_CLEARED, this, &SettingsScreenView::modCleared);
}

void SettingsScreenView::dispose() {
    using S = SettingsModelMessage;
    // This list mirrors the one in setUp() line by line; a subscription added there on either
    // model must be removed here.
    settingsModel->removeMessageListener(S::SFX_CHANGED, this, &SettingsScreenView::sfxChanged);
    settingsModel->removeMessageListener(S::MUSIC_CHANGED, this, &SettingsScreenView::soundEffectsChanged);
    settingsModel->removeMessageListener(S::SOUND_EFFECTS_CHANGED, this, &SettingsScreenView::soundEffectsChanged);
    settingsModel->removeMessageListener(S::ALTERNATIVE_CONTROLS_CHANGED, this, &SettingsScreenView::controlsChanged);
    settingsModel->removeMessageListener(S::CROUCH_WITH_JOYSTICK_CHANGED, this, &SettingsScreenView::crouchChanged);
    appModel->removeMessageListener(AppModelMessage::SELECTED_MOD_CLEARED, this, &SettingsScreenView::modCleared);
    AbstractLobbyStateView::dispose();
}

void SettingsScreenView::sfxChanged() { screen().setSfx(settingsModel->sfx()); }

void SettingsScreenView::soundEffectsChanged() { screen().setSoundEffects(settingsModel->effects()); }

void SettingsScreenView::controlsChanged() { screen().setAlternativeControls(settingsModel->alternativeControls()); }

void SettingsScreenView::crouchChanged() { screen().setCrouchWithJoystick(settingsModel->crouchWithJoystick()); }

} // namespace mrv
