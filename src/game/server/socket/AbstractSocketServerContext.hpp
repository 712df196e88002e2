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

/// What may read the server's answers.
class ISocketServerContextImmutable : public AbstractContext {
public:
    using AbstractContext::AbstractContext;

    virtual ByteArrayEx& responseBytes() = 0;
    /// The current JSON answer: "actionId" and "data"; null before the first. Shared, so that the connection hands
    /// the answer on as it stands rather than a copy of it.
    virtual std::shared_ptr<const Json> sharedResponseJson() const = 0;
    const Json& responseJson() const {
        const std::shared_ptr<const Json> answer = sharedResponseJson();
        return answer ? *answer : nullJson();
    }
};

/// What the connection drives.
class AbstractSocketServerContext : public ISocketServerContextImmutable {
public:
    using ISocketServerContextImmutable::ISocketServerContextImmutable;

    /// Takes one request (int32 action id and body); the server keeps the buffer until it handles it.
    virtual AbstractSocketServerContext& send(std::shared_ptr<ByteArrayEx> request) = 0;
    /// Forgets the connected player's users, room and ids; sends nothing back.
    virtual AbstractSocketServerContext& disconnect() = 0;
    /// Opens the connection; answers at once with CONNECT.
    virtual AbstractSocketServerContext& connect() = 0;
};

using ISocketServerContext = AbstractSocketServerContext;

} // namespace mrv
