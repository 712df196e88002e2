#pragma once
// The base of every display component of the interface: one layout group as its canvas, which a view places
// in its container, and a message dispatcher on which the component reports what the user did (its own
// message values, not bubbling). The component hears the stage's resizes from `init` to `dispose`, refreshes
// its texts when the language changes while it is shown, and is torn down in a fixed order. Lobby and main
// layer components derive from `AbstractLobbyUIComponent`, those over the game world from
// `AbstractGameUIComponent`, which also catch up on a language change they missed while hidden when next shown.

#include "core/mvc/message/MessageDispatcher.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <string>

namespace mrv {

class DisplayObject;
class FrameClock;
class LayoutGroup;
class Runtime;
class Stage;

class AbstractUIComponent : public MessageDispatcher {
public:
    AbstractUIComponent();
    ~AbstractUIComponent() override;

    /// Takes the stage and listens to its resizes, creates the canvas, listens to language changes. It calls
    /// neither `onStageResize` nor `update`; subclasses extend it, calling the base first.
    void init() override;
    /// Hides (the most derived `hide`), stops listening, removes and disposes the canvas, then the dispatcher.
    void dispose() override;

    DisplayObject& canvas() const;
    std::shared_ptr<DisplayObject> canvasPtr() const;
    /// Refreshes the texts; subclasses that show data refresh it too.
    virtual AbstractUIComponent& update();
    virtual AbstractUIComponent& show();
    virtual AbstractUIComponent& hide();
    /// Visible, with a parent that is visible (only the direct parent is looked at).
    virtual bool isShown() const;

    /// The text table; empty when the factory has none, and then the component is never re-localised.
    Autowired<ILocaleModelImmutable> localeModel{this, orElse()};

protected:
    LayoutGroup& layoutGroup() const { return *layoutGroup_; }
    /// Sets the texts. Every concrete component overrides it (with an empty body where it has none).
    virtual void localize();
    Stage& stage() const { return *stage_; }
    /// The shared animation clock of tweens and delayed calls.
    FrameClock& animationClock() const;
    Runtime& runtime() const { return *nativeStage_; }
    /// Runs on every resize of the stage from `init` to `dispose`.
    virtual void onStageResize() {}
    void localeChanged();
    /// Sets the texts again if the language changed while the component was hidden since its last update.
    void catchUpLocale();
    /// The text of `key` in the text table; empty when there is none.
    std::string text(const std::string& key) const { return localeModel ? localeModel->get(key) : std::string(); }

private:
    Autowired<Runtime> nativeStage_{this, "nativeStage"};
    Stage* stage_ = nullptr;
    std::shared_ptr<LayoutGroup> layoutGroup_;
    Listener resize_;
    bool localeMissed_ = false;
};

using IUIComponent = AbstractUIComponent;

/// The base of the components of the lobby and main layers (screens, popups, overlays).
class AbstractLobbyUIComponent : public AbstractUIComponent {};
using ILobbyUIComponent = AbstractLobbyUIComponent;

/// The base of the components shown over the game world (HUD, grid, timers, round panels). They are built once,
/// with the game context, and their mediators show them without an update: a language chosen in the lobby
/// since reaches their texts when they are next shown.
class AbstractGameUIComponent : public AbstractUIComponent {
public:
    AbstractUIComponent& show() override;
};
using IGameUIComponent = AbstractGameUIComponent;

} // namespace mrv
