/*
 * Holds one answer at a time together with the channel it came from. Both body setters end in
 * store(), which first clears the whole record, source included, and then derives the result and
 * reason from the body. The source must therefore be set after the body, or it is lost.
 */
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"

#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

const ResponseResult& ResponseResult::fromName(const std::optional<std::string>& name) {
    if (name == "OK") return SUCCESS;
    if (name == "ERROR") return FAIL;
    logd("ResponseResult", "Unknown result name: {}", name.value_or("null"));
    return UNKNOWN;
}

// A socket action decides alone, even if a service is set too; with neither source the answer is
// false.
bool LatestJSONResponseModel::throwErrorOnFail() const {
    if (socketAction_) return socketAction_->throwErrorOnFail();
    return httpService_ && httpService_->throwErrorOnFail();
}

LatestJSONResponseModel& LatestJSONResponseModel::setJSONString(std::string_view text) {
    std::optional<Json> parsed = parseJson(text);
    // Text that fails to parse becomes a null pointer, which store() records as a failure; the raw
    // text is passed on only for its size.
    store(parsed ? std::make_shared<const Json>(std::move(*parsed)) : nullptr, text);
    return *this;
}

LatestJSONResponseModel& LatestJSONResponseModel::setJSONObject(std::shared_ptr<const Json> object) {
    store(std::move(object), {});
    return *this;
}

void LatestJSONResponseModel::store(std::shared_ptr<const Json> value, std::string_view raw) {
    // The value parameter holds its own reference, so storing the model's own sharedJson() again
    // survives this clear.
    clear();
    // Valid JSON that is a bare number, text or boolean fails too: only an object or array is
    // kept, and otherwise json() stays null.
    if (!value || !value->is_structured()) {
        result_ = &ResponseResult::FAIL;
        errorReason_ = std::string(kParseFailure);
        // Text that is no JSON is not logged: it may hold a password that cannot be found to hide.
        if (value)
            logd("LatestJSONResponseModel", "{} {}", kParseFailure, value->dump());
        else
            logd("LatestJSONResponseModel", "{} ({} bytes of text)", kParseFailure, raw.size());
        return;
    }
    // The value is moved first, so the reader must be built on the member.
    json_ = std::move(value);
    JsonReader reader(*json_);
    const Json& result = reader.at("result");
    // A result that is not text counts as absent and becomes UNKNOWN, not FAIL.
    result_ = &ResponseResult::fromName(result.is_string() ? std::optional(result.get<std::string>()) : std::nullopt);
    const Json& reason = reader.at("reason");
    if (reason.is_string()) errorReason_ = reason.get<std::string>();
}

LatestJSONResponseModel& LatestJSONResponseModel::setHTTPService(const HTTPService* service) {
    httpService_ = service;
    return *this;
}

LatestJSONResponseModel& LatestJSONResponseModel::setSocketAction(const SocketAction* action) {
    socketAction_ = action;
    return *this;
}

LatestJSONResponseModel& LatestJSONResponseModel::clear() {
    result_ = nullptr;
    errorReason_.reset();
    json_.reset();
    socketAction_ = nullptr;
    httpService_ = nullptr;
    return *this;
}

Json redactPasswords(const Json& object) {
    Json copy = object;
    // The lambda receives itself as a parameter in order to recurse. A null password stays null,
    // while any other value, even a whole object, is replaced without being entered.
    auto walk = [](auto& self, Json& node) -> void {
        if (node.is_object()) {
            for (auto& [key, value] : node.items()) {
                if (key == "password" && !value.is_null())
                    value = "***";
                else
                    self(self, value);
            }
        } else if (node.is_array()) {
            for (Json& item : node)
                self(self, item);
        }
    };
    walk(walk, copy);
    return copy;
}

} // namespace mrv
