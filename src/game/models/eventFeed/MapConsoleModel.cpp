/*
 * One entry, obtained in init, is refilled before ITEM_ADDED goes out, so listeners read the new
 * line; init must precede addMessage.
 */
#include "game/models/eventFeed/MapConsoleModel.hpp"

namespace mrv {

void MapConsoleModel::init() {
    AbstractAppObjectModelImmutable::init();
    lastMessageModel_ = modelFactory->get<IMapConsoleItemModel>();
}

MapConsoleModel& MapConsoleModel::addMessage(const MapConsoleMessageType& type, const Json* data) {
    lastMessageModel_->populate(&type, data);
    dispatchMessage(MapConsoleModelMessage::ITEM_ADDED, {}, true);
    return *this;
}

} // namespace mrv
