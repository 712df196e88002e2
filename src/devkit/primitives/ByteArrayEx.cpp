/*
 * The two methods mirror each other: the writer compresses first and puts the compressed size in
 * front, and the reader checks that size against the bytes left before it inflates anything.
 */
#include "devkit/primitives/ByteArrayEx.hpp"

#include "platform/data/Zlib.hpp"

#include <fmt/format.h>
#include <limits>

namespace mrv {

std::string ByteArrayEx::readJsonUTF() {
    const std::size_t start = position();
    const std::int32_t count = readInt32();
    try {
        // Tested before the cast, since a count of -1 would become a huge unsigned size.
        if (count < 0) throw ByteBufferError(fmt::format("Compressed text of negative length {}", count));
        const std::size_t size = static_cast<std::size_t>(count);
        if (size > bytesAvailable())
            throw ByteBufferError(
                fmt::format("Compressed text of {} bytes, but only {} bytes follow", size, bytesAvailable()));
        // The peer chooses these bytes, so the inflated size is capped.
        auto text = zlibUncompress(bytes().subspan(position(), size), kDefaultInflateCap);
        if (!text)
            throw ByteBufferError(fmt::format(
                "Compressed text of {} bytes is no zlib stream or inflates beyond {} bytes", size, kDefaultInflateCap));
        // With a field at 10 and a count of 20, the count leaves the position at 14 and this moves
        // it to 34.
        setPosition(position() + size);
        return sanitizeUtf8(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    } catch (...) {
        // Goes back to before the count, so the whole field can be read again.
        setPosition(start);
        throw;
    }
}

void ByteArrayEx::writeJsonUTF(std::string_view value) {
    const std::vector<std::uint8_t> compressed = zlibCompress(value);
    // Checked before the first write, so a text that is too large leaves the buffer unchanged.
    if (compressed.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ByteBufferError(fmt::format("Compressed text of {} bytes does not fit its length", compressed.size()));
    writeInt32(static_cast<std::int32_t>(compressed.size()));
    writeBytes(compressed);
}

} // namespace mrv
