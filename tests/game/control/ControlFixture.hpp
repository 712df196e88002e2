/*
 * Carries an input message through to its effect on the world, the users or the written socket
 * requests. `input` gives the message to `context`, whose `ControlTestTable` picks the commands,
 * and the guards decide by the state of the fighter and its weapon whether they run. A listener on
 * the socket collects each request until `sent` or `sentActions` takes them. `SetUp` maps the
 * models first and builds the context and table last; after that a test adds ground and fighters,
 * sends input and moves time forward with `step`.
 */
#pragma once
// A round in miniature for the control and bot tests: the room world of the room tests, a physics world
// with fighters this client drives, a socket whose written requests the test reads, the user list and a
// context whose table maps the input messages to the player commands as the game table does.

#include "core/factory/ClassRegistry.hpp"
#include "core/mvc/context/AbstractContext.hpp"
#include "game/bots/BotAIVariants.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/commands/game/player/PlayerActionCommands.hpp"
#include "game/commands/game/player/PlayerAttackCommands.hpp"
#include "game/commands/game/player/PlayerItemCommands.hpp"
#include "game/enums/Team.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/route/RoutePointDataVo.hpp"
#include "game/models/world/vertex/VertexModel.hpp"
#include "game/room/RoomFixture.hpp"
#include "game/views/manipulators/ManipulatorViewMessage.hpp"
#include "game/world/WorldFixture.hpp"
#include "platform/net/HttpClient.hpp"
#include "support/FakeCommunicators.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace mrv::testing_control {

using testing_player::parse;

class ControlTestContext final : public AbstractContext {};

/// The movement rows of the game table, behind a dead-fighter guard of the test's own.
class TestPlayerIsDeadGuards final : public AbstractAppGuards {
public:
    // The table uses this through `addGuardsNot`, so true means the command is held back. A user
    // id without a body counts as dead, which keeps the movement commands from running for a
    // fighter that is not in the world.
    bool allows() const override {
        const auto body = world->playerBodyObjectByUserId(*userId);
        return !body || body->isDead();
    }

private:
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<IWorldPhysicsModel> world{this};
};

/// What the game table's attack guards ask, in short: a loaded gun that is not cooling down.
class TestCanShootGuards final : public AbstractAppGuards {
public:
    // Each lookup may come back null, so the chain goes on only from what was found. A missing
    // body, user, profile or weapon refuses the shot, and the final condition tests the pointers
    // before it reads through them.
    bool allows() const override {
        const auto body = world->playerBodyObjectByUserId(*userId);
        const UserModel* user = users->getImmutable(*userId);
        const ProfileModel* profile = user ? user->currentProfileImmutable() : nullptr;
        const ProfileWeaponModel* weapon = profile ? profile->selectedWeaponModelImmutable() : nullptr;
        return body && weapon && weapon->ammoInMagazine() > 0 && !body->attackableImmutable().isCoolingDown() &&
               !body->reloadingImmutable().isReloading();
    }

private:
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<IWorldPhysicsModel> world{this};
    Autowired<IUserListModelImmutable> users{this};
};

/// An empty magazine with bullets left to load, and no reload running.
class TestNeedsReloadGuards final : public AbstractAppGuards {
public:
    // Never true together with `TestCanShootGuards` for the same ammunition: 0 rounds loaded and
    // 12 spare allow a reload, 1 loaded allows a shot, and 0 loaded with 0 spare allows neither.
    bool allows() const override {
        const auto body = world->playerBodyObjectByUserId(*userId);
        const UserModel* user = users->getImmutable(*userId);
        const ProfileModel* profile = user ? user->currentProfileImmutable() : nullptr;
        const ProfileWeaponModel* weapon = profile ? profile->selectedWeaponModelImmutable() : nullptr;
        // The reload check keeps further press messages from starting the reload again while one
        // is running.
        return body && weapon && weapon->ammoInMagazine() == 0 && weapon->freeAmmo() > 0 &&
               !body->reloadingImmutable().isReloading();
    }

private:
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<IWorldPhysicsModel> world{this};
    Autowired<IUserListModelImmutable> users{this};
};

class ControlTestTable final : public AbstractMessagesToCommandsMapping {
public:
    using AbstractMessagesToCommandsMapping::AbstractMessagesToCommandsMapping;

protected:
    void mapMessagesToCommands() override {
        using M = ManipulatorViewMessage;
        using Dead = TestPlayerIsDeadGuards;
        map<PlayerMoveRightCommand>(M::LIGHTLY_RIGHT).addGuardsNot<Dead>();
        map<PlayerMoveLeftCommand>(M::LIGHTLY_LEFT).addGuardsNot<Dead>();
        map<PlayerJumpCommand>(M::UP).addGuardsNot<Dead>();
        map1<PlayerClimbUpCommand, PlayerStayCommand>(M::LIGHTLY_UP, Json{{"joystickCrouch", true}})
            .addGuardsNot<Dead>();
        map<PlayerClimbDownCommand>(M::LIGHTLY_DOWN).addGuardsNot<Dead>();
        map<PlayerCrouchCommand>(M::HEAVILY_DOWN).addGuardsNot<Dead>();
        map<PlayerStopHorizontalCommand>(M::MOVEMENT_HORIZONTAL_BUTTON_RELEASED).addGuardsNot<Dead>();
        map<PlayerStopVerticalCommand>(M::MOVEMENT_VERTICAL_BUTTON_RELEASED).addGuardsNot<Dead>();
        map<PlayerStayCommand>(M::CROUCH_BUTTON_RELEASE).addGuardsNot<Dead>();
        map<PlayerClimbCommand>(PlayerClimbingMessage::START_CLIMBING).addGuardsNot<Dead>();
        map1<PlayerAimCommand, PlayerRotateCommand>(M::DRAG).addGuardsNot<Dead>();
        // This row and the weapon and ray cast rows below have no dead guard, so their commands
        // are also reached for a dead fighter.
        map<PlayerAimCommand>(M::AIM_CHECK);
        map<PlayerAimStopCommand>(M::RELEASE).addGuardsNot<Dead>();
        // This row and the next answer the same message. The magazine decides between them: rounds
        // left lead to the attack, an empty one with spare bullets to the reload.
        map<PlayerAttackCommand>(M::IS_PRESSING, {}, false).addGuards<TestCanShootGuards>().addGuardsNot<Dead>();
        map<PlayerReloadCommand>(M::IS_PRESSING).addGuards<TestNeedsReloadGuards>().addGuardsNot<Dead>();
        // A grenade passes the same check as a shot, so a cooldown, a running reload or an empty
        // magazine of the selected weapon holds it back too.
        map<PlayerThrowGrenadeCommand>(M::THROW_GRENADE_BUTTON).addGuards<TestCanShootGuards>().addGuardsNot<Dead>();
        map<PlayerChangeWeaponCommand>(M::WEAPON_BUTTON);
        map<PlayerRayCastCommand>(BotManipulatorViewMessage::RAY_CAST);
    }
};

// The assets are looked for under the build directory, so they have to be there before
// `buildLevel` is called. `inline` lets several test sources include this header and share one
// object.
inline const std::filesystem::path assetFolder = std::filesystem::path{MRV_BINARY_DIR} / "assets";

class ControlFixture : public testing_room::RoomFixture, protected test::FakeCommunicators {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        registerWorldModelClasses(ClassRegistry::instance());
        registerBotAIClasses(ClassRegistry::instance());
        factory->mapObject<GlobalTimer>(globalTimer);
        factory->mapObject<IAppFactory>(factory);
        // The factory is mapped into itself under both names, so a class that asks for the view or
        // the model factory finds the same mappings as everyone else here.
        factory->mapObject<IAppFactory>(factory, "viewFactory");
        factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
        mapCommunicators(*factory, voFactory, [](AppModel& app) { app.setSelectedMod(&Mod::ARENA_MP); });
        // Copies the id and the bytes of each request at the moment the socket announces it, so
        // the stored body no longer depends on the socket's buffer.
        socket->addMessageListener(SocketCommunicatorModelMessage::PRE_REQUEST, [this](IMessage&) {
            requests.emplace_back(socket->requestActionId(), socket->requestBytes().toVector());
        });

        prefix = factory->get<SocketRequestPrefixModel>();
        // A constant in place of random numbers makes the request prefixes the same on every run.
        prefix->setRandomSource([] { return 0.5; });
        factory->mapObject<ISocketRequestPrefixModel>(prefix);
        settings = factory->get<SettingsModel>();
        // One object goes under both the mutable and the immutable interface, here and for the
        // users, the world and the room below. A change made through one is therefore seen by
        // readers of the other; two separate objects would drift apart.
        factory->mapObject<ISettingsModel>(settings);
        factory->mapObject<ISettingsModelImmutable>(settings);
        users = factory->get<UserListModel>();
        factory->mapObject<IUserListModel>(users);
        factory->mapObject<IUserListModelImmutable>(users);

        // Gravity points along positive y, so down is the direction of growing y and a falling
        // fighter's y increases.
        world = factory
                    ->getInstance(classKey<WorldPhysicsModel>(), {Value::of(std::make_shared<const WorldPhysicsDataVo>(
                                                                     WorldPhysicsDataVo::withGravity(0, 980)))})
                    .get<WorldPhysicsModel>();
        factory->mapObject<IWorldPhysicsModel>(world);
        factory->mapObject<IWorldPhysicsModelImmutable>(world);
        worldRoom = room();
        factory->mapObject<IWorldRoomModel>(worldRoom);
        factory->mapObject<IWorldRoomModelImmutable>(worldRoom);

        // Built after the mappings above, because the guards and commands started through the
        // table draw their models from them.
        context = factory->get<ControlTestContext>();
        context->addModel(world);
        table = AbstractMessagesToCommandsMapping::build<ControlTestTable>(*context);
    }
    void TearDown() override {
        // Takes things down in the reverse order of `SetUp`: first the table, which was built on
        // the context, then the world with its children, and the base fixture last.
        table.reset();
        world->disposeWithAllChildren();
        RoomFixture::TearDown();
    }

    /// Builds a shipped level's ground, its spawn points and only the named routes (every route when none is named).
    void buildLevel(const std::string& name, std::initializer_list<const char*> routes = {}) {
        // A file that cannot be opened leaves the text empty, and the assertion on the parse
        // result reports it with the level's name. That assertion leaves only this method, so the
        // calling test carries on without a ground unless it checks for the failure.
        std::ifstream in(assetFolder / "levels" / name / "phys.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = parseJson(text.str());
        ASSERT_TRUE(parsed) << name;
        const WorldPhysicsDataVo data(*parsed);
        for (const auto& body : data.bodyDataList()) {
            // Other bodies of the level are left out, so a test stands on the real ground without
            // the rest of its objects.
            if (body->id() != "ground") continue;
            auto g =
                factory->getInstance(classKey<GroundBodyModel>(), {Value::of(body), Value()}).get<GroundBodyModel>();
            world->addGroundBodyObject(g);
            world->addBodyObjectToSpace(*g);
        }
        // Entries stay from one call to the next; a second level with the same point id overwrites
        // the earlier position.
        for (const auto& point : data.pointDataList())
            spawns[point->id()] = {point->x(), point->y()};
        for (const Json& route : (*parsed)["routes"]) {
            const std::string id = route["id"];
            // An empty list switches the filter off. Otherwise the ids are compared by content,
            // and a requested name that the level does not have is passed over without an error.
            if (routes.size() && std::none_of(routes.begin(), routes.end(), [&](const char* r) { return id == r; }))
                continue;
            std::vector<std::shared_ptr<const RoutePointDataVo>> points;
            // The points keep the order they have in the level data.
            for (const Json& p : route["points"])
                points.push_back(std::make_shared<const RoutePointDataVo>(p));
            world->addRoute(id, points);
        }
    }

    /// The level's spawn points by id, as `buildLevel` read them.
    std::map<std::string, std::pair<double, double>> spawns;

    /// The requests written since the last call, as (action id, body) pairs.
    std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>> sent() { return std::exchange(requests, {}); }
    // Goes through `sent`, so it empties the list as well and the bodies are dropped. A test that
    // needs both ids and bodies should call `sent` alone, as a second call would find nothing.
    std::vector<std::int32_t> sentActions() {
        std::vector<std::int32_t> ids;
        for (const auto& [id, body] : sent())
            ids.push_back(id);
        return ids;
    }

    /// A fighter this client drives, in the world, the room and the user list, standing at (x, y).
    std::shared_ptr<PlayerBodyModel> player(int userId, const Team& team, double x, double y, bool alive = true) {
        auto body = factory
                        ->getInstance(classKey<PlayerBodyModel>(),
                                      {Value::of(std::make_shared<const BodyDataVo>(test::fighterRecord()))})
                        .get<PlayerBodyModel>();
        // Set before the body joins the world, which is later asked for players by user id. The
        // user model and the room record below get the same id, and all three have to agree for
        // the guards to find the fighter's weapon.
        body->setUserId(userId);
        body->resetPositionToInitial();
        world->addPlayerBodyObject(body);
        body->setTeam(&team);
        // Comes after the reset, which would otherwise overwrite it, and before the body enters
        // the space, so that it enters at the requested place.
        body->setPositionXY(x, y);
        world->addBodyObjectToSpace(*body);
        // With `alive` false the flag stays as the new body has it.
        if (alive) body->dying().setIsDead(false);
        auto userModel = build<UserModel>();
        userModel->setId(userId);
        // Each fighter gets a profile of its own, parsed afresh from the shared record. Items it
        // lacks are filled in from the catalogue before the data is wrapped as const, since it
        // can't be changed through that pointer afterwards.
        Json profileJson = parse(testing_player::profileRecord);
        PopulateUserUtils::populateWithMissingItems(&profileJson, *catalogue);
        userModel->setCurrentProfileData(std::make_shared<const ProfileVo>(profileJson));
        users->add(userModel);
        worldRoom->addPlayer(user(testing_room::userRecord(userId, team.id())));
        return body;
    }

    /// Answers the fighter's requests for a fresh muzzle as its view would: ahead of the chest, the aim ray
    /// from there.
    static void giveMuzzle(const PlayerBodyModel& body) {
        // The listener keeps a plain pointer to the body. It sits on a component reached through
        // that same body, and it must not be called once the body is gone.
        body.attackableImmutable().addMessageListener(AttackingMessage::UPDATE_FIRE_POINT, [b = &body](IMessage&) {
            // Turns the offset to the side the fighter faces. At (100, 200) the muzzle is at (125,
            // 165) facing right and at (75, 165) facing left.
            const double side = b->rotatableImmutable().isRotatedLeft() ? -1 : 1;
            const FirePoint muzzle{b->positionX() + 25 * side, b->positionY() - 35};
            b->attackableImmutable().updateFirePoint(muzzle, muzzle.x, muzzle.y);
            b->armedImmutable().updateAimPosition(muzzle, muzzle.x, muzzle.y);
        });
    }

    /// Sends an input message for the user as the input views do: bubbling from a view of the context.
    void input(const MessageType& type, int userId, std::optional<double> angle = std::nullopt) {
        Json data{{"userId", userId}};
        // The key is left out when no angle is given, so a missing angle stays distinct from an
        // angle of 0.
        if (angle) data["angle"] = *angle;
        Message m(type, Value(std::move(data)), true, context.get());
        context->tryToExecuteCommand(m);
    }

    /// Steps the world and the frame clock together, `seconds` in frames of `dt`.
    void step(double seconds, double dt = 0.025) {
        // Rounds to the nearest count because the division may fall just short: 0.3 / 0.1 gives
        // slightly less than 3 and would be cut to 2 frames. One second at the default step is 40
        // frames, while 0.01 seconds rounds to none.
        const long n = std::lround(seconds / dt);
        for (long i = 0; i < n; ++i) {
            // The world moves first, so whatever the frame clock sets off sees the positions of
            // the current frame. Both get the same `dt` and stay in step.
            world->interact(dt);
            frameClock.advanceTime(dt);
        }
    }

    // Takes the shapes by value, as it adds to them and then moves them into the record. The added
    // slab means the ground has a shape even when the caller passes an empty array.
    std::shared_ptr<GroundBodyModel> ground(Json shapes) {
        shapes.push_back(test::slab("corner", 0, 0, 10, 10));
        auto data = std::make_shared<const BodyDataVo>(
            Json{{"id", "ground"}, {"type", "static"}, {"x", 0}, {"y", 0}, {"shapes", std::move(shapes)}});
        auto g = factory->getInstance(classKey<GroundBodyModel>(), {Value::of(data), Value()}).get<GroundBodyModel>();
        world->addGroundBodyObject(g);
        world->addBodyObjectToSpace(*g);
        return g;
    }

    // This timer and the factory below exist from construction, because `SetUp` hands them out;
    // the pointers after them are null until `SetUp` fills them.
    std::shared_ptr<GlobalTimer> globalTimer = std::make_shared<GlobalTimer>();
    std::shared_ptr<AppFactory> voFactory = std::make_shared<AppFactory>();
    std::shared_ptr<SocketRequestPrefixModel> prefix;
    std::shared_ptr<SettingsModel> settings;
    std::shared_ptr<UserListModel> users;
    std::shared_ptr<WorldPhysicsModel> world;
    std::shared_ptr<WorldRoomModel> worldRoom;
    std::shared_ptr<ControlTestContext> context;
    // Declared after the context, so it is also destroyed before the context it was built on.
    std::unique_ptr<ControlTestTable> table;
    std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>> requests;
};

} // namespace mrv::testing_control
