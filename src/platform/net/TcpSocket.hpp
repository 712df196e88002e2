#pragma once
// Non-blocking TCP for the game socket. TcpService owns the I/O context that every socket uses;
// the event thread polls it each frame, and the sockets' events run inside that poll. Names are
// resolved off the event thread. A connection attempt that has not succeeded within its time-out
// fails with an I/O error.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace mrv {

class TcpService {
public:
    TcpService();
    ~TcpService();
    TcpService(const TcpService&) = delete;
    TcpService& operator=(const TcpService&) = delete;

    /// Runs the socket events that are ready, without blocking.
    void poll();

private:
    friend class TcpSocket;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

enum class TcpError { Io, Security, Network };

struct TcpEvents {
    std::function<void()> onConnected;
    /// New bytes are waiting (bytesAvailable() > 0).
    std::function<void()> onData;
    /// The peer closed the connection.
    std::function<void()> onClosed;
    std::function<void(TcpError, const std::string& message)> onError;
};

/// One connection. It must not outlive its service. Events never run after close() or the
/// destruction of the socket, and an event handler may do either.
class TcpSocket {
public:
    static constexpr std::int64_t kDefaultConnectTimeoutMs = 5000;

    explicit TcpSocket(TcpService& service, std::int64_t connectTimeoutMs = kDefaultConnectTimeoutMs);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    void setEvents(TcpEvents events);
    /// Starts opening a connection, ending any earlier one first.
    void connect(const std::string& host, int port);
    /// Ends the connection and drops unread and unsent bytes; never fails.
    void close();
    bool connected() const;

    /// Received bytes not read yet; 0 without a connection (read them in onData).
    std::size_t bytesAvailable() const;
    /// The next received byte; throws ByteBufferError when none is waiting.
    std::uint8_t readByte();
    /// Moves up to `out.size()` received bytes into `out`; returns how many.
    std::size_t readBytes(std::span<std::uint8_t> out);

    /// Appends to the output buffer; flush() sends it.
    void writeInt32(std::int32_t value);
    void writeBytes(std::span<const std::uint8_t> bytes);
    /// Sends what was written since the last flush. Without a connection it is dropped.
    void flush();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace mrv
