// Pictures decoded a band of rows at a time, as a renderer takes them: the rows and opaque cells the whole
// decoding gives, for every kind of PNG and for JPEG.
#include "platform/data/FileBytes.hpp"
#include "platform/data/JpegEncoder.hpp"
#include "platform/data/Zlib.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace mrv {
namespace {

// PNG stores lengths, sizes and checksums with the highest byte first, so the shift runs 24, 16,
// 8, 0: a width of 45 goes out as 0, 0, 0, 45.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// The CRC that closes a PNG chunk, worked out bit by bit without a table. It must start from all
// ones and be inverted at the end, or the decoder would see a checksum that does not match.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is mixed in just when the bit shifted out was set.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Appends one PNG chunk: length, type, body, checksum. The type must have at least four
// characters, since exactly four are copied.
void chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& body) {
    putBigEndian(png, std::uint32_t(body.size()));
    // Taken after the length is written, because the length counts the body alone while the
    // checksum covers type and body. It is an offset and not a pointer, as the inserts below may
    // move the vector's storage.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    putBigEndian(png, crc32(png.data() + start, png.size() - start));
}

/// A PNG of `width` x `height` pixels of `type` (2 RGB, 3 palette, 4 grey and alpha, 6 RGBA) at `depth` bits,
/// each row `rowBytes` bytes of `sample(x, y, channel)` as the type lays them, plus whatever `extra` chunks.
std::vector<std::uint8_t> png(int width, int height, int type, int depth, int rowBytes,
                              const std::function<std::uint8_t(int byte, int y)>& sample,
                              const std::vector<std::pair<const char*, std::vector<std::uint8_t>>>& extra = {}) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, std::uint32_t(width));
    putBigEndian(header, std::uint32_t(height));
    // The three zeros are the compression method, the filter method and no interlacing.
    header.insert(header.end(), {std::uint8_t(depth), std::uint8_t(type), 0, 0, 0});
    chunk(out, "IHDR", header);
    // The extra chunks go ahead of IDAT, where PNG wants both PLTE and tRNS.
    for (const auto& [name, body] : extra)
        chunk(out, name, body);
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // The row's filter byte goes first, and the sampled bytes after it count as already
        // filtered. A decoded pixel therefore differs from what `sample` returned wherever the
        // filter is not 0, which is why the tests compare two decodings and not the samples.
        raw.push_back(std::uint8_t(y % 5)); // every filter in turn
        for (int b = 0; b < rowBytes; ++b)
            raw.push_back(sample(b, y));
    }
    chunk(out, "IDAT", zlibCompress(std::span<const std::uint8_t>(raw)));
    chunk(out, "IEND", {});
    return out;
}

// A repeatable pattern that mixes runs of 255 with slopes wrapping at 256: byte 0 of row 0 gives
// 255, and byte 2 gives 14, since 74 is not below 40.
std::uint8_t wave(int byte, int y) { return std::uint8_t((byte * 37 + y * 11) % 251 < 40 ? 255 : byte * 7 + y * 3); }

struct Band {
    int first, rows;
};

/// The picture put back together from its bands, and the bands as they came.
PixelImage assemble(const std::vector<std::uint8_t>& bytes, int bandRows, std::vector<Band>* bands,
                    std::string* error = nullptr) {
    // The size callback has to come before the first band, because the row callback copies into
    // the picture made there and takes the row length from its width. `bands` is appended to and
    // never cleared here, so a caller that reuses it clears it.
    PixelImage out;
    const bool ok = decodeImageRows(
        bytes.data(), bytes.size(), bandRows,
        [&](int w, int h) {
            out = PixelImage(w, h);
            return true;
        },
        [&](int first, int rows, const std::uint8_t* rgba) {
            bands->push_back({first, rows});
            // A band is tightly packed RGBA, four bytes a pixel. It is copied in one go, starting
            // at the picture's row `first`.
            std::copy(rgba, rgba + std::size_t(rows) * std::size_t(out.width) * 4u, out.at(0, first));
        },
        error);
    // Rows that came before a fault are thrown away, so an empty picture tells the caller that
    // decoding failed.
    if (!ok) out = PixelImage();
    return out;
}

TEST(ImageRows, EveryKindOfPictureComesBandByBandAsItsWholeDecodingGivesIt) {
    const PixelImage card = [] {
        PixelImage p(45, 29);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                std::uint8_t* px = p.at(x, y);
                // Neither product wraps: the largest are 44 * 5 = 220 and 28 * 8 = 224.
                px[0] = std::uint8_t(x * 5), px[1] = std::uint8_t(y * 8), px[2] = std::uint8_t(x ^ y);
                px[3] = 255;
            }
        return p;
    }();
    // Four RGB entries, as many as two-bit indices can name. The case with alpha gives three alpha
    // values, and PNG leaves the fourth entry opaque.
    const std::vector<std::uint8_t> palette = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
    // Row lengths follow type and depth: 45 palette pixels of 2 bits are 90 bits, rounded up to 12
    // bytes, and 13 pixels of 16-bit RGBA take 8 bytes each. The colour in the RGB case's tRNS is
    // written as three 16-bit values, here 255, 255, 255.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"RGBA", png(45, 29, 6, 8, 45 * 4, wave)},
        {"RGB", png(45, 29, 2, 8, 45 * 3, wave)},
        {"RGB with a transparent colour", png(45, 29, 2, 8, 45 * 3, wave, {{"tRNS", {0, 255, 0, 255, 0, 255}}})},
        {"16-bit RGBA", png(13, 9, 6, 16, 13 * 8, wave)},
        {"palette", png(45, 29, 3, 2, 12, [](int b, int y) { return std::uint8_t(b * 29 + y); }, {{"PLTE", palette}})},
        {"palette with alpha", png(45, 29, 3, 8, 45, [](int b, int y) { return std::uint8_t((b + y) % 4); },
                                   {{"PLTE", palette}, {"tRNS", {255, 128, 0}}})},
        {"grey and alpha", png(45, 29, 4, 8, 45 * 2, wave)},
        {"JPEG", *encodeJpeg({card.rgba, card.width, card.height, PixelLayout::Rgba})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference is the whole decoding of the same bytes, not the source picture: JPEG is
        // lossy, so `card` itself could not be expected back.
        const auto whole = decodeImage(c.bytes);
        ASSERT_TRUE(whole);
        // For 29 rows, 1 gives single rows, 4 leaves a last band of one row, and 64 is more than
        // the picture has.
        for (int bandRows : {1, 4, 64}) {
            std::vector<Band> bands;
            const PixelImage banded = assemble(c.bytes, bandRows, &bands);
            EXPECT_EQ(banded.width, whole->width);
            EXPECT_EQ(banded.height, whole->height);
            EXPECT_TRUE(banded.rgba == whole->rgba) << bandRows << " rows a band";
            // Top to bottom, none larger than asked, none left out.
            int next = 0;
            for (const Band& b : bands) {
                EXPECT_EQ(b.first, next);
                EXPECT_LE(b.rows, bandRows);
                next += b.rows;
            }
            // Each band began where the one before it ended, so a sum equal to the height proves
            // the bands cover the picture without gap or overlap.
            EXPECT_EQ(next, whole->height);
        }
    }
}

TEST(ImageRows, TheShippedPagesComeBandByBandAsTheirWholeDecodingGivesThem) {
    const std::filesystem::path folder = std::filesystem::path(MRV_BINARY_DIR) / "assets" / "ui";
    // The pages come out of the build. Without the first of them the test is skipped and not
    // failed.
    if (!std::filesystem::exists(folder / "ui_round.png")) GTEST_SKIP() << "the assets are not built";
    for (const char* page : {"ui_round.png", "ui_part1.png"}) {
        SCOPED_TRACE(page);
        const auto bytes = readFileBytes((folder / page).string());
        ASSERT_TRUE(bytes);
        const auto whole = decodeImage(*bytes);
        ASSERT_TRUE(whole);
        std::vector<Band> bands;
        EXPECT_TRUE(assemble(*bytes, 64, &bands).rgba == whole->rgba);
    }
}

TEST(ImageRows, AFaultOrARefusedSizeEndsTheDecodingWithFalse) {
    const auto bytes = png(45, 29, 6, 8, 45 * 4, wave);
    std::vector<Band> bands;
    std::string error;
    auto cut = bytes;
    // Cuts off the 12 bytes of IEND, the 4 of the IDAT checksum and the last 24 of the compressed
    // data, leaving the header whole.
    cut.resize(bytes.size() - 40);
    EXPECT_TRUE(assemble(cut, 8, &bands, &error).empty());
    EXPECT_FALSE(error.empty());
    auto garbled = bytes;
    // The signature and IHDR take 33 bytes and the IDAT length and type 8 more, so byte 60 lies
    // inside the compressed data and the size is still read correctly.
    garbled[60] ^= 0xFF;
    error.clear();
    EXPECT_TRUE(assemble(garbled, 8, &bands, &error).empty());
    EXPECT_FALSE(error.empty());
    // The two faulty decodings may have handed over bands before they failed; without clearing,
    // the last check would count those.
    bands.clear();
    // A size callback that answers false refuses the picture: the call fails and not one band may
    // arrive.
    EXPECT_FALSE(decodeImageRows(
        bytes.data(), bytes.size(), 8, [](int, int) { return false; },
        [&](int first, int rows, const std::uint8_t*) {
            bands.push_back({first, rows});
        }));
    EXPECT_TRUE(bands.empty());
}

TEST(ImageRows, APictureKeptAsItsFileIsReadInBandsWithItsOpaqueCellsAndLetGoUnlessKept) {
    // Opaque but for a transparent hole and a half-transparent stripe, so that some cells are opaque and some not.
    PixelImage p(70, 50);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint8_t* px = p.at(x, y);
            px[0] = std::uint8_t(x * 3), px[1] = std::uint8_t(y * 5), px[2] = 90;
            // The hole is x 21 to 29 and y 11 to 39. Its pixels keep their colours under zero
            // alpha, and as the bytes are compared exactly below, those colours have to survive
            // the file as well.
            px[3] = (x > 20 && x < 30 && y > 10 && y < 40) ? 0 : y == 45 ? 128 : 255;
        }
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("mrv-image-rows-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(savePng(p, (dir / "p.png").string()));
    auto bytes = readFileBytes((dir / "p.png").string());
    // Removed before the assertion below, which would leave the test early and the folder behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(bytes);
    const auto file = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    const OpaqueCells expected = OpaqueCells::of(p);
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "once");
        auto texture = Texture::fromEncoded(file, 70, 50, 1.0, keep);
        PixelImage read(70, 50);
        int bands = 0;
        ASSERT_TRUE(texture->base().readRows(16, [&](int first, int rows, const std::uint8_t* rgba) {
            ++bands;
            std::copy(rgba, rgba + std::size_t(rows) * 70u * 4u, read.at(0, first));
        }));
        // 50 rows in bands of 16 come as 16, 16, 16 and 2.
        EXPECT_EQ(bands, 4);
        EXPECT_TRUE(read.rgba == p.rgba);
        ASSERT_TRUE(texture->base().opaqueCells());
        EXPECT_EQ(texture->base().opaqueCells()->cells, expected.cells);
        // Once read, a texture that keeps its file can decode it again and so still gives pixels;
        // one that does not has let the file go and gives none.
        EXPECT_EQ(texture->base().isReloadable(), keep);
        EXPECT_EQ(texture->base().pixels() != nullptr, keep);
    }
    // A file that no longer fits the texture's size hands nothing over.
    auto wrong = Texture::fromEncoded(file, 71, 50, 1.0, true);
    int bands = 0;
    EXPECT_FALSE(wrong->base().readRows(16, [&](int, int, const std::uint8_t*) { ++bands; }));
    EXPECT_EQ(bands, 0);
    EXPECT_FALSE(wrong->base().pixels());
}

TEST(ImageRows, APictureMadeByARowSourceIsMadeBandByBandEachTimeItIsAskedFor) {
    // A white square fading in from the left, its first column fully transparent: the cells at the left are not
    // opaque, the others are.
    int made = 0;
    auto texture = Texture::blank(40, 24, 1.0);
    // The source picks its own loop over the 24 rows but must keep to the band size it is given,
    // and answers true once all rows are out.
    texture->base().setRowSource([&](int band, const std::function<void(int, int, const std::uint8_t*)>& rows) {
        // One buffer serves all bands. That works because only alpha is rewritten and it depends
        // on x alone: 0, 40, up to 240 at column 6, then 255 from column 7 on.
        std::vector<std::uint8_t> rgba(std::size_t(band) * 40u * 4u, 255);
        for (int first = 0; first < 24; first += band) {
            const int count = std::min(band, 24 - first);
            for (int r = 0; r < count; ++r)
                for (int x = 0; x < 40; ++x)
                    rgba[(std::size_t(r) * 40u + std::size_t(x)) * 4u + 3u] = std::uint8_t(std::min(255, x * 40));
            rows(first, count, rgba.data());
            ++made;
        }
        return true;
    });
    PixelImage read(40, 24);
    ASSERT_TRUE(texture->base().readRows(10, [&](int first, int rows, const std::uint8_t* rgba) {
        std::copy(rgba, rgba + std::size_t(rows) * 40u * 4u, read.at(0, first));
    }));
    // 24 rows in bands of 10 make 10, 10 and 4.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(read.at(0, 5)[3], 0);
    EXPECT_EQ(read.at(39, 23)[3], 255);
    ASSERT_TRUE(texture->base().opaqueCells());
    EXPECT_EQ(texture->base().opaqueCells()->cells, OpaqueCells::of(read).cells);
    EXPECT_FALSE(texture->base().opaqueCells()->covers(0, 0, 3, 3));
    EXPECT_TRUE(texture->base().opaqueCells()->covers(17, 0, 39, 23));
    // Asked for whole, it is made again, the same.
    const PixelImage* whole = texture->base().pixels();
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->rgba == read.rgba);
    // A source with nothing to give hands nothing over.
    texture->base().setRowSource([](int, const auto&) { return false; });
    EXPECT_FALSE(texture->base().readRows(10, [](int, int, const std::uint8_t*) { ADD_FAILURE(); }));
    EXPECT_FALSE(texture->base().pixels());
}

} // namespace
} // namespace mrv
