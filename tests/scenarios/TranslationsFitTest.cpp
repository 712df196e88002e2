// The real application lays out the main menu and the career lobby's screens (the profile, the shop's two tabs, the
// choice of game type and the clothes' armour) in every language of the shipped table: no text on them is cut short
// by an ellipsis, spills out of the panel or card it stands on or runs into another, such as a mode button's label in
// its column, a navigation button's along the bottom of the player panel, a game type's name on its card or a coin
// pack's amount over its best-value line.
#include "game/models/locale/LocaleModel.hpp"
#include "game/views/ui/lobby/ClothesScreenUI.hpp"
#include "platform/display/Stage.hpp"
#include "support/CareerFixture.hpp"
#include "support/TextFit.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace mrv {
namespace {

/// Lays the stage out in each language and collects what does not fit, by language.
std::vector<std::string> overflowingInEveryLanguage(test::GameDriver& driver) {
    auto locale = driver.game().contextFactory().get<ILocaleModel>();
    const std::string before = locale->currentLocaleCode();
    std::vector<std::string> faults;
    for (const std::string& code : locale->localeCodes()) {
        locale->setCurrentLocaleCode(code);
        driver.frames(2);
        for (const std::string& fault : test::overflowing(driver.stage()))
            faults.push_back(code + ": " + fault);
    }
    locale->setCurrentLocaleCode(before);
    return faults;
}

class TranslationsFit : public test::AppFixture {};

TEST_F(TranslationsFit, OnTheOfflineMainMenu) {
    if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
    startToMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(road->shown("mainScreen.practiceBtn")) << "offline, the menu offers practice";
    EXPECT_EQ(overflowingInEveryLanguage(*driver), std::vector<std::string>{});
}

/// A career screen: the lobby state that shows it, and the category block tapped on it, if any.
struct CareerScreen {
    const char* name;
    const LobbyState* state;
    int category = -1;
};

/// The shown category blocks below `root`, in strip order.
void categoryBlocks(DisplayObject& root, std::vector<CategoryButton*>& found) {
    if (!root.visible()) return;
    if (auto* block = dynamic_cast<CategoryButton*>(&root)) found.push_back(block);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&root))
        for (const auto& child : container->children())
            categoryBlocks(*child, found);
}

void PrintTo(const CareerScreen& screen, std::ostream* out) { *out << screen.name; }

class TranslationsFitTheCareer : public test::CareerShop, public ::testing::WithParamInterface<CareerScreen> {};

TEST_P(TranslationsFitTheCareer, OnTheScreen) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_EQ(lobbyState(), &LobbyState::PROFILE);
    if (GetParam().state != &LobbyState::PROFILE) road->showLobby(*GetParam().state);
    ASSERT_EQ(lobbyState(), GetParam().state);
    if (GetParam().category >= 0) {
        std::vector<CategoryButton*> blocks;
        categoryBlocks(driver->stage(), blocks);
        ASSERT_GT(int(blocks.size()), GetParam().category);
        ASSERT_TRUE(driver->tap(blocks[GetParam().category]->button()));
        driver->advance(1);
    }
    EXPECT_EQ(overflowingInEveryLanguage(*driver), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, TranslationsFitTheCareer,
                         ::testing::Values(CareerScreen{"Profile", &LobbyState::PROFILE},
                                           CareerScreen{"ShopCoins", &LobbyState::SHOP_SILVER},
                                           CareerScreen{"ShopCash", &LobbyState::SHOP_GOLD},
                                           CareerScreen{"GameTypes", &LobbyState::PLAY},
                                           CareerScreen{"Armour", &LobbyState::CLOTHES, ClothesScreenUI::ARMOR}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mrv
