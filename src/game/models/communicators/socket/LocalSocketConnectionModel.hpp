#pragma once

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/SocketConnectionModel.hpp"

#include <memory>

namespace mrv {

class AbstractSocketServerContext;
class Clock;
class FrameClock;
class GlobalTimer;
class Random;
class Runtime;
class SaveModel;

/// The game socket without a network, to the game server that runs inside the client for the offline modes.
/// Requests are the same bytes as online; each flush hands the server a buffer of its own. Binary answers are
/// read byte by byte from the server's answer buffer, JSON answers are handed over as objects. Without a server
/// (none could be made) a connection attempt fails with an I/O error. What the client's listeners throw while they
/// read an answer goes to the application's uncaught-error report, not into the server, whose handler goes on.
class LocalSocketConnectionModel : public AbstractSocketConnectionModel {
public:
    LocalSocketConnectionModel();
    ~LocalSocketConnectionModel() override;

    LocalSocketConnectionModel& flush() override;
    LocalSocketConnectionModel& connect(const std::string& host, int port) override;
    LocalSocketConnectionModel& close() override;
    std::size_t bytesAvailable() const override;
    std::uint8_t readByte() override;
    std::shared_ptr<const Json> readResponseJson() override;
    LocalSocketConnectionModel& writeInt(std::int32_t value) override;
    LocalSocketConnectionModel& writeBytes(const ByteBuffer& bytes) override;

    /// The in-process server, or null when none could be made.
    AbstractSocketServerContext* server() const { return server_.get(); }

    void init() override;
    void dispose() override;
    void disposeWithAllChildren() override { dispose(); }

protected:
    /// Makes the server context from the server's own factory, which holds the four values it is given.
    virtual std::shared_ptr<AbstractSocketServerContext> createServer(AppFactory& serverFactory);

private:
    void onServerConnect() { deliver(SocketConnectionModelMessage::CONNECTED); }
    void onServerResponse() { deliver(SocketConnectionModelMessage::DATA_RECEIVED); }
    void onServerJsonResponse() { deliver(SocketConnectionModelMessage::JSON_DATA_RECEIVED); }
    void onServerDisconnect() { deliver(SocketConnectionModelMessage::DISCONNECTED); }
    void deliver(const MessageType& type);

    Autowired<IAppModelImmutable> appModel_{this};
    Autowired<Runtime> nativeStage_{this, "nativeStage", orElse()};
    Autowired<std::string> baseAssetsPath_{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    // Handed on to the server, which has a factory of its own.
    Autowired<SaveModel> localSaveModel_{this, "localSaveModel", orElse()};
    Autowired<FrameClock> frameClock_{this, orElse()};
    Autowired<Clock> clock_{this, orElse()};
    Autowired<Random> random_{this, orElse()};
    Autowired<GlobalTimer> globalTimer_{this, orElse()};
    Autowired<std::string> applicationFolder_{this, "applicationFolder", orElse(std::string())};
    Autowired<std::string> storageFolder_{this, "storageFolder", orElse(std::string())};

    ByteArrayEx bytes_;
    std::shared_ptr<AppFactory> serverFactory_;
    std::shared_ptr<AbstractSocketServerContext> server_;
};

} // namespace mrv
