/*
 * Setters for the flags hand their field to one of two private helpers: change() ignores an equal
 * value, while always() stores and announces every call. Both end in notify(), which sends the
 * message with an empty body, so a listener learns the new value by calling the getter. These
 * setters return the model itself, which lets calls be chained. The language is text rather than a
 * flag, so its setter stands outside the two helpers.
 */
#pragma once
// The player's settings: sound switches, control options, language, the first-launch and consent flags, whether
// bots fill rooms, and three debugging switches. A snapshot model: the persistent members are saved in the slot
// "lq_settings_snapshot" after every change and restored once at start-up.

#include "core/mvc/model/Model.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <functional>
#include <string>
#include <vector>

namespace mrv {

class Runtime;

struct SettingsModelMessage {
    static constexpr MessageType INITIAL_LAUNCH_CHANGED{"INITIAL_LAUNCH_CHANGED"};
    static constexpr MessageType MUSIC_CHANGED{"MUSIC_CHANGED"};
    static constexpr MessageType SFX_CHANGED{"SFX_CHANGED"};
    static constexpr MessageType SOUND_EFFECTS_CHANGED{"SOUND_EFFECTS_CHANGED"};
    static constexpr MessageType CROUCH_WITH_JOYSTICK_CHANGED{"CROUCH_WITH_JOYSTICK_CHANGED"};
    static constexpr MessageType ALTERNATIVE_CONTROLS_CHANGED{"ALTERNATIVE_CONTROLS_CHANGED"};
    static constexpr MessageType SHOW_GAME_EVENTS_CHANGED{"SHOW_GAME_EVENTS_CHANGED"};
    static constexpr MessageType SHOW_VISUALS_CHANGED{"SHOW_VISUALS_CHANGED"};
    static constexpr MessageType LOCALE_CHANGED{"LOCALE_CHANGED"};
    static constexpr MessageType POPULATED{"POPULATED"};
    static constexpr MessageType IS_SIGNED_IN_CHANGED{"IS_SIGNED_IN_CHANGED"};
    static constexpr MessageType IS_FIRST_SIGN_IN_CHANGED{"IS_FIRST_SIGN_IN_CHANGED"};
    static constexpr MessageType RATE_US_IS_SHOWN_CHANGED{"RATE_US_IS_SHOWN_CHANGED"};
    static constexpr MessageType INITIAL_TUTORIAL_STARTED_CHANGED{"INITIAL_TUTORIAL_STARTED_CHANGED"};
    static constexpr MessageType PRIVACY_POLICY_ACCEPTED_CHANGED{"PRIVACY_POLICY_ACCEPTED_CHANGED"};
    static constexpr MessageType BOT_CAN_MOVE_UPDATED{"BOT_CAN_MOVE_UPDATED"};
    static constexpr MessageType BOT_CAN_ATTACK_UPDATED{"BOT_CAN_ATTACK_UPDATED"};
    static constexpr MessageType ENABLED_BOTS_CHANGED{"ENABLED_BOTS_CHANGED"};
};

class SettingsModel final : public AbstractSnapshotObjectModelImmutable {
public:
    // Stored settings are found under this exact name, so changing it would start existing players
    // from the defaults below.
    static constexpr std::string_view SLOT = "lq_settings_snapshot";

    bool initialLaunch() const { return initialLaunch_; }
    bool sfx() const { return sfx_; }
    bool music() const { return music_; }
    bool effects() const { return effects_; }
    bool crouchWithJoystick() const { return crouchWithJoystick_; }
    bool alternativeControls() const { return alternativeControls_; }
    bool showGameEvents() const { return showGameEvents_; }
    bool showVisuals() const { return showVisuals_; }
    const std::string& localeCode() const { return localeCode_; }
    bool rateUsIsShown() const { return rateUsIsShown_; }
    bool initialTutorialStarted() const { return initialTutorialStarted_; }
    bool privacyPolicyAccepted() const { return privacyPolicyAccepted_; }
    bool botCanMove() const { return botCanMove_; }
    bool botCanAttack() const { return botCanAttack_; }
    // This getter, setEnabledBots() and the message ENABLED_BOTS_CHANGED all belong to the one
    // field enableBots_.
    bool enableBots() const { return enableBots_; }

    SettingsModel& setInitialLaunch(bool v) {
        return change(initialLaunch_, v, SettingsModelMessage::INITIAL_LAUNCH_CHANGED);
    }
    SettingsModel& setSfx(bool v) { return change(sfx_, v, SettingsModelMessage::SFX_CHANGED); }
    SettingsModel& setMusic(bool v) { return change(music_, v, SettingsModelMessage::MUSIC_CHANGED); }
    // Independent of setSfx(): this one writes effects_ and sends SOUND_EFFECTS_CHANGED, so a
    // listener to SFX_CHANGED alone does not hear it.
    SettingsModel& setEffects(bool v) { return change(effects_, v, SettingsModelMessage::SOUND_EFFECTS_CHANGED); }
    SettingsModel& setCrouchWithJoystick(bool v) {
        return change(crouchWithJoystick_, v, SettingsModelMessage::CROUCH_WITH_JOYSTICK_CHANGED);
    }
    SettingsModel& setAlternativeControls(bool v) {
        return change(alternativeControls_, v, SettingsModelMessage::ALTERNATIVE_CONTROLS_CHANGED);
    }
    SettingsModel& setShowGameEvents(bool v) {
        return change(showGameEvents_, v, SettingsModelMessage::SHOW_GAME_EVENTS_CHANGED);
    }
    SettingsModel& setShowVisuals(bool v) {
        return change(showVisuals_, v, SettingsModelMessage::SHOW_VISUALS_CHANGED);
    }
    SettingsModel& setLocaleCode(const std::string& code);
    // Goes through always(), so passing true when the flag is already true still sends the
    // message; a listener must tolerate repeats.
    SettingsModel& setRateUsIsShown(bool v) {
        return always(rateUsIsShown_, v, SettingsModelMessage::RATE_US_IS_SHOWN_CHANGED);
    }
    SettingsModel& setInitialTutorialStarted(bool v) {
        return change(initialTutorialStarted_, v, SettingsModelMessage::INITIAL_TUTORIAL_STARTED_CHANGED);
    }
    SettingsModel& setPrivacyPolicyAccepted(bool v) {
        return change(privacyPolicyAccepted_, v, SettingsModelMessage::PRIVACY_POLICY_ACCEPTED_CHANGED);
    }
    // The two bot switches and setEnabledBots() announce each call, even one that leaves the value
    // as it was.
    SettingsModel& setBotCanMove(bool v) { return always(botCanMove_, v, SettingsModelMessage::BOT_CAN_MOVE_UPDATED); }
    SettingsModel& setBotCanAttack(bool v) {
        return always(botCanAttack_, v, SettingsModelMessage::BOT_CAN_ATTACK_UPDATED);
    }
    SettingsModel& setEnabledBots(bool v) { return always(enableBots_, v, SettingsModelMessage::ENABLED_BOTS_CHANGED); }

    /// The eleven persistent members.
    Json snapshot() const override;
    /// Applies a stored object without change messages (null changes nothing) and then sends POPULATED.
    SettingsModel& setSnapshot(const Json& snapshot) override;

    /// Where the user's preferred languages come from when a stored object names no language (the runtime's list
    /// by default).
    void setPreferredLanguages(std::function<std::vector<std::string>()> source) { languages_ = std::move(source); }

    void init() override;

private:
    // An equal value returns early and sends nothing: sfx_ starts as true, so setSfx(true) is
    // silent, while setSfx(false) stores false and sends SFX_CHANGED. The field is written before
    // the message goes out, so a listener that calls the getter sees the new value.
    SettingsModel& change(bool& field, bool value, const MessageType& type) {
        if (field == value) return *this;
        field = value;
        notify(type);
        return *this;
    }
    // Has no equality test: botCanMove_ starts as true, and setBotCanMove(true) still sends
    // BOT_CAN_MOVE_UPDATED. Here too the store comes before the message.
    SettingsModel& always(bool& field, bool value, const MessageType& type) {
        field = value;
        notify(type);
        return *this;
    }
    void notify(const MessageType& type) { dispatchMessage(type, {}, true); }

    // The dependency is optional because orElse() names no substitute, so code that uses it must
    // cope with null.
    Autowired<Runtime> stage_{this, "nativeStage", orElse()};
    // Starts empty, and calling an empty std::function throws std::bad_function_call, so it must
    // be filled or tested before the call.
    std::function<std::vector<std::string>()> languages_;

    // Starts as true so that a player without stored settings counts as launching for the first
    // time.
    bool initialLaunch_ = true;
    bool sfx_ = true;
    bool music_ = true;
    bool effects_ = true;
    bool crouchWithJoystick_ = false;
    bool alternativeControls_ = false;
    bool showGameEvents_ = true;
    bool showVisuals_ = true;
    // Stays in force until a stored object or setLocaleCode() replaces it.
    std::string localeCode_ = "en";
    bool rateUsIsShown_ = false;
    bool initialTutorialStarted_ = false;
    // Consent starts as not given; it has to come from setPrivacyPolicyAccepted() or from a
    // restored object.
    bool privacyPolicyAccepted_ = false;
    bool botCanMove_ = true;
    bool botCanAttack_ = true;
    bool enableBots_ = true;
};

using ISettingsModel = SettingsModel;
using ISettingsModelImmutable = const SettingsModel;

} // namespace mrv
