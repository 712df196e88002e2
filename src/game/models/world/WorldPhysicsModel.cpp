#include "game/models/world/WorldPhysicsModel.hpp"

#include "game/enums/Team.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/models/world/joint/JointModel.hpp"
#include "game/models/world/route/RouteModel.hpp"
#include "game/models/world/vertex/VertexModel.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsCompound.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/physics/PhysicsSpace.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"

#include <algorithm>

namespace mrv {

namespace {

template <typename T>
std::weak_ptr<T> weakOf(T* model) {
    if (model == nullptr) return {};
    return std::static_pointer_cast<T>(static_cast<Injectable*>(model)->shared_from_this());
}

template <typename List, typename Item>
void eraseFrom(List& list, const Item* item) {
    const auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it != list.end()) list.erase(it);
}

} // namespace

std::size_t WorldPhysicsModel::randomIndex(std::size_t count) const {
    const double draw = (random_ ? *random_ : fallbackRandom()).next();
    return std::min(count - 1, static_cast<std::size_t>(draw * static_cast<double>(count)));
}

WorldPhysicsModel::WorldPhysicsModel(std::shared_ptr<const WorldPhysicsDataVo> data)
    : PhysicsContainer(data)
    , space_(std::make_unique<PhysicsSpace>(data ? PhysicsVec{data->gravity().x, data->gravity().y}
                                                 : PhysicsVec{0.0, 980.0})) {}

WorldPhysicsModel::~WorldPhysicsModel() {
    // Members leave the space before it goes; the models outlive it in their pools.
    if (space_) space_->setContactListener(nullptr);
}

void WorldPhysicsModel::init() { PhysicsContainer::init(); }

// --- Lookups ---

std::shared_ptr<PlayerBodyModel> WorldPhysicsModel::playerBodyObjectByUserId(std::int32_t id) const {
    const auto it = playerBodies_.find(id);
    return it != playerBodies_.end() ? it->second : nullptr;
}

std::shared_ptr<UserBodyModel> WorldPhysicsModel::userBodyObjectByUserId(std::int32_t id) const {
    const auto it = userBodies_.find(id);
    return it != userBodies_.end() ? it->second : nullptr;
}

std::shared_ptr<RagdollCompound> WorldPhysicsModel::ragDollCompoundByUserId(std::int32_t id) const {
    const auto it = ragdolls_.find(id);
    return it != ragdolls_.end() ? it->second : nullptr;
}

std::shared_ptr<InteractiveBodyModel> WorldPhysicsModel::interactiveBodyObjectById(const std::string& id) const {
    for (const auto& prop : props_) {
        if (prop->id() == id) return prop;
    }
    return nullptr;
}

std::shared_ptr<VertexModel> WorldPhysicsModel::userRespawnPointById(const std::string& id) const {
    const auto it = userPoints_.find(id);
    return it != userPoints_.end() ? it->second : nullptr;
}

std::shared_ptr<VertexModel> WorldPhysicsModel::itemRespawnPointById(const std::string& id) const {
    const auto it = itemPoints_.find(id);
    return it != itemPoints_.end() ? it->second : nullptr;
}

std::shared_ptr<ExplosiveBodyModel> WorldPhysicsModel::explosiveBodyModelByAttackId(std::int32_t id) const {
    for (const auto& body : explosives_) {
        if (body->attackId() == id) return body;
    }
    logd("WorldPhysicsModel", "Warning! explosive body no found by attack id: {}", id);
    return nullptr;
}

const WorldPhysicsModel::List<ExplosiveBodyModel>&
WorldPhysicsModel::explosiveBodyModelByAttackerIdList(std::int32_t id) {
    byAttacker_.clear();
    for (const auto& body : explosives_) {
        if (body->attackerId() == id) byAttacker_.push_back(body);
    }
    return byAttacker_;
}

std::shared_ptr<ExplosiveBodyModel> WorldPhysicsModel::idleExplosiveBodyModel() const {
    if (explosives_.empty()) return nullptr;
    for (const auto& body : explosives_) {
        if (!body->body().isInSpace()) return body;
    }
    logd("WorldPhysicsModel", "Warning! all explosive bodies are busy. Picking a random busy one from pool...");
    return explosives_[randomIndex(explosives_.size())];
}

std::shared_ptr<RouteModel> WorldPhysicsModel::getRandomRoute() const {
    if (routes_.empty()) return nullptr;
    return routes_[randomIndex(routes_.size())];
}

std::shared_ptr<RouteModel> WorldPhysicsModel::getRouteById(const std::string& value) const {
    for (const auto& route : routes_) {
        if (route->id() == value) return route;
    }
    return nullptr;
}

// --- Queries ---

bool WorldPhysicsModel::isPlayer(const UserBodyModel* userBodyObject) const {
    return userBodyObject != nullptr && playerBodies_.contains(userBodyObject->userId());
}

const WorldPhysicsModel& WorldPhysicsModel::getEnemyListImmutable(
    const UserBodyModel& userBodyModel, std::vector<std::shared_ptr<const BodyModel>>& out,
    const std::vector<std::shared_ptr<const BodyModel>>* exceptEnemyList, bool includeObjects) const {
    out.clear();
    const Team* team = userBodyModel.team();
    const bool teamless = team == nullptr || team == &Team::NOT_SPECIFIED;
    for (const auto& [id, user] : userBodies_) {
        if (user.get() == &userBodyModel || user->isDead()) continue;
        if (exceptEnemyList != nullptr && std::any_of(exceptEnemyList->begin(), exceptEnemyList->end(),
                                                      [body = user.get()](const auto& e) { return e.get() == body; })) {
            continue;
        }
        if (teamless || user->team() != team) out.push_back(user);
    }
    if (includeObjects) out.insert(out.end(), props_.begin(), props_.end());
    return *this;
}

std::shared_ptr<const BodyModel>
WorldPhysicsModel::getNearestImmutable(const UserBodyModel& userBodyModel,
                                       const std::vector<std::shared_ptr<const BodyModel>>& inList,
                                       double maxDistance) const {
    std::shared_ptr<const BodyModel> best;
    double bestDistance = 0.0;
    for (const auto& body : inList) {
        if (!body || body.get() == &userBodyModel) continue;
        const double d =
            std::hypot(body->positionX() - userBodyModel.positionX(), body->positionY() - userBodyModel.positionY());
        if (d <= maxDistance && (!best || d < bestDistance)) {
            best = body;
            bestDistance = d;
        }
    }
    return best;
}

const Vector2* WorldPhysicsModel::rayCast(double oX, double oY, double oA, double dX, double dY, double dA,
                                          double group, double mask, double maxDistance) {
    const double reach = std::isnan(maxDistance) ? 500.0 : maxDistance;
    // Setting the angle after x and y turns the vector about (0, 0) and keeps its length: for callers
    // that pass one vector's x, y and angle that is the same vector.
    Vector2 origin(oX, oY);
    origin.setAngle(oA);
    Vector2 direction(dX, dY);
    direction.setAngle(dA);
    rayShape_.reset();
    rayBody_.reset();
    rayUser_.reset();
    rayRagdoll_.reset();
    rayProp_.reset();
    const RayFilter filter{toInt32(group), toInt32(mask)};
    const auto hit = space_->rayCast({origin.x(), origin.y()}, {direction.x(), direction.y()}, reach, filter);
    rayCastSuccess_ = hit.has_value();
    if (!hit) return nullptr;
    ShapeModel* shape = BodyModel::modelOf(hit->shape);
    BodyModel* body = BodyModel::modelOf(hit->body);
    rayShape_ = weakOf(shape);
    rayBody_ = weakOf(body);
    if (auto* prop = dynamic_cast<InteractiveBodyModel*>(body)) {
        rayProp_ = weakOf(prop);
    } else if (auto* user = dynamic_cast<UserBodyModel*>(body)) {
        rayUser_ = weakOf(user);
    } else if (body != nullptr && dynamic_cast<RagdollCompound*>(body->parent()) != nullptr) {
        rayRagdoll_ = weakOf(body);
    }
    const Vector2 point(hit->point.x, hit->point.y);
    rayCollision_.setX(point.x()).setY(point.y()).setAngle(point.angle());
    return &rayCollision_;
}

// --- The step and the contacts ---

void WorldPhysicsModel::interact(double timePassed) {
    const double time = std::min(timePassed, PhysicsSpace::maxStep);
    space_->step(time);
    PhysicsContainer::interact(time);
}

void WorldPhysicsModel::onContact(const ContactEvent& event) {
    BodyModel* po1 = BodyModel::modelOf(event.body);
    BodyModel* po2 = BodyModel::modelOf(event.otherBody);
    // The other side sees the normals from its own side.
    const std::span<const PhysicsVec> normals = event.normals();
    for (std::size_t i = 0; i < normals.size(); ++i)
        flipped_[i] = -normals[i];
    const std::span<const PhysicsVec> otherNormals{flipped_.data(), normals.size()};
    // Each side's model is told the other side first and its own side last; a body-to-shape contact
    // gives the receiver's side no shape and the other side no body.
    PhysicsBody* const current = event.body;
    PhysicsBody* const otherBody = event.otherShape != nullptr ? nullptr : event.otherBody;
    PhysicsShape* const otherShape = event.otherShape;
    PhysicsBody* const ownerOfShape = event.otherShape != nullptr ? nullptr : event.otherBody;
    const bool sensor = event.kind == ContactKind::sensor;
    // A prop's shapes report to the bodies they touch, and the prop hears the same contact through the shape
    // that was touched, which its latest contact then names (level scripts test it). It is told once: the
    // report of the same contact as a pair of bodies is for the other side alone.
    if (!sensor && event.otherShape == nullptr) {
        if (dynamic_cast<InteractiveBodyModel*>(po1) != nullptr) po1 = nullptr;
        if (dynamic_cast<InteractiveBodyModel*>(po2) != nullptr) po2 = nullptr;
    }
    switch (event.phase) {
    case ContactPhase::begin:
        if (sensor) {
            if (po1) po1->onBodyBeginSensor(otherBody, otherShape, current, nullptr);
            if (po2) po2->onBodyBeginSensor(current, nullptr, ownerOfShape, otherShape);
        } else {
            if (po1) po1->onBodyBeginCollision(normals, otherBody, otherShape, current, nullptr);
            if (po2) po2->onBodyBeginCollision(otherNormals, current, nullptr, ownerOfShape, otherShape);
        }
        break;
    case ContactPhase::ongoing:
        if (sensor) {
            if (po1) po1->onBodyOnGoingSensor(otherBody, otherShape, current, nullptr);
            if (po2) po2->onBodyOnGoingSensor(current, nullptr, ownerOfShape, otherShape);
        } else {
            if (po1) po1->onBodyOnGoingCollision(normals, otherBody, otherShape, current, nullptr);
            if (po2) po2->onBodyOnGoingCollision(otherNormals, current, nullptr, ownerOfShape, otherShape);
        }
        break;
    case ContactPhase::end:
        if (sensor) {
            if (po1) po1->onBodyEndSensor(otherBody, otherShape, current, nullptr);
            if (po2) po2->onBodyEndSensor(current, nullptr, ownerOfShape, otherShape);
        } else {
            if (po1) po1->onBodyEndCollision(otherBody, otherShape, current, nullptr);
            if (po2) po2->onBodyEndCollision(current, nullptr, ownerOfShape, otherShape);
        }
        break;
    }
}

bool WorldPhysicsModel::onPreSolve(const PreSolveContact& contact) {
    BodyModel* own = BodyModel::modelOf(contact.body);
    if (contact.otherShape != nullptr) {
        // Only bodies carrying the body-to-shape type ask about shapes.
        return own == nullptr || !contact.body->preSolveWithShapes() ||
               own->onBodyPreCollision(contact.normal, contact.otherShape, nullptr);
    }
    BodyModel* other = BodyModel::modelOf(contact.otherBody);
    // Both are asked, whatever the first answers.
    const bool first = own == nullptr || own->onBodyPreCollision(contact.normal, nullptr, contact.otherBody);
    const bool second = other == nullptr || other->onBodyPreCollision(-contact.normal, nullptr, contact.body);
    return first && second;
}

// --- Registry ---

std::shared_ptr<WorldPhysicsModel> WorldPhysicsModel::clone() const {
    return modelFactory
        ->getInstance(classKey<WorldPhysicsModel>(),
                      {Value::of(std::static_pointer_cast<const WorldPhysicsDataVo>(data()))})
        .get<WorldPhysicsModel>();
}

WorldPhysicsModel& WorldPhysicsModel::clear() {
    space_->setContactListener(nullptr);
    listening_ = false;
    space_->forgetContacts();
    latestPlayerAdded_.reset();
    latestPlayerRemoved_.reset();
    latestUserAdded_.reset();
    latestUserRemoved_.reset();
    latestPropAdded_.reset();
    latestPropRemoved_.reset();
    latestPropAddedToSpace_.reset();
    latestPropRemovedFromSpace_.reset();
    removeGroundBodyObject();
    for (const auto& [id, user] : UserMap<UserBodyModel>(userBodies_))
        unregister(user);
    for (const auto& [id, ragdoll] : UserMap<RagdollCompound>(ragdolls_))
        removeCompoundObject(ragdoll, false);
    for (auto* points : {&userPoints_, &itemPoints_}) {
        for (const auto& [id, point] : *points) {
            if (containsModel(*point)) removeModel(*point, true);
        }
    }
    for (const auto& body : List<ExplosiveBodyModel>(explosives_))
        unregister(body);
    removeInteractiveJointObjects();
    removeInteractiveBodyObjects();
    for (const auto& route : routes_)
        route->dispose();
    routes_.clear();
    explosives_.clear();
    explosivesImmutable_.clear();
    byAttacker_.clear();
    userPoints_.clear();
    itemPoints_.clear();
    playerBodies_.clear();
    userBodies_.clear();
    ragdolls_.clear();
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeInteractiveBodyObjects() {
    for (const auto& prop : List<InteractiveBodyModel>(props_))
        removeBodyObject(prop, true);
    props_.clear();
    propsImmutable_.clear();
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeInteractiveJointObjects() {
    for (const auto& joint : std::vector(levelJoints_))
        removeJointObject(joint, true);
    levelJoints_.clear();
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addRoute(const std::string& id,
                                               const std::vector<std::shared_ptr<const RoutePointDataVo>>& pointList) {
    auto route = modelFactory->getInstance(classKey<RouteModel>()).get<RouteModel>();
    route->setId(id);
    for (const auto& point : pointList)
        route->addWayPoint(point);
    routes_.push_back(std::move(route));
    return *this;
}

WorldPhysicsModel&
WorldPhysicsModel::addInteractiveBodyObject(const std::shared_ptr<InteractiveBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    addBodyObject(bodyObject);
    bodyObject->body().setPreSolveWithBodies(true);
    props_.push_back(bodyObject);
    propsImmutable_.push_back(bodyObject);
    latestPropAdded_ = bodyObject;
    dispatchMessage(WorldPhysicsModelMessage::INTERACTIVE_OBJECT_ADDED, {}, true);
    return *this;
}

WorldPhysicsModel&
WorldPhysicsModel::removeInteractiveBodyObject(const std::shared_ptr<InteractiveBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    eraseFrom(props_, bodyObject.get());
    eraseFrom(propsImmutable_, bodyObject.get());
    latestPropRemoved_ = bodyObject;
    dispatchMessage(WorldPhysicsModelMessage::INTERACTIVE_OBJECT_REMOVED, {}, true);
    removeBodyObject(bodyObject, true);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addInteractiveJointObject(const std::shared_ptr<JointModel>& jointObject) {
    if (!jointObject) return *this;
    levelJoints_.push_back(jointObject);
    addJointObject(jointObject);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeInteractiveJointObject(const std::shared_ptr<JointModel>& jointObject) {
    if (!jointObject) return *this;
    eraseFrom(levelJoints_, jointObject.get());
    removeJointObject(jointObject, true);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addGroundBodyObject(const std::shared_ptr<GroundBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    if (!ground_ && !listening_) {
        space_->setContactListener(this);
        listening_ = true;
    }
    addBodyObject(bodyObject);
    ground_ = bodyObject;
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeGroundBodyObject() {
    if (!ground_) {
        logd("WorldPhysicsModel", "Cannot remove ground body object. It is not created yet!");
        return *this;
    }
    const std::shared_ptr<BodyModel> ground = std::move(ground_);
    removeBodyObject(ground, true);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addPlayerBodyObject(const std::shared_ptr<PlayerBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    dispatch_ = false;
    addUserBodyObject(bodyObject);
    dispatch_ = true;
    playerBodies_[bodyObject->userId()] = bodyObject;
    latestPlayerAdded_ = bodyObject;
    dispatchMessage(WorldPhysicsModelMessage::PLAYER_ADDED, {}, true);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removePlayerBodyObject(const std::shared_ptr<PlayerBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    dispatch_ = false;
    removeUserBodyObject(bodyObject);
    dispatch_ = true;
    playerBodies_.erase(bodyObject->userId());
    latestPlayerRemoved_ = bodyObject;
    dispatchMessage(WorldPhysicsModelMessage::PLAYER_REMOVED, {}, true);
    unregister(bodyObject);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addUserBodyObject(const std::shared_ptr<UserBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    addBodyObject(bodyObject);
    bodyObject->body().setPreSolveWithShapes(true);
    userBodies_[bodyObject->userId()] = bodyObject;
    latestUserAdded_ = bodyObject;
    if (dispatch_) dispatchMessage(WorldPhysicsModelMessage::USER_ADDED, {}, true);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeUserBodyObject(const std::shared_ptr<UserBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    const auto it = userBodies_.find(bodyObject->userId());
    if (it != userBodies_.end() && it->second == bodyObject) userBodies_.erase(it);
    latestUserRemoved_ = bodyObject;
    if (dispatch_) {
        dispatchMessage(WorldPhysicsModelMessage::USER_REMOVED, {}, true);
        unregister(bodyObject);
    }
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addRagDollCompoundObject(const std::shared_ptr<RagdollCompound>& compoundObject) {
    if (!compoundObject) return *this;
    addCompoundObject(compoundObject);
    ragdolls_[compoundObject->userId()] = compoundObject;
    return *this;
}

WorldPhysicsModel&
WorldPhysicsModel::removeRagDollCompoundObject(const std::shared_ptr<RagdollCompound>& compoundObject) {
    if (!compoundObject) return *this;
    const auto it = ragdolls_.find(compoundObject->userId());
    if (it != ragdolls_.end() && it->second == compoundObject) ragdolls_.erase(it);
    removeCompoundObject(compoundObject, false);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addCompoundObjectToSpace(CompoundModel& compoundObject) {
    space_->add(compoundObject.compound());
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeCompoundObjectFromSpace(CompoundModel& compoundObject) {
    space_->remove(compoundObject.compound());
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addBodyObjectToSpace(BodyModel& bodyObject) {
    space_->add(bodyObject.body());
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeBodyObjectFromSpace(BodyModel& bodyObject) {
    space_->remove(bodyObject.body());
    return *this;
}

WorldPhysicsModel&
WorldPhysicsModel::addInteractiveBodyObjectToSpace(const std::shared_ptr<InteractiveBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    space_->add(bodyObject->body());
    latestPropAddedToSpace_ = bodyObject;
    dispatchMessage(WorldPhysicsModelMessage::INTERACTIVE_OBJECT_ADDED_TO_SPACE, {}, true);
    return *this;
}

WorldPhysicsModel&
WorldPhysicsModel::removeInteractiveBodyObjectFromSpace(const std::shared_ptr<InteractiveBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    space_->remove(bodyObject->body());
    latestPropRemovedFromSpace_ = bodyObject;
    dispatchMessage(WorldPhysicsModelMessage::INTERACTIVE_OBJECT_REMOVED_FROM_SPACE, {}, true);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::hideRagDolls() {
    for (const auto& [id, ragdoll] : ragdolls_)
        ragdoll->hide();
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::resetUsers() {
    for (const auto& [id, user] : userBodies_)
        user->resetPositionToInitial();
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeExplosiveBodyObjectsFromSpace() {
    for (const auto& body : explosives_) {
        body->resetPositionToInitial();
        space_->remove(body->body());
    }
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addExplosiveBodyObject(const std::shared_ptr<ExplosiveBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    addBodyObject(bodyObject);
    bodyObject->body().setPreSolveWithBodies(true);
    explosives_.push_back(bodyObject);
    explosivesImmutable_.push_back(bodyObject);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeExplosiveBodyObject(const std::shared_ptr<ExplosiveBodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    eraseFrom(explosives_, bodyObject.get());
    eraseFrom(explosivesImmutable_, bodyObject.get());
    unregister(bodyObject);
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addExplosiveBodyObjectToSpace(ExplosiveBodyModel& bodyObject) {
    space_->add(bodyObject.body());
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::removeExplosiveBodyObjectFromSpace(ExplosiveBodyModel& bodyObject) {
    space_->remove(bodyObject.body());
    return *this;
}

WorldPhysicsModel& WorldPhysicsModel::addPoint(const std::shared_ptr<VertexModel>& pointObject) {
    if (!pointObject) return *this;
    addModel(pointObject);
    const std::string& id = pointObject->id();
    const auto cut = id.rfind('_');
    const std::string kind = cut == std::string::npos ? id : id.substr(0, cut);
    if (kind == "user")
        userPoints_[id] = pointObject;
    else if (kind == "item")
        itemPoints_[id] = pointObject;
    return *this;
}

void WorldPhysicsModel::attachJointConstraints(JointModel& joint) {
    if (joint.physicsJoint() != nullptr) space_->add(*joint.physicsJoint());
}

void WorldPhysicsModel::detachJointConstraints(JointModel& joint) {
    if (joint.physicsJoint() != nullptr) space_->remove(*joint.physicsJoint());
}

void WorldPhysicsModel::detachBody(BodyModel& body) { space_->remove(body.body()); }

void WorldPhysicsModel::detachCompound(CompoundModel& compound) { space_->remove(compound.compound()); }

void WorldPhysicsModel::disposeWithAllChildren() {
    clear();
    for (PhysicsBody* body : std::vector<PhysicsBody*>(space_->bodies().begin(), space_->bodies().end())) {
        space_->remove(*body);
    }
    PhysicsContainer::disposeWithAllChildren();
}

} // namespace mrv
