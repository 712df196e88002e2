/*
 * Turns numbers, text and raw bytes into big-endian data and back through one shared position.
 * Writes pass through reserveWrite, which grows the storage and moves the position; reads check
 * with need before they move it, so a failed read can be tried again once more data is there.
 * Signed and floating-point values travel as the unsigned integer with the same bits. Text is
 * written as given and cleaned only when read.
 */
#include "platform/data/ByteBuffer.hpp"

#include <bit>
#include <cstring>

namespace mrv {

void ByteBuffer::setLength(std::size_t length) {
    bytes_.resize(length);
    if (position_ > length) position_ = length;
}

void ByteBuffer::clear() {
    bytes_.clear();
    position_ = 0;
}

void ByteBuffer::need(std::size_t count) const {
    if (bytesAvailable() < count)
        throw ByteBufferError("End of data: " + std::to_string(count) + " bytes wanted, " +
                              std::to_string(bytesAvailable()) + " available");
}

// Returns where the caller must put exactly `count` bytes, with the position already past them.
// The pointer lasts only until the next resize. At position 10 in a buffer of 4, a request for 2
// grows it to 12 and leaves bytes 4 to 9 zero.
std::uint8_t* ByteBuffer::reserveWrite(std::size_t count) {
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    std::uint8_t* at = bytes_.data() + position_;
    position_ += count;
    return at;
}

void ByteBuffer::writeUint8(std::uint8_t value) { *reserveWrite(1) = value; }

void ByteBuffer::writeUint16(std::uint16_t value) {
    std::uint8_t* p = reserveWrite(2);
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
}

void ByteBuffer::writeUint32(std::uint32_t value) {
    std::uint8_t* p = reserveWrite(4);
    // Shifts of 24, 16, 8 and 0 put the highest byte first whatever the host's byte order:
    // 0x01020304 is stored as 01 02 03 04.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void ByteBuffer::writeUint64(std::uint64_t value) {
    std::uint8_t* p = reserveWrite(8);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
}

void ByteBuffer::writeFloat32(double value) { writeUint32(std::bit_cast<std::uint32_t>(static_cast<float>(value))); }

void ByteBuffer::writeFloat64(double value) { writeUint64(std::bit_cast<std::uint64_t>(value)); }

void ByteBuffer::writeUtf(std::string_view text) {
    if (text.size() > 0xFFFF)
        throw ByteBufferError("Text too long for a 16-bit length: " + std::to_string(text.size()) + " bytes");
    writeUint16(static_cast<std::uint16_t>(text.size()));
    writeUtfBytes(text);
}

void ByteBuffer::writeUtfBytes(std::string_view text) {
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (text.empty()) return;
    std::memcpy(reserveWrite(text.size()), text.data(), text.size());
}

void ByteBuffer::writeBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    // The source may be this very buffer, which a resize would move: copy first.
    if (bytes.data() >= bytes_.data() && bytes.data() < bytes_.data() + bytes_.size()) {
        std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
        std::memcpy(reserveWrite(copy.size()), copy.data(), copy.size());
        return;
    }
    std::memcpy(reserveWrite(bytes.size()), bytes.data(), bytes.size());
}

void ByteBuffer::writeBytes(const ByteBuffer& other, std::size_t offset, std::size_t count) {
    // Checked before the subtraction, which is unsigned and would wrap to a huge rest. Comparing
    // count with rest also avoids an offset + count that could overflow.
    if (offset > other.length()) throw ByteBufferError("Offset beyond the end of the source");
    std::size_t rest = other.length() - offset;
    if (count == 0) count = rest;
    if (count > rest) throw ByteBufferError("Range beyond the end of the source");
    writeBytes(other.bytes().subspan(offset, count));
}

std::uint8_t ByteBuffer::readUint8() {
    need(1);
    return bytes_[position_++];
}

std::uint16_t ByteBuffer::readUint16() {
    need(2);
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += 2;
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint32_t ByteBuffer::readUint32() {
    need(4);
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += 4;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | p[i];
    return v;
}

std::uint64_t ByteBuffer::readUint64() {
    need(8);
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += 8;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

double ByteBuffer::readFloat32() { return static_cast<double>(std::bit_cast<float>(readUint32())); }

double ByteBuffer::readFloat64() { return std::bit_cast<double>(readUint64()); }

std::string ByteBuffer::readUtf() {
    need(2);
    std::size_t start = position_;
    std::size_t count = readUint16();
    // The length has been consumed by now, so a short text must rewind over it. With a length of 5
    // and 3 bytes left, the position goes back by 2 and need(7) finds 5 available, so it always
    // throws here, and the message counts the prefix too.
    if (bytesAvailable() < count) {
        position_ = start;
        need(count + 2);
    }
    return readUtfBytes(count);
}

std::string ByteBuffer::readUtfBytes(std::size_t count) {
    need(count);
    std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + position_), count);
    position_ += count;
    // `count` measures the raw bytes. The result can be longer, as one malformed byte becomes the
    // three bytes of U+FFFD.
    return sanitizeUtf8(raw);
}

std::vector<std::uint8_t> ByteBuffer::readBytes(std::size_t count) {
    need(count);
    std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
    position_ += count;
    return out;
}

void ByteBuffer::readBytes(ByteBuffer& target, std::size_t count) {
    if (count == 0) count = bytesAvailable();
    need(count);
    std::span<const std::uint8_t> run(bytes_.data() + position_, count);
    // writeBytes works at the target's position, so that is moved to the end for the append and
    // then put back. When the target is this very buffer, the advance of position_ must come after
    // the restore, or it would be lost.
    std::size_t saved = target.position_;
    target.position_ = target.bytes_.size();
    target.writeBytes(run);
    target.position_ = saved;
    position_ += count;
}

std::string sanitizeUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in[i]); };
    std::size_t i = 0;
    while (i < in.size()) {
        unsigned char c = byte(i);
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        // len is still 0 for a stray continuation byte or a lead byte of 0xF8 and above. The
        // bounds test comes first so that the loop below never looks past the end of a cut-off
        // sequence.
        bool ok = len != 0 && i + len <= in.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
                   (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            ok = false;
        if (ok) {
            out.append(in.substr(i, len));
            i += len;
        } else {
            out.append("\xEF\xBF\xBD");
            // Skips one byte, not the whole presumed sequence, so valid text right after a broken
            // lead survives: E2 82 41 gives U+FFFD twice and then "A".
            ++i;
        }
    }
    return out;
}

} // namespace mrv
