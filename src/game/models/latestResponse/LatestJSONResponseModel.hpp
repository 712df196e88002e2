#pragma once

#include "core/common/Enum.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class HTTPService;
class SocketAction;

/// The outcome of a JSON answer, by the text of its "result" field.
class ResponseResult final : public Enum {
public:
    static const ResponseResult SUCCESS;
    static const ResponseResult FAIL;
    static const ResponseResult UNKNOWN;

    /// "OK" and "ERROR"; anything else (none, "UNKNOWN" included) is UNKNOWN, logged on the debug channel.
    static const ResponseResult& fromName(const std::optional<std::string>& name);

private:
    constexpr explicit ResponseResult(std::string_view name)
        : Enum(name) {}
};

inline constexpr ResponseResult ResponseResult::SUCCESS{"OK"};
inline constexpr ResponseResult ResponseResult::FAIL{"ERROR"};
inline constexpr ResponseResult ResponseResult::UNKNOWN{"UNKNOWN"};

/// The latest JSON answer of either channel, the socket or HTTP, with its source. Guards test its result and
/// source; answer handlers read its body. A binary socket answer leaves it as it is.
class LatestJSONResponseModel final : public AbstractAppObjectModelImmutable {
public:
    static constexpr std::string_view kParseFailure = "Cannot parse response JSON!";

    // Read-only side.
    const ResponseResult* result() const { return result_; }
    const std::optional<std::string>& errorReason() const { return errorReason_; }
    const Json* json() const { return json_.get(); }
    /// The stored object itself, which an in-process server may hand over again.
    const std::shared_ptr<const Json>& sharedJson() const { return json_; }
    const SocketAction* socketAction() const { return socketAction_; }
    const HTTPService* httpService() const { return httpService_; }
    /// A failure is shown as an error alert: a socket answer whose action has the flag, or such a service.
    bool throwErrorOnFail() const;

    // Writable side; every operation returns the record.
    LatestJSONResponseModel& setJSONString(std::string_view text);
    /// Shares the object: an in-process answer is the socket communicator's, read by every handler without a copy.
    LatestJSONResponseModel& setJSONObject(std::shared_ptr<const Json> object);
    LatestJSONResponseModel& setHTTPService(const HTTPService* service);
    LatestJSONResponseModel& setSocketAction(const SocketAction* action);
    LatestJSONResponseModel& clear();

private:
    void store(std::shared_ptr<const Json> value, std::string_view raw);

    const ResponseResult* result_ = nullptr;
    std::optional<std::string> errorReason_;
    std::shared_ptr<const Json> json_;
    const SocketAction* socketAction_ = nullptr;
    const HTTPService* httpService_ = nullptr;
};

using ILatestJSONResponseModel = LatestJSONResponseModel;
using ILatestJSONResponseModelImmutable = const LatestJSONResponseModel;

/// A copy of the object with every "password" value hidden, at any depth: answers and requests are logged,
/// passwords never.
Json redactPasswords(const Json& object);

} // namespace mrv
