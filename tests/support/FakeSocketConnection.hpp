#pragma once
// A socket connection for tests: the test supplies the bytes it receives and reads the bytes it was given.

#include "game/models/communicators/socket/SocketConnectionModel.hpp"
#include "platform/data/ByteBuffer.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace mrv::test {

/// A connection whose received bytes the test supplies and whose written bytes it reads.
class FakeSocketConnection final : public AbstractSocketConnectionModel {
public:
    ByteBuffer inbox, written, flushed;
    Json jsonAnswer;
    int connects = 0, closes = 0;
    std::string host;
    int port = 0;

    FakeSocketConnection& flush() override {
        flushed.writeBytes(written.bytes());
        written.clear();
        return *this;
    }
    FakeSocketConnection& connect(const std::string& h, int p) override {
        ++connects;
        host = h;
        port = p;
        return *this;
    }
    FakeSocketConnection& close() override {
        ++closes;
        return *this;
    }
    std::size_t bytesAvailable() const override { return inbox.bytesAvailable(); }
    std::uint8_t readByte() override { return inbox.readUint8(); }
    /// The answer object handed over as it is, when set (as the in-process server hands over one it keeps).
    std::shared_ptr<const Json> sharedAnswer;
    std::shared_ptr<const Json> readResponseJson() override {
        return sharedAnswer ? sharedAnswer : std::make_shared<const Json>(jsonAnswer);
    }
    FakeSocketConnection& writeInt(std::int32_t v) override {
        written.writeInt32(v);
        return *this;
    }
    FakeSocketConnection& writeBytes(const ByteBuffer& b) override {
        written.writeBytes(b.bytes());
        return *this;
    }

    void peerConnects() { announce(SocketConnectionModelMessage::CONNECTED); }
    void peerCloses() { announce(SocketConnectionModelMessage::DISCONNECTED); }
    /// Delivers the bytes in pieces of `step` (all at once when 0), one data event each.
    void receive(const std::vector<std::uint8_t>& bytes, std::size_t step = 0) {
        if (step == 0) step = bytes.size();
        for (std::size_t at = 0; at < bytes.size(); at += step) {
            std::size_t keep = inbox.position();
            inbox.setPosition(inbox.length());
            inbox.writeBytes(std::span(bytes).subspan(at, std::min(step, bytes.size() - at)));
            inbox.setPosition(keep);
            announce(SocketConnectionModelMessage::DATA_RECEIVED);
        }
    }
    void receiveJson(Json answer) {
        sharedAnswer.reset();
        jsonAnswer = std::move(answer);
        announce(SocketConnectionModelMessage::JSON_DATA_RECEIVED);
    }
    void receiveJson(std::shared_ptr<const Json> answer) {
        sharedAnswer = std::move(answer);
        announce(SocketConnectionModelMessage::JSON_DATA_RECEIVED);
    }
};

} // namespace mrv::test
