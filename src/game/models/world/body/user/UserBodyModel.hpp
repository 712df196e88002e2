#pragma once
// The body of one fighter during a round: two postures of solid shapes and hit areas, hit-area filters
// by team so that only enemy rays and projectiles reach them, passing upwards through one-way platforms,
// the on-legs and head tests, a cap on falling speed and a rest state that keeps a standing fighter from
// sliding.

#include "core/factory/Injectable.hpp"
#include "game/models/world/body/controllable/ControllableBodyModel.hpp"
#include "platform/runtime/Clock.hpp"

#include <cstdint>

namespace mrv {

class Armed;
class Attacking;
class Chatting;
class Climbing;
class Collecting;
class Crouching;
class Dying;
class Jumping;
class Moving;
class Reloading;
class Rotating;
class Suffering;
class Team;

class UserBodyModel : public ControllableBodyModel {
public:
    static constexpr std::int32_t BODY_INTERACTION_GROUP = 1;
    static constexpr std::int32_t BODY_INTERACTION_MASK = -16356;
    /// The body's own filter, which the foot circle keeps.
    static constexpr std::int32_t BODY_FILTER_GROUP = 1;
    static constexpr std::int32_t BODY_FILTER_MASK = -996;
    static constexpr std::int32_t TEAM_BLUE_INTERACTION_GROUP = 128;
    static constexpr std::int32_t TEAM_BLUE_INTERACTION_MASK = -8704;
    static constexpr std::int32_t TEAM_RED_INTERACTION_GROUP = 256;
    static constexpr std::int32_t TEAM_RED_INTERACTION_MASK = -11168;
    static constexpr std::int32_t TEAM_NONE_INTERACTION_GROUP = 8192;
    static constexpr std::int32_t TEAM_NONE_INTERACTION_MASK = -8608;
    static constexpr double MAX_VELOCITY_Y = 600;
    static constexpr double IS_ON_LEGS_COLLISION_NORMAL_Y = 0.4;
    static constexpr double IS_HEAD_COLLISION_NORMAL_Y = -0.4;
    static constexpr double SLEEP_VELOCITY = 50;
    /// Normal y (from the fighter) below which a one-way platform lies above the fighter and lets it through.
    static constexpr double ONE_WAY_NORMAL_Y = -0.8;

    using ControllableBodyModel::ControllableBodyModel;
    ~UserBodyModel() override;

    void init() override;

    std::int32_t userId() const { return userId_; }
    bool isOnLegs() const { return isOnLegs_; }
    bool isCollidedWithHead() const { return isCollidedWithHead_; }
    /// Null until the first `setTeam`.
    const Team* team() const { return team_; }
    bool isCrouched() const { return crouched_; }
    /// The dying component's flag: a fighter is dead until it is first made alive.
    bool isDead() const;
    /// The solid torso of the current posture.
    std::shared_ptr<const ShapeModel> torsoShapeImmutable() const { return crouched_ ? torsoCrouch_ : torsoStay_; }
    const Moving& movingImmutable() const { return *moving_; }
    const Jumping& jumpableImmutable() const { return *jumping_; }
    const Rotating& rotatableImmutable() const { return *rotating_; }
    const Climbing& climbableImmutable() const { return *climbing_; }
    const Crouching& crouchingImmutable() const { return *crouching_; }
    const Armed& armedImmutable() const { return *armed_; }
    const Attacking& attackableImmutable() const { return *attacking_; }
    const Dying& dyingImmutable() const { return *dying_; }
    const Reloading& reloadingImmutable() const { return *reloading_; }
    const Suffering& sufferingImmutable() const { return *suffering_; }
    const Chatting& chattingImmutable() const { return *chatting_; }
    const Collecting& collectingImmutable() const { return *collecting_; }
    Moving& moving() const { return *moving_; }
    Jumping& jumpable() const { return *jumping_; }
    Rotating& rotatable() const { return *rotating_; }
    Climbing& climbable() const { return *climbing_; }
    Crouching& crouching() const { return *crouching_; }
    Armed& armed() const { return *armed_; }
    Attacking& attackable() const { return *attacking_; }
    Dying& dying() const { return *dying_; }
    Reloading& reloading() const { return *reloading_; }
    Suffering& suffering() const { return *suffering_; }
    Chatting& chatting() const { return *chatting_; }
    Collecting& collecting() const { return *collecting_; }
    /// The runtime's millisecond clock; null where the factory maps none.
    const Clock* runtimeClock() const { return runtimeClock_.get(); }
    /// In a world: the pools' busy test.
    bool isBusy() const { return parent() != nullptr; }

    UserBodyModel& setUserId(std::int32_t value) {
        userId_ = value;
        return *this;
    }
    /// Gives the five hit areas of both postures the team's filter; null gives them none.
    UserBodyModel& setTeam(const Team* value);
    UserBodyModel& crouch();
    UserBodyModel& stay();
    UserBodyModel& computeIsOnLegs();

    BodyModel& addShapeModel(const std::shared_ptr<ShapeModel>& shape) override;
    /// Back to the template's state with every component reset, then at (0, 0) upright.
    BodyModel& resetPositionToInitial() override;
    void interact(double timePassed) override;
    bool onBodyPreCollision(PhysicsVec normal, PhysicsShape* otherShape = nullptr,
                            PhysicsBody* otherBody = nullptr) override;

protected:
    // The component hooks; a fighter this client drives gets the player variants.
    virtual std::shared_ptr<Armed> getArmed();
    virtual std::shared_ptr<Climbing> getClimbable();
    virtual std::shared_ptr<Attacking> getAttackable();
    virtual std::shared_ptr<Collecting> getCollecting();
    virtual std::shared_ptr<Reloading> getReloading();
    virtual std::shared_ptr<Dying> getDying();
    void handleBeginCollision() override;
    void handleOnGoingCollision() override;
    void handleEndCollision() override;
    void removedFromHierarchy() override;
    // A fighter's material and filter are its own, whatever the template says; its origin stays at the foot.
    MaterialVo getNewMaterial() const override { return MaterialVo::with(0, 0, 0, 1, 0); }
    InteractionFilter getNewFilter() const override {
        return InteractionFilter::uniform(BODY_FILTER_GROUP, BODY_FILTER_MASK);
    }
    void alignBody() override {}

private:
    bool wearing(const MaterialVo& material) const;
    void wear(const MaterialVo& material);

    std::int32_t userId_ = 0;
    const Team* team_ = nullptr;
    bool isOnLegs_ = false;
    bool isCollidedWithHead_ = false;
    bool inPreCollision_ = false;
    bool crouched_ = false;
    MaterialVo moveMaterial_;
    MaterialVo stayMaterial_ = MaterialVo::with(0, 200, 400, 1, 10);
    std::shared_ptr<ShapeModel> head_, torsoStay_, torsoCrouch_;
    std::shared_ptr<ShapeModel> headHitStay_, headHitCrouch_, torsoHitStay_, torsoHitCrouch_, legsHit_;
    std::shared_ptr<Moving> moving_;
    std::shared_ptr<Jumping> jumping_;
    std::shared_ptr<Rotating> rotating_;
    std::shared_ptr<Climbing> climbing_;
    std::shared_ptr<Crouching> crouching_;
    std::shared_ptr<Armed> armed_;
    std::shared_ptr<Attacking> attacking_;
    std::shared_ptr<Dying> dying_;
    std::shared_ptr<Reloading> reloading_;
    std::shared_ptr<Suffering> suffering_;
    std::shared_ptr<Chatting> chatting_;
    std::shared_ptr<Collecting> collecting_;
    Autowired<Clock> runtimeClock_{this, orElse()};
};

using IUserBodyModel = UserBodyModel;
using IUserBodyModelImmutable = const UserBodyModel;

} // namespace mrv
