#pragma once
// Lockable cards of the play and map selection screens: a picture area that swaps to its locked picture and shows
// a lock icon with a text while locked, when the card also ignores every touch. The game-type card adds three
// texts and an icon under its picture; the map card a name bar with a check button.

#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <string>
#include <vector>

namespace mrv {

class Button;
class Label;

/// Replaces the first "${name}" in `text` with `value`, literally.
std::string replacePlaceholder(std::string text, std::string_view name, const std::string& value);

class AbstractLockedItemLayoutGroup : public LayoutGroup {
public:
    void lock(bool locked);
    bool isLocked() const { return locked_; }
    void setLockLabelText(const std::string& text);

protected:
    AbstractLockedItemLayoutGroup(std::string styleName, std::string lockedStyleName);
    /// Makes the picture area with the lock group centred in it, `lockOffset` points below its middle.
    std::shared_ptr<LayoutGroup> createTopGroup(double lockOffset = 0);
    LayoutGroup& topGroup() const { return *topGroup_; }

private:
    std::string styleName_, lockedStyleName_;
    std::shared_ptr<LayoutGroup> topGroup_;
    std::shared_ptr<LayoutGroup> lockGroup_;
    std::shared_ptr<Label> lockLabel_;
    bool locked_ = false;
};

/// A game-type card: picture with its top text, then a white strip with an icon, the middle and bottom texts, all
/// under one transparent button that is the touch area.
class GameTypeItem final : public AbstractLockedItemLayoutGroup {
public:
    GameTypeItem(std::string styleName, std::string iconStyleName, std::string lockedStyleName);
    void setTopText(const std::string& text);
    void setMiddleText(const std::string& text);
    void setBottomText(const std::string& text);
    Button& button() const { return *button_; }
    const Label& middleLabel() const { return *middle_; }

private:
    std::shared_ptr<Label> top_, middle_, bottom_;
    double middleWidth_ = 0;
    std::shared_ptr<Button> button_;
    std::vector<Listener> listeners_;
};

struct MapListItemEvent {
    static constexpr std::string_view THUMB_CLICKED = "thumbClicked";
    static constexpr std::string_view CHECK_CLICKED = "checkClicked";
};

/// A map card: the map's picture, and a name bar with a check button; id 0 is the all-maps card.
class MapListItem final : public AbstractLockedItemLayoutGroup {
public:
    MapListItem(int id, int minLevel, std::string pictureStyle, std::string lockedPictureStyle);
    int id() const { return id_; }
    int minLevel() const { return minLevel_; }
    bool selected() const { return selected_; }
    void setName(const std::string& name);
    void setSelected(bool selected);
    void showContestComponents(bool contest);
    Button& thumb() const { return *thumb_; }
    Button& check() const { return *check_; }

private:
    int id_, minLevel_;
    bool selected_ = false;
    std::shared_ptr<LayoutGroup> nameBar_;
    std::shared_ptr<Label> name_;
    std::shared_ptr<Button> check_;
    std::shared_ptr<Button> thumb_;
    std::vector<Listener> listeners_;
};

} // namespace mrv
