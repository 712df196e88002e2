#pragma once
// One of the three stage-sized display layers (game at the bottom, lobby, main on top). A layer tells its
// listeners when it is shown or hidden, on every call, and the views of that layer start or stop their work then.
// It is a layout group with an anchor layout that sizes itself to the whole stage.

#include "core/factory/Injectable.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <memory>
#include <string_view>

namespace mrv {

struct ContextViewContainerEvent {
    static constexpr std::string_view SHOWN = "com.quillmar.velmaze.views.contextViewContainer.SHOWN";
    static constexpr std::string_view HIDDEN = "com.quillmar.velmaze.views.contextViewContainer.HIDDEN";
};

class ContextViewContainer final : public Injectable {
public:
    ContextViewContainer();
    ~ContextViewContainer() override;

    void hide();
    void show();
    /// The layer's display container; listeners of its events register on it.
    LayoutGroup& canvas() const { return *canvas_; }
    std::shared_ptr<LayoutGroup> canvasPtr() const { return canvas_; }
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    void removeChild(DisplayObject& child, bool dispose = false);
    void setMask(std::shared_ptr<DisplayObject> mask) { canvas_->setMask(std::move(mask)); }
    bool isShown() const { return canvas_->visible(); }
    void dispose();

private:
    std::shared_ptr<LayoutGroup> canvas_;
};

using IContextViewContainer = ContextViewContainer;

} // namespace mrv
