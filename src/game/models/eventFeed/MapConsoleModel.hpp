#pragma once
// The event feed of a running map: it relays each in-game event line (a kill, a user joining or leaving) from the
// command that caused it to the HUD's event log. It keeps only the latest entry, one object overwritten by every
// new line, and announces each one; the HUD keeps its own lines.

#include "core/common/Enum.hpp"
#include "core/mvc/model/Model.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <memory>

namespace mrv {

class MapConsoleMessageType final : public Enum {
public:
    static const MapConsoleMessageType USER_JOINED;
    static const MapConsoleMessageType USER_LEFT;
    static const MapConsoleMessageType KILL;
    static const MapConsoleMessageType DEFAULT;

private:
    constexpr explicit MapConsoleMessageType(std::string_view name)
        : Enum(name) {}
};

inline constexpr MapConsoleMessageType MapConsoleMessageType::USER_JOINED{"USER_JOINED"};
inline constexpr MapConsoleMessageType MapConsoleMessageType::USER_LEFT{"USER_LEFT"};
inline constexpr MapConsoleMessageType MapConsoleMessageType::KILL{"KILL"};
inline constexpr MapConsoleMessageType MapConsoleMessageType::DEFAULT{"DEFAULT"};

struct MapConsoleModelMessage {
    static constexpr MessageType ITEM_ADDED{"ITEM_ADDED"};
};

/// One entry: its kind and the adding command's data object (valid until that command adds its next entry).
class MapConsoleItemModel final : public AbstractModel {
public:
    const Json* data() const { return data_; }
    const MapConsoleMessageType* type() const { return type_; }

    MapConsoleItemModel& populate(const MapConsoleMessageType* type, const Json* data = nullptr) {
        data_ = data;
        type_ = type;
        return *this;
    }

private:
    const Json* data_ = nullptr;
    const MapConsoleMessageType* type_ = nullptr;
};

using IMapConsoleItemModel = MapConsoleItemModel;
using IMapConsoleItemModelImmutable = const MapConsoleItemModel;

class MapConsoleModel final : public AbstractAppObjectModelImmutable {
public:
    void init() override;

    IMapConsoleItemModelImmutable& lastMessageModel() const { return *lastMessageModel_; }
    /// Overwrites the entry and sends ITEM_ADDED; the data object must outlive the listeners' reading of it.
    MapConsoleModel& addMessage(const MapConsoleMessageType& type, const Json* data = nullptr);

private:
    std::shared_ptr<MapConsoleItemModel> lastMessageModel_;
};

using IMapConsoleModel = MapConsoleModel;
using IMapConsoleModelImmutable = const MapConsoleModel;

} // namespace mrv
