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
