/*
 * Lays the engine's drawing of the physics space over the stage and lets a touch drag dynamic
 * bodies. Each world update empties the Drawer and has the space draw into it again; the display
 * list later renders what it holds. Touches are scaled to world units, tested against the shapes
 * of the bodies, and turned into a joint between a static holder and the body hit. Everything
 * rests on the space pointer taken in initialise, and dispose removes the joint and the holder
 * from the space before letting that pointer go.
 */
#include "game/views/mediators/debug/PhysDebugView.hpp"

#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/physics/PhysicsPainter.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/physics/PhysicsSpace.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mrv {

namespace {

constexpr int circleSides = 20;

// The point is in the body's own coordinates. A circle tests the distance to its centre, any other
// shape its convex pieces one by one. A point on the border counts as inside, and a shape without
// a piece of at least three points contains nothing.
bool inside(const PhysicsShape& shape, PhysicsVec local) {
    if (shape.isCircle()) return (local - shape.centre()).length() <= shape.radius();
    for (std::size_t i = 0; i < shape.pieceCount(); ++i) {
        const auto piece = shape.piece(i);
        if (piece.size() < 3) continue;
        // Convex: the point is on the same side of every edge.
        int sign = 0;
        bool in = true;
        for (std::size_t k = 0; k < piece.size() && in; ++k) {
            const PhysicsVec a = piece[k], b = piece[(k + 1) % piece.size()];
            // For the edge from (0, 0) to (2, 0) and the point (1, 1) this is 2 * 1 - 0 * 1 = 2,
            // so the side is 1.
            const double cross = (b.x - a.x) * (local.y - a.y) - (b.y - a.y) * (local.x - a.x);
            const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
            // The point lies on the line through this edge, which decides nothing; the other edges
            // do.
            if (s == 0) continue;
            if (sign == 0) sign = s;
            in = s == sign;
        }
        if (in) return true;
    }
    return false;
}

} // namespace

/// The engine's debug drawing of a space as coloured outlines, kept in one buffer per colour so a redraw
/// allocates nothing once the buffers have grown.
class PhysDebugView::Drawer final : public DisplayObject, public PhysicsPainter {
public:
    void clear() {
        // The batches themselves stay with their colours, which is why render skips those without
        // indices.
        for (auto& batch : batches_) {
            batch.vertices.clear();
            batch.indices.clear();
        }
    }

    // The modulo joins the last point to the first. A single point gives a segment of no length,
    // which segment drops.
    void polygon(std::span<const PhysicsVec> points, std::uint32_t rgb) override {
        for (std::size_t i = 0; i < points.size(); ++i)
            segment(points[i], points[(i + 1) % points.size()], rgb);
    }
    void circle(PhysicsVec centre, double radius, double angle, std::uint32_t rgb) override {
        PhysicsVec previous{centre.x + radius, centre.y};
        for (int i = 1; i <= circleSides; ++i) {
            const double a = 2 * std::numbers::pi * i / circleSides;
            const PhysicsVec next{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
            segment(previous, next, rgb);
            previous = next;
        }
        // A spoke at the circle's angle, without which its rotation could not be seen.
        segment(centre, {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, rgb);
    }
    void segment(PhysicsVec from, PhysicsVec to, std::uint32_t rgb) override {
        const PhysicsVec d = to - from;
        const double length = d.length();
        // No length would mean a division by zero in the normal below; the negated test also
        // catches a length that is not a number.
        if (!(length > 0) || !std::isfinite(length)) return;
        // A line one pixel wide: a thin quad across the segment.
        const PhysicsVec n{-d.y / length * 0.5, d.x / length * 0.5};
        Batch& batch = batchOf(rgb);
        // The indices have 16 bits, so a colour whose buffer is full takes no more segments until
        // the next clear.
        if (batch.vertices.size() + 4 > 65535) return;
        const auto base = static_cast<std::uint16_t>(batch.vertices.size());
        // From (0, 0) to (4, 0) the normal is (0, 0.5), and the corners run (0, 0.5), (4, 0.5),
        // (4, -0.5), (0, -0.5).
        for (PhysicsVec p : {from + n, to + n, to - n, from - n})
            batch.vertices.push_back({p.x, p.y, 0, 0});
        for (int k : {0, 1, 2, 0, 2, 3})
            batch.indices.push_back(static_cast<std::uint16_t>(base + k));
    }

    void render(Painter& painter) const override {
        for (const auto& batch : batches_)
            if (!batch.indices.empty())
                painter.drawMesh(batch.vertices.data(), batch.vertices.size(), batch.indices.data(),
                                 batch.indices.size(), batch.color);
    }

    // Each stored segment has six indices, so 126 indices are 21 lines: one circle with its twenty
    // sides and its spoke.
    std::size_t lineCount() const {
        std::size_t n = 0;
        for (const auto& batch : batches_)
            n += batch.indices.size() / 6;
        return n;
    }

protected:
    Rect localBounds() const override { return {0, 0, drawerSize, drawerSize}; }

private:
    struct Batch {
        std::uint32_t color;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint16_t> indices;
    };
    // The reference holds only until the next new colour, because adding a batch can move the
    // others in memory.
    Batch& batchOf(std::uint32_t rgb) {
        for (auto& batch : batches_)
            if (batch.color == rgb) return batch;
        batches_.push_back({rgb, {}, {}});
        return batches_.back();
    }
    std::vector<Batch> batches_;
};

PhysDebugView::PhysDebugView() = default;
PhysDebugView::~PhysDebugView() = default;

void PhysDebugView::initView() {
    GameView::initView();
    initialise();
}

void PhysDebugView::initialise() {
    space_ = &worldPhysicsModel_->space();
    debug_ = std::make_shared<Drawer>();
    debug_->setTouchable(false);
    if (gameViewContainer) stage_ = gameViewContainer->canvas().stage();
    if (stage_) {
        // World units are device pixels here, as on the native stage.
        debug_->setScale(1.0 / stage_->contentScale());
        stage_->addChild(debug_);
        touchListener_ = stage_->on<TouchEvent>(events::Touch, [this](TouchEvent& e) { onTouch(e); });
    } else {
        log("PhysDebugView", "No stage to lay the physics drawing over");
    }
    // Heard with or without a stage; without one the buffers are filled but nothing displays them.
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &PhysDebugView::onUpdateWorld);
}

PhysicsBody* PhysDebugView::grabbedBody() const { return handJoint_ ? handJoint_->bodyB() : nullptr; }

const DisplayObject* PhysDebugView::drawing() const { return debug_.get(); }

void PhysDebugView::onTouch(TouchEvent& event) {
    const double scale = stage_ ? stage_->contentScale() : 1.0;
    // The inverse of the scale given to the drawing: at a content scale of 2, a touch at (100, 50)
    // means the world point (200, 100).
    const PhysicsVec point{event.globalPosition().x * scale, event.globalPosition().y * scale};
    switch (event.phase()) {
    case TouchPhase::Began:
        grab(point);
        break;
    case TouchPhase::Moved:
        if (handJoint_) handJoint_->setTarget(point);
        break;
    case TouchPhase::Ended:
        release();
        break;
    case TouchPhase::Hover:
        break;
    }
}

void PhysDebugView::grab(PhysicsVec point) {
    if (!space_) return;
    // A new press first ends an earlier drag, so there is at most one joint.
    release();
    // The first dynamic body in the space's order that contains the point is taken, even when
    // others overlap it there.
    for (PhysicsBody* body : space_->bodies()) {
        if (body->type() != BodyType::dynamicBody) continue;
        const PhysicsVec local = body->worldPointToLocal(point);
        const auto shapes = body->shapes();
        if (std::none_of(shapes.begin(), shapes.end(), [&](const PhysicsShape* s) { return inside(*s, local); }))
            continue;
        // The holder is made by the first press that hits a body and then kept for later drags
        // until dispose.
        if (!worldBody_) {
            worldBody_ = std::make_unique<PhysicsBody>(BodyType::staticBody);
            space_->add(*worldBody_);
        }
        handJoint_ = std::make_unique<PivotDragJoint>(*worldBody_, *body, point);
        space_->add(*handJoint_);
        return;
    }
}

void PhysDebugView::release() {
    // The joint leaves the space before it is destroyed, or the space would keep a pointer to
    // freed memory. One that is already out is only destroyed.
    if (handJoint_ && space_ && handJoint_->isInSpace()) space_->remove(*handJoint_);
    handJoint_.reset();
}

void PhysDebugView::onUpdateWorld() {
    if (!debug_ || !space_) return;
    // A body that left the world lets go of the hand.
    if (handJoint_ && !handJoint_->bodyB()) release();
    debug_->clear();
    space_->debugDraw(*debug_);
}

void PhysDebugView::dispose() {
    touchListener_ = {};
    if (debug_) {
        // Taken off its parent first, as resetting the pointer gives up only this view's own share
        // of the drawing.
        if (auto* parent = debug_->parent()) parent->removeChild(debug_.get());
        debug_.reset();
    }
    // Before the holder goes, since the joint is tied to it.
    release();
    if (worldBody_ && space_) space_->remove(*worldBody_);
    worldBody_.reset();
    // From here on grab and onUpdateWorld return at their null checks.
    space_ = nullptr;
    stage_ = nullptr;
    removeMessageListener(WorldViewMessage::UPDATE_WORLD, this, &PhysDebugView::onUpdateWorld);
    GameView::dispose();
}

} // namespace mrv
