#pragma once
// A growable big-endian byte buffer with one read/write position, the form in which every socket
// body is built and read. Writes go at the position and extend the buffer as needed; reads past the
// end throw ByteBufferError and leave the position where it was, so a short frame never reads junk.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class ByteBufferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::vector<std::uint8_t> bytes)
        : bytes_(std::move(bytes)) {}
    explicit ByteBuffer(std::span<const std::uint8_t> bytes)
        : bytes_(bytes.begin(), bytes.end()) {}

    std::size_t length() const { return bytes_.size(); }
    /// Truncates or zero-extends; the position is pulled back when it lay beyond the new end.
    void setLength(std::size_t length);
    std::size_t position() const { return position_; }
    /// May lie beyond the end: the next write zero-fills the gap, and reads fail.
    void setPosition(std::size_t position) { position_ = position; }
    std::size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
    /// Empties the buffer and rewinds it; the storage is kept for reuse.
    void clear();
    bool empty() const { return bytes_.empty(); }

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    const std::uint8_t* data() const { return bytes_.data(); }
    /// The whole content, independent of the position.
    std::vector<std::uint8_t> toVector() const { return bytes_; }

    void writeBoolean(bool value) { writeUint8(value ? 1 : 0); }
    void writeInt8(std::int8_t value) { writeUint8(static_cast<std::uint8_t>(value)); }
    void writeUint8(std::uint8_t value);
    void writeInt16(std::int16_t value) { writeUint16(static_cast<std::uint16_t>(value)); }
    void writeUint16(std::uint16_t value);
    void writeInt32(std::int32_t value) { writeUint32(static_cast<std::uint32_t>(value)); }
    void writeUint32(std::uint32_t value);
    void writeInt64(std::int64_t value) { writeUint64(static_cast<std::uint64_t>(value)); }
    void writeUint64(std::uint64_t value);
    /// Narrowed to float32 here, at the wire boundary.
    void writeFloat32(double value);
    void writeFloat64(double value);
    /// UTF-8 text behind an unsigned 16-bit byte count; throws ByteBufferError above 65,535 bytes
    /// (nothing is written then).
    void writeUtf(std::string_view text);
    /// UTF-8 text with no length.
    void writeUtfBytes(std::string_view text);
    void writeBytes(std::span<const std::uint8_t> bytes);
    /// The bytes of `other` from `offset`, `count` of them (all that follow when 0).
    void writeBytes(const ByteBuffer& other, std::size_t offset = 0, std::size_t count = 0);

    bool readBoolean() { return readUint8() != 0; }
    std::int8_t readInt8() { return static_cast<std::int8_t>(readUint8()); }
    std::uint8_t readUint8();
    std::int16_t readInt16() { return static_cast<std::int16_t>(readUint16()); }
    std::uint16_t readUint16();
    std::int32_t readInt32() { return static_cast<std::int32_t>(readUint32()); }
    std::uint32_t readUint32();
    std::int64_t readInt64() { return static_cast<std::int64_t>(readUint64()); }
    std::uint64_t readUint64();
    double readFloat32();
    double readFloat64();
    /// Text behind an unsigned 16-bit byte count. Malformed UTF-8 sequences come back as U+FFFD,
    /// so that what was read is always valid text.
    std::string readUtf();
    std::string readUtfBytes(std::size_t count);
    std::vector<std::uint8_t> readBytes(std::size_t count);
    /// Appends `count` bytes (all that are available when 0) to `target` at its end.
    void readBytes(ByteBuffer& target, std::size_t count = 0);

private:
    void need(std::size_t count) const;
    std::uint8_t* reserveWrite(std::size_t count);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

/// Replaces every malformed UTF-8 sequence by U+FFFD.
std::string sanitizeUtf8(std::string_view bytes);

} // namespace mrv
