#pragma once
// The records of a room's map content inside the room record: pick-up items ("roomItems"), the flag bases (a point
// id alone) and interactive objects ("interactiveObjects"), with the builders the offline server makes them with.

#include "game/models/base/AppModelBases.hpp"

#include <memory>

namespace mrv {

class MapItemType;

class AbstractItemVo : public AbstractVo {
public:
    explicit AbstractItemVo(Json json = {});
    AbstractItemVo(int pointId, double respawnTimeLeft);

    int pointId() const { return pointId_; }
    /// Milliseconds; 0 while available.
    double respawnTimeLeft() const { return respawnTimeLeft_; }

private:
    int pointId_ = 0;
    double respawnTimeLeft_ = 0;
};

class RoomItemVo : public AbstractItemVo {
public:
    /// Throws EnumError "Invalid enum id: <id>" for a "type" that names no item kind.
    explicit RoomItemVo(Json json = {});
    RoomItemVo(int pointId, double respawnTimeLeft, const MapItemType* type);

    /// None when the record gives no "type".
    const MapItemType* type() const { return type_; }
    void setType(const MapItemType* type) { type_ = type; }

private:
    const MapItemType* type_ = nullptr;
};

/// A team flag's record: its base's point id and nothing else.
class FlagItemVo final : public RoomItemVo {
public:
    explicit FlagItemVo(int pointId);
};

class RoomInteractiveObjectVo final : public AbstractItemVo {
public:
    using AbstractItemVo::AbstractItemVo;
};

struct RoomItemVoBuilder {
    int pointId = 0;
    double respawnTimeLeft = 0;
    const MapItemType* type = nullptr;

    std::shared_ptr<const RoomItemVo> build() const;
};

struct RoomInteractiveObjectVoBuilder {
    int pointId = 0;

    /// No respawn time: the object is there.
    std::shared_ptr<const RoomInteractiveObjectVo> build() const;
};

} // namespace mrv
