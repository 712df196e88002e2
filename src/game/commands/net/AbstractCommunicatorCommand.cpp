/*
 * Builds socket requests in the buffer that the socket model holds and sends them under an action
 * id. A command either calls the write functions in wire order and then `sendRequest`, or gives a
 * whole body to `sendBody`, which sends it or takes it back. Both ways ask `actionAllows` before
 * touching the buffer. JSON requests go through `sendBody` too.
 */
#include "game/commands/net/AbstractCommunicatorCommand.hpp"

#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void AbstractCommunicatorCommand::writeByte(std::int32_t value) {
    // Only the low eight bits are kept: 200 goes out as the byte that reads back as -56.
    if (actionAllows()) socket->requestBytes().writeInt8(static_cast<std::int8_t>(value));
}

void AbstractCommunicatorCommand::writeInt(std::int32_t value) {
    if (actionAllows()) socket->requestBytes().writeInt32(value);
}

void AbstractCommunicatorCommand::writeFloat(double value) {
    if (actionAllows()) socket->requestBytes().writeFloat32(value);
}

void AbstractCommunicatorCommand::writeDouble(double value) {
    if (actionAllows()) socket->requestBytes().writeFloat64(value);
}

void AbstractCommunicatorCommand::writeUTF(const std::string& text) {
    if (actionAllows()) socket->requestBytes().writeUtf(text);
}

void AbstractCommunicatorCommand::writeBytes(const ByteBuffer& bytes) {
    if (actionAllows()) socket->requestBytes().writeBytes(bytes.bytes());
}

void AbstractCommunicatorCommand::sendRequest(std::int32_t actionId) {
    // `actionAllows` is asked again here, so an override must give the same answer from the first
    // write to the send; otherwise part of a body could be left behind or left out.
    if (actionAllows()) socket->sendRequest(actionId);
}

bool AbstractCommunicatorCommand::sendBody(std::int32_t actionId, const std::function<void(ByteArrayEx&)>& write) {
    if (!actionAllows()) return false;
    ByteArrayEx& body = socket->requestBytes();
    // The buffer may already hold bytes, so the start of this body is remembered for the rollback.
    const std::size_t start = body.length();
    try {
        body.setPosition(start);
        write(body);
    } catch (const ByteBufferError& e) {
        // With 4 bytes there before and 10 written when the error came, length and position both
        // return to 4, and the next request does not begin with the remains of this one.
        body.setLength(start);
        body.setPosition(start);
        log("AbstractCommunicatorCommand", "Request {} not sent: {}", actionId, e.what());
        return false;
    }
    socket->sendRequest(actionId);
    return true;
}

bool AbstractCommunicatorCommand::sendJsonRequest(std::int32_t actionId, const Json& object,
                                                  std::optional<double> stamp) {
    if (logRequest) logJson(object);
    return sendBody(actionId, [&](ByteArrayEx& body) {
        // The stamp takes eight bytes and must precede the text.
        if (stamp) body.writeFloat64(*stamp);
        writeJsonRequestText(body, object);
    });
}

void AbstractCommunicatorCommand::logJson(const Json& object) const {
    if (logRequest) logcmd("AbstractCommunicatorCommand", "{}", redactPasswords(object).dump(2));
}

void AbstractCommunicatorCommand::logString(const std::string& text) const {
    if (logRequest) logcmd("AbstractCommunicatorCommand", "{}", text);
}

} // namespace mrv
