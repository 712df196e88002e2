/*
 * Drives the lobby's skills screen through its view and checks both what it shows and what it asks
 * for. A test writes a profile with chosen skill levels, points and artifacts, opens the screen by
 * switching the lobby state, then works it by taps or by direct calls. Results are read from the
 * controls and from a record of the view's messages, which is attached after opening and so holds
 * nothing from the opening itself. Popups need some time to open before their buttons are tapped,
 * and a profile changed in place is followed by an update where the panel is read again.
 */
#include "game/enums/ItemEnums.hpp"
#include "game/lobby/CareerScreensFixture.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/ui/lobby/ArtifactItemUI.hpp"
#include "game/views/ui/lobby/SkillPopupsUI.hpp"
#include "game/views/ui/lobby/SkillsScreenUI.hpp"
#include "game/views/ui/popups/BuySellUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class SkillsScreen : public test::CareerScreensFixture {
protected:
    // Sets the state with its data first and then has the view check it, so the screen is open
    // when this returns. The caller keeps the returned pointer for as long as it uses the screen,
    // which it holds by reference.
    std::shared_ptr<SkillsScreenView> open(Value stateData = {}) {
        auto view = mediator<SkillsScreenView>();
        states->setCurrentState(LobbyState::SKILLS, std::move(stateData));
        view->checkState();
        return view;
    }
    /// The profile record with the skills and artifacts given.
    void skills(int health, int accuracy, int skillPoints, Json artifacts = Json::array()) {
        // Starts from the stock record, so what is not named here, such as the other skills and
        // the experience, keeps the stock values; the defence level of 0 checked below is one of
        // them. The artifact list is replaced as a whole, and without an argument the player owns
        // none.
        Json record = testing_player::parse(testing_player::profileRecord);
        record["skill"]["health"] = health;
        record["skill"]["accuracy"] = accuracy;
        record["skillPoints"] = skillPoints;
        record["artifacts"] = std::move(artifacts);
        setProfile(std::move(record));
    }
};

TEST_F(SkillsScreen, ThePanelShowsValuesStepsAndFootersOfTheSelectedSkill) {
    skills(3, 1, 2, Json::array({{{"artifactId", 14}, {"rentForever", true}}}));
    auto view = open();
    SkillsScreenUI& screen = view->screen();
    EXPECT_EQ(&screen.currentSkill(), &Skill::HEALTH) << "health is selected at first";
    // Base 3 with a 2-point artifact: 3+2, three blue steps, a health footer of 100 + 10 per point.
    EXPECT_EQ(screen.levelValue().text(), "3+2");
    const auto steps = screen.stepTextures();
    // The two artifact points must be drawn with another texture: if they were blue too, the count
    // would be 5.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "Skills/skill-bar-blue.png"), 3);
    // 100 + 10 * (3 + 2) = 150, so the artifact's points count towards the footer as well as the
    // base.
    EXPECT_EQ(screen.footerValue().text(), "150");
    EXPECT_TRUE(screen.decreaseButton().enabled());
    EXPECT_EQ(screen.pointsValue().text(), "2");
    EXPECT_FALSE(screen.expBar().visible()) << "points left: no experience bar";

    screen.selectStrength();
    EXPECT_FALSE(screen.footer().visible()) << "strength has no footer";
    screen.selectDefence();
    EXPECT_TRUE(screen.footer().visible());
    EXPECT_EQ(screen.footerValue().text(), "0%");
    EXPECT_EQ(screen.levelValue().text(), "0");
    EXPECT_FALSE(screen.decreaseButton().enabled()) << "nothing to lower";
    screen.selectAccuracy();
    // One accuracy point and no accuracy artifact give 2%; unlike defence, the value carries a
    // plus sign.
    EXPECT_EQ(screen.footerValue().text(), "+2%");
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        screen.update();
        picture(std::string("lobby_skills_") + code);
    }

    // The model is changed directly, so the screen is told to read it again.
    profile().setSkillPoints(0);
    screen.update();
    EXPECT_TRUE(screen.expBar().visible());
    EXPECT_EQ(screen.expBar().maximum(), profile().nextLevelExp());
    EXPECT_TRUE(screen.pointsValue().visible()) << "the points stay shown at 0, over the black bar";
    EXPECT_EQ(screen.pointsValue().text(), "0");
    // A frame passes before the bounds are measured, so that the layout takes in the bar that has
    // just appeared.
    driver->frames(1);
    // Both bounds are taken in stage coordinates, since the two controls need not share a parent.
    EXPECT_LE(screen.pointsValue().bounds(&driver->stage()).right(), screen.expBar().bounds(&driver->stage()).left())
        << "the experience bar lies beside them";
}

TEST_F(SkillsScreen, IncreaseSendsTheSkillOrOpensItsArtifacts) {
    // Health has room to grow and accuracy is full at 10, while the 2 points rule out a lack of
    // points as the reason when accuracy is refused.
    skills(3, 10, 2);
    auto view = open();
    SkillsScreenUI& screen = view->screen();
    Sent sent;
    record(*view, {&SkillsScreenViewMessage::INCREASE}, sent);
    EXPECT_TRUE(driver->tap(screen.increaseButton()));
    ASSERT_EQ(sent.names.size(), 1u);
    EXPECT_EQ(sent.data[0], (Json{{"skillId", Skill::HEALTH.id()}}));

    // A full base opens the skill's artifacts and sends nothing; so do zero points.
    screen.selectAccuracy();
    EXPECT_TRUE(driver->tap(screen.increaseButton()));
    EXPECT_EQ(sent.names.size(), 1u);
    EXPECT_TRUE(screen.isArtifactsOpened());
    // Back to the skills first: the artifacts are still open from the tap above, and the last
    // check would pass without a second opening.
    screen.openSkillsTab();
    screen.selectStrength();
    // Strength is not full, so the missing points are the one reason left for opening the
    // artifacts.
    profile().setSkillPoints(0);
    EXPECT_TRUE(driver->tap(screen.increaseButton()));
    EXPECT_EQ(sent.names.size(), 1u);
    EXPECT_TRUE(view->isArtifactsOpened());
}

TEST_F(SkillsScreen, ArtifactCardsShowTheSelectedSkillsArtifactsAndTheirPrices) {
    skills(0, 0, 0);
    // The id 99 plays no part in what follows: the card is found by selecting accuracy, not by the
    // id that the state brought.
    auto view = open(Value(Json{{"artifactId", 99}}));
    SkillsScreenUI& screen = view->screen();
    EXPECT_TRUE(screen.isArtifactsOpened()) << "the key's presence opens the artifacts";
    screen.selectAccuracy();
    ArtifactItemUI* card = screen.selectedCard();
    ASSERT_NE(card, nullptr) << "the skill's first card is selected";
    EXPECT_EQ(card->model()->id(), 3);
    EXPECT_EQ(card->visiblePips(), 3);
    EXPECT_EQ(card->pipTexture(), "Artifacts/artifact-power-1-green.png");
    // 120 cash for a player with 100: the grey price button, which still works.
    EXPECT_EQ(card->buyButton().label(), "120");
    EXPECT_EQ(card->buyButton().styleName(), "LOCKED_WITH_CASH_PRICE");
    EXPECT_TRUE(card->buyButton().visible());
    EXPECT_TRUE(card->buyButton().enabled());
    EXPECT_FALSE(card->sellButton().visible());
    int visible = 0;
    // The cards of the other skills stay in the list and are hidden, so the visible ones are
    // counted rather than the size of the list.
    for (const auto& c : screen.artifactCards())
        visible += c->visible() ? 1 : 0;
    EXPECT_EQ(visible, 1) << "only the accuracy artifact";
    picture("lobby_skills_artifacts");
    // A long name ends short of the price button beside it, in every language.
    for (const char* code : {"de", "ru", "en"}) {
        setLocale(code);
        screen.update();
        driver->frames(1);
        EXPECT_LE(card->nameLabel().bounds(card).right(), card->buyButton().bounds(card).left()) << code;
    }

    Sent sent;
    // The sale is recorded too, so that a purchase sent as a sale by mistake would spoil the exact
    // list below.
    record(*view,
           {&SkillsScreenViewMessage::BUY_ALERT_SHOWN, &SkillsScreenViewMessage::RENT_ARTIFACT_CLICKED,
            &SkillsScreenViewMessage::SELL_ARTIFACT_CLICKED},
           sent);
    EXPECT_TRUE(driver->tap(card->buyButton()));
    driver->advance(0.4);
    EXPECT_TRUE(view->buyUI().isShown());
    picture("lobby_skills_buy_artifact");
    // A refresh under the open confirmation moves the selection; the purchase keeps the card it was opened for.
    screen.selectStrength();
    EXPECT_TRUE(driver->tap(view->buyUI().actionButton()));
    ASSERT_EQ(sent.names, (std::vector<std::string>{"BUY_ALERT_SHOWN", "RENT_ARTIFACT_CLICKED"}));
    // The request goes out at 120 though the player has 100: the screen does not hold back a
    // purchase the player cannot pay for.
    EXPECT_EQ(sent.data[1],
              (Json{{"itemId", 3}, {"operationType", "RENT_ARTIFACT"}, {"priceSilver", 0}, {"priceGold", 120}}));
}

TEST_F(SkillsScreen, AnOwnedArtifactIsSoldForItsSellPriceWithItsSkill) {
    // The artifact from the purchase test, now owned, so the same card must offer the sale
    // instead.
    skills(0, 0, 0, Json::array({{{"artifactId", 3}, {"rentForever", true}}}));
    auto view = open(Value(Json{{"artifactId", 3}}));
    SkillsScreenUI& screen = view->screen();
    screen.selectAccuracy();
    ArtifactItemUI* card = screen.selectedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->sellButton().visible());
    EXPECT_FALSE(card->buyButton().visible());
    Sent sent;
    record(*view, {&SkillsScreenViewMessage::SELL_ARTIFACT_CLICKED}, sent);
    EXPECT_TRUE(driver->tap(card->sellButton()));
    driver->advance(0.4); // the confirmation open
    EXPECT_TRUE(driver->tap(view->sellUI().actionButton()));
    ASSERT_EQ(sent.names.size(), 1u);
    EXPECT_EQ(sent.data[0]["skillId"], Skill::ACCURACY.id());
    EXPECT_EQ(sent.data[0]["itemId"], 3);
    // The full price is 120, and a sale is sent as a negative price: -(120 / 2) = -60.
    EXPECT_EQ(sent.data[0]["priceGold"], -60) << "half the full price";
}

TEST_F(SkillsScreen, ANewProfileWhileTheScreenIsHiddenIsOnItsArtifactCardsWhenItShows) {
    skills(0, 0, 0);
    auto view = open(Value(Json{{"artifactId", 3}}));
    SkillsScreenUI& screen = view->screen();
    screen.selectAccuracy();
    ASSERT_NE(screen.selectedCard(), nullptr);
    EXPECT_TRUE(screen.selectedCard()->buyButton().visible());
    // Kept to show later that the new profile neither adds a second set of cards nor loses any.
    const std::size_t cards = screen.artifactCards().size();

    // Another lobby state hides the screen while the view lives on, so the new profile reaches a
    // screen that nobody sees.
    states->setCurrentState(LobbyState::PROFILE);
    view->checkState();
    skills(0, 0, 0, Json::array({{{"artifactId", 3}, {"rentForever", true}}}));
    driver->frames(2);
    // One card for each artifact of the new profile, each showing that profile's record of it.
    const ArtifactModelMap& artifacts = profile().artifactMapImmutable();
    ASSERT_EQ(screen.artifactCards().size(), cards);
    for (const auto& card : screen.artifactCards()) {
        ASSERT_NE(card->model(), nullptr);
        auto at = artifacts.find(card->model()->id());
        ASSERT_NE(at, artifacts.end());
        // The pointers are compared because the ids would not tell: a card left with the earlier
        // profile's record has the same id but the old ownership.
        EXPECT_EQ(card->model(), at->second.get());
    }

    states->setCurrentState(LobbyState::SKILLS, Value(Json{{"artifactId", 3}}));
    view->checkState();
    // Accuracy is chosen again, so the check does not depend on which skill is selected after
    // reopening.
    screen.selectAccuracy();
    driver->frames(1);
    ArtifactItemUI* card = screen.selectedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->model()->id(), 3);
    EXPECT_TRUE(card->sellButton().visible()) << "now owned";
    EXPECT_FALSE(card->buyButton().visible());
    int visible = 0;
    for (const auto& c : screen.artifactCards())
        visible += c->visible() ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

TEST_F(SkillsScreen, LoweringASkillAsksFirstAndCostsFiveHundredCoins) {
    // No free points: lowering a skill must not depend on having any.
    skills(3, 0, 0);
    auto view = open();
    SkillsScreenUI& screen = view->screen();
    Sent sent;
    record(*view, {&SkillsScreenViewMessage::SHOW_INFO, &SkillsScreenViewMessage::DECREASE}, sent);
    EXPECT_TRUE(driver->tap(screen.decreaseButton()));
    ASSERT_EQ(sent.names, std::vector<std::string>{"SHOW_INFO"}) << "the question first";
    // Time for the popup to open before it is pictured and closed.
    driver->advance(0.4);
    EXPECT_TRUE(view->skillDecreaseInfoUI().isShown());
    picture("lobby_skills_decrease");
    // The back key closes it without an answer; yes answers once.
    driver->keyDown(keys::Escape);
    EXPECT_FALSE(view->skillDecreaseInfoUI().isShown());
    EXPECT_EQ(sent.names.size(), 1u);
    EXPECT_TRUE(driver->tap(screen.decreaseButton()));
    driver->advance(0.4); // the question open
    EXPECT_TRUE(driver->tap(view->skillDecreaseInfoUI().yesButton()));
    // The first tap and the second each ask, the back key adds nothing between them, and the
    // answer comes third, hence index 2 below.
    ASSERT_EQ(sent.names, (std::vector<std::string>{"SHOW_INFO", "SHOW_INFO", "DECREASE"}));
    EXPECT_EQ(sent.data[2], (Json{{"skillId", Skill::HEALTH.id()}, {"priceSilver", 500}}));

    // The info popup shows the level and the experience towards the next one.
    EXPECT_TRUE(driver->tap(screen.infoButton()));
    driver->advance(0.4);
    // The stock profile's experience: 150 of 300 fills the bar to one half.
    EXPECT_EQ(view->skillInfoUI().expText().text(), "150/300");
    EXPECT_DOUBLE_EQ(view->skillInfoUI().expBar().ratio(), 0.5);
    picture("lobby_skills_info");
}

TEST_F(SkillsScreen, TheSnackbarAnnouncesUnlocksAndLeadsToThem) {
    auto view = open();
    SkillsScreenUI& screen = view->screen();
    screen.showWeaponSnackbar();
    EXPECT_TRUE(screen.snackbar().visible());
    EXPECT_TRUE(screen.snackbarRunning());
    // The armour notice follows while the weapon one is still running, so the button is tested
    // with the second of the two.
    screen.showArmorSnackbar();
    Sent sent;
    record(*view, {&SkillsScreenViewMessage::ARMORS_CLICKED, &SkillsScreenViewMessage::WEAPONS_CLICKED}, sent);
    EXPECT_TRUE(driver->tap(screen.snackbarButton()));
    EXPECT_TRUE(sent.names.empty()) << "nothing newly unlocked: the button does nothing";
    // Another skill hides it at once.
    screen.selectDefence();
    // No time is advanced after the selection, so a snackbar that merely began to fade out would
    // fail here.
    EXPECT_FALSE(screen.snackbar().visible());
    EXPECT_FALSE(screen.snackbarRunning());
}

TEST_F(SkillsScreen, OnAStageNarrowerThanTheSkillsTheRowScrollsUnderADragAndTheItemItUncoversTakesATap) {
    skills(3, 1, 2);
    auto view = open();
    SkillsScreenUI& screen = view->screen();
    // No window of the game gives a stage below 640 wide, where the six items fit; a narrower stage shows the row
    // as it scrolls.
    driver->stage().resize(480, 360, driver->stage().contentScale());
    driver->frames(2);
    // The screen gives out its row as read-only, while the test needs the items themselves to aim
    // the drag and the tap.
    auto& row = const_cast<ScrollContainer&>(screen.skillRow());
    // A range of 0 would mean that all six items fit, and the drag would prove nothing.
    ASSERT_GT(row.maxHorizontalScrollPosition(), 0)
        << "stage " << driver->stage().stageWidth() << ", items " << row.content().actualWidth();
    DisplayObject* health = row.content().childAt(0);
    DisplayObject* luck = row.content().childAt(5);
    ASSERT_GT(luck->bounds(&driver->stage()).right(), driver->stage().stageWidth()) << "luck begins beyond the edge";

    // A drag that begins on the first item scrolls the row and selects nothing.
    const Point from = driver->centreOf(*health);
    // 200 to the left, which uncovers what lies beyond the right edge.
    driver->drag(from, {from.x - 200, from.y});
    // Time for the scrolling to come to rest before positions are read and the next tap is aimed.
    driver->advance(1);
    EXPECT_GT(row.horizontalScrollPosition(), 0);
    // Half a unit is allowed for fractions in the scrolled position.
    EXPECT_LE(luck->bounds(&driver->stage()).right(), driver->stage().stageWidth() + 0.5)
        << "the drag brought the last item into view";
    EXPECT_EQ(&screen.currentSkill(), &Skill::HEALTH) << "the drag selected no skill";
    picture("lobby_skills_row_dragged_480");

    ASSERT_TRUE(driver->tap(*luck));
    EXPECT_EQ(&screen.currentSkill(), &Skill::LUCK) << "the item the drag uncovered takes a tap";
}

class SkillsScreenLarge : public SkillsScreen {
protected:
    // The size precedes the inherited set-up, as that is what reads it.
    void SetUp() override {
        width_ = 1920;
        height_ = 1080;
        SkillsScreen::SetUp();
    }
};

TEST_F(SkillsScreenLarge, PicturesAtFullHd) {
    skills(3, 1, 2);
    auto view = open();
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        // The panel's texts are refreshed by hand after each change of language, before the
        // picture is taken.
        view->screen().update();
        picture(std::string("lobby_skills_1920_") + code);
    }
    // The loop leaves Russian set, so the artifacts are pictured in it as well.
    view->screen().openArtifactsTab();
    view->screen().selectAccuracy();
    picture("lobby_skills_artifacts_1920");
}

} // namespace
} // namespace mrv
