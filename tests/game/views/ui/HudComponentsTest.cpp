// The read-outs and overlays of the HUD on their own: the kill feed's five reused rows and its cut nicks, the
// event badge's timing, the plates' texts, the mission countdown and hint, the chat input, the weapon carousel's
// steps, the cinematic bars and the hint banner.
#include "devkit/timer/GlobalTimer.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/views/ui/hud/ChatInputUI.hpp"
#include "game/views/ui/hud/KillFeed.hpp"
#include "game/views/ui/hud/OverlayWidgets.hpp"
#include "game/views/ui/hud/ScorePlates.hpp"
#include "game/views/ui/hud/WeaponCarousel.hpp"
#include "game/views/ui/manipulator/joystick/JoystickUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/PageIndicator.hpp"
#include "platform/controls/TextInput.hpp"
#include "support/BundleLoading.hpp"
#include "support/UIFixture.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace mrv {
namespace {

// The base fixture supplies the driver, with its clock, stage and input, and the factory. Each
// test puts its component under stageRoot and then moves time by hand, so the durations below are
// exact sums of the advance calls.
class HudComponents : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        installTheme();
        stageRoot = std::make_shared<LayoutGroup>();
        // The root takes the stage's size, which gives anchored overlays real edges to lay
        // themselves out against.
        stageRoot->setSizeToStage(true);
        stageRoot->setLayout(std::make_shared<AnchorLayout>());
        driver->stage().addChild(stageRoot);
    }
    // Only the feed's canvas goes on the stage. The caller keeps the returned pointer to go on
    // driving the feed itself.
    std::shared_ptr<LogUI> feed() {
        auto f = factory.get<LogUI>();
        stageRoot->addChild(f->canvasPtr());
        return f;
    }
    std::vector<std::string> leftTexts(const LogUI& f) {
        std::vector<std::string> out;
        for (const LogItem* row : f.rows())
            out.push_back(row->leftLabel().text());
        return out;
    }
    /// A weapon record with its magazine and total, as the profile keeps it.
    std::shared_ptr<ProfileWeaponModel> weapon(int id, int magazine = 5, int total = 20) {
        auto w = std::make_shared<ProfileWeaponModel>(std::make_shared<const ProfileWeaponVo>(Json{{"weaponId", id}}));
        // Both mappings must stand before injectDependencies, which fills the model from this
        // factory. A test that makes several weapons maps the same timer and factory again each
        // time.
        weaponFactory.mapObject<GlobalTimer>(Timer::globalPtr());
        weaponFactory.mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(weaponFactory),
                                 "modelFactory");
        weaponFactory.injectDependencies(*w);
        w->init();
        w->setSpec(std::make_shared<WeaponSpecVo>(
            Json{{"id", id}, {"capacity", 10}, {"ammo", total}, {"businessData", {{"silverDaysForever", 100}}}}));
        w->setTotalAmmo(total);
        // The reload fills the magazine up to the capacity of 10, and the shots then bring it down
        // to the wanted count. With weapon(9999, 4, 20) ten rounds go in and ten stay spare, then
        // six shots leave 4 in the magazine and the spare ten untouched. A wanted count of 10 or
        // more fires no shot.
        w->reload(true);
        while (w->ammoInMagazine() > magazine)
            w->attack();
        return w;
    }

    AppFactory weaponFactory;
    std::shared_ptr<LayoutGroup> stageRoot;
};

TEST_F(HudComponents, TheFeedReusesFiveRowsNewestFirstAndEachGoes5SecondsAfterItsFilling) {
    auto f = feed();
    // The rows are filled at 0, 0.5, 1, 1.5 and 2 s, and the clock stands at 2.5 s when the loop
    // ends, so all five are still within their 5 seconds.
    for (int i = 1; i <= 5; ++i) {
        std::string killer = "k";
        killer += std::to_string(i);
        f->killed(killer, "v", nullptr);
        driver->advance(0.5);
    }
    ASSERT_EQ(f->rows().size(), 5u);
    const LogItem* oldest = f->rows().back();
    // k6 takes k1's row at 2.5 s and must get a full 5 seconds of its own. After the next advance
    // the clock is at 5.6 s: the time k1 had left would have run out at 5 s, yet k6 is still
    // listed.
    f->killed("k6", "v", nullptr);
    EXPECT_EQ(leftTexts(*f), (std::vector<std::string>{"k6", "k5", "k4", "k3", "k2"}));
    EXPECT_EQ(f->rows().front(), oldest) << "the sixth line takes over the oldest row";
    driver->advance(3.1); // k2, filled at 0.5 s, is gone; k3, filled at 1 s, is not
    EXPECT_EQ(leftTexts(*f), (std::vector<std::string>{"k6", "k5", "k4", "k3"}));
    f->clear();
    EXPECT_TRUE(f->rows().empty());
    f->userJoined("joiner");
    ASSERT_EQ(f->rows().size(), 1u);
    const LogItem& joined = *f->rows().front();
    EXPECT_EQ(joined.styleName(), "LOG_JOINED");
    EXPECT_FALSE(joined.kindIcon().visible()) << "only the icons leave the row";
    // The empty label stays a child of the row with its look's padding.
    EXPECT_TRUE(joined.rightLabel().visible());
    EXPECT_TRUE(joined.rightLabel().includeInLayout());
    EXPECT_EQ(joined.rightLabel().text(), "");
    EXPECT_EQ(joined.rightLabel().parent(), &joined);
}

// A text within the limit stays whole; a longer one keeps at most limit - 2 units and gets three
// dots. With limit 12, fifteen letters become ten and the dots. Nine letters and the face would
// put the cut inside the pair, so the face goes too; eight letters and the face make exactly ten
// units, so it stays.
TEST_F(HudComponents, NicksAreCutInUtf16UnitsWithoutSplittingAPair) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string shown;
    };
    const std::string face = "\xF0\x9F\x98\x80"; // one character, two UTF-16 units
    const Case cases[] = {
        {"abcdefghijklmno", 12, "abcdefghij..."},
        {std::string(24, 'x'), 24, std::string(24, 'x')},
        {std::string(25, 'x'), 24, std::string(22, 'x') + "..."},
        {std::string(9, 'a') + face + "bbbb", 12, std::string(9, 'a') + "..."},
        {std::string(8, 'a') + face + "bbbb", 12, std::string(8, 'a') + face + "..."},
        {"\xD0\x96\xD0\x96", 12, "\xD0\x96\xD0\x96"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogItem::cut(c.text, c.limit), c.shown) << c.text;

    auto f = feed();
    // Fifteen units against the feed's limit of 12 for a killer: the first ten stay, then the
    // dots.
    f->killed("a_fifteen_units", "victim", nullptr);
    EXPECT_EQ(f->rows().front()->leftLabel().text(), "a_fifteen_...");
    // The killer's nick is passed but not shown. The victim has the row to itself, and its 24
    // units stay uncut, twice what the killer's nick was allowed above.
    f->killed("me", std::string(24, 'v'), nullptr, false, true);
    EXPECT_EQ(f->rows().front()->rightLabel().text(), std::string(24, 'v')) << "a suicide shows the victim alone";
    EXPECT_TRUE(f->rows().front()->leftLabel().visible()) << "and keeps its empty killer label";
    EXPECT_EQ(f->rows().front()->leftLabel().text(), "");
}

TEST_F(HudComponents, TheKindIconIsTheFirstMatchOfUnarmedExplosiveHeadShotAndPlainKill) {
    testing_player::populateEnumerationsOnce();
    struct Case {
        const AttackType* type;
        bool headShot;
        std::string icon;
    };
    // The first two cases are head shots as well, so they show that the attack type wins over the
    // head shot. The last shows that a melee hit is not counted as unarmed.
    const Case cases[] = {
        {&AttackType::UNARMED(), true, "Ingame/HUD/unarmed-icon.png"},
        {&AttackType::ROCKET(), true, "Ingame/HUD/explosion-icon.png"},
        {nullptr, true, "Ingame/HUD/headshot-icon.png"},
        {&AttackType::MELEE(), false, "Ingame/HUD/kill-icon.png"},
    };
    auto f = feed();
    for (const Case& c : cases) {
        // Only the case without an attack type is critical. The case after it is not, so the
        // critical icon has to go off again for a later line.
        f->killed("k", "v", c.type, c.headShot, false, c.type == nullptr);
        EXPECT_EQ(f->rows().front()->kindIcon().styleName(), c.icon);
        EXPECT_EQ(f->rows().front()->criticalIcon().visible(), c.type == nullptr);
    }
}

TEST_F(HudComponents, TheBadgeGrowsHoldsThreeSecondsAndANewOneReplacesIt) {
    auto badge = factory.get<PlayerEventEffectUI>();
    stageRoot->addChild(badge->canvasPtr());
    badge->showMultiKill(MultiKill::DOUBLE);
    EXPECT_FALSE(badge->badge().visible()) << "visible from the growth's first step";
    driver->frames(1);
    EXPECT_TRUE(badge->badge().visible());
    driver->advance(1);
    // The second badge comes while the first is still held, so it has to start over from half
    // size. At the check 3.2 s later more than 4 s have passed since the first one appeared, so a
    // hide left over from it would already have struck. Another 0.3 s, 3.5 s in all, covers the
    // new growth and its hold.
    badge->showMultiKill(MultiKill::MULTI);
    EXPECT_EQ(badge->badge().styleName(), "Ingame/HUD/Combo/multi-kill.png");
    EXPECT_DOUBLE_EQ(badge->badge().scaleX(), 0.5);
    driver->advance(3.2);
    EXPECT_TRUE(badge->badge().visible()) << "the hold counts from the new growth";
    EXPECT_DOUBLE_EQ(badge->badge().scaleX(), 1);
    driver->advance(0.3);
    EXPECT_FALSE(badge->badge().visible());

    badge->showLevelUp();
    driver->frames(1);
    // The hide comes one frame into the growth. The 4 s that follow are longer than a whole growth
    // and hold, so a step left running would show the badge again.
    badge->hide();
    driver->advance(4);
    EXPECT_FALSE(badge->badge().visible()) << "hidden during the growth, it stays hidden";
    // A single kill has no picture, so it has no badge to show.
    EXPECT_FALSE(PlayerEventEffectUI::multiKillPicture(MultiKill::SINGLE));
}

TEST_F(HudComponents, PlatesWriteTheirNumbers) {
    DmGameScoreGroup dm;
    dm.build();
    // Place 0 stands for no place yet and is written as a dash, not as a number.
    const std::pair<int, std::string> places[] = {{0, "-"}, {1, "1"}};
    for (const auto& [place, shown] : places) {
        dm.setPlayerPlace(place);
        EXPECT_EQ(dm.placeLabel().text(), shown);
    }
    // Minutes do not roll over into hours: 3600 seconds are written as 60:00.
    const std::pair<int, std::string> times[] = {{0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {3600, "60:00"}};
    for (const auto& [seconds, shown] : times) {
        dm.setTimeLeft(seconds);
        EXPECT_EQ(dm.timeLabel().text(), shown);
    }
    ElmGameScoreGroup elm;
    elm.build();
    // The red style begins at 5 seconds and holds down to 0. The same label goes through all three
    // values, so the style has to change on a label already in use.
    const std::tuple<int, std::string, std::string> timers[] = {
        {6, "00:06", "SUB_ROUND_TIMER"}, {5, "00:05", "SUB_ROUND_TIMER_RED"}, {0, "00:00", "SUB_ROUND_TIMER_RED"}};
    for (const auto& [seconds, shown, style] : timers) {
        elm.setSubTimeLeft(seconds);
        EXPECT_EQ(elm.timerLabel().text(), shown);
        EXPECT_EQ(elm.timerLabel().styleName(), style);
    }
    elm.setScoreLimit(7);
    EXPECT_FALSE(elm.scoreLimitLabel().visible()) << "elimination shows no limit";
    elm.setTeamScore(2, 3);
    EXPECT_EQ(elm.team1Label().text(), "2");
    EXPECT_EQ(elm.team2Label().text(), "3");

    UsersGroup row("left");
    // Living users come first, then the dead up to the total, and the slots left over are hidden.
    // Two users with one alive give alive, dead, empty; five users with four alive are cut to the
    // three slots and show three living ones. One row takes all the cases, so the last must also
    // clear what the second filled.
    const std::tuple<int, int, std::vector<std::string>> rows[] = {
        {2, 1, {UsersGroup::ALIVE_ICON, UsersGroup::DEAD_ICON, ""}},
        {5, 4, {UsersGroup::ALIVE_ICON, UsersGroup::ALIVE_ICON, UsersGroup::ALIVE_ICON}},
        {0, 0, {"", "", ""}},
    };
    for (const auto& [total, alive, icons] : rows) {
        row.update(total, alive);
        // A hidden slot counts as empty whatever style name it may still carry from the case
        // before.
        for (int i = 0; i < UsersGroup::SLOTS; ++i)
            EXPECT_EQ(row.slot(i).visible() ? row.slot(i).styleName() : "", icons[static_cast<std::size_t>(i)])
                << total << " users, slot " << i;
    }
}

TEST_F(HudComponents, TheMissionCountdownTicksToZeroStopsWhenHiddenAndTheHintGoes5SecondsAfterItsFirstShowing) {
    auto panel = std::make_shared<MissionInfoGroup>(&driver->clock());
    stageRoot->addChild(panel);
    panel->startTimer(3);
    // The second start has to replace the first. Two running countdowns would take two off each
    // second and show 00:01 after the first one.
    panel->startTimer(3);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        driver->advance(1);
        shown.push_back(panel->topLabel().text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:02", "00:01", "00:00"})) << "started twice, still once a second";
    // The label reached 00:00 in the third second; one more second has to leave the timer stopped.
    driver->advance(1);
    EXPECT_FALSE(panel->timerRunning());

    panel->startTimer(10);
    driver->advance(1);
    // Hiding stops the countdown for good. It stood at 00:09, and the 2 s after showing the panel
    // again must not change that.
    panel->setVisible(false);
    EXPECT_FALSE(panel->timerRunning());
    panel->setVisible(true);
    driver->advance(2);
    EXPECT_EQ(panel->topLabel().text(), "00:09") << "showing again does not resume";

    panel->setInfoLabelText("first");
    driver->advance(2);
    // The new text comes 2 s into the first one's time and does not extend it. At 5.1 s the hint
    // is gone, while a restarted delay would have kept it until 7 s.
    panel->setInfoLabelText("second");
    EXPECT_EQ(panel->hintLabel().text(), "second");
    driver->advance(3.1);
    EXPECT_FALSE(panel->hintLabel().visible()) << "5 s after the first call";

    panel->setIconStyleName("");
    EXPECT_FALSE(panel->icon().visible());
    EXPECT_FALSE(panel->icon().includeInLayout());
    panel->setInfoLabelText("pending");
    // The panel is disposed with a hint still waiting to be hidden. The 6 s that follow pass the 5
    // s delay, so a callback left behind would fire on the disposed panel.
    panel->dispose();
    driver->advance(6); // the hint's hiding does not outlive the panel
}

TEST_F(HudComponents, TheChatInputSendsNonEmptyLinesOnEnterAndHidesOnFocusLoss) {
    auto input = std::make_shared<ChatInputUI>(&driver->clock());
    stageRoot->addChild(input);
    std::vector<std::string> events;
    // Holds both subscriptions for the length of the test.
    Listeners l;
    l += input->on(ChatInputUI::EVENT_SEND, [&](Event&) {
        std::string line = "send ";
        // The line is read inside the handler, so the input must still hold its text while it
        // reports the send.
        line += input->message();
        events.push_back(line);
    });
    l += input->on(ChatInputUI::EVENT_HIDE, [&](Event&) {
        events.push_back("hide");
        // The listener hides the input, as its owner would. That takes the field away while it may
        // still have the focus, and the lists below expect one "hide" for each closing, not a
        // second one for the lost focus.
        input->setVisible(false);
    });
    input->setVisible(true);
    driver->frames(1);
    ASSERT_TRUE(input->messageInput().hasFocus()) << "showing gives the field the focus";
    driver->press(13);
    EXPECT_EQ(events, (std::vector<std::string>{"hide"})) << "an empty line is not sent";

    events.clear();
    input->setVisible(true);
    // One character more than the field takes. The 121st is dropped and the first 120 stay, so the
    // line can still be sent.
    driver->type(std::string(121, 'a'));
    EXPECT_EQ(input->message().size(), ChatInputUI::MAX_CHARS) << "the 121st character is refused";
    // Enter on a filled line reports the send before the hide, so the listener gets the text while
    // the input is still shown.
    driver->press(13);
    std::string sentLine = "send ";
    sentLine.append(120, 'a');
    EXPECT_EQ(events, (std::vector<std::string>{sentLine, "hide"}));
    input->setVisible(true);
    EXPECT_EQ(input->message(), "") << "a new showing starts empty";

    events.clear();
    input->messageInput().setFocus(false);
    EXPECT_EQ(events, (std::vector<std::string>{"hide"})) << "a tap elsewhere hides without sending";
    EXPECT_FALSE(input->visible());
    EXPECT_FALSE(input->softKeyboardSupported()) << "no keyboard lifting on desktops";
}

TEST_F(HudComponents, OnPhonesTheFieldRidesAboveTheSoftKeyboard) {
    double keyboard = 0;
    // The keyboard height is read through the lambda, so changing the local variable below acts
    // like the keyboard opening and closing. The second function gives the stage scale and the
    // last argument turns the phone behaviour on.
    auto input = std::make_shared<ChatInputUI>(
        &driver->clock(), [&] { return keyboard; }, [] { return 0.5; }, true);
    stageRoot->addChild(input);
    ASSERT_TRUE(input->softKeyboardSupported());
    input->setVisible(true);
    keyboard = 300;
    driver->advance(0.45);
    // The height of 300 times the scale of 0.5 gives 150, and the resting gap of 5 is added. With
    // the keyboard closed only the 5 remain.
    EXPECT_DOUBLE_EQ(input->inputBottomOffset(), 155);
    keyboard = 0;
    driver->advance(0.45);
    EXPECT_DOUBLE_EQ(input->inputBottomOffset(), 5);

    // A keyboard service that throws counts as no support, even with the phone behaviour on; the
    // error must not reach the caller.
    auto broken = std::make_shared<ChatInputUI>(
        &driver->clock(), []() -> double { throw std::runtime_error("no service"); }, ChatInputUI::StageScale{}, true);
    EXPECT_FALSE(broken->softKeyboardSupported());
}

TEST_F(HudComponents, TheCarouselStepsAndWrapsReportingOnlyTheUsersSteps) {
    auto carousel = std::make_shared<InGameWeaponListUI>(&driver->stage());
    stageRoot->addChild(carousel);
    int reports = 0;
    Listener heard = carousel->on(InGameWeaponListUI::EVENT_SELECTED_ITEM_CHANGED, [&](Event&) { ++reports; });

    // Empty (a spectator's): nothing to step to, nothing said.
    driver->keyUp(InGameWeaponListUI::KEY_NEXT);
    EXPECT_EQ(reports, 0);

    auto a = weapon(20), b = weapon(21), c = weapon(22);
    carousel->refreshList({a, b, c});
    driver->keyUp(InGameWeaponListUI::KEY_NEXT);
    EXPECT_EQ(carousel->selectedWeapon(), a) << "with no selection X takes the first";
    carousel->refreshList({a, b, c});
    driver->keyUp(InGameWeaponListUI::KEY_PREVIOUS);
    EXPECT_EQ(carousel->selectedWeapon(), c) << "and Z the last";

    reports = 0;
    // A selection made by code, such as a weapon change in the game, must not be reported back as
    // the user's choice.
    carousel->setSelectedWeapon(b.get());
    EXPECT_EQ(reports, 0) << "selecting is no step";
    std::vector<std::shared_ptr<const ProfileWeaponModel>> seen;
    // Starting from b, the steps go on to c, wrap past the end to a, then wrap back past the start
    // to c. The page indicator has to agree after each one, and each gives one report.
    for (int key : {InGameWeaponListUI::KEY_NEXT, InGameWeaponListUI::KEY_NEXT, InGameWeaponListUI::KEY_PREVIOUS}) {
        driver->keyUp(key);
        seen.push_back(carousel->selectedWeapon());
        EXPECT_EQ(carousel->pageIndicator().selectedIndex(), carousel->selectedIndex());
    }
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<const ProfileWeaponModel>>{c, a, c}));
    EXPECT_EQ(reports, 3);

    // Disabled arrows (a dead player) stop the keys too.
    carousel->leftButton().setEnabled(false);
    carousel->rightButton().setEnabled(false);
    driver->keyUp(InGameWeaponListUI::KEY_NEXT);
    EXPECT_EQ(reports, 3);

    // One weapon: no arrows and no steps; a new weapon is appended and brings them back.
    carousel->leftButton().setEnabled(true);
    carousel->rightButton().setEnabled(true);
    carousel->refreshList({a});
    EXPECT_FALSE(carousel->leftButton().visible());
    driver->keyUp(InGameWeaponListUI::KEY_NEXT);
    EXPECT_EQ(reports, 3);
    // A weapon the list lacks is added at the end, which makes two entries, so the arrows return
    // without a full refresh.
    carousel->updateWeapon(b);
    EXPECT_EQ(carousel->entryCount(), 2);
    EXPECT_EQ(carousel->pageIndicator().pageCount(), 2);
    EXPECT_TRUE(carousel->rightButton().visible());
}

TEST_F(HudComponents, APageShowsItsWeaponsAmmunitionAndKeepsItsPictureForAnUnknownKind) {
    testing_player::populateEnumerationsOnce();
    // The list's look gives it its pages, which find the weapon pictures in the theme's texture table.
    auto carousel = std::make_shared<InGameWeaponListUI>(&driver->stage());
    stageRoot->addChild(carousel);
    auto w = weapon(9999, 4, 20); // of no weapon kind
    carousel->refreshList({w});
    carousel->setSelectedWeapon(w.get());
    // The frame lets the list build and fill its page; the page is looked up only after that.
    driver->frames(1);
    auto* page = dynamic_cast<const InGameWeaponListItemUI*>(carousel->list().rendererFor(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->magazineLabel().text(), "4");
    EXPECT_EQ(page->freeAmmoLabel().text(), "10") << "20 rounds, six fired, four in the magazine";
    EXPECT_EQ(page->icon().styleName(), "") << "a weapon kind the table lacks shows no picture";
    w->attack();
    // The weapon is already listed, so its page is refreshed in place and the entry count stays 1.
    carousel->updateWeapon(w);
    driver->frames(1);
    EXPECT_EQ(page->magazineLabel().text(), "3");
    EXPECT_EQ(carousel->entryCount(), 1);

    // The pistol's picture, then a weapon of no known kind on the same page: the picture stays.
    auto pistol = weapon(Weapon::TT().id(), 7, 20);
    carousel->refreshList({pistol});
    carousel->setSelectedWeapon(pistol.get());
    driver->frames(1);
    // The page is looked up again after each refresh, since the list may have given the entry to
    // another renderer.
    page = dynamic_cast<const InGameWeaponListItemUI*>(carousel->list().rendererFor(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->icon().styleName(), "Ingame/Weapons_icons/w_tt.png");
    // On a fresh page this weapon left the picture empty, and here it leaves the pistol's, so an
    // unknown kind does not write the picture at all. The texts still change: the magazine shows
    // this weapon's 3, not the pistol's 7.
    carousel->refreshList({w});
    carousel->setSelectedWeapon(w.get());
    driver->frames(1);
    page = dynamic_cast<const InGameWeaponListItemUI*>(carousel->list().rendererFor(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->magazineLabel().text(), "3");
    EXPECT_EQ(page->icon().styleName(), "Ingame/Weapons_icons/w_tt.png") << "an unknown kind keeps the picture";
}

TEST_F(HudComponents, CinematicBarsSlideInAndOutAndAShowDropsAPendingHide) {
    auto bars = factory.get<CinematicUI>();
    stageRoot->addChild(bars->canvasPtr());
    EXPECT_FALSE(bars->canvas().visible());
    // The bars become visible at once but start fully outside, one bar height off the edge. The
    // slide takes a second, and the 1.05 s below go just past it.
    bars->show();
    EXPECT_DOUBLE_EQ(bars->topOffset(), -CinematicUI::BAR_HEIGHT);
    EXPECT_TRUE(bars->canvas().visible());
    driver->advance(1.05);
    EXPECT_DOUBLE_EQ(bars->topOffset(), 0);
    EXPECT_DOUBLE_EQ(bars->bottomOffset(), 0);

    bars->hideWidthTransition();
    driver->advance(0.5);
    // The show comes halfway through the slide-out. At the check 1.55 s have passed since the hide
    // was asked for, so its hiding at the end of the second would have struck by then.
    bars->show();
    driver->advance(1.05);
    EXPECT_TRUE(bars->canvas().visible()) << "the slide-out's hide was dropped";
    EXPECT_DOUBLE_EQ(bars->topOffset(), 0);

    bars->hideWidthTransition();
    driver->advance(0.5);
    // The first slide-out would have ended 1 s after its start. At 1.1 s the bars are still there,
    // because the second one is only 0.6 s old; they go once it is 1.1 s old.
    bars->hideWidthTransition();
    driver->advance(0.6);
    EXPECT_TRUE(bars->canvas().visible()) << "the second slide-out starts its second again";
    driver->advance(0.5);
    EXPECT_FALSE(bars->canvas().visible());
}

TEST_F(HudComponents, TheAimSpreadGrowsWithInaccuracyAndIsCutTowardZero) {
    // The cases fit twice the distance times the missing accuracy: for 33 and 42 that is 2 * 42 *
    // 0.67 = 56.28, cut to 56. Full accuracy or no distance gives 0.
    const std::tuple<int, int, int> cases[] = {{100, 42, 0}, {20, 0, 0}, {33, 42, 56}, {50, 60, 60}, {0, 25, 50}};
    for (const auto& [accuracy, distance, spread] : cases)
        EXPECT_EQ(AimUI::spreadFor(accuracy, distance), spread) << accuracy << " at " << distance;
    AimUI cross;
    cross.setSkin(nullptr).setArmed(nullptr).alwaysShow(true).setPositionXY(10, 20);
    EXPECT_EQ(cross.spread(), 0) << "no weapon in hand, no spread";
    cross.dispose();
}

TEST_F(HudComponents, TheHintBannerFadesInOnlyWhenItAppears) {
    auto hint = factory.get<HintUI>();
    stageRoot->addChild(hint->canvasPtr());
    // Hiding a banner that was never shown must do nothing and must not spoil the first fade.
    hint->hide();
    hint->show("Jump!");
    EXPECT_TRUE(hint->isShown());
    EXPECT_LT(hint->canvas().alpha(), 1) << "fading in";
    driver->advance(0.5);
    EXPECT_DOUBLE_EQ(hint->canvas().alpha(), 1);
    hint->show("Run!");
    EXPECT_DOUBLE_EQ(hint->canvas().alpha(), 1) << "a shown banner only changes its text";
    EXPECT_EQ(hint->label().text(), "Run!");
    hint->hide();
    EXPECT_FALSE(hint->isShown());
    // After a hide the banner counts as appearing anew, so its alpha drops below 1 at once, with
    // no time passed since the full 1.
    hint->show("Again");
    EXPECT_LT(hint->canvas().alpha(), 1);
}

// On a frame clock the knob glides to the finger; without one (before it is set, or in a run without one) the
// glide ends at once, for the move stick and the attack stick alike.
TEST_F(HudComponents, WithoutAFrameClockTheJoystickKnobsReachTheFingerAtOnce) {
    std::ifstream in(MRV_BINARY_DIR "/assets/ui/hd/fla.zip", std::ios::binary);
    const std::vector<std::uint8_t> zip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A missing archive reads as no bytes, so the test is skipped instead of failing in the
    // loader.
    if (zip.empty()) GTEST_SKIP() << "the asset build made no interface bundle";
    auto bundle = factory.get<IClipBundle>();
    ASSERT_TRUE(test::loadBundleStepping(*bundle, zip, [&] { driver->frames(1); }));

    JoystickUI move;
    move.setClipAssets(bundle->getNewClip("move_joystick"));
    ASSERT_NE(move.stick(), nullptr);
    move.setPositionXY(100, 100);
    move.touchMove({130, 140});
    EXPECT_EQ(move.stick()->x(), 100) << "on a clock the knob is still on its way";
    // Twice the glide's length, so the knob has surely arrived and not just come close.
    driver->advance(JoystickUI::MOVE_SECONDS * 2);
    EXPECT_EQ(move.stick()->x(), 130);
    EXPECT_EQ(move.stick()->y(), 140);

    // Kept so that the driver's clock can be put back after the part that runs without one.
    FrameClock* clock = uiClock();
    setUiClock(nullptr);
    AttackJoystickUI aim;
    aim.setClipAssets(bundle->getNewClip("aim_joystick"));
    ASSERT_NE(aim.stick(), nullptr);
    // The first stick was made while the clock was set, the second without one, and both must jump
    // at once. The casts give the list one element type.
    for (JoystickUI* stick : {static_cast<JoystickUI*>(&move), static_cast<JoystickUI*>(&aim)}) {
        stick->setPositionXY(50, 60);
        EXPECT_NO_THROW(stick->touchMove({70, 90}, 1.5));
        EXPECT_EQ(stick->stick()->x(), 70);
        EXPECT_EQ(stick->stick()->y(), 90);
    }
    setUiClock(clock);
    move.dispose();
    aim.dispose();
}

} // namespace
} // namespace mrv
