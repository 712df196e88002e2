#pragma once
// The corner buttons of the profile screen: a button with a caption that overlaps its lower edge (the profile
// card button) and the same with a "+", a coin and the reward of one rewarded video. Each sends "triggered" of
// its own when its inner button is triggered.

#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <string>

namespace mrv {

class Button;
class Label;

class MiscButton : public LayoutGroup {
public:
    MiscButton();

    void setText(const std::string& text);
    /// Shows or hides the caption; the button stays.
    void showLabel(bool shown);
    /// The theme styles the inner button, not the group.
    void setButtonStyleName(std::string name);
    Button& button() const { return *button_; }
    const Label& label() const { return *label_; }

protected:
    std::shared_ptr<Button> button_;
    std::shared_ptr<Label> label_;

private:
    Listener triggered_;
};

class RewardedAdButton final : public MiscButton {
public:
    RewardedAdButton();
    /// The caption becomes the reward in decimal; the "+" and the coin stay.
    void setReward(int reward);
    const LayoutGroup& labelGroup() const { return *labelGroup_; }

private:
    std::shared_ptr<LayoutGroup> labelGroup_;
    std::shared_ptr<Label> plusLabel_;
};

} // namespace mrv
