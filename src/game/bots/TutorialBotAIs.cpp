/*
 * Implements the auto-aim AI and the tutorial bystanders. Auto-aim searches on the seldom update
 * for a victim its aim ray can reach, and on the frequent update keeps the sight on the one it
 * kept. The bystanders share a chat timer that starts after a delay each of them chooses and
 * speaks a random line on every tick. One of them ignores the fight until it is damaged, then
 * drops the chatter and runs the base bot's updates.
 */
#include "game/bots/TutorialBotAIs.hpp"

#include "devkit/timer/Timer.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Random.hpp"

#include <array>
#include <numbers>
#include <stdexcept>

namespace mrv {

namespace {

constexpr double pi = std::numbers::pi;

constexpr std::array<const char*, 5> brushOffs = {"Leave me alone.", "Not now, I'm busy.", "Go bother someone else.",
                                                  "Do I look like a target?", "Walk away, rookie."};
constexpr std::array<const char*, 5> smallTalk = {
    "Nice weather for target practice.", "Did I leave the stove on?", "My cousin once jumped that ladder.",
    "They say the canteen serves soup today.", "I used to be fast, you know."};

template <std::size_t N>
std::string pick(const std::array<const char*, N>& list, Random& random) {
    return list[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(N)))];
}

} // namespace

// Auto-aim.

bool AutoAimAI::canThrowGrenade() const {
    // Needs a victim, at least one grenade and a distance strictly between 100 and 400: 101
    // passes, 100 and 400 do not.
    if (!victimBodyModel_) return false;
    const RoomUserModel* player = roomPlayer();
    const double distance = distanceToVictim();
    return player && player->conditionModelImmutable().totalGrenades() >= 1 && distance > 100 && distance < 400;
}

// Tries enemies one by one until the ray hits. Each round picks a victim outside
// enemyBehindSightList_, aims at it, casts the ray and reads the result at once. A blocked victim
// joins the list, so the next round picks another. With two enemies, both behind a wall, the
// second miss brings the list to 2 and ends the search.
void AutoAimAI::updateSeldom() {
    // Noted before the search moves the aim, because resetAim later levels the sight towards this
    // side.
    isRotatedLeft_ = isRotatedLeft();
    victimBodyModel_.reset();
    enemyBehindSightList_.clear();
    const double range = currentWeaponMaxAttackDistance();
    while (true) {
        if (!victimBodyModel_) chooseVictim(&enemyBehindSightList_, range, aimToObjects_);
        if (!victimBodyModel_) break;
        aimToVictim(0, false);
        castRay();
        if (getRayCastResultIsUser() || (aimToObjects_ && getRayCastResultIsObject())) {
            enemyBehindSightList_.clear();
            // The victim is kept on this way out; updateFrequent follows it until the next search.
            return;
        }
        enemyBehindSightList_.push_back(victimBodyModel_);
        victimBodyModel_.reset();
        // Ends the loop once as many victims were rejected as there are enemies. The list is
        // emptied on each way out, so it does not keep bodies alive between searches.
        if (enemyBehindSightList_.size() >= enemyBodyModelList_.size()) {
            enemyBehindSightList_.clear();
            if (isAiming()) {
                resetAim();
                stopAiming();
            }
            return;
        }
    }
    enemyBehindSightList_.clear();
    if (isAiming()) {
        resetAim();
        stopAiming();
    }
}

void AutoAimAI::updateFrequent() {
    if (!victimBodyModel_) return;
    const auto* user = dynamic_cast<const UserBodyModel*>(victimBodyModel_.get());
    // The death test applies to users only; an object counts as a target for as long as it is in
    // space.
    if (victimBodyModel_->isInSpace() && (user == nullptr || !user->isDead()))
        aimToVictim(0, true);
    else
        victimBodyModel_.reset();
}

// Aims only at what lies ahead of the ray's origin; a victim behind it, or at the same x, gives
// the level angle of the side faced. The vector runs from victim to origin, so pi is added to turn
// it round. With the origin at (0, 0) and the victim at (100, 100), atan2(-100, -100) is -3pi/4,
// and adding pi gives pi/4.
double AutoAimAI::getAngleToVictim(int error) {
    const double tx = victimBodyModel_->worldCenterOfMassX();
    const double ty = victimBodyModel_->worldCenterOfMassY();
    const auto& armed = body()->armedImmutable();
    const double ox = armed.rayOriginX();
    const double oy = armed.rayOriginY();
    const bool left = isRotatedLeft();
    if ((left && ox > tx) || (!left && ox < tx)) {
        double angle = std::atan2(oy - ty, ox - tx) + pi;
        // An error of 30 shifts the angle by -30 to +29 whole degrees; 0 skips the draw, whose
        // range would be empty.
        if (error > 0) angle += (-error + randomInt(2 * error)) * pi / 180;
        return angle;
    }
    return left ? pi : 0.0;
}

void AutoAimAI::resetAim() { aim(isRotatedLeft_ ? pi : 0.0); }

// Tutorial bystanders.

double AbstractTutorialChattingAI::getChatStartDelay() { throw std::logic_error("override"); }

// Like the start delay, this must be answered by each concrete bystander; a missing answer throws
// at the first call.
std::string AbstractTutorialChattingAI::getChatMessage() { throw std::logic_error("override"); }

// The timer is created stopped, and the delayed call starts it, so the first line comes 6 s after
// the start delay has passed. The delay comes from a virtual hook, so this cannot move into the
// constructor.
void AbstractTutorialChattingAI::init() {
    BaseBotAI::init();
    FrameClock& clock = frameClock();
    chatTimer_ = std::make_unique<Timer>(clock, 6000);
    chatTick_ = chatTimer_->on(TimerEvent::TIMER, [this](Event&) {
        // A dead bot skips its line, but the timer runs on and chat resumes after a respawn.
        if (body() && !body()->isDead()) chat(getChatMessage());
    });
    startChatDelayedCall_ = clock.delayCall(getChatStartDelay(), [this] {
        // The chat may have been ended during the start delay, for instance by damage, and then
        // there is no timer left to start.
        if (chatTimer_) chatTimer_->start();
    });
}

void AbstractTutorialChattingAI::resetChatTimer() {
    chatTick_.reset();
    chatTimer_.reset();
}

void AbstractTutorialChattingAI::dispose() {
    resetChatTimer();
    startChatDelayedCall_.reset();
    BaseBotAI::dispose();
}

// Until killVictim_ is set, neither update reaches the base bot, so it does not steer, choose a
// victim or attack.
void TutorialAttackOnPlayerMoveAI::updateFrequent() {
    if (killVictim_) BaseBotAI::updateFrequent();
}

void TutorialAttackOnPlayerMoveAI::updateSeldom() {
    if (killVictim_) BaseBotAI::updateSeldom();
}

std::string TutorialAttackOnPlayerMoveAI::getChatMessage() { return pick(brushOffs, random()); }

void TutorialAttackOnPlayerMoveAI::onRespawn() {
    BaseBotAI::onRespawn();
    holsterLeft();
}

// Damage to the bot is the trigger, and only the first hit counts. The chat timer goes before the
// shout, so no brush-off follows it. A respawn does not clear killVictim_, so the bot stays
// hostile in its later lives.
void TutorialAttackOnPlayerMoveAI::onDamaged() {
    if (killVictim_) return;
    killVictim_ = true;
    resetChatTimer();
    chat("Freeze!");
}

std::string TutorialStandAndChatAI::getChatMessage() { return pick(smallTalk, random()); }

// The base step runs first, then the weapon is holstered to the right, where the other bystander
// holsters to the left.
void TutorialStandAndChatAI::onRespawn() {
    BaseBotAI::onRespawn();
    holsterRight();
}

} // namespace mrv
