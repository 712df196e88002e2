// Languages chosen in the settings, one after another, in the real application: a button that showed a longer
// label in another language fits its own label again when the player comes back to the first language.
#include "game/models/locale/LocaleModel.hpp"
#include "platform/controls/Button.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class LanguageRoundTrip : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("ui/ui_part0.xml")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }

    /// The practice map screen's play button, reached by taps from the main menu; its width as drawn.
    double playButtonWidth() {
        EXPECT_TRUE(road->tapWhenShown("mainScreen.practiceBtn"));
        EXPECT_TRUE(road->tapWhenShown("playScreen.deathmatch"));
        EXPECT_TRUE(waitFor([&] { return road->shown("mapSelection.playBtn"); }, 10));
        driver->advance(0.5);
        const auto* play = dynamic_cast<const Button*>(driver->find("mapSelection.playBtn"));
        EXPECT_NE(play, nullptr);
        const double width = play ? play->bounds(&driver->stage()).width : 0;
        EXPECT_TRUE(road->backToMainMenu());
        return width;
    }

    void choose(const std::string& code) {
        ASSERT_TRUE(road->tapWhenShown("mainScreen.settingsBtn"));
        const std::string name = "settings.locale." + code;
        ASSERT_TRUE(waitFor([&] { return road->shown(name); }, 10));
        driver->advance(0.5);
        // The strip starts at the chosen language; one further left is dragged into view.
        const double width = driver->stage().stageWidth();
        for (int drag = 0; drag < 4 && driver->find(name)->bounds(&driver->stage()).x < 0; ++drag) {
            const double y = driver->centreOf(*driver->find(name)).y;
            driver->drag({width * 0.3, y}, {width * 0.8, y});
            driver->advance(1);
        }
        ASSERT_TRUE(road->tapWhenShown(name));
        ASSERT_EQ(driver->game().contextFactory().get<ILocaleModel>()->currentLocaleCode(), code);
        ASSERT_TRUE(road->backToMainMenu());
    }
};

TEST_F(LanguageRoundTrip, ThePlayButtonFitsItsEnglishLabelAgainAfterALongerOne) {
    ASSERT_FALSE(HasFatalFailure());
    const double english = playButtonWidth();
    ASSERT_GT(english, 0);
    // "AU COMBAT !" is longer than "FIGHT!": the button grows for it.
    choose("fr");
    EXPECT_GT(playButtonWidth(), english + 10);
    choose("en");
    EXPECT_DOUBLE_EQ(playButtonWidth(), english) << "back to the size of its English label";
}

} // namespace
} // namespace mrv
