#pragma once

#include "platform/data/ByteBuffer.hpp"

#include <string>
#include <string_view>

namespace mrv {

/// The byte buffer of game-socket bodies: the big-endian buffer plus the compressed JSON text
/// field, a signed 32-bit byte count N followed by N bytes of one zlib stream of UTF-8 text.
class ByteArrayEx : public ByteBuffer {
public:
    using ByteBuffer::ByteBuffer;

    /// Reads one compressed JSON text field at the position and moves past it. A negative or
    /// short count, bytes that are no zlib stream and text that would inflate beyond the buffer's
    /// cap throw ByteBufferError; the position is then left where it was.
    std::string readJsonUTF();
    /// Writes `value` as one compressed JSON text field at the position and moves past it.
    void writeJsonUTF(std::string_view value);
};

} // namespace mrv
