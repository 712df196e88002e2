#pragma once
// A bar that fills from the left (or the bottom) in proportion to a value between a minimum and a
// maximum; the value is kept within them.

#include "platform/controls/Control.hpp"
#include "platform/controls/Layouts.hpp"

namespace mrv {

class ProgressBar : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);
    /// 0..1 of the range; 0 for an empty range.
    double ratio() const;

    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setFillSkin(std::shared_ptr<DisplayObject> skin);
    void setDirection(Direction d);
    void setPadding(Padding p);
    DisplayObject* fillSkin() const { return fill_.get(); }

    std::span<const std::string_view> styleClasses() const override;

protected:
    void draw() override;

private:
    void clampValue();

    double minimum_ = 0, maximum_ = 1, value_ = 0;
    Direction direction_ = Direction::Horizontal;
    Padding padding_;
    std::shared_ptr<DisplayObject> background_, fill_;
};

} // namespace mrv
