#pragma once
// What the in-process game server offers the connection that the offline modes use. The server is a context of
// its own, made by a factory of its own; requests reach it as whole buffers, and it answers with messages:
// binary frames in `responseBytes`, JSON answers as objects.

#include "core/mvc/context/AbstractContext.hpp"

#include <memory>

namespace mrv {

class ByteArrayEx;

struct SocketServerContextMessage {
    static constexpr MessageType CONNECT{"CONNECT"};
    /// A binary answer frame is ready in `responseBytes`, rewound to its start.
    static constexpr MessageType RESPONSE{"RESPONSE"};
    /// A JSON answer object is ready in `responseJson`.
    static constexpr MessageType JSON_RESPONSE{"JSON_RESPONSE"};
    static constexpr MessageType DISCONNECT{"DISCONNECT"};
};

class AbstractSocketServerContext : public AbstractContext {
public:
    using AbstractContext::AbstractContext;

    /// Opens the connection; answers at once with CONNECT.
    virtual void connect() = 0;
    /// Takes one request (int32 action id and body); the server keeps the buffer until it handles it.
    virtual void send(std::shared_ptr<ByteArrayEx> request) = 0;
    /// Forgets the connected player's users, room and ids; sends nothing back.
    virtual void disconnect() = 0;
    virtual ByteArrayEx& responseBytes() = 0;
    /// The current JSON answer: "actionId" and "data".
    virtual const Json& responseJson() const = 0;
};

using ISocketServerContext = AbstractSocketServerContext;

} // namespace mrv
