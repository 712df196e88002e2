/*
 * Three controllers that turn time or input into messages. The two timed ones each own a single
 * DelayedCall, which they rearm and put back on the frame clock instead of creating another. Their
 * callbacks capture this, so dispose takes the call off the clock before destroying it.
 */
#include "game/views/mediators/main/AppControllerViews.hpp"

#include "game/models/app/AppModel.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

namespace {
constexpr int kPauseKey = 80; // P
}

// Idle time-out.

IdleTimeoutView::IdleTimeoutView() = default;
// Defined here because the header only forward-declares DelayedCall, and unique_ptr needs the
// complete type to delete it.
IdleTimeoutView::~IdleTimeoutView() = default;

void IdleTimeoutView::init() {
    AbstractView::init();
    // Returning early leaves touches_ unset, so armed() reports false.
    if (appModel->isPresentationMode() || appModel->isDebugMode()) {
        logd("IdleTimeoutView", "App is in presentation or debug mode. Disabling idle timeout");
        return;
    }
    if (appModel->idleTimeoutSeconds() <= 0) {
        logd("IdleTimeoutView", "idleTimeoutSeconds is set to 0. Disabling...");
        return;
    }
    // Init starts no countdown; the first touch does. Only the Began phase counts, so moving or
    // holding a finger does not extend the time.
    touches_ = nativeStage->stage().on(events::Touch, [this](Event& e) {
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (touch && touch->phase() == TouchPhase::Began) touched();
    });
}

void IdleTimeoutView::touched() {
    const double seconds = appModel->idleTimeoutSeconds();
    // With a 60-second limit, touches at 0 and 50 seconds give one TIMEOUT at 110, not one at 60.
    if (call_) {
        call_->rearm(seconds);
        nativeStage->frameClock().add(*call_);
        return;
    }
    call_ = nativeStage->frameClock().delayCall(seconds, [this] { notify(IdleTimeoutViewMessage::TIMEOUT); });
}

void IdleTimeoutView::dispose() {
    touches_.reset();
    if (call_) nativeStage->frameClock().remove(*call_);
    call_.reset();
    AbstractView::dispose();
}

// Presentation controller.

PresentationControllerView::PresentationControllerView() = default;
PresentationControllerView::~PresentationControllerView() = default;

void PresentationControllerView::init() {
    AbstractView::init();
    phase_ = Phase::Leaders;
    startPhase();
}

void PresentationControllerView::startPhase() {
    const double seconds = phase_ == Phase::Leaders  ? LEADERS_SECONDS
                           : phase_ == Phase::Slides ? SLIDES_SECONDS
                                                     : GAME_SECONDS;
    // step reaches this from inside the call's own callback, so the object is reused; replacing it
    // would destroy the callback while it runs.
    if (call_) {
        call_->rearm(seconds);
        nativeStage->frameClock().add(*call_);
        return;
    }
    call_ = nativeStage->frameClock().delayCall(seconds, [this] { step(); });
}

// On entry phase_ is the phase that has just ended. Counted from init, SHOW_SLIDES goes out at 5
// seconds, HIDE_SLIDES and SPECTATE_GAME at 10, and SHOW_LEADERS at 1010. The first leaders phase
// sends no message.
void PresentationControllerView::step() {
    switch (phase_) {
    case Phase::Leaders:
        phase_ = Phase::Slides;
        notify(PresentationControllerViewMessage::SHOW_SLIDES);
        break;
    case Phase::Slides:
        phase_ = Phase::Game;
        notify(PresentationControllerViewMessage::HIDE_SLIDES);
        notify(PresentationControllerViewMessage::SPECTATE_GAME);
        break;
    case Phase::Game:
        phase_ = Phase::Leaders;
        notify(PresentationControllerViewMessage::SHOW_LEADERS);
        break;
    }
    startPhase();
}

void PresentationControllerView::dispose() {
    if (call_) nativeStage->frameClock().remove(*call_);
    call_.reset();
    AbstractView::dispose();
}

// Toggle pause.

void TogglePauseView::init() {
    AbstractView::init();
    keys_ = nativeStage->stage().onKeyDown([this](KeyboardEvent& e) {
        if (e.keyCode() == kPauseKey) notify(TogglePauseViewMessage::TOGGLE_PAUSE);
    });
}

void TogglePauseView::dispose() {
    keys_.reset();
    AbstractView::dispose();
}

} // namespace mrv
