#pragma once
// A container that keeps a fixed design area fitted whole and centred into the screen, at any scale, with bars
// where the screen is wider or taller. The views of the main layer (loading screen, busy overlay, restart bar,
// video overlay) place their components in it. It sets its size, not its scale, so what it holds lays out anew.

#include "game/views/ui/containers/UIContainer.hpp"
#include "platform/display/Geometry.hpp"

namespace mrv {

class ConstantSizeUIContainer : public UIContainer {
public:
    ConstantSizeUIContainer();

    /// The design area, (0, 0, clientWidth, clientHeight) in the UI factory.
    Autowired<const Rect> constantSize{this, "constantSize"};

    const Rect& screenSize() const { return screenSize_; }
    const Rect& boundsSize() const { return boundsSize_; }

    /// The fit of a design area into a screen: the largest scale that shows all of it, centred.
    static Rect fit(const Rect& design, const Rect& screen);

protected:
    void onStageResize() override;
    void updateScreenSize();
    void updatePosition();

    Rect screenSize_;
    Rect boundsSize_;
};

} // namespace mrv
