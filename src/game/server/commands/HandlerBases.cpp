/*
 * Gives the request handlers their common frame: read the request, build an answer, pass it to
 * responseModel. Binary handlers collect the body in helper and put its length in front when
 * passing it, while JSON handlers build responseJson and turn exceptions into a refusal or
 * silence. Subclasses override single steps and call the base version, so the order read, write,
 * pass has to hold: reading sets the userId that writing uses.
 */
#include "game/server/commands/HandlerBases.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

// Gives the caller shared ownership, so the room outlives handlers that drop it meanwhile. The
// cast down from Injectable is unchecked.
std::shared_ptr<WorldRoomModel> AbstractHandleRequestCommand::holdRoom() const {
    return std::static_pointer_cast<WorldRoomModel>(std::shared_ptr<Injectable>(roomModel->shared_from_this()));
}

void AbstractHandleBinaryRequestCommand::execute() {
    readRequestData();
    writeResponseData();
    passResponseBytes();
}

// Clearing comes first because helper is reused between requests. An override has to call this
// before it writes anything of its own.
void AbstractHandleBinaryRequestCommand::writeResponseData() {
    helper.clear();
    helper.writeInt32(getAction().id());
}

void AbstractHandleBinaryRequestCommand::passResponseBytes() {
    responseBytes.clear();
    // The length counts the body from the action id on, without these four bytes: a body of action
    // id and user id alone gives 8.
    responseBytes.writeInt32(static_cast<std::int32_t>(helper.length()));
    responseBytes.writeBytes(helper.bytes());
    responseModel->setResponseBytes(responseBytes);
}

ByteArrayEx& AbstractHandleBinaryRequestCommand::request() const {
    ByteArrayEx* bytes = requestModel->requestBytes();
    if (!bytes) throw std::logic_error("No request is being handled");
    return *bytes;
}

void AbstractHandleRoomPlayerRequestCommand::readRequestData() {
    playerReqVo().setBytes(request());
    userId = playerReqVo().playerId();
}

void AbstractHandleRoomPlayerRequestCommand::writeResponseData() {
    AbstractHandleBinaryRequestCommand::writeResponseData();
    helper.writeInt32(userId);
}

std::shared_ptr<RoomUserModel> AbstractHandleRoomPlayerRequestCommand::actingRoomUser() const {
    return roomModel->getUserById(userId);
}

void AbstractHandleJSONRequestCommand::execute() {
    // Starts from null, which passResponseBytes reads as no answer.
    responseJson = Json();
    try {
        readRequest();
        writeResponse();
    } catch (const std::exception& e) {
        // A failing request is dropped without an answer, except where the client locks itself until the answer
        // comes: there silence would leave it locked for good, so it is refused with a reason that the player
        // reads translated. The exception's own text goes to the log only.
        log("SocketServer", "Request {} failed: {}", getAction().name(), e.what());
        responseJson = Json();
        if (getAction().lockApp())
            responseJson =
                Json{{"actionId", getAction().id()}, {"data", Json{{"result", "ERROR"}, {"reason", refusalReason()}}}};
    }
    // Stands outside the try block, so an exception thrown while passing the answer is not turned
    // into a refusal.
    passResponseBytes();
}

void AbstractHandleJSONRequestCommand::readRequest() {
    ByteArrayEx* bytes = requestModel->requestBytes();
    if (!bytes) throw std::logic_error("No request is being handled");
    // With readPrefix set, eight bytes stand before the text and are read only to be skipped.
    if (readPrefix) bytes->readFloat64();
    std::optional<Json> parsed = parseJson(bytes->readUtf());
    if (!parsed) throw std::runtime_error("Cannot parse request JSON!");
    requestJson = std::move(*parsed);
}

void AbstractHandleJSONRequestCommand::writeResponse() {
    responseJson = Json{{"actionId", getAction().id()}, {"data", Json{{"result", "OK"}}}};
}

void AbstractHandleJSONRequestCommand::passResponseBytes() {
    if (responseJson.is_null()) return;
    Json answer = std::move(responseJson);
    // The member is emptied before the answer is handed over, so it cannot be passed a second
    // time.
    responseJson = Json();
    responseModel->setResponseJson(std::move(answer));
}

} // namespace mrv
