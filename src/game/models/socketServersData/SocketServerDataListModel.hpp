#pragma once
// The game-server directory: the zones that the API server lists, those of them that speak the client's
// protocol version, the selected zone and the client's own address as the API server saw it.

#include "game/models/base/AppModelBases.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

/// One zone of the zone list answer; a missing field reads as 0, false or the empty text.
class SocketServerDataVo : public AbstractVo {
public:
    explicit SocketServerDataVo(Json zone);

    std::int32_t id = 0;
    std::string name;
    std::string location;
    std::string ip;
    std::int32_t maxUsers = 0;
    std::int32_t userCount = 0;
    bool enabled = false;
    std::int32_t port = 0;
    std::int32_t socketPolicyPort = 0;
    bool multiRegion = false;
    std::int32_t version = 0;
};

/// The zone list answer; its zones are sorted once, enabled before disabled, in the server's order otherwise.
class SocketServerDataListVo : public AbstractVo {
public:
    explicit SocketServerDataListVo(Json answer);

    std::string userIP;
    std::string userLocation;
    std::vector<SocketServerDataVo> zones;
};

/// One kept zone.
class SocketServerDataModel final : public AbstractAppObjectModelImmutable {
public:
    explicit SocketServerDataModel(const SocketServerDataVo& zone)
        : zone_(zone) {}

    std::int32_t id() const { return zone_.id; }
    const std::string& name() const { return zone_.name; }
    const std::string& location() const { return zone_.location; }
    const std::string& ip() const { return zone_.ip; }
    std::int32_t maxUsers() const { return zone_.maxUsers; }
    std::int32_t userCount() const { return zone_.userCount; }
    bool enabled() const { return zone_.enabled; }
    std::int32_t port() const { return zone_.port; }
    std::int32_t socketPolicyPort() const { return zone_.socketPolicyPort; }
    bool multiRegion() const { return zone_.multiRegion; }
    std::int32_t version() const { return zone_.version; }

private:
    SocketServerDataVo zone_;
};

using ISocketServerDataModel = SocketServerDataModel;
using ISocketServerDataModelImmutable = const SocketServerDataModel;

struct SocketServerDataListModelMessage {
    static constexpr MessageType POPULATED{"POPULATED"};
    static constexpr MessageType SELECTED_SERVER_CHANGED{"SELECTED_SERVER_CHANGED"};
};

class SocketServerDataListModel final : public AbstractAppObjectModelImmutable {
public:
    using ZoneList = std::vector<std::shared_ptr<SocketServerDataModel>>;

    // Read-only side.
    /// The kept zones; none before the first fill.
    const std::optional<ZoneList>& listImmutable() const { return list_; }
    /// The selected zone; it stays readable after a new fill dropped it from the list.
    const std::shared_ptr<SocketServerDataModel>& selectedSocketServer() const { return selected_; }
    const std::string& clientIP() const { return clientIP_; }
    bool populated() const { return list_.has_value(); }
    /// Populated without a zone of the client's version.
    bool isEmpty() const { return !list_ || list_->empty(); }

    // Writable side.
    SocketServerDataListModel& setData(const SocketServerDataListVo& record);
    std::optional<ZoneList>& list() { return list_; }
    std::shared_ptr<SocketServerDataModel> enabledSocketServer() const;
    SocketServerDataListModel& selectSocketServer(std::shared_ptr<SocketServerDataModel> zone);
    std::shared_ptr<SocketServerDataModel> getSocketServerById(std::int32_t id) const;

private:
    Autowired<int> protocolVersion_{this, "protocolVersion", orElse(3)};

    std::optional<ZoneList> list_;
    std::shared_ptr<SocketServerDataModel> selected_;
    std::string clientIP_;
};

using ISocketServerDataListModel = SocketServerDataListModel;
using ISocketServerDataListModelImmutable = const SocketServerDataListModel;

} // namespace mrv
