#pragma once
// Base of the layers that draw the contents of the world (fighters, ragdolls, props, pickups, effects,
// labels). A layer has no container of its own: it draws into three shared containers inside the world
// container, which move and scale with the main camera. It clears what it drew whenever the game layer hides.

#include "core/factory/AppFactory.hpp"
#include "core/mvc/view/View.hpp"
#include "platform/display/EventDispatcher.hpp"

namespace mrv {

class ContextViewContainer;
class DisplayObjectContainer;
class TimelineClipBundle;
class WorldPhysicsModel;
class WorldRoomModel;

class AbstractMapView : public AbstractView {
public:
    AbstractMapView();
    ~AbstractMapView() override;

    /// Runs right after injection: starts listening to the game layer's shown and hidden events.
    void init() override;
    void dispose() override;

protected:
    virtual void onContextViewContainerShown() {}
    virtual void onContextViewContainerHidden() { clear(); }
    /// Takes down everything the layer made for the round; may run twice in a row.
    virtual void clear() {}

    /// The next item of the UI factory's pool of T, in turn, passing over busy ones; null when the pool has none
    /// to give: not registered, not filled (no prop bundle or no particles) or every item in use. The caller
    /// resets what it takes: the item comes as its last user left it.
    template <typename T>
    std::shared_ptr<T> takeFromPool() const {
        const TypeKey type = classKey<T>();
        const AppFactory& ui = *uiFactory;
        if (!ui.hasPoolForType(type)) return nullptr;
        const int count = ui.getPoolInstanceCount(type);
        if (count == 0 || ui.getPoolBusyInstanceCount(type) >= count) return nullptr;
        // A pool still filling must not make an item from the arguments of another item.
        const Value item = count < ui.getPoolCapacity(type) ? ui.getInstanceFromPool(type) : ui.getInstance(type);
        return item.template get<T>();
    }

    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer"};
    Autowired<const AppFactory> uiFactory{this, "uiFactory"};
    Autowired<DisplayObjectContainer> mapObjectsContainer{this, "mapObjectsContainer"};
    Autowired<DisplayObjectContainer> effectsContainer{this, "effectsContainer"};
    Autowired<DisplayObjectContainer> mapItemsContainer{this, "mapItemsContainer"};
    Autowired<TimelineClipBundle> interObjectsSkinsBundle{this, "interObjectsSkinsBundle", orElse()};
    Autowired<const WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<const WorldRoomModel> worldRoomModel{this, orElse()};

private:
    Listeners layerListeners_;
};

} // namespace mrv
