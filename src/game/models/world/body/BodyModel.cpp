/*
 * Ties a body record to an engine body and the shape models attached to it. init builds the engine
 * body, attaches the enabled shapes and sets the disabled ones aside; enableShape later moves a
 * shape between the two groups. Contacts arrive through the onBody methods, which drop unwanted
 * ones, record the rest in latest_ and then call the matching handler. Permanent velocities are
 * kept beside the engine's own and written again by interact. The position and velocity accessors
 * go straight to body_, so init must run before them.
 */
#include "game/models/world/body/BodyModel.hpp"

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

namespace {

// Static is tested first and dynamic is the fallback, so a record with an empty or unknown type
// still gets a moving body.
BodyType engineType(const BodyDataVo& data) {
    if (data.isStatic()) return BodyType::staticBody;
    if (data.isKinematic()) return BodyType::kinematicBody;
    return BodyType::dynamicBody;
}

// Gets an owning pointer from the raw one the engine's user data gives. The model must already be
// held by a shared_ptr, or shared_from_this throws; null passes through as null.
template <typename T>
std::shared_ptr<const T> weakTarget(T* model) {
    if (model == nullptr) return nullptr;
    return std::static_pointer_cast<const T>(
        std::const_pointer_cast<const Injectable>(static_cast<Injectable*>(model)->shared_from_this()));
}

} // namespace

void LatestInteractionDataVo::clear() {
    otherBody_.reset();
    otherShape_.reset();
    currentBody_.reset();
    currentShape_.reset();
}

// Slots are added on demand and kept for later contacts. Each vector is allocated on its own, so
// the addresses stored in normals_ stay valid when slots_ grows.
Vector2& LatestInteractionDataVo::getNormal(std::size_t index) {
    while (slots_.size() <= index)
        slots_.push_back(std::make_unique<Vector2>());
    return *slots_[index];
}

BodyModel::BodyModel(std::shared_ptr<const BodyDataVo> data)
    : data_(std::move(data)) {}

BodyModel::~BodyModel() {
    // The engine shapes belong to the shape models, which may outlive the body: let them go first.
    if (body_) {
        // Walks a copy, because detaching changes the body's own shape list.
        for (PhysicsShape* shape : std::vector<PhysicsShape*>(body_->shapes().begin(), body_->shapes().end())) {
            if (modelOf(shape) != nullptr) body_->detach(*shape);
        }
    }
}

// The order matters: the damping needs the material, the shapes need the body and the default
// material and filter, and centring needs the shapes attached.
void BodyModel::init() {
    AbstractAppObjectModelImmutable::init();
    enabled_ = data_->enabled();
    material_ = getNewMaterial();
    filter_ = getNewFilter();
    body_ = std::make_unique<PhysicsBody>(engineType(*data_));
    // modelOf casts this pointer back to BodyModel when a contact names only the engine body.
    body_->setUserData(this);
    if (data_->isStatic()) body_->setReportsContacts(false);
    body_->setAngularDamping(material_.rollingFriction());
    resetPositionToInitial();
    for (const std::shared_ptr<const ShapeDataVo>& record : data_->shapeDataList()) {
        auto shape = modelFactory->getInstance(typeKey<IShapeModel>(), {Value::of(record)}).get<IShapeModel>();
        if (shapeObjectEnabled(*shape)) {
            addShapeModel(shape);
        } else {
            // A disabled shape is kept but never reaches the engine body here, so it adds nothing
            // to the centre of mass computed below.
            disabledShapes_.push_back(shape);
        }
    }
    if (!data_->isStatic() && data_->alignToCenterOfMass()) alignBody();
    // An absent mass is NaN, and NaN > 0 is false, so it is skipped just like 0 or a negative
    // value.
    if (data_->mass() > 0) body_->setMass(data_->mass());
    setAllowRotation(data_->allowRotation());
    skinId_ = data_->skinId();
}

BodyModel* BodyModel::modelOf(const PhysicsBody* body) {
    return body != nullptr ? body->userDataAs<BodyModel>() : nullptr;
}

ShapeModel* BodyModel::modelOf(const PhysicsShape* shape) {
    return shape != nullptr ? shape->userDataAs<ShapeModel>() : nullptr;
}

double BodyModel::positionX() const { return body_->position().x; }
double BodyModel::positionY() const { return body_->position().y; }
double BodyModel::velocityX() const { return body_->velocity().x; }
double BodyModel::velocityY() const { return body_->velocity().y; }
double BodyModel::angularVelocity() const { return body_->angularVelocity(); }
double BodyModel::rotation() const { return body_->angle(); }
double BodyModel::localCenterOfMassX() const { return body_->localCenterOfMass().x; }
double BodyModel::localCenterOfMassY() const { return body_->localCenterOfMass().y; }
double BodyModel::worldCenterOfMassX() const { return body_->worldCenterOfMass().x; }
double BodyModel::worldCenterOfMassY() const { return body_->worldCenterOfMass().y; }
bool BodyModel::isInSpace() const { return body_->isInSpace(); }
bool BodyModel::allowRotation() const { return !body_->fixedRotation(); }

// The one scratch vector behind the four conversions below, so a returned reference changes with
// the next call: keeping the results for (0, 0) and (10, 0) by reference leaves both showing the
// second. Copy the values to keep them. A NaN angle means that x and y are taken as they are.
const Vector2& BodyModel::convert(double x, double y, double angle, bool point, bool toLocal) const {
    conversion_.setX(x).setY(y);
    if (!std::isnan(angle)) conversion_.setAngle(angle);
    const PhysicsVec v{conversion_.x(), conversion_.y()};
    const PhysicsVec out = point ? (toLocal ? body_->worldPointToLocal(v) : body_->localPointToWorld(v))
                                 : (toLocal ? body_->worldVectorToLocal(v) : body_->localVectorToWorld(v));
    conversion_.setX(out.x).setY(out.y);
    return conversion_;
}

const Vector2& BodyModel::bodyWorldVectorToLocal(double x, double y, double angle) const {
    return convert(x, y, angle, false, true);
}
const Vector2& BodyModel::bodyWorldPointToLocal(double x, double y, double angle) const {
    return convert(x, y, angle, true, true);
}
const Vector2& BodyModel::bodyLocalVectorToWorld(double x, double y, double angle) const {
    return convert(x, y, angle, false, false);
}
const Vector2& BodyModel::bodyLocalPointToWorld(double x, double y, double angle) const {
    return convert(x, y, angle, true, false);
}

// Refreshes the stored rectangle on each call; a reference kept from an earlier call shows the new
// values too.
const PhysicsRect& BodyModel::bounds() const {
    bounds_ = body_->unrotatedBounds();
    return bounds_;
}

std::shared_ptr<const ShapeModel> BodyModel::shapeModelByIdImmutable(const std::string& id) const {
    return shapeModelById(id);
}

// Searches the attached shapes only, so a disabled shape gives null. With duplicate ids the first
// in the list wins.
std::shared_ptr<ShapeModel> BodyModel::shapeModelById(const std::string& id) const {
    for (const auto& shape : shapes_) {
        if (shape->id() == id) return shape;
    }
    return nullptr;
}

BodyModel& BodyModel::resetPositionToInitial() {
    body_->setAngularVelocity(0);
    body_->setVelocity({0, 0});
    body_->setPosition({data_->x(), data_->y()}); // a record without a place keeps the body where it is
    body_->setAngle(data_->angle());
    // Without this, the next interact would write the old permanent velocities back and set the
    // body moving again.
    permanentVelocityX_.reset();
    permanentVelocityY_.reset();
    permanentAngularVelocity_.reset();
    return *this;
}

BodyModel& BodyModel::setPositionX(double value) { return setPositionXY(value, positionY()); }
BodyModel& BodyModel::setPositionY(double value) { return setPositionXY(positionX(), value); }

BodyModel& BodyModel::setPositionXY(double x, double y) {
    body_->setPosition({x, y});
    return *this;
}

// A call without permanent also cancels an earlier permanent x velocity; the y velocity is left
// alone. After (50, true), a call with (20, false) sets 20 and interact no longer restores 50.
BodyModel& BodyModel::setVelocityX(double value, bool permanent) {
    permanentVelocityX_ = permanent ? std::optional<double>(value) : std::nullopt;
    body_->setVelocity({value, velocityY()});
    return *this;
}

BodyModel& BodyModel::setVelocityY(double value, bool permanent) {
    permanentVelocityY_ = permanent ? std::optional<double>(value) : std::nullopt;
    body_->setVelocity({velocityX(), value});
    return *this;
}

BodyModel& BodyModel::setVelocityXY(double x, double y, bool permanent) {
    permanentVelocityX_ = permanent ? std::optional<double>(x) : std::nullopt;
    permanentVelocityY_ = permanent ? std::optional<double>(y) : std::nullopt;
    body_->setVelocity({x, y});
    return *this;
}

BodyModel& BodyModel::setRotation(double value) {
    body_->setAngle(value);
    return *this;
}

BodyModel& BodyModel::setForceXY(double x, double y) {
    // One NaN or infinite component drops the whole call, and the force set before stays.
    if (std::isfinite(x) && std::isfinite(y)) body_->setForce({x, y});
    return *this;
}

BodyModel& BodyModel::setAngularVelocity(double value, bool permanent) {
    permanentAngularVelocity_ = permanent ? std::optional<double>(value) : std::nullopt;
    body_->setAngularVelocity(value);
    return *this;
}

// Only the direction of (x, y) counts, its length does not: (3, 4) with power 10 has length 5,
// direction (0.6, 0.8) and impulse (6, 8). A finite angle takes precedence over x and y.
BodyModel& BodyModel::setImpulse(double x, double y, double angle, double power) {
    PhysicsVec direction;
    if (std::isfinite(angle)) {
        // The angle alone gives the direction: a zero (x, y) must not turn the impulse into NaN.
        direction = {std::cos(angle), std::sin(angle)};
    } else {
        const double length = std::hypot(x, y);
        // A zero vector has no direction, and dividing by its length would give NaN.
        if (length > 0) direction = {x / length, y / length};
    }
    body_->applyImpulse(direction * power);
    return *this;
}

BodyModel& BodyModel::setAllowRotation(bool value) {
    body_->setFixedRotation(!value);
    return *this;
}

BodyModel& BodyModel::enableShape(const std::string& id, bool enable) {
    // Looks in the list the shape would have to leave, so an unknown id, or a shape already in the
    // wanted state, changes nothing.
    const auto& list = enable ? disabledShapes_ : shapes_;
    const auto it = std::find_if(list.begin(), list.end(), [&id](const auto& s) { return s->id() == id; });
    if (it != list.end()) enableShape2(*it, enable);
    return *this;
}

BodyModel& BodyModel::enableShape2(const std::shared_ptr<ShapeModel>& shape, bool enable) {
    if (!shape) return *this;
    shape->setEnabled(enable);
    const auto disabled = std::find(disabledShapes_.begin(), disabledShapes_.end(), shape);
    const auto attached = std::find(shapes_.begin(), shapes_.end(), shape);
    if (enable) {
        if (disabled == disabledShapes_.end()) {
            logd("BodyModel", "Shape '{}' already enabled in body '{}'", shape->id(), id());
            return *this;
        }
        // The argument may be a reference to the very list element erased next, as it is when
        // enableShape calls. This copy keeps the shape alive and reachable; the branch below needs
        // its copy for the same reason.
        const std::shared_ptr<ShapeModel> keep = shape;
        disabledShapes_.erase(disabled);
        addShapeModel(keep);
    } else {
        if (attached == shapes_.end()) {
            logd("BodyModel", "Shape '{}' already disabled in body '{}'", shape->id(), id());
            return *this;
        }
        const std::shared_ptr<ShapeModel> keep = shape;
        // Removed without disposal, so that the shape can be enabled again later.
        removeShapeModel(*keep, false);
        disabledShapes_.push_back(keep);
    }
    return *this;
}

// Used by init and by enabling, so a shape enabled again goes to the end of both lists and takes
// the body's current default material and filter.
BodyModel& BodyModel::addShapeModel(const std::shared_ptr<ShapeModel>& shape) {
    shapes_.push_back(shape);
    shapesImmutable_.push_back(shape);
    addModel(shape);
    if (PhysicsShape* engine = shape->physicsShape()) {
        if (!data_->isStatic()) clearShapeCallBacks(*engine);
        // The body's material and filter are only defaults: a shape with its own keeps it.
        if (shape->isDefaultMaterial()) engine->setMaterial(material_.toPhysics());
        if (shape->isDefaultFilter()) engine->setFilter(filter_);
        body_->attach(*engine);
    }
    return *this;
}

BodyModel& BodyModel::removeShapeModel(const ShapeModel& shape, bool dispose) {
    const auto it = std::find_if(shapes_.begin(), shapes_.end(), [&shape](const auto& s) { return s.get() == &shape; });
    if (it == shapes_.end()) return *this;
    // Erasing may drop the last other owner, and the shape parameter refers to the same object, so
    // this copy must live until the end.
    const std::shared_ptr<ShapeModel> keep = *it;
    shapes_.erase(it);
    // The two lists hold the same shapes; every change has to touch both, or this erase would be
    // given the end iterator.
    shapesImmutable_.erase(std::find(shapesImmutable_.begin(), shapesImmutable_.end(), keep));
    // Detached before removeModel, which may dispose the shape, so the body does not go on holding
    // its engine shape.
    if (PhysicsShape* engine = keep->physicsShape()) body_->detach(*engine);
    removeModel(*keep, dispose);
    return *this;
}

BodyModel& BodyModel::setEnabled(bool value) {
    enabled_ = value;
    return *this;
}

// The world calls this after stepping the space, so what the step did to a permanent velocity is
// undone before the next one. With a permanent x of 50 that a collision cut to 12, x returns to 50
// while y keeps the engine's value.
void BodyModel::interact(double) {
    if (permanentVelocityX_) setVelocityX(*permanentVelocityX_, true);
    if (permanentVelocityY_) setVelocityY(*permanentVelocityY_, true);
    if (permanentAngularVelocity_) setAngularVelocity(*permanentAngularVelocity_, true);
}

// Built from the record alone: the copy starts at the initial place, without the current position,
// velocities or shape changes.
std::shared_ptr<BodyModel> BodyModel::clone() const {
    return modelFactory->getInstance(typeKey<IBodyModel>(), {Value::of(data_)}).get<IBodyModel>();
}

void BodyModel::alignBody() {
    body_->alignToCenterOfMass();
    aligned_ = true;
}

void BodyModel::clearShapeCallBacks(PhysicsShape& shape) { shape.setReportsContacts(false); }

// Reaches the shapes attached now, those with their own filter included. A disabled shape is not
// on the engine body and gets the filter when enabled, if it uses the default.
void BodyModel::setInteractionFilter() {
    for (PhysicsShape* shape : body_->shapes())
        shape->setFilter(filter_);
}

void BodyModel::setMaterial() {
    for (PhysicsShape* shape : body_->shapes())
        shape->setMaterial(material_.toPhysics());
}

bool BodyModel::interactionCallBacksAllowed() const { return !data_->isStatic(); }

// True means the contact must be dropped. Disposal is tested before the space, and a static body
// is refused without a log line.
bool BodyModel::refuses(const char* entry, bool testSpace) const {
    if (isDisposed()) {
        logd("BodyModel", "{}: body model is disposed!", entry);
        return true;
    }
    if (testSpace && !isInSpace()) {
        logd("BodyModel", "{}: body model is not in space!", entry);
        return true;
    }
    return !interactionCallBacksAllowed();
}

// Replaces the previous contact, so handlers must read or copy latest_ before the next one
// arrives. After a contact with two normals, one with a single normal reuses the first slot, and
// normals_ lists just that one.
void BodyModel::updateLatest(std::span<const PhysicsVec> normals, PhysicsBody* otherBody, PhysicsShape* otherShape,
                             PhysicsBody* currentBody, PhysicsShape* currentShape) {
    latest_.otherBody_ = weakTarget(modelOf(otherBody));
    latest_.otherShape_ = weakTarget(modelOf(otherShape));
    latest_.currentBody_ = weakTarget(modelOf(currentBody));
    latest_.currentShape_ = weakTarget(modelOf(currentShape));
    latest_.normals_.clear();
    for (std::size_t i = 0; i < normals.size(); ++i) {
        Vector2& n = latest_.getNormal(i);
        n.setX(normals[i].x).setY(normals[i].y);
        latest_.normals_.push_back(&n);
    }
}

void BodyModel::onBodyBeginCollision(std::span<const PhysicsVec> normals, PhysicsBody* otherBody,
                                     PhysicsShape* otherShape, PhysicsBody* currentBody, PhysicsShape* currentShape) {
    if (refuses("onBodyBeginCollision", true)) return;
    updateLatest(normals, otherBody, otherShape, currentBody, currentShape);
    handleBeginCollision();
}

void BodyModel::onBodyOnGoingCollision(std::span<const PhysicsVec> normals, PhysicsBody* otherBody,
                                       PhysicsShape* otherShape, PhysicsBody* currentBody, PhysicsShape* currentShape) {
    if (refuses("onBodyOnGoingCollision", true)) return;
    updateLatest(normals, otherBody, otherShape, currentBody, currentShape);
    handleOnGoingCollision();
}

void BodyModel::onBodyEndCollision(PhysicsBody* otherBody, PhysicsShape* otherShape, PhysicsBody* currentBody,
                                   PhysicsShape* currentShape) {
    // An end is still handled after the body left the space.
    if (refuses("onBodyEndCollision", false)) return;
    // An end has no normals, so the empty span also clears those of the contact before.
    updateLatest({}, otherBody, otherShape, currentBody, currentShape);
    handleEndCollision();
    // Cleared only after the handler, which still needs to know what the body parted from.
    latest_.clear();
}

void BodyModel::onBodyBeginSensor(PhysicsBody* otherBody, PhysicsShape* otherShape, PhysicsBody* currentBody,
                                  PhysicsShape* currentShape) {
    if (refuses("onBodyBeginSensor", true)) return;
    // Sensors report an overlap without normals, so the list is empty for their handlers.
    updateLatest({}, otherBody, otherShape, currentBody, currentShape);
    handleBeginSensor();
}

void BodyModel::onBodyOnGoingSensor(PhysicsBody* otherBody, PhysicsShape* otherShape, PhysicsBody* currentBody,
                                    PhysicsShape* currentShape) {
    if (refuses("onBodyOnGoingSensor", true)) return;
    updateLatest({}, otherBody, otherShape, currentBody, currentShape);
    handleOnGoingSensor();
}

void BodyModel::onBodyEndSensor(PhysicsBody* otherBody, PhysicsShape* otherShape, PhysicsBody* currentBody,
                                PhysicsShape* currentShape) {
    if (refuses("onBodyEndSensor", false)) return;
    updateLatest({}, otherBody, otherShape, currentBody, currentShape);
    handleEndSensor();
}

// Bypasses refuses and updateLatest: latest_ still describes an earlier contact while this handler
// runs.
bool BodyModel::onBodyPreCollision(PhysicsVec, PhysicsShape*, PhysicsBody*) {
    handlePreCollision(true);
    return true;
}

void BodyModel::disposeWithAllChildren() {
    if (body_) {
        // Reporting is switched off before the shapes are detached. A body whose init never ran
        // has no engine body and skips this part.
        body_->setReportsContacts(false);
        for (const auto& shape : shapes_) {
            if (PhysicsShape* engine = shape->physicsShape()) {
                clearShapeCallBacks(*engine);
                body_->detach(*engine);
            }
        }
        for (const auto& shape : disabledShapes_) {
            if (PhysicsShape* engine = shape->physicsShape()) clearShapeCallBacks(*engine);
        }
    }
    shapes_.clear();
    shapesImmutable_.clear();
    // Disabled shapes are not among the child models, since init never added them or enableShape2
    // removed them, so the base class call below would not reach them.
    for (const auto& shape : disabledShapes_) {
        if (!shape->isDisposed()) shape->disposeWithAllChildren();
    }
    disabledShapes_.clear();
    latest_.clear();
    AbstractAppObjectModelImmutable::disposeWithAllChildren();
}

} // namespace mrv
