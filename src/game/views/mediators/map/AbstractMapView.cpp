/*
 * Ties a map layer to the game layer's canvas: its shown and hidden events reach the virtual
 * handlers from init until dispose.
 */
#include "game/views/mediators/map/AbstractMapView.hpp"

#include "game/views/ContextViewContainer.hpp"
#include "platform/controls/LayoutGroup.hpp"

namespace mrv {

AbstractMapView::AbstractMapView() = default;
AbstractMapView::~AbstractMapView() = default;

void AbstractMapView::init() {
    AbstractView::init();
    layerListeners_ += gameViewContainer->canvas().on(ContextViewContainerEvent::SHOWN,
                                                      [this](Event&) { onContextViewContainerShown(); });
    layerListeners_ += gameViewContainer->canvas().on(ContextViewContainerEvent::HIDDEN,
                                                      [this](Event&) { onContextViewContainerHidden(); });
}

void AbstractMapView::dispose() {
    // The handlers capture this, so they go first; no event can then reach a layer being taken
    // down.
    layerListeners_.clear();
    clear();
    AbstractView::dispose();
}

} // namespace mrv
