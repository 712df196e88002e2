/*
 * Fills a popup from an alert record: title, text, up to two buttons, a picture and icons. setVo
 * needs init to have run and may be called again, as it sets every part anew, absent ones
 * included. The text stays hidden until a short delay has passed, because its width and height
 * limit come from the laid-out content area. OK and cancel only send messages, so taking the popup
 * down after a press is left to whoever listens.
 */
#include "game/views/ui/popups/AlertUI.hpp"

#include "game/models/alert/AlertVo.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

AlertUI::AlertUI() = default;
AlertUI::~AlertUI() = default;

// The base init comes first because it creates the content group and the button row that are
// filled here.
void AlertUI::init() {
    AbstractPopupUI::init();
    image_ = std::make_shared<ImageLoader>();
    image_->setTextureScale(1);
    icon_ = std::make_shared<LayoutGroup>();
    icon_->setTouchable(false);
    text_ = std::make_shared<Label>();
    text_->setStyleName(std::string(LabelStyleName::ALERT_TEXT));
    text_->setWordWrap(true);
    place(*image_, false);
    place(*icon_, false);
    contentGroup->addChild(image_);
    contentGroup->addChild(icon_);
    contentGroup->addChild(text_);

    // Plain buttons of the bottom row: pressing them reports the press and leaves the popup as it is.
    ok_ = std::make_shared<Button>();
    ok_->setStyleName(std::string(ButtonStyleName::POPUP_BLUE));
    ok_->setName("alert.okBtn"); // for the test driver
    cancel_ = std::make_shared<Button>();
    cancel_->setStyleName(std::string(ButtonStyleName::POPUP_GRAY));
    cancel_->setName("alert.cancelBtn"); // for the test driver
    bottomButtonsGroup->addChild(ok_);
    bottomButtonsGroup->addChild(cancel_);
    listeners_.push_back(ok_->on(events::Triggered, [this](Event&) { dispatchMessage(AlertUIMessage::OK); }));
    listeners_.push_back(cancel_->on(events::Triggered, [this](Event&) { dispatchMessage(AlertUIMessage::CANCEL); }));

    textDelay_ = std::make_unique<DelayedCall>(kAppearDelay, [this] { revealText(); });
    sizeText();
}

void AlertUI::dispose() {
    // dispose may come without a prior init, hence the check. Stopping the delay keeps revealText
    // from running on a popup that is being taken apart.
    if (textDelay_) textDelay_->stop();
    listeners_.clear();
    AbstractPopupUI::dispose();
    textDelay_.reset();
}

// Called from within the base init, before the picture, icon and text exist, so it only builds the
// empty column.
std::shared_ptr<LayoutGroup> AlertUI::createContentGroup() { return centredColumn(8); }

AlertUI& AlertUI::setVo(const AlertVo& vo) {
    // Hiding this button also disables closing by the back key, as closeOnBack looks at its
    // visibility.
    closeBtn->setVisible(!vo.hideCloseButton());
    titleLabel->setText(vo.title().value_or(std::string()));
    text_->setText(vo.text().value_or(std::string()));
    text_->setStyleName(std::string(vo.smallText() ? LabelStyleName::ALERT_TEXT_SMALL : LabelStyleName::ALERT_TEXT));

    // A button is offered only when the record has a label for it, so an alert may have two, one
    // or none.
    place(*ok_, vo.okLabel().has_value());
    ok_->setLabel(vo.okLabel().value_or(std::string()));
    place(*cancel_, vo.cancelLabel().has_value());
    cancel_->setLabel(vo.cancelLabel().value_or(std::string()));
    const bool highlighted = vo.okButtonType() && *vo.okButtonType() == AlertOkButtonType::HIGHLIGHTED;
    ok_->setStyleName(std::string(highlighted ? ButtonStyleName::POPUP_GREEN : ButtonStyleName::POPUP_BLUE));

    // The text is sized once the panel has its size, when it appears.
    text_->setVisible(false);
    // Counts from setVo, not from show, with the same 0.1 s as the panel. Called just before show,
    // it lets the text and the panel come up at about the same time.
    textDelay_->rearm(kAppearDelay);
    animationClock().add(*textDelay_);

    std::optional<std::string> kindIcon;
    if (vo.type() && *vo.type() == AlertType::INFO)
        kindIcon = "Weapons/weapon-stat-info-btn.png";
    else if (vo.type() && *vo.type() == AlertType::WARNING)
        kindIcon = "Weapons/skill-alert-popup-icon.png";
    // Any other type, or none, leaves the value empty, which hides the title icon of an earlier
    // alert.
    setTitleIconStyleName(kindIcon);

    const auto& url = vo.imageURL();
    place(*image_, url.has_value());
    // The same address is not loaded twice. The last source is kept even when an alert has no
    // picture, so the sequence A, none, A loads A once.
    if (url && *url != imageSource_) {
        imageSource_ = *url;
        if (http && url->find("://") != std::string::npos)
            image_->setUrl(*url, *http);
        else if (std::filesystem::path file = *url; file.is_relative())
            // "./" names the application's folder, whatever the working directory.
            image_->setFile((Runtime::appFolder() / file).lexically_normal().string());
        else
            image_->setFile(*url);
    }
    const auto& iconStyle = vo.iconStyleName();
    place(*icon_, iconStyle.has_value());
    if (iconStyle) icon_->setStyleName(*iconStyle);
    return *this;
}

// With the close button hidden the alert stays open, yet the key is still used up by the caller.
void AlertUI::closeOnBack() {
    if (closeBtn->visible()) close();
}

void AlertUI::onStageResize() {
    // The panel takes its new size first, since the text is measured against it.
    AbstractPopupUI::onStageResize();
    sizeText();
}

void AlertUI::revealText() {
    sizeText();
    text_->setVisible(true);
}

// Does nothing until init has made the text. A content area of 580 by 270 gives a text 580 wide
// and at most 270 high; with no width yet the earlier size stays, and with no height the limit is
// in effect lifted.
void AlertUI::sizeText() {
    if (!text_) return;
    layoutGroup().validate();
    const double width = contentGroup->actualWidth(), height = contentGroup->actualHeight();
    if (width <= 0) return;
    text_->setExplicitWidth(width);
    text_->setMaxHeight(height > 0 ? height : 1e9);
    // The column must be arranged again, because the text's new width can change how many lines it
    // takes.
    contentGroup->invalidate(InvalidLayout);
}

} // namespace mrv
