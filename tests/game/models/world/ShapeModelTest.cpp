/*
 * Checks how shape records become engine shapes, from concave outlines and circles to ladders and
 * map items. The engine shape is built while the factory makes the model, so a test reads
 * physicsShape straight away, and null there means that the geometry could not be built. Filters
 * come from the record or the kind of shape, and setInteractionFilter can replace them afterwards.
 */
#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/shape/mapItem/MapItemShapeModel.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mrv {
namespace {

class ShapeModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerWorldModelClasses(ClassRegistry::instance());
        // By reference: a factory that held itself would never be freed.
        factory->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*factory),
                            "modelFactory");
    }
    // This runs even when a test stops early at an ASSERT, so a log sink that captures a test's
    // local vector is removed before another test can log into it.
    void TearDown() override { resetLogSink(); }

    template <typename Model = IShapeModel>
    std::shared_ptr<Model> make(const char* record) {
        auto data = std::make_shared<const ShapeDataVo>(*parseJson(record));
        // The call depends on Model, so the word template is needed for get<Model> to parse as a
        // template.
        return factory->getInstance(typeKey<Model>(), {Value::of(data)}).template get<Model>();
    }

    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
};

TEST_F(ShapeModelTest, AConcaveOutlineIsOneEngineShapeOfSeveralPieces) {
    auto legs = make(R"({"id": "legs", "x": 0, "y": 0, "vertices": [
        {"x": -0.05, "y": -10.75}, {"x": -2.75, "y": 9.05}, {"x": -6.75, "y": 9.05}, {"x": -2.75, "y": -15},
        {"x": 2.75, "y": -15}, {"x": 6.75, "y": 9.05}, {"x": 2.75, "y": 9.05}]})");
    PhysicsShape* shape = legs->physicsShape();
    ASSERT_NE(shape, nullptr);
    // The outline bends inward between the legs, and no single convex piece can follow it.
    EXPECT_GT(shape->pieceCount(), 1u);
    EXPECT_EQ(shape->userDataAs<ShapeModel>(), legs.get());
    EXPECT_EQ(legs->vertexObjectListImmutable().size(), 7u);
    EXPECT_EQ(legs->vertexObjectListImmutable()[3]->y(), -15);
    EXPECT_EQ(legs->numModels(), 7) << "the vertices are its children";
    EXPECT_TRUE(legs->isDefaultFilter());
    EXPECT_TRUE(legs->isDefaultMaterial());
    EXPECT_FALSE(shape->isSensor());
    // The bounds are those of the first piece only, inside the outline's.
    EXPECT_GE(legs->minX(), -6.75);
    EXPECT_LE(legs->maxX(), 6.75);
    // The full outline is 6.75 + 6.75 = 13.5 wide, so the first piece has to be narrower.
    EXPECT_LT(legs->maxX() - legs->minX(), 13.5);
}

TEST_F(ShapeModelTest, OutlinesTurnAboutTheirOriginThenMoveCirclesSitInTheirSquare) {
    auto turned = make(R"({"x": 100, "y": 50, "angle": 1.5707963267948966,
        "vertices": [{"x": 0, "y": 0}, {"x": 20, "y": 0}, {"x": 20, "y": 4}, {"x": 0, "y": 4}]})");
    ASSERT_NE(turned->physicsShape(), nullptr);
    // A quarter turn takes (x, y) to (-y, x): the 20 by 4 bar then covers x 96 to 100 and y 50 to
    // 70. Unturned it would cover (110, 52).
    EXPECT_TRUE(turned->physicsShape()->containsPoint({98, 60})) << "the bar now points down from (100, 50)";
    EXPECT_FALSE(turned->physicsShape()->containsPoint({110, 52}));

    auto circle = make(R"({"x": 0, "y": 0, "radius": 10, "angle": 2, "vertices": [{"x": 5, "y": 5}]})");
    ASSERT_NE(circle->physicsShape(), nullptr);
    EXPECT_TRUE(circle->physicsShape()->isCircle());
    // x and y are the corner of the square around the circle, so the centre is (0 + 10, 0 + 10);
    // the angle and the vertices are not used.
    EXPECT_EQ(circle->physicsShape()->centre(), (PhysicsVec{10, 10}));
    EXPECT_TRUE(circle->vertexObjectListImmutable().empty());
    EXPECT_DOUBLE_EQ(circle->minX(), 0);
    EXPECT_DOUBLE_EQ(circle->maxY(), 20);
}

TEST_F(ShapeModelTest, LaddersSenseAndFiltersCanBeTheShapesOwn) {
    auto ladder = make(R"({"x": 0, "y": 0, "isLadder": true, "isSensor": false, "filter": {"collisionGroup": 2},
        "vertices": [{"x": 0, "y": 0}, {"x": 10, "y": 0}, {"x": 10, "y": 90}, {"x": 0, "y": 90}]})");
    ASSERT_NE(ladder->physicsShape(), nullptr);
    // isLadder wins over the record's isSensor of false, and likewise over its filter group of 2.
    EXPECT_TRUE(ladder->physicsShape()->isSensor());
    EXPECT_FALSE(ladder->isDefaultFilter());
    EXPECT_EQ(ladder->physicsShape()->filter().collisionGroup, 4112);
    EXPECT_EQ(ladder->physicsShape()->filter().collisionMask, 65792);

    ladder->setInteractionFilter(8, -16383);
    EXPECT_EQ(ladder->physicsShape()->filter(), InteractionFilter::uniform(8, -16383));

    auto plain = make(R"({"x": 0, "y": 0, "radius": 3, "material": {}})");
    EXPECT_TRUE(plain->isDefaultFilter());
    EXPECT_FALSE(plain->isDefaultMaterial());
    plain->setInteractionFilter(128, -8704);
    EXPECT_FALSE(plain->isDefaultFilter()) << "a later attachment keeps the shape's own filter";

    auto item = make<IMapItemShapeModel>(R"({"id": "mapItemShape", "x": 40, "y": 60, "isSensor": true,
        "filter": {"collisionGroup": 1, "collisionMask": -1},
        "vertices": [{"x": -10, "y": -20}, {"x": 10, "y": -20}, {"x": 10, "y": 0}, {"x": -10, "y": 0}]})");
    ASSERT_NE(item->physicsShape(), nullptr);
    // A map item takes this filter in place of the one in its record, here group 1 and mask -1.
    EXPECT_EQ(item->physicsShape()->filter(), InteractionFilter::uniform(16, -16383));
    EXPECT_FALSE(item->isDefaultFilter());
    EXPECT_TRUE(item->physicsShape()->containsPoint({40, 50}));
    item->setRespawnPointId(3);
    EXPECT_EQ(item->respawnPointId(), 3);

    auto copy = ladder->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), ladder.get());
    // The clone has an engine shape of its own, so changing or attaching one does not touch the
    // other, while the record data is equal.
    EXPECT_NE(copy->physicsShape(), ladder->physicsShape());
    EXPECT_EQ(copy->data(), ladder->data());
}

TEST_F(ShapeModelTest, GeometryThatCannotBeBuiltIsLeftOutWithALogLine) {
    std::vector<std::string> lines;
    setLogSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    // In turn: no position, all points on one line, sides that cross, and a vertex without y. Each
    // still gives a model, with a null engine shape and NaN bounds.
    const char* broken[] = {
        R"({"id": "no place", "radius": 5})",
        R"({"id": "flat", "x": 0, "y": 0, "vertices": [{"x": 0, "y": 0}, {"x": 5, "y": 0}, {"x": 9, "y": 0}]})",
        R"({"id": "bow tie", "x": 0, "y": 0, "vertices": [{"x": 0, "y": 0}, {"x": 9, "y": 9}, {"x": 9, "y": 0}, {"x": 0, "y": 9}]})",
        R"({"id": "half a vertex", "x": 0, "y": 0, "vertices": [{"x": 0, "y": 0}, {"x": 5}, {"x": 9, "y": 9}]})",
    };
    for (const char* record : broken) {
        auto shape = make(record);
        EXPECT_EQ(shape->physicsShape(), nullptr) << record;
        EXPECT_TRUE(std::isnan(shape->minX()));
    }
    // One log line for each record, in the order they were made; stopping here also guards the
    // index below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("'flat'"), std::string::npos) << lines[1];
}

} // namespace
} // namespace mrv
