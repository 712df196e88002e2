#pragma once
// The game world of one round: one physics space and the registry of everything in it (the ground, the
// fighters, their ragdolls, the pooled projectiles, the props and joints, the respawn points and the bots'
// routes). It answers lookups, announces fighters and props, steps the space and its bodies once per
// frame, hands the space's contacts to the bodies' models and casts rays. It is cleared between rounds.
// Registering makes an object a member; putting it into the space makes the engine simulate it.

#include "core/common/Enum.hpp"
#include "game/models/world/WorldPhysicsDataVo.hpp"
#include "game/models/world/container/PhysicsContainer.hpp"
#include "game/models/world/vec/Vector2.hpp"
#include "platform/physics/PhysicsContacts.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mrv {

class Random;

class ExplosiveBodyModel;
class GroundBodyModel;
class InteractiveBodyModel;
class PhysicsSpace;
class PlayerBodyModel;
class RagdollCompound;
class RoutePointDataVo;
class RouteModel;
class ShapeModel;
class UserBodyModel;
class VertexModel;

struct WorldPhysicsModelMessage {
    static constexpr MessageType USER_ADDED{"USER_ADDED"};
    static constexpr MessageType PLAYER_ADDED{"PLAYER_ADDED"};
    static constexpr MessageType USER_REMOVED{"USER_REMOVED"};
    static constexpr MessageType PLAYER_REMOVED{"PLAYER_REMOVED"};
    static constexpr MessageType INTERACTIVE_OBJECT_ADDED{"INTERACTIVE_OBJECT_ADDED"};
    static constexpr MessageType INTERACTIVE_OBJECT_REMOVED{"INTERACTIVE_OBJECT_REMOVED"};
    static constexpr MessageType INTERACTIVE_OBJECT_ADDED_TO_SPACE{"INTERACTIVE_OBJECT_ADDED_TO_SPACE"};
    static constexpr MessageType INTERACTIVE_OBJECT_REMOVED_FROM_SPACE{"INTERACTIVE_OBJECT_REMOVED_FROM_SPACE"};
};

class WorldPhysicsModel : public PhysicsContainer, private ContactListener {
public:
    template <typename T>
    using List = std::vector<std::shared_ptr<T>>;
    template <typename T>
    using UserMap = std::map<std::int32_t, std::shared_ptr<T>>;

    explicit WorldPhysicsModel(std::shared_ptr<const WorldPhysicsDataVo> data);
    ~WorldPhysicsModel() override;

    void init() override;

    // Lookups.
    const UserMap<UserBodyModel>& userBodyModelMapImmutable() const { return userBodies_; }
    std::shared_ptr<PlayerBodyModel> playerBodyObjectByUserId(std::int32_t id) const;
    std::shared_ptr<UserBodyModel> userBodyObjectByUserId(std::int32_t id) const;
    std::shared_ptr<RagdollCompound> ragDollCompoundByUserId(std::int32_t id) const;
    const UserMap<RagdollCompound>& ragDollCompoundMap() const { return ragdolls_; }
    std::shared_ptr<InteractiveBodyModel> interactiveBodyObjectById(const std::string& id) const;
    std::shared_ptr<VertexModel> userRespawnPointById(const std::string& id) const;
    std::shared_ptr<VertexModel> itemRespawnPointById(const std::string& id) const;
    const List<InteractiveBodyModel>& interactiveBodyObjectList() const { return props_; }
    const List<const InteractiveBodyModel>& interactiveBodyObjectListImmutable() const { return propsImmutable_; }
    const List<ExplosiveBodyModel>& explosiveBodyObjectList() const { return explosives_; }
    const List<const ExplosiveBodyModel>& explosiveBodyObjectListImmutable() const { return explosivesImmutable_; }
    /// The projectile of that attack, or null: a projectile may already be gone, so callers check.
    std::shared_ptr<ExplosiveBodyModel> explosiveBodyModelByAttackId(std::int32_t id) const;
    /// The projectiles launched by that user, in one list reused by every call.
    const List<ExplosiveBodyModel>& explosiveBodyModelByAttackerIdList(std::int32_t id);
    /// The first projectile out of the space; when every one flies, one of them at random; null when
    /// none is registered.
    std::shared_ptr<ExplosiveBodyModel> idleExplosiveBodyModel() const;
    const std::shared_ptr<GroundBodyModel>& groundBodyObject() const { return ground_; }
    const std::vector<std::shared_ptr<RouteModel>>& routeModelList() const { return routes_; }
    std::shared_ptr<RouteModel> getRandomRoute() const;
    std::shared_ptr<RouteModel> getRouteById(const std::string& value) const;

    std::shared_ptr<PlayerBodyModel> latestPlayerAdded() const { return latestPlayerAdded_.lock(); }
    std::shared_ptr<PlayerBodyModel> latestPlayerRemoved() const { return latestPlayerRemoved_.lock(); }
    std::shared_ptr<UserBodyModel> latestUserAdded() const { return latestUserAdded_.lock(); }
    std::shared_ptr<UserBodyModel> latestUserRemoved() const { return latestUserRemoved_.lock(); }
    std::shared_ptr<InteractiveBodyModel> latestInteractiveObjectAdded() const { return latestPropAdded_.lock(); }
    std::shared_ptr<InteractiveBodyModel> latestInteractiveObjectRemoved() const { return latestPropRemoved_.lock(); }
    std::shared_ptr<InteractiveBodyModel> latestInteractiveObjectAddedToSpace() const {
        return latestPropAddedToSpace_.lock();
    }
    std::shared_ptr<InteractiveBodyModel> latestInteractiveObjectRemovedFromSpace() const {
        return latestPropRemovedFromSpace_.lock();
    }

    // Queries.
    bool isPlayer(const UserBodyModel* userBodyObject) const;
    /// Fills `out` with the living fighters of other teams (every other one for an asker without team),
    /// then, with `includeObjects`, every prop. Returns the world, for `getNearestImmutable`.
    const WorldPhysicsModel&
    getEnemyListImmutable(const UserBodyModel& userBodyModel, std::vector<std::shared_ptr<const BodyModel>>& out,
                          const std::vector<std::shared_ptr<const BodyModel>>* exceptEnemyList = nullptr,
                          bool includeObjects = false) const;
    std::shared_ptr<const BodyModel> getNearestImmutable(const UserBodyModel& userBodyModel,
                                                         const std::vector<std::shared_ptr<const BodyModel>>& inList,
                                                         double maxDistance = 400) const;

    /// The nearest hit of the ray from the origin (x, y turned to angle oA) along the direction (dX, dY
    /// turned to dA) within maxDistance (500 when not a number), or null. The point is the world's one
    /// hit vector; the hit objects stay readable until the next cast.
    const Vector2* rayCast(double oX, double oY, double oA, double dX, double dY, double dA, double group = 1,
                           double mask = -1, double maxDistance = std::numeric_limits<double>::quiet_NaN());
    bool rayCastSuccess() const { return rayCastSuccess_; }
    const Vector2& rayCollision() const { return rayCollision_; }
    /// Null also for a hit on a border wall, whose body is the ground's.
    std::shared_ptr<ShapeModel> collidedShapeModelByRay() const { return rayShape_.lock(); }
    std::shared_ptr<BodyModel> collidedBodyModelByRay() const { return rayBody_.lock(); }
    std::shared_ptr<UserBodyModel> collidedUserBodyModelByRay() const { return rayUser_.lock(); }
    std::shared_ptr<BodyModel> collidedRagDollBodyModelByRay() const { return rayRagdoll_.lock(); }
    std::shared_ptr<InteractiveBodyModel> collidedInteractiveBodyModelByRay() const { return rayProp_.lock(); }

    // The step: the space once, by at most 0.1 s, then every registered body with the same time.
    void interact(double timePassed) override;

    // Registry.
    std::shared_ptr<WorldPhysicsModel> clone() const;
    WorldPhysicsModel& clear();
    WorldPhysicsModel& removeInteractiveBodyObjects();
    WorldPhysicsModel& removeInteractiveJointObjects();
    WorldPhysicsModel& addRoute(const std::string& id,
                                const std::vector<std::shared_ptr<const RoutePointDataVo>>& pointList);
    WorldPhysicsModel& addInteractiveBodyObject(const std::shared_ptr<InteractiveBodyModel>& bodyObject);
    WorldPhysicsModel& removeInteractiveBodyObject(const std::shared_ptr<InteractiveBodyModel>& bodyObject);
    WorldPhysicsModel& addInteractiveJointObject(const std::shared_ptr<JointModel>& jointObject);
    WorldPhysicsModel& removeInteractiveJointObject(const std::shared_ptr<JointModel>& jointObject);
    WorldPhysicsModel& addGroundBodyObject(const std::shared_ptr<GroundBodyModel>& bodyObject);
    WorldPhysicsModel& removeGroundBodyObject();
    WorldPhysicsModel& addPlayerBodyObject(const std::shared_ptr<PlayerBodyModel>& bodyObject);
    WorldPhysicsModel& removePlayerBodyObject(const std::shared_ptr<PlayerBodyModel>& bodyObject);
    WorldPhysicsModel& addUserBodyObject(const std::shared_ptr<UserBodyModel>& bodyObject);
    WorldPhysicsModel& removeUserBodyObject(const std::shared_ptr<UserBodyModel>& bodyObject);
    WorldPhysicsModel& addRagDollCompoundObject(const std::shared_ptr<RagdollCompound>& compoundObject);
    WorldPhysicsModel& removeRagDollCompoundObject(const std::shared_ptr<RagdollCompound>& compoundObject);
    WorldPhysicsModel& addCompoundObjectToSpace(CompoundModel& compoundObject);
    WorldPhysicsModel& removeCompoundObjectFromSpace(CompoundModel& compoundObject);
    WorldPhysicsModel& addBodyObjectToSpace(BodyModel& bodyObject);
    WorldPhysicsModel& removeBodyObjectFromSpace(BodyModel& bodyObject);
    WorldPhysicsModel& addInteractiveBodyObjectToSpace(const std::shared_ptr<InteractiveBodyModel>& bodyObject);
    WorldPhysicsModel& removeInteractiveBodyObjectFromSpace(const std::shared_ptr<InteractiveBodyModel>& bodyObject);
    WorldPhysicsModel& hideRagDolls();
    WorldPhysicsModel& resetUsers();
    WorldPhysicsModel& removeExplosiveBodyObjectsFromSpace();
    WorldPhysicsModel& addExplosiveBodyObject(const std::shared_ptr<ExplosiveBodyModel>& bodyObject);
    WorldPhysicsModel& removeExplosiveBodyObject(const std::shared_ptr<ExplosiveBodyModel>& bodyObject);
    WorldPhysicsModel& addExplosiveBodyObjectToSpace(ExplosiveBodyModel& bodyObject);
    WorldPhysicsModel& removeExplosiveBodyObjectFromSpace(ExplosiveBodyModel& bodyObject);
    WorldPhysicsModel& addPoint(const std::shared_ptr<VertexModel>& pointObject);

    // For the world's own classes.
    PhysicsSpace& space() const { return *space_; }

    void disposeWithAllChildren() override;

    const int velocityIterations = 10;
    const int positionIterations = 10;

protected:
    void attachJointConstraints(JointModel& joint) override;
    void detachJointConstraints(JointModel& joint) override;
    void detachBody(BodyModel& body) override;
    void detachCompound(CompoundModel& compound) override;

private:
    void onContact(const ContactEvent& event) override;
    bool onPreSolve(const PreSolveContact& contact) override;
    void unregister(const std::shared_ptr<BodyModel>& body) { removeBodyObject(body, false); }
    /// An index below `count` from the injected random source, so that a seeded round picks the same.
    std::size_t randomIndex(std::size_t count) const;

    /// The application's random source; a world made without one draws from the fallback.
    Autowired<Random> random_{this, orElse()};
    std::unique_ptr<PhysicsSpace> space_;
    Vector2 rayCollision_;
    std::map<std::string, std::shared_ptr<VertexModel>> userPoints_;
    std::map<std::string, std::shared_ptr<VertexModel>> itemPoints_;
    std::vector<std::shared_ptr<RouteModel>> routes_;
    UserMap<PlayerBodyModel> playerBodies_;
    UserMap<UserBodyModel> userBodies_;
    UserMap<RagdollCompound> ragdolls_;
    List<InteractiveBodyModel> props_;
    List<const InteractiveBodyModel> propsImmutable_;
    List<ExplosiveBodyModel> explosives_;
    List<const ExplosiveBodyModel> explosivesImmutable_;
    List<ExplosiveBodyModel> byAttacker_;
    std::vector<std::shared_ptr<JointModel>> levelJoints_;
    std::shared_ptr<GroundBodyModel> ground_;
    bool dispatch_ = true;
    bool listening_ = false;

    std::weak_ptr<PlayerBodyModel> latestPlayerAdded_;
    std::weak_ptr<PlayerBodyModel> latestPlayerRemoved_;
    std::weak_ptr<UserBodyModel> latestUserAdded_;
    std::weak_ptr<UserBodyModel> latestUserRemoved_;
    std::weak_ptr<InteractiveBodyModel> latestPropAdded_;
    std::weak_ptr<InteractiveBodyModel> latestPropRemoved_;
    std::weak_ptr<InteractiveBodyModel> latestPropAddedToSpace_;
    std::weak_ptr<InteractiveBodyModel> latestPropRemovedFromSpace_;

    // The latest ray cast. Weak: a prop may be disposed while its hit is still read.
    bool rayCastSuccess_ = false;
    std::weak_ptr<ShapeModel> rayShape_;
    std::weak_ptr<BodyModel> rayBody_;
    std::weak_ptr<UserBodyModel> rayUser_;
    std::weak_ptr<BodyModel> rayRagdoll_;
    std::weak_ptr<InteractiveBodyModel> rayProp_;

    std::array<PhysicsVec, maxContactNormals> flipped_{};
};

using IWorldPhysicsModel = WorldPhysicsModel;
using IWorldPhysicsModelImmutable = const WorldPhysicsModel;

} // namespace mrv
