#pragma once
// Asynchronous HTTP over one curl multi handle, polled on the event thread: poll() moves every
// transfer on without blocking and runs the callbacks of those that progressed or ended. The same
// client loads relative addresses from the application folder, so that a caller loads "./x" and
// "https://host/x" alike. Every address and every redirect passes the UrlPolicy.

#include "platform/net/UrlPolicy.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace mrv {

inline constexpr std::size_t kDefaultMaxResponseBytes = 32u * 1024u * 1024u;

enum class HttpMethod { Get, Post };

enum class HttpError {
    None,
    Refused,  ///< the policy refused the address or a redirect
    Network,  ///< no answer: resolving, connecting, TLS or transfer failed
    TooLarge, ///< the body passed the request's size cap
    NotFound, ///< a relative address whose file is missing or unreadable
    TimedOut, ///< the request's own time-out, when it has one
};

struct HttpResponse {
    HttpError error = HttpError::None;
    /// The HTTP status of the last answer; 0 when none came and for files.
    int status = 0;
    std::vector<std::uint8_t> body;
    /// Why it failed, for the log.
    std::string message;
    /// The address finally answered, after redirects.
    std::string url;

    /// The transport worked. The status is left to the caller: error pages are answers too.
    bool ok() const { return error == HttpError::None; }
    /// The transport worked and the status, where there is one, is a success.
    bool succeeded() const { return ok() && (status == 0 || (status >= 200 && status < 300)); }
    /// Why it did not succeed, for the log: the transport's message, or the status of an error page.
    std::string failure() const { return ok() ? "HTTP status " + std::to_string(status) : message; }
    std::string text() const { return {body.begin(), body.end()}; }
};

struct HttpProgress {
    std::uint64_t loaded = 0;
    std::optional<std::uint64_t> total;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    /// None: no time-out of our own.
    std::optional<std::int64_t> timeoutMs;
    /// Ends the transfer (TimedOut) when connecting, or receiving any byte, takes longer than this;
    /// counted in whole seconds. None: a stalled transfer waits for ever.
    std::optional<std::int64_t> stallTimeoutMs;
    std::size_t maxBytes = kDefaultMaxResponseBytes;
    /// Asks for the body from this byte on (a range request); 0 asks for all of it.
    std::uint64_t rangeFrom = 0;
    std::function<void(const HttpProgress&)> onProgress;
    std::function<void(HttpResponse&)> onComplete;
};

/// Form fields in order, encoded as application/x-www-form-urlencoded.
using FormFields = std::vector<std::pair<std::string, std::string>>;
std::string encodeForm(const FormFields& fields);

class HttpClient;

/// Owns one transfer: cancelling or destroying it stops the transfer, and its callbacks never run
/// afterwards. Outliving the client is safe.
class HttpHandle {
public:
    HttpHandle() = default;
    HttpHandle(HttpHandle&& other) noexcept { *this = std::move(other); }
    HttpHandle& operator=(HttpHandle&& other) noexcept;
    HttpHandle(const HttpHandle&) = delete;
    HttpHandle& operator=(const HttpHandle&) = delete;
    ~HttpHandle() { cancel(); }

    void cancel();
    /// True while the transfer runs and its completion has not been delivered.
    bool active() const;
    /// Lets the transfer run on unowned: it completes whatever happens to this handle.
    void release();

private:
    friend class HttpClient;
    struct Shared;
    HttpHandle(std::weak_ptr<Shared> client, std::uint64_t id)
        : client_(std::move(client))
        , id_(id) {}
    std::weak_ptr<Shared> client_;
    std::uint64_t id_ = 0;
};

class HttpClient {
public:
    explicit HttpClient(UrlPolicy policy);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a transfer. Failures, refusals included, are reported through onComplete on a
    /// later poll, never by the call itself.
    [[nodiscard]] HttpHandle send(HttpRequest request);

    [[nodiscard]] HttpHandle get(std::string url, std::function<void(HttpResponse&)> onComplete);
    [[nodiscard]] HttpHandle postForm(std::string url, const FormFields& fields,
                                      std::function<void(HttpResponse&)> onComplete);
    [[nodiscard]] HttpHandle postJson(std::string url, std::string jsonText,
                                      std::function<void(HttpResponse&)> onComplete);

    /// Moves every transfer on without blocking and runs the callbacks that are due.
    void poll();
    /// Sleeps until a transfer has something to do or `timeoutMs` passed. For worker threads
    /// that fetch synchronously, never for the event thread.
    void wait(int timeoutMs);
    /// Transfers that have not completed.
    std::size_t activeCount() const;
    const UrlPolicy& policy() const;

private:
    std::shared_ptr<HttpHandle::Shared> shared_;
};

} // namespace mrv
