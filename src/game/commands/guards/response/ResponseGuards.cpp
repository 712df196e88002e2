/*
 * Answers which response is being handled by comparing ids, paths or enum objects held by the
 * communicator and latest-response models. The socket and HTTP bases read the communicators, while
 * the result guards read the last JSON answer, so those depend on that model having been filled
 * first.
 */
#include "game/commands/guards/response/ResponseGuards.hpp"

#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"

namespace mrv {

std::int32_t AbstractSocketResponseGuards::responseActionId() const { return socketModel->responseActionId(); }

const std::string& AbstractHTTPResponseGuards::responseURL() const { return httpModel->url(); }

// The whole string must match, so an extra query or a trailing slash would make this false.
bool RegisterPlayerResponseGuards::allows() const { return responseURL() == HTTPService::REGISTER.url(); }

bool RegisterGooglePlayerResponseGuards::allows() const { return responseURL() == HTTPService::GOOGLE_AUTH.url(); }

bool SocketServerListResponseGuards::allows() const { return responseURL() == HTTPService::GET_SOCKET_SERVERS.url(); }

bool LeaderListResponseGuards::allows() const { return responseURL() == HTTPService::GET_LEADERS.url(); }

bool LatestSocketResponseIsJSONGuards::allows() const {
    // Response types are shared objects, so identity is tested by address.
    return &SocketAction::fromId(responseActionId()).responseType() == &ResponseType::JSON;
}

bool LatestHTTPResponseIsJSONGuards::allows() const {
    return &HTTPService::fromURL(responseURL()).responseType() == &ResponseType::JSON;
}

// The result is a pointer that is null until an answer is stored, and null equals neither SUCCESS
// nor FAIL.
bool LatestResponseSuccessGuards::allows() const { return latestResponseModel->result() == &ResponseResult::SUCCESS; }

bool LatestResponseFailGuards::allows() const { return latestResponseModel->result() == &ResponseResult::FAIL; }

bool LatestResponseFailOrUnknownGuards::allows() const {
    const ResponseResult* result = latestResponseModel->result();
    // This is not the negation of the success guard: with a null result both refuse.
    return result == &ResponseResult::FAIL || result == &ResponseResult::UNKNOWN;
}

bool LatestSocketResponseThrowErrorOnFailGuards::allows() const {
    const SocketAction* action = latestResponseModel->socketAction();
    // A null action refuses, so an answer that has none is not treated as an error here.
    return action && action->throwErrorOnFail();
}

bool LatestHTTPResponseThrowErrorOnFailGuards::allows() const {
    const HTTPService* service = latestResponseModel->httpService();
    return service && service->throwErrorOnFail();
}

} // namespace mrv
