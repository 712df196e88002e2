#pragma once
// A TLS server on 127.0.0.1 with a freshly made self-signed certificate, which no client that
// verifies its peers may trust. It answers every request with 200 "secret".

#include <atomic>
#include <string>
#include <thread>

namespace mrv::test {

class LoopbackTlsServer {
public:
    LoopbackTlsServer();
    ~LoopbackTlsServer();

    std::string url(const std::string& path) const;
    /// Handshakes that completed (a verifying client aborts before a request).
    int requestsServed() const { return served_; }

private:
    void run();

    void* context_ = nullptr; ///< SSL_CTX
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

} // namespace mrv::test
