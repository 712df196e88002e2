#pragma once

#include "devkit/primitives/ByteArrayEx.hpp"

#include <cstdint>

namespace mrv {

/// Reassembles the game server's frames, an int32 length N followed by N bytes that begin with the int32
/// action id, from bytes fed one at a time. The peer chooses every byte, so lengths are checked: 0 is skipped,
/// a frame too short for its action id is read and dropped, and a negative length or one beyond the cap is
/// skipped (the next four bytes are read as a new length), so the buffer never grows past the cap.
class SocketFrameReader {
public:
    static constexpr std::int32_t kMaxFrameBytes = 16 * 1024 * 1024;

    /// Appends one byte; true when it completed a frame, which `frame()` then holds rewound to its start.
    bool push(std::uint8_t byte);
    /// The frame being reassembled or, after `push` answered true, the whole frame.
    ByteArrayEx& frame() { return buffer_; }
    /// The length of the frame being reassembled; 0 while the next four bytes are a length.
    std::int32_t expectedLength() const { return expected_; }
    /// Forgets a partial frame (and the last whole one); the next byte starts a length.
    void reset();
    /// Frames refused for their length since the reader was made.
    std::int64_t refusedFrames() const { return refused_; }

private:
    ByteArrayEx buffer_;
    std::int32_t expected_ = 0;
    bool dropping_ = false;
    std::int64_t refused_ = 0;
};

} // namespace mrv
