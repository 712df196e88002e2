/*
 * Checks the body models of a level, built from small JSON records through a factory, against the
 * physics engine under them. Some tests move a crate, switch its shapes and hand it contact
 * callbacks directly; others build terrain with its border walls, ladders and map items. Models
 * and engine objects can be reached from each other, so many checks compare addresses. A begin of
 * contact counts only while the body is in a PhysicsSpace, so the calls to add and remove are part
 * of what is tested.
 */
#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace mrv {
namespace {

class WorldBodies : public ::testing::Test {
protected:
    void SetUp() override {
        registerWorldModelClasses(ClassRegistry::instance());
        // By reference: a factory that held itself would never be freed.
        factory->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*factory),
                            "modelFactory");
    }

    std::shared_ptr<IBodyModel> body(const char* record) {
        auto data = std::make_shared<const BodyDataVo>(*parseJson(record));
        return factory->getInstance(typeKey<IBodyModel>(), {Value::of(data)}).get<IBodyModel>();
    }
    std::shared_ptr<IGroundBodyModel> ground(const char* record, const char* disabled = "null") {
        auto data = std::make_shared<const BodyDataVo>(*parseJson(record));
        return factory->getInstance(typeKey<IGroundBodyModel>(), {Value::of(data), Value(*parseJson(disabled))})
            .get<IGroundBodyModel>();
    }
    // The outline is 20 by 20 with the middle of its bottom edge at the origin, so x and y give
    // the point the item stands on.
    std::shared_ptr<IMapItemShapeModel> mapItem(double x, double y, int point) {
        auto data = std::make_shared<const ShapeDataVo>(
            Json{{"id", "mapItemShape"},
                 {"isSensor", true},
                 {"x", x},
                 {"y", y},
                 {"vertices",
                  {{{"x", -10}, {"y", -20}}, {{"x", 10}, {"y", -20}}, {{"x", 10}, {"y", 0}}, {{"x", -10}, {"y", 0}}}}});
        auto shape = factory->getInstance(typeKey<IMapItemShapeModel>(), {Value::of(data)}).get<IMapItemShapeModel>();
        shape->setRespawnPointId(point);
        return shape;
    }

    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
};

// The box is 20 by 10, so its centre of mass lies at (10, 5) and the aligned body stands at (110,
// 55). Its mass is 20 * 10 / 1000 = 0.2. The lid is disabled and counts for neither.
constexpr const char* crate = R"({"id": "crate", "x": 100, "y": 50, "shapes": [
    {"id": "box", "x": 0, "y": 0, "vertices": [{"x": 0, "y": 0}, {"x": 20, "y": 0}, {"x": 20, "y": 10}, {"x": 0, "y": 10}]},
    {"id": "lid", "enabled": false, "x": 0, "y": -5, "vertices": [{"x": 0, "y": 0}, {"x": 20, "y": 0}, {"x": 20, "y": 5}, {"x": 0, "y": 5}]}]})";

TEST_F(WorldBodies, ABodyIsBuiltAlignedAndMovesPushesAndConverts) {
    auto b = body(crate);
    EXPECT_TRUE(b->isAlignedToCenterOfMass());
    EXPECT_NEAR(b->positionX(), 110, 1e-6) << "the origin moved to the centre of mass";
    EXPECT_NEAR(b->positionY(), 55, 1e-6);
    EXPECT_NEAR(b->body().mass(), 0.2, 1e-6);
    ASSERT_EQ(b->shapeObjectListImmutable().size(), 1u);
    EXPECT_FALSE(b->shapeObjectListImmutable()[0]->physicsShape()->reportsContacts()) << "moving bodies report whole";
    EXPECT_TRUE(b->body().reportsContacts());

    b->setRotation(M_PI / 2);
    const PhysicsRect box = b->bounds();
    EXPECT_NEAR(box.width, 20, 1e-6) << "bounds of the unrotated body";
    EXPECT_NEAR(b->rotation(), M_PI / 2, 1e-9);
    const Vector2& first = b->bodyLocalVectorToWorld(1, 0);
    const Vector2& second = b->bodyLocalVectorToWorld(2, 0, 0.0);
    // Both calls return the same vector object, so the second overwrites the first: a caller who
    // needs both results must copy the first.
    EXPECT_EQ(&first, &second);
    EXPECT_NEAR(second.y(), 2, 1e-9);

    PhysicsSpace space;
    space.setGravity({0, 0});
    space.add(b->body());
    b->setRotation(0);
    b->setImpulse(100, 0, M_PI / 2, 0.02); // straight down at 0.1 px/s for a mass of 0.2
    EXPECT_NEAR(b->velocityX(), 0, 1e-6);
    EXPECT_NEAR(b->velocityY(), 0.1, 1e-6);
    b->setImpulse(0, 0, std::nan(""), 5);
    EXPECT_FALSE(std::isnan(b->velocityX())) << "a zero impulse stays zero";

    b->setVelocityX(5, true).setVelocityY(3);
    space.step(0.1);
    b->interact(0.1);
    EXPECT_NEAR(b->velocityX(), 5, 1e-6);
    b->setVelocityXY(1, 2);
    // Written straight to the engine, past the model. Had the permanent 5 survived setVelocityXY,
    // interact would put it back in place of the 7.
    b->body().setVelocity({7, 7});
    b->interact(0.1);
    EXPECT_NEAR(b->velocityX(), 7, 1e-6) << "setVelocityXY forgets the permanent values";
    // The reset goes back to the record's x of 100 and not to the 110 that the alignment gave.
    b->resetPositionToInitial();
    EXPECT_NEAR(b->positionX(), 100, 1e-4);
}

TEST_F(WorldBodies, ShapesAreSwitchedOnAndOff) {
    auto b = body(crate);
    // A shape disabled in the record has no model until it is first enabled, so looking it up
    // gives null and is not an error.
    EXPECT_EQ(b->shapeModelById("lid"), nullptr);
    b->enableShape("lid", true);
    ASSERT_NE(b->shapeModelById("lid"), nullptr);
    EXPECT_EQ(b->body().shapes().size(), 2u);
    b->enableShape("lid", false);
    EXPECT_EQ(b->body().shapes().size(), 1u);
    b->enableShape("lid", true);
    EXPECT_EQ(b->body().shapes().size(), 2u);
    b->enableShape("nothing", true);
    EXPECT_EQ(b->shapeObjectListImmutable().size(), 2u);

    auto heavy = body(R"({"mass": 4, "shapes": [{"x": 0, "y": 0, "radius": 5}]})");
    EXPECT_NEAR(heavy->body().mass(), 4, 1e-6);
    // A mass of -1 is not taken, so the mass comes from the shape: pi * 25 / 1000, about 0.079.
    // The 4 above did replace the computed value.
    auto light = body(R"({"mass": -1, "shapes": [{"x": 0, "y": 0, "radius": 5}]})");
    EXPECT_NEAR(light->body().mass(), M_PI * 25 / 1000, 1e-6);
}

TEST_F(WorldBodies, ContactsUpdateTheLatestInteractionAndEndsClearIt) {
    auto b = body(crate);
    auto g = ground(R"({"id": "ground", "type": "static", "x": 0, "y": 0, "shapes": [
        {"id": "floor", "x": 0, "y": 0, "vertices": [{"x": 0, "y": 0}, {"x": 500, "y": 0}, {"x": 500, "y": 20}, {"x": 0, "y": 20}]}]})");
    PhysicsShape* floor = g->shapeObjectListImmutable()[0]->physicsShape();
    const PhysicsVec normals[] = {{0, 1}, {0.1, 0.99}};
    // The arguments go other body, other shape, own body, own shape. The own shape is null here
    // because a moving body reports as a whole.
    b->onBodyBeginCollision(normals, &g->body(), floor, &b->body(), nullptr);
    EXPECT_TRUE(b->latestInteractionData().normalList().empty()) << "a body out of the space ignores a begin";

    PhysicsSpace space;
    space.add(b->body());
    b->onBodyBeginCollision(normals, &g->body(), floor, &b->body(), nullptr);
    const LatestInteractionDataVo& latest = b->latestInteractionData();
    EXPECT_EQ(latest.otherBody().get(), g.get());
    EXPECT_EQ(latest.otherShape().get(), g->shapeObjectListImmutable()[0].get());
    EXPECT_EQ(latest.currentBody().get(), b.get());
    ASSERT_EQ(latest.normalList().size(), 2u);
    // Kept to prove the reuse below: the next callback writes into this same vector, so a pointer
    // held across callbacks shows the newer contact.
    const Vector2* slot = latest.normalList()[1];
    b->onBodyOnGoingCollision(normals, &g->body(), floor, &b->body(), nullptr);
    EXPECT_EQ(latest.normalList()[1], slot) << "one reused vector per index";
    EXPECT_DOUBLE_EQ(slot->x(), 0.1);

    // A begin is ignored out of the space but an end is not; otherwise a body taken out during a
    // contact would go on naming its old partner.
    space.remove(b->body());
    b->onBodyEndCollision(&g->body(), floor, &b->body(), nullptr);
    EXPECT_EQ(latest.otherBody(), nullptr) << "an end is handled out of the space, then clears";

    // The ground is static: it takes no contact callbacks.
    g->onBodyBeginSensor(&b->body(), nullptr, &g->body(), floor);
    EXPECT_EQ(g->latestInteractionData().otherBody(), nullptr);
}

TEST_F(WorldBodies, TheGroundFramesItsTerrainWithBorderWalls) {
    struct Case {
        double width, height;
        PhysicsRect left, top, right, bottom;
    };
    // Each rectangle is x, y, width, height. The walls stand 50 outside the terrain and are 20
    // thick, so the top one starts at -50 and is 2000 + 50 = 2050 wide. The second case shows that
    // fractions are dropped and not rounded: 1999.6 leads to 2049.
    const Case cases[] = {
        {2000, 1000, {-50, -50, 20, 1050}, {-50, -50, 2050, 20}, {2050, -50, 20, 1050}, {-50, 1050, 2050, 20}},
        {1999.6, 1000, {-50, -50, 20, 1050}, {-50, -50, 2049, 20}, {2049, -50, 20, 1050}, {-50, 1050, 2049, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The record passes through fmt, so each literal brace is doubled; {0} and {1} are the
        // width and the height.
        const std::string record = fmt::format(
            R"({{"id": "ground", "type": "static", "x": 0, "y": 0, "shapes": [{{"id": "t", "x": 0, "y": 0,
            "vertices": [{{"x": 0, "y": 0}}, {{"x": {0}, "y": 0}}, {{"x": {0}, "y": {1}}}, {{"x": 0, "y": {1}}}]}}]}})",
            c.width, c.height);
        auto g = ground(record.c_str());
        const auto& walls = g->borderWalls();
        const PhysicsRect expected[] = {c.left, c.top, c.right, c.bottom};
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(walls[i].x, expected[i].x) << i;
            EXPECT_DOUBLE_EQ(walls[i].y, expected[i].y) << i;
            EXPECT_DOUBLE_EQ(walls[i].width, expected[i].width) << i;
            EXPECT_DOUBLE_EQ(walls[i].height, expected[i].height) << i;
        }
        EXPECT_EQ(g->body().shapes().size(), 5u);

        // A ray meets a wall, which has no shape model and reports nothing.
        PhysicsSpace space;
        space.add(g->body());
        // The ray starts at (-10, -40), inside the top wall, and that wall does not count as a
        // hit. Going left it meets the left wall, which covers x from -50 to -50 + 20 = -30, hence
        // the -30 below.
        auto hit = space.rayCast({-10, -40}, {-1, 0}, 100, {64, -7930});
        ASSERT_TRUE(hit);
        EXPECT_EQ(BodyModel::modelOf(hit->shape), nullptr);
        EXPECT_EQ(BodyModel::modelOf(hit->body), g.get());
        EXPECT_FALSE(hit->shape->reportsContacts());
        EXPECT_NEAR(hit->point.x, -30, 1e-3);
    }
}

TEST_F(WorldBodies, TheGroundSetsAsideDisabledShapesAndGivesItsOwnsTheirFilters) {
    // The list of disabled ids names one id that three shapes share, and all three are set aside:
    // six shape records leave three models.
    auto g = ground(R"({"id": "ground", "type": "static", "x": 0, "y": 0, "filter": {"collisionGroup": 1},
        "shapes": [
        {"id": "main", "x": 0, "y": 0, "vertices": [{"x": 0, "y": 0}, {"x": 100, "y": 0}, {"x": 100, "y": 10}, {"x": 0, "y": 10}]},
        {"id": "bridge", "x": 0, "y": 0, "vertices": [{"x": 0, "y": 0}, {"x": 900, "y": 0}, {"x": 900, "y": 10}, {"x": 0, "y": 10}]},
        {"id": "bridge", "x": 0, "y": 0, "radius": 400},
        {"id": "bridge", "x": 0, "y": 0, "radius": 300},
        {"id": "ladder", "isLadder": true, "filter": {"collisionGroup": 2}, "x": 0, "y": -90,
         "vertices": [{"x": 0, "y": 0}, {"x": 10, "y": 0}, {"x": 10, "y": 90}, {"x": 0, "y": 90}]},
        {"id": "own", "x": 0, "y": 0, "radius": 5, "filter": {"collisionGroup": 32}, "material": {"dynamicFriction": 3}}]})",
                    R"(["bridge"])");
    EXPECT_EQ(g->shapeModelById("bridge"), nullptr);
    EXPECT_EQ(g->shapeObjectListImmutable().size(), 3u);
    // This is the top wall: the main shape is 100 wide, so 100 + 50 = 150. With the bridge of 900
    // it would be 950.
    EXPECT_DOUBLE_EQ(g->borderWalls()[1].width, 150) << "the disabled shapes do not count for the walls";
    EXPECT_FALSE(g->body().reportsContacts());

    PhysicsShape* main = g->shapeModelById("main")->physicsShape();
    EXPECT_EQ(main->filter(), InteractionFilter::uniform(4, -8601)) << "the ground's, not the record's";
    EXPECT_DOUBLE_EQ(main->material().friction, 100);
    EXPECT_TRUE(main->reportsContacts()) << "a static body's shapes report";
    // The ladder's own group of 2 gives way to the filter the ground sets for ladders, unlike the
    // last shape, which keeps its group of 32 and its friction of 3.
    PhysicsShape* ladder = g->shapeModelById("ladder")->physicsShape();
    EXPECT_EQ(ladder->filter(), InteractionFilter::uniform(8, -16383));
    EXPECT_TRUE(ladder->isSensor());
    PhysicsShape* own = g->shapeModelById("own")->physicsShape();
    EXPECT_EQ(own->filter().collisionGroup, 32);
    EXPECT_DOUBLE_EQ(own->material().friction, 3);

    EXPECT_EQ(g->getMapItemShapeByPointId(3), nullptr);
    auto item = mapItem(50, 0, 3);
    auto flag = mapItem(80, 0, 3);
    // Both items carry point id 3. The flag joins the same list as the other map items, so what a
    // lookup by id finds depends on the order of adding.
    g->addMapItemShapeModel(item);
    g->addBlueFlagShape(flag);
    EXPECT_EQ(g->getMapItemShapeByPointId(3), item) << "the first added";
    EXPECT_EQ(g->blueFlagShape(), flag);
    EXPECT_EQ(g->mapItemShapeObjectListImmutable().size(), 2u);
    EXPECT_EQ(item->physicsShape()->filter(), InteractionFilter::uniform(16, -16383));
    EXPECT_EQ(item->physicsShape()->body(), &g->body());
    EXPECT_DOUBLE_EQ(g->borderWalls()[1].width, 150) << "the walls are not recomputed for the sensors";
}

} // namespace
} // namespace mrv
