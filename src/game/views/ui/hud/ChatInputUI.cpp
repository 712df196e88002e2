/*
 * Joins a text field, the back key and a polled keyboard height into one chat entry that reports
 * by events and leaves the hiding to its owner. Losing the focus and Enter send the events, and
 * the owner is expected to answer EVENT_HIDE with setVisible(false). On phones a timer calls lift,
 * which moves the field by changing its bottom anchor.
 */
#include "game/views/ui/hud/ChatInputUI.hpp"

#include "devkit/timer/Timer.hpp"
#include "game/views/AbstractAppView.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

ChatInputUI::ChatInputUI(FrameClock* clock, KeyboardHeight keyboardHeight, StageScale scale, bool mobile)
    : clock_(clock ? clock : uiClock())
    , keyboardHeight_(std::move(keyboardHeight))
    , scale_(std::move(scale)) {
    setLayout(std::make_shared<AnchorLayout>());
    setSizeToStage(true);
    // Only the field takes touches; the rest of the stage stays playable under the group.
    input_ = std::make_shared<TextInput>();
    input_->setStyleName(std::string(TextInputStyleName::CHAT_TEXT_INPUT));
    input_->setPadding({0, 40, 0, 20});
    input_->setMaxChars(MAX_CHARS);
    inputLayoutData_ = std::make_shared<AnchorLayoutData>();
    inputLayoutData_->left = 0;
    inputLayoutData_->right = 0;
    inputLayoutData_->bottom = BOTTOM_GAP;
    input_->setLayoutData(inputLayoutData_);
    addChild(input_);

    // The back key is heard just while the field has the focus. Dropping the focus leads through
    // FocusOut to EVENT_HIDE, so the key handler sends nothing itself.
    listeners_ += input_->on(events::FocusIn, [this](Event&) {
        if (softKeyboardSupported_ && panUITimer_) panUITimer_->start();
        if (Stage* s = stage())
            backKey_ = s->onKeyDown(
                [this](KeyboardEvent& e) {
                    if (e.keyCode() != AbstractAppView::backKeyCode()) return;
                    e.stopImmediatePropagation();
                    input_->setFocus(false);
                },
                BACK_KEY_PRIORITY);
    });
    listeners_ += input_->on(events::FocusOut, [this](Event&) {
        backKey_.reset();
        if (!hiding_) dispatch(EVENT_HIDE);
    });
    // EVENT_SEND must come first: hiding empties the field, and the receiver reads the line
    // through message().
    listeners_ += input_->on(events::Enter, [this](Event&) {
        if (!input_->text().empty()) dispatch(EVENT_SEND);
        dispatch(EVENT_HIDE);
    });

    if (mobile)
        keyboardSetUp();
    else
        softKeyboardSupported_ = false;
}

ChatInputUI::~ChatInputUI() = default;

// Whatever fails here, a missing service, a missing clock or the probe, turns the lifting off;
// without the timer lift is not called.
void ChatInputUI::keyboardSetUp() {
    try {
        if (!keyboardHeight_ || !clock_) throw std::runtime_error("no keyboard service");
        (void)keyboardHeight_(); // a probe: a service that fails here fails for good
        panUITimer_ = std::make_unique<Timer>(*clock_, PAN_INTERVAL_MS);
        listeners_ += panUITimer_->on(TimerEvent::TIMER, [this](Event&) { lift(); });
    } catch (const std::exception&) {
        softKeyboardSupported_ = false;
        panUITimer_.reset();
    }
    logd("ChatInputUI", "softKeyboardSupported = {}", softKeyboardSupported_);
}

void ChatInputUI::lift() {
    double height = 0;
    try {
        height = keyboardHeight_();
    } catch (const std::exception&) {
        // A failed reading counts as a closed keyboard, so the field goes back to the bottom gap.
        height = 0;
    }
    const double scale = scale_ ? scale_() : 1.0;
    // A keyboard 900 px high at a scale of 1/3 gives 900 / 3 + 5 = 305.
    inputLayoutData_->bottom = height * scale + BOTTOM_GAP;
    inputLayoutData_->changed();
}

double ChatInputUI::inputBottomOffset() const { return inputLayoutData_->bottom.value_or(0); }

void ChatInputUI::setVisible(bool v) {
    // Read before the base call overwrites it, so that the focus is dropped just when a shown
    // entry gets hidden.
    const bool was = visible();
    LayoutGroup::setVisible(v);
    input_->setText("");
    if (v) {
        input_->setFocus(true);
    } else if (was && input_->hasFocus()) {
        // The group is hidden already: the focus it drops asks for nothing more.
        hiding_ = true;
        input_->setFocus(false);
        hiding_ = false;
    }
}

std::string ChatInputUI::message() const { return input_->text(); }

void ChatInputUI::dispose() {
    if (panUITimer_) panUITimer_->stop();
    panUITimer_.reset();
    backKey_.reset();
    listeners_.clear();
    LayoutGroup::dispose();
}

} // namespace mrv
