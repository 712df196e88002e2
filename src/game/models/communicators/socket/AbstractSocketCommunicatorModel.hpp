#pragma once
// The game socket client as the rest of the application sees it: the communicator over one connection and the
// mode proxy over both implement it. Commands write a body into `requestBytes` and call `sendRequest`; response
// guards and handlers run on RESPONSE and read `responseActionId`, then `responseBytes` or `responseJson`, only
// while that dispatch lasts.

#include "game/models/base/AppModelBases.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace mrv {

class ByteArrayEx;

struct SocketCommunicatorModelMessage {
    static constexpr MessageType CONNECT{"CONNECT"};
    static constexpr MessageType DISCONNECT{"DISCONNECT"};
    static constexpr MessageType IO_ERROR{"IO_ERROR"};
    static constexpr MessageType SECURITY_ERROR{"SECURITY_ERROR"};
    static constexpr MessageType NETWORK_ERROR{"NETWORK_ERROR"};
    static constexpr MessageType RESPONSE{"RESPONSE"};
    static constexpr MessageType PRE_CONNECT{"PRE_CONNECT"};
    static constexpr MessageType PRE_REQUEST{"PRE_REQUEST"};
    static constexpr MessageType PRE_RESPONSE{"PRE_RESPONSE"};
};

class AbstractSocketCommunicatorModel : public AbstractAppObjectModelImmutable {
public:
    // Read-only side.
    virtual bool connected() const = 0;
    virtual std::int32_t responseActionId() const = 0;
    virtual std::int32_t requestActionId() const = 0;
    virtual bool disconnectedManually() const = 0;
    virtual bool disconnectedSilently() const = 0;
    virtual bool underMaintenance() const = 0;

    // Writable side.
    virtual AbstractSocketCommunicatorModel& sendRequest(std::int32_t actionId) = 0;
    virtual ByteArrayEx& requestBytes() = 0;
    virtual ByteArrayEx& responseBytes() = 0;
    /// The data object of an in-process JSON answer; null for every frame read from bytes. It is the latest JSON
    /// response's own object too, which the common answer command takes rather than copies.
    virtual const std::shared_ptr<const Json>& sharedResponseJson() const = 0;
    const Json* responseJson() const { return sharedResponseJson().get(); }
    virtual AbstractSocketCommunicatorModel& connect(const std::string& host, int port) = 0;
    virtual AbstractSocketCommunicatorModel& disconnect(bool silent = false) = 0;
    virtual AbstractSocketCommunicatorModel& updateServerUnderMaintenanceFlag(bool value) = 0;
};

using ISocketCommunicatorModel = AbstractSocketCommunicatorModel;
using ISocketCommunicatorModelImmutable = const AbstractSocketCommunicatorModel;

} // namespace mrv
