/*
 * Builds body, joint and compound models from a record and keeps each both as a child model and in
 * a typed list. init() feeds every record through the factory into the virtual add methods, so a
 * derived container can extend each registration. Removal first calls a detach hook for the engine
 * part, then drops the list entry, then the child model. Joints find their bodies by id in
 * bodies_, so bodies have to be registered before the joints that name them.
 */
#include "game/models/world/container/PhysicsContainer.hpp"

#include "game/models/world/body/BodyModel.hpp"
#include "game/models/world/compound/CompoundModel.hpp"
#include "game/models/world/joint/JointModel.hpp"
#include "platform/physics/PhysicsBody.hpp"

#include <algorithm>
#include <array>

namespace mrv {

namespace {

// Compares raw addresses, so one helper serves lists of both const and non-const pointers; it
// drops the first match and returns false when there is none.
template <typename List, typename Item>
bool eraseFrom(List& list, const Item* item) {
    const auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace

PhysicsContainer::PhysicsContainer(std::shared_ptr<const PhysicsContainerDataVo> data)
    : data_(std::move(data)) {}

PhysicsContainer::~PhysicsContainer() = default;

void PhysicsContainer::init() {
    AbstractAppObjectModelImmutable::init();
    // Without a record the container simply starts empty.
    if (!data_) return;
    for (const auto& record : data_->bodyDataList()) {
        addBodyObject(modelFactory->getInstance(classKey<BodyModel>(), {Value::of(record)}).get<BodyModel>());
    }
    // Runs after the bodies, since addJointObject() looks ids up among those already registered
    // and does not try again later.
    for (const auto& record : data_->jointDataList()) {
        addJointObject(modelFactory->getInstance(classKey<JointModel>(), {Value::of(record)}).get<JointModel>());
    }
    for (const auto& record : data_->compoundDataList()) {
        addCompoundObject(
            modelFactory->getInstance(classKey<CompoundModel>(), {Value::of(record)}).get<CompoundModel>());
    }
}

std::shared_ptr<const BodyModel> PhysicsContainer::bodyObjectByIdImmutable(const std::string& id) const {
    return bodyObjectById(id);
}

// Searches the direct bodies only, not those of nested compounds; the first registered wins when
// ids repeat, and an unknown id gives null.
std::shared_ptr<BodyModel> PhysicsContainer::bodyObjectById(const std::string& id) const {
    for (const auto& body : bodies_) {
        if (body->id() == id) return body;
    }
    return nullptr;
}

void PhysicsContainer::interact(double timePassed) {
    // The bodies stepped are those registered before the first one. Should a body's step (a message and the
    // commands it runs) unregister another, that one is not stepped after it, and no other is left out.
    stepping_.assign(bodies_.begin(), bodies_.end());
    // The copied pointers also keep a body alive if its own step unregisters it.
    for (const auto& body : stepping_)
        if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end()) body->interact(timePassed);
    // Releases those extra references but keeps the capacity for the next step.
    stepping_.clear();
}

PhysicsContainer& PhysicsContainer::addBodyObject(const std::shared_ptr<BodyModel>& bodyObject) {
    if (!bodyObject) return *this;
    addModel(bodyObject);
    bodies_.push_back(bodyObject);
    // Both body lists must change together, here and on removal, or the read-only view would no
    // longer match.
    bodiesImmutable_.push_back(bodyObject);
    return *this;
}

PhysicsContainer& PhysicsContainer::removeBodyObject(const std::shared_ptr<BodyModel>& bodyObject, bool dispose) {
    if (!bodyObject) return *this;
    detachBody(*bodyObject);
    eraseFrom(bodies_, bodyObject.get());
    eraseFrom(bodiesImmutable_, bodyObject.get());
    // The child model may already be gone; the lists are cleaned either way.
    if (containsModel(*bodyObject)) removeModel(*bodyObject, dispose);
    return *this;
}

PhysicsContainer& PhysicsContainer::addJointObject(const std::shared_ptr<JointModel>& jointObject) {
    if (!jointObject) return *this;
    std::array<PhysicsBody*, 2> found{};
    std::size_t count = 0;
    for (const std::string& id : jointObject->bodyToConnectIdList()) {
        for (const auto& body : bodies_) {
            // Slots fill in id order, then registration order: ids a, b, c connect a and b, and c
            // is ignored. Two bodies sharing one id can fill both slots.
            if (count < found.size() && body->id() == id) found[count++] = &body->body();
        }
    }
    // A joint that names one body twice would join it to itself: it stays unconnected.
    if (count == 2 && found[0] != found[1]) jointObject->connect(*found[0], *found[1]);
    joints_.push_back(jointObject);
    addModel(jointObject);
    // Comes after connect(), because the hook needs the engine joint that connect() creates.
    attachJointConstraints(*jointObject);
    return *this;
}

PhysicsContainer& PhysicsContainer::removeJointObject(const std::shared_ptr<JointModel>& jointObject, bool dispose) {
    if (!jointObject) return *this;
    detachJointConstraints(*jointObject);
    eraseFrom(joints_, jointObject.get());
    if (containsModel(*jointObject)) removeModel(*jointObject, dispose);
    return *this;
}

PhysicsContainer& PhysicsContainer::addCompoundObject(const std::shared_ptr<CompoundModel>& compoundObject) {
    if (!compoundObject) return *this;
    addModel(compoundObject);
    compounds_.push_back(compoundObject);
    return *this;
}

PhysicsContainer& PhysicsContainer::removeCompoundObject(const std::shared_ptr<CompoundModel>& compoundObject,
                                                         bool dispose) {
    if (!compoundObject) return *this;
    detachCompound(*compoundObject);
    eraseFrom(compounds_, compoundObject.get());
    if (containsModel(*compoundObject)) removeModel(*compoundObject, dispose);
    return *this;
}

void PhysicsContainer::disposeWithAllChildren() {
    // Joints go before the bodies they link. Each loop walks a copy, so a change to the member
    // list during removal cannot upset it.
    for (const auto& joint : std::vector(joints_))
        removeModel(*joint, true);
    for (const auto& body : std::vector(bodies_))
        removeModel(*body, true);
    for (const auto& compound : std::vector(compounds_))
        removeModel(*compound, true);
    joints_.clear();
    bodies_.clear();
    bodiesImmutable_.clear();
    compounds_.clear();
    data_.reset();
    AbstractAppObjectModelImmutable::disposeWithAllChildren();
}

} // namespace mrv
