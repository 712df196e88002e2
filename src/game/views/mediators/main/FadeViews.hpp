#pragma once
// The state-transition fades. Each fade view follows one state model: on every state change it blackens its
// layer over the new state's transition time, announces the black screen (the layers switch then) and, for
// the usual in-and-out transition, clears it again. The cover takes touches while it blackens.

#include "game/views/AbstractAppView.hpp"

#include <memory>

namespace mrv {

class IFadeUI;
class StateModel;

struct FadeViewMessage {
    static constexpr MessageType FADE_IN_STARTED{"FADE_IN_STARTED"};
    static constexpr MessageType FADE_IN_COMPLETE{"FADE_IN_COMPLETE"};
    static constexpr MessageType FADE_OUT_STARTED{"FADE_OUT_STARTED"};
    static constexpr MessageType FADE_OUT_COMPLETE{"FADE_OUT_COMPLETE"};
};

class AbstractFadeView : public AbstractAppView {
public:
    void init() override;
    void dispose() override;

protected:
    void initView() override;
    void onContextViewContainerShown() override;

    /// Set by the subclass in its `init`, before this base's.
    const StateModel* stateModel = nullptr;

private:
    void stateChanged();
    void fadeIn();
    void fadeOut();
    void fadeInDone();
    void fadeOutDone();

    std::shared_ptr<IFadeUI> fadeUI_;
};

/// The main layer's fade, following the main state (lobby, game, preloader).
class MainFadeView final : public AbstractFadeView {
public:
    void init() override;

private:
    Autowired<ContextViewContainer> mainViewContainer{this, "mainViewContainer"};
    Autowired<const StateModel> mainStateModel{this, "mainStateModel"};
};

/// The lobby layer's fade, following the lobby screens; the lobby context adds it.
class LobbyFadeView final : public AbstractFadeView {
public:
    void init() override;

private:
    Autowired<ContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer"};
    Autowired<const StateModel> lobbyStateModel{this, "lobbyStateModel"};
};

using IFadeView = AbstractFadeView;
using IMainFadeView = MainFadeView;
using ILobbyFadeView = LobbyFadeView;

} // namespace mrv
