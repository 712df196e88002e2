/*
 * Runs a TCP connection through asio without blocking: TcpSocket's methods start work on a shared
 * State, and results come back as TcpEvents calls while TcpService::poll runs the ready handlers.
 * Connecting goes from name lookup to connection to a read loop that fills the input buffer;
 * sending goes from the output buffer through flush() into a queue written one block at a time.
 * Handlers carry the generation they started under, so a close, a failure or a new connect makes
 * them stale. State has no lock, so the sockets and poll() belong on one thread.
 */
#include "platform/net/TcpSocket.hpp"

#include "platform/data/ByteBuffer.hpp"
#include "platform/runtime/Log.hpp"

#include <array>
#include <asio.hpp>
#include <chrono>
#include <deque>
#include <vector>

namespace mrv {

struct TcpService::Impl {
    asio::io_context io;
};

TcpService::TcpService()
    : impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
TcpService::~TcpService() = default;

void TcpService::poll() {
    // poll() returns when no handler is ready; restart() clears the stopped state it leaves.
    impl_->io.restart();
    impl_->io.poll();
}

// Held by shared_ptr because pending handlers keep a reference: the TcpSocket may be destroyed
// while asio still owes them a call, and they must find valid memory to see that they are stale.
struct TcpSocket::State : std::enable_shared_from_this<TcpSocket::State> {
    explicit State(asio::io_context& io)
        : socket(io)
        , resolver(io)
        , timer(io) {}

    asio::ip::tcp::socket socket;
    asio::ip::tcp::resolver resolver;
    asio::steady_timer timer;
    std::int64_t timeoutMs = 0;
    TcpEvents events;
    /// Bumped by every connect and close: handlers of an older attempt do nothing.
    std::uint64_t generation = 0;
    bool isConnected = false;
    std::vector<std::uint8_t> input;
    // Index of the next unread byte in input; it never passes input.size(), which keeps the
    // subtraction in bytesAvailable() from wrapping.
    std::size_t inputRead = 0;
    std::vector<std::uint8_t> output;
    // Flushed blocks, oldest first. A deque leaves its elements in place on push_back, so the
    // front block stays valid for the write that is using it.
    std::deque<std::vector<std::uint8_t>> sending;
    /// A write of `sending.front()` is under way: a second one would send its bytes twice and free them early.
    bool writing = false;
    std::array<std::uint8_t, 65536> chunk{};

    // Returns the state to unconnected and may be called at any stage, even before the first
    // connect, since errors from a socket that is not open are ignored. The generation goes up
    // first because cancelling does not recall handlers that are already queued.
    void shutdown() {
        ++generation;
        isConnected = false;
        asio::error_code ignored;
        timer.cancel();
        resolver.cancel();
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        input.clear();
        inputRead = 0;
        output.clear();
        sending.clear();
        writing = false;
    }

    void fail(TcpError kind, const std::string& message) {
        lognet("TcpSocket", "Socket error: {}", message);
        // Cleaning up before the report lets the error handler call connect() at once without this
        // failure tearing down the new attempt.
        shutdown();
        // Called through a copy: the handler may replace the events or destroy the socket, which
        // would otherwise destroy the function while it runs.
        if (auto onError = events.onError) onError(kind, message);
    }

    void startRead(std::uint64_t gen) {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(chunk), [self, gen](const asio::error_code& ec, std::size_t n) {
            if (gen != self->generation) return;
            // Bytes are delivered before the error is looked at, so data that arrives together
            // with an end of stream is not lost.
            if (n > 0) {
                self->input.insert(self->input.end(), self->chunk.begin(), self->chunk.begin() + n);
                if (auto onData = self->events.onData) onData();
                // onData may have closed or reconnected the socket; carrying on would start a
                // second read loop on the new connection.
                if (gen != self->generation) return;
            }
            // A reset by the peer counts as a close and reaches onClosed, not onError.
            if (ec == asio::error::eof || ec == asio::error::connection_reset) {
                // What the data handler left unread goes with the connection: without one,
                // nothing is available.
                self->isConnected = false;
                ++self->generation;
                self->input.clear();
                self->inputRead = 0;
                asio::error_code ignored;
                self->socket.close(ignored);
                if (auto onClosed = self->events.onClosed) onClosed();
                return;
            }
            if (ec) {
                self->fail(TcpError::Io, ec.message());
                return;
            }
            self->startRead(gen);
        });
    }

    // Sends the front block, and on completion removes it and calls itself for the next, so blocks
    // leave in flush order. It does nothing while a write is under way, which makes an extra call
    // harmless.
    void startWrite(std::uint64_t gen) {
        if (writing || sending.empty()) return;
        writing = true;
        auto self = shared_from_this();
        // asio sends with MSG_NOSIGNAL: a peer that has gone gives an error, not SIGPIPE.
        asio::async_write(socket, asio::buffer(sending.front()), [self, gen](const asio::error_code& ec, std::size_t) {
            if (gen != self->generation) return;
            self->writing = false;
            if (ec) {
                self->fail(TcpError::Io, ec.message());
                return;
            }
            self->sending.pop_front();
            self->startWrite(gen);
        });
    }
};

TcpSocket::TcpSocket(TcpService& service, std::int64_t connectTimeoutMs)
    : state_(std::make_shared<State>(service.impl_->io)) {
    state_->timeoutMs = connectTimeoutMs;
}

TcpSocket::~TcpSocket() {
    // Events go first, so that nothing can call back into an owner that is being destroyed.
    state_->events = {};
    state_->shutdown();
}

void TcpSocket::setEvents(TcpEvents events) { state_->events = std::move(events); }

void TcpSocket::connect(const std::string& host, int port) {
    State& s = *state_;
    s.shutdown();
    // Read after shutdown() has raised it: the handlers below belong to this attempt and outdate
    // those of the one before.
    std::uint64_t gen = s.generation;
    auto self = state_;
    // One timer covers both name lookup and connecting, so a slow lookup leaves less time for the
    // connection.
    s.timer.expires_after(std::chrono::milliseconds(s.timeoutMs));
    s.timer.async_wait([self, gen](const asio::error_code& ec) {
        // The isConnected test matters when the timer has expired but its handler is still queued
        // as the connection succeeds: cancel() comes too late then, and the generation is
        // unchanged.
        if (ec || gen != self->generation || self->isConnected) return;
        self->fail(TcpError::Io, "Connection timed out");
    });
    if (port <= 0 || port > 65535) {
        // Reported like every other failure: later, from the service's poll.
        asio::post(s.socket.get_executor(), [self, gen, port] {
            if (gen == self->generation) self->fail(TcpError::Io, "Invalid port " + std::to_string(port));
        });
        return;
    }
    // The resolver works on a thread of its own: a slow name service never stalls a frame.
    s.resolver.async_resolve(
        host, std::to_string(port),
        [self, gen](const asio::error_code& ec, const asio::ip::tcp::resolver::results_type& results) {
            if (gen != self->generation) return;
            if (ec) {
                self->fail(TcpError::Io, "Cannot resolve: " + ec.message());
                return;
            }
            // Tries the resolved endpoints in turn until one accepts; an error arrives only when
            // none did.
            asio::async_connect(self->socket, results,
                                [self, gen](const asio::error_code& cec, const asio::ip::tcp::endpoint&) {
                                    if (gen != self->generation) return;
                                    if (cec) {
                                        self->fail(TcpError::Io, cec.message());
                                        return;
                                    }
                                    self->timer.cancel();
                                    asio::error_code ignored;
                                    // Turns off Nagle's algorithm, so small messages are not held
                                    // back to be joined with later ones.
                                    self->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                                    // Set before onConnected, because flush() drops its bytes
                                    // while this is false and the handler may want to send at
                                    // once.
                                    self->isConnected = true;
                                    if (auto onConnected = self->events.onConnected) onConnected();
                                    if (gen != self->generation) return;
                                    self->startRead(gen);
                                    self->startWrite(gen);
                                });
        });
}

void TcpSocket::close() { state_->shutdown(); }

bool TcpSocket::connected() const { return state_->isConnected; }

std::size_t TcpSocket::bytesAvailable() const { return state_->input.size() - state_->inputRead; }

std::uint8_t TcpSocket::readByte() {
    State& s = *state_;
    if (s.inputRead >= s.input.size()) throw ByteBufferError("No received byte to read");
    std::uint8_t b = s.input[s.inputRead++];
    // Storage is reset only once everything is read; until then the consumed bytes stay in front
    // of inputRead.
    if (s.inputRead == s.input.size()) {
        s.input.clear();
        s.inputRead = 0;
    }
    return b;
}

// Takes the smaller of the two sizes and never waits: with 10 bytes asked for and 4 waiting it
// returns 4, and with none waiting it returns 0.
std::size_t TcpSocket::readBytes(std::span<std::uint8_t> out) {
    State& s = *state_;
    std::size_t n = std::min(out.size(), bytesAvailable());
    std::copy_n(s.input.begin() + static_cast<std::ptrdiff_t>(s.inputRead), n, out.begin());
    s.inputRead += n;
    if (s.inputRead == s.input.size()) {
        s.input.clear();
        s.inputRead = 0;
    }
    return n;
}

// Most significant byte first, the network order: 258 goes out as 00 01 02 in the last three bytes
// after a leading 00, and -2 as FF FF FF FE.
void TcpSocket::writeInt32(std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                             static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    writeBytes(bytes);
}

void TcpSocket::writeBytes(std::span<const std::uint8_t> bytes) {
    state_->output.insert(state_->output.end(), bytes.begin(), bytes.end());
}

void TcpSocket::flush() {
    State& s = *state_;
    if (s.output.empty()) return;
    if (!s.isConnected) {
        lognet("TcpSocket", "Dropped {} bytes: not connected", s.output.size());
        s.output.clear();
        return;
    }
    // A block already queued means a write is under way, and its completion will reach the new
    // block by itself.
    bool idle = s.sending.empty();
    s.sending.push_back(std::move(s.output));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // write appends to it.
    s.output.clear();
    if (idle) s.startWrite(s.generation);
}

} // namespace mrv
