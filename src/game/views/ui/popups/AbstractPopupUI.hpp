#pragma once
// The base of every modal popup: a panel with a title, a close button, a content area that each popup fills
// and a centred row of buttons at the bottom. `show` puts the panel on the pop-up layer over a tinted cover
// that takes every touch behind it; the panel appears a moment later with a short scale-in. The popup closes
// itself (and says so with `CLOSE`) on its close button, on a bottom button and on the back key, which it
// takes before the screens behind it hear it. A popup changes no data: its owner fills it, shows it and
// listens to it.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

struct AnchorLayoutData;
class Button;
class DelayedCall;
class KeyboardEvent;
class Label;
class Quad;
class Tween;

struct PopupUIMessage {
    static constexpr MessageType CLOSE{"CLOSE"};
};

class AbstractPopupUI : public AbstractLobbyUIComponent {
public:
    AbstractPopupUI();
    ~AbstractPopupUI() override;

    /// Builds the panel; a new popup is hidden.
    void init() override;
    void dispose() override;

    /// Puts the panel on the pop-up layer, invisible, and lets it appear after a short delay. It does not
    /// refresh the popup: owners call `update` first.
    AbstractPopupUI& show() override;
    /// Takes the panel off the pop-up layer, cancelling a pending appearance. It sends nothing.
    AbstractPopupUI& hide() override;

    /// The time between `show` and the start of the scale-in, and the scale-in's length, in seconds.
    static constexpr double kAppearDelay = 0.1;
    static constexpr double kAppearTime = 0.2;
    static constexpr double kAppearScale = 0.75;
    /// The back-key priority of a shown popup: above the screens, below the guided tour and the share card.
    static constexpr int kBackKeyPriority = 500;

    /// Any popup on the pop-up layer, shown or still waiting to appear.
    static bool anyOpen();

    Button& closeButton() const { return *closeBtn; }
    Label& title() const { return *titleLabel; }
    LayoutGroup& panel() const { return layoutGroup(); }
    LayoutGroup& bottomButtons() const { return *bottomButtonsGroup; }
    LayoutGroup& content() const { return *contentGroup; }

protected:
    /// Hides the popup, then sends `CLOSE`.
    void close();
    /// What the back key does once the popup has appeared; the key is taken either way.
    virtual void closeOnBack();
    /// A button appended to the bottom row. Triggered, it calls `triggerFunc` (when given), then `close`.
    /// With a label key its label is that key's text, set again at every `show`.
    std::shared_ptr<Button> addButton(std::function<void()> triggerFunc = {},
                                      std::optional<std::string> labelKey = std::nullopt,
                                      std::string_view styleName = {});
    /// The small picture left of the title; none hides it.
    void setTitleIconStyleName(const std::optional<std::string>& styleName);
    /// The panel's background style.
    virtual void updateStyle();
    virtual std::shared_ptr<LayoutGroup> createContentGroup();
    virtual std::shared_ptr<Button> createCloseBtn();
    /// The panel's margins in the pop-up layer. None on every side: the panel takes its content's size.
    virtual std::optional<double> paddingTop() const { return 40; }
    virtual std::optional<double> paddingBottom() const { return 40; }
    virtual std::optional<double> paddingLeft() const { return 80; }
    virtual std::optional<double> paddingRight() const { return 80; }
    void localize() override {}
    virtual void appearTweenStart() {}
    virtual void appearTweenComplete() {}
    void onStageResize() override;
    /// The text of a locale key, empty when there is none.
    std::string text(const std::string& key) const;

    std::shared_ptr<Label> titleLabel;
    std::shared_ptr<Button> closeBtn;
    std::shared_ptr<AnchorLayoutData> closeBtnLayoutData;
    std::shared_ptr<LayoutGroup> bottomButtonsGroup;
    std::shared_ptr<LayoutGroup> contentGroup;

private:
    void appear();
    void onKey(KeyboardEvent& event);
    /// Sizes the panel to the stage less its margins and keeps it centred, pivoting on its middle.
    void placePanel();

    struct LabelledButton {
        std::weak_ptr<Button> button;
        std::string key;
    };
    std::vector<LabelledButton> labelledButtons_;
    std::shared_ptr<LayoutGroup> titleIcon_;
    std::unique_ptr<DelayedCall> appearDelay_;
    std::unique_ptr<Tween> appearTween_;
    std::vector<Listener> buttonListeners_;
    Listener key_;
    Listener closeListener_;
};

using IPopupUI = AbstractPopupUI;

} // namespace mrv
