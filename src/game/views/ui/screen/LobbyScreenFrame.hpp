#pragma once
// The bases of the full-screen lobby screens. A state component fills the lobby layer and lays its children out
// by anchors. A screen component adds the frame every other screen shares: the background picture and a top bar
// with the back button, the chat button with its blinking dot, the title (an icon and a label) and the player's
// coins and cash, each with an add button. The tabbed frame holds a row of overlapping tab buttons in its title.
// The frame reports its buttons as messages on itself; each screen's mediator listens there.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class AppModel;
class AssetManager;
class Button;
class ImageLoader;
class Label;
class ScrollContainer;
class ToggleButton;
class Tween;
class UserModel;
class ValueLabel;
struct AnchorLayoutData;

struct LobbyUIComponentMessage {
    static constexpr MessageType BACK_CLICKED{"BACK_CLICKED"};
    static constexpr MessageType CHAT_CLICKED{"CHAT_CLICKED"};
    static constexpr MessageType ADD_SILVER_CLICKED{"ADD_SILVER_CLICKED"};
    static constexpr MessageType ADD_GOLD_CLICKED{"ADD_GOLD_CLICKED"};
};

/// The chat button of the frame: a button with a notification dot above it that blinks while on.
class ChatButtonUI final : public LayoutGroup {
public:
    ChatButtonUI();
    ~ChatButtonUI() override;

    /// Turns the blinking dot on (restarting the blink from transparent) or off.
    void setNotification(bool on);
    Button& button() const { return *button_; }
    const LayoutGroup& dot() const { return *dot_; }

private:
    void fadeIn();
    void fadeOut();

    std::shared_ptr<Button> button_;
    std::shared_ptr<LayoutGroup> dot_;
    std::unique_ptr<Tween> tween_;
    Listener triggered_;
};

/// Base of any component shown for one lobby state.
class AbstractLobbyStateUIComponent : public AbstractLobbyUIComponent {
public:
    void init() override;
    /// The text of a locale key (empty without a text table).
    std::string text(const std::string& key) const;
};

/// The framed lobby screen.
class AbstractLobbyScreenUIComponent : public AbstractLobbyStateUIComponent {
public:
    ~AbstractLobbyScreenUIComponent() override;

    void init() override;
    /// While shown: the texts, the money and the chat button's rule. While hidden it does nothing.
    AbstractLobbyScreenUIComponent& update() override;
    /// The user's money and whether it shows; works whether shown or not.
    AbstractLobbyScreenUIComponent& updateMoney();
    void setChatNotification(bool on);
    const ValueLabel& silverAmount() const { return *silverAmountLabel; }
    const ValueLabel& goldAmount() const { return *goldAmountLabel; }

protected:
    virtual std::shared_ptr<LayoutGroup> createTitleGroup();
    virtual void createTitleGroupItems();
    /// The title icon's layout-group style; every screen overrides it (none: no icon style).
    virtual std::optional<std::string> getIconStyleName() const;
    void showChatButton(bool show);
    /// The money amounts without their add buttons, for the screen the add buttons lead to.
    void hideAddMoneyButtons();

    /// The height of the band the top bar takes: content placed in `content()` starts below it.
    static constexpr double kTopBarHeight = 44;
    /// The area under the top bar, where a screen lays its content out by anchors; drawn below the bar.
    LayoutGroup& content() const { return *content_; }
    /// The strip along the top of the content with its centred label (play, maps, missions); returns the label.
    std::shared_ptr<Label> addSubHeader(std::string_view stripStyle, std::string_view labelStyle);
    /// A row of cards under the sub-header in a horizontal scroller, ending `bottom` points above the content's
    /// bottom edge: centred while the cards fit, scrolling when they are wider than the screen.
    std::shared_ptr<ScrollContainer> addScrollingCardRow(double bottom, double gap = 10);

    Autowired<const AppModel> appModel{this};
    Autowired<AssetManager> assetManager{this, "assetManager", orElse()};
    Autowired<const UserModel> userModel{this};

    std::shared_ptr<LayoutGroup> topGroup;
    std::shared_ptr<Button> backBtn;
    std::shared_ptr<ChatButtonUI> chatBtn;
    std::shared_ptr<LayoutGroup> titleGroup;
    std::shared_ptr<LayoutGroup> titleIcon;
    std::shared_ptr<Label> titleLabel;
    std::shared_ptr<LayoutGroup> silverGroup;
    std::shared_ptr<Button> addSilverBtn;
    std::shared_ptr<ValueLabel> silverAmountLabel;
    std::shared_ptr<LayoutGroup> goldGroup;
    std::shared_ptr<Button> addGoldBtn;
    std::shared_ptr<ValueLabel> goldAmountLabel;
    std::shared_ptr<AnchorLayoutData> titleGroupLayoutData;
    std::shared_ptr<AnchorLayoutData> chatBtLayoutData;

private:
    std::shared_ptr<ImageLoader> background_;
    std::shared_ptr<LayoutGroup> content_;
    Listeners buttons_;
};

/// The frame whose title holds a row of tab buttons (shop, skills, weapons, clothes).
class AbstractTitleLobbyScreenUIComponent : public AbstractLobbyScreenUIComponent {
protected:
    std::shared_ptr<LayoutGroup> createTitleGroup() override;
    void createTitleGroupItems() override;
    /// A new tab, anchored 15 px inside the previous one; the subclass adds it to `titleButtonsGroup`.
    std::shared_ptr<ToggleButton> createTitleBtn();
    virtual void titleBtnClicked(ToggleButton& tab);
    void selectTitleButton(ToggleButton& tab);
    static void validateTitleButtonPadding(ToggleButton& tab);

    std::shared_ptr<LayoutGroup> titleButtonsGroup;
    ToggleButton* selectedTitleButton = nullptr;

private:
    std::vector<std::shared_ptr<ToggleButton>> titleButtons_;
    std::shared_ptr<AnchorLayoutData> titleButtonsLayoutData_;
    Listeners tabs_;
};

using ILobbyStateUIComponent = AbstractLobbyStateUIComponent;
using ILobbyScreenUIComponent = AbstractLobbyScreenUIComponent;

} // namespace mrv
