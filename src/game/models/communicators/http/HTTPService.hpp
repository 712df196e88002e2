#pragma once
// The endpoints of the HTTP API server and the statistics server, the kinds of API base address and one
// configured base address.

#include "core/common/Enum.hpp"
#include "game/enums/ResponseType.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

/// One service path with the flags the main and lobby tables read. Every answer is JSON.
class HTTPService final : public Enum {
public:
    static const HTTPService GOOGLE_AUTH;
    static const HTTPService REGISTER;
    static const HTTPService GET_SOCKET_SERVERS;
    static const HTTPService GET_LEADERS;
    static const HTTPService SUPPORT;
    static const HTTPService LOG_TUTORIAL_STATS;
    static const HTTPService LOG_TUTORIAL_LAUNCH;
    static const HTTPService LOG_MISSION_PROGRESS;

    /// The path as senders pass it; GET_LEADERS carries the leaderboard access key at its end.
    std::string url() const;
    const ResponseType& responseType() const { return *responseType_; }
    bool lockApp() const { return lockApp_; }
    bool throwErrorOnFail() const { return throwErrorOnFail_; }

    static const std::vector<const HTTPService*>& all();
    /// The row whose path is exactly `url`; throws EnumError "Invalid enum url: <url>", the access key hidden.
    static const HTTPService& fromURL(std::string_view url);
    /// Completes the GET_LEADERS path; the communicator sets it from the "leadersAuthKey" setting.
    static void setLeadersAuthKey(std::string key);
    /// The text with the value of an "authKey" query replaced, for logs and error texts.
    static std::string redactAuthKey(std::string_view url);

private:
    constexpr HTTPService(std::string_view name, std::string_view path, bool lockApp = true,
                          bool throwErrorOnFail = true)
        : Enum(name)
        , path_(path)
        , responseType_(&ResponseType::JSON)
        , lockApp_(lockApp)
        , throwErrorOnFail_(throwErrorOnFail) {}

    std::string_view path_;
    const ResponseType* responseType_;
    bool lockApp_;
    bool throwErrorOnFail_;
};

// clang-format off
inline constexpr HTTPService HTTPService::GOOGLE_AUTH         {"GOOGLE_AUTH", "/service/google_play/authorize"};
inline constexpr HTTPService HTTPService::REGISTER            {"REGISTER", "/service/android/register", true, false};
inline constexpr HTTPService HTTPService::GET_SOCKET_SERVERS  {"GET_SOCKET_SERVERS", "/service/zones"};
inline constexpr HTTPService HTTPService::GET_LEADERS         {"GET_LEADERS", "/service/statistics/top_frags_users?authKey="};
inline constexpr HTTPService HTTPService::SUPPORT             {"SUPPORT", "/service/support", false, false};
inline constexpr HTTPService HTTPService::LOG_TUTORIAL_STATS  {"LOG_TUTORIAL_STATS", "/statistics/tutorial-flow/save", false, false};
inline constexpr HTTPService HTTPService::LOG_TUTORIAL_LAUNCH {"LOG_TUTORIAL_LAUNCH", "/statistics/tutorial-join-startup/save", false, false};
inline constexpr HTTPService HTTPService::LOG_MISSION_PROGRESS{"LOG_MISSION_PROGRESS", "/statistics/missions/save", false, false};
// clang-format on

class APIServerType final : public Enum {
public:
    static const APIServerType PROD;
    static const APIServerType DEV;
    static const APIServerType UNDEFINED;
    /// An address typed in at run time.
    static const APIServerType CUSTOM;

    /// Throws EnumError "Invalid enum type: <name>".
    static const APIServerType& fromType(std::string_view name);

private:
    constexpr explicit APIServerType(std::string_view name)
        : Enum(name) {}
};

inline constexpr APIServerType APIServerType::PROD{"PROD"};
inline constexpr APIServerType APIServerType::DEV{"DEV"};
inline constexpr APIServerType APIServerType::UNDEFINED{"UNDEFINED"};
inline constexpr APIServerType APIServerType::CUSTOM{"CUSTOM"};

/// One API base address: scheme, host and optional port, no trailing slash.
class APIServerBaseURLVo : public AbstractVo {
public:
    /// The empty record: id 0, no type, no address.
    APIServerBaseURLVo() = default;
    /// From a configuration entry {"id", "type", "url"}; an unknown type throws EnumError.
    explicit APIServerBaseURLVo(Json entry);

    std::int32_t id() const { return id_; }
    const APIServerType* type() const { return type_; }
    const std::string& url() const { return url_; }
    APIServerBaseURLVo& setId(std::int32_t id) {
        id_ = id;
        return *this;
    }
    APIServerBaseURLVo& setType(const APIServerType* type) {
        type_ = type;
        return *this;
    }
    APIServerBaseURLVo& setURL(std::string url) {
        url_ = std::move(url);
        return *this;
    }

private:
    std::int32_t id_ = 0;
    const APIServerType* type_ = nullptr;
    std::string url_;
};

} // namespace mrv
