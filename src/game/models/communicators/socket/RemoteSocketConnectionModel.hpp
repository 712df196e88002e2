#pragma once

#include "game/models/communicators/socket/SocketConnectionModel.hpp"

#include "platform/net/TcpSocket.hpp"

#include <memory>

namespace mrv {

/// The game socket over TCP to the remote game server, for the online modes. A connection attempt that has not
/// succeeded within 5,000 ms fails with an I/O error.
class RemoteSocketConnectionModel final : public AbstractSocketConnectionModel {
public:
    static constexpr std::int64_t kConnectTimeoutMs = 5000;

    RemoteSocketConnectionModel();
    ~RemoteSocketConnectionModel() override;

    RemoteSocketConnectionModel& flush() override;
    RemoteSocketConnectionModel& connect(const std::string& host, int port) override;
    RemoteSocketConnectionModel& close() override;
    std::size_t bytesAvailable() const override;
    std::uint8_t readByte() override;
    /// A remote server sends its JSON inside byte frames, never as a separate answer, so this connection
    /// never announces JSON_DATA_RECEIVED: asking it for one is a caller's mistake and throws std::logic_error.
    std::shared_ptr<const Json> readResponseJson() override;
    RemoteSocketConnectionModel& writeInt(std::int32_t value) override;
    RemoteSocketConnectionModel& writeBytes(const ByteBuffer& bytes) override;

    void init() override;
    void dispose() override;

private:
    Autowired<TcpService> tcpService_{this};
    std::unique_ptr<TcpSocket> socket_;
};

} // namespace mrv
