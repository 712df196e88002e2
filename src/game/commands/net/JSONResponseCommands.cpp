/*
 * Brings answers from both transports into one latest-response model, from which the handler base
 * picks its hook. The storing command has to run before the handler, because the base reads the
 * model and not the transport. Each storing command sets one source, socket action or HTTP
 * service, and clears the other, so the two never stand together afterwards.
 */
#include "game/commands/net/JSONResponseCommands.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

void CommonSocketJSONResponseCommand::execute() {
    // The in-process server's object is shared as it is, with no trip through text.
    if (const std::shared_ptr<const Json>& object = socket->sharedResponseJson()) {
        latestResponseModel->setJSONObject(object);
    } else {
        std::string text;
        try {
            text = readJsonUTF();
        } catch (const ByteBufferError& e) {
            // The error is only logged; the store below still runs, so the unreadable frame is
            // recorded as the latest answer too.
            log("CommonSocketJSONResponseCommand", "Unreadable answer of action {}: {}", responseActionId(), e.what());
        }
        latestResponseModel->setJSONString(text);
    }
    latestResponseModel->setHTTPService(nullptr);
    latestResponseModel->setSocketAction(&SocketAction::fromId(responseActionId()));
}

void CommonHTTPJSONResponseCommand::execute() {
    latestResponseModel->setJSONString(httpModel->data());
    latestResponseModel->setSocketAction(nullptr);
    latestResponseModel->setHTTPService(&HTTPService::fromURL(httpModel->url()));
}

void AbstractHandleJSONResponseCommand::execute() {
    // Results are compared by address with the shared constants; a null result falls through to
    // the unknown hook.
    const ResponseResult* result = latestResponseModel->result();
    if (result == &ResponseResult::SUCCESS)
        handleSuccessResult();
    else if (result == &ResponseResult::FAIL)
        handleFailResult();
    else
        handleUnknownResult();
}

void AbstractHandleJSONResponseCommand::handleSuccessResult() { throw std::logic_error("Override"); }

void AbstractHandleJSONResponseCommand::handleUnknownResult() { throw std::logic_error("Override"); }

const Json& AbstractHandleJSONResponseCommand::responseData() const {
    // Static, so that the returned reference stays valid after the call.
    static const Json empty = Json::object();
    const auto& json = latestResponseModel->json();
    return json ? *json : empty;
}

} // namespace mrv
