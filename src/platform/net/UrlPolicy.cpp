/*
 * Sorts an address into a network target or a file target, or refuses it with a reason. resolveUrl
 * is the entry: an address with a scheme goes to checkNetwork, which parses it with libcurl and
 * applies the policy, and other addresses are treated as paths under the application folder.
 * redirectAllowed sends the new address through the same network check. The remaining functions
 * prepare text for logs and form fields, and no function here opens a file or a connection.
 */
#include "platform/net/UrlPolicy.hpp"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <memory>

namespace mrv {

namespace {

void setWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Gives the scheme in lower case and the host, or nullopt when libcurl cannot parse the address.
// With no flags set, libcurl also refuses an address without a scheme and schemes it does not
// support.
std::optional<UrlParts> parseNetworkUrl(std::string_view address) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url) return std::nullopt;
    std::string text(address);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    UrlParts parts;
    char* value = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &value, 0) != CURLUE_OK) return std::nullopt;
    parts.scheme = value;
    // libcurl allocates each returned string, so it is copied first and then released with
    // curl_free.
    curl_free(value);
    value = nullptr;
    if (curl_url_get(url.get(), CURLUPART_HOST, &value, 0) != CURLUE_OK) return std::nullopt;
    parts.host = value;
    curl_free(value);
    std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return parts;
}

bool hasScheme(std::string_view address) {
    auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
    return std::all_of(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

std::optional<UrlTarget> checkNetwork(const UrlPolicy& policy, std::string_view address, std::string* why) {
    auto parts = parseNetworkUrl(address);
    if (!parts) {
        setWhy(why, "not a valid address");
        return std::nullopt;
    }
    if (parts->scheme != "https" && parts->scheme != "http") {
        setWhy(why, "scheme " + parts->scheme + " is not allowed");
        return std::nullopt;
    }
    // Only plain HTTP depends on the host; HTTPS passes here for any host.
    if (parts->scheme == "http" && !policy.allowPlainHttp && !isLoopbackHost(parts->host)) {
        setWhy(why, "plain HTTP is allowed only to this machine");
        return std::nullopt;
    }
    UrlTarget target;
    target.kind = UrlTarget::Kind::Http;
    target.url = std::string(address);
    target.scheme = parts->scheme;
    return target;
}

} // namespace

bool isLoopbackHost(std::string_view host) {
    // libcurl returns an IPv6 host in its brackets, hence the two spellings of ::1.
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    // 127.a.b.c in dotted decimal.
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    int digits = 0;
    for (char c : host) {
        if (c == '.') {
            if (digits == 0) return false;
            ++dots;
            digits = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (++digits > 3) return false;
        } else {
            return false;
        }
    }
    return dots == 3 && digits > 0;
}

std::optional<UrlTarget> resolveUrl(const UrlPolicy& policy, std::string_view address, std::string* why) {
    if (address.empty()) {
        setWhy(why, "empty address");
        return std::nullopt;
    }
    if (hasScheme(address)) return checkNetwork(policy, address, why);
    if (address.starts_with("//")) {
        setWhy(why, "an address without a scheme");
        return std::nullopt;
    }
    // Query and fragment are no part of a file name: "a.png?v=2" names a.png.
    std::string_view path = address.substr(0, address.find_first_of("?#"));
    std::filesystem::path relative(path);
    if (relative.is_absolute() || path.starts_with("/")) {
        setWhy(why, "an absolute file path");
        return std::nullopt;
    }
    // Works on the text alone, without touching the disk. "a/../b.png" becomes "b.png" and is
    // accepted, while "a/../../b.png" becomes "../b.png" and is refused; after normalising, a
    // leading ".." is the sign of a climb.
    std::filesystem::path normal = relative.lexically_normal();
    // The emptiness test comes first because an empty path has no first component to dereference.
    if (!normal.empty() && *normal.begin() == "..") {
        setWhy(why, "the address climbs out of the application folder");
        return std::nullopt;
    }
    UrlTarget target;
    target.kind = UrlTarget::Kind::File;
    target.file = (policy.appFolder / normal).lexically_normal();
    return target;
}

bool redirectAllowed(const UrlPolicy& policy, const UrlTarget& from, std::string_view to, std::string* why) {
    if (from.kind != UrlTarget::Kind::Http) return false;
    auto next = checkNetwork(policy, to, why);
    if (!next) return false;
    // Refuses a change in either direction, even from http to https and even when the policy
    // allows plain HTTP.
    if (next->scheme != from.scheme) {
        setWhy(why, "a redirect from " + from.scheme + " to " + next->scheme);
        return false;
    }
    return true;
}

std::string addressForLog(std::string_view address) {
    std::string out(address.substr(0, address.find_first_of("?#")));
    if (auto start = out.find("://"); start != std::string::npos) {
        std::size_t hostEnd = out.find('/', start + 3);
        // Searching backwards from the end of the host finds the last @ of the user part and
        // leaves an @ in the path alone.
        std::size_t at = out.rfind('@', hostEnd == std::string::npos ? out.size() : hostEnd);
        if (at != std::string::npos && at > start) out.erase(start + 3, at - start - 2);
    }
    return out;
}

std::string urlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A negative char is not valid input for isalnum and would give a wrong index into hex.
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(ch);
        } else {
            // A space, 0x20, becomes %20; text in UTF-8 is encoded byte by byte.
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace mrv
