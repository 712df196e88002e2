/*
 * Each of the four mediators follows the same course: initView takes its component from the UI
 * factory and hooks the view's methods to that component and to the models, and dispose takes the
 * hooks off before it lets the component go. The handlers get no data with a message, so they read
 * the current value from the injected model. Messages coming up from a component are turned into
 * this view's own messages with notify. The loading screen shows its component at once, while the
 * other three start hidden.
 */
#include "game/views/mediators/main/MainOverlayViews.hpp"

#include "core/factory/ObjectAs.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/video/VideoModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/main/FadeViews.hpp"
#include "game/views/ui/containers/UIContainer.hpp"
#include "game/views/ui/disabler/DisablerUI.hpp"
#include "game/views/ui/preloader/IPreloaderUI.hpp"
#include "game/views/ui/system/SystemUI.hpp"
#include "game/views/ui/video/VideoUI.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <stdexcept>

namespace mrv {

namespace {

/// A component from the UI factory, whatever type it is handed out under.
template <typename T>
std::shared_ptr<T> component(const AppFactory& ui, TypeKey type, const ConstructorArgs& args = {}) {
    // A null result ends in the exception below, so each initView can store and use its component
    // without a check.
    if (auto typed = objectAs<T>(ui.getInstance(type, args))) return typed;
    throw std::logic_error("The UI factory gave no " + type->displayName());
}

} // namespace

// The loading screen.

void PreloaderView::initView() {
    MainView::initView();
    ui_ = component<IPreloaderUI>(*uiFactory, classKey<IPreloaderUI>());
    // The hook is in place before show(), so an ASSETS_LOADED sent as early as that call still
    // arrives.
    ui_->addMessageListener(PreloaderUIMessage::ASSETS_LOADED, this, &PreloaderView::assetsLoaded);
    ui_->show();
    addChild(ui_->canvasPtr());
    addMessageListener(FadeViewMessage::FADE_IN_COMPLETE, this, &PreloaderView::fadeInComplete);
    addMessageListener(PreloaderModelMessage::PROGRESS_CHANGED, this, &PreloaderView::progressChanged);
    ui_->setProgress(0);
}

// Takes its own hook off first, so one component reports its assets once, however often the screen
// is shown again. Progress runs from 0 to 1, so 1 stands for a full bar here.
void PreloaderView::assetsLoaded() {
    ui_->removeMessageListener(PreloaderUIMessage::ASSETS_LOADED, this, &PreloaderView::assetsLoaded);
    ui_->setProgress(1);
    updateUIContainer();
    notify(PreloaderViewMessage::PRELOADER_ASSETS_LOADED);
}

void PreloaderView::progressChanged() {
    ui_->setMessage(preloaderModel->message());
    ui_->setProgress(preloaderModel->progress());
}

// The message does not say which state the fade belongs to, so the main state model is asked.
// States are compared by address, as each is a single shared object.
void PreloaderView::fadeInComplete() {
    if (mainStateModel->currentState() == &MainState::PRELOADER) show();
}

// The null check covers a call before initView or after dispose. The bar goes back to 0 before the
// component appears, so the end value of the previous loading is not seen.
void PreloaderView::show() {
    MainView::show();
    if (!ui_) return;
    ui_->setProgress(0);
    ui_->show();
}

void PreloaderView::hide() {
    MainView::hide();
    if (ui_) ui_->hide();
}

// The ASSETS_LOADED hook is still on only if the assets never finished loading. With ui_ already
// null when the base is disposed, a hide() coming from there would skip the component.
void PreloaderView::dispose() {
    removeMessageListener(FadeViewMessage::FADE_IN_COMPLETE, this, &PreloaderView::fadeInComplete);
    removeMessageListener(PreloaderModelMessage::PROGRESS_CHANGED, this, &PreloaderView::progressChanged);
    if (ui_) {
        ui_->removeMessageListener(PreloaderUIMessage::ASSETS_LOADED, this, &PreloaderView::assetsLoaded);
        ui_->dispose();
        ui_.reset();
    }
    MainView::dispose();
}

// The busy overlay.

void DisablerView::initView() {
    MainView::initView();
    // This component gets the main layer's canvas as a constructor argument; the view does not add
    // it with addChild as the other overlays do.
    std::shared_ptr<DisplayObjectContainer> layer = mainViewContainer->canvasPtr();
    ui_ = component<DisablerUI>(*uiFactory, classKey<DisablerUI>(),
                                ConstructorArgs{Value::of<DisplayObjectContainer>(layer)});
    addMessageListener(AppModelMessage::APP_LOCKED_CHANGED, this, &DisablerView::lockChanged);
    addMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, this, &DisablerView::activeChanged);
    addMessageListener(NetworkMonitorModelMessage::ONLINE, this, &DisablerView::networkChanged);
    addMessageListener(NetworkMonitorModelMessage::OFFLINE, this, &DisablerView::networkChanged);
    hide();
}

void DisablerView::lockChanged() {
    if (appModel->locked())
        show();
    else
        hide();
}

// ONLINE and OFFLINE both land here. A connection change can take the overlay down but never puts
// it up, and while the app is locked it changes nothing.
void DisablerView::networkChanged() {
    if (!appModel->locked()) hide();
}

// Only the animations follow the app's active state. Visibility is left alone, so a lock that
// lasts through a time in the background still covers the screen afterwards.
void DisablerView::activeChanged() {
    if (!ui_) return;
    if (appModel->appActive())
        ui_->showAnimations();
    else
        ui_->hideAnimations();
}

void DisablerView::show() {
    MainView::show();
    if (!ui_) return;
    // Read anew on each show(): with a silent lock the component is shown without its visible
    // overlay, and a later lock message can bring the overlay in.
    ui_->setOverlayVisible(!appModel->silentLocked());
    ui_->show();
}

void DisablerView::hide() {
    MainView::hide();
    if (ui_) ui_->hide();
}

void DisablerView::dispose() {
    removeMessageListener(AppModelMessage::APP_LOCKED_CHANGED, this, &DisablerView::lockChanged);
    removeMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, this, &DisablerView::activeChanged);
    removeMessageListener(NetworkMonitorModelMessage::ONLINE, this, &DisablerView::networkChanged);
    removeMessageListener(NetworkMonitorModelMessage::OFFLINE, this, &DisablerView::networkChanged);
    if (ui_) {
        ui_->dispose();
        ui_.reset();
    }
    MainView::dispose();
}

// The restart band.

void SystemView::initView() {
    MainView::initView();
    ui_ = component<SystemUI>(*uiFactory, classKey<SystemUI>());
    ui_->addMessageListener(SystemUIMessage::HIDDEN, this, &SystemView::bandHidden);
    ui_->addMessageListener(SystemUIMessage::RESTART_TIMER_COMPLETE, this, &SystemView::timerComplete);
    addChild(ui_->canvasPtr());
    addMessageListener(AppModelMessage::SOCKET_RESTART_DELAY_UPDATED, this, &SystemView::delayUpdated);
    addMessageListener(AppModelMessage::CANCEL_SOCKET_RESTART, this, &SystemView::restartCancelled);
    hide();
}

// The remaining seconds are set before the view is shown, so the band does not come up with the
// count of an earlier announcement.
void SystemView::delayUpdated() {
    ui_->showTimer(appModel->socketServerRestartInSec());
    show();
}

// Does not hide the view itself; that is left to bandHidden, which runs on the component's HIDDEN
// message.
void SystemView::restartCancelled() {
    if (ui_) ui_->resetTimer();
}

void SystemView::bandHidden() { hide(); }

void SystemView::timerComplete() { notify(SystemViewMessage::RESTART_TIMER_COMPLETE); }

void SystemView::dispose() {
    removeMessageListener(AppModelMessage::SOCKET_RESTART_DELAY_UPDATED, this, &SystemView::delayUpdated);
    removeMessageListener(AppModelMessage::CANCEL_SOCKET_RESTART, this, &SystemView::restartCancelled);
    if (ui_) {
        // Both hooks go before the component is disposed, so a message sent during its teardown
        // cannot call back into this view.
        ui_->removeMessageListener(SystemUIMessage::HIDDEN, this, &SystemView::bandHidden);
        ui_->removeMessageListener(SystemUIMessage::RESTART_TIMER_COMPLETE, this, &SystemView::timerComplete);
        ui_->dispose();
        ui_.reset();
    }
    MainView::dispose();
}

// The video.

void VideoView::init() {
    MainView::init();
    setTouchable(true);
}

void VideoView::initView() {
    MainView::initView();
    ui_ = component<VideoUI>(*uiFactory, classKey<VideoUI>());
    ui_->addMessageListener(VideoUIMessage::STOPPED, this, &VideoView::stopped);
    addChild(ui_->canvasPtr());
    addMessageListener(VideoModelMessage::PLAY, this, &VideoView::play);
    addMessageListener(VideoModelMessage::STOP, this, &VideoView::stop);
    addMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, this, &VideoView::activeChanged);
    hide();
}

// PLAY without a current video leaves everything as it was. The view and its component are both
// shown, because stopped() hides both.
void VideoView::play() {
    const auto& id = videoModel->currentVideoId();
    if (!id) return;
    show();
    ui_->show();
    ui_->play(*id);
}

// Ends playback on request. The STOPPED notification does not come from here but from stopped(),
// once the component reports its end; when nothing is playing, the view is just hidden.
void VideoView::stop() {
    hide();
    if (ui_ && ui_->isPlaying()) ui_->stop();
}

// Going inactive ends the video instead of pausing it, and becoming active again does not resume
// it.
void VideoView::activeChanged() {
    if (!appModel->appActive() && ui_ && ui_->isPlaying()) stop();
}

// Notifies last, so a listener that starts the next video from this message does not have it
// hidden again by the lines above.
void VideoView::stopped() {
    hide();
    if (ui_) ui_->hide();
    notify(VideoViewMessage::STOPPED);
}

void VideoView::dispose() {
    removeMessageListener(VideoModelMessage::PLAY, this, &VideoView::play);
    removeMessageListener(VideoModelMessage::STOP, this, &VideoView::stop);
    removeMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, this, &VideoView::activeChanged);
    if (ui_) {
        ui_->removeMessageListener(VideoUIMessage::STOPPED, this, &VideoView::stopped);
        ui_->dispose();
        ui_.reset();
    }
    MainView::dispose();
}

} // namespace mrv
