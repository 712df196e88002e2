/*
 * Builds the immutable records for items placed on a room's map, either from server JSON or from
 * plain values through the builders. The base constructor takes the point id and respawn time, and
 * the item constructor then reads the kind from the same stored JSON.
 */
#include "game/models/room/item/RoomItemRecords.hpp"

#include "game/enums/ItemEnums.hpp"

#include <cmath>

namespace mrv {

AbstractItemVo::AbstractItemVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    if (!r.isObject()) return;
    pointId_ = r.int32("pointId");
    const double left = r.num("respawnTimeLeft");
    // NaN or infinity becomes 0, the value of an available item; a negative time is kept.
    respawnTimeLeft_ = std::isfinite(left) ? left : 0;
}

AbstractItemVo::AbstractItemVo(int pointId, double respawnTimeLeft)
    : AbstractVo(Json{{"pointId", pointId}})
    , pointId_(pointId)
    , respawnTimeLeft_(respawnTimeLeft) {}

RoomItemVo::RoomItemVo(Json json)
    : AbstractItemVo(std::move(json)) {
    const JsonReader r = reader();
    // Without a numeric "type" the pointer stays null and no lookup is made.
    if (r.at("type").is_number()) type_ = &MapItemType::fromId(r.int32("type"));
}

RoomItemVo::RoomItemVo(int pointId, double respawnTimeLeft, const MapItemType* type)
    : AbstractItemVo(pointId, respawnTimeLeft)
    , type_(type) {}

FlagItemVo::FlagItemVo(int pointId)
    : RoomItemVo(Json{{"pointId", pointId}}) {}

std::shared_ptr<const RoomItemVo> RoomItemVoBuilder::build() const {
    return std::make_shared<const RoomItemVo>(pointId, respawnTimeLeft, type);
}

std::shared_ptr<const RoomInteractiveObjectVo> RoomInteractiveObjectVoBuilder::build() const {
    return std::make_shared<const RoomInteractiveObjectVo>(pointId, 0.0);
}

} // namespace mrv
