/*
 * Pins down a byte buffer whose reads and writes share one cursor: a write moves it forward, so
 * the tests go back with setPosition before reading. Multi-byte numbers are stored high byte
 * first. A read past the end throws and leaves the cursor where it was, yet the cursor itself may
 * be placed past the end, and a later write then fills the gap with zeros.
 */
#include "platform/data/ByteBuffer.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace mrv {
namespace {

std::vector<std::uint8_t> bytesOf(const ByteBuffer& b) { return b.toVector(); }

TEST(ByteBuffer, WritesBigEndianAndReadsBack) {
    ByteBuffer b;
    b.writeInt8(-2);
    b.writeUint16(0xABCD);
    b.writeInt16(-2);
    b.writeInt32(-123456789);
    b.writeUint32(0xDEADBEEF);
    b.writeInt64(-0x0102030405060708LL);
    b.writeFloat32(1.5);
    b.writeFloat64(-0.1);
    b.writeBoolean(true);
    b.writeUtf("Zażółć");
    EXPECT_EQ(b.position(), b.length());

    std::vector<std::uint8_t> head(b.bytes().begin(), b.bytes().begin() + 9);
    // The nine bytes are the first four writes, 1 + 2 + 2 + 4: -2 is FE in one byte and FF FE in
    // two, and -123456789 is F8A432EB in two's complement.
    EXPECT_EQ(head, (std::vector<std::uint8_t>{0xFE, 0xAB, 0xCD, 0xFF, 0xFE, 0xF8, 0xA4, 0x32, 0xEB}));

    b.setPosition(0);
    EXPECT_EQ(b.readInt8(), -2);
    EXPECT_EQ(b.readUint16(), 0xABCD);
    EXPECT_EQ(b.readInt16(), -2);
    EXPECT_EQ(b.readInt32(), -123456789);
    EXPECT_EQ(b.readUint32(), 0xDEADBEEFu);
    EXPECT_EQ(b.readInt64(), -0x0102030405060708LL);
    EXPECT_EQ(b.readFloat32(), 1.5);
    EXPECT_EQ(b.readFloat64(), -0.1);
    EXPECT_TRUE(b.readBoolean());
    EXPECT_EQ(b.readUtf(), "Zażółć");
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(ByteBuffer, Float32NarrowsAtTheWire) {
    ByteBuffer b;
    b.writeFloat32(0.1);
    b.writeFloat32(std::nan(""));
    b.setPosition(0);
    EXPECT_EQ(b.readFloat32(), static_cast<double>(0.1f));
    EXPECT_TRUE(std::isnan(b.readFloat32()));
}

TEST(ByteBuffer, ShortReadsThrowAndKeepThePosition) {
    // As text, the prefix 00 05 promises five bytes and only 'a' follows, so readUtf fails after a
    // readable length and still has to put the cursor back to 0.
    ByteBuffer b(std::vector<std::uint8_t>{0x00, 0x05, 'a'});
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> read;
    };
    const Case cases[] = {
        {"int32", [](ByteBuffer& x) { x.readInt32(); }},     {"int64", [](ByteBuffer& x) { x.readInt64(); }},
        {"float64", [](ByteBuffer& x) { x.readFloat64(); }}, {"utf length", [](ByteBuffer& x) { x.readUtf(); }},
        {"bytes", [](ByteBuffer& x) { x.readBytes(6); }},
    };
    for (const Case& c : cases) {
        b.setPosition(0);
        EXPECT_THROW(c.read(b), ByteBufferError) << c.name;
        EXPECT_EQ(b.position(), 0u) << c.name;
    }
    b.setPosition(9);
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readUint8(), ByteBufferError);
}

TEST(ByteBuffer, WritesOverwriteAtThePositionAndPadGaps) {
    ByteBuffer b;
    b.writeInt32(0x01020304);
    b.setPosition(1);
    b.writeUint8(0xFF);
    EXPECT_EQ(bytesOf(b), (std::vector<std::uint8_t>{1, 0xFF, 3, 4}));
    b.setPosition(6);
    b.writeUint8(9);
    EXPECT_EQ(bytesOf(b), (std::vector<std::uint8_t>{1, 0xFF, 3, 4, 0, 0, 9}));
    // Shortening from 7 bytes to 2 pulls the cursor, which stood at 7, back to the new end.
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);
    b.clear();
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.position(), 0u);
}

TEST(ByteBuffer, UtfLimitsAndMalformedText) {
    ByteBuffer b;
    EXPECT_NO_THROW(b.writeUtf(std::string(65535, 'x')));
    std::size_t before = b.length();
    EXPECT_THROW(b.writeUtf(std::string(65536, 'x')), ByteBufferError);
    EXPECT_EQ(b.length(), before);

    // A lone continuation byte, a truncated sequence, an overlong slash and a surrogate.
    ByteBuffer bad(std::vector<std::uint8_t>{'a', 0x80, 0xC3, 'b', 0xC0, 0xAF, 0xED, 0xA0, 0x80});
    // Each bad byte becomes its own U+FFFD: 80 gives one, C3 cut off by 'b' one, C0 AF two, ED A0
    // 80 three. The literal is split because b is a hex digit and would join the escape before it.
    EXPECT_EQ(bad.readUtfBytes(9), "a\xEF\xBF\xBD\xEF\xBF\xBD"
                                   "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(ByteBuffer, CopiesBetweenBuffersAndFromItself) {
    ByteBuffer a;
    a.writeUtfBytes("hello");
    ByteBuffer b;
    b.writeBytes(a, 1, 3);
    EXPECT_EQ(bytesOf(b), (std::vector<std::uint8_t>{'e', 'l', 'l'}));
    a.setPosition(a.length());
    // The source is the buffer's own content, so growing the buffer must not disturb the bytes
    // still to be copied.
    a.writeBytes(a.bytes());
    EXPECT_EQ(a.length(), 10u);
    a.setPosition(3);
    ByteBuffer tail;
    tail.writeUint8('>');
    tail.setPosition(0);
    // Takes the seven bytes from position 3 on and appends them after the '>', although the cursor
    // of tail is at 0 and stays there.
    a.readBytes(tail);
    EXPECT_EQ(tail.position(), 0u);
    EXPECT_EQ(tail.readUtfBytes(8), ">lohello");
    EXPECT_THROW(b.writeBytes(a, 11), ByteBufferError);
}

} // namespace
} // namespace mrv
