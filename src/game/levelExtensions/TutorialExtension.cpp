/*
 * Runs the tutorial as a small state machine whose current state is a phase name. The world update
 * moves it on by the player's position, the removal of the barrel leads to the walk to the car,
 * and a cinematic that exits the map ends it. Entering a phase sets its hint, clips and commands,
 * while the clips of the phase before are taken away by name, partly in the update and partly on
 * entry. Listeners on the player's body only collect counters and flags, which are reported
 * together with the phase and the elapsed time on disposal.
 */
#include "game/levelExtensions/TutorialExtension.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/commands/main/StatisticsCommands.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/manipulators/JoystickViews.hpp"
#include "game/views/mediators/audio/GameAudioView.hpp"
#include "game/views/mediators/main/MainOverlayViews.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {
constexpr int kBattleUserId = 4;
} // namespace

TutorialExtension::TutorialExtension() = default;
TutorialExtension::~TutorialExtension() = default;

void TutorialExtension::init() {
    AbstractLevelExtension::init();
    // The body must be looked up before listenToPlayer, which does nothing without one. With no
    // body the first phase still starts, but the position checks never move it on.
    player_ = worldPhysicsModel->playerBodyObjectByUserId(PLAYER_ID);
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &TutorialExtension::onUpdateWorld);
    addMessageListener(CinematicModelMessage::START, this, &TutorialExtension::onCinematicStart);
    addMessageListener(WorldPhysicsModelMessage::INTERACTIVE_OBJECT_REMOVED_FROM_SPACE, this,
                       &TutorialExtension::onPropRemovedFromSpace);
    // The tutorial's bots are this client's own: their bodies are player bodies, announced with the room's bot.
    addMessageListener(WorldRoomModelMessage::BOT_ADDED, this, &TutorialExtension::onBotAdded);
    // A full-screen video that stops, now or later, starts the guidance over.
    addMessageListener(VideoViewMessage::STOPPED, this, &TutorialExtension::startGuidance);
    listenToPlayer(true);
    // Desktop and phones start at once; only a web build waits for its opening video.
    startGuidance();
}

// Adds or removes the three player listeners as a set. The flag makes a repeated call with the
// same value harmless, so each listener is attached at most once and dispose can call this
// whatever happened before.
void TutorialExtension::listenToPlayer(bool on) {
    if (!player_ || on == listeningToPlayer_) return;
    listeningToPlayer_ = on;
    if (on) {
        player_->attackableImmutable().addMessageListener(AttackingMessage::THROW_GRENADE, this,
                                                          &TutorialExtension::onGrenade);
        player_->dyingImmutable().addMessageListener(DyingMessage::KILLED, this, &TutorialExtension::onKilled);
        player_->armedImmutable().addMessageListener(PlayerArmedMessage::WEAPON_CHANGED, this,
                                                     &TutorialExtension::onWeaponChanged);
    } else {
        player_->attackableImmutable().removeMessageListener(AttackingMessage::THROW_GRENADE, this,
                                                             &TutorialExtension::onGrenade);
        player_->dyingImmutable().removeMessageListener(DyingMessage::KILLED, this, &TutorialExtension::onKilled);
        player_->armedImmutable().removeMessageListener(PlayerArmedMessage::WEAPON_CHANGED, this,
                                                        &TutorialExtension::onWeaponChanged);
    }
}

bool TutorialExtension::alternativeControls() const { return settingsModel && settingsModel->alternativeControls(); }

// Runs from init and again whenever a video stops. Each run restarts the time and the first phase,
// while the deaths and the flags for used actions carry on from before.
void TutorialExtension::startGuidance() {
    started_ = true;
    startTimeMs_ = clock ? clock->sinceStartMs() : 0;
    enter("move_right");
    if (gameAudioView) gameAudioView->playMusic("ambientmain");
}

// The key is kept beside the banner because the banner holds the translated text, from which the
// key could not be read back.
void TutorialExtension::hint(const std::string& key) {
    hintKey_ = key;
    showHint(key);
    playLevelSound("hint");
}

void TutorialExtension::clearHint() {
    hintKey_.clear();
    hideHint();
}

void TutorialExtension::placeMovementJoystick() {
    if (!movementJoystickView) return;
    // The joystick sits 120 above the bottom edge: a height of 360, also the fallback without a
    // game layer, gives y = 240.
    const double stageH = gameViewContainer ? gameViewContainer->height() : 360;
    movementJoystickView->setPosition(120, stageH - 120);
    movementJoystickView->forceShow();
}

// A name can be present only once. Adding it again leaves the existing clip where it is, so a clip
// that has to move, such as "arrow_up", must be removed first. The container is kept as a raw
// pointer and has to outlive the entry.
void TutorialExtension::addClip(const std::string& name, DisplayObjectContainer* container, double x, double y) {
    if (!levelBundle || !container || clips_.count(name)) return;
    try {
        std::shared_ptr<TimelineClip> clip = levelBundle->getNewClip(name);
        clip->canvas().setPosition(x, y);
        clip->play();
        container->addChild(clip->canvasPtr());
        frameClock->add(*clip);
        // Stored last, so a clip that could not be created leaves no entry and its later removal
        // is a no-op. The exception is only logged, and the guidance goes on without the clip.
        clips_[name] = {std::move(clip), container};
    } catch (const std::exception& e) {
        log("TutorialExtension", "The hint clip '{}' is missing: {}", name, e.what());
    }
}

void TutorialExtension::removeClip(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return;
    // This copies the pair, so the clip stays alive after its entry is erased. The name may itself
    // be a reference to the key in that entry, as it is when dispose calls this, so it must not be
    // read after the erase.
    auto [clip, container] = it->second;
    clips_.erase(it);
    frameClock->remove(*clip);
    container->removeChild(&clip->canvas());
    clip->dispose();
}

// The phase name is stored first, then the matching branch does its work once. A name without a
// branch changes only the stored phase. Clips given to the screen container use stage coordinates,
// and those given to the effects container use world coordinates.
void TutorialExtension::enter(const std::string& phase) {
    phase_ = phase;
    const double stageW = gameViewContainer ? gameViewContainer->width() : 640;
    const double stageH = gameViewContainer ? gameViewContainer->height() : 360;
    DisplayObjectContainer* screen = gameViewContainer.get();
    DisplayObjectContainer* world = effectsContainer.get();
    if (phase == "move_right") {
        hint("tutorial_move_right");
        addClip("arrow_right", screen, stageW - 10, stageH / 2);
        addClip("joy_right", screen, 150, 70);
        placeMovementJoystick();
    } else if (phase == "jump") {
        hint("tutorial_jump");
        if (!alternativeControls()) addClip("joy_jump", screen, 150, 70);
    } else if (phase == "climb") {
        hint("tutorial_climb");
        addClip("arrow_up", world, 1180, 510);
        addClip("joy_climb", screen, 150, 70);
    } else if (phase == "shoot") {
        auto barrel = worldPhysicsModel->interactiveBodyObjectById("barrel");
        // The clips are placed relative to the barrel: one at (1500, 400) gives px = 1515 and py =
        // 410, so the joystick clip goes to (1415, 310) and the arrow to (1515, 440).
        const double px = barrel ? barrel->positionX() + 15 : 0;
        const double py = barrel ? barrel->positionY() + 10 : 0;
        executeCommandByAlias("inter_enable", Json{{"enable", true}, {"id", "barrel"}, {"userId", PLAYER_ID}});
        if (!alternativeControls()) {
            hint("tutorial_shoot");
            addClip("joy_shoot", world, px - 100, py - 100);
        } else {
            hint("tutorial_shoot_alt");
        }
        addClip("arrow_up", world, px, py + 30);
    } else if (phase == "goto_car") {
        removeClip("joy_shoot");
        removeClip("arrow_up");
        hint("tutorial_stay_alive");
        addClip("arrow_right", screen, stageW - 10, stageH / 2);
    } else if (phase == "kill_bots") {
        removeClip("arrow_right");
        // Set on entry so that the position check in the world update cannot start this phase
        // again on the next frame.
        lastHintShown_ = true;
        hint("tutorial_to_car");
        playLevelSound("car_horn");
    } else if (phase == "complete") {
        clearHint();
        playLevelSound("car_engine");
    }
}

void TutorialExtension::onUpdateWorld() {
    if (!player_) return;
    const double x = player_->positionX();
    const double y = player_->positionY();
    if (!crouchUsed_ && player_->crouchingImmutable().isCrouching()) crouchUsed_ = true;
    if (phase_ == "move_right") {
        // The lower bound is exclusive and the upper one inclusive: x = 350 still waits, while 351
        // and 500 both start the jump phase.
        if (x > 350 && x <= 500) {
            removeClip("joy_right");
            removeClip("arrow_right");
            enter("jump");
        }
    } else if (phase_ == "jump") {
        if (x > 500 && x <= 900) {
            removeClip("joy_jump");
            clearHint();
        } else if (x > 900 && x <= 1200 && y >= 350) {
            // Both position and height count here: at x = 950, y = 400 starts the climb and y =
            // 300 does not.
            enter("climb");
        }
    } else if (phase_ == "climb") {
        // Testing for the clip makes this cleanup run once, on the first frame with y below 350.
        // It must come before the next check, since the shoot phase adds its own "arrow_up" and
        // the name has to be free.
        if (hasClip("joy_climb") && y < 350) {
            removeClip("joy_climb");
            removeClip("arrow_up");
            clearHint();
        }
        if (x > 1280 && x < 2050) enter("shoot");
    } else if (x >= 2050 && !lastHintShown_) {
        // Reached only outside the three phases above. A player who gets to x = 2050 with the
        // barrel still in place goes straight from shooting to this phase, without the walk to the
        // car.
        enter("kill_bots");
    }
}

void TutorialExtension::onCinematicStart() {
    // Other cinematics leave the phase alone; only one that exits the map when it completes counts
    // as the end.
    if (cinematicModel && cinematicModel->exitMapOnComplete()) enter("complete");
}

void TutorialExtension::onPropRemovedFromSpace() {
    if (!listeningToBarrel_) return;
    auto removed = worldPhysicsModel->latestInteractiveObjectRemovedFromSpace();
    if (!removed || removed->id() != "barrel") return;
    // Cleared before the phase changes, so the barrel is handled once and later removals return at
    // the first test.
    listeningToBarrel_ = false;
    enter("goto_car");
}

void TutorialExtension::onBotAdded() {
    // The fourth fighter opens the battle: the music gives way to its sound.
    auto latest = worldPhysicsModel->latestUserAdded();
    // The message does not say who was added, so the latest user is read from the physics model.
    // Other ids, or a missing audio view, leave the music playing.
    if (!latest || latest->userId() != kBattleUserId || !gameAudioView) return;
    log("TutorialExtension", "User {} is in: the battle begins", kBattleUserId);
    gameAudioView->pauseMusic();
    gameAudioView->playSoundEffect("battle", false, 1, levelAssets.get());
}

Json TutorialExtension::statistics() const {
    const std::int64_t now = clock ? clock->sinceStartMs() : 0;
    // The time is in milliseconds: a start at 2000 and a reading at 65000 give 63000. It is 0
    // before the guidance has started.
    return Json{{"currentPhase", phase_},    {"completionTime", started_ && phase_ != "video" ? now - startTimeMs_ : 0},
                {"deaths", deaths_},         {"grenadeUsed", grenadeUsed_},
                {"crouchUsed", crouchUsed_}, {"weaponChanged", weaponChanged_}};
}

void TutorialExtension::dispose() {
    listenToPlayer(false);
    // Each pass erases the first entry, so the loop ends with an empty map and no clip is left on
    // the frame clock or in its container.
    while (!clips_.empty())
        removeClip(clips_.begin()->first);
    log("TutorialExtension", "Tutorial left: {}", statistics().dump());
    // The report has to go out before the base class is disposed, since it uses the base's request
    // and message sending.
    executeCommand(classKey<LogTutorialStatsCommand>(), Json{{"json", statistics()}});
    AbstractLevelExtension::dispose();
}

} // namespace mrv
