#pragma once
// An on/off switch: a thumb that sits at the left (off) or right (on) end of one track, both
// styled buttons; the track shows its selected looks while the switch is on. A tap anywhere flips
// it and sends `change`.

#include "platform/controls/ToggleButton.hpp"

namespace mrv {

class ToggleSwitch : public Control {
public:
    ToggleSwitch();
    ~ToggleSwitch() override;

    bool isSelected() const { return selected_; }
    void setSelected(bool v);
    Button& thumb() { return *thumb_; }
    ToggleButton& track() { return *track_; }
    /// Style names the thumb's and the track's looks are found by.
    void setThumbStyleName(std::string name) { thumb_->setStyleName(std::move(name)); }
    void setTrackStyleName(std::string name) { track_->setStyleName(std::move(name)); }
    void setPadding(double p);

    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    std::shared_ptr<ToggleButton> track_;
    std::shared_ptr<Button> thumb_;
    bool selected_ = false;
    double padding_ = 0;
    Listeners listeners_;
};

} // namespace mrv
