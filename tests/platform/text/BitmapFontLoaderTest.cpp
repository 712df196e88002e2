#include "platform/text/BitmapFontLoader.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/BitmapFont.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mrv {
namespace {

TEST(BitmapFontLoader, LoadsPagesBesideTheDescriptionAndRefusesOthers) {
    auto dir = std::filesystem::temp_directory_path() / ("mrv_bitmap_font_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(savePng(PixelImage(16, 8), (dir / "f.png").string()));
    auto write = [&](const char* name, const std::string& page, int w = 16) {
        std::ofstream(dir / name) << "<bitmapFont name=\"f\" size=\"8\" pageWidth=\"" << w
                                  << "\" pageHeight=\"8\"><page file=\"" << page
                                  << "\"/><glyph char=\"1\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/></bitmapFont>";
    };
    write("good.xml", "f.png");
    write("outside.xml", "../f.png");
    write("missing.xml", "nope.png");
    write("wrongsize.xml", "f.png", 32);
    auto font = loadBitmapFont((dir / "good.xml").string());
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->pageTexture(0));
    EXPECT_TRUE(font->glyph(U'1'));
    for (const char* bad : {"outside.xml", "missing.xml", "wrongsize.xml", "absent.xml"})
        EXPECT_FALSE(loadBitmapFont((dir / bad).string())) << bad;
    std::filesystem::remove_all(dir);
}

TEST(BitmapFontLoader, APageOfSomeRowsIsDrawnAtTheWholePagesCoordinates) {
    auto dir = std::filesystem::temp_directory_path() / ("mrv_bitmap_font_rows_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(savePng(PixelImage(16, 8), (dir / "top.png").string()));
    ASSERT_TRUE(savePng(PixelImage(16, 16), (dir / "rest.png").string()));
    ASSERT_TRUE(savePng(PixelImage(16, 12), (dir / "odd.png").string()));
    // A page of 16 x 32 texels: its first rows in top.png, those from row 7 on in a second picture.
    auto write = [&](const char* name, const char* second, int y) {
        std::ofstream(dir / name)
            << "<bitmapFont name=\"f\" size=\"8\" pageWidth=\"16\" pageHeight=\"32\">"
            << "<page file=\"top.png\" layoutY=\"0\"/><page file=\"" << second << "\" layoutY=\"" << y << "\"/>"
            << "<glyph char=\"1\" x=\"0\" y=\"0\" width=\"8\" height=\"6\"/>"
            << "<glyph char=\"2\" x=\"0\" y=\"8\" width=\"8\" height=\"6\" page=\"1\"/></bitmapFont>";
    };
    write("rows.xml", "rest.png", 7);
    write("odd.xml", "odd.png", 7);
    write("below.xml", "rest.png", 32);
    auto font = loadBitmapFont((dir / "rows.xml").string());
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->pageTexture(0) && font->pageTexture(1));
    // Both are drawn at the texture coordinates of the whole page, mapped to their own: scaled by the whole page's
    // sides over theirs, the rows above taken off.
    for (int page : {0, 1}) {
        const Texture& texture = *font->pageTexture(page);
        EXPECT_DOUBLE_EQ(texture.uv().y, 0.0);
        EXPECT_DOUBLE_EQ(texture.uv().height, 1.0);
    }
    EXPECT_TRUE((font->pageTexture(0)->sampling() == Sampling{1, 4, 0, 0}));
    EXPECT_TRUE((font->pageTexture(1)->sampling() == Sampling{1, 2, 0, 7.0f / 16}));
    // A picture whose sides are not powers of two, or one beyond the page, is refused.
    for (const char* bad : {"odd.xml", "below.xml"})
        EXPECT_FALSE(loadBitmapFont((dir / bad).string())) << bad;
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace mrv
