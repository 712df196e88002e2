#pragma once
// The node of the display tree: a transform (position, pivot, scale, rotation, skew), alpha that
// children inherit, visibility, touchability, a name, an optional mask and filter. Objects are
// shared: containers hold their children by shared_ptr and children know their parent by a raw
// link, so a wrapper may keep a view it does not parent. `dispose` releases resources (listeners,
// textures, children) and is separate from destruction. Nothing here needs a GL context.

#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class DisplayObjectContainer;
class Stage;
class Painter;
class FragmentFilter;

enum class BlendMode {
    Auto,   ///< as the parent draws
    Normal, ///< premultiplied alpha over
    None,   ///< copies source pixels, for opaque backgrounds
    Add,    ///< additive, for glows and particles
};

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v);
    void setPivotY(double v);
    void setPivot(double x, double y);
    /// Negative scales mirror.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    /// Radians, clockwise (y points down).
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    /// Radians: leans the vertical axis.
    double skewX() const { return skewX_; }
    void setSkewX(double radians);

    /// Own opacity, 0..1; what is drawn multiplies the ancestors' alphas.
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        const bool reveals = v && !visible_ && hidesWaitingDraws_;
        visible_ = v;
        if (reveals) revealWaitingDraws();
    }
    /// Marks this hidden object as hiding controls whose draws wait until it is shown again.
    void setHidesWaitingDraws() { hidesWaitingDraws_ = true; }
    /// What is called with such an object once it is shown: the controls' validation sets it.
    static void setWaitingDrawsRevealer(void (*revealer)(DisplayObject& shown));
    /// An untouchable object, and its whole subtree, lets touches pass to what lies below.
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m) { blendMode_ = m; }

    /// The size of the bounds in the parent's space; setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    DisplayObjectContainer* parent() const { return parent_; }
    /// The stage this object is on, or null.
    Stage* stage() const;
    /// The top of the tree this object is in (itself when it has no parent).
    const DisplayObject* root() const;
    bool isOnStage() const { return stage() != nullptr; }
    /// True when `other` is this object or lies below it.
    bool contains(const DisplayObject* other) const;
    void removeFromParent(bool disposeIt = false);

    /// Maps local coordinates to the parent's.
    Matrix transformationMatrix() const;
    /// Maps local coordinates to `space`'s (any object of the same tree; null = the tree's root).
    Matrix transformationMatrixTo(const DisplayObject* space) const;
    /// The bounds in `space`'s coordinates (null = the root's; `this` = local).
    virtual Rect bounds(const DisplayObject* space) const;
    Rect boundsInParent() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The object that a touch at `local` hits: this, a descendant, or null. Invisible and
    /// untouchable objects are skipped; fully transparent ones (alpha 0) still count, which makes
    /// them hit areas. A normal mask clips hits, an inverted one only drawing.
    virtual DisplayObject* hitTest(Point local);
    /// Whether the object's own shape covers a local point, whatever its flags (masks use it).
    virtual bool containsPoint(Point local) const { return localBounds().contains(local); }

    /// Clips drawing to the mask's shape, or with `inverted` to everything outside it. The mask
    /// may be anywhere in the same tree (then it is placed where it stands) or in no tree (then its
    /// coordinates are this object's). It is not drawn itself unless it is also a visible child.
    void setMask(std::shared_ptr<DisplayObject> mask, bool inverted = false);
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    bool maskInverted() const { return maskInverted_; }

    void setFilter(std::shared_ptr<FragmentFilter> filter);
    const std::shared_ptr<FragmentFilter>& filter() const { return filter_; }

    /// Sends the event to this object; a bubbling event then climbs the ancestors until stopped.
    void dispatch(Event& event) const override;
    using EventDispatcher::dispatch;

    /// Releases listeners and resources; the object stays valid but should not be shown again.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    /// Draws this object's own content; the painter has already applied its transform and alpha.
    virtual void render(Painter& painter) const;

    /// The stage this object is on now draws at another number of pixels per point. The stage tells every object
    /// below it; a container passes it on to its children, and what measures itself by drawn pixels measures again.
    virtual void contentScaleChanged() {}

    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

protected:
    /// The bounds of this object's own content in local coordinates.
    virtual Rect localBounds() const { return {}; }
    void transformChanged() { matrixValid_ = false; }

private:
    void revealWaitingDraws();

    friend class DisplayObjectContainer;
    DisplayObjectContainer* parent_ = nullptr;
    std::string name_;
    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool hidesWaitingDraws_ = false;
    bool touchable_ = true;
    bool disposed_ = false;
    bool maskInverted_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    std::shared_ptr<DisplayObject> mask_;
    std::shared_ptr<FragmentFilter> filter_;
    mutable Matrix matrix_;
    mutable bool matrixValid_ = false;
};

/// False when the object's (normal) mask leaves out a local point.
bool maskAllows(const DisplayObject& object, Point local);

} // namespace mrv
