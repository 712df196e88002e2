#pragma once
// A control that lays out its children with a layout (or leaves them where they are), over an
// optional background skin stretched to its size. It can size itself to the stage.

#include "platform/controls/Control.hpp"
#include "platform/controls/Layouts.hpp"

#include <memory>

namespace mrv {

class LayoutGroup : public Control {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    /// Null: no layout; children keep their positions and the group measures their bounds.
    const std::shared_ptr<Layout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<Layout> layout);
    /// Stretched to the group's size, below all children. A control, an image or a quad.
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return background_; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin);
    /// Takes the stage's size and follows it.
    bool sizeToStage() const { return sizeToStage_; }
    void setSizeToStage(bool on);
    /// The visible size when this group is scrolled content (a scroller sets it).
    void setViewSize(std::optional<double> w, std::optional<double> h);
    /// Clips children to the group's rectangle.
    void setClipContent(bool on);

    /// Children in the order the layout sees them (the background skin is not one).
    std::vector<DisplayObject*> layoutItems() const;

    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    /// The content size the layout measured last.
    Point contentSize() const { return content_; }

private:
    void refreshBackground();

    std::shared_ptr<Layout> layout_;
    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<DisplayObject> disabledBackground_;
    DisplayObject* shownBackground_ = nullptr;
    std::shared_ptr<DisplayObject> clipMask_;
    std::optional<double> viewWidth_, viewHeight_;
    bool sizeToStage_ = false;
    bool clip_ = false;
    Point content_;
    Listener stageListener_;
    Listener addedListener_;
};

} // namespace mrv
