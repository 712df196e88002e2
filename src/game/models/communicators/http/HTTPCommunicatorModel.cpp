/*
 * Posts requests to the selected base address and reports their outcome by messages. The public
 * senders differ in body and content type and all end in post(), which records a transfer and
 * gives the client a callback; complete() removes that transfer and publishes the result through
 * url_ and data_. While an awaited request is pending, post() turns down every further send,
 * whether or not that one would be awaited.
 */
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"

#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

HTTPCommunicatorModel::HTTPCommunicatorModel() = default;
HTTPCommunicatorModel::~HTTPCommunicatorModel() = default;

void HTTPCommunicatorModel::init() {
    // Copied from the setting, so that updateServerUnderMaintenanceFlag() can change the state
    // later without touching the setting.
    underMaintenance_ = *serverUnderMaintenance_;
    if (!leadersAuthKey_->empty()) HTTPService::setLeadersAuthKey(*leadersAuthKey_);
    if (baseURLList_->is_array())
        for (const Json& entry : *baseURLList_)
            list_.emplace_back(entry);
    // With no configured entry the selected address is empty, and post() answers each send with
    // IO_ERROR until an address is set.
    selected_ = list_.empty() ? APIServerBaseURLVo() : list_.front();
}

// The pointer leads into list_, so it holds only as long as that vector is not changed. Null means
// that no entry has the id.
const APIServerBaseURLVo* HTTPCommunicatorModel::getAPIBaseURLById(std::int32_t id) const {
    for (const APIServerBaseURLVo& record : list_)
        if (record.id() == id) return &record;
    return nullptr;
}

HTTPCommunicatorModel& HTTPCommunicatorModel::setBaseURL(APIServerBaseURLVo record) {
    selected_ = std::move(record);
    dispatchMessage(HTTPCommunicatorModelMessage::SELECTED_BASE_URL_CHANGED, {}, true);
    return *this;
}

HTTPCommunicatorModel& HTTPCommunicatorModel::close() {
    if (!waiting_) return *this;
    waiting_ = false;
    // Only awaited transfers are cancelled and removed; those sent without waiting go on and still
    // report their answers.
    std::erase_if(transfers_, [](Transfer& t) {
        if (!t.awaited) return false;
        t.handle.cancel();
        return true;
    });
    return *this;
}

HTTPCommunicatorModel& HTTPCommunicatorModel::sendRequest(const std::string& path, bool waitForResponse) {
    post(path, std::string(), "application/x-www-form-urlencoded", waitForResponse);
    return *this;
}

HTTPCommunicatorModel& HTTPCommunicatorModel::sendRequest2(const std::string& path, const Json& object,
                                                           bool waitForResponse) {
    return sendRequest3(path, FormVariables{{"json", requestJsonText(object)}}, waitForResponse);
}

HTTPCommunicatorModel& HTTPCommunicatorModel::sendRequest3(const std::string& path, const FormVariables& variables,
                                                           bool waitForResponse) {
    post(path, encodeForm(variables), "application/x-www-form-urlencoded", waitForResponse);
    return *this;
}

HTTPCommunicatorModel& HTTPCommunicatorModel::sendRequestWithJsonHeader(const std::string& path, const Json& object,
                                                                        bool waitForResponse) {
    // PRE_REQUEST listeners see the statistics address as the selected one for the length of the send.
    const std::string apiURL = selected_.url();
    // The swap need only last for the call: post() copies the address into the request, so the old
    // one can be put back before the answer arrives.
    selected_.setURL(*statisticsServerBaseURL_);
    headers_.emplace_back("Content-Type", "application/json");
    post(path, requestJsonText(object), "application/json", waitForResponse);
    selected_.setURL(apiURL);
    headers_.clear();
    return *this;
}

HTTPCommunicatorModel& HTTPCommunicatorModel::updateServerUnderMaintenanceFlag(bool value) {
    underMaintenance_ = value;
    return *this;
}

void HTTPCommunicatorModel::post(const std::string& path, std::string body, std::string contentType,
                                 bool waitForResponse) {
    if (waiting_) {
        lognet("HTTPCommunicatorModel", "Cannot send request. Currently waiting for response");
        return;
    }
    // Set before PRE_REQUEST, so that its listeners can read from url() which path is about to be
    // sent.
    url_ = path;
    dispatchMessage(HTTPCommunicatorModelMessage::PRE_REQUEST, {}, true);
    if (selected_.url().empty()) {
        // Without a base address the path alone would name a local file: report the send as failed.
        log("HTTPCommunicatorModel", "No server address for {}", HTTPService::redactAuthKey(path));
        dispatchMessage(HTTPCommunicatorModelMessage::IO_ERROR, {}, true);
        return;
    }
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = selected_.url() + path;
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    // The content type travels in its own request field, set above; copying it from headers_ too
    // would give it twice.
    for (const auto& header : headers_)
        if (header.first != "Content-Type") request.headers.push_back(header);
    lognet("HTTPCommunicatorModel", "Sending request: {}", HTTPService::redactAuthKey(request.url));
    // A list keeps its iterators valid while other transfers come and go, so the callback can hold
    // this one until its own answer arrives.
    auto transfer = transfers_.insert(transfers_.end(), Transfer{{}, path, waitForResponse});
    request.onComplete = [this, transfer](HttpResponse& response) { complete(transfer, response); };
    transfer->handle = http_->send(std::move(request));
    waiting_ = waitForResponse;
}

void HTTPCommunicatorModel::complete(std::list<Transfer>::iterator transfer, HttpResponse& response) {
    // The flag and the path are taken out first, because erasing the transfer destroys both.
    const bool awaited = transfer->awaited;
    url_ = transfer->path;
    transfer->handle.release();
    transfers_.erase(transfer);
    // Cleared before any message goes out, so a listener can send the next awaited request while
    // it handles this answer.
    if (awaited) waiting_ = false;
    if (!response.ok()) {
        lognet("HTTPCommunicatorModel", "Request failed: {}", HTTPService::redactAuthKey(response.message));
        // A failed request leaves data_ as it was: data() still returns the previous answer's body
        // while these two messages are handled.
        dispatchMessage(response.error == HttpError::Refused ? HTTPCommunicatorModelMessage::SECURITY_ERROR
                                                             : HTTPCommunicatorModelMessage::IO_ERROR,
                        {}, true);
        return;
    }
    data_ = response.text();
    dispatchMessage(HTTPCommunicatorModelMessage::PRE_RESPONSE, {}, true);
    dispatchMessage(HTTPCommunicatorModelMessage::RESPONSE, {}, true);
}

void HTTPCommunicatorModel::dispose() {
    if (isDisposed()) return;
    // The callbacks hold this object and iterators into the list, so pending requests are
    // cancelled before the list is emptied.
    for (Transfer& t : transfers_)
        t.handle.cancel();
    transfers_.clear();
    waiting_ = false;
    AbstractAppObjectModelImmutable::dispose();
}

} // namespace mrv
