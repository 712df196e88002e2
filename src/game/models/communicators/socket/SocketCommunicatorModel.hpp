#pragma once

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketConnectionModel.hpp"
#include "game/models/communicators/socket/SocketFrameReader.hpp"

#include "platform/runtime/WallTimers.hpp"

#include <memory>
#include <optional>

namespace mrv {

class NetworkMonitorModel;

/// The client end of the game socket protocol over one connection: frames each request (int32 action id and
/// body, no length), reassembles the server's length-prefixed frames, holds the current frame while the
/// RESPONSE listeners read it, and turns the connection's events into messages of its own. A connection the
/// peer closed is confirmed 5,000 ms later on the wall clock, or at once when the device goes offline.
class SocketCommunicatorModel final : public AbstractSocketCommunicatorModel {
public:
    static constexpr std::int64_t kCloseConfirmMs = 5000;

    SocketCommunicatorModel();
    ~SocketCommunicatorModel() override;

    bool connected() const override { return connected_; }
    std::int32_t responseActionId() const override { return responseActionId_; }
    std::int32_t requestActionId() const override { return requestActionId_; }
    bool disconnectedManually() const override { return disconnectedManually_; }
    bool disconnectedSilently() const override { return disconnectedSilently_; }
    bool underMaintenance() const override { return underMaintenance_; }
    /// The closed-by-peer confirmation is pending.
    bool closing() const;

    SocketCommunicatorModel& sendRequest(std::int32_t actionId) override;
    ByteArrayEx& requestBytes() override { return requestBytes_; }
    ByteArrayEx& responseBytes() override { return reader_.frame(); }
    const std::shared_ptr<const Json>& sharedResponseJson() const override { return responseJson_; }
    SocketCommunicatorModel& connect(const std::string& host, int port) override;
    SocketCommunicatorModel& disconnect(bool silent = false) override;
    SocketCommunicatorModel& updateServerUnderMaintenanceFlag(bool value) override;
    /// The device lost its network: ends a live connection at once. The network monitor's OFFLINE runs it.
    SocketCommunicatorModel& handleNetworkOffline();

    ISocketConnectionModel& connection() const { return *connection_; }

    void init() override;
    void dispose() override;
    void disposeWithAllChildren() override { dispose(); }

private:
    void onConnected();
    void onDataReceived();
    void onJsonDataReceived();
    void onDisconnected();
    void onNetworkError() { dispatchMessage(SocketCommunicatorModelMessage::NETWORK_ERROR, {}, true); }
    void onIoError() { dispatchMessage(SocketCommunicatorModelMessage::IO_ERROR, {}, true); }
    void onSecurityError() { dispatchMessage(SocketCommunicatorModelMessage::SECURITY_ERROR, {}, true); }
    void offlineStep();
    /// Forgets a half-received frame, the close confirmation and the outstanding requests.
    void resetConnectionState();
    void deliver();
    void stopListeningToMonitor();

    Autowired<std::string> socketServerIP_{this, "socketServerIP", orElse(std::string())};
    Autowired<int> socketServerPort_{this, "socketServerPort", orElse(843)};
    Autowired<bool> connectToSpecifiedSocketServer_{this, "connectToSpecifiedSocketServer", orElse(false)};
    Autowired<bool> serverUnderMaintenance_{this, "serverUnderMaintenance", orElse(false)};
    Autowired<WallTimers> wallTimers_{this, orElse()};
    Autowired<const NetworkMonitorModel> networkMonitor_{this, orElse()};

    std::shared_ptr<ISocketConnectionModel> connection_;
    /// The monitor whose OFFLINE this communicator listens to; it may be disposed first.
    const NetworkMonitorModel* listenedMonitor_ = nullptr;
    std::weak_ptr<const Injectable> monitorAlive_;
    WallTimers::Handle netOfflineTimer_;
    ByteArrayEx requestBytes_;
    SocketFrameReader reader_;
    std::shared_ptr<const Json> responseJson_;
    std::int32_t requestActionId_ = 0;
    std::int32_t responseActionId_ = 0;
    std::uint64_t connectionSerial_ = 0;
    bool connected_ = false;
    bool disconnectedManually_ = false;
    bool disconnectedSilently_ = false;
    bool underMaintenance_ = false;
};

} // namespace mrv
