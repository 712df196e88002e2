#pragma once
// The overlays of the main layer, each a mediator of one component: the loading screen, the busy overlay
// shown while the app is locked, the restart countdown band, and the full-screen video player.

#include "game/views/MainView.hpp"

#include <memory>

namespace mrv {

class AppModel;
class DisablerUI;
class IPreloaderUI;
class PreloaderModel;
class StateModel;
class SystemUI;
class VideoModel;
class VideoUI;

struct PreloaderViewMessage {
    static constexpr MessageType PRELOADER_ASSETS_LOADED{"PRELOADER_ASSETS_LOADED"};
};

struct SystemViewMessage {
    static constexpr MessageType RESTART_TIMER_COMPLETE{"RESTART_TIMER_COMPLETE"};
};

struct VideoViewMessage {
    static constexpr MessageType STOPPED{"STOPPED"};
};

/// The loading screen: shown at start-up, again at every black screen of the preloader state, fed with the
/// loading progress; its background picture starts the main resource loading.
class PreloaderView final : public MainView {
public:
    void show() override;
    void hide() override;
    void dispose() override;

protected:
    void initView() override;

private:
    void assetsLoaded();
    void progressChanged();
    void fadeInComplete();

    Autowired<const PreloaderModel> preloaderModel{this};
    Autowired<const StateModel> mainStateModel{this, "mainStateModel"};
    std::shared_ptr<IPreloaderUI> ui_;
};

/// The busy overlay: up exactly while the app is locked, dimmed unless the lock is silent.
class DisablerView final : public MainView {
public:
    void show() override;
    void hide() override;
    void dispose() override;

protected:
    void initView() override;

private:
    void lockChanged();
    void networkChanged();
    void activeChanged();

    Autowired<const AppModel> appModel{this};
    std::shared_ptr<DisablerUI> ui_;
};

/// The restart countdown band, started by a maintenance announcement and hidden by its cancellation.
class SystemView final : public MainView {
public:
    void dispose() override;

protected:
    void initView() override;

private:
    void delayUpdated();
    void restartCancelled();
    void bandHidden();
    void timerComplete();

    Autowired<const AppModel> appModel{this};
    std::shared_ptr<SystemUI> ui_;
};

/// The full-screen video: plays the video model's current video and reports when playing ended.
class VideoView final : public MainView {
public:
    void init() override;
    void dispose() override;

protected:
    void initView() override;

private:
    void play();
    void stop();
    void activeChanged();
    void stopped();

    Autowired<const VideoModel> videoModel{this};
    Autowired<const AppModel> appModel{this};
    std::shared_ptr<VideoUI> ui_;
};

using IPreloaderView = PreloaderView;
using IDisablerView = DisablerView;
using ISystemView = SystemView;
using IVideoView = VideoView;

} // namespace mrv
