#pragma once
// The guide of the tutorial map: it follows the player's position every frame through a fixed sequence of
// phases (run right, jump, climb, shoot the barrel, go to the car, survive the bots), shows the hint of each
// phase on a banner with its sound and its animated arrow and joystick clips, enables the barrel when the player
// reaches it, and when the map closes reports how far the player got, how long it took and which actions were used.

#include "game/levelExtensions/AbstractLevelExtension.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace mrv {

class Clock;
class DisplayObjectContainer;
class JoystickView;
class PlayerBodyModel;
class SettingsModel;
class TimelineClip;
class TimelineClipBundle;

class TutorialExtension final : public AbstractLevelExtension {
public:
    static constexpr std::string_view ALIAS = "extension_tutorial";
    static constexpr std::int32_t PLAYER_ID = 1;

    TutorialExtension();
    ~TutorialExtension() override;

    void init() override;
    void dispose() override;

    const std::string& currentPhase() const { return phase_; }
    /// The locale key of the latest hint on show; empty while none is.
    const std::string& hintKey() const { return hintKey_; }
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }
    /// The record sent when the map closes.
    Json statistics() const;

private:
    void startGuidance();
    void enter(const std::string& phase);
    void onUpdateWorld();
    void onCinematicStart();
    void onPropRemovedFromSpace();
    void onBotAdded();
    /// Shows the phase's hint with its sound.
    void hint(const std::string& key);
    void clearHint();
    /// The movement joystick, where the platform has one, moved to where the first hint points.
    void placeMovementJoystick();
    void addClip(const std::string& name, DisplayObjectContainer* container, double x, double y);
    void removeClip(const std::string& name);
    void onGrenade() { grenadeUsed_ = true; }
    void onKilled() { ++deaths_; }
    void onWeaponChanged() { weaponChanged_ = true; }
    void listenToPlayer(bool on);
    bool alternativeControls() const;

    Autowired<TimelineClipBundle> levelBundle{this, orElse()};
    Autowired<const SettingsModel> settingsModel{this, orElse()};
    Autowired<Clock> clock{this, orElse()};
    Autowired<DisplayObjectContainer> effectsContainer{this, "effectsContainer", orElse()};
    Autowired<JoystickView> movementJoystickView{this, orElse()};

    std::shared_ptr<const PlayerBodyModel> player_;
    std::string phase_ = "video";
    std::string hintKey_;
    std::int64_t startTimeMs_ = 0;
    bool started_ = false;
    int deaths_ = 0;
    bool grenadeUsed_ = false, crouchUsed_ = false, weaponChanged_ = false;
    bool lastHintShown_ = false;
    bool listeningToBarrel_ = true;
    bool listeningToPlayer_ = false;
    std::map<std::string, std::pair<std::shared_ptr<TimelineClip>, DisplayObjectContainer*>> clips_;
};

} // namespace mrv
