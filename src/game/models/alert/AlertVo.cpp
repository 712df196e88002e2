/*
 * Turns the builder's public fields into one read-only record, grouping each button's function,
 * command, command list and params into an outcome. Building leaves the builder unchanged, so it
 * can build again.
 */
#include "game/models/alert/AlertVo.hpp"

namespace mrv {

std::shared_ptr<const AlertVo> AlertVoBuilder::build() const {
    // The constructor is private and open only to the builder as a friend; make_shared could not
    // reach it, hence the plain new.
    std::shared_ptr<AlertVo> vo(new AlertVo());
    vo->align_ = align;
    vo->title_ = title;
    vo->text_ = text;
    vo->okLabel_ = okLabel;
    vo->cancelLabel_ = cancelLabel;
    vo->ok_ = AlertOutcome{okFunc, okCommand, okCommandList, okParams};
    vo->cancel_ = AlertOutcome{cancelFunc, cancelCommand, cancelCommandList, cancelParams};
    vo->close_ = AlertOutcome{closeFunc, closeCommand, closeCommandList, closeParams};
    vo->commandMapper_ = commandMapper;
    vo->type_ = type;
    vo->okButtonType_ = okButtonType;
    vo->smallText_ = smallText;
    vo->imageURL_ = imageURL;
    vo->iconStyleName_ = iconStyleName;
    vo->hideCloseButton_ = hideCloseButton;
    vo->closeOnCancel_ = closeOnCancel;
    vo->closeOnOk_ = closeOnOk;
    return vo;
}

} // namespace mrv
