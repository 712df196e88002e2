/*
 * Forwards the connection interface to one `TcpSocket` and turns the socket's callbacks into
 * connection messages. `init` creates the socket and sets the callbacks, so it must run before any
 * connect, write, flush or `readByte`. A request is a series of writes closed by `flush`; after
 * DATA_RECEIVED a listener takes the answer with `bytesAvailable` and `readByte`.
 */
#include "game/models/communicators/socket/RemoteSocketConnectionModel.hpp"

#include "platform/data/ByteBuffer.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

RemoteSocketConnectionModel::RemoteSocketConnectionModel() = default;
RemoteSocketConnectionModel::~RemoteSocketConnectionModel() = default;

void RemoteSocketConnectionModel::init() {
    socket_ = std::make_unique<TcpSocket>(*tcpService_, kConnectTimeoutMs);
    using M = SocketConnectionModelMessage;
    TcpEvents events;
    // The callbacks capture a bare `this`, which holds because the model owns the socket and drops
    // it in `dispose`.
    events.onConnected = [this] { announce(M::CONNECTED); };
    events.onData = [this] { announce(M::DATA_RECEIVED); };
    events.onClosed = [this] { announce(M::DISCONNECTED); };
    events.onError = [this](TcpError error, const std::string& message) {
        lognet("RemoteSocketConnectionModel", "Socket error: {}", message);
        // The message text is only logged; listeners learn the kind of failure from which message
        // is announced.
        switch (error) {
        case TcpError::Security:
            announce(M::SECURITY_ERROR);
            break;
        case TcpError::Network:
            announce(M::NETWORK_ERROR);
            break;
        case TcpError::Io:
            announce(M::IO_ERROR);
            break;
        }
    };
    socket_->setEvents(std::move(events));
}

RemoteSocketConnectionModel& RemoteSocketConnectionModel::flush() {
    socket_->flush();
    return *this;
}

RemoteSocketConnectionModel& RemoteSocketConnectionModel::connect(const std::string& host, int port) {
    socket_->connect(host, port);
    return *this;
}

RemoteSocketConnectionModel& RemoteSocketConnectionModel::close() {
    // Tested because a close may come before `init` or after `dispose`, when there is no socket.
    if (socket_) socket_->close();
    return *this;
}

std::size_t RemoteSocketConnectionModel::bytesAvailable() const { return socket_ ? socket_->bytesAvailable() : 0; }

std::uint8_t RemoteSocketConnectionModel::readByte() { return socket_->readByte(); }

std::shared_ptr<const Json> RemoteSocketConnectionModel::readResponseJson() {
    // Its server sends JSON inside byte frames: this connection never announces a JSON answer.
    throw std::logic_error("not implemented");
}

RemoteSocketConnectionModel& RemoteSocketConnectionModel::writeInt(std::int32_t value) {
    socket_->writeInt32(value);
    return *this;
}

RemoteSocketConnectionModel& RemoteSocketConnectionModel::writeBytes(const ByteBuffer& bytes) {
    socket_->writeBytes(bytes.bytes());
    return *this;
}

void RemoteSocketConnectionModel::dispose() {
    if (isDisposed()) return;
    // Dropped before the base is disposed, so the socket's callbacks do not outlast a working
    // model.
    socket_.reset();
    AbstractSocketConnectionModel::dispose();
}

} // namespace mrv
