/*
 * Checks how the JSON of a level is read into nested data records, down to single vertices, and
 * what stands in for missing or odd values. The first test reads one level that holds many special
 * cases; the next shows by address that the nested records look into one shared JSON copy; the
 * others cover a strict flag and the required gravity. Missing positions and masses come out as
 * NaN and not as 0, so users of the records can tell absent from zero.
 */
#include "game/models/world/WorldPhysicsDataVo.hpp"
#include "game/models/world/route/RoutePointDataVo.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace mrv {
namespace {

// The result is dereferenced at once, so the text must parse.
Json parsed(const char* text) { return *parseJson(text); }

TEST(LevelPhysicsFormat, ReadsALevelWithItsDefaults) {
    const Json level = parsed(R"({
        "id": "world", "gravity": {"x": 0, "y": 5},
        "bodies": [
            {"id": "ground", "type": "static", "x": 0, "y": 0, "shapes": [
                {"id": "first", "x": 1, "y": 2, "vertices": [{"id": "v_1", "x": 0, "y": 0}, {"x": 10, "y": 0}, {"x": 0, "y": 10}]},
                {"id": "ladder", "isLadder": true, "filter": {"collisionGroup": 8, "collisionMask": -16383}},
                {"id": "last", "radius": 10, "vertices": [{"x": 0, "y": 0}], "angle": 2, "material": {}}
            ]},
            {"id": "crate", "x": 5, "type": "wooden", "mass": 0, "allowRotation": false,
             "material": {"elasticity": "NaN", "density": "heavy", "staticFriction": 7},
             "filter": {"collisionGroup": 16384, "collisionMask": 4294967295}}
        ],
        "points": [{"id": "user_10", "x": 3, "y": 4}],
        "joints": [
            {"id": "wheel", "type": "pivot_angle", "x": 1, "y": 2, "bodies": ["crate", 7]},
            {"id": "hinge", "type": "pivot", "minAngle": -0.5, "maxAngle": 1.2, "bodies": []},
            {"id": "spring", "type": "distance", "anchorX_1": 1, "anchorY_1": 2, "anchorX_2": 3, "anchorY_2": 4,
             "jointMin": 5, "jointMax": 6}
        ],
        "compounds": [{"id": "inner", "x": 9, "bodies": [{"id": "part"}]}]
    })");
    const WorldPhysicsDataVo world(level);
    EXPECT_EQ(world.gravity().y, 5);
    ASSERT_EQ(world.bodyDataList().size(), 2u);

    const BodyDataVo& ground = *world.bodyDataList()[0];
    EXPECT_TRUE(ground.isStatic());
    // No material or filter in the record means the default one, which is not the same as an empty
    // material: see the circle below.
    EXPECT_TRUE(ground.material().isDefault());
    EXPECT_TRUE(ground.interactionFilter().isDefault());
    EXPECT_TRUE(ground.alignToCenterOfMass());
    EXPECT_TRUE(ground.enabled());
    ASSERT_EQ(ground.shapeDataList().size(), 3u);
    EXPECT_EQ(ground.shapeDataList()[0]->id(), "last") << "shapes come in the reverse of the file order";
    EXPECT_EQ(ground.shapeDataList()[2]->id(), "first");
    EXPECT_EQ(level["bodies"][0]["shapes"][0]["id"], "first") << "the parsed object is left as it was";
    // Reading the same record again must give the same order. If the reversal were done in the
    // parsed object itself, this second reading would turn it back and find the shape called first
    // in front.
    EXPECT_EQ(BodyDataVo(level["bodies"][0]).shapeDataList()[0]->id(), "last");

    const ShapeDataVo& circle = *ground.shapeDataList()[0];
    EXPECT_TRUE(circle.isCircle()) << "a radius makes a circle, vertices or not";
    EXPECT_FALSE(circle.material().isDefault()) << "an empty material is a material of its own";
    EXPECT_EQ(circle.material().dynamicFriction(), 1);
    EXPECT_EQ(circle.material().staticFriction(), 2);
    EXPECT_EQ(circle.material().rollingFriction(), 0.001);
    EXPECT_TRUE(std::isnan(circle.x()));

    const ShapeDataVo& ladder = *ground.shapeDataList()[1];
    EXPECT_TRUE(ladder.isLadder());
    // The record gives no side, and the ladder counts as a left one.
    EXPECT_TRUE(ladder.isLeftLadder());
    EXPECT_FALSE(ladder.interactionFilter().isDefault());
    // The record asks for group 8 and mask -16383, but isLadder brings a fixed filter instead.
    EXPECT_EQ(ladder.interactionFilter().collisionGroup(), 4112) << "a ladder's own filter is not read";
    EXPECT_EQ(ladder.interactionFilter().collisionMask(), 65792);
    EXPECT_EQ(ladder.interactionFilter().sensorMask(), -1);

    const ShapeDataVo& polygon = *ground.shapeDataList()[2];
    EXPECT_FALSE(polygon.isCircle());
    ASSERT_EQ(polygon.vertexDataList().size(), 3u);
    EXPECT_EQ(polygon.vertexDataList()[0]->id(), "v_1");
    EXPECT_EQ(polygon.vertexDataList()[1]->x(), 10);
    EXPECT_TRUE(polygon.enabled());
    EXPECT_TRUE(std::isnan(polygon.skinX()));

    const BodyDataVo& crate = *world.bodyDataList()[1];
    EXPECT_TRUE(crate.isDynamic()) << "an unknown type is dynamic";
    EXPECT_FALSE(crate.allowRotation());
    // A mass of 0 that was written is kept, while a missing mass reads as NaN, as the empty body
    // below shows.
    EXPECT_EQ(crate.mass(), 0);
    EXPECT_TRUE(std::isnan(crate.material().elasticity()));
    EXPECT_EQ(crate.material().density(), 0) << "a text other than NaN reads as 0";
    EXPECT_EQ(crate.material().staticFriction(), 7);
    EXPECT_EQ(crate.interactionFilter().collisionGroup(), 16384);
    // 4294967295 is 2^32 - 1, all 32 bits set, which is -1 as a signed value.
    EXPECT_EQ(crate.interactionFilter().collisionMask(), -1) << "bit sets wrap";
    EXPECT_TRUE(crate.shapeDataList().empty());
    EXPECT_TRUE(std::isnan(crate.y()));
    EXPECT_TRUE(BodyDataVo(Json::object()).isDynamic());
    EXPECT_TRUE(std::isnan(BodyDataVo(Json::object()).mass()));

    ASSERT_EQ(world.jointDataList().size(), 3u);
    const JointDataVo& wheel = *world.jointDataList()[0];
    EXPECT_TRUE(wheel.isPivot());
    // The type pivot_angle alone gives no limits; the hinge is a plain pivot and has them because
    // both angles are there.
    EXPECT_FALSE(wheel.hasAngleLimits());
    // The list mixes a text and a number; the 7 is turned into the string "7" and not dropped.
    EXPECT_EQ(wheel.bodyToConnectIdList(), (std::vector<std::string>{"crate", "7"}));
    const JointDataVo& hinge = *world.jointDataList()[1];
    EXPECT_TRUE(hinge.hasAngleLimits());
    EXPECT_FALSE(hinge.bodyToConnectIdList().has_value()) << "an empty list is no list";
    const JointDataVo& spring = *world.jointDataList()[2];
    EXPECT_TRUE(spring.isDistance());
    EXPECT_EQ(spring.anchorY_2(), 4);
    EXPECT_EQ(spring.jointMax(), 6);

    ASSERT_EQ(world.pointDataList().size(), 1u);
    // Whole numbers print without a decimal point.
    EXPECT_EQ(world.pointDataList()[0]->toString(), "id: user_10 x: 3 y: 4");
    // The compound gives no gravity and is still read, though a world record without one throws.
    ASSERT_EQ(world.compoundDataList().size(), 1u);
    EXPECT_EQ(world.compoundDataList()[0]->x(), 9);
    EXPECT_EQ(world.compoundDataList()[0]->bodyDataList()[0]->id(), "part");
}

TEST(LevelPhysicsFormat, PartsShareTheObjectOfTheRecordTheyWereReadFrom) {
    const Json level = parsed(R"({
        "gravity": {"x": 0, "y": 1},
        "bodies": [{"id": "ground", "shapes": [{"id": "a", "vertices": [{"id": "v_1", "x": 4, "y": 5}]}]}],
        "joints": [{"id": "j", "type": "pivot"}], "points": [{"id": "item_1"}]
    })");
    auto world = std::make_shared<const WorldPhysicsDataVo>(level);
    std::shared_ptr<const BodyDataVo> body = world->bodyDataList()[0];
    std::shared_ptr<const ShapeDataVo> shape = body->shapeDataList()[0];
    std::shared_ptr<const VertexDataVo> vertex = shape->vertexDataList()[0];
    // Each record's object is the very value inside its parent's: one copy of the level, not one for each level
    // of the nesting.
    EXPECT_EQ(&body->json(), &world->json()["bodies"][0]);
    EXPECT_EQ(&shape->json(), &body->json()["shapes"][0]);
    EXPECT_EQ(&vertex->json(), &shape->json()["vertices"][0]);
    EXPECT_EQ(&world->jointDataList()[0]->json(), &world->json()["joints"][0]);
    EXPECT_EQ(&world->pointDataList()[0]->json(), &world->json()["points"][0]);
    EXPECT_NE(&world->json(), &level) << "the record keeps its own copy of what it was given";

    // A part outlives the records above it, as a fading view keeps a shape after its world has gone.
    world.reset();
    body.reset();
    shape.reset();
    // The vertex must share ownership of the level's copy and not just point into it, or this read
    // would touch freed memory. In turn, one vertex that is held keeps that JSON alive.
    EXPECT_EQ(vertex->json(), parsed(R"({"id": "v_1", "x": 4, "y": 5})"));
    EXPECT_EQ(vertex->x(), 4);
}

// The flag counts only as a JSON boolean: the text "true" and the number 1 both leave jumping on.
TEST(LevelPhysicsFormat, RoutePointsJumpUnlessToldExactlyTrue) {
    const struct {
        const char* text;
        bool noJump;
    } cases[] = {
        {R"({"noJump": true})", true}, {R"({"noJump": "true"})", false}, {R"({"noJump": 1})", false}, {R"({})", false}};
    for (const auto& c : cases)
        EXPECT_EQ(RoutePointDataVo(parsed(c.text)).noJump(), c.noJump) << c.text;
}

TEST(LevelPhysicsFormat, TheWorldRecordNeedsItsGravity) {
    // A gravity with one axis missing is refused just like no gravity at all; there is no default
    // to fall back on.
    EXPECT_THROW(WorldPhysicsDataVo(parsed(R"({"gravity": {"x": 0}})")), std::invalid_argument);
    EXPECT_THROW(WorldPhysicsDataVo(parsed(R"({"bodies": []})")), std::invalid_argument);
    // Makes a world from two numbers in code, without a record, so its lists start empty.
    const WorldPhysicsDataVo made = WorldPhysicsDataVo::withGravity(0, 980);
    EXPECT_EQ(made.gravity().y, 980);
    EXPECT_TRUE(made.bodyDataList().empty());
}

} // namespace
} // namespace mrv
