/*
 * Gives a test a fresh world, wired to its own factory and hand-driven clocks, and fills it
 * through small builders. SetUp maps the factory and the clocks before the first model is created,
 * because models get their dependencies from there. The builders turn a JSON record into a model,
 * register it with the world and then put it into the space, in that order. Time moves only when a
 * test asks for it, either through frame(), which also advances both clocks, or by stepping the
 * world directly, which leaves the clocks standing.
 */
#pragma once
// A world with its factory, and builders for the fighters, props, projectiles and grounds the tests use.

#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"

#include <gtest/gtest.h>

namespace mrv::test {

/// The fighter template: foot circle at the origin, two postures of solid shapes and hit areas.
inline Json fighterRecord() {
    const auto box = [](double x0, double y0, double x1, double y1) {
        return Json::array(
            {{{"x", x0}, {"y", y0}}, {{"x", x1}, {"y", y0}}, {{"x", x1}, {"y", y1}}, {{"x", x0}, {"y", y1}}});
    };
    // A circle record is placed by the corner of its box.
    const auto circle = [](const char* id, double x, double y, double r) {
        // A head with centre (0, -41) and radius 10 is thus recorded at (-10, -51).
        return Json{{"id", id}, {"x", x - r}, {"y", y - r}, {"radius", r}};
    };
    const auto polygon = [](const char* id, Json vertices) {
        return Json{{"id", id}, {"x", 0}, {"y", 0}, {"vertices", std::move(vertices)}};
    };
    Json legs = Json::array();
    // The first element names std::pair so that the bare braces after it can take the same type.
    for (auto [x, y] : {std::pair{-0.05, -10.75},
                        {-2.75, 9.05},
                        {-6.75, 9.05},
                        {-2.75, -15.0},
                        {2.75, -15.0},
                        {6.75, 9.05},
                        {2.75, 9.05}}) {
        legs.push_back({{"x", x}, {"y", y}});
    }
    // Coordinates are relative to the body's origin. The foot circle reaches 10 below it, so a
    // fighter placed at y = 390 stands on a floor whose top is 400. The thin torso reaches 2.75 to
    // either side, which is where rays are expected to meet a fighter, while the solid torso is
    // about 10 wide on either side.
    return Json{
        {"id", "char"},
        {"type", "dynamic"},
        {"x", -50},
        {"y", 0},
        {"allowRotation", false},
        {"alignToCenterOfMass", false},
        {"material",
         {{"elasticity", 0}, {"dynamicFriction", 0}, {"staticFriction", 0}, {"density", 1}, {"rollingFriction", 0}}},
        {"filter",
         {{"collisionGroup", 1},
          {"collisionMask", -996},
          {"sensorGroup", 1},
          {"sensorMask", -996},
          {"fluidGroup", 1},
          {"fluidMask", -996}}},
        {"shapes",
         {circle("head_shape", 0, -41, 10),
          polygon("stay_torso_shape", Json::array({{{"x", -10}, {"y", -41}},
                                                   {{"x", 10}, {"y", -41}},
                                                   {{"x", 9.8}, {"y", -1}},
                                                   {{"x", -9.8}, {"y", -1}}})),
          polygon("crouch_torso_shape", Json::array({{{"x", -10}, {"y", -34}},
                                                     {{"x", 10}, {"y", -34}},
                                                     {{"x", 9.9}, {"y", -1.6}},
                                                     {{"x", -9.9}, {"y", -1.6}}})),
          circle("legs_shape", 0, 0, 10), circle("stay_head", -0.2, -43.2, 7.4),
          circle("crouch_head", -0.2, -27.4, 7.4), polygon("stay_torso", box(-2.75, -37.2, 2.75, -14.75)),
          polygon("crouch_torso", box(-2.75, -33.6, 2.75, -11.15)), polygon("legs", std::move(legs))}}};
}

// A rectangle given by two opposite corners in the body's own coordinates, with the corners listed
// in order around the edge.
inline Json slab(const char* id, double x0, double y0, double x1, double y1, bool oneWay = false) {
    Json shape{{"id", id},
               {"x", 0},
               {"y", 0},
               {"vertices",
                Json::array(
                    {{{"x", x0}, {"y", y0}}, {{"x", x1}, {"y", y0}}, {{"x", x1}, {"y", y1}}, {{"x", x0}, {"y", y1}}})}};
    // The key is written for one-way slabs only, so a plain slab relies on the reader's default.
    if (oneWay) shape["isOneWay"] = true;
    return shape;
}

// GoogleTest creates a new fixture object for each test, so bodies, clocks and factory mappings do
// not carry over from one test to the next.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerWorldModelClasses(ClassRegistry::instance());
        // By reference: a factory that held itself would never be freed.
        factory->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*factory),
                            "modelFactory");
        factory->mapToValue(typeKey<FrameClock>(), Value::ref(frameClock));
        factory->mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
        world = factory
                    ->getInstance(classKey<WorldPhysicsModel>(), {Value::of(std::make_shared<const WorldPhysicsDataVo>(
                                                                     WorldPhysicsDataVo::withGravity(0, 980)))})
                    .get<WorldPhysicsModel>();
    }
    // Runs before the fixture's members are destroyed, so the factory and clocks are still there
    // while the models are disposed.
    void TearDown() override { world->disposeWithAllChildren(); }

    template <typename Model>
    std::shared_ptr<Model> make(const Json& record) {
        // The word template is needed because the type of the expression before it depends on
        // Model; without it the angle bracket would be parsed as a comparison.
        return factory->getInstance(classKey<Model>(), {Value::of(std::make_shared<const BodyDataVo>(record))})
            .template get<Model>();
    }
    /// Level terrain starts at (0, 0), where the border walls are laid from: a small block marks it.
    std::shared_ptr<GroundBodyModel> ground(Json shapes) {
        // The shapes were taken by value, so the marker is added to this function's copy. Tests
        // that cast rays downwards have to keep out of x = 0 to 10, or they would meet this block
        // first.
        shapes.push_back(slab("corner", 0, 0, 10, 10));
        auto data = std::make_shared<const BodyDataVo>(
            Json{{"id", "ground"}, {"type", "static"}, {"x", 0}, {"y", 0}, {"shapes", std::move(shapes)}});
        auto g = factory->getInstance(classKey<GroundBodyModel>(), {Value::of(data), Value()}).get<GroundBodyModel>();
        world->addGroundBodyObject(g);
        world->addBodyObjectToSpace(*g);
        return g;
    }
    template <typename Model = UserBodyModel>
    std::shared_ptr<Model> fighter(std::int32_t userId, const Team& team, double x, double y) {
        auto f = make<Model>(fighterRecord());
        f->setUserId(userId);
        f->resetPositionToInitial();
        // Decided at compile time, so the player's registration is not compiled for a model that
        // is no player. A player takes this one call in place of addUserBodyObject, not in
        // addition to it.
        if constexpr (std::is_same_v<Model, PlayerBodyModel>) {
            world->addPlayerBodyObject(f);
        } else {
            world->addUserBodyObject(f);
        }
        f->setTeam(&team);
        f->setPositionXY(x, y);
        // The life state is set outright, since what a test expects of a fighter, such as being
        // listed as an enemy, depends on it being alive.
        f->dying().setIsDead(false);
        f->dying().stopRecentlyRespawned();
        world->addBodyObjectToSpace(*f);
        return f;
    }
    /// One frame: the world's step, then the frame clock and the runtime's clock by the same time.
    void frame(double seconds) {
        // The step runs first, so anything that reads a clock during it still sees the time of the
        // frame before. For 0.025 s the runtime clock then gains 25000 microseconds.
        world->interact(seconds);
        clock.advanceUs(toInt64(seconds * 1e6));
        frameClock.advanceTime(seconds);
    }
    std::shared_ptr<InteractiveBodyModel> crate(const char* id, double x, double y) {
        // The box is centred on the body: a crate at (500, 380) covers x 490 to 510 and y 370 to
        // 390, so it starts 10 above a floor at 400.
        Json record{{"id", id},
                    {"type", "dynamic"},
                    {"x", x},
                    {"y", y},
                    {"shapes", {slab("box", -10, -10, 10, 10)}},
                    {"filter", {{"collisionGroup", 16384}, {"collisionMask", -8602}}}};
        auto prop = make<InteractiveBodyModel>(record);
        world->addInteractiveBodyObject(prop);
        world->addInteractiveBodyObjectToSpace(prop);
        return prop;
    }

    // Declared ahead of the world because the factory refers to the clocks without owning them;
    // reverse destruction then removes the world first.
    FrameClock frameClock;
    ManualClock clock;
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<WorldPhysicsModel> world;
};

} // namespace mrv::test
