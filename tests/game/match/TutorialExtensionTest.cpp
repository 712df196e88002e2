// The tutorial's guide: the phases follow the player's position frame by frame, the barrel is enabled when the
// player reaches it and its removal sends the player to the car, and the statistics tell how far the player got.
#include "MatchFixture.hpp"

#include "game/commands/game/initializers/WorldBuildCommands.hpp"
#include "game/commands/main/StatisticsCommands.hpp"
#include "game/levelExtensions/TutorialExtension.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "platform/runtime/Log.hpp"

#include <gtest/gtest.h>

namespace mrv::testing_match {
namespace {

using testing_room::userRecord;

// Filled by EnableNote and kept at namespace scope, so SetUp empties it before each test.
std::vector<Json> enables;

class EnableNote final : public AbstractAppCommand {
public:
    void execute() override { enables.push_back(Json{{"id", *id}, {"enable", *enable}, {"userId", *userId}}); }

private:
    Autowired<std::string> id{this, "id"};
    Autowired<bool> enable{this, "enable"};
    Autowired<std::int32_t> userId{this, "userId"};
};

struct TutorialExtensionTest : MatchFixture {
    void SetUp() override {
        MatchFixture::SetUp();
        enables.clear();
        ClassRegistry::instance().alias<EnableNote>("inter_enable");
        Json maps = testing_room::parse(testing_room::singlePlayerMaps);
        // The extension alias in the map's record is what brings the guide to life, so the record
        // goes into the catalogue before enter() selects map 100.
        maps.push_back({{"id", 100}, {"name", "tutorial"}, {"extensionClassAlias", "extension_tutorial"}});
        catalogue->populateSinglePlayerMapsMap(maps);
        enter(Mod::SINGLE, 100);
        Json level = smallLevel();
        // The barrel stands at x 1400, beyond the small level's floor, which ends at 1000. It has
        // to be in the level before buildWith() maps it.
        level["bodies"].push_back({{"id", "barrel"},
                                   {"type", "dynamic"},
                                   {"x", 1400},
                                   {"y", 480},
                                   {"shapes", Json::array({test::slab("b", -8, -10, 8, 10)})}});
        buildWith(level, Json::array({userRecord(1, 1)}));
        // Interactive bodies have a command of their own. It runs after the room is filled, and
        // the barrel can then be found by its id.
        context->executeCommand(classKey<CreateInteractiveBodiesCommand>());
    }
    // The extension is fetched anew on each call and not kept, because it disappears when the map
    // is cleared.
    const TutorialExtension& guide() {
        auto* extension = dynamic_cast<const TutorialExtension*>(context->mapExtension());
        EXPECT_TRUE(extension);
        return *extension;
    }
    // Moving the body is not enough: the guide looks at the position once per frame, so one frame
    // is run after each move.
    void playerAt(double x, double y) {
        world().playerBodyObjectByUserId(1)->setPositionXY(x, y);
        driver.frames(1);
    }
};

TEST_F(TutorialExtensionTest, ThePhasesFollowThePlayerToTheCar) {
    EXPECT_EQ(guide().currentPhase(), "move_right");
    EXPECT_EQ(guide().hintKey(), "tutorial_move_right");
    EXPECT_TRUE(guide().isHintShown()) << "the banner shows the hint";
    EXPECT_FALSE(guide().hintText().empty());
    playerAt(600, 300);
    EXPECT_EQ(guide().currentPhase(), "move_right") << "running past x 500 in one frame does not count";
    // 400 lies short of 500, inside the stretch that the first phase waits for, so the phase moves
    // on. The jump to 600 had skipped it.
    playerAt(400, 300);
    EXPECT_EQ(guide().currentPhase(), "jump");
    playerAt(1000, 300);
    EXPECT_EQ(guide().currentPhase(), "jump") << "too high for the climb hint";
    // Gravity is positive, so y grows downwards and 400 is lower than 300. The same x now counts
    // for the climb.
    playerAt(1000, 400);
    EXPECT_EQ(guide().currentPhase(), "climb");
    EXPECT_TRUE(enables.empty());
    playerAt(1300, 400);
    EXPECT_EQ(guide().currentPhase(), "shoot");
    ASSERT_EQ(enables.size(), 1u);
    // Reaching the barrel sends exactly one request, in the name of the player with id 1. The
    // earlier phases have sent none.
    EXPECT_EQ(enables[0], (Json{{"id", "barrel"}, {"enable", true}, {"userId", 1}}));

    // No frame is run after this. The removal itself moves the guide to the next phase.
    world().removeInteractiveBodyObjectFromSpace(world().interactiveBodyObjectById("barrel"));
    EXPECT_EQ(guide().currentPhase(), "goto_car");
    EXPECT_EQ(guide().hintKey(), "tutorial_stay_alive");
    playerAt(2100, 400);
    EXPECT_EQ(guide().currentPhase(), "kill_bots");
    EXPECT_EQ(guide().hintKey(), "tutorial_to_car");

    // Two kills with no respawn between them count as two deaths, which the statistics report
    // below.
    world().playerBodyObjectByUserId(1)->dying().kill();
    world().playerBodyObjectByUserId(1)->dying().kill();
    driver.time().advanceMs(3000);
    const Json stats = guide().statistics();
    EXPECT_EQ(stats["currentPhase"], "kill_bots");
    EXPECT_EQ(stats["deaths"], 2);
    // The frames run earlier have also moved the time, so 3000 ms is a lower bound and not the
    // exact value.
    EXPECT_GE(stats["completionTime"].get<std::int64_t>(), 3000);
    EXPECT_EQ(stats["grenadeUsed"], false);

    // Leaving the map asks for the statistics to be posted, with the record of the moment.
    Json posted;
    // The request is sent while the map is being cleared, so the listener must be in place before
    // that. The data is copied out, since the guide itself is gone by the next check.
    context->addMessageListener(LevelExtensionMessage::EXECUTE_COMMAND, [&](IMessage& m) {
        const auto request = m.data().get<const LevelExtensionCommandRequest>();
        if (request && request->command == classKey<LogTutorialStatsCommand>()) posted = request->data;
    });
    app->clearCurrentMap();
    EXPECT_FALSE(context->mapExtension()) << "the guide goes with the map";
    ASSERT_TRUE(posted.contains("json"));
    EXPECT_EQ(posted["json"]["currentPhase"], "kill_bots");
    EXPECT_EQ(posted["json"]["deaths"], 2);
}

TEST_F(TutorialExtensionTest, TheFourthFighterOpensTheBattle) {
    std::vector<std::string> lines;
    setLogSink([&](std::string_view owner, std::string_view text) {
        if (owner == "TutorialExtension") lines.emplace_back(text);
    });
    // The tutorial's bots are this client's own, as their join answer adds them.
    for (int id : {2, 3, 4}) {
        // The bot enters this client's user list before its body is created. That membership makes
        // it the client's own and gives it a player body, as the last check shows.
        auto bot = factory->get<UserModel>();
        bot->setId(id);
        const_cast<UserListModel&>(context->userListModelImmutable()).add(bot);
        room().addUser(RoomFixture::user(userRecord(id, 0)));
        context->executeCommand(classKey<CreateUserBodyModelCommand>(), Json{{"userId", id}});
        room().increaseBotCount();
        // The player and bots 2, 3 and 4 make four fighters, so the line must appear after bot 4
        // and not before.
        EXPECT_EQ(lines.size(), id == 4 ? 1u : 0u) << "after bot " << id;
    }
    resetLogSink();
    ASSERT_TRUE(world().playerBodyObjectByUserId(4)) << "a bot of this client drives a player body";
}

} // namespace
} // namespace mrv::testing_match
