/*
 * Keeps the connected flag, the current frame and the action ids in step with the events of one
 * connection. init must run first, since it obtains the connection and subscribes the handlers.
 * Requests leave through sendRequest; received bytes pass through reader_ and JSON answers through
 * onJsonDataReceived, and both end in deliver. Network loss and a close by the peer meet in
 * offlineStep, which calls disconnect. Listeners run inside these methods and may call back in, so
 * the order of state changes and dispatches matters.
 */
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "platform/runtime/BackgroundMode.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

SocketCommunicatorModel::SocketCommunicatorModel() = default;
SocketCommunicatorModel::~SocketCommunicatorModel() { stopListeningToMonitor(); }

void SocketCommunicatorModel::stopListeningToMonitor() {
    // The raw pointer may outlive the monitor, so the weak pointer is asked first. Clearing it
    // below turns the destructor's call after dispose into a no-op.
    if (listenedMonitor_ && !monitorAlive_.expired())
        listenedMonitor_->removeMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                &SocketCommunicatorModel::offlineStep);
    listenedMonitor_ = nullptr;
}

void SocketCommunicatorModel::init() {
    underMaintenance_ = *serverUnderMaintenance_;
    connection_ = modelFactory->get<ISocketConnectionModel>();
    using M = SocketConnectionModelMessage;
    connection_->addMessageListener(M::CONNECTED, this, &SocketCommunicatorModel::onConnected);
    connection_->addMessageListener(M::DATA_RECEIVED, this, &SocketCommunicatorModel::onDataReceived);
    connection_->addMessageListener(M::JSON_DATA_RECEIVED, this, &SocketCommunicatorModel::onJsonDataReceived);
    connection_->addMessageListener(M::DISCONNECTED, this, &SocketCommunicatorModel::onDisconnected);
    connection_->addMessageListener(M::NETWORK_ERROR, this, &SocketCommunicatorModel::onNetworkError);
    connection_->addMessageListener(M::IO_ERROR, this, &SocketCommunicatorModel::onIoError);
    connection_->addMessageListener(M::SECURITY_ERROR, this, &SocketCommunicatorModel::onSecurityError);
    addModel(connection_);
    // Losing the network ends the connection at once, the in-process one included.
    if (networkMonitor_) {
        listenedMonitor_ = networkMonitor_.get();
        monitorAlive_ = listenedMonitor_->weak_from_this();
        listenedMonitor_->addMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                             &SocketCommunicatorModel::offlineStep);
    }
}

bool SocketCommunicatorModel::closing() const { return netOfflineTimer_.isActive(); }

SocketCommunicatorModel& SocketCommunicatorModel::connect(const std::string& ip, int port) {
    if (connected_) {
        lognet("SocketCommunicatorModel", "Cannot connect socket! Already connected");
        return *this;
    }
    disconnectedManually_ = false;
    disconnectedSilently_ = false;
    std::string host = ip;
    int usedPort = port;
    // The override needs all three settings: with the flag on but a port of 0, the caller's
    // arguments are still used.
    if (*connectToSpecifiedSocketServer_ && !socketServerIP_->empty() && *socketServerPort_ != 0) {
        lognet("SocketCommunicatorModel", "Connecting to specified socket server in config...");
        host = *socketServerIP_;
        usedPort = *socketServerPort_;
    }
    dispatchMessage(SocketCommunicatorModelMessage::PRE_CONNECT, {}, true);
    lognet("SocketCommunicatorModel", "Connecting socket to: {}:{}", host, usedPort);
    connection_->connect(host, usedPort);
    return *this;
}

SocketCommunicatorModel& SocketCommunicatorModel::sendRequest(std::int32_t actionId) {
    if (!connected_) {
        lognet("SocketCommunicatorModel", "Cannot send request! Socket is NOT connected");
        return *this;
    }
    // Set before PRE_REQUEST so its listeners can read the id. The body is written after that
    // message, so what they add to requestBytes_ is still sent. A 3-byte body makes 7 bytes in
    // all, 4 of them the id.
    requestActionId_ = actionId;
    dispatchMessage(SocketCommunicatorModelMessage::PRE_REQUEST, {}, true);
    connection_->writeInt(actionId);
    connection_->writeBytes(requestBytes_);
    connection_->flush();
    requestBytes_.clear();
    return *this;
}

SocketCommunicatorModel& SocketCommunicatorModel::disconnect(bool silent) {
    if (!connected_) return *this;
    disconnectedSilently_ = silent;
    disconnectedManually_ = true;
    // Cleared before the close and the dispatch, so a nested disconnect returns at once and a
    // DISCONNECT listener may connect again. disconnectedManually_ is also true when offlineStep
    // led here.
    connected_ = false;
    resetConnectionState();
    connection_->close();
    setKeepRunningInBackground(false);
    dispatchMessage(SocketCommunicatorModelMessage::DISCONNECT, {}, true);
    return *this;
}

SocketCommunicatorModel& SocketCommunicatorModel::updateServerUnderMaintenanceFlag(bool value) {
    underMaintenance_ = value;
    return *this;
}

SocketCommunicatorModel& SocketCommunicatorModel::handleNetworkOffline() {
    offlineStep();
    return *this;
}

void SocketCommunicatorModel::resetConnectionState() {
    // Stops an onDataReceived loop still on the stack: entered at 1, it finds 2 after a disconnect
    // and 3 after a reconnect.
    ++connectionSerial_;
    reader_.reset();
    responseJson_.reset();
    netOfflineTimer_.reset();
}

void SocketCommunicatorModel::onConnected() {
    setKeepRunningInBackground(true);
    // Also cancels a pending close confirmation, which would otherwise end the new connection.
    resetConnectionState();
    connected_ = true;
    // A body written before the connection opened is discarded, so CONNECT listeners start with an
    // empty buffer.
    requestBytes_.clear();
    dispatchMessage(SocketCommunicatorModelMessage::CONNECT, {}, true);
}

void SocketCommunicatorModel::onDataReceived() {
    const std::uint64_t serial = connectionSerial_;
    // A listener may disconnect (and even connect again); the bytes still waiting then belong to no connection.
    while (serial == connectionSerial_ && connection_->bytesAvailable() > 0) {
        if (!reader_.push(connection_->readByte())) continue;
        ByteArrayEx& frame = reader_.frame();
        responseJson_.reset();
        responseActionId_ = frame.readInt32();
        deliver();
        // After a nested reconnect the reader may already hold the start of the new connection's
        // frame, which a reset here would lose.
        if (serial == connectionSerial_) reader_.reset();
    }
}

void SocketCommunicatorModel::onJsonDataReceived() {
    // Read where the server keeps it: "data" is shared with the answer, which no one changes (the server's next
    // answer is a new object, or one it keeps and hands over again as it stands).
    std::shared_ptr<const Json> answer = connection_->readResponseJson();
    JsonReader reader(answer ? *answer : nullJson());
    responseActionId_ = reader.int32("actionId");
    const Json& data = reader.at("data");
    // Points at "data" but shares ownership of the whole answer, keeping it alive. Without an
    // answer, listeners get a default Json and not a null pointer.
    responseJson_ = answer ? std::shared_ptr<const Json>(std::move(answer), &data) : std::make_shared<const Json>();
    deliver();
}

void SocketCommunicatorModel::deliver() {
    try {
        // One try covers both messages, so a short read in PRE_RESPONSE also skips RESPONSE.
        dispatchMessage(SocketCommunicatorModelMessage::PRE_RESPONSE, {}, true);
        dispatchMessage(SocketCommunicatorModelMessage::RESPONSE, {}, true);
    } catch (const ByteBufferError& e) {
        // A handler read past the end: the frame is shorter than its action's body. Drop it and read on.
        log("SocketCommunicatorModel", "Dropped a short frame of action {}: {}", responseActionId_, e.what());
    }
}

void SocketCommunicatorModel::onDisconnected() {
    if (!wallTimers_) {
        offlineStep();
        return;
    }
    // Until the timer fires, connected_ stays true and closing() answers true.
    netOfflineTimer_ = wallTimers_->after(kCloseConfirmMs, [this] { offlineStep(); });
}

void SocketCommunicatorModel::offlineStep() {
    netOfflineTimer_.reset();
    // Several triggers may report one loss; the first clears connected_ and the rest do nothing.
    if (connected_) disconnect(false);
}

void SocketCommunicatorModel::dispose() {
    if (isDisposed()) return;
    netOfflineTimer_.reset();
    stopListeningToMonitor();
    if (connection_) {
        connection_->close();
        // The handlers are bound to this object, so they are removed before the connection is
        // disposed and released.
        connection_->removeAllMessageListeners();
        removeAllModels();
        connection_->dispose();
    }
    reader_.reset();
    responseJson_.reset();
    connection_.reset();
    AbstractSocketCommunicatorModel::dispose();
}

} // namespace mrv
