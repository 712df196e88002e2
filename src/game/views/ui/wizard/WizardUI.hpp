#pragma once
// What the player sees of the guided tour: the lobby layer dimmed, copies of the step's controls lifted above
// the dim layer with holes cut around them, the guide's picture with a message box and an OK button, and a
// title banner. While it is shown it swallows the back keys, and only its OK button and the copy of the
// step's trigger answer touches.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace mrv {

class Button;
class DelayedCall;
class HintUI;
class ImageLoader;
class KeyboardEvent;
class Label;
class RenderTexture;
class Sprite;
class TexturesNames;
class UserModel;
class WizardStepModel;

struct WizardUIMessage {
    static constexpr MessageType OK_CLICKED{"OK_CLICKED"};
    static constexpr MessageType TRIGGER_COMPONENT_CLICKED{"TRIGGER_COMPONENT_CLICKED"};
};

class WizardUI final : public AbstractLobbyUIComponent {
public:
    /// The key priority of the overlay: above the share card (600) and popups (500).
    static constexpr int kBackKeyPriority = 700;
    static constexpr double kCopyDelay = 0.25;
    static constexpr double kCircleRadius = 50;

    WizardUI();
    ~WizardUI() override;

    void init() override;
    void dispose() override;
    WizardUI& show() override;
    WizardUI& hide() override;

    /// Shows the step; its trigger and further controls (nulls allowed) are copied a moment later. The controls stay
    /// their screens': one that has left the stage or gone by then is not lifted, and a trigger gone by the touch on
    /// its copy is not pressed.
    WizardUI& showStep(const WizardStepModel& step, DisplayObject* trigger,
                       const std::vector<DisplayObject*>& controls);
    const WizardStepModel* currentStep() const { return step_; }

    Button& okButton() const { return *ok_; }
    Label& messageLabel() const { return *message_; }
    LayoutGroup& messageBox() const { return *messageBox_; }
    /// The banner with the step's title.
    const HintUI& titleBanner() const { return *title_; }
    DisplayObjectContainer& copies() const;
    DisplayObjectContainer& cutOuts() const;
    /// The copy of the trigger, once made.
    DisplayObject* triggerCopy() const { return triggerCopy_.get(); }

protected:
    void localize() override {}

private:
    void clear();
    void makeCopies();
    std::shared_ptr<DisplayObject> copyOf(DisplayObject& control, bool circle, bool rect);
    void onKey(KeyboardEvent& event);
    std::string text(const std::string& key) const;

    Autowired<const UserModel> userModel{this, orElse()};
    Autowired<const TexturesNames> texturesNames{this, orElse()};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};

    const WizardStepModel* step_ = nullptr;
    /// The step's trigger, when it has one, and its further controls: held weakly, as their screens own them.
    std::optional<std::weak_ptr<DisplayObject>> trigger_;
    std::vector<std::weak_ptr<DisplayObject>> controls_;
    std::shared_ptr<Sprite> cutOuts_, copies_;
    std::shared_ptr<ImageLoader> character_;
    std::shared_ptr<LayoutGroup> messageBox_, textGroup_, icon_;
    std::shared_ptr<Label> message_;
    std::shared_ptr<Button> ok_;
    std::shared_ptr<HintUI> title_;
    std::shared_ptr<DisplayObject> triggerCopy_;
    std::vector<std::unique_ptr<RenderTexture>> textures_;
    std::unique_ptr<DelayedCall> copyDelay_;
    std::vector<Listener> listeners_;
    Listener triggerTouch_;
    Listener key_;
};

using IWizardUI = WizardUI;

} // namespace mrv
