// The game context's life on a map: entering builds the world from the level file and the room, the world steps,
// leaving clears the table at once and the world when the context is removed; the faults of a broken entry
// (no ground, a second room-data answer, a seventh user) lose nothing and return to the lobby where they must.
#include "../view/UIPoolsFixture.hpp"
#include "MatchFixture.hpp"

#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/achievementObservers/AchievementObservers.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/commands/game/events/KillUserCommand.hpp"
#include "game/commands/game/initializers/WorldBuildCommands.hpp"
#include "game/commands/game/physics/WorldStepCommands.hpp"
#include "game/commands/guards/GuardClasses.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/levelExtensions/AbstractLevelExtension.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/route/RouteModel.hpp"
#include "game/models/world/vertex/VertexModel.hpp"
#include "game/utils/PopulateUserUtils.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"
#include "game/views/mediators/map/MapEffectsView.hpp"
#include "game/views/mediators/map/MapInteractiveBodiesView.hpp"
#include "game/views/mediators/map/MapItemsView.hpp"
#include "game/views/mediators/map/MapRagDollsView.hpp"
#include "game/views/mediators/map/MapUsersView.hpp"
#include "game/views/mediators/world/CinematicView.hpp"
#include "game/views/mediators/world/MapTerrainView.hpp"
#include "game/views/mediators/world/WorldView.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "support/BundleLoading.hpp"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace mrv::testing_match {
namespace {

using testing_room::userRecord;

/// An extension that asks for every view a level extension may be given.
class ViewsProbeExtension final : public AbstractLevelExtension {
public:
    // The extension takes no constructor arguments: these members state what it needs and are
    // filled by injection, and the test reads them back from the finished object.
    Autowired<WorldView> worldView{this};
    Autowired<MapTerrainView> terrainView{this};
    Autowired<MapItemsView> itemsView{this};
    Autowired<MapEffectsView> effectsView{this};
    Autowired<MapUsersView> usersView{this};
    Autowired<MapInteractiveBodiesView> propsView{this};
    Autowired<MapRagDollsView> ragdollsView{this};
    Autowired<RoundInfoView> roundInfoView{this};
    Autowired<InGameUIView> inGameUIView{this};
    Autowired<CinematicView> cinematicView{this};
};

// Counts the contexts that report themselves ready. The count tells the outcomes apart: 1 after a
// good entry, still 1 after a repeated answer, 0 when the build fails and 2 after two entries.
struct GameContextTest : MatchFixture {
    int readies = 0;
    void SetUp() override {
        MatchFixture::SetUp();
        // The listener sits on the root and not on the game context, so the count runs on when the
        // context is removed and entered again.
        root->addMessageListener(ContextMessage::READY, [this](IMessage&) { ++readies; });
    }
};

TEST_F(GameContextTest, EnteringBuildsTheWorldFromLevelAndRoomThenLeavingClearsIt) {
    enter(Mod::ARENA_SP, 1);
    Json dead = userRecord(2, 2);
    dead["dead"] = true;
    Json climber = userRecord(3, 1);
    // Climbing and crouching at once, a pair that the build has to settle in favour of climbing;
    // direction 0 is left.
    climber["transform"] = {{"x", 300}, {"y", 400}, {"direction", 0}, {"isClimbing", true}, {"isCrouching", true}};
    Json noDirection = userRecord(4, 2);
    noDirection["transform"] = {{"x", 200}, {"y", 400}};
    // Four users for four ways of starting: no transform, dead, climbing, and a transform that
    // lacks its direction.
    buildWith(smallLevel(), Json::array({userRecord(1, 1), dead, climber, noDirection}));

    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(context->running());
    // Held through to the end: removing the context empties this model, and the checks after that
    // read it as empty.
    WorldPhysicsModel& w = world();
    ASSERT_TRUE(w.groundBodyObject());
    EXPECT_TRUE(w.groundBodyObject()->isInSpace());
    EXPECT_TRUE(w.userRespawnPointById("user_6"));
    EXPECT_TRUE(w.itemRespawnPointById("item_30"));
    ASSERT_EQ(w.routeModelList().size(), 1u);
    EXPECT_EQ(w.explosiveBodyObjectList().size(), 6u) << "the whole projectile pool";

    ASSERT_TRUE(w.playerBodyObjectByUserId(1)) << "the main user drives a player body";
    // Both users have a body under the general lookup; the player lookup finds just those that
    // this client drives.
    EXPECT_FALSE(w.playerBodyObjectByUserId(2)) << "a remote user gets a plain body";
    auto remote = w.userBodyObjectByUserId(2);
    ASSERT_TRUE(remote);
    EXPECT_TRUE(remote->isDead());
    EXPECT_FALSE(remote->isInSpace()) << "a dead user stays out of the space";
    auto third = w.userBodyObjectByUserId(3);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->rotatableImmutable().isRotatedLeft());
    EXPECT_FALSE(third->crouchingImmutable().isCrouching()) << "a climbing user only climbs";
    auto fourth = w.userBodyObjectByUserId(4);
    ASSERT_TRUE(fourth);
    EXPECT_TRUE(fourth->rotatableImmutable().isRotatedLeft()) << "a transform without \"direction\" reads 0";
    // Users 1 and 4 differ in having a transform at all. A transform without a direction reads as
    // 0 and faces left, while a record without any transform keeps the default, facing right.
    EXPECT_FALSE(w.userBodyObjectByUserId(1)->rotatableImmutable().isRotatedLeft()) << "no transform faces right";
    // One ragdoll for each of the four users, the dead one included, although his body is out of
    // the space.
    EXPECT_EQ(w.ragDollCompoundMap().size(), 4u);

    // The world view drives the step on every frame; the body falls.
    const double y0 = w.playerBodyObjectByUserId(1)->positionY();
    driver.frames(10);
    // The y axis points down, so falling makes y larger.
    EXPECT_GT(w.playerBodyObjectByUserId(1)->positionY(), y0);

    // Leaving: the table goes at once, the world when the lobby is back and the context is removed.
    app->clearCurrentMap();
    EXPECT_FALSE(context->running());
    // The mapping is what makes the command run on a cinematic start, so its absence shows that
    // messages no longer reach the commands.
    EXPECT_FALSE(context->hasMapping(CinematicModelMessage::START));
    EXPECT_TRUE(w.userBodyObjectByUserId(1)) << "the world stands until the context leaves the hierarchy";
    const double y1 = w.playerBodyObjectByUserId(1)->positionY();
    driver.frames(5);
    // Compared exactly: the fighter was falling, so a single further step would have moved him.
    EXPECT_EQ(w.playerBodyObjectByUserId(1)->positionY(), y1) << "nothing steps the world once the map is left";
    root->remove(*context);
    EXPECT_FALSE(w.userBodyObjectByUserId(1));
    EXPECT_FALSE(w.groundBodyObject());
    // Removing the context also empties the room and the user list, so the next entry starts
    // without the old users.
    EXPECT_EQ(room().userCount(), 0);
    EXPECT_FALSE(context->userListModelImmutable().contains(1));
}

TEST_F(GameContextTest, ALevelExtensionIsGivenTheContextsViews) {
    // The class is registered first and then given the alias under which the map record asks for
    // it. The registry is shared by the whole process, so both stay registered after this test.
    ClassRegistry::instance().add<ViewsProbeExtension>("test.ViewsProbeExtension");
    ClassRegistry::instance().alias<ViewsProbeExtension>("extension_views_probe");
    Json maps = testing_room::parse(testing_room::singlePlayerMaps);
    maps.push_back({{"id", 101}, {"name", "probe"}, {"extensionClassAlias", "extension_views_probe"}});
    // The map has to be in the catalogue before the entry, which finds it by the id 101 and takes
    // the extension's alias from its record.
    catalogue->populateSinglePlayerMapsMap(maps);
    enter(Mod::SINGLE, 101);
    buildWith(smallLevel(), Json::array({userRecord(1, 1)}));
    // The cast gives null both for a missing extension and for one of another class, so one check
    // covers the two.
    const auto* probe = dynamic_cast<const ViewsProbeExtension*>(context->mapExtension());
    ASSERT_TRUE(probe) << "the extension is made with every view it asks for";
    // The pointers must be the context's own views; a fresh instance made for the extension would
    // be filled in as well, yet show nothing.
    EXPECT_EQ(probe->roundInfoView.get(), context->roundInfoView());
    EXPECT_EQ(probe->inGameUIView.get(), context->inGameUIView());
    // The views have unrelated types, so they are cast to plain pointers to fit in one list.
    for (const void* view :
         {static_cast<const void*>(probe->worldView.get()), static_cast<const void*>(probe->terrainView.get()),
          static_cast<const void*>(probe->itemsView.get()), static_cast<const void*>(probe->effectsView.get()),
          static_cast<const void*>(probe->usersView.get()), static_cast<const void*>(probe->propsView.get()),
          static_cast<const void*>(probe->ragdollsView.get()), static_cast<const void*>(probe->cinematicView.get())})
        EXPECT_NE(view, nullptr);
}

TEST_F(GameContextTest, SecondEntryBuildsAgainFromTheStart) {
    // Two full rounds on the same fixture, where something left over from the first would show up
    // in the second.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        enter(Mod::ARENA_SP, 1);
        buildWith(smallLevel(), Json::array({userRecord(1, 1), userRecord(2, 2)}));
        EXPECT_EQ(world().userBodyModelMapImmutable().size(), 2u);
        // Leaving takes this mapping away, so on the second round it proves that the command table
        // was filled again.
        EXPECT_TRUE(context->hasMapping(CinematicModelMessage::START));
        app->clearCurrentMap();
        root->remove(*context);
    }
    EXPECT_EQ(readies, 2);
}

TEST_F(GameContextTest, ASecondRoomDataAnswerLeavesTheLiveWorldAlone) {
    enter(Mod::ARENA_SP, 1);
    buildWith(smallLevel(), Json::array({userRecord(1, 1), userRecord(2, 2)}));
    auto body = world().userBodyObjectByUserId(2);
    // The repeated answer brings a third user, so a rebuild or even a partial update would be
    // seen.
    buildWith(smallLevel(), Json::array({userRecord(1, 1), userRecord(2, 2), userRecord(3, 2)}));
    EXPECT_EQ(readies, 1);
    // The same object, not an equal one: a rebuilt world would hold a new body for user 2.
    EXPECT_EQ(world().userBodyObjectByUserId(2), body);
    EXPECT_FALSE(world().userBodyObjectByUserId(3));
}

TEST_F(GameContextTest, ALevelWithoutGroundReturnsToTheLobby) {
    enter(Mod::ARENA_SP, 1);
    Json level = smallLevel();
    // The ground is the first body of the small level, and the crate the second.
    level["bodies"].erase(0);
    buildWith(level, Json::array({userRecord(1, 1)}));
    EXPECT_EQ(readies, 0);
    EXPECT_FALSE(context->running());
    // Map id 0 stands for no map, which is the way back to the lobby.
    EXPECT_EQ(app->currentMapId(), 0);
}

TEST_F(GameContextTest, APropComponentWithoutARegisteredClassFailsTheBuildingOfTheProps) {
    Json unknownAlias = smallLevel();
    // The first form names the component by a plain string; the second, below, is an object with a
    // class and data. The two are resolved at different moments, and both must end in an error
    // that names the component.
    unknownAlias["bodies"][1]["componentAliasList"] = Json::array({"no_such_component"});
    Json unknownClass = smallLevel();
    unknownClass["bodies"][1]["componentAliasList"] =
        Json::array({{{"clazz", "no_such_component"}, {"data", {{"health", 2}}}}});
    const std::pair<const char*, Json> cases[] = {{"an alias read with the record", unknownAlias},
                                                  {"a class looked up when the prop is made", unknownClass}};
    for (const auto& [what, level] : cases) {
        SCOPED_TRACE(what);
        // Each case enters and leaves on its own, so the second is not judged on a world that the
        // first left half built.
        enter(Mod::ARENA_SP, 1);
        buildWith(level, Json::array({userRecord(1, 1)}));
        // The game start builds the props; the error is not caught on the way.
        try {
            // Building the level leaves the props out, so the command that makes them is run by
            // hand.
            context->executeCommand(classKey<CreateInteractiveBodiesCommand>());
            // Reached just when nothing was thrown, so a silent success counts as a failure.
            ADD_FAILURE() << "the prop was built";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("no_such_component"), std::string::npos) << e.what();
        }
        // The failed prop must not stay behind in the world.
        EXPECT_FALSE(world().interactiveBodyObjectById("crate"));
        app->clearCurrentMap();
        root->remove(*context);
    }
}

TEST_F(GameContextTest, UsersBeyondThePoolsGetNoBodyAndNothingBreaks) {
    enter(Mod::ARENA_SP, 1);
    // User 1 and the seven added below make eight, two more than the pool of six can serve. The
    // first six get bodies, and 7 and 8 go without while the match runs on.
    Json users = Json::array({userRecord(1, 1)});
    for (int id = 2; id <= 8; ++id)
        users.push_back(userRecord(id, 2));
    buildWith(smallLevel(), users);
    EXPECT_TRUE(context->running());
    EXPECT_EQ(world().userBodyModelMapImmutable().size(), 6u) << "six ragdolls: one for every fighter";
    EXPECT_FALSE(world().userBodyObjectByUserId(7));
    EXPECT_FALSE(world().userBodyObjectByUserId(8));
}

TEST_F(GameContextTest, ItemAndFlagSensorsStandOnTheirPointsAndMissingPointsAreSkipped) {
    enter(Mod::ARENA_SP, 1);
    own->mapToValue(typeKey<JsonKind>(), smallLevel(), "levelPhysJson");
    // The room puts items on points 10 and 11, and the level will know just the first of them.
    Json record{{"id", 7},
                {"mapId", 1},
                {"gameType", 1},
                {"maxUserCount", 6},
                {"roomUsers", Json::array({userRecord(1, 1)})},
                {"roomItems", testing_room::parse(R"([{"pointId": 10, "type": 2}, {"pointId": 11, "type": 2}])")}};
    Json level = smallLevel();
    // Point 11 is gone from this level.
    auto& points = level["points"];
    for (auto it = points.begin(); it != points.end(); ++it)
        if ((*it)["id"] == "item_11") {
            // Erasing makes the iterator invalid, so the loop must end here.
            points.erase(it);
            break;
        }
    // The level has to be mapped under this name before the room data is set, because setting the
    // data is what starts the build.
    own->mapToValue(typeKey<JsonKind>(), level, "levelPhysJson");
    // The mod goes in before the data for the same reason: the build runs inside the next call.
    room().setSelectedMod(app->selectedMod());
    room().setData(WorldRoomVo(record), 1);
    // A point that the level lacks is skipped and does not fail the entry, unlike missing ground.
    ASSERT_TRUE(context->running());
    const auto& ground = *world().groundBodyObject();
    ASSERT_TRUE(ground.getMapItemShapeByPointId(10));
    EXPECT_FALSE(ground.getMapItemShapeByPointId(11));
    EXPECT_FALSE(ground.blueFlagShape()) << "a deathmatch has no flags";
}

TEST_F(GameContextTest, ACaptureTheFlagRoomSensesBothFlagsAfterItsItems) {
    enter(Mod::ARENA_SP, 1);
    own->mapToValue(typeKey<JsonKind>(), smallLevel(), "levelPhysJson");
    // The game type decides about the flags: this room has type 3, while the deathmatch above has
    // type 1 and gets none.
    Json record{{"id", 7},
                {"mapId", 1},
                {"gameType", 3},
                {"maxUserCount", 6},
                {"roomUsers", Json::array({userRecord(1, 1)})},
                {"roomItems", testing_room::parse(R"([{"pointId": 10, "type": 2}])")}};
    room().setSelectedMod(app->selectedMod());
    room().setData(WorldRoomVo(record), 1);
    ASSERT_TRUE(context->running());
    const auto& ground = *world().groundBodyObject();
    ASSERT_TRUE(ground.blueFlagShape());
    ASSERT_TRUE(ground.redFlagShape());
    // The two flags stand on points of their own in the level, 20 for blue and 21 for red, not on
    // points listed in the room's items.
    EXPECT_EQ(ground.blueFlagShape()->respawnPointId(), 20);
    EXPECT_EQ(ground.redFlagShape()->respawnPointId(), 21);
    // One item and two flags. The flags share the list with the items, so code that walks it meets
    // both kinds.
    ASSERT_EQ(ground.mapItemShapeObjectListImmutable().size(), 3u);
    EXPECT_EQ(ground.mapItemShapeObjectListImmutable()[0]->respawnPointId(), 10) << "items first, then blue, red";
    // Each sensor is a 20 by 20 square whose bottom edge is centred on its own point (item_N at x = 50 N, y 500).
    for (const auto& shape : ground.mapItemShapeObjectListImmutable()) {
        // Point 10 gives x = 500 and a square from 490 to 510; the flags on 20 and 21 are centred
        // on 1000 and 1050. In height each reaches from 480 to 500, as y points down and the
        // bottom edge lies on the point.
        const double x = 50.0 * shape->respawnPointId();
        EXPECT_EQ(std::vector<double>({shape->minX(), shape->minY(), shape->maxX(), shape->maxY()}),
                  std::vector<double>({x - 10, 480, x + 10, 500}))
            << shape->respawnPointId();
    }
}

} // namespace
} // namespace mrv::testing_match

namespace mrv::testing_match {
namespace {

// Global because the commands are created by the framework and gone after they run, which leaves
// the test no object to ask. Each test that uses it clears it first.
std::vector<std::pair<std::string, int>> propRuns;

// Notes the two values that a prop's script hands to its commands, so a test can see which record
// ran, in what order and for whom.
class PropNoteCommand final : public AbstractAppCommand {
public:
    void execute() override { propRuns.emplace_back(*id, *userId); }

private:
    // Filled with the prop's own id unless the script record brings an id of its own, which then
    // takes its place.
    Autowired<std::string> id{this, "id"};
    Autowired<std::int32_t> userId{this, "userId"};
};

TEST_F(GameContextTest, PropsComeFromTheLevelAndTheTemplatesAndRunTheirScripts) {
    propRuns.clear();
    ClassRegistry::instance().alias<PropNoteCommand>("test_prop_note");
    enter(Mod::ARENA_SP, 1);
    Json level = smallLevel();
    // Two records on the same event: the first has neither id nor delay, the second has both, so
    // the runs can be told apart.
    level["bodies"][1]["onAttack"] =
        testing_room::parse(R"([{"alias": "test_prop_note"}, {"alias": "test_prop_note", "id": "other", "delay": 2}])");
    // The level has no barrel. It is built from this template, whose id is the prop's id with a
    // suffix, once the room lists an object at point 30.
    Json templates{{"bodies", Json::array({Json{{"id", "barrel$template"},
                                                {"type", "dynamic"},
                                                {"x", 0},
                                                {"y", 0},
                                                {"shapes", Json::array({test::slab("b", -8, -10, 8, 10)})}}})}};
    // Templates and level are separate mappings, and both must be there before the data is set.
    own->mapToValue(typeKey<JsonKind>(), templates, "interObjectsPhysJson");
    own->mapToValue(typeKey<JsonKind>(), level, "levelPhysJson");
    Json record{{"id", 7},
                {"mapId", 1},
                {"gameType", 1},
                {"maxUserCount", 6},
                {"roomUsers", Json::array({userRecord(1, 1)})},
                {"interactiveObjects", testing_room::parse(R"([{"pointId": 30}])")}};
    room().setSelectedMod(app->selectedMod());
    room().setData(WorldRoomVo(record), 1);
    // Must follow the room data, since the objects to be built and the points they stand on come
    // from there and from the level.
    context->executeCommand(classKey<CreateInteractiveBodiesCommand>());

    auto crate = world().interactiveBodyObjectById("crate");
    ASSERT_TRUE(crate);
    EXPECT_TRUE(crate->isInSpace());
    auto barrel = world().interactiveBodyObjectById("barrel");
    ASSERT_TRUE(barrel) << "built from the template of its kind, with the room's id";
    EXPECT_EQ(barrel->respawnPointId(), 30);
    EXPECT_NEAR(barrel->positionX(), 1500, 1e-3) << "stands on item point 30";
    // The barrel's shape reaches 10 below its centre, so for its foot to rest on the point at y
    // 500 the centre lies at 490.
    EXPECT_NEAR(barrel->positionY(), 500 - 10, 1e-3);

    // The attacker's id is passed on as given, though the room has no user 3.
    crate->attack(3);
    // One run so far: the record with the delay of 2 is still waiting.
    ASSERT_EQ(propRuns.size(), 1u);
    EXPECT_EQ(propRuns[0], (std::pair<std::string, int>{"crate", 3})) << "the prop's own id and the attacker";
    app->clearCurrentMap();
    // Three seconds are longer than the delay of 2, so the record would have run by now had
    // leaving the map not cancelled it.
    driver.advance(3);
    EXPECT_EQ(propRuns.size(), 1u) << "the delayed record is cancelled with the map";
}

TEST_F(GameContextTest, AFightersCollisionWithAPropRunsItsScriptOnceAndNamesTheShapeTouched) {
    propRuns.clear();
    ClassRegistry::instance().alias<PropNoteCommand>("test_prop_note");
    // The script names its guards by alias, so the guard classes must be registered before the
    // level is built.
    registerGuardClasses(ClassRegistry::instance());
    enter(Mod::ARENA_SP, 1);
    Json level = smallLevel();
    // A post that stops fighters, as the ground does: the fighter leans on it and the contact lasts.
    level["bodies"][1]["type"] = "static";
    level["bodies"][1]["filter"] = {{"collisionGroup", 4}, {"collisionMask", -8601}};
    // Three commands for one contact: a guard that asks for the touched shape, one that asks for
    // another shape of the same prop, and one without a guard. The ids tell them apart in the
    // notes.
    level["bodies"][1]["onCollisionBegan"] = testing_room::parse(R"([{"withUserId": 1, "commandList": [
        {"alias": "test_prop_note", "id": "on_box",
         "guardList": [{"alias": "check_interacted_shape", "objectId": "crate", "shapeId": "box"}]},
        {"alias": "test_prop_note", "id": "on_lid",
         "guardList": [{"alias": "check_interacted_shape", "objectId": "crate", "shapeId": "lid"}]},
        {"alias": "test_prop_note"}]}])");
    buildWith(level, Json::array({userRecord(1, 1)}));
    context->executeCommand(classKey<CreateInteractiveBodiesCommand>()); // as the game start does
    auto player = world().playerBodyObjectByUserId(1);
    ASSERT_TRUE(player);
    // Beside the post and clear of it, so that the contact can come from the run alone.
    player->setPositionXY(640, 490);
    driver.advance(0.5);
    // Half a second for the fighter to settle; a note here would mean that he touched the post
    // before running.
    ASSERT_TRUE(propRuns.empty());
    player->moving().runRight();
    // He reaches the post well within this second and goes on pushing, so a script that ran on
    // every step of the contact would leave many notes.
    driver.advance(1.0);
    // The order is that of the script. The command without a guard has no id of its own and so
    // notes the prop's.
    const std::vector<std::pair<std::string, int>> once{{"on_box", 1}, {"crate", 1}};
    EXPECT_EQ(propRuns, once) << "the touched shape's guard passes, the other's does not, and nothing runs twice";
}

} // namespace
} // namespace mrv::testing_match

namespace mrv::testing_match {
namespace {

TEST_F(GameContextTest, ALocalBotGetsItsControllerOnceItsSideIsKnownAndLosesItWithItsBody) {
    enter(Mod::ARENA_SP, 1);
    buildWith(smallLevel(), Json::array({userRecord(1, 1)}));
    auto bot = factory->get<UserModel>();
    bot->setId(5);
    // The context gives out its user list as read-only, hence the cast. The bot must be in the
    // list before its body is made.
    const_cast<UserListModel&>(context->userListModelImmutable()).add(bot);
    // The brain is queued before the bot joins the room, and the bot that comes next takes it from
    // the queue.
    room().addPendingBotAI("ai_multiplayer");
    // Team 0 in the record means that no side is chosen yet, which is the state the test needs to
    // begin with.
    room().addUser(RoomFixture::user(userRecord(5, 0)));
    context->executeCommand(classKey<CreateUserBodyModelCommand>(), Json{{"userId", 5}});
    ASSERT_TRUE(world().playerBodyObjectByUserId(5)) << "a bot of this client drives a player body";
    EXPECT_TRUE(context->botControllers().empty()) << "no controller before the side is known";

    // Setting the side is what creates the controller; no command is run for it here.
    room().getUserById(5)->identityModel().setTeam(&Team::RED);
    ASSERT_EQ(context->botControllers().count(5), 1u);
    EXPECT_EQ(context->botControllers().at(5)->aiAlias(), "ai_multiplayer");
    // Taking from the queue also removes what it returns, so this both checks that the queue is
    // empty and leaves it so.
    EXPECT_FALSE(room().shiftPendingBotAI()) << "the queued brain was taken";

    // The controller belongs to the body's life: with the body gone it must go too, or it would go
    // on steering nothing.
    world().removePlayerBodyObject(world().playerBodyObjectByUserId(5));
    EXPECT_TRUE(context->botControllers().empty());

    // A mission's bot group without an alias of its own names the default, which no brain is registered
    // under: that bot plays as an arena bot.
    auto missionBot = factory->get<UserModel>();
    missionBot->setId(6);
    const_cast<UserListModel&>(context->userListModelImmutable()).add(missionBot);
    // The alias comes from a bot record that has just an id, so the default is the code's own
    // value and not one written into the test.
    room().addPendingBotAI(MapBotSpecVo(Json{{"id", "bot_1"}}).aiAlias());
    room().addUser(RoomFixture::user(userRecord(6, 0)));
    context->executeCommand(classKey<CreateUserBodyModelCommand>(), Json{{"userId", 6}});
    room().getUserById(6)->identityModel().setTeam(&Team::RED);
    ASSERT_EQ(context->botControllers().count(6), 1u);
    // The controller reports the brain it ended up with, not the name that was asked for.
    EXPECT_EQ(context->botControllers().at(6)->aiAlias(), "ai_multiplayer");
}

TEST_F(GameContextTest, TheClientJudgedAchievementsWatchTheLocalFighterOfEachMap) {
    // The stock catalogue already has achievement 26, the jumping one; the last-bullet kill is
    // added to it with a target of 1.
    Json items = testing_player::catalogueJson();
    items["achievements"].push_back(
        {{"id", 28}, {"name", "av_last_bullet_kill"}, {"targetValue", 1}, {"enabled", true}, {"clientTrusted", true}});
    catalogue->setData(std::make_shared<GameItemsSpecVo>(items));
    factory->mapObject<GlobalTimer>(std::make_shared<GlobalTimer>());
    Json record = testing_player::parse(R"({"id": 1, "achievements": [{"achievementId": 26}, {"achievementId": 28}]})");
    record["currentProfile"] = testing_player::parse(testing_player::profileRecord);
    // Fills the profile with what the catalogue has and the record lacks, so the catalogue must be
    // set before this runs.
    PopulateUserUtils::populateWithMissingItems(&record["currentProfile"], *catalogue);
    user->setData(UserVo(record));
    std::vector<int> unlocks;
    // Added once, before the first entry, and relied on again for the second map.
    context->addMessageListener(AchievementObserverMessage::UNLOCK_ACHIEVEMENT,
                                [&](IMessage& m) { unlocks.push_back(m.data().asJson()["id"]); });

    enter(Mod::ARENA_SP, 1);
    buildWith(smallLevel(), Json::array({userRecord(1, 1), userRecord(2, 2)}));
    auto player = world().playerBodyObjectByUserId(1);
    auto other = world().userBodyObjectByUserId(2);
    ASSERT_TRUE(player && other);
    // Four jumps against a target of 3: the third unlocks it and the fourth must not report it
    // again.
    for (int i = 0; i < 4; ++i)
        player->jumpable().jump();
    EXPECT_EQ(unlocks, (std::vector<int>{26})) << "the third jump of a target of 3, once";

    // The shot that fires the pistol's last bullet, then the player's kill of the other fighter.
    ProfileWeaponModel* pistol = user->currentProfile()->selectedWeaponModel();
    ASSERT_TRUE(pistol);
    // One bullet left, used up by the next call, so the pistol is already empty when the fighter's
    // shot is made and the kill follows.
    pistol->setTotalAmmo(1);
    pistol->attack();
    player->attackable().implementAttack();
    // The killer is named before the kill, so whoever hears of the death can already ask who
    // caused it.
    other->dying().setKilledBy(player).kill();
    EXPECT_EQ(unlocks, (std::vector<int>{26, 28}));

    // The next map watches with new observers, which count from the start.
    app->clearCurrentMap();
    root->remove(*context);
    // Emptied after leaving, so the list holds just what the second map unlocks.
    unlocks.clear();
    enter(Mod::ARENA_SP, 1);
    buildWith(smallLevel(), Json::array({userRecord(1, 1)}));
    player = world().playerBodyObjectByUserId(1);
    ASSERT_TRUE(player);
    player->jumpable().jump();
    player->jumpable().jump();
    // Two jumps stay below the target of 3. A count carried over from the first map would have
    // shown itself here.
    EXPECT_TRUE(unlocks.empty());
    player->jumpable().jump();
    EXPECT_EQ(unlocks, (std::vector<int>{26}));

    // The last bullet, then the player's own death by a health update, which names the player as the killer.
    pistol = user->currentProfile()->selectedWeaponModel();
    pistol->setTotalAmmo(1);
    pistol->attack();
    player->attackable().implementAttack();
    // Dead user and killer are the same. This goes through the command for a server's health
    // update and not through the body, and the achievement is still granted.
    context->executeCommand(classKey<KillUserCommand>(),
                            Json{{"deadUserId", 1}, {"killerUserId", 1}, {"bodyPartId", BodyPart::TORSO.id()}});
    EXPECT_TRUE(player->dyingImmutable().isDead());
    EXPECT_EQ(unlocks, (std::vector<int>{26, 28}));
}

TEST_F(GameContextTest, AClientJudgedAchievementTheClientCannotWatchFailsTheEntry) {
    Json items = testing_player::catalogueJson();
    // Trusted to the client and enabled like the others, but under a name that no observer answers
    // to.
    items["achievements"].push_back(
        {{"id", 27}, {"name", "av_unknown"}, {"targetValue", 1}, {"enabled", true}, {"clientTrusted", true}});
    catalogue->setData(std::make_shared<GameItemsSpecVo>(items));
    factory->mapObject<GlobalTimer>(std::make_shared<GlobalTimer>());
    // The player has to hold the achievement in his record, as the observers are made for him when
    // the map is entered.
    Json record = testing_player::parse(R"({"id": 1, "achievements": [{"achievementId": 27}]})");
    record["currentProfile"] = testing_player::parse(testing_player::profileRecord);
    PopulateUserUtils::populateWithMissingItems(&record["currentProfile"], *catalogue);
    user->setData(UserVo(record));
    enter(Mod::ARENA_SP, 1);
    buildWith(smallLevel(), Json::array({userRecord(1, 1)}));
    EXPECT_TRUE(context->achievementObservers().empty());
    // The entry fails as a whole: the match does not go on without the observer.
    EXPECT_EQ(app->currentMapId(), 0) << "the observers' creation failed the build, which returns to the lobby";
}

TEST_F(GameContextTest, AStartedMissionRoundPutsTheFightersBelowTheMapObjects) {
    const auto file = std::filesystem::path(MRV_BINARY_DIR) / "assets/interObjects/hd/fla.zip";
    // The test needs the built art, so it is skipped and not failed where the assets were not
    // made.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "assets not built";
    std::ifstream in(file, std::ios::binary);
    // Reads the file byte by byte as it is; the stream iterators skip no white space, which would
    // spoil binary data.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto bundle = factory->get<IClipBundle>();
    // Loading goes on over several frames, so the driver is stepped until the bundle is done.
    const int loaded = test::loadBundleStepping(*bundle, bytes, [&] { driver.frames(1); });
    ASSERT_EQ(loaded, 1);
    // Mapped by reference: the local pointer keeps the bundle alive, so it must last as long as
    // the views that use it.
    views->mapToValue(typeKey<TimelineClipBundle>(), Value::ref(dynamic_cast<TimelineClipBundle&>(*bundle)),
                      "interObjectsSkinsBundle");
    // The fighters' views and skins come from the UI factory's pools, filled from the bundle.
    auto pools = test::fillUIPools(*ui, &dynamic_cast<TimelineClipBundle&>(*bundle));
    // The fighters' layer was made with the context, before the clips were in.
    for (const auto& view : context->viewList())
        if (auto* users = dynamic_cast<MapUsersView*>(view.get())) views->injectDependencies(*users);
    auto objects =
        views->getInstance(typeKey<DisplayObjectContainer>(), {}, "mapObjectsContainer").get<DisplayObjectContainer>();
    ASSERT_TRUE(objects);

    // One case where the fighters move and two where they stay: the first differs from the second
    // in the round state and from the third in the game type, so both conditions are tested.
    struct Case {
        const char* name;
        const GameType& type;
        const RoundState& state;
        bool fightersBelow;
    } cases[] = {{"mission started", GameType::MISSION, RoundState::STARTED, true},
                 {"mission warm-up", GameType::MISSION, RoundState::WARM_UP, false},
                 {"deathmatch started", GameType::DEATHMATCH, RoundState::STARTED, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(Mod::ARENA_SP, 1);
        buildWith(smallLevel(), Json::array({userRecord(1, 1), userRecord(2, 2)}), c.type.id());
        // Without any skin on the layer the marker would lie at the bottom in every case and the
        // order would mean nothing.
        ASSERT_GT(objects->numChildren(), 0) << "the fighters' skins are on the layer";
        // Something laid at the very bottom after the fighters came.
        auto marker = std::make_shared<Quad>(3, 3);
        // The marker takes index 0, the very bottom, so it can be displaced there just by
        // something put below it.
        objects->addChildAt(marker, 0);
        // Setting the state is what triggers the reordering, so it comes after the fighters and
        // the marker are in place.
        room().roundModel().setCurrentState(&c.state);
        // If the fighters went below, the lowest child is no longer the marker; otherwise it still
        // is.
        EXPECT_EQ(objects->childAt(0) != marker.get(), c.fightersBelow);
        app->clearCurrentMap();
        root->remove(*context);
        // The container is used again by the next case, so the marker is taken out by hand.
        marker->removeFromParent();
        // Cleared so that the next case begins without a round state and its own setting counts as
        // a change.
        room().roundModel().setCurrentState(nullptr);
    }
}

} // namespace
} // namespace mrv::testing_match
