#include "platform/text/BitmapFontLoader.hpp"
#include "platform/display/ImageCodec.hpp"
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

} // namespace
} // namespace mrv
