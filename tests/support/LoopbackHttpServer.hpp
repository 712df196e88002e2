#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: it answers each request on its own thread
// through a handler, and records what it was sent. One request per connection.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace mrv::test {

struct HttpTestRequest {
    std::string method;
    std::string path;                           ///< with the query
    std::map<std::string, std::string> headers; ///< names in lower case
    std::string body;
};

struct HttpTestResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Sends this many body bytes, then holds the connection open until the server stops.
    std::optional<std::size_t> stallAfter;
    /// Waits this long before answering.
    int delayMs = 0;
    /// Closes the connection without an answer, as a broken transport does.
    bool dropConnection = false;
};

class LoopbackHttpServer {
public:
    using Handler = std::function<HttpTestResponse(const HttpTestRequest&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();

    int port() const { return port_; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path) const;
    std::vector<HttpTestRequest> requests() const;

private:
    void acceptLoop();
    void serve(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::vector<std::thread::id> finished_; ///< workers that have answered, to be joined
    std::vector<int> openFds_;
    std::vector<HttpTestRequest> requests_;
};

} // namespace mrv::test
