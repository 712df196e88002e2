// The real application lays out the main menu and the career lobby's profile in every language of the shipped
// table: no text on them is cut short by an ellipsis, spills out of the panel it stands on or runs into another,
// such as a mode button's label in its column or a navigation button's along the bottom of the player panel.
#include "game/models/locale/LocaleModel.hpp"
#include "platform/display/Stage.hpp"
#include "support/CareerFixture.hpp"
#include "support/TextFit.hpp"

#include <gtest/gtest.h>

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

class TranslationsFitTheCareer : public test::CareerShop {};

TEST_F(TranslationsFitTheCareer, OnTheProfile) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_EQ(lobbyState(), &LobbyState::PROFILE);
    EXPECT_EQ(overflowingInEveryLanguage(*driver), std::vector<std::string>{});
}

} // namespace
} // namespace mrv
