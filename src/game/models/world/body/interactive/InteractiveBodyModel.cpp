/*
 * Makes a prop's components from its record and turns contacts, sensor overlaps and attacks into
 * one EVENT message. The message carries only ids; the commands to run are left in latest_, where
 * listeners fetch them from the model. Contacts and overlaps pick their list by the fighter's user
 * id, attacks use one list for everybody.
 */
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/body/controllable/AbstractPhysControllable.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

// Passes a prop record through as it is and reads any other body record again as one, with an
// empty object for null. The constructor's static cast relies on this.
std::shared_ptr<const InteractiveBodyVo> propRecord(const std::shared_ptr<const BodyDataVo>& data) {
    if (auto record = std::dynamic_pointer_cast<const InteractiveBodyVo>(data)) return record;
    return std::make_shared<const InteractiveBodyVo>(data ? data->json() : Json::object());
}

} // namespace

InteractiveBodyModel::InteractiveBodyModel(std::shared_ptr<const BodyDataVo> data)
    : ControllableBodyModel(propRecord(data))
    , record_(std::static_pointer_cast<const InteractiveBodyVo>(this->data())) {}

InteractiveBodyModel::~InteractiveBodyModel() = default;

void InteractiveBodyModel::init() {
    ControllableBodyModel::init();
    skinToBottom_ = record_->skinToBottom();
    const Json& list = record_->componentList();
    if (!list.is_array()) return;
    std::vector<Component> components;
    for (const Json& entry : list) {
        std::string alias;
        // Stays null for a bare alias, so the component falls back on its defaults: an
        // InteractiveExplosive made that way has 0 health.
        Json settings;
        if (entry.is_string()) {
            alias = entry.get<std::string>();
        } else if (entry.is_object() && entry.contains("clazz") && entry["clazz"].is_string()) {
            alias = entry["clazz"].get<std::string>();
            if (entry.contains("data")) settings = entry["data"];
        }
        // An alias without a registered class is a fault of the level data: the lookup fails.
        const TypeKey type = ClassRegistry::instance().byAlias(alias);
        auto made = modelFactory->getInstance(type, {Value::ref(*this), Value(std::move(settings))});
        std::shared_ptr<AbstractPhysControllable> component;
        // The factory returns a value without a static type. The type's own converter gives the
        // common base, and the cast below then rejects classes that are no component.
        if (made.isObject() && made.asObject().type->toInjectable) {
            const Value::Object& object = made.asObject();
            auto* injectable = object.type->toInjectable(object.pointer.get());
            // The pointer made from this cast shares ownership with the factory's object, so the
            // component lives as long as either is held.
            if (auto* typed = dynamic_cast<AbstractPhysControllable*>(injectable))
                component = std::shared_ptr<AbstractPhysControllable>(object.pointer, typed);
        }
        if (!component) {
            log("InteractiveBodyModel", "prop '{}': '{}' is no component", id(), alias);
            continue;
        }
        components.push_back(std::move(component));
    }
    // Handed over in one go, in the order of the record, without the entries skipped above.
    setControllableComponents(components);
}

InteractiveBodyModel& InteractiveBodyModel::attack(std::int32_t userId) {
    if (record_->onAttackCommandList().empty()) return *this;
    event(record_->onAttackCommandList(), userId);
    return *this;
}

// One empty list shared by all props; latest_ points here at first, so its getter always has
// something to dereference.
const MapCommandVoList& InteractiveBodyModel::noCommands() {
    static const MapCommandVoList none;
    return none;
}

void InteractiveBodyModel::event(const MapCommandVoList& commands, std::int32_t userId) {
    // Set before the dispatch because listeners read the list while handling the message. It
    // points into record_, which this model keeps alive, and the next event replaces it.
    latest_ = &commands;
    dispatchMessage(InteractiveBodyModelMessage::EVENT, Json{{"targetId", id()}, {"userId", userId}}, true);
}

void InteractiveBodyModel::runFor(const InteractiveBodyVo::CommandMap& map) {
    if (map.empty()) return;
    const auto other = latestInteractionData().otherBody();
    const auto* user = dynamic_cast<const UserBodyModel*>(other.get());
    if (!user) return;
    // The id must match exactly: with lists for users 7 and 9, a touch by user 8 sends nothing.
    const auto it = map.find(user->userId());
    if (it != map.end()) event(it->second, user->userId());
}

void InteractiveBodyModel::handleBeginCollision() {
    ControllableBodyModel::handleBeginCollision();
    runFor(record_->onCollisionBegan());
}

void InteractiveBodyModel::handleBeginSensor() {
    ControllableBodyModel::handleBeginSensor();
    runFor(record_->onSensorBegan());
}

void InteractiveBodyModel::handleOnGoingSensor() {
    ControllableBodyModel::handleOnGoingSensor();
    runFor(record_->onSensorOnGoing());
}

bool InteractiveBodyModel::interactionCallBacksAllowed() const { return true; }

void InteractiveBodyModel::disposeWithAllChildren() {
    // Lets go of the record's list but leaves the getter usable.
    latest_ = &noCommands();
    ControllableBodyModel::disposeWithAllChildren();
}

} // namespace mrv
