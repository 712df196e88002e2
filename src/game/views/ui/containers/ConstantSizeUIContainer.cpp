/*
 * Recomputes the canvas's place whenever the base class reports a resize: first the screen size,
 * then the fitted area, then the rounded position and size. Each step reads the field or result
 * the previous one stored, so their order matters.
 */
#include "game/views/ui/containers/ConstantSizeUIContainer.hpp"

#include "platform/controls/LayoutGroup.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>

namespace mrv {

// No fill anchors are wanted, since this class sets the canvas's position and size itself.
ConstantSizeUIContainer::ConstantSizeUIContainer()
    : UIContainer(false) {}

Rect ConstantSizeUIContainer::fit(const Rect& design, const Rect& screen) {
    if (design.width <= 0 || design.height <= 0) return {screen.x, screen.y, 0, 0};
    // The smaller ratio wins: an 800 by 600 design on a 1600 by 900 screen gets min(2, 1.5) = 1.5,
    // giving 1200 by 900 at (200, 0).
    double s = std::min(screen.width / design.width, screen.height / design.height);
    return {screen.x + (screen.width - design.width * s) / 2, screen.y + (screen.height - design.height * s) / 2,
            design.width * s, design.height * s};
}

void ConstantSizeUIContainer::onStageResize() {
    updateScreenSize();
    boundsSize_ = fit(*constantSize, screenSize_);
    updatePosition();
}

void ConstantSizeUIContainer::updateScreenSize() {
    // The screen in stage units: the native pixels divided by the pixels per stage unit.
    const Stage* s = stage();
    // Off the stage, the last known screen size is kept.
    if (!s) return;
    double r = s->contentScale() > 0 ? s->contentScale() : 1;
    double nativeWidth = s->stageWidth() * r;
    double nativeHeight = s->stageHeight() * r;
    screenSize_ = {0, 0, nativeWidth / r, nativeHeight / r};
}

void ConstantSizeUIContainer::updatePosition() {
    LayoutGroup& c = canvas();
    c.setX(boundsSize_.x);
    c.setY(boundsSize_.y);
    // Whole units are used: a width of 933.33 at x 33.33 becomes 933 at 33.
    c.setSize(roundHalfUp(boundsSize_.width), roundHalfUp(boundsSize_.height));
    c.setX(roundHalfUp(c.x()));
    c.setY(roundHalfUp(c.y()));
}

} // namespace mrv
