/*
 * Implements the tree node's geometry, hit testing, event travel and disposal. Setters that affect
 * placement store a value and drop the cached matrix; the next query rebuilds it from the fields.
 * Conversions between spaces climb the raw parent links and chain one cached matrix per level, so
 * moving an ancestor needs no notice to its descendants. Bounds, size, masks and global points all
 * rest on that climb.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/Stage.hpp"

#include <cmath>

namespace mrv {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

namespace {
// One hook shared by the whole program, null until set; a later call to the setter replaces it.
void (*waitingDrawsRevealer)(DisplayObject&) = nullptr;
} // namespace

void DisplayObject::setWaitingDrawsRevealer(void (*revealer)(DisplayObject&)) { waitingDrawsRevealer = revealer; }

// Clears the mark before calling out, so a revealer that hides and shows the object again does not
// re-enter. The mark is spent even when no revealer is set, and must be set anew for the next
// hiding.
void DisplayObject::revealWaitingDraws() {
    hidesWaitingDraws_ = false;
    if (waitingDrawsRevealer) waitingDrawsRevealer(*this);
}

void DisplayObject::setX(double v) {
    x_ = v;
    transformChanged();
}
void DisplayObject::setY(double v) {
    y_ = v;
    transformChanged();
}
void DisplayObject::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
    transformChanged();
}
void DisplayObject::setPivotX(double v) {
    pivotX_ = v;
    transformChanged();
}
void DisplayObject::setPivotY(double v) {
    pivotY_ = v;
    transformChanged();
}
void DisplayObject::setPivot(double x, double y) {
    pivotX_ = x;
    pivotY_ = y;
    transformChanged();
}
void DisplayObject::setScaleX(double v) {
    scaleX_ = v;
    transformChanged();
}
void DisplayObject::setScaleY(double v) {
    scaleY_ = v;
    transformChanged();
}
void DisplayObject::setScale(double v) {
    scaleX_ = scaleY_ = v;
    transformChanged();
}
void DisplayObject::setRotation(double radians) {
    rotation_ = radians;
    transformChanged();
}
void DisplayObject::setSkewX(double radians) {
    skewX_ = radians;
    transformChanged();
}
void DisplayObject::setAlpha(double v) { alpha_ = std::clamp(v, 0.0, 1.0); }

double DisplayObject::width() const { return boundsInParent().width; }
double DisplayObject::height() const { return boundsInParent().height; }

void DisplayObject::setWidth(double w) {
    // Scale against the unscaled width, so that a mirrored object stays mirrored.
    const double sx = scaleX_;
    scaleX_ = 1.0;
    transformChanged();
    // Measured at scale 1 through the parent's space, so rotation and skew count. With scaleX -2
    // and an unscaled width of 50, setting 100 gives 100 / 50 * -1 = -2. An object of zero width
    // gets its old scale back.
    const double actual = width();
    scaleX_ = actual != 0.0 ? w / actual * (sx < 0 ? -1.0 : 1.0) : sx;
    // Needed a second time: measuring has just cached the matrix for scale 1.
    transformChanged();
}

void DisplayObject::setHeight(double h) {
    const double sy = scaleY_;
    scaleY_ = 1.0;
    transformChanged();
    const double actual = height();
    scaleY_ = actual != 0.0 ? h / actual * (sy < 0 ? -1.0 : 1.0) : sy;
    transformChanged();
}

Stage* DisplayObject::stage() const { return const_cast<Stage*>(dynamic_cast<const Stage*>(root())); }

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

// Climbs from `other`, so the cost is its depth and not the size of this subtree; null gives
// false.
bool DisplayObject::contains(const DisplayObject* other) const {
    for (const DisplayObject* o = other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void DisplayObject::removeFromParent(bool disposeIt) {
    if (parent_)
        parent_->removeChild(this, disposeIt);
    else if (disposeIt)
        dispose();
}

Matrix DisplayObject::transformationMatrix() const {
    if (!matrixValid_) {
        const double cr = std::cos(rotation_), sr = std::sin(rotation_);
        // Skew enters only the second column, so the local x axis keeps the plain rotation while
        // the y axis leans.
        const double ck = std::cos(rotation_ + skewX_), sk = std::sin(rotation_ + skewX_);
        Matrix m{scaleX_ * cr, scaleX_ * sr, -scaleY_ * sk, scaleY_ * ck, 0.0, 0.0};
        // The translation is chosen so that the pivot lands on (x, y): with x 100, pivotX 10,
        // scale 2 and no rotation, tx is 100 - 20 = 80, and local 10 maps to 20 + 80 = 100.
        m.tx = x_ - (pivotX_ * m.a + pivotY_ * m.c);
        m.ty = y_ - (pivotX_ * m.b + pivotY_ * m.d);
        matrix_ = m;
        matrixValid_ = true;
    }
    return matrix_;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* space) const {
    if (space == this) return {};
    Matrix m;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == space) return m;
        m = Matrix::chain(m, o->transformationMatrix());
    }
    // With null `space` the climb has taken in the root's own transform too, so global coordinates
    // lie outside the root, not within it.
    if (!space) return m;
    // `space` is no ancestor: go through the common top.
    return Matrix::chain(m, space->transformationMatrixTo(nullptr).inverted());
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    return transformationMatrixTo(space).mapRect(localBounds());
}

Rect DisplayObject::boundsInParent() const { return bounds(parent_); }

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).apply(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().apply(global);
}

namespace {
// Whether a point in `masked`'s coordinates falls inside its mask's shape.
bool insideMask(const DisplayObject& masked, const DisplayObject& mask, Point local) {
    // A mask without a parent is placed by its own matrix directly in the masked object's
    // coordinates; one in a tree is placed by where it stands there. Either is inverted to bring
    // the point into the mask's space.
    const Matrix toMask =
        mask.parent() ? mask.transformationMatrixTo(&masked).inverted() : mask.transformationMatrix().inverted();
    return mask.containsPoint(toMask.apply(local));
}
} // namespace

bool maskAllows(const DisplayObject& o, Point local) {
    return !o.mask() || o.maskInverted() || insideMask(o, *o.mask(), local);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    if (!maskAllows(*this, local)) return nullptr;
    return containsPoint(local) ? this : nullptr;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask, bool inverted) {
    mask_ = std::move(mask);
    maskInverted_ = inverted;
}

void DisplayObject::setFilter(std::shared_ptr<FragmentFilter> filter) { filter_ = std::move(filter); }

void DisplayObject::dispatch(Event& event) const {
    event.target_ = this;
    if (!event.bubbles() || !parent_) {
        invokeListeners(event);
        return;
    }
    // The path is fixed before anyone hears the event, and kept alive while it travels.
    std::vector<std::shared_ptr<const DisplayObject>> path;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        auto weak = o->weak_from_this();
        // An object not owned by a shared_ptr yields an empty lock and is left off the path.
        if (auto strong = weak.lock()) path.push_back(std::move(strong));
    }
    // The target itself may be such an object, so its listeners are called here, before those of
    // its ancestors.
    if (path.empty() || path.front().get() != this) {
        invokeListeners(event);
        if (event.isStopped()) return;
    }
    for (const auto& o : path) {
        o->invokeListeners(event);
        if (event.isStopped()) break;
    }
}

// Leaves the object in its parent and does not touch the mask. A repeated call disposes the filter
// again, as nothing checks the flag here.
void DisplayObject::dispose() {
    removeAllListeners();
    if (filter_) filter_->dispose();
    disposed_ = true;
}

void DisplayObject::render(Painter&) const {}

} // namespace mrv
