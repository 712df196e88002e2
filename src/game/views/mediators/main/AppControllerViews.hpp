#pragma once
// Controllers of the main context that draw nothing: the idle time-out, which lets the game-server connection
// go when nobody has touched the screen for the configured time; the presentation controller, which in the
// kiosk-like presentation mode cycles the lobby between the leaders screen and spectated games; and a listener
// for the P key.

#include "core/mvc/view/View.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>

namespace mrv {

class AppModel;
class DelayedCall;
class FrameClock;
class Runtime;

struct IdleTimeoutViewMessage {
    static constexpr MessageType TIMEOUT{"TIMEOUT"};
};

struct PresentationControllerViewMessage {
    static constexpr MessageType SPECTATE_GAME{"SPECTATE_GAME"};
    static constexpr MessageType SHOW_LEADERS{"SHOW_LEADERS"};
    static constexpr MessageType SHOW_SLIDES{"SHOW_SLIDES"};
    static constexpr MessageType HIDE_SLIDES{"HIDE_SLIDES"};
};

struct TogglePauseViewMessage {
    static constexpr MessageType TOGGLE_PAUSE{"TOGGLE_PAUSE"};
};

/// Counts frame-clock time from the last touch that began; at the configured time it sends TIMEOUT.
class IdleTimeoutView final : public AbstractView {
public:
    IdleTimeoutView();
    ~IdleTimeoutView() override;
    void init() override;
    void dispose() override;

    bool armed() const { return touches_.isActive(); }

private:
    void touched();

    Autowired<const AppModel> appModel{this};
    Autowired<Runtime> nativeStage{this, "nativeStage"};
    std::unique_ptr<DelayedCall> call_;
    Listener touches_;
};

/// Leaders for 5 s, slides for 5 s, a spectated game for 1000 s, round and round.
class PresentationControllerView final : public AbstractView {
public:
    static constexpr double LEADERS_SECONDS = 5;
    static constexpr double SLIDES_SECONDS = 5;
    static constexpr double GAME_SECONDS = 1000;

    PresentationControllerView();
    ~PresentationControllerView() override;
    void init() override;
    void dispose() override;

private:
    enum class Phase { Leaders, Slides, Game };
    void startPhase();
    void step();

    Autowired<Runtime> nativeStage{this, "nativeStage"};
    Phase phase_ = Phase::Leaders;
    std::unique_ptr<DelayedCall> call_;
};

/// Sends TOGGLE_PAUSE on the P key; nothing in the app creates it or acts on it.
class TogglePauseView final : public AbstractView {
public:
    void init() override;
    void dispose() override;

private:
    Autowired<Runtime> nativeStage{this, "nativeStage"};
    Listener keys_;
};

using IIdleTimeoutView = IdleTimeoutView;
using IPresentationControllerView = PresentationControllerView;
using ITogglePauseView = TogglePauseView;

} // namespace mrv
