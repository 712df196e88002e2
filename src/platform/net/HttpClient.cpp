/*
 * Runs HTTP transfers and local file loads through one map of transfers, keyed by id. send()
 * resolves the address under the policy, then starts a curl handle or stores a ready answer.
 * poll() lets curl work, turns ended transfers into answers through finish(), reads files, and
 * only then runs the callers' callbacks. The client owns this state and handles refer to it
 * weakly. It has no locks, so a client and its handles belong on one thread.
 */
#include "platform/net/HttpClient.hpp"

#include "platform/runtime/Log.hpp"

#include <csignal>
#include <curl/curl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

namespace mrv {

namespace {

// Eight redirects are followed, so a transfer makes at most nine requests. A ninth redirect
// reaches the caller as an ordinary answer with its 3xx status.
constexpr int kMaxRedirects = 8;

// The once_flag matters because clients may be built on several threads at the same moment:
// fetchUrl makes one per call.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // A peer that closes mid-write must give an error, not end the game: with no signal
        // handlers of curl's own (CURLOPT_NOSIGNAL), the TLS layer's writes could raise SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
    });
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

std::string encodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += urlEncode(name);
        out.push_back('=');
        out += urlEncode(value);
    }
    return out;
}

// One request, from send() until its answer is delivered. curl keeps raw pointers to this object
// and to errorText, so it must stay at one address; holding it by unique_ptr ensures that while
// the map changes.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request;
    UrlTarget target;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<std::uint8_t> body;
    bool tooLarge = false;
    std::uint64_t loaded = 0;
    std::optional<std::uint64_t> total;
    std::uint64_t reported = 0;
    int redirects = 0;
    char errorText[CURL_ERROR_SIZE] = {};
    /// Set when the answer is known without curl (files, refusals): delivered on the next poll.
    std::optional<HttpResponse> early;

    // The easy handle must already be out of the multi handle here. The header list is freed last
    // because curl uses it without copying it.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct HttpHandle::Shared {
    UrlPolicy policy;
    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::uint64_t nextId = 1;
    // Set by the client's destructor. A poll() still on the stack keeps this state alive and stops
    // when it sees the flag.
    bool closed = false;

    void remove(std::uint64_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        if (it->second->easy) curl_multi_remove_handle(multi, it->second->easy);
        transfers.erase(it);
    }

    bool startCurl(Transfer& t);
    void finish(Transfer& t, CURLcode code);
    void loadFile(Transfer& t);
};

namespace {

// Refuses the chunk that would pass the cap: with a cap of 100 and 90 bytes held, 10 more fit and
// 11 do not. Returning less than n makes curl end the transfer with a write error, and tooLarge
// lets finish() tell that from a network failure.
size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->request.maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    // Only recorded here: callbacks run from poll(), where they may cancel and start transfers.
    auto* t = static_cast<Transfer*>(user);
    t->loaded = static_cast<std::uint64_t>(dlNow);
    if (dlTotal > 0) t->total = static_cast<std::uint64_t>(dlTotal);
    return 0;
}

} // namespace

// Serves the first request and each redirect hop alike, so all options are set anew and the
// previous hop's body and counts are dropped. On false no completion message will come from curl,
// so the caller must supply the answer itself.
bool HttpHandle::Shared::startCurl(Transfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_reset(t.easy);
    } else {
        t.easy = curl_easy_init();
        if (!t.easy) return false;
    }
    if (t.headers) {
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }
    t.body.clear();
    t.loaded = 0;
    t.total.reset();
    t.reported = 0;
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, t.target.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by finish(), which puts each hop through the policy.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    // curl reads 0 as no time-out, so 0 or less becomes 1 ms. Each redirect hop gets the full time
    // again.
    if (r.timeoutMs)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(*r.timeoutMs, 1)));
    if (r.stallTimeoutMs) {
        // Rounds up to whole seconds, at least one: 1500 ms gives 2, 20000 gives 20 and 0 gives 1.
        // The low-speed pair ends a transfer that stays below one byte per second for that long.
        long seconds = std::max(1L, static_cast<long>((*r.stallTimeoutMs + 999) / 1000));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, seconds);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, seconds);
    }
    if (r.rangeFrom > 0) {
        // A server may ignore the range and send the whole body with status 200 instead of 206, so
        // a caller that appends must look at the status.
        std::string range = std::to_string(r.rangeFrom) + "-";
        curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());
    }
    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before the copy: curl then copies that many bytes, and a body
        // containing zero bytes is not cut short.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
        if (!r.contentType.empty())
            t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.contentType).c_str());
    }
    for (const auto& [name, value] : r.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return curl_multi_add_handle(multi, e) == CURLM_OK;
}

void HttpHandle::Shared::finish(Transfer& t, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && isRedirect(status)) {
        char* location = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        if (location && t.redirects < kMaxRedirects) {
            std::string why;
            // Copied because curl owns the text and startCurl() resets the handle it belongs to.
            std::string next(location);
            if (!redirectAllowed(policy, t.target, next, &why)) {
                HttpResponse refused;
                refused.error = HttpError::Refused;
                refused.status = static_cast<int>(status);
                refused.message = "Redirect to " + addressForLog(next) + " refused: " + why;
                refused.url = t.target.url;
                t.early = std::move(refused);
                curl_multi_remove_handle(multi, t.easy);
                return;
            }
            ++t.redirects;
            t.target.url = next;
            // As browsers do: a POST answered by 301, 302 or 303 becomes a GET.
            if (t.request.method == HttpMethod::Post && status != 307 && status != 308) {
                t.request.method = HttpMethod::Get;
                t.request.body.clear();
            }
            if (startCurl(t)) return;
        }
    }
    HttpResponse response;
    response.status = static_cast<int>(status);
    response.url = t.target.url;
    // Tested first, because passing the cap also ends in a curl error and would otherwise be
    // reported as Network.
    if (t.tooLarge) {
        response.error = HttpError::TooLarge;
        response.message = "Answer larger than " + std::to_string(t.request.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = HttpError::TimedOut;
        response.message = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    } else if (code != CURLE_OK) {
        response.error = HttpError::Network;
        response.message = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    } else {
        response.body = std::move(t.body);
    }
    t.early = std::move(response);
    curl_multi_remove_handle(multi, t.easy);
}

// Reads the file inside poll(), which blocks for that long. The status stays 0, the mark of a file
// answer.
void HttpHandle::Shared::loadFile(Transfer& t) {
    HttpResponse response;
    response.url = t.target.file.string();
    std::error_code ec;
    auto size = std::filesystem::file_size(t.target.file, ec);
    if (ec || !std::filesystem::is_regular_file(t.target.file, ec)) {
        response.error = HttpError::NotFound;
        response.message = "No file " + t.target.file.string();
    } else if (size - std::min<std::uintmax_t>(size, t.request.rangeFrom) > t.request.maxBytes) {
        response.error = HttpError::TooLarge;
        response.message = "File larger than " + std::to_string(t.request.maxBytes) + " bytes";
    } else {
        std::ifstream in(t.target.file, std::ios::binary);
        std::uintmax_t from = std::min<std::uintmax_t>(size, t.request.rangeFrom);
        in.seekg(static_cast<std::streamoff>(from));
        response.body.resize(static_cast<std::size_t>(size - from));
        in.read(reinterpret_cast<char*>(response.body.data()), static_cast<std::streamsize>(response.body.size()));
        if (!in) {
            response.body.clear();
            response.error = HttpError::NotFound;
            response.message = "Cannot read " + t.target.file.string();
        } else {
            t.loaded = response.body.size();
            t.total = t.loaded;
        }
    }
    t.early = std::move(response);
}

// Assigning a new request to a handle stops the one it owned. The source is left with id 0, so its
// destructor cancels nothing.
HttpHandle& HttpHandle::operator=(HttpHandle&& other) noexcept {
    if (this != &other) {
        cancel();
        client_ = std::move(other.client_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Erasing the transfer drops its callbacks without running them. Once the client is gone or the
// answer has been delivered, the lock or the lookup fails and nothing happens.
void HttpHandle::cancel() {
    if (id_ == 0) return;
    if (auto shared = client_.lock()) shared->remove(id_);
    id_ = 0;
    client_.reset();
}

bool HttpHandle::active() const {
    auto shared = client_.lock();
    return id_ != 0 && shared && shared->transfers.count(id_) > 0;
}

void HttpHandle::release() {
    id_ = 0;
    client_.reset();
}

HttpClient::HttpClient(UrlPolicy policy)
    : shared_(std::make_shared<HttpHandle::Shared>()) {
    initCurlOnce();
    shared_->policy = std::move(policy);
    shared_->multi = curl_multi_init();
}

// Drops unfinished transfers without running their callbacks. The order matters: easy handles
// leave the multi handle, then they are freed, and the multi handle goes last.
HttpClient::~HttpClient() {
    shared_->closed = true;
    for (auto& [id, t] : shared_->transfers)
        if (t->easy) curl_multi_remove_handle(shared_->multi, t->easy);
    shared_->transfers.clear();
    curl_multi_cleanup(shared_->multi);
    shared_->multi = nullptr;
}

const UrlPolicy& HttpClient::policy() const { return shared_->policy; }

std::size_t HttpClient::activeCount() const { return shared_->transfers.size(); }

// Even a refused address or a failed start is queued, so failures take the same path as answers.
// The returned handle must be kept or released, because dropping it cancels the request at once.
HttpHandle HttpClient::send(HttpRequest request) {
    auto t = std::make_unique<Transfer>();
    t->id = shared_->nextId++;
    t->request = std::move(request);
    std::string why;
    auto target = resolveUrl(shared_->policy, t->request.url, &why);
    if (!target) {
        log("HttpClient", "Refused {}: {}", addressForLog(t->request.url), why);
        HttpResponse refused;
        refused.error = HttpError::Refused;
        refused.message = why;
        refused.url = t->request.url;
        t->early = std::move(refused);
    } else {
        t->target = std::move(*target);
        if (t->target.kind == UrlTarget::Kind::Http && !shared_->startCurl(*t)) {
            HttpResponse failed;
            failed.error = HttpError::Network;
            failed.message = "Cannot start the transfer";
            failed.url = t->request.url;
            t->early = std::move(failed);
        }
    }
    std::uint64_t id = t->id;
    shared_->transfers.emplace(id, std::move(t));
    return HttpHandle(shared_, id);
}

HttpHandle HttpClient::get(std::string url, std::function<void(HttpResponse&)> onComplete) {
    HttpRequest r;
    r.url = std::move(url);
    r.onComplete = std::move(onComplete);
    return send(std::move(r));
}

HttpHandle HttpClient::postForm(std::string url, const FormFields& fields,
                                std::function<void(HttpResponse&)> onComplete) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = encodeForm(fields);
    r.contentType = "application/x-www-form-urlencoded";
    r.onComplete = std::move(onComplete);
    return send(std::move(r));
}

HttpHandle HttpClient::postJson(std::string url, std::string jsonText, std::function<void(HttpResponse&)> onComplete) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(jsonText);
    r.contentType = "application/json";
    r.onComplete = std::move(onComplete);
    return send(std::move(r));
}

void HttpClient::wait(int timeoutMs) {
    bool early = false;
    // These complete on the next poll() without any network activity, so waiting on curl would
    // only delay them.
    for (const auto& [id, t] : shared_->transfers)
        early = early || t->early || t->target.kind == UrlTarget::Kind::File;
    if (early || shared_->closed) return;
    curl_multi_poll(shared_->multi, nullptr, 0, timeoutMs, nullptr);
}

void HttpClient::poll() {
    // Callbacks may cancel transfers, start new ones or destroy this client.
    std::shared_ptr<HttpHandle::Shared> self = shared_;
    if (self->closed) return;
    int running = 0;
    curl_multi_perform(self->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(self->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) self->finish(*t, msg->data.result);
    }
    struct Due {
        std::uint64_t id;
        bool done;
        HttpProgress progress;
    };
    // Collected first because callbacks may add or erase transfers, which would upset a loop over
    // the map. A transfer that both moved and ended gets two entries, progress before completion.
    std::vector<Due> due;
    for (auto& [id, t] : self->transfers) {
        if (!t->early && t->target.kind == UrlTarget::Kind::File) self->loadFile(*t);
        if (t->loaded != t->reported && t->request.onProgress) due.push_back({id, false, {t->loaded, t->total}});
        t->reported = t->loaded;
        if (t->early) due.push_back({id, true, {}});
    }
    for (Due& d : due) {
        if (self->closed) return;
        // Looked up again by id, since an earlier callback may have cancelled this transfer and
        // its own callbacks must then not run.
        auto it = self->transfers.find(d.id);
        if (it == self->transfers.end()) continue;
        if (!d.done) {
            // Copied because the callback may cancel its own transfer, which would destroy the
            // stored function while it runs.
            auto onProgressCopy = it->second->request.onProgress;
            if (onProgressCopy) onProgressCopy(d.progress);
            continue;
        }
        // Taken out of the map before the callback, so active() is already false inside onComplete
        // and cancelling there does nothing.
        std::unique_ptr<Transfer> t = std::move(it->second);
        self->transfers.erase(it);
        if (t->easy) curl_multi_remove_handle(self->multi, t->easy);
        HttpResponse response = std::move(*t->early);
        auto onComplete = std::move(t->request.onComplete);
        t.reset();
        if (onComplete) onComplete(response);
    }
}

} // namespace mrv
