/*
 * Checks length-prefixed, compressed text fields in a byte buffer. Fields are written one after
 * another among plain integers, then read back in the same order from a chosen position. A failed
 * read must throw and leave the position at the start of the field, so the caller's place in the
 * buffer is kept.
 */
#include "devkit/primitives/ByteArrayEx.hpp"

#include "platform/data/Zlib.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(ByteArrayEx, CompressedTextRoundTrips) {
    const std::string first = R"({"name":"Łukasz","items":[1,2,3],"text":")" + std::string(3000, 'a') + R"("})";
    const std::string second = R"({"b":1})";

    ByteArrayEx buffer;
    buffer.writeInt8(7);
    buffer.writeJsonUTF(first);
    // The first field starts at 1, after the single byte, and ends here. Taking off that byte and
    // the four of the count leaves the compressed length.
    const std::size_t afterFirst = buffer.position();
    buffer.writeJsonUTF(second);
    buffer.writeJsonUTF("");
    buffer.writeInt32(-1);

    buffer.setPosition(1);
    // The field is N, big-endian, then the N bytes of a zlib stream.
    EXPECT_EQ(buffer.readInt32(), static_cast<std::int32_t>(afterFirst - 1 - 4));
    EXPECT_EQ(buffer.readUint8(), 0x78);
    buffer.setPosition(1);

    EXPECT_EQ(buffer.readJsonUTF(), first);
    EXPECT_EQ(buffer.position(), afterFirst);
    // The second read holds nothing of the longer first one.
    EXPECT_EQ(buffer.readJsonUTF(), second);
    EXPECT_EQ(buffer.readJsonUTF(), "");
    EXPECT_EQ(buffer.readInt32(), -1);
    EXPECT_EQ(buffer.bytesAvailable(), 0u);
}

TEST(ByteArrayEx, BadFieldsThrowAndKeepThePosition) {
    const std::vector<std::uint8_t> stream = zlibCompress(std::string_view(R"({"a":1})"));
    // One byte more than the inflate cap, so the data is valid and fails on its size alone.
    const std::vector<std::uint8_t> bomb = zlibCompress(std::string(kDefaultInflateCap + 1, ' '));

    struct Case {
        const char* what;
        std::int32_t count;
        std::vector<std::uint8_t> body;
    };
    // Each row pairs a count with a body that does not fit it, or with a body that cannot be
    // inflated. The cut stream row writes the whole body but counts two bytes fewer, so the end of
    // the stream lies outside the field.
    const Case cases[] = {
        {"negative length", -1, stream},
        {"most negative length", std::numeric_limits<std::int32_t>::min(), stream},
        {"length beyond the data", static_cast<std::int32_t>(stream.size() + 1), stream},
        {"huge length", std::numeric_limits<std::int32_t>::max(), stream},
        {"not zlib", 4, {'{', '}', ' ', ' '}},
        {"cut stream", static_cast<std::int32_t>(stream.size() - 2), stream},
        {"inflates beyond the cap", static_cast<std::int32_t>(bomb.size()), bomb},
    };
    for (const Case& c : cases) {
        ByteArrayEx buffer;
        // Two bytes ahead of the field make its start 2, so a read that reset the position to 0
        // would be noticed.
        buffer.writeInt16(3);
        buffer.writeInt32(c.count);
        buffer.writeBytes(c.body);
        buffer.setPosition(2);
        EXPECT_THROW(buffer.readJsonUTF(), ByteBufferError) << c.what;
        EXPECT_EQ(buffer.position(), 2u) << c.what;
    }

    // Two bytes in all, too few even for the four-byte count.
    ByteArrayEx tooShort;
    tooShort.writeInt16(3);
    tooShort.setPosition(0);
    EXPECT_THROW(tooShort.readJsonUTF(), ByteBufferError);
    EXPECT_EQ(tooShort.position(), 0u);
}

} // namespace
} // namespace mrv
