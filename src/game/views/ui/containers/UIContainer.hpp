#pragma once
// The one container of an application view, into which the view puts its components' canvases. Its canvas is a
// layout group with an anchor layout that covers its whole layer. While the canvas is on the stage the container
// hears the stage's resizes: joining the stage runs the resize hook once at once, leaving it stops the hook.

#include "core/factory/Injectable.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>

namespace mrv {

class LayoutGroup;
class Stage;

class UIContainer : public Injectable {
public:
    UIContainer();
    ~UIContainer() override;

    LayoutGroup& canvas() const { return *canvas_; }
    const std::shared_ptr<LayoutGroup>& canvasPtr() const { return canvas_; }
    /// Runs the resize hook (a view calls it when its component has finished loading its pictures).
    virtual void update();
    /// Stops listening, then disposes the canvas with all its children.
    virtual void dispose();

protected:
    /// `fillParent` false leaves the canvas unanchored, for containers that place themselves.
    explicit UIContainer(bool fillParent);
    virtual void onStageResize() {}
    Stage* stage() const { return stage_; }

private:
    void initLayout(bool fillParent);
    void added();
    void removed();

    std::shared_ptr<LayoutGroup> canvas_;
    Stage* stage_ = nullptr;
    Listener addedListener_, removedListener_, resize_;
};

} // namespace mrv
