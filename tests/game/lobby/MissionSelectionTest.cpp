// The mission selection screen on a small catalogue of missions over three chapters and one chapter without a
// list: which cards are locked, their stars, the numbering across chapters, where the column scrolls, and the
// mediator's start request with the lobby table's answer to it.
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/views/ui/lobby/MissionSelectionScreenUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Scroller.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using testing_player::parse;

/// Missions 101 to 103 on the ship, 104 to 106 in the cinema, 107 on a chapter the screen has no list for, 108 at
/// the lighthouse.
const char* const missionMaps = R"([
  {"id": 100, "name": "tutorial", "resourceId": "tutorial"},
  {"id": 101, "resourceId": "ship", "type": "kill_all", "chapterId": 1},
  {"id": 102, "resourceId": "ship", "type": "survive", "chapterId": 1},
  {"id": 103, "resourceId": "ship", "type": "destroy", "chapterId": 1},
  {"id": 104, "resourceId": "cinema", "type": "boss", "chapterId": 2},
  {"id": 105, "resourceId": "cinema", "type": "kill_all", "chapterId": 2},
  {"id": 106, "resourceId": "cinema", "type": "kill_all", "chapterId": 2},
  {"id": 107, "resourceId": "ruins", "type": "kill_all", "chapterId": 5},
  {"id": 108, "resourceId": "lighthouse", "type": "survive", "chapterId": 3}
])";

// Two factories are at work here. The inherited factory makes the screen, while the separate
// models factory supplies what the user model needs: the timer, the factory itself under its
// read-only interface, and the catalogue. The user model is then mapped into the inherited
// factory, so the screen and the tests share one player, and rewards() changes the screen through
// it.
class MissionSelection : public test::LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        testing_player::populateEnumerationsOnce();
        models->mapObject<IAppFactoryImmutable>(models, "modelFactory");
        models->mapObject<GlobalTimer>(timer);
        Json data = testing_player::catalogueJson();
        data["missions"] = Json::array();
        // Every mission of the three chapters and mission 107 get an entry here, each with silver
        // as its low reward and nothing for the other two. Mission 100, the tutorial, is among the
        // maps but gets no entry.
        for (int id = 101; id <= 108; ++id)
            data["missions"].push_back({{"id", id},
                                        {"lowReward", {{"silver", 100}}},
                                        {"mediumReward", Json::object()},
                                        {"highReward", Json::object()}});
        catalogue->setData(std::make_shared<GameItemsSpecVo>(data));
        catalogue->populateSinglePlayerMapsMap(parse(missionMaps));
        models->mapObject<IGameItemsSpecModelImmutable>(catalogue);
        user = std::make_shared<UserModel>();
        // The model comes from make_shared and not from a factory, so its dependencies have to be
        // injected by hand, and before init() runs. The catalogue and the timer must be mapped by
        // then.
        models->injectDependencies(*user);
        user->init();
        factory.mapObject<const UserModel>(user);
        // The mod is chosen before the screen is made and shown, so its first refresh already runs
        // in single-player mode.
        app->setSelectedMod(&Mod::SINGLE);
        screen = factory.get<MissionSelectionScreenUI>();
        driver->stage().addChild(screen->canvasPtr());
        screen->show();
    }
    void TearDown() override {
        // The screen goes first, while the fixture it was built from still stands; the models it
        // reads are cleared last.
        screen.reset();
        LobbyScreenFixture::TearDown();
        models->clear();
    }

    /// The player with these rewards (mission id to reward id); every other mission has none.
    void rewards(const std::map<int, int>& won) {
        // Each call starts from a fresh copy of the profile text, so rewards of an earlier call
        // don't linger. The mission list is emptied and refilled with the given pairs, and the
        // record is completed from the catalogue before the user model takes it.
        Json record = parse(testing_player::profileRecord);
        record["missions"] = Json::array();
        for (auto [id, reward] : won)
            record["missions"].push_back({{"missionId", id}, {"rewardReceived", reward}});
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        user->setData(UserVo(Json{{"id", 1}, {"nickname", "Player"}, {"currentProfile", record}}));
        screen->update();
    }

    /// The chapter pictures are decoded off the event thread: give them real time.
    void settle() {
        // Forty rounds of one frame and a 10 ms sleep give the decoding at least 400 ms of real
        // time, and the frames in between let finished pictures be taken up as they arrive.
        for (int i = 0; i < 40; ++i) {
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        driver->advance(0.2);
    }

    /// Each chapter's cards as "number:L" (locked) or "number:stars".
    std::vector<std::vector<std::string>> cards() const {
        std::vector<std::vector<std::string>> out;
        // Only chapters 1 to 3 are asked for. Mission 107 sits on chapter 5, so number 7 shows up
        // in no row and the lighthouse's row starts at 8.
        for (int chapter = 1; chapter <= 3; ++chapter) {
            std::vector<std::string> row;
            for (const auto& card : screen->chapterItems(chapter)) {
                const MissionItemVo& vo = *card->record();
                int stars = 0;
                for (int s = 0; s < 3; ++s)
                    stars += card->starFilled(s) ? 1 : 0;
                // The drawn lock is compared with the record here, so every call of cards() also
                // checks that the picture and the data agree.
                EXPECT_EQ(card->lockShown(), vo.isLocked());
                // An open mission 102 with reward 2 gives "2:2" and a locked one gives "2:L". A
                // locked card's stars are left out, so a mission won but locked reads the same as
                // one never won.
                row.push_back(std::to_string(vo.index()) + ":" + (vo.isLocked() ? "L" : std::to_string(stars)));
            }
            out.push_back(row);
        }
        return out;
    }

    std::shared_ptr<AppFactory> models = std::make_shared<AppFactory>();
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
    // Unlike the members above it, the user is made in SetUp, because it needs the mapped timer
    // and catalogue before it can be initialised.
    std::shared_ptr<UserModel> user;
    std::shared_ptr<MissionSelectionScreenUI> screen;
};

TEST_F(MissionSelection, LocksFollowThePredecessorsRewardAcrossChapters) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        std::map<int, int> won;
        Rows expected;
        const char* why;
    };
    // Take the third case: 103 is won, so mission 4 is open with no stars. 104 is not won, so 5 is
    // locked in spite of its three stars. 105 is won, so 6 is open, and 107 opens 8. Mission 1 has
    // no predecessor here and stays open in each case.
    const Case cases[] = {
        {{}, {{"1:0", "2:L", "3:L"}, {"4:L", "5:L", "6:L"}, {"8:L"}}, "a new player has only the first mission open"},
        {{{101, 1}}, {{"1:1", "2:0", "3:L"}, {"4:L", "5:L", "6:L"}, {"8:L"}}, "one star opens the next"},
        // The cinema's first mission looks only at the ship's last one; the lighthouse's at mission 7, which has no
        // card of its own.
        {{{103, 2}, {105, 3}, {107, 1}},
         {{"1:0", "2:L", "3:L"}, {"4:0", "5:L", "6:0"}, {"8:0"}},
         "a lock looks only at the mission before, whatever its own lock"},
        {{{101, 1}, {102, 2}, {103, 3}, {104, 1}, {105, 1}, {106, 1}, {107, 1}, {108, 2}},
         {{"1:1", "2:2", "3:3"}, {"4:1", "5:1", "6:1"}, {"8:2"}},
         "everything won"},
    };
    // One screen serves all the cases in turn, so a lock or star left over from the case before
    // would show up as a mismatch.
    for (const Case& c : cases) {
        rewards(c.won);
        EXPECT_EQ(cards(), c.expected) << c.why;
    }
}

TEST_F(MissionSelection, ScrollsToTheFirstChapterWithALockElseTheLast) {
    // With 101 to 103 won, mission 4 is open as well, but 5 is locked because 104 has no reward.
    // That makes the cinema the first chapter with a lock.
    rewards({{101, 1}, {102, 1}, {103, 1}});
    driver->frames(2);
    const double cinema = screen->scrollTargetPosition();
    EXPECT_GT(cinema, 0) << "the ship is all open: the cinema comes first";
    // Without rewards mission 2 is locked, so the ship is the target and the column has to come
    // back to the top from the cinema.
    rewards({});
    driver->frames(2);
    EXPECT_EQ(screen->scrollTargetPosition(), 0);
    EXPECT_EQ(screen->container().verticalScrollPosition(), 0);
    // Mission 107 must be won too, although it has no card: without it number 8 would be locked.
    // The column can't scroll past its end, so the expected position is its maximum and not the
    // lighthouse's own top.
    rewards({{101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 1}, {108, 1}});
    driver->advance(0.2);
    EXPECT_EQ(screen->container().verticalScrollPosition(), screen->container().maxVerticalScrollPosition())
        << "nothing locked: the lighthouse, as far as the column scrolls";
}

TEST_F(MissionSelection, TappingAnyCardReportsItsRecordAndEmptyChaptersHide) {
    rewards({});
    int selected = 0;
    screen->addMessageListener(MissionSelectionScreenUIMessage::MISSION_SELECTED, [&](IMessage&) { ++selected; });
    EXPECT_EQ(screen->selectedMissionData(), nullptr);
    // Index 1 of the cinema is mission 105, which is locked because 104 has no reward.
    EXPECT_TRUE(driver->tap(screen->chapterItems(2)[1]->button()));
    // This has to stop the test on failure, since the selected record, null until the tap, is
    // dereferenced next.
    ASSERT_EQ(selected, 1) << "a locked card answers a tap";
    EXPECT_EQ(screen->selectedMissionData()->id(), 105);
    EXPECT_TRUE(screen->selectedMissionData()->isLocked());

    // A value of the wrong type is refused with an exception, while an empty one is ignored and
    // the card keeps mission 101.
    EXPECT_THROW(screen->chapterItems(1)[0]->setData(std::any(42)), std::invalid_argument);
    screen->chapterItems(1)[0]->setData(std::any());
    EXPECT_EQ(screen->chapterItems(1)[0]->record()->id(), 101) << "an empty record leaves the card";

    // No profile: the lists stay empty and every chapter hides.
    user->setData(UserVo(Json{{"id", 1}, {"nickname", "Player"}}));
    screen->update();
    for (int chapter = 1; chapter <= 3; ++chapter)
        EXPECT_FALSE(screen->chapterShown(chapter));
}

TEST_F(MissionSelection, Pictures) {
    // These rewards put cards with three, two and one stars in one picture, along with mission 5,
    // open without stars, and the locked 6 and 8.
    rewards({{101, 3}, {102, 2}, {103, 1}, {104, 1}});
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        // The refresh follows the change of language so that the texts are set anew before the
        // picture is taken.
        screen->update();
        settle();
        picture(std::string("lobby_missions_") + code);
    }
}

class MissionSelectionLarge : public MissionSelection {
protected:
    void SetUp() override {
        // The size must be set before the base set-up, which puts the screen on the stage and
        // shows it.
        width_ = 1920;
        height_ = 1080;
        MissionSelection::SetUp();
    }
};

TEST_F(MissionSelectionLarge, PicturesAtFullHd) {
    rewards({{101, 3}, {102, 2}});
    setLocale("ru");
    screen->update();
    settle();
    picture("lobby_missions_ru_1920");
}

} // namespace
} // namespace mrv
