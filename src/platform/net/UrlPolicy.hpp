#pragma once
// Which addresses the game may load from, and how a relative address is found. A relative
// address names a file below the application folder. Outside addresses must be verified HTTPS;
// plain HTTP goes only to this machine unless a setting allows it. A redirect keeps its scheme
// and passes the same test.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

struct UrlPolicy {
    std::filesystem::path appFolder;
    /// Plain HTTP to other hosts than this machine (off in shipped builds).
    bool allowPlainHttp = false;
};

/// Where an address leads: a file below the application folder or a network address.
struct UrlTarget {
    enum class Kind { File, Http };
    Kind kind = Kind::File;
    std::filesystem::path file; ///< for File
    std::string url;            ///< for Http: the address as given
    std::string scheme;         ///< "http" or "https" for Http
};

/// The target of `address`, or nullopt with `why` set when the policy refuses it: an unknown
/// scheme, plain HTTP to another host, an absolute file path, or a relative one that climbs out
/// of the application folder.
std::optional<UrlTarget> resolveUrl(const UrlPolicy& policy, std::string_view address, std::string* why = nullptr);

/// Whether a redirect from `from` (already accepted) to `to` may be followed.
bool redirectAllowed(const UrlPolicy& policy, const UrlTarget& from, std::string_view to, std::string* why = nullptr);

/// True for "localhost", 127.0.0.0/8 and ::1.
bool isLoopbackHost(std::string_view host);

/// The address without its query, fragment and user part, which may carry keys: the form in
/// which addresses are logged.
std::string addressForLog(std::string_view address);

/// Percent-encoding of everything but the unreserved characters (RFC 3986), for form fields.
std::string urlEncode(std::string_view text);

} // namespace mrv
