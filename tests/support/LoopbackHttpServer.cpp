/*
 * Serves HTTP from two kinds of thread. The acceptor polls the listening socket and starts a
 * worker for each connection; the worker reads one request, records it, asks the handler for a
 * response, writes it and closes the socket. The lists of workers, finished ids, open sockets and
 * requests are shared between them and guarded by mutex_. The destructor relies on an order: stop
 * the acceptor, wake the workers through their sockets, then join them.
 */
#include "support/LoopbackHttpServer.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace mrv::test {

namespace {
// One send may take only part of the data, so the loop goes on from where the last one ended: of
// 10000 bytes with 4096 taken, the next call offers the remaining 5904. MSG_NOSIGNAL turns a
// client that has gone into an error return; without it SIGPIPE would end the whole test process.
bool sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    // A handler may use any other code; 418 goes out as "418 Status".
    default:
        return "Status";
    }
}
} // namespace

// The handler is called on the worker threads, so with several connections open it can run more
// than once at the same time.
LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : handler_(std::move(handler)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, so servers in parallel tests do not collide.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0)
        throw std::runtime_error("cannot listen on loopback");
    // Read back the port the kernel chose; url() needs it.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because the loop uses listenFd_ from its first pass.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The flag comes before the join, since acceptLoop() and a stalled answer both leave their
    // loops by it. Once the acceptor is joined, no new worker or socket can be added below.
    stopping_ = true;
    ::shutdown(listenFd_, SHUT_RDWR);
    acceptor_.join();
    ::close(listenFd_);
    // The workers are moved out under the lock but joined without it: each one takes mutex_ as it
    // ends, and joining while holding it would deadlock.
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // Shutting a socket down wakes a worker that is blocked in recv. Closing it stays with the
        // worker, which takes it off this list under the same lock, so a number found here is
        // still open.
        for (int fd : openFds_)
            ::shutdown(fd, SHUT_RDWR);
        workers.swap(workers_);
    }
    for (auto& w : workers)
        w.join();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpTestRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    // A copy, so the caller can read it while workers go on recording.
    return requests_;
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The wait is at most 50 ms, so a change of stopping_ is noticed even when no client
        // comes.
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // Workers that have answered are joined as the next connection comes: a thread that ends unjoined keeps
        // its stack, and a long run against the server makes thousands of them.
        std::vector<std::thread> done;
        {
            std::lock_guard lock(mutex_);
            for (std::thread::id id : finished_) {
                auto it = std::find_if(workers_.begin(), workers_.end(),
                                       [id](const std::thread& w) { return w.get_id() == id; });
                if (it == workers_.end()) continue;
                // The handle is moved out before the erase: destroying a std::thread that is still
                // joinable terminates the process.
                done.push_back(std::move(*it));
                workers_.erase(it);
            }
            finished_.clear();
            // Listing the socket and starting its worker happen under one lock. The worker needs
            // the same lock to unlist the socket, so it cannot do that before the socket is
            // listed.
            openFds_.push_back(fd);
            workers_.emplace_back([this, fd] { serve(fd); });
        }
        for (auto& w : done)
            w.join();
    }
}

void LoopbackHttpServer::serve(int fd) {
    // Told last, however the answer ends.
    struct Finished {
        LoopbackHttpServer& server;
        ~Finished() {
            std::lock_guard lock(server.mutex_);
            server.finished_.push_back(std::this_thread::get_id());
        }
    } finished{*this};
    std::string data;
    char chunk[4096];
    std::size_t headerEnd = std::string::npos;
    // The blank line may be split between two reads, so the whole buffer is searched each time. A
    // client that closes before sending it leaves headerEnd at npos, and the connection is closed
    // with nothing recorded or answered.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        data.append(chunk, static_cast<std::size_t>(n));
    }
    HttpTestRequest request;
    if (headerEnd != std::string::npos) {
        std::string head = data.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        std::size_t sp1 = first.find(' ');
        // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters
        // from 4, "/a?b=1".
        std::size_t sp2 = first.find(' ', sp1 + 1);
        request.method = first.substr(0, sp1);
        request.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
        // A request without headers has no line break left in head; starting at its end skips the
        // loop.
        std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            std::size_t end = head.find("\r\n", pos);
            if (end == std::string::npos) end = head.size();
            std::string line = head.substr(pos, end - pos);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                // Spaces after the colon are dropped. A name sent twice keeps its last value.
                std::size_t v = line.find_first_not_of(' ', colon + 1);
                request.headers[name] = v == std::string::npos ? "" : line.substr(v);
            }
            pos = end + 2;
        }
        std::size_t length = 0;
        if (auto it = request.headers.find("content-length"); it != request.headers.end())
            length = std::stoul(it->second);
        // The reads above may already have brought part of the body; the loop fetches only what
        // Content-Length says is still to come. A client that closes early leaves a shorter body,
        // which is recorded as it is.
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < length) {
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            request.body.append(chunk, static_cast<std::size_t>(n));
        }
        {
            // Recorded before the handler runs, so a client that has its answer will find its
            // request in requests(). The lock ends with this block, which lets the handler call
            // requests() itself.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        HttpTestResponse response = handler_(request);
        if (response.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
        if (response.dropConnection) {
            std::lock_guard lock(mutex_);
            openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
            ::close(fd);
            return;
        }
        std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) + "\r\n";
        // The length is that of the full body even when the answer stalls: with 1000 bytes and
        // stallAfter 100, the client is promised 1000, gets 100 and keeps waiting.
        out += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n";
        for (const auto& [name, value] : response.headers)
            out += name + ": " + value + "\r\n";
        out += "\r\n";
        if (response.stallAfter) {
            out += response.body.substr(0, *response.stallAfter);
            sendAll(fd, out);
            while (!stopping_) {
                pollfd p{fd, POLLIN, 0};
                // Further bytes from the client are read and dropped; its closing, or the
                // destructor's shutdown, makes recv return 0 or less and ends the wait.
                if (::poll(&p, 1, 50) > 0 && ::recv(fd, chunk, sizeof chunk, 0) <= 0) break;
            }
        } else {
            out += response.body;
            sendAll(fd, out);
        }
    }
    // This lock is declared after `finished`, so it is released before ~Finished takes the same
    // mutex.
    std::lock_guard lock(mutex_);
    openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
    ::close(fd);
}

} // namespace mrv::test
