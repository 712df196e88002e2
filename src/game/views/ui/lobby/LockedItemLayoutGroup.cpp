/*
 * Builds the lockable cards for game types and maps. Both constructors call createTopGroup in the
 * shared base, which makes the picture with a hidden lock over it; lock later switches the lock,
 * the picture's style and whether the card can be touched. Transparent buttons over the cards take
 * the touches, and the cards pass them on as events of their own. A map card doesn't select
 * itself: whoever listens calls setSelected.
 */
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"

#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/InputEvents.hpp"

namespace mrv {

namespace {

// A game-type card is as wide as its name's line (the name's look fixes it at 140), so that the name stays on the
// card's picture.
constexpr double kGameCardWidth = 140, kGameCardPicture = 150, kGameCardStrip = 62;
// The picture and the name bar are stacked, so a map card comes to 120 + 34 = 154 high.
constexpr double kMapCardWidth = 150, kMapCardPicture = 120, kMapNameBar = 34;

// Offsets are measured from the parent's centre, with 0 meaning exactly centred; an empty optional
// leaves that axis unanchored.
std::shared_ptr<AnchorLayoutData> centred(std::optional<double> dx = 0, std::optional<double> dy = 0) {
    auto data = std::make_shared<AnchorLayoutData>();
    data->horizontalCenter = dx;
    data->verticalCenter = dy;
    return data;
}

// The skin has zero opacity, so the button shows nothing and what lies under it stays visible. The
// caller sets its size or anchors.
std::shared_ptr<Button> touchArea() {
    auto button = std::make_shared<Button>();
    button->setSkin(ImageFromTexture::solid(0xFFFFFF, 0));
    return button;
}

} // namespace

// Replaces the first occurrence only: "Level ${n}" with name "n" and value "5" becomes "Level 5".
// Text without the token comes back unchanged, and the inserted value isn't searched again.
std::string replacePlaceholder(std::string text, std::string_view name, const std::string& value) {
    const std::string token = "${" + std::string(name) + "}";
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

AbstractLockedItemLayoutGroup::AbstractLockedItemLayoutGroup(std::string styleName, std::string lockedStyleName)
    : styleName_(std::move(styleName))
    , lockedStyleName_(std::move(lockedStyleName)) {}

// Called from the constructors of the derived cards, which size the returned group and add it
// themselves. lockOffset moves the lock from the picture's middle, upwards if negative. Until this
// has run, lock and setLockLabelText find no parts to change.
std::shared_ptr<LayoutGroup> AbstractLockedItemLayoutGroup::createTopGroup(double lockOffset) {
    topGroup_ = std::make_shared<LayoutGroup>();
    topGroup_->setLayout(std::make_shared<AnchorLayout>());
    topGroup_->setStyleName(styleName_);
    lockGroup_ = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->crossAlign = Align::Center;
    column->gap = 4;
    lockGroup_->setLayout(column);
    lockGroup_->setLayoutData(centred(0, lockOffset));
    auto icon = std::make_shared<LayoutGroup>();
    icon->setStyleName("Play/map-lock-icon.png");
    lockGroup_->addChild(icon);
    lockLabel_ = std::make_shared<Label>();
    lockLabel_->setStyleName(std::string(LabelStyleName::GAME_TYPE_LOCK));
    lockGroup_->addChild(lockLabel_);
    lockGroup_->setVisible(false);
    topGroup_->addChild(lockGroup_);
    return topGroup_;
}

// Locking makes the whole card untouchable, including the buttons inside it, so a locked card
// reports no touches. A card without a locked style keeps its normal picture, and only the lock
// shows its state.
void AbstractLockedItemLayoutGroup::lock(bool locked) {
    locked_ = locked;
    if (lockGroup_) lockGroup_->setVisible(locked);
    setTouchable(!locked);
    if (topGroup_) {
        topGroup_->setStyleName(locked && !lockedStyleName_.empty() ? lockedStyleName_ : styleName_);
        topGroup_->validate();
    }
}

void AbstractLockedItemLayoutGroup::setLockLabelText(const std::string& text) {
    if (lockLabel_) lockLabel_->setText(text);
}

GameTypeItem::GameTypeItem(std::string styleName, std::string iconStyleName, std::string lockedStyleName)
    : AbstractLockedItemLayoutGroup(std::move(styleName), std::move(lockedStyleName)) {
    setLayout(std::make_shared<AnchorLayout>());
    // The card is as high as its two parts: 150 for the picture plus 62 for the strip.
    setSize(kGameCardWidth, kGameCardPicture + kGameCardStrip);

    auto stack = std::make_shared<LayoutGroup>();
    stack->setLayout(std::make_shared<VerticalLayout>());
    stack->setLayoutData(anchored(0, 0, 0, 0));
    // Nothing in the stack takes touches, which leaves them to the button laid over it.
    stack->setTouchable(false);
    // The lock and its text sit above the picture's middle: a long mode name takes two lines over its foot.
    auto picture = createTopGroup(-18);
    picture->setSize(kGameCardWidth, kGameCardPicture);
    top_ = std::make_shared<Label>();
    top_->setStyleName(std::string(LabelStyleName::GAME_TYPE_TOP));
    auto topData = std::make_shared<AnchorLayoutData>();
    topData->horizontalCenter = 0;
    topData->bottom = 10;
    top_->setLayoutData(topData);
    picture->addChild(top_);
    stack->addChild(picture);

    auto strip = std::make_shared<LayoutGroup>();
    strip->setStyleName(std::string(LayoutGroupStyleName::GAME_TYPE_BOTTOM));
    auto stripColumn = std::make_shared<VerticalLayout>();
    stripColumn->crossAlign = Align::Center;
    stripColumn->mainAlign = Align::Center;
    stripColumn->gap = 2;
    stripColumn->padding = Padding{6, 6, 6, 6};
    strip->setLayout(stripColumn);
    strip->setSize(kGameCardWidth, kGameCardStrip);
    auto iconRow = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 4;
    row->crossAlign = Align::Center;
    iconRow->setLayout(row);
    if (!iconStyleName.empty()) {
        auto icon = std::make_shared<LayoutGroup>();
        icon->setStyleName(iconStyleName);
        iconRow->addChild(icon);
    }
    middle_ = std::make_shared<Label>();
    middle_->setStyleName(std::string(LabelStyleName::GAME_TYPE_MIDDLE));
    // The width left for the name: 140 less the strip's padding of 6 on each side is 128, and with
    // an icon beside it another 24 is held back, which leaves 104.
    middleWidth_ = kGameCardWidth - 12 - (iconStyleName.empty() ? 0 : 24);
    iconRow->addChild(middle_);
    strip->addChild(iconRow);
    bottom_ = std::make_shared<Label>();
    bottom_->setStyleName(std::string(LabelStyleName::GAME_TYPE_BOTTOM));
    bottom_->setWordWrap(false);
    strip->addChild(bottom_);
    stack->addChild(strip);
    addChild(stack);

    button_ = touchArea();
    button_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(button_);
    // Changes only the scale, with no shift in position such as pressScaling makes.
    listeners_.push_back(button_->on(events::Touch, [this](Event& e) {
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!touch) return;
        if (touch->phase() == TouchPhase::Began) setScale(0.95);
        if (touch->phase() == TouchPhase::Ended) setScale(1);
    }));
    listeners_.push_back(button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); }));
}

void GameTypeItem::setTopText(const std::string& text) { top_->setText(text); }

// The strip's texts keep to one line within the card, drawn smaller where a language needs more room.

void GameTypeItem::setMiddleText(const std::string& text) {
    // The text has to be set before the fit, which works on what the label then holds.
    // middleWidth_ was fixed in the constructor, so the icon's share is already taken off.
    middle_->setText(text);
    fitLabelWidth(*middle_, middleWidth_);
}

void GameTypeItem::setBottomText(const std::string& text) {
    bottom_->setText(text);
    fitLabelWidth(*bottom_, kGameCardWidth - 12);
}

// The two picture styles go to the base for lock to switch between; the id and the minimum level
// are only stored here, and the level doesn't lock the card by itself.
MapListItem::MapListItem(int id, int minLevel, std::string pictureStyle, std::string lockedPictureStyle)
    : AbstractLockedItemLayoutGroup(std::move(pictureStyle), std::move(lockedPictureStyle))
    , id_(id)
    , minLevel_(minLevel) {
    setLayout(std::make_shared<VerticalLayout>());
    auto picture = createTopGroup();
    picture->setSize(kMapCardWidth, kMapCardPicture);
    addChild(picture);
    nameBar_ = std::make_shared<LayoutGroup>();
    nameBar_->setLayout(std::make_shared<AnchorLayout>());
    nameBar_->setSize(kMapCardWidth, kMapNameBar);
    name_ = std::make_shared<Label>();
    auto nameData = std::make_shared<AnchorLayoutData>();
    nameData->left = 10;
    nameData->verticalCenter = 0;
    name_->setLayoutData(nameData);
    nameBar_->addChild(name_);
    check_ = std::make_shared<Button>();
    auto checkData = std::make_shared<AnchorLayoutData>();
    checkData->right = 6;
    checkData->verticalCenter = 0;
    check_->setLayoutData(checkData);
    nameBar_->addChild(check_);
    addChild(nameBar_);

    // The thumb covers the picture, above it, so that the whole picture is one touch area.
    thumb_ = touchArea();
    thumb_->setSize(kMapCardWidth, kMapCardPicture);
    // Left out of the vertical layout, which would otherwise place it under the name bar. It stays
    // at the card's origin, where the picture, as the first item, also lies.
    thumb_->setIncludeInLayout(false);
    addChild(thumb_);
    listeners_.push_back(thumb_->on(events::Triggered, [this](Event&) { dispatch(MapListItemEvent::THUMB_CLICKED); }));
    listeners_.push_back(check_->on(events::Triggered, [this](Event&) { dispatch(MapListItemEvent::CHECK_CLICKED); }));
    // Must come after name_ and check_ are created, since it styles both; it also gives them and
    // the card their first style names.
    setSelected(false);
}

void MapListItem::setName(const std::string& name) { name_->setText(name); }

// The card, its check button and its name each have a selected and a plain style, and all three
// are switched here so that they agree with selected_.
void MapListItem::setSelected(bool selected) {
    selected_ = selected;
    setStyleName(
        std::string(selected ? LayoutGroupStyleName::MAP_LIST_ITEM_SELECTED : LayoutGroupStyleName::MAP_LIST_ITEM));
    check_->setStyleName(
        std::string(selected ? ButtonStyleName::MAP_SELECTOR_CHECK_SELECTED : ButtonStyleName::MAP_SELECTOR_CHECK));
    name_->setStyleName(
        std::string(selected ? LabelStyleName::MAP_SELECTOR_ITEM_SELECTED : LabelStyleName::MAP_SELECTOR_ITEM));
}

// Contest mode hides the check button, frees its room and clears the selection. Leaving the mode
// brings the button back but not the earlier selection.
void MapListItem::showContestComponents(bool contest) {
    check_->setVisible(!contest);
    check_->setIncludeInLayout(!contest);
    if (contest) setSelected(false);
}

} // namespace mrv
