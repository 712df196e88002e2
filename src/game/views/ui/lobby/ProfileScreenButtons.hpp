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
class GlobalTimer;
class Label;
class SpecialOfferItemModel;
class TexturesNames;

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

/// The icon of one time-limited offer, with the time it has left under it; the whole control is its button.
/// While shown it follows the one-second timer.
class SpecialOfferIconUI final : public LayoutGroup {
public:
    SpecialOfferIconUI(const SpecialOfferItemModel& model, const TexturesNames* textures);
    ~SpecialOfferIconUI() override;

    /// Visible and in the layout; counts down on the global one-second timer.
    void show();
    /// Invisible and out of the layout; the countdown stops.
    void hide();
    const std::string& itemId() const { return itemId_; }
    const Label& timeLeftLabel() const { return *timeLeftLabel_; }
    Button& button() const { return *button_; }
    void dispose() override;

private:
    void updateTime();

    const SpecialOfferItemModel* model_;
    std::string itemId_;
    std::shared_ptr<LayoutGroup> icon_;
    std::shared_ptr<Label> timeLeftLabel_;
    std::shared_ptr<Button> button_;
    std::weak_ptr<GlobalTimer> timer_;
    Listener triggered_;
};

} // namespace mrv
