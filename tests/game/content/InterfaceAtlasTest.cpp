// The interface atlases as the asset build wrote them, read by the game's atlas reader: every drawn
// texture is there under its path, once, and sliced textures are as large as their names say.
#include "platform/data/Json.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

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

struct ListedPage {
    std::string name, file;
};

// The pages the build listed beside them, in the order the game's theme searches them: each line a page's name and
// whether the game drops its file ("dropped") or keeps it ("kept").
std::vector<ListedPage> listedPages() {
    std::vector<ListedPage> pages;
    std::istringstream lines{readFile(appFolder / "assets" / "ui" / "pages.txt")};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words{line};
        ListedPage page;
        if (words >> page.name >> page.file) pages.push_back(page);
    }
    return pages;
}

std::vector<std::string> pageNames() {
    std::vector<std::string> names;
    for (const ListedPage& page : listedPages())
        names.push_back(page.name);
    return names;
}

// How many of the listed pages are the round's: those whose files are dropped, listed first.
std::size_t roundPages() {
    const auto pages = listedPages();
    return static_cast<std::size_t>(
        std::count_if(pages.begin(), pages.end(), [](const ListedPage& page) { return page.file == "dropped"; }));
}

std::vector<TextureAtlas> loadPages() {
    std::vector<TextureAtlas> pages;
    for (const std::string& base : pageNames()) {
        auto atlas = loadAtlas(base);
        EXPECT_TRUE(atlas) << base;
        if (atlas) pages.push_back(std::move(*atlas));
    }
    return pages;
}

TEST(InterfaceAtlases, TheListNamesEveryPageTheBuildMadeTheRoundsFirst) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    // The game loads the pages the list names and no others: a page the build made but did not list would never
    // be drawn, a listed page that is missing would be reported at every start.
    const auto folder = appFolder / "assets" / "ui";
    const auto pages = listedPages();
    ASSERT_FALSE(pages.empty());
    std::set<std::string> listed;
    for (const ListedPage& page : pages) {
        EXPECT_TRUE(listed.insert(page.name).second) << page.name << " is listed twice";
        EXPECT_TRUE(page.file == "dropped" || page.file == "kept") << page.name << ": " << page.file;
        EXPECT_TRUE(std::filesystem::exists(folder / (page.name + ".png"))) << page.name;
        EXPECT_TRUE(std::filesystem::exists(folder / (page.name + ".xml"))) << page.name;
    }
    int made = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string stem = file.path().stem().string();
        if (file.path().extension() != ".png" || !stem.starts_with("ui_")) continue;
        ++made;
        EXPECT_TRUE(listed.contains(stem)) << file.path().filename() << " is made but not listed";
    }
    EXPECT_EQ(made, static_cast<int>(pages.size()));
    // The round's pages come first, then the lobby's: the atlases of the interface description, in its order.
    const std::size_t round = roundPages();
    EXPECT_GT(round, 3u);
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].file, i < round ? "dropped" : "kept") << pages[i].name;
    auto spec = parseJson(readFile(uiSources / "ui.json"));
    ASSERT_TRUE(spec);
    std::vector<std::string> atlases, lobby;
    for (const auto& [atlas, folders] : (*spec)["atlases"].items())
        atlases.push_back(std::filesystem::path(atlas).filename().string());
    for (std::size_t i = round; i < pages.size(); ++i)
        lobby.push_back(pages[i].name);
    EXPECT_EQ(lobby, atlases);
}

TEST(InterfaceAtlases, HoldEveryDrawnTextureOnceUnderItsPath) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    const auto pages = loadPages();
    ASSERT_EQ(pages.size(), pageNames().size());
    const auto drawn = drawnPaths();
    ASSERT_GT(drawn.size(), 200u);
    std::size_t held = 0;
    for (const auto& page : pages)
        held += static_cast<std::size_t>(page.size());
    for (const std::string& path : drawn) {
        const auto holding = std::count_if(pages.begin(), pages.end(), [&](const auto& p) { return p.has(path); });
        EXPECT_EQ(holding, 1) << path << " should be in exactly one atlas";
    }
    // Besides, the round's page holds copies of the weapons' icons, which the lobby draws from its own page.
    constexpr std::string_view copied = "Ingame/Weapons_icons/";
    std::size_t copies = 0;
    for (std::size_t page = 0; page < roundPages(); ++page)
        for (const std::string& name : pages[page].names()) {
            if (!name.starts_with(copied)) {
                continue;
            }
            ++copies;
            EXPECT_TRUE(pages.back().has("Weapons/Weapons_icons/" + name.substr(copied.size())))
                << name << " copies no icon of the lobby's";
        }
    EXPECT_GT(copies, 30u);
    EXPECT_EQ(held, drawn.size() + copies);
}

TEST(InterfaceAtlases, TheRoundsPagesHoldTheRoundsPiecesOnlyEachDrawnAsOnOnePage) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    // A round draws from its own pages alone, so the lobby's pages can go while it runs: the HUD, the round's
    // panels and the weapons' icons are there, the lobby's screens' pieces are not. The HUD's page holds what
    // every round draws; the round's panels and the weapons' icons are on pages of their own, read when drawn.
    const auto names = pageNames();
    const auto pages = loadPages();
    ASSERT_EQ(pages.size(), names.size());
    const std::size_t round = roundPages();
    const auto pageOf = [&](const std::string& piece) {
        for (std::size_t i = 0; i < round; ++i)
            if (pages[i].has(piece)) return names[i];
        return std::string("none");
    };
    for (const auto& [piece, page] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Ingame/HUD/kill-icon.png", "ui_round"},
             {"Ingame/HUD/gun-bg-48-0-2x96.png", "ui_round"},
             {"Ingame/Emoji/icons/rofl-emoji-icon.png", "ui_round"},
             {"Ingame/Scoreboard/scoreboard-bg-6-6-2x2.png", "ui_round"},
             {"Settings/toggle-circle.png", "ui_round"},
             {"Ingame/Level_icons_x128/sb-level-0.png", "ui_round_more"},
             {"Ingame/HUD/Combo/double-kill.png", "ui_round_more"},
             {"Ingame/Summary/summary-cup.png", "ui_round_panels"},
             {"Ingame/Emoji/emoji/rofl-emoji.png", "ui_round_panels"}})
        EXPECT_EQ(pageOf(piece), page) << piece;
    EXPECT_TRUE(pageOf("Ingame/Weapons_icons/w_tt.png").starts_with("ui_round_weapons"));
    // Every piece of the round's pages is drawn at its place on the one page they are laid out as: so each is
    // sampled as it was when that page was the round's only one.
    std::set<std::pair<double, double>> layouts;
    for (std::size_t i = 0; i < round; ++i) {
        const TextureBase& base = pages[i].baseTexture()->base();
        EXPECT_EQ(base.pixelWidth() & (base.pixelWidth() - 1), 0) << names[i];
        EXPECT_EQ(base.pixelHeight() & (base.pixelHeight() - 1), 0) << names[i];
        EXPECT_LE(base.pixelWidth() * base.pixelHeight(), 1024 * 512) << names[i] << " is larger than a round needs";
        for (const std::string& name : pages[i].names()) {
            const bool ofTheRound = name.starts_with("Ingame/") || name == "Settings/toggle-circle.png";
            EXPECT_TRUE(ofTheRound) << name << " is on the round's page " << names[i];
            const Sampling& sampling = pages[i].texture(name)->sampling();
            EXPECT_FALSE(sampling == Sampling{}) << name << " is not drawn as laid out";
            layouts.insert({sampling.scaleU * base.pixelWidth(), sampling.scaleV * base.pixelHeight()});
        }
    }
    EXPECT_EQ(layouts.size(), 1u) << "the round's pieces are laid out as one page";
}

TEST(InterfaceAtlases, HoldEveryPathOfTheShippedTextureList) {
    const auto list = std::filesystem::path{MRV_SOURCE_DIR} / "content" / "app" / "assets" / "ui" / "textures.txt";
    if (!assetsBuilt() || !std::filesystem::exists(list)) {
        GTEST_SKIP() << "no texture list or no asset build";
    }
    const auto pages = loadPages();
    ASSERT_EQ(pages.size(), pageNames().size());
    std::istringstream lines{readFile(list)};
    int listed = 0;
    for (std::string path; std::getline(lines, path);) {
        if (path.empty()) {
            continue;
        }
        ++listed;
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const auto& p) { return p.has(path); }))
            << path << " is listed but not drawn";
    }
    EXPECT_GT(listed, 0);
}

TEST(InterfaceAtlases, SlicedTexturesAreAsLargeAsTheirGrid) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    // "-a-b-cxd.png": the centre cell starts at (a/2, b/2) and is c/2 by d/2 points; the corners
    // on the far side mirror the near ones, so the picture is a + c/2 by b + d/2 points.
    const std::regex suffix{R"(-(\d+)-(\d+)-(\d+)x(\d+)\.png$)"};
    int sliced = 0;
    for (const std::string& base : pageNames()) {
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

TEST(InterfaceAtlases, TheChatCloudStretchesOnlyItsBodyAndLeavesItsFootToItsTail) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    // A cloud's foot lies at the middle of its speaker's name tag, so the nick shows only where the foot is clear.
    // The picture stretches around its centre cell (32, 8, 1 x 1 points): that row, and the pixel rows beside it
    // that a linear filter takes in, must be the body's own white across the line of text, or every cloud shows a
    // smear of its edge over its text. Below the body only the tail is drawn, its tip 15 points in from the left
    // edge, where the speaker's centre is.
    const std::string name = "Ingame/chat-cloud-64-16-2x2.png";
    std::optional<TextureAtlas> atlas;
    for (const std::string& base : pageNames()) {
        atlas = loadAtlas(base);
        if (atlas && atlas->has(name)) {
            break;
        }
        atlas.reset();
    }
    ASSERT_TRUE(atlas) << name << " is on no page";
    const auto texture = atlas->texture(name);
    const PixelImage* pixels = texture->base().pixels();
    ASSERT_TRUE(pixels);
    const double scale = texture->scale();
    const int left = int(std::lround(texture->regionRect().x * scale));
    const int top = int(std::lround(texture->regionRect().y * scale));
    const int width = int(std::ceil(texture->width() * scale - 1e-9));
    const int height = int(std::ceil(texture->height() * scale - 1e-9));
    auto pixel = [&](int x, int y) { return pixels->at(left + x, top + y); };
    auto points = [&](int x) { return (x + 0.5) / scale; };

    for (int y = int(std::floor(8 * scale)) - 1; y <= int(std::ceil(9 * scale)); ++y) {
        for (int x = int(std::ceil(15 * scale)); x < int(50 * scale); ++x) {
            const std::uint8_t* p = pixel(x, y);
            ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255)
                << "the stretched row takes in pixel " << x << ", " << y;
        }
    }
    int tipRow = -1;
    double tipX = 0;
    for (int y = int(std::ceil(10.5 * scale)); y < height; ++y) {
        int solid = 0;
        double sum = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t alpha = pixel(x, y)[3];
            if (alpha == 0) {
                continue;
            }
            EXPECT_TRUE(points(x) > 9 && points(x) < 21) << "the foot is drawn at " << x << ", " << y;
            if (alpha >= 128) {
                ++solid;
                sum += points(x);
            }
        }
        if (solid > 0) {
            tipRow = y;
            tipX = sum / solid;
        }
    }
    ASSERT_GE(tipRow, 0) << "the cloud has a tail";
    EXPECT_GE(tipRow + 1, int(15 * scale)) << "the tail reaches down to the foot";
    EXPECT_NEAR(tipX, 15, 1.5) << "the tail points at the speaker";
}

TEST(InterfaceAtlases, LoosePicturesDecode) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    // The loading screen's four pictures and the two backdrops are needed before anything else.
    for (const char* path : {"assets/preloader/preloader-bg.jpg", "assets/preloader/splash-screen-logo.png",
                             "assets/preloader/preloader-bar-bg.png", "assets/preloader/bar-yellow.png",
                             "assets/ui/bgs/main-bg.jpg", "assets/ui/bgs/gui-bg.jpg"}) {
        EXPECT_TRUE(readImage(appFolder / path)) << path;
    }
    auto spec = parseJson(readFile(uiSources / "ui.json"));
    ASSERT_TRUE(spec);
    int pictures = 0;
    for (const auto& [target, source] : (*spec)["loose"].items()) {
        auto image = readImage(appFolder / target);
        ASSERT_TRUE(image) << target;
        EXPECT_GT(image->width, 16) << target;
        ++pictures;
    }
    EXPECT_GE(pictures, 6);
    auto background = readImage(appFolder / "assets/preloader/preloader-bg.jpg");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->width * 9, background->height * 16) << "the loading screen is drawn for 16:9";
}

} // namespace
} // namespace mrv
