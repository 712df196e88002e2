/*
 * Maps service paths to their rows, reads configured base addresses and masks access keys in text.
 * The leaderboard key is one value shared by the whole process, and url() appends it on each call,
 * so fromURL() finds that row only by a path that ends in the key set at the time.
 */
#include "game/models/communicators/http/HTTPService.hpp"

#include "core/common/EnumError.hpp"

namespace mrv {

namespace {

std::string& leadersKey() {
    static std::string key;
    return key;
}

} // namespace

std::string HTTPService::url() const {
    std::string path(path_);
    if (this == &GET_LEADERS) path += leadersKey();
    return path;
}

const std::vector<const HTTPService*>& HTTPService::all() {
    static const std::vector<const HTTPService*> rows{
        &GOOGLE_AUTH, &REGISTER,           &GET_SOCKET_SERVERS,  &GET_LEADERS,
        &SUPPORT,     &LOG_TUTORIAL_STATS, &LOG_TUTORIAL_LAUNCH, &LOG_MISSION_PROGRESS};
    return rows;
}

const HTTPService& HTTPService::fromURL(std::string_view url) {
    for (const HTTPService* row : all())
        if (row->url() == url) return *row;
    throw EnumError("Invalid enum url: " + redactAuthKey(url));
}

void HTTPService::setLeadersAuthKey(std::string key) { leadersKey() = std::move(key); }

std::string HTTPService::redactAuthKey(std::string_view url) {
    constexpr std::string_view query = "authKey=";
    std::string out(url);
    // Masks every occurrence: "a?authKey=abc&x=1" becomes "a?authKey=***&x=1". Without a following
    // "&" the value runs to the end of the text, and an empty value stays empty.
    for (std::size_t at = out.find(query); at != std::string::npos; at = out.find(query, at + 1)) {
        const std::size_t from = at + query.size();
        const std::size_t to = std::min(out.find('&', from), out.size());
        if (to > from) out.replace(from, to - from, "***");
    }
    return out;
}

const APIServerType& APIServerType::fromType(std::string_view name) {
    // The match is exact and case-sensitive: "DEV" is found, "dev" throws.
    for (const APIServerType* type : {&PROD, &DEV, &UNDEFINED, &CUSTOM})
        if (type->name() == name) return *type;
    throw EnumError("Invalid enum type: " + std::string(name));
}

APIServerBaseURLVo::APIServerBaseURLVo(Json entry)
    : AbstractVo(std::move(entry)) {
    JsonReader r = reader();
    id_ = r.int32("id");
    type_ = &APIServerType::fromType(r.str("type"));
    url_ = r.str("url");
}

} // namespace mrv
