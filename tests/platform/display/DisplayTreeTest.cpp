/*
 * Builds small trees of sprites and quads under a 640 x 360 stage and checks what the tree
 * answers: transforms and bounds between spaces, the events of adding and removing, child order
 * and lookup, and hit tests. Coordinates are worked out by hand from the positions and scales set
 * in each test. Events are read from one running string, so a test pins their order across objects
 * as well as their number, and it clears the string between steps. Objects are held by shared
 * pointers, and a listener lasts only as long as its handle.
 */
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include "support/AllocationCounter.hpp"

#include <numbers>
#include <string>

namespace mrv {
namespace {

constexpr double Pi = std::numbers::pi;

// The tolerance is absolute, wide enough for the rounding that sines, cosines and an inverted
// matrix bring in at coordinates of this size.
void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(DisplayTree, TransformsMapPointsBothWays) {
    struct Case {
        const char* what;
        double x, y, pivotX, pivotY, scaleX, scaleY, rotation, skewX;
        Point local, parent;
    };
    // The pivot is taken off first, then scale, skew and rotation apply, and the position is added
    // last. For "scale about pivot", (11, 1) less the pivot (10, 0) is (1, 1), which scales by 2
    // and 3 to (2, 3).
    const Case cases[] = {
        {"translate", 10, 20, 0, 0, 1, 1, 0, 0, {1, 2}, {11, 22}},
        {"pivot", 10, 20, 5, 5, 1, 1, 0, 0, {5, 5}, {10, 20}},
        {"scale about pivot", 0, 0, 10, 0, 2, 3, 0, 0, {11, 1}, {2, 3}},
        {"mirror", 100, 0, 0, 0, -1, 1, 0, 0, {10, 5}, {90, 5}},
        {"quarter turn", 0, 0, 0, 0, 1, 1, Pi / 2, 0, {10, 0}, {0, 10}},
        {"skew leans y", 0, 0, 0, 0, 1, 1, 0, Pi / 4, {0, 10}, {-10 * std::sin(Pi / 4), 10 * std::cos(Pi / 4)}},
    };
    for (const Case& c : cases) {
        // expectNear reports only two numbers, so the trace is what names the failing case.
        SCOPED_TRACE(c.what);
        auto o = std::make_shared<Quad>(10, 10);
        o->setPosition(c.x, c.y);
        o->setPivot(c.pivotX, c.pivotY);
        o->setScaleX(c.scaleX);
        o->setScaleY(c.scaleY);
        o->setRotation(c.rotation);
        o->setSkewX(c.skewX);
        const Point p = o->transformationMatrix().apply(c.local);
        expectNear(p, c.parent);
        // The way back starts from the computed point, so it tests the inverse alone. A case with
        // a zero scale could not go in the table, as its matrix has no inverse.
        expectNear(o->transformationMatrix().inverted().apply(p), c.local);
    }
}

TEST(DisplayTree, BoundsAndConversionInAnySpace) {
    auto stage = std::make_shared<Stage>(640, 360);
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(20, 10);
    outer->setPosition(100, 50);
    outer->setScale(2);
    inner->setPosition(10, 0);
    inner->setScaleX(-1);
    quad->setPosition(5, 5);
    stage->addChild(outer);
    outer->addChild(inner);
    inner->addChild(quad);

    // In its own space the quad's position plays no part; each wider space adds one more
    // transform.
    EXPECT_EQ(quad->bounds(quad.get()), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(quad->bounds(inner.get()), (Rect{5, 5, 20, 10}));
    // The mirror in inner turns x from 5..25 into 10 - 25 = -15 up to 10 - 5 = 5, so the left edge
    // comes from the quad's right one. Outer then doubles that and adds (100, 50): 100 - 30 = 70
    // and 50 + 10 = 60, at 40 x 20.
    EXPECT_EQ(quad->bounds(outer.get()), (Rect{-15, 5, 20, 10}));
    EXPECT_EQ(inner->bounds(stage.get()), (Rect{70, 60, 40, 20}));
    EXPECT_EQ(outer->width(), 40);
    expectNear(quad->localToGlobal({0, 0}), {100 + 2 * (10 - 5), 60});
    expectNear(quad->globalToLocal(quad->localToGlobal({3, 4})), {3, 4});
    // From a sibling branch's space.
    auto other = std::make_shared<Quad>(1, 1);
    // The two share only the stage, so the matrix goes up from the quad to (110, 60) and down into
    // the other's space by taking off (200, 200).
    other->setPosition(200, 200);
    stage->addChild(other);
    expectNear(quad->transformationMatrixTo(other.get()).apply({0, 0}), {110 - 200, 60 - 200});

    // Hidden children take no room; setting a size scales, keeping a mirror.
    quad->setVisible(false);
    EXPECT_EQ(inner->bounds(inner.get()).width, 0);
    // The quad has to show again before the width is set: a width of 0 gives no ratio to scale by.
    // Shown, inner is 20 wide at scale -1, so 40 doubles the scale and keeps its sign.
    quad->setVisible(true);
    inner->setWidth(40);
    EXPECT_DOUBLE_EQ(inner->scaleX(), -2);
}

// Writes "tag:type " for each tree event of the objects it watches. The listeners capture this, so
// a log must stay where it is while they live; being declared after the text, they are destroyed
// before it.
struct EventLog {
    std::string text;
    Listeners listeners;
    void watch(const DisplayObject& o, const std::string& tag) {
        for (auto type : {events::Added, events::Removed, events::AddedToStage, events::RemovedFromStage})
            listeners += o.on(type, [this, tag, type](Event&) { text += tag + ":" + std::string(type) + " "; });
    }
};

TEST(DisplayTree, StageEventsGoDownSubtreesAndOnlyOnRealMoves) {
    auto stage = std::make_shared<Stage>(640, 360);
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Quad>(1, 1);
    stage->addChild(a);
    b->addChild(leaf);
    EventLog log;
    log.watch(*b, "b");
    log.watch(*leaf, "leaf");

    a->addChild(b);
    // Only the object that was moved hears added, while addedToStage goes on to its descendants,
    // parent before child.
    EXPECT_EQ(log.text, "b:added b:addedToStage leaf:addedToStage ");
    log.text.clear();

    // The sibling gives the next three calls an order to change: b goes to the top, to the bottom
    // and to the top again, ending at index 1.
    auto sibling = std::make_shared<Quad>(1, 1);
    a->addChild(sibling);
    a->addChild(b); // back on top of the same parent: no events
    a->addChildAt(b, 0);
    a->setChildIndex(b.get(), 1);
    EXPECT_EQ(log.text, "");
    EXPECT_EQ(a->childIndex(b.get()), 1);

    // A change of parent is a full removal followed by a full addition, even though the stage is
    // the same before and after.
    stage->addChild(b); // another parent, still on stage
    EXPECT_EQ(log.text, "b:removed b:removedFromStage leaf:removedFromStage b:added b:addedToStage "
                        "leaf:addedToStage ");
    log.text.clear();

    // Listeners of removal still see the object on the stage.
    bool sawStage = false;
    auto l = leaf->on(events::RemovedFromStage, [&](Event&) { sawStage = leaf->stage() == stage.get(); });
    b->removeFromParent();
    EXPECT_TRUE(sawStage);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(leaf->isOnStage());
}

TEST(DisplayTree, ChildrenByNameIndexAndOrder) {
    auto c = std::make_shared<Sprite>();
    auto make = [](const char* name) {
        auto q = std::make_shared<Quad>(1, 1);
        q->setName(name);
        return q;
    };
    c->addChild(make("a"));
    c->addChild(make("c"));
    c->addChildAt(make("b"), 1);
    // An index below zero is clamped to the front, giving first, a, b, c.
    c->addChildAt(make("first"), -5);
    auto nested = std::make_shared<Sprite>();
    nested->addChild(make("deep"));
    c->addChild(nested);
    EXPECT_EQ(c->childAt(0)->name(), "first");
    EXPECT_EQ(c->childAt(2)->name(), "b");
    EXPECT_EQ(c->childByName("c"), c->childAt(3));
    // childByName looks at direct children only; findByName goes down into nested containers.
    EXPECT_EQ(c->childByName("deep"), nullptr);
    EXPECT_EQ(c->findByName("deep"), nested->childAt(0));
    c->swapChildren(c->childAt(0), c->childAt(1));
    EXPECT_EQ(c->childAt(0)->name(), "a");
    // Nested is already inside c, so taking c as a child would close a loop in the tree. An object
    // is refused as its own child for the same reason.
    EXPECT_THROW(nested->addChild(c), std::invalid_argument);
    EXPECT_THROW(c->addChild(c), std::invalid_argument);
    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
}

TEST(DisplayTree, HitTestingHonoursVisibilityTouchabilityAndMasks) {
    auto stage = std::make_shared<Stage>(640, 360);
    auto group = std::make_shared<Sprite>();
    auto back = std::make_shared<Quad>(100, 100);
    auto front = std::make_shared<Quad>(50, 50);
    stage->addChild(group);
    group->addChild(back);
    group->addChild(front);
    // Front was added last and lies on top, so it wins where the two overlap; past its 50 x 50
    // only back is left, and past back there is no hit at all.
    EXPECT_EQ(stage->hitTestStage({10, 10}), front.get());
    EXPECT_EQ(stage->hitTestStage({70, 70}), back.get());
    EXPECT_EQ(stage->hitTestStage({170, 70}), nullptr);

    front->setAlpha(0); // a transparent quad is a hit area
    EXPECT_EQ(stage->hitTestStage({10, 10}), front.get());
    front->setVisible(false);
    EXPECT_EQ(stage->hitTestStage({10, 10}), back.get());
    front->setVisible(true);
    front->setTouchable(false);
    // An untouchable object lets the point through to what lies behind it. An untouchable group
    // takes its whole subtree out, though back itself is still touchable.
    EXPECT_EQ(stage->hitTestStage({10, 10}), back.get());
    group->setTouchable(false);
    EXPECT_EQ(stage->hitTestStage({70, 70}), nullptr);
    group->setTouchable(true);

    auto mask = std::make_shared<Quad>(20, 20);
    group->setMask(mask);
    EXPECT_EQ(stage->hitTestStage({70, 70}), nullptr);
    // Inside the mask the hit is back, not front, because front is still untouchable from above.
    EXPECT_EQ(stage->hitTestStage({15, 15}), back.get());
    group->setMask(mask, true); // inverted masks clip drawing only
    EXPECT_EQ(stage->hitTestStage({70, 70}), back.get());

    // A round mask standing elsewhere in the tree clips by its shape, not its box.
    auto iris = Mesh::circle(0, 0, 30, 0xFFFFFF);
    iris->setPosition(50, 50);
    iris->setVisible(false);
    stage->addChild(iris);
    group->setMask(iris);
    // (50, 75) is 25 from the centre, within the radius of 30. (25, 25) is about 35 away, though
    // the box spans 20 to 80. The iris is hidden and still clips.
    EXPECT_EQ(stage->hitTestStage({50, 75}), back.get());
    EXPECT_EQ(stage->hitTestStage({25, 25}), nullptr); // inside the circle's box, outside the circle
}

TEST(DisplayTree, AListenerMayMoveAnotherSubtreeMidBroadcastAndAWarmSubtreeMovesWithoutAllocating) {
    auto stage = std::make_shared<Stage>(640, 360);
    auto b = std::make_shared<Sprite>();
    auto first = std::make_shared<Quad>(1, 1);
    auto last = std::make_shared<Quad>(1, 1);
    b->addChild(first);
    b->addChild(last);
    auto c = std::make_shared<Sprite>();
    auto cLeaf = std::make_shared<Quad>(1, 1);
    c->addChild(cLeaf);
    EventLog log;
    for (const auto& [o, tag] : {std::pair{first.get(), "first"}, {last.get(), "last"}, {cLeaf.get(), "cLeaf"}})
        log.watch(*o, tag);
    // Runs inside the broadcast that b's arrival started, after the log's own listener on first.
    // Moving c starts a second broadcast that finishes before the outer one goes on to last, so
    // cLeaf stands between the two.
    auto l = first->on(events::AddedToStage, [&](Event&) { stage->addChild(c); });
    stage->addChild(b);
    EXPECT_EQ(log.text, "first:addedToStage cLeaf:addedToStage last:addedToStage ");
    EXPECT_TRUE(cLeaf->isOnStage());
    l.reset();
    log.listeners.clear();

    // A tree of sprites that nobody listens to, once on and off the stage, moves again with no allocation.
    auto tree = std::make_shared<Sprite>();
    for (int i = 0; i < 4; ++i) {
        auto branch = std::make_shared<Sprite>();
        for (int j = 0; j < 4; ++j)
            branch->addChild(std::make_shared<Quad>(1, 1));
        tree->addChild(branch);
    }
    // The first trip may allocate, for storage that the later ones reuse, so the counter starts
    // only after it. The tree is 1 + 4 + 16 = 21 objects, moved three times.
    stage->addChild(tree);
    tree->removeFromParent();
    test::AllocationCounter counter;
    for (int i = 0; i < 3; ++i) {
        stage->addChild(tree);
        tree->removeFromParent();
    }
    EXPECT_EQ(counter.count(), 0);
}

} // namespace
} // namespace mrv
