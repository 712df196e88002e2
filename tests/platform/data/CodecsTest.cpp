// zlib, digests and the JPEG encoder.
#include "platform/data/Digest.hpp"
#include "platform/data/JpegEncoder.hpp"
#include "platform/data/Zlib.hpp"

#include <gtest/gtest.h>
#include <string>

namespace mrv {
namespace {

// The span only points into the caller's text, so that text has to outlive it.
std::span<const std::uint8_t> bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(Zlib, RoundTripsAndReadsAForeignStream) {
    std::string text(100000, 'a');
    text += "Привет";
    auto packed = zlibCompress(text);
    EXPECT_LT(packed.size(), 1000u);
    EXPECT_EQ(packed[0], 0x78); // a zlib header, not raw deflate
    auto back = zlibUncompress(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), text);

    // After the two header bytes comes the deflate data; the last four bytes, 06 2C 02 15, are the
    // Adler-32 checksum of "hello".
    const std::vector<std::uint8_t> hello{0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
    auto h = zlibUncompress(hello);
    ASSERT_TRUE(h);
    EXPECT_EQ(std::string(h->begin(), h->end()), "hello");
    // Empty output is a success, so the optional holds an empty vector; a refusal is an optional
    // without a value.
    auto empty = zlibUncompress(zlibCompress(std::string_view{}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(Zlib, RefusesBadStreamsAndOversizedOutput) {
    auto packed = zlibCompress(std::string(100000, 'z'));
    EXPECT_FALSE(zlibUncompress(packed, 99999)) << "over the cap";
    EXPECT_TRUE(zlibUncompress(packed, 100000)) << "exactly the cap";
    // Three bytes less leaves only one of the four checksum bytes, so the stream is refused even
    // though its compressed data is whole.
    EXPECT_FALSE(zlibUncompress(std::span(packed).first(packed.size() - 3))) << "truncated";
    auto trailing = packed;
    trailing.push_back(0);
    EXPECT_FALSE(zlibUncompress(trailing)) << "bytes after the end";
    auto corrupt = packed;
    corrupt[packed.size() - 1] ^= 0xFF;
    EXPECT_FALSE(zlibUncompress(corrupt)) << "checksum";
    EXPECT_FALSE(zlibUncompress(bytes("not zlib at all")));
    EXPECT_FALSE(zlibUncompress({}));

    // Any changed byte: refused (the checksum sees it) or, never, more than the cap.
    auto small = zlibCompress(std::string("Привет, мир! ") + std::string(2000, '-'));
    for (std::size_t i = 0; i < small.size(); ++i) {
        auto changed = small;
        changed[i] ^= 0x41;
        auto out = zlibUncompress(changed, 4096);
        if (out) {
            EXPECT_LE(out->size(), 4096u);
        }
    }
}

TEST(Digest, KnownVectors) {
    EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(toHex(sha1(bytes("abc"))), sha1Hex("abc"));
}

// Reads the frame size from the first start-of-frame marker.
std::pair<int, int> jpegSize(const std::vector<std::uint8_t>& j) {
    // The walk starts after the two-byte start-of-image marker. A segment's length counts its own
    // two bytes but not the marker, hence the step of 2 + len.
    for (std::size_t i = 2; i + 9 < j.size();) {
        if (j[i] != 0xFF) return {-1, -1};
        std::uint8_t marker = j[i + 1];
        std::size_t len = (j[i + 2] << 8) | j[i + 3];
        // From the marker on, the frame header holds two marker bytes, two of length and one of
        // precision, then height at i + 5 and width at i + 7. The pair is returned width first.
        if (marker == 0xC0) return {(j[i + 7] << 8) | j[i + 8], (j[i + 5] << 8) | j[i + 6]};
        i += 2 + len;
    }
    return {-1, -1};
}

TEST(JpegEncoder, EncodesRgbaAndRgbWithStride) {
    // 33 by 17 is one pixel more than a multiple of 16 each way, so the encoder has to deal with
    // partly filled blocks at the right and bottom edges.
    const int w = 33, h = 17;
    std::vector<std::uint8_t> rgba(w * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<std::uint8_t>(i * 7);
    auto a = encodeJpeg({rgba, w, h, PixelLayout::Rgba});
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)[0], 0xFF);
    EXPECT_EQ((*a)[1], 0xD8);
    EXPECT_EQ((*a)[a->size() - 2], 0xFF);
    EXPECT_EQ((*a)[a->size() - 1], 0xD9);
    EXPECT_EQ(jpegSize(*a), std::make_pair(w, h));

    // Each row is 33 * 3 = 99 bytes of pixels and 5 of padding. The encoder is told the stride of
    // 104, since it could not find the second row from the width alone.
    std::vector<std::uint8_t> rgb((w * 3 + 5) * h, 128);
    auto b = encodeJpeg({rgb, w, h, PixelLayout::Rgb, static_cast<std::size_t>(w * 3 + 5)});
    ASSERT_TRUE(b);
    EXPECT_EQ(jpegSize(*b), std::make_pair(w, h));
    auto low = encodeJpeg({rgba, w, h, PixelLayout::Rgba}, 10);
    ASSERT_TRUE(low);
    EXPECT_LT(low->size(), a->size()) << "quality 90 keeps more detail";

    // 33 * 17 pixels of four bytes need 2244 bytes and only 100 are given: the encoder has to
    // compare the size with the dimensions before it reads.
    EXPECT_FALSE(encodeJpeg({std::span(rgba).first(100), w, h, PixelLayout::Rgba})) << "too few pixels";
    EXPECT_FALSE(encodeJpeg({rgba, 0, h, PixelLayout::Rgba}));
}

} // namespace
} // namespace mrv
