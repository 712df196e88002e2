#pragma once
// The brain of a bot. It reads the world, the room and the bot's profile and expresses every decision as
// one of the input actions a human player produces; its bot controller sends each one as that action's
// input message, so the game table's guards and the player commands act on the bot's fighter exactly as
// on the player's. Steering that must follow the fighter runs on every world update (`updateFrequent`);
// choosing a victim, aiming and the line-of-fire test run on a slower timer (`updateSeldom`), whose period
// is the bot's reaction time and so its difficulty. Concrete AIs answer the parameter hooks; a few
// override steps.

#include "core/common/Enum.hpp"
#include "core/mvc/message/MessageDispatcher.hpp"
#include "platform/data/Json.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class BodyModel;
class DelayedCall;
class FrameClock;
class ManipulatorAction;
class PlayerBodyModel;
class ProfileModel;
class Random;
class RoomUserModel;
class RouteModel;
class RoutePointDataVo;
class Timer;
class UserBodyModel;
class WorldPhysicsModel;
class WorldRoomModel;

struct BotAIMessage {
    /// Data: the AI's action record ("angle" while it aims, "message" while it chats, "weaponId" while it
    /// changes weapon).
    static constexpr MessageType AI_ACTION{"AI_ACTION"};
    /// No data: the controller casts the fighter's aim ray, whose result the AI reads from the world.
    static constexpr MessageType RAY_CAST{"BOT_AI_RAY_CAST"};
};

/// Phrases a bot repeats, one every `frequencySec` plus up to 4 s.
class BotChatVo {
public:
    BotChatVo(std::vector<std::string> phrases, int frequencySec)
        : phrases_(std::move(phrases))
        , frequencySec_(frequencySec) {}
    const std::vector<std::string>& phrases() const { return phrases_; }
    int frequencySec() const { return frequencySec_; }
    const std::string& phrase(Random& random) const;

private:
    std::vector<std::string> phrases_;
    int frequencySec_;
};

/// What the bot controller drives.
class IBotAI : public MessageDispatcher {
public:
    virtual void updateFrequent() = 0;
    virtual void updateSeldom() = 0;
    virtual int getSeldomUpdateDelayMilliSec() = 0;
    virtual void killedUser(const UserBodyModel& victim) = 0;
    virtual const ManipulatorAction* lastAction() const = 0;
    /// The AI's own data object that goes with its AI_ACTION: "angle" while it aims, "message" while it chats,
    /// "weaponId" while it changes weapon. The controller relays the action with this very object.
    virtual Json& actionData() = 0;
    virtual void setGlobalCanAttack(bool value) = 0;
    virtual void setGlobalCanMove(bool value) = 0;
};

class AbstractBotAI : public IBotAI {
public:
    using BodyList = std::vector<std::shared_ptr<const BodyModel>>;
    using RoutePoint = std::shared_ptr<const RoutePointDataVo>;

    AbstractBotAI(std::int32_t userId, std::shared_ptr<const WorldPhysicsModel> world,
                  std::shared_ptr<const WorldRoomModel> room, std::shared_ptr<const ProfileModel> profile);
    ~AbstractBotAI() override;

    /// Asks the concrete AI's hooks, so it runs after construction, when they answer.
    void init() override;

    void updateFrequent() override;
    void updateSeldom() override;
    int getSeldomUpdateDelayMilliSec() override;
    void killedUser(const UserBodyModel& victim) override;
    const ManipulatorAction* lastAction() const override { return lastAction_; }
    Json& actionData() override { return mappingData_; }
    void setGlobalCanAttack(bool value) override { canAttack_ = value; }
    void setGlobalCanMove(bool value) override;
    void dispose() override;

    std::int32_t userId() const { return userId_; }
    bool isAiming() const { return isAiming_; }
    bool isAttacking() const { return isAttacking_; }
    const BodyModel* victim() const { return victimBodyModel_.get(); }
    const RouteModel* route() const { return route_.get(); }
    const RoutePoint& routePoint() const { return routePoint_; }
    bool canMove() const { return canMove_; }
    bool canAttack() const { return canAttack_; }
    bool useRoutes() const { return useRoutes_; }
    int attackMaxDistance() const { return attackMaxDistance_; }
    /// The base range plus 1.5 times the selected weapon's full spread, whole units.
    int currentWeaponMaxAttackDistance() const;

protected:
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();

    // The parameter hooks; unanswered, each throws "override!".
    virtual std::shared_ptr<const BotChatVo> getChatVo();
    virtual bool getCanSmile();
    virtual bool getCanCrouch();
    virtual bool getAlwaysCrouch();
    virtual bool getCanMove();
    virtual bool getCanAttack();
    virtual bool getUseRoutes();
    virtual int getAttackMaxDistance();

    // Steps a concrete AI may replace.
    virtual void onRespawn();
    virtual void onDie();
    virtual void onDamaged() {}
    virtual double getAngleToVictim(int errorAngle);
    virtual void resetAim();
    virtual int errorAngle() const { return 30; }

    // Steps offered to concrete AIs.
    void aim(double angle, bool rotate = true);
    void aimToVictim(int error, bool rotate = true);
    void stopAiming();
    void watchLeft();
    void watchRight();
    void holsterLeft();
    void holsterRight();
    void chat(const std::string& text);
    void changeWeapon(std::int32_t weaponId);
    void chooseVictim(const BodyList* exceptList = nullptr, double maxDistance = 400, bool includeObjects = false);
    void castRay();
    bool getRayCastResultIsUser(bool cast = false);
    bool getRayCastResultIsObject(bool cast = false);
    double distanceToVictim() const;
    int playerLevel() const;
    bool isOutOfAmmo() const;
    bool isRotatedLeft() const;
    void chooseBestWeapon();

    // Movement steps; each does nothing without `canMove`.
    void moveLeft();
    void moveRight();
    void stopMovement();
    void jump();
    void climbUp();
    void climbDown();
    void crouch();
    void attack();

    Random& random() const { return *random_; }
    FrameClock& frameClock() const { return *clock_; }
    /// A whole number from 0 to n - 1.
    int randomInt(int n) const;
    const PlayerBodyModel* body() const { return playerBodyModel_.get(); }
    const RoomUserModel* roomPlayer() const;
    const WorldPhysicsModel& world() const { return *world_; }
    const WorldRoomModel& room() const { return *room_; }
    const ProfileModel* profile() const { return profile_.get(); }

    std::shared_ptr<const BodyModel> victimBodyModel_;
    BodyList enemyBodyModelList_;
    bool isRotatedLeftAtSeldom_ = false;

private:
    void send(const ManipulatorAction& action);
    void followRoute();
    void moveToRoutePoint();
    void rotateToRoutePoint();
    void takeNearestRoutePoint();
    void routePointGivenUp();
    void calculateIsStuck();
    void moveToVictim();
    void startRandomWalk();
    void runAgainstLastMovement();
    void scheduleChat();
    void onDeadChanged();
    void dropVictimThatLeft();

    std::int32_t userId_;
    std::shared_ptr<const WorldPhysicsModel> world_;
    std::shared_ptr<const WorldRoomModel> room_;
    std::shared_ptr<const ProfileModel> profile_;
    std::shared_ptr<const PlayerBodyModel> playerBodyModel_;

    std::shared_ptr<const BotChatVo> chatVo_;
    bool canSmile_ = false, canCrouch_ = false, alwaysCrouch_ = false, canMove_ = false, canAttack_ = false,
         useRoutes_ = false;
    int attackMaxDistance_ = 0;

    bool isAttacking_ = false;
    bool isAiming_ = false;
    bool isMovingLeft_ = false, isMovingRight_ = false;
    const ManipulatorAction* lastMovementAction_ = nullptr;
    bool isClimbingUp_ = false, isClimbingDown_ = false;
    bool jumpWhenIsOnLegs_ = false;
    std::shared_ptr<const RouteModel> route_;
    RoutePoint routePoint_;
    bool isMovingToNearestRoutePoint_ = false;
    std::vector<RoutePoint> excludeRoutePointList_;
    bool isStuck_ = false, isStuckOnPrevCheck_ = false;
    double prevPositionX_ = nan, prevPositionY_ = nan;
    bool wasDead_ = true;

    const ManipulatorAction* lastAction_ = nullptr;
    Json mappingData_ = Json::object();

    std::unique_ptr<Timer> isStuckUpdateTimer_;
    std::unique_ptr<Timer> isMovingToRandomDirectionTimer_;
    std::unique_ptr<Timer> routePointReachTimeLimitTimer_;
    std::unique_ptr<DelayedCall> crouchWhenAttackDelayedCall_;
    std::unique_ptr<DelayedCall> chatDelayedCall_;
    std::vector<std::function<void()>> detach_;
    Listeners listeners_;

    Autowired<FrameClock> clock_{this};
    Autowired<Random> random_{this};
};

using IBotAIImmutable = const IBotAI;

} // namespace mrv
