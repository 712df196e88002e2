// The interface atlases as the asset build wrote them, read by the game's atlas reader: every drawn
// texture is there under its path, once, and sliced textures are as large as their names say.
#include "platform/data/Json.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace mrv {
namespace {

const std::filesystem::path appFolder{MRV_BINARY_DIR};
const std::filesystem::path uiSources = std::filesystem::path{MRV_SOURCE_DIR} / "content" / "ui";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<PixelImage> readImage(const std::filesystem::path& path) {
    std::string bytes = readFile(path);
    return decodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<TextureAtlas> loadAtlas(const std::string& base) {
    std::string xml = readFile(appFolder / "assets" / "ui" / (base + ".xml"));
    auto header = TextureAtlas::readHeader(xml);
    if (!header) {
        return std::nullopt;
    }
    auto pixels = readImage(appFolder / "assets" / "ui" / header->image);
    if (!pixels) {
        return std::nullopt;
    }
    return TextureAtlas::parse(Texture::fromPixels(std::move(*pixels), header->scale), xml);
}

// Every texture path that has a drawing: the kit's entries and the SVG files under art/.
std::set<std::string> drawnPaths() {
    std::set<std::string> paths;
    auto kit = parseJson(readFile(uiSources / "kit.json"));
    if (kit) {
        for (const auto& [name, entry] : (*kit)["textures"].items()) {
            paths.insert(name);
        }
    }
    const auto art = uiSources / "art";
    if (std::filesystem::exists(art)) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
            if (file.path().extension() == ".svg") {
                auto relative = std::filesystem::relative(file.path(), art).replace_extension(".png");
                paths.insert(relative.generic_string());
            }
        }
    }
    return paths;
}

bool assetsBuilt() { return std::filesystem::exists(appFolder / "assets" / "ui" / "ui_part0.xml"); }

TEST(InterfaceAtlases, HoldEveryDrawnTextureOnceUnderItsPath) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    auto part0 = loadAtlas("ui_part0");
    auto part1 = loadAtlas("ui_part1");
    ASSERT_TRUE(part0);
    ASSERT_TRUE(part1);
    const auto drawn = drawnPaths();
    ASSERT_GT(drawn.size(), 200u);
    for (const std::string& path : drawn) {
        EXPECT_NE(part0->has(path), part1->has(path)) << path << " should be in exactly one atlas";
    }
    EXPECT_EQ(static_cast<std::size_t>(part0->size() + part1->size()), drawn.size());
}

TEST(InterfaceAtlases, SlicedTexturesAreAsLargeAsTheirGrid) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    // "-a-b-cxd.png": the centre cell starts at (a/2, b/2) and is c/2 by d/2 points; the corners
    // on the far side mirror the near ones, so the picture is a + c/2 by b + d/2 points.
    const std::regex suffix{R"(-(\d+)-(\d+)-(\d+)x(\d+)\.png$)"};
    int sliced = 0;
    for (const char* base : {"ui_part0", "ui_part1"}) {
        auto atlas = loadAtlas(base);
        ASSERT_TRUE(atlas);
        for (const std::string& name : atlas->names()) {
            std::smatch m;
            if (!std::regex_search(name, m, suffix)) {
                continue;
            }
            ++sliced;
            const double width = std::stod(m[1]) + std::stod(m[3]) / 2;
            const double height = std::stod(m[2]) + std::stod(m[4]) / 2;
            auto texture = atlas->texture(name);
            // Rendering rounds up to whole pixels: at most one pixel more.
            const double pixel = 1.0 / texture->scale();
            EXPECT_GE(texture->width(), width - 1e-9) << name;
            EXPECT_LE(texture->width(), width + pixel) << name;
            EXPECT_GE(texture->height(), height - 1e-9) << name;
            EXPECT_LE(texture->height(), height + pixel) << name;
        }
    }
    EXPECT_GT(sliced, 50);
}

TEST(InterfaceAtlases, LoosePicturesDecode) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    struct Case {
        const char* path;
        int minWidth;
    };
    for (const Case& c : {Case{"preloader/preloader-bg.jpg", 1280}, Case{"preloader/splash-screen-logo.png", 400},
                          Case{"preloader/preloader-bar-bg.png", 100}, Case{"preloader/bar-yellow.png", 100},
                          Case{"ui/bgs/main-bg.jpg", 1280}, Case{"ui/bgs/gui-bg.jpg", 1280}}) {
        auto image = readImage(appFolder / "assets" / c.path);
        ASSERT_TRUE(image) << c.path;
        EXPECT_GE(image->width, c.minWidth) << c.path;
    }
}

} // namespace
} // namespace mrv
