#pragma once
// The common handling of JSON answers: the two commands that the main table runs first for every JSON answer
// of the socket and of HTTP, which store it as the latest response, and the base of the answer handlers, which
// run one hook by its result.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"

namespace mrv {

class AbstractJSONResponseCommand : public AbstractCommunicatorCommand {
protected:
    Autowired<ILatestJSONResponseModel> latestResponseModel{this};
};

/// Stores the current socket answer: the in-process server's object as it is, else the frame's compressed
/// text. A frame whose text cannot be inflated counts as an answer that is no JSON.
class CommonSocketJSONResponseCommand final : public AbstractJSONResponseCommand {
public:
    void execute() override;
};

/// Stores the HTTP communicator's last answer under the service of its path.
class CommonHTTPJSONResponseCommand final : public AbstractJSONResponseCommand {
public:
    void execute() override;
};

/// Base of the JSON answer handlers: SUCCESS runs `handleSuccessResult`, FAIL `handleFailResult`, anything else
/// `handleUnknownResult`. An unhandled success or unknown result throws std::logic_error "Override".
class AbstractHandleJSONResponseCommand : public AbstractCommunicatorCommand {
public:
    void execute() override;

protected:
    virtual void handleSuccessResult();
    virtual void handleFailResult() {}
    virtual void handleUnknownResult();
    /// The answer's object; an empty object when none is stored.
    const Json& responseData() const;

    Autowired<ILatestJSONResponseModel> latestResponseModel{this};
};

} // namespace mrv
