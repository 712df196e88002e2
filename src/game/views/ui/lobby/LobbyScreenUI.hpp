#pragma once
// The base of the lobby's full-stage screens: a background picture that covers the stage and, for every screen
// but the main menu, the frame along the top (back button, title, coin and cash amounts). The frame's buttons are
// reported as component messages, which the screen's mediator turns into lobby messages.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/screen/LobbyScreenFrame.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace mrv {

class AssetManager;
class Button;
class DisplayObject;
class Image;
class Label;
class LayoutGroup;
class ScrollContainer;
class UserModel;

class LobbyScreenUI : public AbstractLobbyUIComponent {
public:
    void init() override;
    void dispose() override;
    AbstractUIComponent& update() override;

    /// The text of a locale key; the key itself never reaches the screen, so a missing text is empty.
    std::string text(const std::string& key) const;
    /// Whether the screen has the frame along the top (every screen but the main menu).
    bool hasFrame() const { return withFrame_; }
    /// Refreshes the frame's coin and cash amounts alone.
    void updateMoney();

protected:
    /// `withFrame` adds the top bar; `backgroundName` is the asset name of the background picture.
    explicit LobbyScreenUI(bool withFrame, std::string backgroundName = "guiBgTexture");

    /// The area under the frame, where a screen lays its content out (anchored).
    LayoutGroup& content() const { return *content_; }
    /// The frame's top bar and its back button; null on a screen without the frame.
    LayoutGroup* topBar() const { return topBar_.get(); }
    Button* backButton() const { return backButton_.get(); }
    void setTitle(const std::string& title);
    /// The title gives way to a screen's own controls in the top bar (the shop's tabs).
    void setTitleShown(bool shown);
    /// Adds a control to the top bar, right of the back button.
    void addToTopBar(std::shared_ptr<DisplayObject> child, double left);
    /// The strip along the top of the content with its centred label (play, maps, missions); returns the label.
    std::shared_ptr<Label> addSubHeader(std::string_view stripStyle, std::string_view labelStyle);
    /// A centred row of cards under the sub-header, ending `bottom` points above the content's bottom edge.
    std::shared_ptr<LayoutGroup> addCardRow(double bottom, double gap = 10);
    /// The same row in a horizontal scroller, for rows that may be wider than the screen: centred while they fit.
    std::shared_ptr<ScrollContainer> addScrollingCardRow(double bottom, double gap = 10);
    /// Shows the coin and cash amounts (career only).
    void setMoneyShown(bool shown);
    void onStageResize() override;

    Autowired<AssetManager> assetManager{this, "assetManager", orElse()};
    Autowired<const UserModel> userModel{this, orElse()};

private:
    void coverStage();

    bool withFrame_;
    std::string backgroundName_;
    std::shared_ptr<Image> background_;
    std::shared_ptr<LayoutGroup> content_;
    std::shared_ptr<LayoutGroup> topBar_;
    std::shared_ptr<Button> backButton_;
    std::shared_ptr<Label> title_;
    std::shared_ptr<LayoutGroup> money_;
    std::shared_ptr<Label> silver_;
    std::shared_ptr<Label> gold_;
    std::vector<Listener> listeners_;
};

/// Shrinks a card about its centre while a touch is down on it, and restores it when the touch ends; the touch
/// events of `area` (the card's touch button) drive it.
Listener pressScaling(DisplayObject& area, DisplayObject& card, double scale);

} // namespace mrv
