// The real application's window resized as a player drags its frame, between the shapes players use (16:9, a
// wide one, a narrow one and one taller than wide), both ways: no text of the lobby's screens, of the career's
// profile and shop or of a round's HUD and pause panel is cut short at the new size or again at the first, whichever
// size the screen was laid out at before; nor does a text of the shop's cards spill off its card or run into another.
#include "game/models/state/States.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "support/CareerFixture.hpp"
#include "support/TextFit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

struct WindowSize {
    int width, height;
};

std::string named(WindowSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

using TextCheck = std::vector<std::string> (*)(const DisplayObject&);

/// Resizes the window to `other` and back to `first`; after each resize, the texts below `root` (the stage when
/// null) that `check` finds wrong (cut short unless said otherwise), by screen and size.
std::vector<std::string> afterResizes(test::GameDriver& driver, const std::string& screen, WindowSize first,
                                      WindowSize other, const DisplayObject* root = nullptr,
                                      TextCheck check = test::cutShort) {
    std::vector<std::string> faults;
    for (const WindowSize size : {other, first}) {
        driver.resize(size.width, size.height);
        driver.advance(0.5);
        for (const std::string& fault : check(root ? *root : driver.stage()))
            faults.push_back(screen + " at " + named(size) + ": " + fault);
    }
    return faults;
}

struct Resize {
    WindowSize from, to;
};

class WindowResize : public test::AppFixtureOf<::testing::TestWithParam<Resize>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        test::PlatformDriver::Options options;
        options.width = GetParam().from.width;
        options.height = GetParam().from.height;
        startToMenu(options);
    }
    std::vector<std::string> resized(const std::string& screen, const DisplayObject* root = nullptr) {
        return afterResizes(*driver, screen, GetParam().from, GetParam().to, root);
    }
};

TEST_P(WindowResize, KeepsTheTextsOfTheLobbysScreensWhole) {
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> faults = resized("main menu");

    ASSERT_TRUE(road->tapWhenShown("mainScreen.missionsBtn"));
    ASSERT_TRUE(waitFor([&] { return road->shown("missionSelection.mission101"); }, 10));
    driver->advance(1);
    for (const std::string& fault : resized("missions"))
        faults.push_back(fault);
    ASSERT_TRUE(road->backToMainMenu());

    ASSERT_TRUE(road->tapWhenShown("mainScreen.practiceBtn"));
    ASSERT_TRUE(waitFor([&] { return road->shown("playScreen.deathmatch"); }, 10));
    driver->advance(1);
    for (const std::string& fault : resized("play"))
        faults.push_back(fault);
    ASSERT_TRUE(road->tapWhenShown("playScreen.deathmatch"));
    ASSERT_TRUE(waitFor([&] { return road->shown("mapSelection.map1"); }, 10));
    driver->advance(1);
    for (const std::string& fault : resized("map selection"))
        faults.push_back(fault);
    ASSERT_TRUE(road->backToMainMenu());

    ASSERT_TRUE(road->tapWhenShown("mainScreen.settingsBtn"));
    ASSERT_TRUE(waitFor([&] { return road->shown("settings.locale.en"); }, 10));
    driver->advance(1);
    for (const std::string& fault : resized("settings"))
        faults.push_back(fault);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_P(WindowResize, KeepsTheTextsOfARoundsHudAndPausePanelWhole) {
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(road->enterPractice(1)) << "the practice round never ran";
    driver->advance(2);
    // The round's own texts (name tags, numbers) move with the fighters and may cross; the HUD's may not.
    const DisplayObject& hud = game()->inGameUIView()->inGameUI().canvas();
    std::vector<std::string> faults = resized("HUD", &hud);
    driver->press(27);
    ASSERT_TRUE(waitFor([&] { return road->shown("inGame.exitBtn"); }, 5)) << "the back key opens the pause panel";
    driver->advance(1);
    for (const std::string& fault : resized("pause panel", &hud))
        faults.push_back(fault);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowResize,
                         ::testing::Values(Resize{{640, 600}, {1240, 500}}, Resize{{1240, 500}, {640, 600}},
                                           Resize{{1920, 1080}, {600, 640}}, Resize{{600, 640}, {1920, 1080}}),
                         [](const auto& info) { return named(info.param.from) + "_to_" + named(info.param.to); });

class WindowResizeInTheCareer : public test::CareerShop {
protected:
    WindowResizeInTheCareer() {
        driverOptions.width = first.width;
        driverOptions.height = first.height;
    }
    const WindowSize first{640, 600}, other{1240, 500};
};

TEST_F(WindowResizeInTheCareer, KeepsTheTextsOfTheProfileAndTheShopWhole) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_EQ(lobbyState(), &LobbyState::PROFILE);
    std::vector<std::string> faults = afterResizes(*driver, "profile", first, other);
    // The shop's cards are checked whole: no amount over the line under it, no text off its card.
    road->showLobby(LobbyState::SHOP_SILVER);
    for (const std::string& fault : afterResizes(*driver, "shop", first, other, nullptr, test::overflowing))
        faults.push_back(fault);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

} // namespace
} // namespace mrv
