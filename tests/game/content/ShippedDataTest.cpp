// The shipped data files, read by the game's own readers from where the asset build put them.
#include "core/factory/AppFactory.hpp"
#include "game/enums/AttackType.hpp"
#include "game/models/locale/LocaleModel.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST(ShippedData, LocaleTableHasEveryTextInEveryUsableLanguage) {
    if (!assetsBuilt()) {
        GTEST_SKIP() << "the asset build is off";
    }
    auto config = parseJson(readFile(appFolder / "factoriesConfig.json"));
    ASSERT_TRUE(config);
    AppFactory f;
    f.mapToValue(typeKey<std::string>(), readFile(appFolder / "assets" / "locale" / "texts_texts.csv"), "csv");
    f.mapToValue(typeKey<JsonKind>(), (*config)["modelFactory"]["Array$excluded"]["value"], "excluded");
    auto locale = f.get<LocaleModel>();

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
