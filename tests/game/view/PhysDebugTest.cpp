/*
 * Checks the physics debug drawing at two levels: the skins that PhysDebugUtils builds from shape
 * models, and the PhysDebugView that draws a live space over the stage and lets a touch drag
 * bodies. The view is driven by UPDATE_WORLD messages and stage touches, while the test steps the
 * world itself. Expected positions follow from the shapes' coordinates, with y growing downwards.
 */
#include "../world/WorldFixture.hpp"

#include "core/mvc/view/View.hpp"
#include "game/models/world/shape/ShapeModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/debug/PhysDebugUtils.hpp"
#include "game/views/mediators/debug/PhysDebugView.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/physics/PhysicsBody.hpp"

#include <numbers>

namespace mrv::test {
namespace {

class PhysDebugTest : public WorldTest {
protected:
    std::shared_ptr<const ShapeModel> shape(Json record) {
        return factory->getInstance(classKey<ShapeModel>(), {Value::of(std::make_shared<const ShapeDataVo>(record))})
            .get<ShapeModel>();
    }
    // A skin holds exactly one child, the mesh with all its shapes. The cast is to a reference, so
    // a child of another type throws instead of giving null.
    static const Mesh& canvasOf(const DisplayObjectContainer& skin) {
        EXPECT_EQ(skin.numChildren(), 1);
        return dynamic_cast<const Mesh&>(*skin.childAt(0));
    }
};

TEST_F(PhysDebugTest, SkinFillsCirclesAtTheirBoxCentreAndPolygonsAfterTheirTransform) {
    // With no shapes there is still a canvas, only without vertices.
    EXPECT_TRUE(canvasOf(*PhysDebugUtils::getSkin({})).vertices().empty());

    // For a circle x and y are the corner of its box, not its centre: (0, 0) with radius 10 covers
    // 0 to 20 and is centred on (10, 10).
    auto circle = PhysDebugUtils::getSkin({shape({{"id", "c"}, {"x", 0}, {"y", 0}, {"radius", 10}})});
    const Rect c = circle->bounds(circle.get());
    EXPECT_NEAR(c.x + c.width / 2, 10, 1e-9);
    EXPECT_NEAR(c.y + c.height / 2, 10, 1e-9);
    EXPECT_NEAR(c.width, 20, 1e-9);
    EXPECT_EQ(canvasOf(*circle).color(), PhysDebugUtils::defaultColor);

    // A right triangle turned a quarter clockwise (y down), then moved 100 to the right.
    auto triangle = PhysDebugUtils::getSkin(
        {shape({{"id", "t"},
                {"x", 100},
                {"y", 0},
                {"angle", std::numbers::pi / 2},
                {"vertices", Json::array({{{"x", 0}, {"y", 0}}, {{"x", 10}, {"y", 0}}, {{"x", 0}, {"y", 10}}})}})},
        0x00CC00);
    const Mesh& mesh = canvasOf(*triangle);
    EXPECT_EQ(mesh.color(), 0x00CC00u);
    // The turn maps (x, y) to (-y, x), and the move adds 100 to x, so the corners land on (100,
    // 0), (100, 10) and (90, 0). The slanted edge is y = x - 90: at x = 97 the inside ends at y =
    // 7, so 2 is in and 9 is out, and 102 lies beyond the upright edge.
    EXPECT_TRUE(mesh.containsPoint({97, 2}));
    EXPECT_FALSE(mesh.containsPoint({102, 2}));
    EXPECT_FALSE(mesh.containsPoint({97, 9}));
    const Rect t = triangle->bounds(triangle.get());
    EXPECT_NEAR(t.x, 90, 1e-9);
    EXPECT_NEAR(t.right(), 100, 1e-9);
    EXPECT_NEAR(t.bottom(), 10, 1e-9);
}

TEST_F(PhysDebugTest, OverlayDrawsTheSpaceAndDragsOnlyDynamicBodies) {
    ground({slab("floor", 0, 300, 600, 340)});
    auto box = crate("box", 200, 289);
    // Lets the crate settle for 0.75 s, so that the later rise comes from the drag.
    for (int i = 0; i < 30; ++i)
        world->interact(1.0 / 40);

    auto stagePtr = std::make_shared<Stage>(640, 360);
    Stage& stage = *stagePtr;
    auto layer = std::make_shared<ContextViewContainer>();
    stage.addChild(layer->canvasPtr());
    stage.addChild(std::make_shared<Quad>(640, 360)); // something to take the touches, as the game layer does
    // The view's dependencies are mapped before getInstance() creates it. The world goes in as a
    // const reference and stays owned by the fixture.
    factory->mapToValue(typeKey<const WorldPhysicsModel>(), Value::ref(std::as_const(*world)));
    factory->mapObject<ContextViewContainer>(layer, "gameViewContainer");
    factory->mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(*factory), "uiFactory");
    auto view = factory->getInstance(classKey<PhysDebugView>()).get<PhysDebugView>();
    ASSERT_EQ(view->drawing(), nullptr);

    auto views = std::make_shared<ViewContainer>();
    views->addView(view);
    ASSERT_NE(view->drawing(), nullptr);
    EXPECT_EQ(view->drawing()->parent(), &stage);

    view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
    EXPECT_GT(view->drawing()->bounds(&stage).width, 0);

    // Only the static floor under the point: nothing grabbed.
    stage.touch(1, TouchPhase::Began, {400, 320});
    EXPECT_EQ(view->grabbedBody(), nullptr);
    // Ends touch 1 so that the same id can begin again on the crate.
    stage.touch(1, TouchPhase::Ended, {400, 320});

    // The crate lies on the floor; grabbing it and pulling up lifts it.
    const double restY = box->positionY();
    ASSERT_NEAR(box->positionX(), 200, 1);
    ASSERT_NEAR(restY, 290, 2);
    stage.touch(1, TouchPhase::Began, {200, 289});
    ASSERT_NE(view->grabbedBody(), nullptr);
    stage.touch(1, TouchPhase::Moved, {260, 150});
    // The view gets its message before each step, as the drag needs both the view and the world to
    // run. The bounds are loose: after one second the crate must be well on its way to (260, 150),
    // not exactly there.
    for (int i = 0; i < 40; ++i) {
        view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
        world->interact(1.0 / 40);
    }
    EXPECT_LT(box->positionY(), restY - 80);
    EXPECT_GT(box->positionX(), 230);
    stage.touch(1, TouchPhase::Ended, {260, 150});
    EXPECT_EQ(view->grabbedBody(), nullptr);

    views->removeView(*view, true);
    EXPECT_EQ(view->drawing(), nullptr);
    // Only the canvas and the quad remain, so the view took its drawing off the stage.
    EXPECT_EQ(stage.numChildren(), 2);
}

} // namespace
} // namespace mrv::test
