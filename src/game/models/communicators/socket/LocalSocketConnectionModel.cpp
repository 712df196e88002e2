/*
 * Carries the game socket protocol to a server object living in the same process. Written values
 * collect in `bytes_` until `flush` hands them over as one request; the server's messages come
 * back through `deliver` as connection messages, after which a reader pulls the answer out of the
 * server itself. `init` must come before `connect`, since it fills the server's factory, makes the
 * server and subscribes to it. A null `server_` is a normal state that the methods test for.
 */
#include "game/models/communicators/socket/LocalSocketConnectionModel.hpp"

#include "devkit/save/SaveModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/server/socket/AbstractSocketServerContext.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

LocalSocketConnectionModel::LocalSocketConnectionModel() = default;
LocalSocketConnectionModel::~LocalSocketConnectionModel() = default;

void LocalSocketConnectionModel::init() {
    serverFactory_ = std::make_shared<AppFactory>();
    // Mapped without ownership: the model owns the factory, and a factory holding itself would never be freed.
    serverFactory_->mapToValue(typeKey<AppFactory>(), Value::ref(*serverFactory_));
    serverFactory_->mapToValue(typeKey<std::string>(), *baseAssetsPath_, "baseAssetsPath");
    serverFactory_->mapToValue(typeKey<bool>(), appModel_->loadAssetsFromStorage(), "loadAssetsFromStorage");
    // An optional dependency may be empty, so it is tested before the dereference. `Value::ref`
    // shares this model's own instance, which must therefore outlive the server.
    if (localSaveModel_)
        serverFactory_->mapToValue(typeKey<SaveModel>(), Value::ref(*localSaveModel_), "localSaveModel");
    if (frameClock_) serverFactory_->mapToValue(typeKey<FrameClock>(), Value::ref(*frameClock_));
    if (clock_) serverFactory_->mapToValue(typeKey<Clock>(), Value::ref(*clock_));
    if (random_) serverFactory_->mapToValue(typeKey<Random>(), Value::ref(*random_));
    if (globalTimer_) serverFactory_->mapToValue(typeKey<GlobalTimer>(), Value::ref(*globalTimer_));
    serverFactory_->mapToValue(typeKey<std::string>(), *applicationFolder_, "applicationFolder");
    serverFactory_->mapToValue(typeKey<std::string>(), *storageFolder_, "storageFolder");
    try {
        // Comes after the mappings because the server is resolved from them. On a throw `server_`
        // stays null, the state the other methods test.
        server_ = createServer(*serverFactory_);
    } catch (const std::exception& e) {
        // The offline modes are then unreachable, but the online ones still work.
        log("LocalSocketConnectionModel", "No in-process game server: {}", e.what());
        return;
    }
    using M = SocketServerContextMessage;
    server_->addMessageListener(M::CONNECT, this, &LocalSocketConnectionModel::onServerConnect);
    server_->addMessageListener(M::RESPONSE, this, &LocalSocketConnectionModel::onServerResponse);
    server_->addMessageListener(M::JSON_RESPONSE, this, &LocalSocketConnectionModel::onServerJsonResponse);
    server_->addMessageListener(M::DISCONNECT, this, &LocalSocketConnectionModel::onServerDisconnect);
    addModel(server_);
}

std::shared_ptr<AbstractSocketServerContext> LocalSocketConnectionModel::createServer(AppFactory& serverFactory) {
    return serverFactory.get<ISocketServerContext>();
}

// Without a `Runtime` the announcement runs unguarded, and a listener's exception passes on to the
// server.
void LocalSocketConnectionModel::deliver(const MessageType& type) {
    // The server hands its answers over while its handler runs; the client's faults are the client's to report.
    if (nativeStage_)
        nativeStage_->guarded([&] { announce(type); });
    else
        announce(type);
}

LocalSocketConnectionModel& LocalSocketConnectionModel::flush() {
    if (!server_) {
        bytes_.clear();
        return *this;
    }
    // Copy, clear, then send: if the server answers within `send` and a listener writes the next
    // request, those bytes land in an empty buffer and are not wiped afterwards.
    auto request = std::make_shared<ByteArrayEx>(bytes_.bytes());
    bytes_.clear();
    server_->send(std::move(request));
    return *this;
}

// Host and port are ignored. Without a server the error is announced before this call returns, so
// listeners must already be in place.
LocalSocketConnectionModel& LocalSocketConnectionModel::connect(const std::string&, int) {
    if (!server_) {
        announce(SocketConnectionModelMessage::IO_ERROR);
        return *this;
    }
    server_->connect();
    return *this;
}

// Announces nothing itself: DISCONNECTED follows only when the server reports it.
LocalSocketConnectionModel& LocalSocketConnectionModel::close() {
    if (server_ && !server_->isDisposed()) server_->disconnect();
    return *this;
}

std::size_t LocalSocketConnectionModel::bytesAvailable() const {
    return server_ && !server_->isDisposed() ? server_->responseBytes().bytesAvailable() : 0;
}

// A missing server throws here, while `bytesAvailable` gives 0 for it, so ask that first.
std::uint8_t LocalSocketConnectionModel::readByte() {
    if (!server_) throw ByteBufferError("No in-process game server");
    return server_->responseBytes().readUint8();
}

std::shared_ptr<const Json> LocalSocketConnectionModel::readResponseJson() {
    return server_ ? server_->sharedResponseJson() : nullptr;
}

LocalSocketConnectionModel& LocalSocketConnectionModel::writeInt(std::int32_t value) {
    bytes_.writeInt32(value);
    return *this;
}

LocalSocketConnectionModel& LocalSocketConnectionModel::writeBytes(const ByteBuffer& bytes) {
    bytes_.writeBytes(bytes.bytes());
    return *this;
}

void LocalSocketConnectionModel::dispose() {
    if (isDisposed()) return;
    bytes_.clear();
    if (server_) {
        // Listeners go first, so nothing the server announces while being disposed reaches this
        // model.
        server_->removeAllMessageListeners();
        if (!server_->isDisposed()) server_->dispose();
    }
    server_.reset();
    if (serverFactory_) serverFactory_->clear();
    serverFactory_.reset();
    AbstractSocketConnectionModel::dispose();
}

} // namespace mrv
