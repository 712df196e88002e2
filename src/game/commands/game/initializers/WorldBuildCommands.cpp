/*
 * Fills the physics world from the level's JSON, the prop templates and the room's state. The
 * level builders read a list of the level, wrap an entry in a record, have the factory make a
 * model from it and hand that to the world, the state all these commands share. Projectiles, user
 * bodies and ragdolls are taken from pools instead. Order matters: item sensors need the ground
 * and the level's points in the world, and the room's props need those points too. Items and users
 * are built by a list command that runs a single-entry command through the mapper, with the id as
 * its parameter.
 */
#include "game/commands/game/initializers/WorldBuildCommands.hpp"

#include "game/enums/Weapon.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/TransformModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/BodyDataVo.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyVo.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/models/world/joint/JointDataVo.hpp"
#include "game/models/world/joint/JointModel.hpp"
#include "game/models/world/route/RoutePointDataVo.hpp"
#include "game/models/world/shape/ShapeDataVo.hpp"
#include "game/models/world/shape/mapItem/MapItemShapeModel.hpp"
#include "game/models/world/vertex/VertexModel.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// Static, so that levelList can hand out a reference that outlives the call.
const Json& emptyList() {
    static const Json list = Json::array();
    return list;
}

/// The prop kind: the part of an id before its first "$".
std::string kindOf(const std::string& id) { return id.substr(0, id.find('$')); }

// Point 7 gives "item_7", the name under which the world is asked for the level's point.
std::string itemPointName(int pointId) { return "item_" + std::to_string(pointId); }

// T is both the class key asked of the factory and the type of the result, so it is named by the
// caller; Record is deduced from the argument.
template <typename T, typename Record>
std::shared_ptr<T> buildFromRecord(const IAppFactoryImmutable& factory, std::shared_ptr<const Record> record) {
    return factory.getInstance(classKey<T>(), {Value::of(std::move(record))}).template get<T>();
}

} // namespace

// The result refers into the injected level or to the static empty list, so looping over it copies
// nothing. Only the list itself is checked: its entries may be of any JSON type, which is why the
// callers skip those that are not objects.
const Json& AbstractWorldBuildCommand::levelList(const char* key) const {
    const Json& level = *levelPhysJson;
    if (!level.is_object()) return emptyList();
    auto it = level.find(key);
    return it != level.end() && it->is_array() ? *it : emptyList();
}

void CreateLevelPointsCommand::execute() {
    WorldPhysicsModel& world = *worldPhysicsModel;
    for (const Json& point : levelList("points")) {
        if (!point.is_object()) continue;
        auto model = buildFromRecord<IVertexModel>(*modelFactory, std::make_shared<const VertexDataVo>(point));
        world.addPoint(model);
    }
}

void CreateGroundBodyCommand::execute() {
    const Json* groundJson = nullptr;
    for (const Json& body : levelList("bodies")) {
        // Compared as JSON values, so an absent or non-string id is merely unequal. The first
        // match wins.
        if (body.is_object() && body.value("id", Json()) == Json("ground")) {
            groundJson = &body;
            break;
        }
    }
    // Thrown before this command has added anything to the world.
    if (!groundJson) throw std::runtime_error("Ground body json not found!");
    // Stays an empty list when the room has no map spec, so the model is still given both of its
    // values.
    Json disabled = Json::array();
    if (const auto& spec = worldRoomModel->mapSpec())
        for (const std::string& id : spec->disableGroundShapeIdList())
            disabled.push_back(id);
    auto record = std::make_shared<const BodyDataVo>(*groundJson);
    auto ground = modelFactory->getInstance(classKey<IGroundBodyModel>(), {Value::of(record), Value(disabled)})
                      .get<IGroundBodyModel>();
    worldPhysicsModel->addGroundBodyObject(ground);
}

void CreateItemShapeListCommand::execute() {
    WorldRoomModel& room = *worldRoomModel;
    ICommandMapper& mapper = *commandMapper;
    // The ids are copied first, so no iterator into the room's map is held while the nested
    // commands run.
    std::vector<int> points;
    for (const auto& [pointId, item] : room.itemMap())
        points.push_back(pointId);
    // One object serves every run, with only "pointId" rewritten. The flag parameters are absent,
    // so they fall back to false and the sensor is added as an item.
    Json data = Json::object();
    for (int pointId : points) {
        data["pointId"] = pointId;
        mapper.execute<CreateItemShapeCommand>(data);
    }
    // The flag models are dereferenced only under this check. Both point ids are read before the
    // first nested command runs.
    if (room.hasFlags()) {
        const int blue = room.flagBlueModel()->pointId();
        const int red = room.flagRedModel()->pointId();
        mapper.execute<CreateItemShapeCommand>(Json{{"pointId", blue}, {"isBlueFlag", true}});
        mapper.execute<CreateItemShapeCommand>(Json{{"pointId", red}, {"isRedFlag", true}});
    }
}

// The vertices are offsets from the record's x and y: a point at (100, 300) gives a sensor from x
// 90 to 110 and from y 280 to 300.
Json CreateItemShapeCommand::itemSensorRecord() {
    return Json{{"id", "mapItemShape"},
                {"isSensor", true},
                {"angle", 0},
                {"x", 0},
                {"y", 0},
                {"vertices",
                 Json::array({Json{{"id", "v_1"}, {"x", -10}, {"y", -20}}, Json{{"id", "v_2"}, {"x", 10}, {"y", -20}},
                              Json{{"id", "v_3"}, {"x", 10}, {"y", 0}}, Json{{"id", "v_4"}, {"x", -10}, {"y", 0}}})}};
}

void CreateItemShapeCommand::execute() {
    const int id = *pointId;
    WorldPhysicsModel& world = *worldPhysicsModel;
    const auto& ground = world.groundBodyObject();
    auto point = world.itemRespawnPointById(itemPointName(id));
    // A missing point costs only its own item: the command returns normally and the list command
    // goes on with the next one.
    if (!ground || !point) {
        log("CreateItemShapeCommand", "The level has no point '{}' (or no ground); its item is left out",
            itemPointName(id));
        return;
    }
    // Both coordinates are overwritten on each run, so nothing of an earlier point is left in the
    // reused record. This must come before the shape's record is made from it.
    record_["x"] = point->x();
    record_["y"] = point->y();
    auto record = std::make_shared<const ShapeDataVo>(record_);
    auto shape = buildFromRecord<IMapItemShapeModel>(*modelFactory, record);
    shape->setRespawnPointId(id);
    // Blue is tested first, so it would win if both flags were set.
    if (*isBlueFlag)
        ground->addBlueFlagShape(shape);
    else if (*isRedFlag)
        ground->addRedFlagShape(shape);
    else
        ground->addMapItemShapeModel(shape);
    // An item still waiting to respawn gets its timer started now that its sensor exists. With 5
    // left the timer starts; with 0 it does not.
    if (auto item = worldRoomModel->getItemByPointId(id); item && item->respawnTimeLeft() > 0)
        item->startRespawnTimer();
}

// CreateGroundBodyCommand only registers the ground with the world; this is the step that puts it
// into the space. Without a ground it does nothing.
void AddGroundBodyToPhysicsSpaceCommand::execute() {
    WorldPhysicsModel& world = *worldPhysicsModel;
    if (const auto& ground = world.groundBodyObject()) world.addBodyObjectToSpace(*ground);
}

void CreateExplosiveBodyListCommand::execute() {
    const IAppFactoryImmutable& factory = *modelFactory;
    const TypeKey type = classKey<IExplosiveBodyModel>();
    if (!factory.hasPoolForType(type)) {
        log("CreateExplosiveBodyListCommand", "No projectile pool is registered; the map has no projectiles");
        return;
    }
    WorldPhysicsModel& world = *worldPhysicsModel;
    // Asks for as many bodies as the pool can hold. A request that yields none is skipped, so the
    // world may get fewer than the capacity.
    const int capacity = factory.getPoolCapacity(type);
    for (int i = 0; i < capacity; ++i)
        if (auto body = factory.getInstanceFromPool(type).get<IExplosiveBodyModel>())
            world.addExplosiveBodyObject(body);
}

void CreateUserBodyModelListCommand::execute() {
    // Copied for the same reason as the item points: the nested commands run without an open
    // iterator on the user map.
    std::vector<int> ids;
    for (const auto& [id, user] : worldRoomModel->userMap())
        ids.push_back(id);
    ICommandMapper& mapper = *commandMapper;
    Json data = Json::object();
    for (int id : ids) {
        data["userId"] = id;
        mapper.execute<CreateUserBodyModelCommand>(data);
    }
}

void CreateUserBodyModelCommand::execute() {
    const int id = *userId;
    WorldPhysicsModel& world = *worldPhysicsModel;
    WorldRoomModel& room = *worldRoomModel;
    UserListModel& users = *userListModel;
    // Held as a shared pointer, which keeps the user and the models referred to below alive
    // through the nested command.
    std::shared_ptr<RoomUserModel> roomUser = room.getUserById(id);
    if (!roomUser) {
        log("CreateUserBodyModelCommand", "The room has no user {}; no body is made", id);
        return;
    }
    // The nested command returns nothing, so its success is judged by whether the world then has a
    // body for this user. When the pools had none to give, the user is skipped.
    commandMapper->execute<InitUserBodyModelCommand>(Json{{"userId", id}});
    std::shared_ptr<UserBodyModel> body = world.userBodyObjectByUserId(id);
    if (!body) return;

    const TransformModel& transform = roomUser->transformModelImmutable();
    const ConditionModel& condition = roomUser->conditionModelImmutable();
    body->setPositionXY(transform.x(), transform.y());
    body->setVelocityXY(transform.vx(), transform.vy());
    body->armed().setCurrentWeapon(Weapon::fromId(condition.currentWeaponId()));
    body->armed().setAimAngle(transform.armRotation());
    // Direction 0 means facing left; any other value means facing right.
    body->rotatable().setIsRotatedLeft(transform.direction() == 0);
    body->dying().setIsDead(condition.isDead());
    body->dying().stopRecentlyRespawned();
    body->setTeam(roomUser->identityModelImmutable().team());

    // Only a local user has a player body. The weapon spread and the experience come from the
    // current profile and are left alone without one, while silver and gold come from the user
    // itself.
    if (auto player = world.playerBodyObjectByUserId(id)) {
        if (UserModel* user = users.get(id)) {
            if (const ProfileModel* profile = user->currentProfileImmutable())
                if (const ProfileWeaponModel* weapon = profile->selectedWeaponModelImmutable())
                    player->playerArmed().setMinAccuracyValue(profile->getWeaponFullSpread(*weapon));
            ConditionModel& own = roomUser->conditionModel();
            own.setSilver(user->silver(), false);
            own.setGold(user->gold(), false);
            if (const ProfileModel* profile = user->currentProfileImmutable()) own.setExp(profile->exp());
        }
    }
    // A dead user's body is set up and known to the world but is not put into the space here.
    if (!condition.isDead()) world.addBodyObjectToSpace(*body);
    // Follows the positioning, since the ladder has to be sought where the user now is. Climbing
    // takes precedence over crouching, and stopVertical ends any vertical movement that starting
    // the climb brought.
    if (transform.isClimbing()) {
        body->climbable().checkLadderStartClimbing();
        body->climbable().stopVertical();
    } else if (transform.isCrouching()) {
        body->crouching().start();
    }
}

void InitUserBodyModelCommand::execute() {
    const int id = *userId;
    const IAppFactoryImmutable& factory = *modelFactory;
    // A user found in the local user list gets a player body; everyone else in the room gets a
    // plain user body.
    const bool isPlayer = userListModel->contains(id);
    const TypeKey bodyType = isPlayer ? classKey<IPlayerBodyModel>() : classKey<IUserBodyModel>();
    const TypeKey ragdollType = classKey<IRagdollCompound>();
    // Six of each are pooled; a user beyond them gets no body rather than someone else's.
    for (TypeKey type : {bodyType, ragdollType}) {
        // Both pools are checked before either is used, so a shortage of ragdolls does not leave a
        // body taken and unused.
        if (!factory.hasPoolForType(type) || factory.getAllPoolItemsAreBusy(type)) {
            log("InitUserBodyModelCommand", "No free {} for user {}; the user is left without a body",
                type->displayName(), id);
            return;
        }
    }
    WorldPhysicsModel& world = *worldPhysicsModel;
    std::shared_ptr<PlayerBodyModel> player;
    std::shared_ptr<UserBodyModel> body;
    if (isPlayer) {
        player = factory.getInstanceFromPool(bodyType).get<IPlayerBodyModel>();
        body = player;
    } else {
        body = factory.getInstanceFromPool(bodyType).get<IUserBodyModel>();
    }
    auto ragdoll = factory.getInstanceFromPool(ragdollType).get<IRagdollCompound>();
    if (!body || !ragdoll) {
        log("InitUserBodyModelCommand", "The pools gave no body for user {}", id);
        return;
    }
    // The id is set before the body is added, because the world is later asked for bodies by user
    // id. The reset clears a position the pooled body may still have from earlier use.
    body->setUserId(id);
    body->resetPositionToInitial();
    ragdoll->setUserId(id);
    world.addRagDollCompoundObject(ragdoll);
    ragdoll->hide();
    // CreateUserBodyModelCommand looks a local user up both as a user body and as a player body,
    // so addPlayerBodyObject has to serve both lookups.
    if (player)
        world.addPlayerBodyObject(player);
    else
        world.addUserBodyObject(body);
}

void CreateRoutesCommand::execute() {
    WorldPhysicsModel& world = *worldPhysicsModel;
    std::vector<std::shared_ptr<const RoutePointDataVo>> points;
    for (const Json& route : levelList("routes")) {
        if (!route.is_object()) continue;
        // The type is tested first, because reading a non-string id as a string would throw. Such
        // a route gets an empty id.
        const std::string id = route.value("id", Json("")).is_string() ? route.value("id", std::string()) : "";
        auto list = route.find("points");
        if (list != route.end() && list->is_array())
            for (const Json& point : *list)
                if (point.is_object()) points.push_back(std::make_shared<const RoutePointDataVo>(point));
        // A route without usable points is still added, with an empty list. The shared vector is
        // then emptied, or the next route would begin with this one's points.
        world.addRoute(id, points);
        points.clear();
    }
}

void CreateInteractiveBodiesCommand::execute() {
    WorldPhysicsModel& world = *worldPhysicsModel;
    WorldRoomModel& room = *worldRoomModel;
    const auto& spec = room.mapSpec();
    const IAppFactoryImmutable& factory = *modelFactory;

    // Every prop is registered with the world, but only an enabled one enters the space. A
    // disabled one can still be found by its id and added later.
    auto makeProp = [&](std::shared_ptr<const BodyDataVo> record) -> std::shared_ptr<InteractiveBodyModel> {
        auto prop = buildFromRecord<IInteractiveBodyModel>(factory, record);
        world.addInteractiveBodyObject(prop);
        if (record->enabled()) world.addInteractiveBodyObjectToSpace(prop);
        return prop;
    };

    for (const Json& body : levelList("bodies")) {
        if (!body.is_object()) continue;
        const std::string id = body.value("id", Json("")).is_string() ? body.value("id", std::string()) : "";
        // The ground has its own command, and the map spec can switch off single props by id.
        if (id == "ground" || (spec && spec->isDisabledInteractiveObject(id))) continue;
        // Read as the prop's record at once: a plain body record would be read again, copied, by the prop.
        makeProp(std::make_shared<const InteractiveBodyVo>(body));
    }

    // The templates are read where the game maps them: a prop's record is a copy of the first template of its
    // kind, under the prop's full id.
    const Json& templates = *interObjectsPhysJson;
    auto bodies = templates.is_object() ? templates.find("bodies") : templates.end();
    const bool hasBodies = bodies != templates.end() && bodies->is_array();
    for (const auto& [pointId, object] : room.interactiveObjectMap()) {
        // A point whose object or spec is missing has no id to choose a template by, so it is
        // passed over.
        if (!object || !object->interObjectSpec()) continue;
        const std::string& fullId = object->interObjectSpec()->id();
        // An id such as "box$3" is of the kind "box"; an id without "$" is its own kind.
        const std::string kind = kindOf(fullId);
        const Json* found = nullptr;
        if (hasBodies)
            for (const Json& t : *bodies)
                if (t.is_object()) {
                    auto id = t.find("id");
                    if (id != t.end() && id->is_string() && kindOf(id->get_ref<const std::string&>()) == kind) {
                        found = &t;
                        break;
                    }
                }
        // A missing template stops the whole build, and the props made so far stay in the world. A
        // missing point, below, only drops its one prop.
        if (!found) throw std::runtime_error("Body '" + fullId + "' missing in 'interObjectsPhysJson'!");
        auto point = world.itemRespawnPointById(itemPointName(pointId));
        if (!point) {
            log("CreateInteractiveBodiesCommand", "The level has no point '{}'; prop '{}' is left out",
                itemPointName(pointId), fullId);
            continue;
        }
        // Copied because the templates are shared and read in place: writing the id must not
        // change them for the next prop.
        Json record = *found;
        record["id"] = fullId;
        auto prop = makeProp(std::make_shared<const InteractiveBodyVo>(std::move(record)));
        // Through the point the explosion handler finds the room's record of the prop again.
        prop->setRespawnPointId(pointId);
        // Half the height is taken off so that the prop stands on the point: at y 300 a prop 40
        // high is placed at y 280. An enabled prop is already in the space by now and is moved
        // there.
        const PhysicsRect& box = prop->bounds();
        prop->setPositionXY(point->x(), point->y() - box.height / 2);
    }
}

void CreateJointsCommand::execute() {
    WorldPhysicsModel& world = *worldPhysicsModel;
    // Joints are added one by one in the order of the level's list; an absent list adds none.
    for (const Json& joint : levelList("joints")) {
        if (!joint.is_object()) continue;
        auto model = buildFromRecord<JointModel>(*modelFactory, std::make_shared<const JointDataVo>(joint));
        world.addInteractiveJointObject(model);
    }
}

} // namespace mrv
