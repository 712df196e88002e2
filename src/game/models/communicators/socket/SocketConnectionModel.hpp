#pragma once
// The transport under a socket communicator: the TCP connection to the remote game server or the in-process
// connection to the offline one. A connection reports what happens by messages that do not bubble, so that
// only its owning communicator hears them.

#include "game/models/base/AppModelBases.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace mrv {

class ByteBuffer;

struct SocketConnectionModelMessage {
    static constexpr MessageType CONNECTED{"CONNECTED"};
    static constexpr MessageType DATA_RECEIVED{"DATA_RECEIVED"};
    static constexpr MessageType JSON_DATA_RECEIVED{"JSON_DATA_RECEIVED"};
    static constexpr MessageType NETWORK_ERROR{"NETWORK_ERROR"};
    static constexpr MessageType DISCONNECTED{"DISCONNECTED"};
    static constexpr MessageType IO_ERROR{"IO_ERROR"};
    static constexpr MessageType SECURITY_ERROR{"SECURITY_ERROR"};
};

class AbstractSocketConnectionModel : public AbstractAppObjectModelImmutable {
public:
    /// Sends what was written since the last flush.
    virtual AbstractSocketConnectionModel& flush() = 0;
    /// Starts opening the connection; the outcome comes as a message.
    virtual AbstractSocketConnectionModel& connect(const std::string& host, int port) = 0;
    /// Ends the connection; never fails.
    virtual AbstractSocketConnectionModel& close() = 0;
    virtual std::size_t bytesAvailable() const = 0;
    /// The next received byte.
    virtual std::uint8_t readByte() = 0;
    /// The current JSON answer object, with "actionId" and "data", as the server keeps it.
    virtual std::shared_ptr<const Json> readResponseJson() = 0;
    virtual AbstractSocketConnectionModel& writeInt(std::int32_t value) = 0;
    virtual AbstractSocketConnectionModel& writeBytes(const ByteBuffer& bytes) = 0;

protected:
    void announce(const MessageType& type) const { dispatchMessage(type, {}, false); }
};

using ISocketConnectionModel = AbstractSocketConnectionModel;
using ISocketConnectionModelImmutable = const AbstractSocketConnectionModel;

} // namespace mrv
