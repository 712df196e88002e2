#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/views/ui/lobby/MainScreenUI.hpp"
#include "platform/controls/Button.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class MainScreen : public test::LobbyScreenFixture {
protected:
    std::shared_ptr<MainScreenUI> open() {
        auto menu = factory.get<MainScreenUI>();
        driver->stage().addChild(menu->canvasPtr());
        menu->show();
        menu->update();
        return menu;
    }
};

TEST_F(MainScreen, OfflineOffersPracticeAndMissionsWithCareerDisabled) {
    auto menu = open();
    EXPECT_TRUE(menu->noNetPanel().visible());
    EXPECT_FALSE(menu->careerButton().isEnabled());
    EXPECT_TRUE(menu->practiceButton().visible());
    int practice = 0, career = 0;
    menu->addMessageListener(MainScreenUIMessage::PLAY_ARENA_SP_CLICKED, [&](IMessage&) { ++practice; });
    menu->addMessageListener(MainScreenUIMessage::PLAY_CAREER_CLICKED, [&](IMessage&) { ++career; });
    menu->practiceButton().button().trigger();
    menu->careerButton().button().trigger();
    EXPECT_EQ(practice, 1);
    EXPECT_EQ(career, 0) << "a disabled career button sends nothing";
    // The round picture beside a mode is part of its button.
    driver->frames(1);
    ASSERT_TRUE(driver->tap(menu->practiceButton().icon()));
    ASSERT_TRUE(driver->tap(menu->careerButton().icon()));
    EXPECT_EQ(practice, 2);
    EXPECT_EQ(career, 0);
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        menu->update();
        picture(std::string("lobby_main_menu_offline_") + code);
    }
}

TEST_F(MainScreen, OnlineEnablesCareerAndHidesPractice) {
    network->setForceStatusChange(true);
    auto menu = open();
    EXPECT_FALSE(menu->noNetPanel().visible());
    EXPECT_TRUE(menu->careerButton().isEnabled());
    EXPECT_FALSE(menu->practiceButton().visible());
    picture("lobby_main_menu_online_en");
}

class MainScreenLarge : public MainScreen {
protected:
    void SetUp() override {
        width_ = 1920;
        height_ = 1080;
        MainScreen::SetUp();
    }
};

TEST_F(MainScreenLarge, OfflineAtFullHd) {
    auto menu = open();
    setLocale("ru");
    menu->update();
    picture("lobby_main_menu_offline_ru_1920");
}

} // namespace
} // namespace mrv
