/*
 * Turns the zone list answer into records and then into the models of the directory. The list
 * record orders the zones, and setData() drops those of another protocol version, so
 * enabledSocketServer() can simply take the first enabled entry. Both searches return null before
 * the first fill as well as when nothing matches.
 */
#include "game/models/socketServersData/SocketServerDataListModel.hpp"

#include "platform/runtime/Log.hpp"

namespace mrv {

SocketServerDataVo::SocketServerDataVo(Json zone)
    : AbstractVo(std::move(zone)) {
    JsonReader r = reader();
    id = r.int32("id");
    name = r.str("name");
    location = r.str("location");
    ip = r.str("ip");
    maxUsers = r.int32("maxUsers");
    userCount = r.int32("userCount");
    enabled = r.boolean("enabled");
    port = r.int32("port");
    socketPolicyPort = r.int32("socketPolicyPort");
    multiRegion = r.boolean("multiRegion");
    version = r.int32("version");
}

SocketServerDataListVo::SocketServerDataListVo(Json answer)
    : AbstractVo(std::move(answer)) {
    JsonReader r = reader();
    userIP = r.str("userIP");
    userLocation = r.str("userLocation");
    const Json& list = r.at("zones");
    if (!list.is_array()) return;
    // Enabled zones first; zones of the same state keep the server's order.
    for (bool enabledPass : {true, false})
        for (const Json& zone : list)
            if (zone.is_object() && JsonReader(zone).boolean("enabled") == enabledPass) zones.emplace_back(zone);
}

SocketServerDataListModel& SocketServerDataListModel::setData(const SocketServerDataListVo& record) {
    removeAllModels(true);
    // Makes the list present even if every zone is skipped below: populated() then returns true
    // and isEmpty() too.
    list_.emplace();
    for (const SocketServerDataVo& zone : record.zones) {
        // The match is exact: with the default client version 3, zones of version 2 and of version
        // 4 are both left out.
        if (zone.version != *protocolVersion_) {
            logd("SocketServerDataListModel",
                 "Skipping server '{}'. Protocol version doesn't match: client version: {}; server version: {}",
                 zone.ip, *protocolVersion_, zone.version);
            continue;
        }
        auto model = std::make_shared<SocketServerDataModel>(zone);
        list_->push_back(model);
        addModel(model);
    }
    clientIP_ = record.userIP;
    // Sent last, so that listeners find the new list and client address in place. The selected
    // zone is not touched by a fill.
    dispatchMessage(SocketServerDataListModelMessage::POPULATED, {}, true);
    return *this;
}

std::shared_ptr<SocketServerDataModel> SocketServerDataListModel::enabledSocketServer() const {
    if (list_)
        for (const auto& zone : *list_)
            if (zone->enabled()) return zone;
    return nullptr;
}

// The zone is not checked against the list, and null clears the selection; the message goes out in
// either case.
SocketServerDataListModel& SocketServerDataListModel::selectSocketServer(std::shared_ptr<SocketServerDataModel> zone) {
    selected_ = std::move(zone);
    dispatchMessage(SocketServerDataListModelMessage::SELECTED_SERVER_CHANGED, {}, true);
    return *this;
}

std::shared_ptr<SocketServerDataModel> SocketServerDataListModel::getSocketServerById(std::int32_t id) const {
    if (list_)
        for (const auto& zone : *list_)
            if (zone->id() == id) return zone;
    return nullptr;
}

} // namespace mrv
