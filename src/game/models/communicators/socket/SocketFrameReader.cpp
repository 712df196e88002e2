/*
 * Parses in two states over one buffer, collecting a four-byte length while expected_ is 0 and the
 * frame body otherwise; the caller must call reset after each whole frame.
 */
#include "game/models/communicators/socket/SocketFrameReader.hpp"

#include "platform/runtime/Log.hpp"

namespace mrv {

bool SocketFrameReader::push(std::uint8_t byte) {
    // A read may have moved the position, so each byte is appended explicitly at the end.
    buffer_.setPosition(buffer_.length());
    buffer_.writeUint8(byte);
    if (expected_ == 0) {
        if (buffer_.length() < 4) return false;
        buffer_.setPosition(0);
        const std::int32_t length = buffer_.readInt32();
        buffer_.clear();
        if (length == 0) return false;
        if (length < 0 || length > kMaxFrameBytes) {
            ++refused_;
            log("SocketFrameReader", "Skipping a frame length of {} bytes", length);
            return false;
        }
        expected_ = length;
        // A length of 2 is still accepted, so its two bytes are consumed and the next byte starts
        // a length.
        dropping_ = length < 4;
        return false;
    }
    if (static_cast<std::int64_t>(buffer_.length()) < expected_) return false;
    if (dropping_) {
        ++refused_;
        log("SocketFrameReader", "Dropping a frame of {} bytes, too short for its action id", expected_);
        reset();
        return false;
    }
    buffer_.setPosition(0);
    return true;
}

void SocketFrameReader::reset() {
    buffer_.clear();
    expected_ = 0;
    dropping_ = false;
}

} // namespace mrv
