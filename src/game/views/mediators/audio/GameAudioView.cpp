/*
 * Turns the messages of the fighters, the room and the rounds into sounds played through the base
 * class. A handler method that takes a message casts the message's target to the model it knows,
 * directly or through fighterOf(), and stays silent when the cast fails. Sounds with a place in
 * the world get their volume from getVolume() or getVolume2(), while flag, level-up, health-loss
 * and round sounds keep the default full volume. The injected models are optional, so each is
 * tested before use. Music is touched only in onStateChanged().
 */
#include "game/views/mediators/audio/GameAudioView.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/interactive/InteractiveExplosive.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Random.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace mrv {

namespace {

// Multi-kill names are lower-cased here to form their sound ids.
std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower() has undefined behaviour for a negative char,
    // which a non-ASCII byte can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

/// "s_<category>_<weapon>_<what>", the file name of a weapon's sound.
std::string weaponSound(const Weapon& weapon, const char* what) {
    // With category "a", weapon "b" and what "shot" the id is "s_a_b_shot". The names go in as
    // they are, with no change of case, so a sound must be named exactly after its weapon and
    // category.
    return "s_" + std::string(weapon.category().name()) + "_" + std::string(weapon.name()) + "_" + what;
}

} // namespace

// The name selects the display layer whose showing layerShown() reports, and so decides when
// level-up and health-loss sounds may be heard.
GameAudioView::GameAudioView()
    : AudioView("gameViewContainer") {}

// Defined here, where the model types that the header only forward-declares are complete.
GameAudioView::~GameAudioView() = default;

void GameAudioView::initView() {
    AudioView::initView();
    addMessageListener(ReloadingMessage::RELOAD, this, &GameAudioView::onReload);
    addMessageListener(AttackingMessage::ATTACK, this, &GameAudioView::onAttack);
    addMessageListener(AttackingMessage::THROW_GRENADE, this, &GameAudioView::onThrowGrenade);
    addMessageListener(AttackingMessage::UNARMED_ATTACK, this, &GameAudioView::onUnarmedAttack);
    addMessageListener(SufferingMessage::DAMAGED, this, &GameAudioView::onDamaged);
    addMessageListener(DyingMessage::KILLED, this, &GameAudioView::onKilled);
    addMessageListener(ExplosiveMessage::EXPLODE, this, &GameAudioView::onExplosiveExplode);
    addMessageListener(InteractiveExplosiveMessage::EXPLODE, this, &GameAudioView::onPropExplode);
    addMessageListener(InteractiveExplosiveMessage::DAMAGED, this, &GameAudioView::onPropDamaged);
    addMessageListener(CollectingMessage::COLLECT_ITEM_SUCCESS, this, &GameAudioView::onCollect);
    addMessageListener(ConditionModelMessage::MULTI_KILL_CHANGED, this, &GameAudioView::onMultiKill);
    addMessageListener(ConditionModelMessage::HAS_FLAG_CHANGED, this, &GameAudioView::onHasFlag);
    addMessageListener(WorldRoomModelMessage::ENEMY_FLAG_DELIVERED, [this](IMessage&) { playSound("flag_delivered"); });
    addMessageListener(RoundModelMessage::STATE_CHANGED, this, &GameAudioView::onStateChanged);
    // The addresses are compared because both names may denote one message object. The line above
    // then already hears the sub-rounds, and a second registration would be for the same message.
    if (&SubRoundModelMessage::STATE_CHANGED != &RoundModelMessage::STATE_CHANGED)
        addMessageListener(SubRoundModelMessage::STATE_CHANGED, this, &GameAudioView::onStateChanged);
    addMessageListener(InGameUIViewMessage::SUB_ROUND_TIMER_EXPIRED, [this](IMessage&) { playSound("zero_zone"); });
    // Heard on every message but acted on only while the game layer is shown, so nothing is held between rounds.
    addMessageListener(ConditionModelMessage::LEVEL_CHANGED, this, &GameAudioView::levelChanged);
    addMessageListener(SocketCommunicatorModelMessage::RESPONSE, this, &GameAudioView::socketResponse);
}

// The level belongs to a ConditionModel, whose parent is the user's room record. That record is
// compared by address with the one the room holds for the local user, so both must be the same
// object. The null test on the record keeps a failed cast from matching a lookup that finds
// nobody. Spectators hear nothing.
void GameAudioView::levelChanged(IMessage& m) {
    if (!layerShown() || !userModel_ || userModel_->isSpectator() || !worldRoomModel_) return;
    const auto* condition = dynamic_cast<const ConditionModel*>(m.target());
    const auto* record = condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
    // Only the local player's own level-up is heard.
    if (record && record == worldRoomModel_->getPlayerByIdImmutable(userModel_->id())) playSound("levelup");
}

// The handler takes no message: it reads the id of the response from the socket model, so it
// relies on the model still holding that response while its listeners run.
void GameAudioView::socketResponse() {
    if (!layerShown() || !socketModel_ || !worldRoomModel_ || worldRoomModel_->gameType() != &GameType::ELIMINATION)
        return;
    if (socketModel_->responseActionId() == SocketAction::HEALTH_UPDATE.id()) playSound("health_decrease");
}

// Volume falls in a straight line with the distance from the middle of the screen. Without a world
// container the middle is (400, 225), from the default 800 by 450 screen.
double GameAudioView::getVolume2(double x, double y) const {
    double width = 800, height = 450, offsetX = 0, offsetY = 0, scale = 1;
    if (worldContainer_) {
        if (const Stage* stage = worldContainer_->stage()) {
            width = stage->stageWidth();
            height = stage->stageHeight();
        }
        offsetX = worldContainer_->x();
        offsetY = worldContainer_->y();
        // A scale of zero or less is ignored and 1 stays in use, since the scale is a divisor
        // below.
        if (worldContainer_->scaleX() > 0) scale = worldContainer_->scaleX();
    }
    // The screen's middle in world units: the world is scaled to the stage, so its offset is too.
    const double cx = (width / 2 - offsetX) / scale, cy = (height / 2 - offsetY) / scale;
    // For example, a 1000 by 600 stage with the world at (-500, -200) and scale 2 has its middle
    // at (500, 250). A sound at (900, 250) is 400 units away and gets (100 - 50) / 100 = 0.5.
    const double d = std::hypot(x - cx, y - cy);
    // (100 - d/8)/100 rather than 1 - d/800, which falls just below the audible floor at 720.
    return std::max(0.0, (100 - d / (hearingRange / 100)) / 100);
}

// Only a fighter can be the local player's, so other bodies go straight to the distance rule.
// Without a user model the own fighter fades with distance too.
double GameAudioView::getVolume(const BodyModel& body) const {
    if (const auto* fighter = dynamic_cast<const UserBodyModel*>(&body))
        if (userModel_ && fighter->userId() == userModel_->id()) return 1;
    return getVolume2(body.positionX(), body.positionY());
}

// Picks the number of a sound variant, counted from 1 as in the sound ids. With count 3 a draw of
// 0.5 gives floor(1.5) + 1 = 2, and a draw from 0 up to but not including 1 stays within 1 to
// count.
int GameAudioView::randomUpTo(int count) const {
    const double r = gameRandom_ ? gameRandom_->next() : fallbackRandom().next();
    return 1 + static_cast<int>(std::floor(r * count));
}

// Fighter messages come from a component of the fighter, not from the fighter itself, so the body
// is reached through the component. The result is null for any other target, and callers must test
// it.
const UserBodyModel* GameAudioView::fighterOf(IMessage& m) const {
    const auto* component = dynamic_cast<const AbstractUserControllable*>(m.target());
    return component ? component->userObjectImmutable() : nullptr;
}

void GameAudioView::onReload(IMessage& m) {
    const UserBodyModel* fighter = fighterOf(m);
    if (!fighter) return;
    if (const Weapon* weapon = fighter->armedImmutable().currentWeapon())
        playSound(weaponSound(*weapon, "reload"), false, getVolume(*fighter));
}

// Impact and shot are independent: an attack without a current weapon can still sound an impact.
// Both use the attacker's volume, so a hit on a ragdoll is heard from where the shooter stands.
void GameAudioView::onAttack(IMessage& m) {
    const auto* attacking = dynamic_cast<const Attacking*>(m.target());
    const UserBodyModel* fighter = fighterOf(m);
    if (!attacking || !fighter) return;
    const double volume = getVolume(*fighter);
    const auto& ragdollHits = attacking->attackPointsRagDollHit();
    // One hit is enough and several count as one: hits of {false, true, true} play a single
    // impact.
    if (std::find(ragdollHits.begin(), ragdollHits.end(), true) != ragdollHits.end())
        playSound("flesh_impact_bullet_" + std::to_string(randomUpTo(3)), false, volume);
    if (const Weapon* weapon = fighter->armedImmutable().currentWeapon())
        playSound(weaponSound(*weapon, "shot"), false, volume);
}

void GameAudioView::onThrowGrenade(IMessage& m) {
    if (const UserBodyModel* fighter = fighterOf(m)) playSound("s_grenade_shot", false, getVolume(*fighter));
}

// This is the sound of the punch itself; the blow landing is sounded by onDamaged() from the
// victim's place.
void GameAudioView::onUnarmedAttack(IMessage& m) {
    if (const UserBodyModel* fighter = fighterOf(m))
        playSound("s_unarmed_punch_shot_" + std::to_string(randomUpTo(2)), false, getVolume(*fighter));
}

void GameAudioView::onDamaged(IMessage& m) {
    const UserBodyModel* victim = fighterOf(m);
    if (!victim) return;
    const Suffering& suffering = victim->sufferingImmutable();
    const double victimVolume = getVolume(*victim);
    // The critical sound comes on top of the ordinary hit sound below and is heard from the
    // attacker's place.
    if (suffering.isCritical()) {
        // The attacker may have left the world already: then the hit is heard where it landed.
        const UserBodyModel* attacker = suffering.sufferedBy();
        playSound("critical", false, attacker ? getVolume(*attacker) : victimVolume);
    }
    // Attack types are compared by address. A missing type counts as not unarmed and gets the
    // bullet impact.
    const AttackType* type = suffering.attackType();
    const bool unarmed = type && type == &AttackType::UNARMED();
    playSound((unarmed ? "unarmed_hit_" : "flesh_impact_bullet_") + std::to_string(randomUpTo(3)), false, victimVolume);
}

void GameAudioView::onKilled(IMessage& m) {
    const UserBodyModel* dead = fighterOf(m);
    if (!dead) return;
    const Dying& dying = dead->dyingImmutable();
    const double volume = getVolume(*dead);
    // A head kill adds the voice to the two death sounds below. It is heard from the killer's
    // place, or from the victim's when there is no killer to ask.
    if (dying.killedIntoBodyPart() == &BodyPart::HEAD) {
        const UserBodyModel* killer = dying.killedBy();
        playSound("headshot_voice", false, killer ? getVolume(*killer) : volume);
    }
    playSound("flesh_ripped", false, volume);
    playSound("dravik_death_" + std::to_string(randomUpTo(5)), false, volume);
}

void GameAudioView::onExplosiveExplode(IMessage& m) {
    const auto* explosive = dynamic_cast<const Explosive*>(m.target());
    if (!explosive) return;
    // The position recorded for the explosion is used, not that of a body, so there is no
    // full-volume case for the local player here.
    const auto& at = explosive->explosionPosition();
    const AttackType* type = explosive->attackType();
    const bool snow = type && type == &AttackType::SNOW_BLASTER_GRENADE();
    playSound(snow ? "s_explosion_snow_blaster" : "s_explosion", false, getVolume2(at.x, at.y));
}

void GameAudioView::onPropExplode(IMessage& m) {
    const auto* explosive = dynamic_cast<const InteractiveExplosive*>(m.target());
    const auto* body = explosive ? explosive->controllableObjectImmutable() : nullptr;
    if (body) playSound("s_explosion", false, getVolume2(body->positionX(), body->positionY()));
}

void GameAudioView::onPropDamaged(IMessage& m) {
    const auto* explosive = dynamic_cast<const InteractiveExplosive*>(m.target());
    const auto* body = explosive ? explosive->controllableObjectImmutable() : nullptr;
    if (body)
        playSound("ricochet_" + std::to_string(randomUpTo(3)), false, getVolume2(body->positionX(), body->positionY()));
}

// An item without a sound of its own, or a null type, keeps "item_picked".
void GameAudioView::onCollect(IMessage& m) {
    const UserBodyModel* collector = fighterOf(m);
    if (!collector) return;
    const MapItemType* type = collector->collectingImmutable().lastCollectedItemType();
    const char* sound = "item_picked";
    if (type == &MapItemType::MEDKIT)
        sound = "health";
    else if (type == &MapItemType::POWER_UP_DAMAGE)
        sound = "power_up_damage";
    else if (type == &MapItemType::POWER_UP_DEFENCE)
        sound = "power_up_defence";
    else if (type == &MapItemType::POWER_UP_INVISIBILITY)
        sound = "power_up_invisible";
    else if (type == &MapItemType::POWER_UP_SPEED)
        sound = "power_up_speed";
    playSound(sound, false, getVolume(*collector));
}

void GameAudioView::onMultiKill(IMessage& m) {
    const auto* condition = dynamic_cast<const ConditionModel*>(m.target());
    const auto* record = condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
    // A null multi-kill is silent, so a change back to none plays nothing.
    if (!record || !condition->multiKill() || !worldPhysicsModel_) return;
    // A combo of a user without a fighter has no place to be heard from.
    auto body = worldPhysicsModel_->userBodyObjectByUserId(record->identityModelImmutable().id());
    if (!body) return;
    playSound("combo_" + lower(condition->multiKill()->name()), false, getVolume(*body));
}

// Only gaining the flag is heard; the same message with the flag gone is silent. The carrier is
// not compared with the local player, so the sound plays for any user.
void GameAudioView::onHasFlag(IMessage& m) {
    const auto* condition = dynamic_cast<const ConditionModel*>(m.target());
    if (condition && condition->hasFlag()) playSound("flag_captured");
}

void GameAudioView::onStateChanged(IMessage& m) {
    const auto* round = dynamic_cast<const RoundModel*>(m.target());
    // A round without a previous state is only being set up and stays silent. A sub-round passes
    // this test even when the cast to RoundModel gives null.
    if (!round || !round->prevState()) {
        if (!dynamic_cast<const SubRoundModel*>(m.target())) return;
    }
    // This branch must return at its end: the round pointer may be null for a sub-round, and the
    // code after it uses the pointer unchecked.
    if (const auto* sub = dynamic_cast<const SubRoundModel*>(m.target())) {
        // The first step out of UNDEFINED is silent, so a sub-round going straight from UNDEFINED
        // to STARTED plays no start sound.
        if (sub->prevState() == &RoundState::UNDEFINED) return;
        // In the last sub-round both sounds are left out.
        if (worldRoomModel_ && worldRoomModel_->lastSubRound()) return;
        if (sub->currentState() == &RoundState::STARTED)
            playSound("sub_round_start");
        else if (sub->currentState() == &RoundState::FINISHED)
            playSound("sub_round_finish");
        return;
    }
    if (round->currentState() == &RoundState::STARTED) {
        if (!isPlayingList())
            playSound("round_start");
        else if (!hasMusicChannel())
            playMusicPlayList(engineStaticBaseURL() + "/static/music/soundtracks");
    } else if (round->currentState() == &RoundState::FINISHED) {
        // The music is stopped before the closing sound is asked for, so the two do not overlap.
        stopMusic();
        const WorldRoomModel* room = worldRoomModel_ ? worldRoomModel_.get() : nullptr;
        // A mission is lost only when its completion data is there and shows 0 stars. One star,
        // missing data or another game type gives "round_finish".
        const bool missionLost = room && room->missionCompleteData() && room->gameType() == &GameType::MISSION &&
                                 room->missionCompleteData()->stars() == 0;
        playSound(missionLost ? "mission_failed" : "round_finish");
    }
}

} // namespace mrv
