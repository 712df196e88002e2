#pragma once
// Base of every mediator that draws. The view owns one container inside its layer (game, lobby or main),
// sets itself up once when it first joins a context (`initView`), hears its layer being shown and hidden, can
// bind the back key to a function, and keeps one reusable payload (`mappingData`) for the messages it sends.
// `GameView`, `LobbyView` and `MainView` fix the layer; views of another layer set `viewContainer` in their
// own `init` before calling this base's.

#include "core/factory/AppFactory.hpp"
#include "core/mvc/view/View.hpp"
#include "platform/data/Json.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <functional>
#include <memory>

namespace mrv {

class ContextViewContainer;
class DisplayObject;
class Runtime;
class UIContainer;

class AbstractAppView : public AbstractView {
public:
    AbstractAppView();
    ~AbstractAppView() override;

    AbstractAppView& addChild(std::shared_ptr<DisplayObject> child);
    AbstractAppView& addChildAt(std::shared_ptr<DisplayObject> child, int index);
    AbstractAppView& removeChild(DisplayObject& child);
    AbstractAppView& removeAll(bool dispose = false);
    AbstractAppView& setTouchable(bool touchable);
    /// Hides or shows the view's own container (not the layer).
    virtual void hide();
    virtual void show();
    UIContainer& container() const { return *container_; }
    bool isShown() const;
    /// Adds the container to its layer again, so that it is drawn above the layer's other containers.
    AbstractAppView& moveContainerToTop();

    /// Creates the untouchable container from the UI factory; subclasses extend it, base first.
    void init() override;
    void dispose() override;

    /// The key that counts as "back": Esc on desktops, the phone's Back key on phones.
    static int backKeyCode();

protected:
    /// The class of the view's container: `UIContainer` unless a base says otherwise.
    virtual TypeKey uiContainerImplementation() const;
    /// Runs once, at the first addition to a context: listens to the layer and puts the container into it.
    /// Subclasses extend it, base first, to create their components and listeners.
    virtual void initView();
    virtual void onContextViewContainerShown() {}
    virtual void onContextViewContainerHidden() {}
    void updateUIContainer();
    void bindBackButtonToFunction(std::function<void()> function);
    void unBindBackButton();
    void clearMappingData() { mappingData = Json::object(); }

    void addedToHierarchy() override;
    void removedFromHierarchy() override;

    Autowired<int> clientWidth{this, "clientWidth", orElse(800)};
    Autowired<int> clientHeight{this, "clientHeight", orElse(450)};
    Autowired<const AppFactory> uiFactory{this, "uiFactory"};
    Autowired<Runtime> nativeStage{this, "nativeStage", orElse()};
    /// The view's layer, set by the concrete base (or the view) before this base's `init` runs.
    ContextViewContainer* viewContainer = nullptr;
    Json mappingData = Json::object();

private:
    std::shared_ptr<UIContainer> container_;
    bool firstAttachment_ = true;
    std::function<void()> backFunction_;
    Listener backKey_;
    Listeners layerListeners_;
};

using IAppView = AbstractAppView;

} // namespace mrv
