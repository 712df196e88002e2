#pragma once
// Base of every command that talks to a server: it is given both communicators, the request-record factory,
// the command mapper and the app model, and reads the current socket answer and writes the next socket request
// through small functions. Commands that act for the player override `actionAllows`, so that their request is
// written and sent only in the modes where the server needs it.

#include "core/mvc/command/CommandMapper.hpp"
#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace mrv {

class AbstractCommunicatorCommand : public AbstractAppCommand {
protected:
    // Reading the current socket answer, positioned after its action id; big-endian throughout.
    std::int32_t responseActionId() const { return socket->responseActionId(); }
    std::int8_t readByte() const { return socket->responseBytes().readInt8(); }
    std::int32_t readInt() const { return socket->responseBytes().readInt32(); }
    double readFloat() const { return socket->responseBytes().readFloat32(); }
    double readDouble() const { return socket->responseBytes().readFloat64(); }
    std::string readUTF() const { return socket->responseBytes().readUtf(); }
    std::string readJsonUTF() const { return socket->responseBytes().readJsonUTF(); }
    std::size_t bytesAvailable() const { return socket->responseBytes().bytesAvailable(); }
    /// The in-process server's answer object; null for a frame of the remote server.
    const Json* responseJson() const { return socket->responseJson(); }

    // Writing the next request into the socket's request buffer; nothing when `actionAllows` refuses.
    void writeByte(std::int32_t value);
    void writeInt(std::int32_t value);
    void writeFloat(double value);
    void writeDouble(double value);
    void writeUTF(const std::string& text);
    void writeBytes(const ByteBuffer& bytes);
    void sendRequest(std::int32_t actionId);
    /// Writes a whole body through `write` and sends it. A body that cannot be framed (a list over 127 entries,
    /// a text over 65,535 bytes) is logged and nothing of it goes out; answers whether it was sent.
    bool sendBody(std::int32_t actionId, const std::function<void(ByteArrayEx&)>& write);
    /// A JSON body: the stamp when given, then the object's text.
    bool sendJsonRequest(std::int32_t actionId, const Json& object, std::optional<double> stamp = std::nullopt);

    virtual bool actionAllows() const { return true; }

    void connect(const std::string& address, int port) { socket->connect(address, port); }
    void disconnect(bool silent = false) { socket->disconnect(silent); }

    /// Write to the command log channel while `logRequest` holds; passwords are hidden.
    void logJson(const Json& object) const;
    void logString(const std::string& text) const;

    Autowired<IAppModel> appModel{this};
    /// The context's mapper, for running further commands directly, where the context maps it.
    Autowired<ICommandMapper> commandMapper{this, orElse()};
    Autowired<ISocketCommunicatorModel> socket{this};
    Autowired<IHTTPCommunicatorModel> httpModel{this};
    Autowired<IAppFactory> communicatorVoPoolFactory{this, "communicatorVoPoolFactory"};
    Autowired<IAppFactory> factory{this};
    bool logRequest = true;
};

} // namespace mrv
