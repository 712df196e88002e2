#pragma once

#include "game/models/communicators/http/HTTPService.hpp"
#include "platform/net/HttpClient.hpp"

#include <list>
#include <string>
#include <vector>

namespace mrv {

struct HTTPCommunicatorModelMessage {
    static constexpr MessageType PRE_REQUEST{"PRE_REQUEST"};
    static constexpr MessageType PRE_RESPONSE{"PRE_RESPONSE"};
    static constexpr MessageType RESPONSE{"RESPONSE"};
    static constexpr MessageType IO_ERROR{"IO_ERROR"};
    static constexpr MessageType SECURITY_ERROR{"SECURITY_ERROR"};
    static constexpr MessageType SELECTED_BASE_URL_CHANGED{"SELECTED_BASE_URL_CHANGED"};
};

/// The one client of the HTTP API server and the statistics server. Senders name a service path; the address
/// is the selected base address followed by the path. One awaited request at a time; requests sent without
/// waiting (statistics) run beside it. Each send is a transfer of its own with its own path and body, so an
/// answer always reports the path it was asked for. Answers are not parsed here.
class HTTPCommunicatorModel final : public AbstractAppObjectModelImmutable {
public:
    using FormVariables = FormFields;

    HTTPCommunicatorModel();
    ~HTTPCommunicatorModel() override;

    // Read-only side.
    bool isWaitingForResponse() const { return waiting_; }
    /// The path of the answer being delivered, else of the last request.
    const std::string& url() const { return url_; }
    /// The body of the last answer.
    const std::string& data() const { return data_; }
    const std::vector<APIServerBaseURLVo>& apiServerBaseURLList() const { return list_; }
    const APIServerBaseURLVo& apiServerBaseURL() const { return selected_; }
    const APIServerBaseURLVo* getAPIBaseURLById(std::int32_t id) const;
    bool underMaintenance() const { return underMaintenance_; }

    // Writable side.
    HTTPCommunicatorModel& setBaseURL(APIServerBaseURLVo record);
    /// Cancels the awaited request, if any; no message follows.
    HTTPCommunicatorModel& close();
    /// Posts the path with an empty body.
    HTTPCommunicatorModel& sendRequest(const std::string& path, bool waitForResponse = true);
    /// Posts the form variable "json" holding the object's text.
    HTTPCommunicatorModel& sendRequest2(const std::string& path, const Json& object, bool waitForResponse = true);
    HTTPCommunicatorModel& sendRequest3(const std::string& path, const FormVariables& variables,
                                        bool waitForResponse = true);
    /// Posts the object as JSON text to the statistics server.
    HTTPCommunicatorModel& sendRequestWithJsonHeader(const std::string& path, const Json& object,
                                                     bool waitForResponse = true);
    HTTPCommunicatorModel& updateServerUnderMaintenanceFlag(bool value);

    void init() override;
    void dispose() override;

private:
    struct Transfer {
        HttpHandle handle;
        std::string path;
        bool awaited = false;
    };
    void post(const std::string& path, std::string body, std::string contentType, bool waitForResponse);
    void complete(std::list<Transfer>::iterator transfer, HttpResponse& response);

    Autowired<HttpClient> http_{this};
    Autowired<bool> serverUnderMaintenance_{this, "serverUnderMaintenance", orElse(false)};
    Autowired<Json> baseURLList_{this, "httpCommunicatorBaseURLList", orElse(Json::array())};
    Autowired<std::string> statisticsServerBaseURL_{this, "statisticsServerBaseURL", orElse(std::string())};
    Autowired<std::string> leadersAuthKey_{this, "leadersAuthKey", orElse(std::string())};

    std::vector<APIServerBaseURLVo> list_;
    APIServerBaseURLVo selected_;
    std::string url_;
    std::string data_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::list<Transfer> transfers_;
    bool waiting_ = false;
    bool underMaintenance_ = false;
};

using IHTTPCommunicatorModel = HTTPCommunicatorModel;
using IHTTPCommunicatorModelImmutable = const HTTPCommunicatorModel;

} // namespace mrv
