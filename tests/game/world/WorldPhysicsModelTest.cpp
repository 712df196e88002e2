/*
 * Checks the world model's bookkeeping and its physics step: registration and its messages,
 * respawn points, ray casts, enemy lists, stepping, the projectile pool and clearing between
 * rounds. Most tests place bodies with the fixture's builders and then ask the world what it
 * holds, often without stepping it, so positions stay exactly as given. Several answers live in
 * storage the world reuses, such as the last ray hit and the attacker's projectile list, so the
 * order of calls inside a test matters. Routes are tested on their own, without a world.
 */
#include "WorldFixture.hpp"

#include "game/enums/Team.hpp"
#include "game/models/world/route/RouteModel.hpp"
#include "game/models/world/vertex/VertexModel.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <cmath>

namespace mrv::test {
namespace {

// Records message names in the order they arrive. The listeners capture this object's address, so
// it must neither move nor die while they are registered, and the owner has to hand the tokens
// back to the world.
struct Heard {
    std::vector<std::string> types;
    std::vector<ListenerToken> tokens;
    void listen(const WorldPhysicsModel& world, std::initializer_list<const MessageType*> list) {
        for (const MessageType* type : list) {
            // The type pointer is captured by value, because the initializer list it came from is
            // gone once this call returns.
            tokens.push_back(
                world.addMessageListener(*type, [this, type](IMessage&) { types.emplace_back(type->name()); }));
        }
    }
};

TEST_F(WorldTest, FightersArriveAndLeaveWithOneMessageEach) {
    Heard heard;
    heard.listen(*world, {&WorldPhysicsModelMessage::USER_ADDED, &WorldPhysicsModelMessage::PLAYER_ADDED,
                          &WorldPhysicsModelMessage::USER_REMOVED, &WorldPhysicsModelMessage::PLAYER_REMOVED});
    auto player = fighter<PlayerBodyModel>(7, Team::BLUE, 100, 100);
    auto user = fighter(8, Team::RED, 200, 100);
    // A player's arrival sends PLAYER_ADDED alone, not USER_ADDED as well, though the player can
    // also be looked up as a user below.
    EXPECT_EQ(heard.types, (std::vector<std::string>{"PLAYER_ADDED", "USER_ADDED"}));
    EXPECT_EQ(world->latestPlayerAdded(), player);
    EXPECT_EQ(world->latestUserAdded(), user);
    EXPECT_EQ(world->playerBodyObjectByUserId(7), player);
    EXPECT_EQ(world->userBodyObjectByUserId(7), player);
    EXPECT_EQ(world->playerBodyObjectByUserId(8), nullptr);
    EXPECT_TRUE(world->isPlayer(player.get()));
    EXPECT_FALSE(world->isPlayer(user.get()));
    EXPECT_FALSE(world->isPlayer(nullptr));
    EXPECT_EQ(world->bodyObjectListImmutable().size(), 2u) << "a player is registered once";
    EXPECT_TRUE(user->isBusy());

    // Dropped so that the later comparison sees nothing but removals.
    heard.types.clear();
    bool registeredWhileHeard = false;
    // The flag is set from inside the message: listeners are told while the user is still in the
    // space, so they can still read its state. Only after they return is it taken out.
    auto token = world->addMessageListener(WorldPhysicsModelMessage::USER_REMOVED, [&](IMessage&) {
        registeredWhileHeard = world->bodyObjectByIdImmutable("char") != nullptr && user->isInSpace();
    });
    world->removeUserBodyObject(user);
    EXPECT_TRUE(registeredWhileHeard);
    EXPECT_FALSE(user->isBusy());
    EXPECT_FALSE(user->isInSpace());
    EXPECT_FALSE(user->isDisposed()) << "back in its pool, not disposed";
    EXPECT_EQ(world->userBodyObjectByUserId(8), nullptr);

    world->removePlayerBodyObject(player);
    EXPECT_EQ(heard.types, (std::vector<std::string>{"USER_REMOVED", "PLAYER_REMOVED"}));
    // Removing the player sent no USER_REMOVED, yet it replaces the latest removed user as well as
    // the latest removed player.
    EXPECT_EQ(world->latestUserRemoved(), player);
    EXPECT_EQ(world->latestPlayerRemoved(), player);
    EXPECT_TRUE(world->bodyObjectListImmutable().empty());

    // A pooled body added again carries the fighter pre-solve once and is a member once.
    world->addUserBodyObject(user);
    EXPECT_TRUE(user->body().preSolveWithShapes());
    EXPECT_EQ(world->bodyObjectListImmutable().size(), 1u);
    // The listeners refer to locals of this test, while the world lives on until TearDown, so they
    // have to be removed before the test returns.
    world->removeMessageListener(token);
    for (auto t : heard.tokens)
        world->removeMessageListener(t);
}

TEST_F(WorldTest, PointsAreFiledByTheKindBeforeTheLastUnderscore) {
    struct Case {
        const char* id;
        bool user;
        bool item;
    };
    // The kind is the text before the last underscore: user_12 gives user, but my_user_1 gives
    // my_user, which matches neither list. Such a point is still held by the world, as
    // containsModel shows.
    for (const Case& c : {Case{"user_12", true, false}, Case{"item_3", false, true}, Case{"spawn_1", false, false},
                          Case{"my_user_1", false, false}}) {
        auto point =
            factory
                ->getInstance(classKey<VertexModel>(),
                              {Value::of(std::make_shared<const VertexDataVo>(Json{{"id", c.id}, {"x", 1}, {"y", 2}}))})
                .get<VertexModel>();
        world->addPoint(point);
        EXPECT_EQ(world->userRespawnPointById(c.id) != nullptr, c.user) << c.id;
        EXPECT_EQ(world->itemRespawnPointById(c.id) != nullptr, c.item) << c.id;
        EXPECT_TRUE(world->containsModel(*point)) << c.id;
    }
}

TEST_F(WorldTest, RaysClassifyWhatTheyHitAndFollowTheShootersTeam) {
    ground(Json::array({slab("floor", 0, 400, 2000, 420)}));
    auto blue = fighter(1, Team::BLUE, 100, 390);
    auto blueMate = fighter(2, Team::BLUE, 200, 390);
    auto red = fighter(3, Team::RED, 300, 390);
    auto prop = crate("crate", 500, 380);
    // Short enough to leave the placement intact: in 0.001 s gravity adds a speed of 0.98, which
    // moves a body by about 0.001.
    world->interact(0.001);

    // Two different angles are passed: atan2 gives the direction of the start point as seen from
    // (0, 0), while angle is the direction of the ray itself, also given as cosine and sine.
    const auto cast = [&](double x, double y, double angle, double group, double mask, double reach) {
        const double ox = x, oy = y;
        return world->rayCast(ox, oy, std::atan2(oy, ox), std::cos(angle), std::sin(angle), angle, group, mask, reach);
    };
    // A blue shooter's ray passes its mate's hit areas and stops at the red fighter's torso.
    const Vector2* hit = cast(120, 365, 0, 64, -7930, 750);
    ASSERT_NE(hit, nullptr);
    // The torso's hit area starts 2.75 left of the body, at 297.25. The solid torso would have
    // stopped the ray near 290, well outside the tolerance, so this also tells the two kinds of
    // shape apart.
    EXPECT_NEAR(hit->x(), 300 - 2.75, 0.5);
    EXPECT_EQ(world->collidedUserBodyModelByRay(), red);
    EXPECT_EQ(world->collidedShapeModelByRay()->id(), "stay_torso");
    EXPECT_EQ(world->collidedInteractiveBodyModelByRay(), nullptr);
    // A team-less ray stops at the first fighter.
    cast(120, 365, 0, 4096, -7802, 750);
    EXPECT_EQ(world->collidedUserBodyModelByRay(), blueMate);

    // A red ray along the floor, below the fighters' hit areas, reaches the prop.
    const Vector2* first = cast(320, 385, 0, 2048, -8058, 750);
    // The ray starts at x = 320, right of the last fighter at 300, and its height of 385 lies
    // within the crate's 370 to 390.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world->collidedInteractiveBodyModelByRay(), prop);
    EXPECT_EQ(world->collidedBodyModelByRay(), prop);
    EXPECT_EQ(world->collidedUserBodyModelByRay(), nullptr);

    // Straight down onto the ground: shape and body only; the same vector holds the second hit.
    const Vector2* second = cast(50, 300, M_PI / 2, 64, -7930, std::nan(""));
    // NaN stands for no given reach. The returned pointer leads to one vector that the next
    // successful cast overwrites, so copy the point if it has to last.
    ASSERT_EQ(second, first);
    EXPECT_NEAR(second->y(), 400, 1e-3);
    EXPECT_EQ(world->collidedShapeModelByRay()->id(), "floor");
    EXPECT_EQ(world->collidedBodyModelByRay(), world->groundBodyObject());
    EXPECT_EQ(world->collidedUserBodyModelByRay(), nullptr);
    EXPECT_EQ(world->collidedInteractiveBodyModelByRay(), nullptr);

    // Reach: 500 by default, the given distance otherwise; a miss keeps the last point.
    EXPECT_EQ(cast(50, -20, M_PI / 2, 64, -7930, 400), nullptr) << "the floor is 420 away";
    // From y = -20 the floor is 420 away: a reach of 400 falls short, and the default of 500 gets
    // there. The x of 50 avoids the corner block that ground() adds at 0 to 10.
    EXPECT_FALSE(world->rayCastSuccess());
    EXPECT_EQ(world->collidedShapeModelByRay(), nullptr);
    // After a miss this still reads 400 from the earlier hit, so callers must go by the null
    // return or rayCastSuccess() and not by the point.
    EXPECT_NEAR(world->rayCollision().y(), 400, 1e-3);
    EXPECT_NE(cast(50, -20, M_PI / 2, 64, -7930, std::nan("")), nullptr);
    // The start at 410 lies inside the slab of 400 to 420. Its lower face is 10 away and within
    // reach, yet it is not reported either.
    EXPECT_EQ(cast(50, 410, M_PI / 2, 64, -7930, 40), nullptr) << "not from inside the floor";
    // A border wall has no shape model: the hit names the ground alone.
    ASSERT_NE(cast(50, -150, M_PI / 2, 64, -7930, 750), nullptr);
    // The wall is met 100 units down from -150, long before the floor.
    EXPECT_NEAR(world->rayCollision().y(), -50, 1e-3);
    EXPECT_EQ(world->collidedShapeModelByRay(), nullptr);
    EXPECT_EQ(world->collidedBodyModelByRay(), world->groundBodyObject());

    // A prop disposed after the hit leaves no dangling result.
    cast(320, 385, 0, 2048, -8058, 750);
    world->removeInteractiveBodyObject(prop);
    // Without this the test's own pointer would keep the crate alive, and the check would not
    // cover a body that is really gone.
    prop.reset();
    EXPECT_EQ(world->collidedInteractiveBodyModelByRay(), nullptr);
}

TEST_F(WorldTest, EnemiesAreOtherLivingFightersOfOtherTeamsThenProps) {
    auto blue = fighter(1, Team::BLUE, 0, 0);
    auto blueMate = fighter(2, Team::BLUE, 10, 0);
    auto red = fighter(3, Team::RED, 300, 0);
    auto teamless = fighter(4, Team::NOT_SPECIFIED, 400, 0);
    auto deadRed = fighter(5, Team::RED, 50, 0);
    // The closest red of all, at 50, so an enemy list that forgot to check for life would show it
    // at once.
    deadRed->dying().setIsDead(true);
    auto prop = crate("crate", 399.5, 0);
    // Leaves the space but stays registered, which is what the enemy list goes by.
    world->removeInteractiveBodyObjectFromSpace(prop);

    // The list starts with an entry on purpose: the call has to replace the contents, not append
    // to them.
    std::vector<std::shared_ptr<const BodyModel>> out{blue};
    world->getEnemyListImmutable(*blue, out);
    EXPECT_EQ(out, (std::vector<std::shared_ptr<const BodyModel>>{red, teamless}));
    const std::vector<std::shared_ptr<const BodyModel>> except{red};
    // The first call fills the list and returns an object that can be asked for the nearest, which
    // then reads the same list. Here red is excluded and the last argument asks for props, which
    // come after the fighters.
    const auto nearest = world->getEnemyListImmutable(*blue, out, &except, true).getNearestImmutable(*blue, out);
    EXPECT_EQ(out, (std::vector<std::shared_ptr<const BodyModel>>{teamless, prop})) << "props follow, out of space too";
    EXPECT_EQ(nearest, prop) << "399.5 is within 400, 400 is not nearer";
    EXPECT_EQ(world->getNearestImmutable(*blue, {teamless}), teamless) << "exactly at the range counts";
    // The range limit is inclusive: 400 passes with the default range and fails with 399.9.
    EXPECT_EQ(world->getNearestImmutable(*blue, {teamless}, 399.9), nullptr);
    world->getEnemyListImmutable(*teamless, out);
    // These are blue, its mate and the living red. The dead one, the asker and the prop, which was
    // not asked for, are left out.
    EXPECT_EQ(out.size(), 3u) << "a fighter without team counts every other living fighter";
}

TEST_F(WorldTest, TheStepIsCappedAndReachesBodiesOutOfTheSpace) {
    auto user = fighter(1, Team::RED, 0, 0);
    auto idle = make<BodyModel>(Json{{"id", "idle"}, {"type", "dynamic"}, {"shapes", {slab("box", 0, 0, 10, 10)}}});
    world->addBodyObject(idle);
    idle->setVelocityX(30, true);
    world->interact(0.25);
    // The 0.25 s asked for is cut to 0.1 s, giving 980 * 0.1 = 98 where the full time would give
    // 245. The rest is dropped and not made up in further steps, as the step count of 1 shows.
    EXPECT_NEAR(user->velocityY(), 98, 1e-4) << "one step of 0.1 s";
    EXPECT_EQ(world->space().stepCount(), 1u);
    // This body was registered but never put into the space.
    EXPECT_DOUBLE_EQ(idle->velocityX(), 30) << "stepped out of the space too";
}

/// A body that counts its steps, and does what it is given on each.
struct StepProbe final : BodyModel {
    using BodyModel::BodyModel;
    void interact(double timePassed) override {
        // Counted before the callback runs, so a step is on record even if the callback changes
        // the world. The callback is optional, and calling an empty std::function would throw,
        // hence the test before it.
        ++steps;
        if (onStep) onStep();
        BodyModel::interact(timePassed);
    }
    int steps = 0;
    std::function<void()> onStep;
};

TEST_F(WorldTest, ABodyUnregisteredDuringTheStepLeavesNoOtherOneUnstepped) {
    std::vector<std::shared_ptr<StepProbe>> probes;
    for (const char* id : {"a", "b", "c"}) {
        auto probe = std::make_shared<StepProbe>(std::make_shared<const BodyDataVo>(
            Json{{"id", id}, {"type", "dynamic"}, {"shapes", {slab("box", 0, 0, 10, 10)}}}));
        // The probe is a local type that is created directly, not through the factory, so its
        // dependencies are injected here, and before init() runs.
        factory->injectDependencies(*probe);
        probe->init();
        world->addBodyObject(probe);
        probes.push_back(probe);
    }
    // The first one's step takes the second one out of the world, as a command run from a message may.
    probes[0]->onStep = [&] { world->removeBodyObject(probes[1], false); };
    // With a, b and c at places 0, 1 and 2, removing b during a's step moves c to place 1. A plain
    // index loop would go on to place 2 and miss c, which is what the counts below rule out.
    world->interact(0.025);
    EXPECT_EQ(probes[0]->steps, 1);
    EXPECT_EQ(probes[1]->steps, 0) << "gone before its turn";
    EXPECT_EQ(probes[2]->steps, 1) << "the one behind it is stepped all the same";
}

TEST_F(WorldTest, ProjectilesAreHandedOutIdleFirstAndFoundByAttack) {
    std::vector<std::shared_ptr<ExplosiveBodyModel>> pool;
    for (int i = 0; i < 6; ++i) {
        auto body = make<ExplosiveBodyModel>(Json{
            {"id", "projectile"}, {"type", "dynamic"}, {"shapes", {{{"id", "p"}, {"x", 0}, {"y", 0}, {"radius", 5}}}}});
        world->addExplosiveBodyObject(body);
        world->addExplosiveBodyObjectToSpace(*body);
        body->setAttackId(100 + i).setAttackerId(i % 2);
        pool.push_back(body);
    }
    // With all six in the space there is no idle one, and the pool still hands out a body instead
    // of null.
    const auto busy = world->idleExplosiveBodyModel();
    EXPECT_NE(std::find(pool.begin(), pool.end(), busy), pool.end()) << "all busy: one of them";
    world->removeExplosiveBodyObjectFromSpace(*pool[3]);
    EXPECT_EQ(world->idleExplosiveBodyModel(), pool[3]);
    EXPECT_EQ(world->explosiveBodyModelByAttackId(104), pool[4]);
    EXPECT_EQ(world->explosiveBodyModelByAttackId(99), nullptr);
    const auto& first = world->explosiveBodyModelByAttackerIdList(1);
    // Attackers alternate 0 and 1, so attacker 1 has attacks 101, 103 and 105. Number 103 is out
    // of the space by now and is still listed.
    EXPECT_EQ(first.size(), 3u);
    const auto& second = world->explosiveBodyModelByAttackerIdList(7);
    // Both results are the same list, refilled on each call, so the first one is empty too after
    // the second lookup. That is why its size is checked before.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.empty());
    world->removeExplosiveBodyObjectsFromSpace();
    EXPECT_FALSE(pool[0]->isInSpace());
}

TEST_F(WorldTest, ClearEmptiesTheRoundAndTheNextGroundListensAgain) {
    // The test keeps its own pointers to the ground, the fighter and the crate, so their state can
    // still be read after the world has let go of them.
    auto g = ground(Json::array({slab("floor", 0, 400, 2000, 420)}));
    auto user = fighter(1, Team::RED, 100, 390);
    auto ragdoll =
        factory->getInstance(classKey<RagdollCompound>(), {Value::of(std::make_shared<const PhysicsContainerDataVo>())})
            .get<RagdollCompound>();
    ragdoll->setUserId(1);
    world->addRagDollCompoundObject(ragdoll);
    auto prop = crate("crate", 500, 380);
    world->addRoute("r", {std::make_shared<const RoutePointDataVo>(Json{{"id", "a"}, {"x", 1}, {"y", 2}})});
    world->interact(0.025);
    world->interact(0.025);
    EXPECT_TRUE(user->isOnLegs()) << "contacts reach the fighter once the ground listens";

    world->clear();
    // Clearing treats bodies in two ways: the ground and the crate are disposed, while the fighter
    // is only taken out and marked idle, so it can be used again. The ragdoll loses its parent.
    EXPECT_EQ(world->groundBodyObject(), nullptr);
    EXPECT_TRUE(g->isDisposed());
    EXPECT_TRUE(prop->isDisposed());
    EXPECT_FALSE(user->isDisposed());
    EXPECT_FALSE(user->isBusy());
    EXPECT_FALSE(user->isInSpace());
    EXPECT_EQ(ragdoll->parent(), nullptr);
    EXPECT_EQ(world->getRandomRoute(), nullptr);
    EXPECT_TRUE(world->bodyObjectListImmutable().empty());
    EXPECT_EQ(world->space().contactListener(), nullptr);
    world->clear(); // no ground: a debug line, nothing more

    ground(Json::array({slab("floor", 0, 400, 2000, 420)}));
    // Clearing took the listener off the space, so adding a ground has to put one back, or the
    // contacts of the next round would go unheard.
    EXPECT_NE(world->space().contactListener(), nullptr);
}

TEST(RouteModel, NextWrapsAndNearestPrefersTheFirstOfEquals) {
    // The empty route is asked first, before any point is added: it must answer null and not fail
    // while wrapping round.
    RouteModel route;
    EXPECT_EQ(route.getNext(nullptr), nullptr) << "an empty route gives nothing";
    auto a = std::make_shared<const RoutePointDataVo>(Json{{"id", "a"}, {"x", 0}, {"y", 0}});
    auto b = std::make_shared<const RoutePointDataVo>(Json{{"id", "b"}, {"x", 10}, {"y", 0}});
    auto c = std::make_shared<const RoutePointDataVo>(Json{{"id", "c"}, {"x", -10}, {"y", 0}, {"noJump", true}});
    route.addWayPoint(a).addWayPoint(b).addWayPoint(c);
    EXPECT_EQ(route.getNext(a), b);
    EXPECT_EQ(route.getNext(c), a);
    // A point that is not on the route leads to the first one.
    EXPECT_EQ(route.getNext(std::make_shared<const RoutePointDataVo>()), a);
    // From (0, 5) the distance to a is 5, and to b and c about 11.2.
    EXPECT_EQ(route.getNearest(0, 5), a);
    const std::vector<RouteModel::Point> excluded{a};
    // With a excluded, b and c are both 10 away, and the one added first wins.
    EXPECT_EQ(route.getNearest(0, 0, &excluded), b) << "b and c are equally near";
    EXPECT_TRUE(c->noJump());
}

} // namespace
} // namespace mrv::test
