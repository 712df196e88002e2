// The shipped data files, read by the game's own readers from where the asset build put them.
#include "core/factory/AppFactory.hpp"
#include "game/enums/AttackType.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "platform/text/BitmapFont.hpp"
#include "platform/text/BitmapFontLoader.hpp"
#include "platform/text/FontLibrary.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/Utf8.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace mrv {
namespace {

const std::filesystem::path appFolder{MRV_BINARY_DIR};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The asset build may be switched off in a configuration; then there is nothing shipped to read.
bool assetsBuilt() { return std::filesystem::exists(appFolder / "assets" / "locale" / "texts_texts.csv"); }

std::shared_ptr<LocaleModel> shippedLocale() {
    auto config = parseJson(readFile(appFolder / "factoriesConfig.json"));
    if (!config) return nullptr;
    AppFactory f;
    f.mapToValue(typeKey<std::string>(), readFile(appFolder / "assets" / "locale" / "texts_texts.csv"), "csv");
    f.mapToValue(typeKey<JsonKind>(), (*config)["modelFactory"]["Array$excluded"]["value"], "excluded");
    return f.get<LocaleModel>();
}

TEST(ShippedData, LocaleTableHasEveryTextInEveryUsableLanguage) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    auto locale = shippedLocale();
    ASSERT_TRUE(locale);

    EXPECT_EQ(locale->localeCodes(), (std::vector<std::string>{"en", "ru", "de", "es", "fr", "it", "pl", "pt"}));
    const LocaleModel::LocaleMap* english = locale->getLocaleMapByCode("en");
    ASSERT_NE(english, nullptr);
    EXPECT_GT(english->size(), 400u);
    for (const std::string& code : locale->localeCodes()) {
        const LocaleModel::LocaleMap* texts = locale->getLocaleMapByCode(code);
        ASSERT_NE(texts, nullptr);
        EXPECT_EQ(texts->size(), english->size()) << code;
        for (const auto& [key, text] : *texts) {
            EXPECT_FALSE(text.empty()) << key << " in " << code;
        }
    }
    locale->setCurrentLocaleCode("ru");
    EXPECT_EQ(locale->get("locale_ru"), "Русский");
    EXPECT_EQ(locale->get("socket_restart_timer"), "Перезапуск сервера через ${time}");
}

// A glyph a face lacks is drawn by whatever installed face has it, or not at all: every text of every
// language must come out of the game's own faces, and of the bitmap font that draws texts over the world,
// as written and upper-cased (titles and tags are shown in capitals).
TEST(ShippedData, FontsHaveEveryGlyphOfEveryText) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    auto locale = shippedLocale();
    ASSERT_TRUE(locale);
    FontLibrary fonts;
    ASSERT_EQ(registerGameFaces(fonts), static_cast<int>(std::size(gameFaces)));
    auto worldText = loadBitmapFont((appFolder / "assets" / "fonts" / "ingame_text-export.xml").string());
    ASSERT_TRUE(worldText);
    int texts = 0;
    for (const std::string& code : locale->localeCodes()) {
        const LocaleModel::LocaleMap* map = locale->getLocaleMapByCode(code);
        ASSERT_NE(map, nullptr);
        for (const auto& [key, text] : *map) {
            ++texts;
            for (const std::string& shown : {text, toUpperUtf8(text)}) {
                for (const GameFace& face : gameFaces)
                    EXPECT_TRUE(fonts.hasGlyphs(face.name, shown)) << face.name << ": " << key << " in " << code;
                for (char32_t c : decodeUtf8(shown))
                    if (c != U'\n' && !worldText->glyph(c))
                        ADD_FAILURE() << "ingame_text-export has no U+" << std::hex << static_cast<unsigned>(c)
                                      << " of " << key << " in " << code;
            }
        }
    }
    EXPECT_GT(texts, 3000);
    // The number fonts draw amounts with their sign, and the mission index its number.
    for (const char* name : {"Bitmap-green-export", "Bitmap-red-36-export", "ingame-coins-36-export",
                             "ingame-exp-36-export", "missions_number_font-export"}) {
        auto font = loadBitmapFont((appFolder / "assets" / "fonts" / (std::string(name) + ".xml")).string());
        ASSERT_TRUE(font) << name;
        for (char32_t c : std::u32string(U"0123456789+- "))
            EXPECT_TRUE(font->glyph(c)) << name << " has no " << static_cast<char>(c);
    }
}

// The game loads the fonts the list beside them names, each from its first page, marked, and the further pages
// after it: the list names every font the build made (every description) with the pages its description names, in
// their order, and nothing else.
TEST(ShippedData, FontsListTheirFurtherPages) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    const auto folder = appFolder / "assets" / "fonts";
    std::map<std::string, std::vector<std::string>> listed;
    std::vector<std::string>* pages = nullptr;
    std::istringstream lines{readFile(folder / "pages.txt")};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words{line};
        std::string name, file, first, more;
        ASSERT_TRUE(words >> name >> file) << line;
        words >> first >> more;
        EXPECT_EQ(file, "dropped") << name << ": a font's page is drawn through rounds";
        EXPECT_TRUE(first.empty() || first == "first") << line;
        EXPECT_TRUE(more.empty()) << line;
        EXPECT_TRUE(std::filesystem::exists(folder / (name + ".png"))) << name;
        if (first == "first") {
            EXPECT_TRUE(listed.emplace(name, std::vector<std::string>{}).second) << name << " is listed twice";
            pages = &listed[name];
        }
        ASSERT_TRUE(pages) << name << " follows no font";
        pages->push_back(name + ".png");
    }
    std::map<std::string, std::vector<std::string>> made;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".xml") continue;
        auto font = BitmapFont::parse(readFile(file.path()), file.path().string());
        ASSERT_TRUE(font) << file.path();
        made[file.path().stem().string()] = font->pageFiles();
    }
    EXPECT_EQ(listed, made);
    EXPECT_EQ(made["ingame_text-export"].size(), 2u)
        << "the text font's glyphs beyond ASCII are on a page of their own";
}

TEST(ShippedData, AttackTypesFillTheEnumeration) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    auto file = parseJson(readFile(appFolder / "assets" / "enums" / "AttackType.json"));
    ASSERT_TRUE(file);
    AttackType::populate(*file);
    EXPECT_EQ(AttackType::HAND_GRENADE().id(), 1);
    EXPECT_EQ(AttackType::fromName("rocket"), &AttackType::ROCKET());
    EXPECT_EQ(AttackType::SNOW_BLASTER_GRENADE().explosionEffectName(), "snow");
}

} // namespace
} // namespace mrv
