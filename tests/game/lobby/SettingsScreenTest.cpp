// The settings screen: what each control reports, that showing it reports nothing, the aim-assist switch taking
// the crouch switch down with it, the account area by login state, and the language strip.
#include "devkit/gameServices/GameServicesModel.hpp"
#include "game/enums/Mod.hpp"
#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/views/ui/lobby/SettingsScreenUI.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/ToggleSwitch.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Each test gets its own screen, placed on the stage but not yet shown, and a list that takes the
// name of every message listened for, in order of sending. Comparing the whole list catches a
// message too many as well as one missing.
class SettingsScreen : public test::LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        // The names belong to the test support, not to the factory, so the pointer gets a deleter
        // that does nothing; the default one would delete an object that was handed out by
        // reference.
        factory.mapObject<const TexturesNames>(
            std::shared_ptr<const TexturesNames>(&test::shippedTextureNames(), [](auto*) {}));
        services = std::make_shared<DesktopGameServicesModel>();
        // Both mappings come before the screen is made, so that the factory can supply them while
        // it builds the screen.
        factory.mapObject<const GameServicesModel>(services);
        screen = factory.get<SettingsScreenUI>();
        driver->stage().addChild(screen->canvasPtr());
        using M = SettingsScreenUIMessage;
        // The listeners outlive the loop, so each takes its own copy of the pointer to its message
        // type.
        for (const MessageType* type : {&M::CHANGE_LOCALE, &M::TOGGLE_SFX, &M::TOGGLE_SOUND_EFFECTS,
                                        &M::TOGGLE_CONTROLS, &M::TOGGLE_CROUCH, &M::SIGN_OUT, &M::SIGN_IN})
            screen->addMessageListener(*type, [this, type](IMessage&) { sent.emplace_back(type->name()); });
    }
    void TearDown() override {
        // The screen goes first, while the stage and factory that the base set up still stand.
        screen.reset();
        LobbyScreenFixture::TearDown();
    }

    std::shared_ptr<DesktopGameServicesModel> services;
    std::shared_ptr<SettingsScreenUI> screen;
    std::vector<std::string> sent;
};

TEST_F(SettingsScreen, ShowingReportsNothingAndEachControlReportsItsOwnMessage) {
    // Crouch is switched on before the screen is shown, so that showing has a switch to turn on
    // and could give itself away by a message.
    settings->setCrouchWithJoystick(true);
    screen->show();
    EXPECT_TRUE(sent.empty()) << "the switches take the settings silently";
    EXPECT_TRUE(screen->crouchSwitch().isSelected());
    EXPECT_FALSE(screen->controlsSwitch().isSelected());

    screen->sfxButton().trigger();
    screen->musicButton().trigger();
    // The switch stands on after the show, so this is a real change, made in code rather than by
    // touch, and it is reported.
    screen->crouchSwitch().setSelected(false);
    screen->signOutButton().trigger();
    screen->signInButton().trigger();
    EXPECT_EQ(sent,
              (std::vector<std::string>{"TOGGLE_SFX", "TOGGLE_SOUND_EFFECTS", "TOGGLE_CROUCH", "SIGN_OUT", "SIGN_IN"}));

    // The setters restyle without touching the switches' selection.
    screen->setCrouchWithJoystick(true);
    // Style and selection are separate here: the switch was turned off above, so it now looks on
    // while its selection is still off.
    EXPECT_EQ(screen->crouchSwitch().styleName(), ToggleSwitchStyleName::SETTINGS_SWITCH_ON);
    EXPECT_FALSE(screen->crouchSwitch().isSelected());

    // Hidden, the switches report nothing.
    screen->hide();
    sent.clear();
    // The selection was off, so this is a change that would be reported on a shown screen; the
    // silence comes from hiding.
    screen->crouchSwitch().setSelected(true);
    EXPECT_TRUE(sent.empty());
}

// Each sound button is reached by a tap on its own icon, though their looks widen the buttons' touch areas.
TEST_F(SettingsScreen, ATapOnEachSoundButtonReachesThatButtonAlone) {
    screen->show();
    driver->frames(2);
    ASSERT_TRUE(driver->tap(screen->sfxButton()));
    ASSERT_TRUE(driver->tap(screen->musicButton()));
    // A tap that landed on the neighbour would put the wrong name, or one name too many, in this
    // list.
    EXPECT_EQ(sent, (std::vector<std::string>{"TOGGLE_SFX", "TOGGLE_SOUND_EFFECTS"}));
}

TEST_F(SettingsScreen, AimAssistOnTakesTheCrouchSwitchOffWithoutACrouchMessage) {
    // Crouch has to be on first, or the aim-assist switch would have nothing to take down.
    settings->setCrouchWithJoystick(true);
    screen->show();
    screen->controlsSwitch().setSelected(true);
    // Two switches change but one message goes out: the crouch switch is turned off silently.
    EXPECT_EQ(sent, std::vector<std::string>{"TOGGLE_CONTROLS"});
    EXPECT_FALSE(screen->crouchSwitch().isSelected());
    EXPECT_EQ(screen->crouchSwitch().styleName(), ToggleSwitchStyleName::SETTINGS_SWITCH_OFF);

    // The other way round nothing else moves: both end on.
    sent.clear();
    screen->crouchSwitch().setSelected(true);
    EXPECT_EQ(sent, std::vector<std::string>{"TOGGLE_CROUCH"});
    EXPECT_TRUE(screen->controlsSwitch().isSelected());
}

TEST_F(SettingsScreen, TheAccountAreaShowsOnlyWhileLoggedInToTheGameServer) {
    screen->show();
    EXPECT_FALSE(screen->signedInGroup().visible());
    EXPECT_FALSE(screen->signInGroup().visible());
    // The login state changes while the screen is hidden, so it is the second show that has to
    // pick it up.
    screen->hide();
    app->setSelectedMod(&Mod::CAREER);
    app->setIsLoggedInToSocket(true);
    screen->show();
    EXPECT_TRUE(screen->signedInGroup().visible());
    EXPECT_FALSE(screen->signInGroup().visible()) << "the desktop's sign-in never fails";
}

TEST_F(SettingsScreen, TheLanguageStripSelectsTheCurrentLanguageAndReportsAnother) {
    setLocale("de");
    screen->show();
    const auto& items = screen->localeItems();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(screen->localeCode(), "de");
    // The last item alone shows a divider on its right: with three items, i = 2 gives 2 + 1 == 3.
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->rightDividerShown(), i + 1 == items.size()) << items[i]->code();
    for (const auto& item : items) {
        EXPECT_EQ(item->button().touchable(), item->code() != "de") << "the chosen language takes no touch";
    }
    // This relies on the first item being some language other than the chosen "de", since what is
    // expected is the report of a change.
    items[0]->button().trigger();
    EXPECT_EQ(sent, std::vector<std::string>{"CHANGE_LOCALE"});
    EXPECT_EQ(screen->localeCode(), items[0]->code());
    // A change of language from elsewhere moves the selection with it.
    setLocale("ru");
    EXPECT_EQ(screen->localeCode(), "ru");
}

TEST_F(SettingsScreen, Pictures) {
    // The same mod and login state that bring up the account area, so that the pictures include
    // it.
    app->setSelectedMod(&Mod::CAREER);
    app->setIsLoggedInToSocket(true);
    screen->show();
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        // Shown afresh after each change, so that every picture is of a screen opened in that
        // language.
        screen->hide();
        screen->show();
        picture(std::string("lobby_settings_") + code);
    }
}

class SettingsScreenLarge : public SettingsScreen {
protected:
    void SetUp() override {
        // The size is set before the inherited set-up runs, because the stage and the screen are
        // made there.
        width_ = 1920;
        height_ = 1080;
        SettingsScreen::SetUp();
    }
};

TEST_F(SettingsScreenLarge, PicturesAtFullHd) {
    setLocale("ru");
    screen->show();
    picture("lobby_settings_ru_1920");
}

} // namespace
} // namespace mrv
