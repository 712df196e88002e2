/*
 * Drives the lobby's profile screen through its mediator, with real taps and key presses, and
 * checks both what is shown and which messages go out. Most tests call open(), which moves the
 * lobby to the profile state and lets the view react, then work on the screen or on the profile
 * card that lies over it. Messages are collected by record() into a Sent, whose names and data
 * keep the order of the taps. The card's tests cover its opening, its closing by key, its layout
 * and sharing. Model changes reach the display either through an explicit refresh or through the
 * mediator, and the tests tell the two apart.
 */
#include "game/controlkit/weapons/WeaponListItemUI.hpp"
#include "game/lobby/CareerScreensFixture.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/ui/lobby/ProfileCardUI.hpp"
#include "game/views/ui/lobby/ProfileScreenButtons.hpp"
#include "game/views/ui/lobby/ProfileScreenUI.hpp"
#include "game/views/ui/popups/AlertUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Platform.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace mrv {
namespace {

class ProfileScreen : public test::CareerScreensFixture {
protected:
    // The state has to be set before checkState(), which compares the view with the current state.
    // Leaving the screen works by the same pair of calls with another state.
    std::shared_ptr<ProfileScreenView> open() {
        auto view = mediator<ProfileScreenView>();
        states->setCurrentState(LobbyState::PROFILE);
        view->checkState();
        return view;
    }
    /// Through the runtime's key input, as a player presses it.
    void pressEscape() { driver->press(keys::Escape); }
};

TEST(ProfileCard, KillDeathRatioHasTwoDecimalsAndNoDeathsCountAsOne) {
    // 7 over 3 is 2.333 and gives "2.33", while 2 over 3 is 0.667 and gives "0.67", so the text is
    // rounded and not cut. With no deaths, 5 frags are divided by 1.
    const struct {
        int frags, deaths;
        const char* text;
    } cases[] = {{10, 4, "2.50"}, {7, 3, "2.33"}, {5, 0, "5.00"}, {0, 0, "0.00"}, {2, 3, "0.67"}};
    for (const auto& c : cases)
        EXPECT_EQ(killDeathText(c.frags, c.deaths), c.text) << c.frags << "/" << c.deaths;
}

TEST_F(ProfileScreen, BadgesLooksAndTheWeaponStripFollowTheProfile) {
    auto view = open();
    ProfileScreenUI& screen = view->screen();
    EXPECT_FALSE(screen.backButtonShown()) << "the profile has no back button";
    // Two skill points win over an artifact sale.
    EXPECT_EQ(screen.badgeOf(screen.skillsBtn()), "Profile/notification-sp-52.png");
    // The stock profile is at level 3, where the contest is still disabled; the same button is
    // checked again at level 5 below.
    EXPECT_EQ(screen.contestBtn().styleName(), "PROFILE_CONTEST_DISABLED");
    EXPECT_EQ(screen.rewardedAdButton().label().text(), "140") << "level 3 earns 140 a video";
    EXPECT_TRUE(screen.rewardedAdButton().visible());

    const auto& records = screen.weaponRecords();
    ASSERT_EQ(int(records.size()), profile().equippedWeaponsCount());
    ASSERT_FALSE(records.empty());
    // Only the first weapon draws a left border; the strip's other entries go without one.
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i]->showLeftBorder, i == 0);
    // The equip button depends on free slots alone here, so it's compared with the profile and not
    // with a fixed value.
    EXPECT_EQ(screen.equipBtn().visible(), profile().freeWeaponSlotsCount() > 0);

    profile().setLevel(5).setSkillPoints(0);
    // Uses up the videos one by one until none is left. The fixture holds the model as const,
    // hence the cast.
    while (videoLimit->videoCountAvailable() > 0)
        const_cast<VideoLimitModel&>(*videoLimit).consumeVideo();
    // The model was changed directly, so the screen shows the new level, points and video count
    // only after this refresh.
    screen.update();
    EXPECT_EQ(screen.contestBtn().styleName(), "PROFILE_CONTEST_ENABLED");
    EXPECT_FALSE(screen.rewardedAdButton().visible()) << "no video left: no button";
    // With no skill points the skill badge must go, but another badge may take its place, so only
    // the difference is checked.
    EXPECT_NE(screen.badgeOf(screen.skillsBtn()), "Profile/notification-sp-52.png");

    // No profile: the controls keep their content, the badges go.
    user->clearData();
    screen.update();
    EXPECT_EQ(screen.badgeOf(screen.skillsBtn()), "");
    // Enabled is what level 5 left behind: without a profile the button is not reset to its
    // disabled look.
    EXPECT_EQ(screen.contestBtn().styleName(), "PROFILE_CONTEST_ENABLED");
}

TEST_F(ProfileScreen, EveryTouchSendsItsMessageWithOnlyItsOwnData) {
    auto view = open();
    ProfileScreenUI& screen = view->screen();
    using V = ProfileScreenViewMessage;
    Sent sent;
    // The add-silver message comes from the base view's set and the others from the profile
    // view's, but one list records them all, so their order can be compared as a whole.
    record(*view,
           {&V::PLAY_CLICKED, &V::CONTEST_CLICKED, &V::SKILLS_CLICKED, &V::WEAPONS_CLICKED, &V::CLOTHES_CLICKED,
            &V::SETTINGS_CLICKED, &V::ACHIEVEMENTS_CLICKED, &V::LEADERS_CLICKED, &V::CHANGE_NAME_CLICKED,
            &V::EQUIPPED_WEAPON_CLICKED, &LobbyStateViewMessage::ADD_SILVER_CLICKED},
           sent);
    EXPECT_TRUE(driver->tap(screen.playButton()));
    EXPECT_TRUE(driver->tap(screen.contestBtn()));
    EXPECT_TRUE(driver->tap(screen.skillsBtn()));
    EXPECT_TRUE(driver->tap(screen.weaponsBtn()));
    // The armours and clothes buttons send the same message and differ only in data. They are
    // tapped one after the other to show that the armour's data is gone by the second tap.
    EXPECT_TRUE(driver->tap(screen.armorsBtn()));
    EXPECT_TRUE(driver->tap(screen.clothesBtn()));
    EXPECT_TRUE(driver->tap(screen.bankBtn()));
    EXPECT_TRUE(driver->tap(screen.settingsBtn()));
    EXPECT_TRUE(driver->tap(screen.achievementsBtn()));
    EXPECT_TRUE(driver->tap(screen.leadersBtn()));
    EXPECT_TRUE(driver->tap(screen.changeNameBtn()));
    const std::vector<std::string> names = {"PLAY_CLICKED",       "CONTEST_CLICKED",    "SKILLS_CLICKED",
                                            "WEAPONS_CLICKED",    "CLOTHES_CLICKED",    "CLOTHES_CLICKED",
                                            "ADD_SILVER_CLICKED", "SETTINGS_CLICKED",   "ACHIEVEMENTS_CLICKED",
                                            "LEADERS_CLICKED",    "CHANGE_NAME_CLICKED"};
    // The checks below index the data by tap, so a missing or extra message has to stop the test
    // here.
    ASSERT_EQ(sent.names, names);
    EXPECT_EQ(sent.data[0], (Json{{"stateName", "PLAY"}}));
    EXPECT_EQ(sent.data[4], (Json{{"stateName", "CLOTHES"}, {"stateData", {{"armorId", 1}}}}));
    EXPECT_EQ(sent.data[5], (Json{{"stateName", "CLOTHES"}})) << "the armours' data never reaches the next touch";
    EXPECT_EQ(sent.data[6], (Json{{"stateName", "SHOP_SILVER"}}));
    EXPECT_EQ(sent.data[9],
              (Json{{"signInTitle", "alert_sign_in_leaders_title"}, {"signInText", "alert_sign_in_leaders_text"}}));

    // The equip button leads to the owned weapon that is not equipped; with none, to the weapons screen alone.
    sent = {};
    // The stock profile must own a weapon that is not equipped, otherwise the button would send no
    // weapon id and the check below would have nothing to compare.
    const ProfileWeaponModel* spare = profile().notEquippedWeapon();
    ASSERT_NE(spare, nullptr);
    EXPECT_TRUE(driver->tap(screen.equipBtn()));
    ASSERT_EQ(sent.names, std::vector<std::string>{"WEAPONS_CLICKED"});
    EXPECT_EQ(sent.data[0],
              (Json{{"stateName", "WEAPONS"}, {"weaponId", spare->id()}, {"stateData", {{"weaponId", spare->id()}}}}));

    // A weapon of the strip opens the weapons screen on it.
    sent = {};
    ASSERT_FALSE(screen.weaponRecords().empty());
    // A tap on the first entry goes through the list's selection, and the message carries the id
    // of the record at that same index.
    ASSERT_TRUE(driver->tapItem(screen.weaponList(), 0));
    ASSERT_EQ(sent.names, std::vector<std::string>{"EQUIPPED_WEAPON_CLICKED"});
    EXPECT_EQ(sent.data[0]["stateData"]["weaponId"], screen.weaponRecords()[0]->id);
    // A refresh empties the list, which clears the selection and sends nothing.
    screen.update();
    EXPECT_EQ(sent.names.size(), 1u);
    EXPECT_EQ(screen.selectedEquippedWeapon(), nullptr);

    // The guided tour's names lead to the very controls that act.
    const AbstractLobbyStateView& base = *view;
    // Addresses are compared, so a second control with the same look would not pass. An unknown
    // name gives null and does not throw.
    EXPECT_EQ(base.componentById("playButton"), &screen.playButton());
    EXPECT_EQ(base.componentById("armorsBtn"), &screen.armorsBtn());
    EXPECT_EQ(base.componentById("noSuchGetter"), nullptr);

    // Esc does nothing on the profile.
    sent = {};
    // The back message is not in the first recording, so it gets a recorder of its own, attached
    // before the key is pressed.
    Sent back;
    record(*view, {&LobbyStateViewMessage::SHOW_PREV_STATE}, back);
    pressEscape();
    EXPECT_TRUE(back.names.empty());
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        screen.update();
        picture(std::string("lobby_profile_") + code);
    }
}

TEST_F(ProfileScreen, TheSelectedWeaponIsCutOutOfTheDarkStrip) {
    auto view = open();
    ProfileScreenUI& screen = view->screen();
    // The weapons' display objects are needed for the tap below, so a frame runs before they are
    // looked up.
    driver->frames(1);
    const auto records = screen.weaponRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(screen.weaponStripBackground().mask(), nullptr) << "nothing selected: the whole strip is dark";
    // The record refers to its display object only weakly, and lock() gives null if there is none,
    // so it's checked before the tap.
    auto item = records[0]->displayObject.lock();
    ASSERT_TRUE(item && driver->tap(*item));
    auto highlight = records[0]->backgroundSkin.lock();
    ASSERT_NE(highlight, nullptr);
    // The mask must be the tapped weapon's own highlight object. Being inverted, it hides the
    // strip where the highlight lies and leaves the rest dark.
    EXPECT_EQ(screen.weaponStripBackground().mask(), highlight) << "the tapped weapon's highlight cuts the strip";
    EXPECT_TRUE(screen.weaponStripBackground().maskInverted());
    picture("lobby_profile_selected_weapon");
    // A refresh empties the list: the strip is whole again.
    screen.update();
    EXPECT_EQ(screen.weaponStripBackground().mask(), nullptr);
}

TEST_F(ProfileScreen, TheCardOpensRefreshedClosesOnEscAndLosesItsBonusOnceReceived) {
    auto view = open();
    ProfileScreenUI& screen = view->screen();
    ProfileCardUI& card = screen.profileCard();
    EXPECT_FALSE(card.visible());
    EXPECT_TRUE(screen.cardButton().label().visible()) << "BONUS while the share reward waits";
    // The card starts hidden and takes its values on opening, so no refresh is called before they
    // are read.
    EXPECT_TRUE(driver->tap(screen.cardButton().button()));
    ASSERT_TRUE(card.visible());
    EXPECT_EQ(card.statValue(0).text(), "12");
    EXPECT_EQ(card.statValue(2).text(), "3.00") << "12 frags over 4 deaths";
    EXPECT_EQ(card.skillValue(0).text(), "3") << "health";
    EXPECT_TRUE(card.bonusShown());
    for (const char* code : {"en", "ru"}) {
        setLocale(code);
        card.update();
        picture(std::string("lobby_profile_card_") + code);
    }

    // The share message is sent by the screen and not by the card, so the listener sits on the
    // screen while the tap goes to the card's button.
    int shares = 0;
    screen.addMessageListener(ProfileScreenUIMessage::SHARE_CLICKED, [&](IMessage&) { ++shares; });
    EXPECT_TRUE(driver->tap(card.shareBtn()));
    EXPECT_EQ(shares, 1);

    user->setShareRewardReceived(true);
    // No refresh is called after the flag is set, so both changes show that the mediator reacted
    // to it.
    EXPECT_FALSE(screen.cardButton().label().visible()) << "the mediator refreshes the card on the flag";
    EXPECT_FALSE(card.bonusShown());

    // Esc closes the card first and goes no further.
    Sent back;
    record(*view, {&LobbyStateViewMessage::SHOW_PREV_STATE}, back);
    pressEscape();
    EXPECT_FALSE(card.visible());
    // The key was used up by the card, so the view must not also ask for the previous state.
    EXPECT_TRUE(back.names.empty());
    // Leaving the screen closes the card too.
    EXPECT_TRUE(driver->tap(screen.cardButton().button()));
    states->setCurrentState(LobbyState::SKILLS);
    // The card was opened again after Esc, so it's the change of state that closes it this time.
    view->checkState();
    EXPECT_FALSE(card.visible());
}

// Esc through the runtime closes the open card before anything under it hears the key: a focused text field
// lets it pass, a popup over the card stays, and a screen's back binding never sees it.
TEST_F(ProfileScreen, EscClosesTheCardAloneWhateverLiesOverIt) {
    auto view = open();
    ProfileScreenUI& screen = view->screen();
    ProfileCardUI& card = screen.profileCard();
    int screenBackKeys = 0;
    // Stands in for a screen's back binding: it counts the Esc presses that reach the stage, and a
    // press that closes the card must not be among them.
    const Listener screenBack = driver->stage().onKeyDown([&](KeyboardEvent& e) {
        if (e.keyCode() == keys::Escape) ++screenBackKeys;
    });
    auto field = std::make_shared<TextInput>();
    driver->stage().addChild(field);
    auto alert = factory.get<AlertUI>();
    AlertVoBuilder b;
    b.title = "Title";
    b.text = "Some text";
    alert->setVo(*b.build());

    // The rows differ in what else might claim the key: nothing, a text field with the focus, or
    // an alert shown after the card.
    const struct {
        const char* name;
        bool focused, alertShown;
    } cases[] = {{"alone", false, false}, {"with a focused field", true, false}, {"under an alert", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's key press closed the card, so each row opens it again.
        ASSERT_TRUE(driver->tap(screen.cardButton().button()));
        ASSERT_TRUE(card.visible());
        field->setFocus(c.focused);
        if (c.alertShown) {
            alert->update();
            alert->show();
            // The alert gets 0.4 seconds to open before it's checked and the key is pressed.
            driver->advance(0.4);
            ASSERT_TRUE(alert->isShown());
        }
        driver->press(keys::Escape);
        EXPECT_FALSE(card.visible());
        EXPECT_EQ(alert->isShown(), c.alertShown) << "the popup stays for the next press";
        EXPECT_EQ(screenBackKeys, 0);
        // The alert and the focus are taken away so that the next row and the final press start
        // without them.
        alert->hide();
        field->setFocus(false);
    }
    // With the card closed the key goes on to the screen.
    driver->press(keys::Escape);
    EXPECT_EQ(screenBackKeys, 1);
}

// The card's six skill names stand apart from each other, in a language of short and one of long names.
TEST_F(ProfileScreen, TheCardsSkillNamesStandApart) {
    auto view = open();
    ProfileScreenUI& screen = view->screen();
    ProfileCardUI& card = screen.profileCard();
    ASSERT_TRUE(driver->tap(screen.cardButton().button()));
    for (const char* code : {"en", "ru"}) {
        setLocale(code);
        card.update();
        // The new texts change the labels' widths, so time passes before their bounds are
        // measured.
        driver->advance(0.1);
        // Each name from the second on is compared with its left neighbour, both in the card's
        // coordinates. If one ends at 100, the next has to start at 103 or later.
        for (int i = 1; i < 6; ++i)
            EXPECT_GE(card.skillLabel(i).bounds(&card).left() - card.skillLabel(i - 1).bounds(&card).right(), 3)
                << code << ": skill " << i - 1 << " runs into skill " << i;
    }
}

TEST_F(ProfileScreen, OnAPhoneTheBackKeyClosesTheCard) {
    auto view = open();
    ProfileCardUI& card = view->screen().profileCard();
    // The platform decides which key counts as back: with Android, Esc leaves the card open and
    // only the Back key closes it.
    setCurrentPlatform(PlatformKind::Android);
    ASSERT_TRUE(driver->tap(view->screen().cardButton().button()));
    ASSERT_TRUE(card.visible());
    pressEscape();
    EXPECT_TRUE(card.visible()) << "Esc is not a phone's back key";
    driver->press(keys::Back);
    EXPECT_FALSE(card.visible()) << "the runtime's code of the phone's back key";
    // The platform is set through a free function and not on the fixture, so it's put back for the
    // tests that follow.
    setCurrentPlatform(PlatformKind::Desktop);
}

// A share made before the card's picture has arrived is empty; the shares after it hold the whole card.
TEST_F(ProfileScreen, AShareBeforeTheCardsPictureArrivedLeavesLaterSharesWhole) {
    auto view = open();
    ProfileScreenUI& screen = view->screen();
    ProfileCardUI& card = screen.profileCard();
    // This holds only because no frame has run since the view opened; running one first could let
    // the picture arrive and defeat the test.
    ASSERT_FALSE(card.background().isLoaded()) << "the picture is still on its way";
    // The card is still closed, so share() is called directly and not through its button. It must
    // leave a bitmap behind even without the picture.
    card.share();
    ASSERT_NE(card.profileBitmapData(), nullptr);
    // Waits at most 3000 rounds of 1 ms or more and stops as soon as the picture is there. Each
    // round needs its frame as well as the sleep, so that the loaded picture is taken up.
    for (int i = 0; i < 3000 && !card.background().isLoaded(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver->frames(1);
    }
    ASSERT_TRUE(card.background().isLoaded());
    ASSERT_TRUE(driver->tap(screen.cardButton().button()));
    driver->frames(2);
    // This share goes through the button, as a player makes it, and must replace the empty bitmap
    // of the first one.
    ASSERT_TRUE(driver->tap(card.shareBtn()));
    const PixelImage* picture = card.profileBitmapData();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->width, 100);
    EXPECT_GT(picture->height, 100);
    // Four bytes per pixel: 200 by 150 would give 120000. Converting the width first makes the
    // multiplication run in size_t and not in int.
    EXPECT_EQ(picture->rgba.size(), std::size_t(picture->width) * picture->height * 4);
}

TEST_F(ProfileScreen, AnOfferThatStartsShowsItsIconCountingDownAndOpensItsPopup) {
    auto view = open();
    ProfileScreenUI& screen = view->screen();
    // The icon exists before the offer starts and is merely hidden, so it can be held by reference
    // through the test.
    ASSERT_EQ(screen.specialOfferIcons().size(), 1u);
    SpecialOfferIconUI& icon = *screen.specialOfferIcons()[0];
    EXPECT_FALSE(icon.visible());
    // The lobby forwards the offers' messages to its mediators; here the test does.
    using M = SpecialOfferItemModelMessage;
    // Each listener captures its type by value, as the loop variable changes, and passes on a
    // message with the same type and target. The view needs the target to know which offer is
    // meant.
    for (const MessageType* type : {&M::ACTIVATED, &M::TIME_PASSED})
        offers->addMessageListener(*type, [view, type](IMessage& m) {
            Message forwarded(*type, {}, false, m.target());
            view->handleMessage(forwarded);
        });
    Sent sent;
    record(*view, {&ProfileScreenViewMessage::SPECIAL_OFFER_CLICKED}, sent);
    SpecialOfferItemModel& offer = *offers->getItemById("starter");
    // Activation alone has to show the icon and ask for the popup: no refresh and no tap comes
    // before the checks.
    offer.activate();
    ASSERT_TRUE(icon.visible());
    EXPECT_EQ(icon.timeLeftLabel().text(), "02:02:02");
    ASSERT_EQ(sent.names.size(), 1u) << "a new offer opens its popup by itself";
    EXPECT_EQ(sent.data[0], (Json{{"itemId", "starter"}}));
    // The clock moves first and the tick follows, so the tick finds one second gone: 02:02:02 is
    // 7322 seconds, and 7321 reads 02:02:01.
    clock.advanceMs(1000);
    timer->tick();
    EXPECT_EQ(icon.timeLeftLabel().text(), "02:02:01");
    picture("lobby_profile_offer");

    EXPECT_TRUE(driver->tap(icon.button()));
    EXPECT_EQ(screen.selectedSpecialOfferId(), std::optional<std::string>("starter"));
    // The first message came from the activation and the second from this tap, so the tick in
    // between sent none.
    EXPECT_EQ(sent.names.size(), 2u);
    offer.reset(false);
    // Only the activation and time messages are forwarded above, so after the reset the test
    // updates the icon itself.
    screen.updateSpecialOfferIcon(offer);
    EXPECT_FALSE(icon.visible());
}

class ProfileScreenLarge : public ProfileScreen {
protected:
    void SetUp() override {
        // As in the other large fixtures, the size comes before the base set-up, which is then run
        // in full.
        width_ = 1920;
        height_ = 1080;
        ProfileScreen::SetUp();
    }
};

TEST_F(ProfileScreenLarge, PicturesAtFullHd) {
    auto view = open();
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        // The view stays open across the three languages, so each picture also depends on the
        // refresh replacing the texts of the language before.
        view->screen().update();
        picture(std::string("lobby_profile_1920_") + code);
    }
}

} // namespace
} // namespace mrv
