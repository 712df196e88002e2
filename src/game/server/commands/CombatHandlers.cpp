/*
 * Handles the attack requests of the in-process server, applying damage while it writes the
 * answer. A handler reads the request into its reqVo, which sets userId, then builds the frame in
 * helper, and passResponseBytes sends it on. For attacks that can hurt, writeDamagedUser changes
 * the victim and appends the result in one step, collecting the dead in userToKillIdList. The
 * death-action passResponseBytes then turns that list into lives, frags and scores and appends the
 * kill summary. Reading must come first, and writeResponseData must precede the handler's own
 * fields, because it clears helper.
 */
#include "game/server/commands/CombatHandlers.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/Team.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/skill/SkillsModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"

#include <algorithm>
#include <stdexcept>

namespace mrv {

namespace {
// The comparison with this window is strict: a kill 3999 ms after the last update continues the
// series, one at 4000 ms starts a new one.
constexpr int kMultiKillWindowMs = 4000;
}

// --- Movement base -----------------------------------------------------------------------------------------------

void AbstractHandleMovementRequestCommand::writeResponseData() {
    AbstractHandleRoomPlayerRequestCommand::writeResponseData();
    writeTransform();
}

// The order and width of these writes are the wire layout, so the reader of the answer has to take
// the fields in the same sequence. The direction is narrowed to one signed byte.
void AbstractHandleMovementRequestCommand::writeTransform() {
    const ReqTransformVo& t = transformVo();
    helper.writeInt8(static_cast<std::int8_t>(t.direction));
    helper.writeFloat32(t.armRotation);
    helper.writeFloat32(t.x);
    helper.writeFloat32(t.y);
    helper.writeFloat32(t.vx);
    helper.writeFloat32(t.vy);
    helper.writeBoolean(t.isClimbing);
    helper.writeBoolean(t.isCrouching);
}

// --- Death-action base -------------------------------------------------------------------------------------------

AbstractHandleDeathActionRequestCommand::AbstractHandleDeathActionRequestCommand() { userToKillIdList.reserve(16); }
AbstractHandleDeathActionRequestCommand::~AbstractHandleDeathActionRequestCommand() = default;

// A subclass that calls judgeHit or writeDamagedUser has to override this. The miss handler does
// neither, so it can leave the throwing version in place.
int AbstractHandleDeathActionRequestCommand::calculateDamage(int, double) { throw std::logic_error("Override!"); }

// Tries the requester's profile first and falls back to the room user's current weapon, which
// serves a user without a profile or a selected weapon. A room user whose weapon id is not in the
// catalogue is an error and throws, which judgeHit relies on to stop a request early.
int AbstractHandleDeathActionRequestCommand::getSelectedUserWeaponDamage() const {
    if (const UserModel* user = userListModel->getImmutable(userId)) {
        if (const ProfileModel* profile = user->currentProfileImmutable())
            if (const ProfileWeaponModel* weapon = profile->selectedWeaponModelImmutable()) return weapon->fullDamage();
    }
    if (const RoomUserModel* roomUser = roomModel->getUserByIdImmutable(userId)) {
        const int weaponId = roomUser->conditionModelImmutable().currentWeaponId();
        if (auto spec = gameItemsSpecModel->getWeaponSpecById(weaponId)) return spec->damage();
        throw std::runtime_error("Weapon spec not found for id: " + std::to_string(weaponId));
    }
    // Reached when there is no selected weapon in a profile and the requester is not in the room
    // either.
    return 0;
}

// Skips the same victims that writeDamagedUser leaves unhurt: nobody, unknown users, users outside
// the room and the dead. A hit that would do nothing can therefore not fail the request. The
// computed value is dropped, as only a possible exception matters here.
void AbstractHandleDeathActionRequestCommand::judgeHit(int victimId, double distance, int bodyPartId) {
    if (victimId == -1 || !userListModel->getImmutable(victimId)) return;
    const RoomUserModel* roomVictim = roomModel->getUserByIdImmutable(victimId);
    if (!roomVictim || roomVictim->conditionModelImmutable().isDead()) return;
    calculateDamage(bodyPartId, distance);
}

// Every path writes exactly one result of the same layout, because the reader counts on one per
// listed hit. The damage goes through the base value, the mission halving, the critical factor and
// the armour, in that order.
void AbstractHandleDeathActionRequestCommand::writeDamagedUser(int victimId, double distance, int bodyPartId) {
    auto writeResult = [&](int id, int health, int armor, int deaths, bool critical) {
        helper.writeInt32(id);
        // The caller decides by the body part whether this byte exists, so the layout is fixed per
        // kind of attack: bullets pass the part on, explosives and unarmed blows leave it at -1.
        if (bodyPartId != -1) helper.writeInt8(static_cast<std::int8_t>(bodyPartId));
        helper.writeInt32(health);
        helper.writeInt32(armor);
        helper.writeInt32(deaths);
        helper.writeBoolean(critical);
    };
    UserModel* victim = victimId == -1 ? nullptr : userListModel->get(victimId);
    std::shared_ptr<RoomUserModel> roomVictim = victimId == -1 ? nullptr : roomModel->getUserById(victimId);
    if (!victim || !roomVictim) {
        // Nobody hit, or a bot removed while this request waited: the empty result.
        writeResult(-1, 0, 0, 0, false);
        return;
    }
    ConditionModel& condition = roomVictim->conditionModel();
    StatsModel& stats = roomVictim->statsModel();
    if (condition.isDead()) {
        // Killed by an earlier request that was queued with this one: the client shows nothing, nor does the count.
        writeResult(victimId, condition.health(), condition.armor(), stats.deaths(), false);
        return;
    }
    const ProfileModel* profile = victim->currentProfileImmutable();
    const int luck = profile ? profile->skillsModelImmutable().luck() : 0;
    // Luck works as a percentage: a luck of 25 makes the hit critical when the roll is below 0.25.
    // A victim without a profile has luck 0.
    const bool critical = random->next() < luck / 100.0;
    int d = calculateDamage(bodyPartId, distance);
    // In missions the player takes half the damage, with integer division and before the critical
    // factor: 25 becomes 12, and a critical makes it 18. Swapping the two steps would give 38 and
    // then 19.
    if (victimId == UserIDModel::PLAYER_USER_ID && roomModel->gameType() == &GameType::MISSION) d = d / 2;
    if (critical) d = roundHalfUp(d * CRITICAL_HIT_FACTOR);
    const int armor = condition.armor();
    // Armour takes up to 40 percent of the damage. With d = 50 the share is 20: armour 100 drops
    // to 80 and health loses 30, while armour 10 drops to 0 and health loses the other 40.
    const int share = toInt32(d * 0.4);
    // The division by d is not reached for d = 0: the share is then 0, which any armour of zero or
    // more covers, and the loss is 0.
    const int loss = armor >= share ? roundHalfUp(d * 0.6) : roundHalfUp(d * (1.0 - double(armor) / d));
    const int newArmor = std::max(0, armor - share);
    const int newHealth = condition.health() - loss;
    condition.setArmor(newArmor);
    condition.setHealth(newHealth);
    condition.setLatestHitIsCritical(critical);
    // Several hits of one request can strike the same victim after its health is gone. The search
    // in the list makes the death count once, and keeps the victim from being listed as a kill
    // twice. The health sent may be below zero: 20 less a loss of 30 is reported as -10.
    if (newHealth <= 0 &&
        std::find(userToKillIdList.begin(), userToKillIdList.end(), victimId) == userToKillIdList.end()) {
        stats.setDeaths(stats.deaths() + 1);
        userToKillIdList.push_back(victimId);
    }
    writeResult(victimId, newHealth, newArmor, stats.deaths(), critical);
}

void AbstractHandleDeathActionRequestCommand::writeResponseData() {
    userToKillIdList.clear();
    AbstractHandleMovementRequestCommand::writeResponseData();
}

// An answer goes out only if the requester is in the room.
bool AbstractHandleDeathActionRequestCommand::canPassResponse() const {
    return roomModel->getUserByIdImmutable(userId) != nullptr;
}

// The first kill of a series gives 1, a further kill inside the window adds one, and a late one
// starts again at 1. The result is capped at the id of MONSTER, so longer series stay there.
void AbstractHandleDeathActionRequestCommand::updateMultiKill(RoomUserModel& killer) const {
    StatsModel& stats = killer.statsModel();
    int next = 1;
    if (stats.multiKill() != 0) {
        const std::int64_t elapsed = clock->sinceStartMs() - stats.lastMultiKillUpdateTime();
        next = elapsed < kMultiKillWindowMs ? stats.multiKill() + 1 : 1;
    }
    stats.setMultiKill(std::min(next, MultiKill::MONSTER.id()));
}

void AbstractHandleDeathActionRequestCommand::passResponseBytes() {
    // Held strongly: the rules' answers raised below run client handlers that may clear the room.
    std::shared_ptr<RoomUserModel> killer = roomModel->getUserById(userId);
    std::shared_ptr<WorldRoomModel> room = holdRoom();
    // Decided before the kills are counted, so a room cleared by a handler during the loop does
    // not change whether this answer is passed.
    const bool pass = canPassResponse();
    if (killer && !userToKillIdList.empty()) {
        // The loop runs over a copy, so a change to the member list by anything the setters set
        // off cannot invalidate the iteration.
        const std::vector<int> kills = userToKillIdList;
        for (int victimId : kills) {
            // Tested again for each kill, since counting the previous one may have cleared the
            // room. The remaining kills are then left uncounted.
            if (!room->mapSpec()) break;
            // A dead player costs a life and any other victim takes one from the bots. Both
            // counters stop at zero.
            if (victimId == UserIDModel::PLAYER_USER_ID) {
                if (room->playerLives() > 0) room->decreasePlayerLives();
            } else if (room->totalBots() > 0) {
                room->decreaseTotalBots();
            }
            std::shared_ptr<RoomUserModel> victim = room->getUserById(victimId);
            if (victim) victim->conditionModel().setIsDead(true);
            // A frag needs a victim that is still in the room and is not the killer. Killing
            // oneself, or a victim that has gone, ends the multi-kill series instead.
            if (victim && victim.get() != killer.get()) {
                StatsModel& stats = killer->statsModel();
                stats.setFrags(stats.frags() + 1);
                stats.setKillingSpree(stats.killingSpree() + 1);
                updateMultiKill(*killer);
            } else {
                killer->statsModel().setMultiKill(MultiKill::NONE.id());
            }
            // Only team deathmatch keeps team scores here: the point goes to the killer's team,
            // blue to the first score and red to the second.
            if (room->gameType() == &GameType::TEAM_DEATHMATCH) {
                const Team* team = killer->identityModelImmutable().team();
                if (team == &Team::BLUE)
                    room->setTeamScore_1(room->teamScore_1() + 1);
                else if (team == &Team::RED)
                    room->setTeamScore_2(room->teamScore_2() + 1);
            }
        }
        // Written after the loop, so the summary holds the totals after all kills of the request
        // and appears once, however many died. Without a kill it is left out entirely, and the
        // frame ends with the hit results.
        const StatsModel& stats = killer->statsModelImmutable();
        const ConditionModel& condition = killer->conditionModelImmutable();
        helper.writeInt8(static_cast<std::int8_t>(stats.killingSpree()));
        helper.writeInt8(static_cast<std::int8_t>(stats.multiKill()));
        helper.writeInt32(stats.frags());
        helper.writeInt32(condition.exp());
        helper.writeInt32(condition.silver());
        helper.writeInt32(0);
        helper.writeInt32(0);
        helper.writeInt32(0);
        helper.writeInt32(room->teamScore_1());
        helper.writeInt32(room->teamScore_2());
    }
    userToKillIdList.clear();
    if (pass) AbstractHandleMovementRequestCommand::passResponseBytes();
}

// --- Bullet shots -----------------------------------------------------------------------------------------------

const SocketAction& HandleBulletShotMissRequestCommand::getAction() const { return SocketAction::BULLET_SHOT_MISS; }

void HandleBulletShotMissRequestCommand::execute() {
    readRequestData();
    writeResponseData();
    passResponseBytes();
}

void HandleBulletShotMissRequestCommand::readRequestData() {
    reqVo.setMissBytes(request());
    userId = reqVo.playerId();
}

// The hit handler inherits this method and overrides writeShotsData and writeSingleShot, so the
// virtual calls extend the frame without repeating the common start.
void HandleBulletShotMissRequestCommand::writeResponseData() {
    AbstractHandleDeathActionRequestCommand::writeResponseData();
    writeShotsData();
}

// The count comes first so that the reader knows how many shots follow. It is sent as one signed
// byte.
void HandleBulletShotMissRequestCommand::writeShotsData() {
    helper.writeInt8(static_cast<std::int8_t>(reqVo.shotVoList.size()));
    for (const server::ShotVo& shot : reqVo.shotVoList)
        writeSingleShot(shot);
}

void HandleBulletShotMissRequestCommand::writeSingleShot(const server::ShotVo& shot) {
    helper.writeFloat32(shot.hitPointX);
    helper.writeFloat32(shot.hitPointY);
    helper.writeFloat32(shot.shotAngle);
}

const SocketAction& HandleBulletShotHitRequestCommand::getAction() const { return SocketAction::BULLET_SHOT; }

// All hits are judged before writeResponseData, because that call reaches writeDamagedUser through
// writeSingleShot and changes the victims as it goes. The order of the shots matters too: a later
// one meets the armour and health left by an earlier one.
void HandleBulletShotHitRequestCommand::execute() {
    readRequestData();
    // A shooter outside the room changes nothing and hears nothing.
    if (!actingRoomUser()) return;
    for (const server::ShotVo& shot : reqVo.shotVoList)
        judgeHit(shot.hitedUserId, 0, shot.hitedBodyPartId);
    writeResponseData();
    passResponseBytes();
}

void HandleBulletShotHitRequestCommand::readRequestData() {
    reqVo.setHitBytes(request());
    userId = reqVo.playerId();
}

// Puts the fire point and the shooter's weapon id ahead of the count and shots that the miss
// handler writes.
void HandleBulletShotHitRequestCommand::writeShotsData() {
    helper.writeFloat32(reqVo.firePointX);
    helper.writeFloat32(reqVo.firePointY);
    const RoomUserModel* shooter = roomModel->getUserByIdImmutable(userId);
    helper.writeInt32(shooter ? shooter->conditionModelImmutable().currentWeaponId() : 0);
    HandleBulletShotMissRequestCommand::writeShotsData();
}

// Each shot is followed directly by its own hit result, so the two alternate in the frame.
void HandleBulletShotHitRequestCommand::writeSingleShot(const server::ShotVo& shot) {
    HandleBulletShotMissRequestCommand::writeSingleShot(shot);
    writeDamagedUser(shot.hitedUserId, 0, shot.hitedBodyPartId);
}

// Scales the weapon damage by body part: a weapon of 40 does 50 to the head, 30 to the legs and 40
// elsewhere. The distance plays no part for bullets.
int HandleBulletShotHitRequestCommand::calculateDamage(int bodyPartId, double) {
    const int w = getSelectedUserWeaponDamage();
    const BodyPart& part = BodyPart::fromId(bodyPartId);
    if (&part == &BodyPart::HEAD) return toInt32(w * 1.25);
    if (&part == &BodyPart::LEGS) return toInt32(w * 0.75);
    return w;
}

// --- Explosives --------------------------------------------------------------------------------------------------

const SocketAction& HandleExplosiveAttackStartRequestCommand::getAction() const { return SocketAction::ATTACK_START; }

void HandleExplosiveAttackStartRequestCommand::execute() {
    readRequestData();
    // The id counts up for as long as this handler object lives, so the first attack gets 1. It is
    // raised before the frame is built because the same value is written below.
    ++currentAttackId_;
    writeResponseData();
    helper.writeFloat32(reqVo.hitPointX);
    helper.writeFloat32(reqVo.hitPointY);
    helper.writeFloat32(reqVo.attackAngle);
    helper.writeInt8(static_cast<std::int8_t>(reqVo.attackTypeId));
    helper.writeInt32(currentAttackId_);
    helper.writeInt32(reqVo.weaponId);
    // Only hand grenades are drawn from the thrower's stock; other explosives leave it alone. A
    // thrower who is not in the room has no stock to change.
    if (reqVo.attackType == &AttackType::HAND_GRENADE()) {
        if (auto thrower = actingRoomUser()) {
            ConditionModel& condition = thrower->conditionModel();
            condition.setTotalGrenades(condition.totalGrenades() - 1);
        }
    }
    passResponseBytes();
}

const SocketAction& HandleExplosiveAttackFinishRequestCommand::getAction() const { return SocketAction::ATTACK_FINISH; }

void HandleExplosiveAttackFinishRequestCommand::execute() {
    readRequestData();
    // A first pass over the list only judges, the second one below applies. Merging them would
    // leave the earlier victims hurt when a later hit throws.
    for (const server::HitedUserVo& hit : reqVo.hitedUserList)
        judgeHit(hit.userId, hit.distance);
    writeResponseData();
    helper.writeInt8(static_cast<std::int8_t>(reqVo.attackTypeId));
    helper.writeInt32(reqVo.attackId);
    helper.writeInt32(reqVo.weaponId);
    helper.writeFloat32(reqVo.explosionX);
    helper.writeFloat32(reqVo.explosionY);
    helper.writeInt8(static_cast<std::int8_t>(reqVo.hitedUserList.size()));
    for (const server::HitedUserVo& hit : reqVo.hitedUserList)
        writeDamagedUser(hit.userId, hit.distance);
    passResponseBytes();
}

// The damage falls by one per unit of distance and stops at 0. A hand grenade starts from 100, so
// a victim at distance 30 takes 70 and one at 120 takes nothing. Other explosives start from the
// weapon's damage.
int HandleExplosiveAttackFinishRequestCommand::calculateDamage(int, double distance) {
    const int base = reqVo.attackType == &AttackType::HAND_GRENADE() ? 100 : getSelectedUserWeaponDamage();
    const int damage = toInt32(base - distance);
    return damage > 0 ? damage : 0;
}

// --- Unarmed -----------------------------------------------------------------------------------------------------

const SocketAction& HandleUnarmedAttackStartRequestCommand::getAction() const {
    return SocketAction::UNARMED_ATTACK_START;
}

const SocketAction& HandleUnarmedAttackFinishRequestCommand::getAction() const {
    return SocketAction::UNARMED_ATTACK_FINISH;
}

// There is no judging pass here, because the unarmed damage is a constant and its calculation
// cannot throw.
void HandleUnarmedAttackFinishRequestCommand::execute() {
    readRequestData();
    writeResponseData();
    helper.writeInt8(static_cast<std::int8_t>(reqVo.hitedUserList.size()));
    for (const server::HitedUserVo& hit : reqVo.hitedUserList)
        writeDamagedUser(hit.userId, 0);
    passResponseBytes();
}

} // namespace mrv
