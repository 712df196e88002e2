/*
 * Runs the map's label layer and the terrain camera against a live world and an eight-user room.
 * Fighters come from the world model, while health, silver and death come from the room's
 * condition models, and the views join both by user id. Tests change a model, dispatch a world
 * update or advance the UI clock where time matters, and then read the view's lists. The second
 * fixture reuses this setup with another game type and adds the terrain view. Models must be in
 * the context before the views are added, and the views leave it first.
 */
#include "../room/RoomFixture.hpp"
#include "../world/WorldFixture.hpp"
#include "UIPoolsFixture.hpp"

#include "core/mvc/context/AbstractContext.hpp"
#include "game/enums/Team.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/map/MapUIView.hpp"
#include "game/views/mediators/world/MapTerrainView.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/world/labels/FloatingLabels.hpp"
#include "game/views/world/labels/UserIDUI.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Stage.hpp"

#include <fmt/format.h>

namespace mrv::test {
namespace {

// Adds nothing to its base; it gives the factory a concrete type to build.
class LabelsTestContext final : public AbstractContext {};

// Builds one room record at full health, with a nickname made from the id: roomUser(2, 2) is "u2"
// with 100 of 100 health. The tag test relies on that nickname.
Json roomUser(int id, int team) {
    return Json{{"id", id}, {"nickname", fmt::format("u{}", id)}, {"team", team}, {"health", 100}, {"maxHealth", 100}};
}

class MapUIViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        setUiClock(&clock);
        stage->addChild(layer->canvasPtr());
        stage->addChild(objects);
        user = std::make_shared<UserModel>();
        user->setId(me);
        // The room on a model factory of its own, with the catalogue its records read.
        testing_player::populateEnumerationsOnce();
        // The room's factory is registered inside itself so that objects it builds can ask for it
        // by name. TearDown clears it, which also drops this entry.
        roomFactory->mapObject<IAppFactoryImmutable>(roomFactory, "modelFactory");
        roomFactory->mapToValue(typeKey<FrameClock>(), Value::ref(clock));
        roomFactory->mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(wallClock)));
        roomFactory->mapToValue(typeKey<Random>(), Value::ref(random));
        catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
        catalogue->populateMultiPlayerMapsMap(testing_player::parse(testing_room::multiPlayerMaps));
        roomFactory->mapObject<IGameItemsSpecModel>(catalogue);
        roomFactory->mapObject<IGameItemsSpecModelImmutable>(catalogue);
        room = std::make_shared<WorldRoomModel>();
        // Injection needs the mappings above, and init follows it. The user data comes last, once
        // the catalogue and the selected mode are in place.
        roomFactory->injectDependencies(*room);
        room->init();
        room->setSelectedMod(&Mod::ARENA_MP);
        Json users = Json::array();
        // Odd ids go to team 1 and even ids to team 2, so 3 is on the local user's team and 4 is
        // not. The tests create their fighters with the same split, odd ids BLUE and even ids RED;
        // an id on the wrong side would make world and room disagree.
        for (int id : {me, 2, 3, 4, 5, 6, 7, 8})
            users.push_back(roomUser(id, id % 2 ? 1 : 2));
        room->setData(WorldRoomVo(Json{{"id", 1}, {"mapId", 1}, {"gameType", gameTypeId()}, {"roomUsers", users}}), me);
        factory->mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(*factory), "uiFactory");
        pools = fillUIPools(*factory, nullptr);
        factory->mapObject<ContextViewContainer>(layer, "gameViewContainer");
        factory->mapObject<DisplayObjectContainer>(objects, "mapObjectsContainer");
        factory->mapObject<DisplayObjectContainer>(std::make_shared<DisplayObjectContainer>(), "effectsContainer");
        factory->mapObject<DisplayObjectContainer>(std::make_shared<DisplayObjectContainer>(), "mapItemsContainer");
        factory->mapToValue(typeKey<const WorldPhysicsModel>(), Value::ref(std::as_const(*world)));
        factory->mapToValue(typeKey<const WorldRoomModel>(), Value::ref(std::as_const(*room)));
        factory->mapToValue(typeKey<const UserModel>(), Value::ref(std::as_const(*user)));
        contexts->mapObject<IAppFactory>(contexts);
        context = contexts->get<LabelsTestContext>();
        // World and room join before the view does, so the view finds both in place when it is
        // added.
        context->addModel(world);
        context->addModel(room);
        view = factory->getInstance(classKey<MapUIView>()).get<MapUIView>();
        context->addView(view);
    }
    void TearDown() override {
        // The context is null when SetUp stopped before creating it, and then there is nothing to
        // take out of it. Otherwise the view goes first, while the models it watches are still
        // there.
        if (context) {
            context->removeView(*view, true);
            context->removeModel(*world, false);
            context->removeModel(*room, false);
        }
        contexts->clear();
        roomFactory->clear();
        // The global UI clock points at this fixture's member, so it has to be reset before the
        // fixture is destroyed.
        setUiClock(nullptr);
        WorldTest::TearDown();
    }
    // Read by SetUp while it fills the room. GoogleTest calls SetUp after construction is
    // complete, so an override in a derived fixture takes effect there.
    virtual int gameTypeId() const { return GameType::TEAM_DEATHMATCH.id(); }
    // The room hands out its users as const, and the cast opens one up so that a test can play the
    // part of the server. The lookup is not checked, so the id must be one of the room's eight
    // users, 1 to 8.
    ConditionModel& condition(int id) {
        return const_cast<RoomUserModel*>(room->getUserByIdImmutable(id))->conditionModel();
    }
    // Reports damage at the victim's own position. The attacker may be null, which stands for
    // damage that no fighter caused.
    void hit(UserBodyModel& victim, const std::shared_ptr<UserBodyModel>& attacker, int damage) {
        victim.suffering().setIsDamaged(nullptr, victim.positionX(), victim.positionY(), nullptr, 0, attacker, damage,
                                        false);
    }
    // The view's list can hold texts that are not visible, so its raw size says nothing about what
    // is on screen. List order is kept, which lets the tests use index 2 for the third number
    // shown. The pointers still belong to the view.
    std::vector<JumpingTextUI*> shownNumbers() const {
        std::vector<JumpingTextUI*> out;
        for (JumpingTextUI* n : view->jumpingTextList())
            if (n->assets().visible()) out.push_back(n);
        return out;
    }

    const int me = 1;
    FrameClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 360);
    std::shared_ptr<ContextViewContainer> layer = std::make_shared<ContextViewContainer>();
    std::shared_ptr<DisplayObjectContainer> objects = std::make_shared<DisplayObjectContainer>();
    std::shared_ptr<UserModel> user;
    std::shared_ptr<WorldRoomModel> room;
    std::shared_ptr<AppFactory> roomFactory = std::make_shared<AppFactory>();
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
    Random random{9};
    ManualClock wallClock;
    std::shared_ptr<AppFactory> contexts = std::make_shared<AppFactory>();
    std::shared_ptr<LabelsTestContext> context;
    std::shared_ptr<MapUIView> view;
    std::shared_ptr<PoolManagerModel> pools;
};

TEST_F(MapUIViewTest, EveryFighterGetsATagUpToSixAndLosesItWhenItLeaves) {
    auto mine = fighter<PlayerBodyModel>(me, Team::BLUE, 100, 200);
    std::vector<std::shared_ptr<UserBodyModel>> others;
    // Together with the local fighter this makes seven bodies, one more than there are tags, so
    // fighter 7 goes without.
    for (int id = 2; id <= 7; ++id)
        others.push_back(fighter(id, id % 2 ? Team::BLUE : Team::RED, 100.0 + 50 * id, 200));
    ASSERT_EQ(view->userIDList().size(), 6u) << "a seventh fighter finds no free tag and shows none";
    UserIDUI& own = *view->userIDList()[0];
    EXPECT_EQ(own.id(), me);
    EXPECT_FALSE(own.nickLabel().visible()) << "the own tag shows no nick";
    EXPECT_EQ(view->userIDList()[1]->nick(), "u2");
    EXPECT_TRUE(view->userIDList()[1]->nickLabel().visible());

    world->removeUserBodyObject(others[0]);
    // Five, although fighter 7 is still in the world without a tag: a freed tag is not handed to a
    // fighter who was turned away earlier. It waits for the next arrival, which is fighter 8
    // below.
    ASSERT_EQ(view->userIDList().size(), 5u);
    EXPECT_FALSE(own.assets().parent() == nullptr);
    auto late = fighter(8, Team::RED, 600, 200);
    ASSERT_EQ(view->userIDList().size(), 6u) << "the freed tag serves the next fighter";
    EXPECT_EQ(view->userIDList().back()->nick(), "u8");
    (void)mine;
    (void)late;
}

TEST_F(MapUIViewTest, NumbersShowForTheLocalUsersHitsAndHealsOnly) {
    auto mine = fighter<PlayerBodyModel>(me, Team::BLUE, 100, 200);
    auto foe = fighter(2, Team::RED, 300, 200);
    auto other = fighter(3, Team::BLUE, 400, 200);
    // The cast gives the list a single element type, since the local fighter is held as a player
    // body. The fighters are marked alive and the view sees one world update before the first hit.
    for (auto* b : {static_cast<UserBodyModel*>(mine.get()), foe.get(), other.get()})
        b->dying().setIsDead(false);
    view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);

    hit(*other, foe, 10);
    EXPECT_TRUE(shownNumbers().empty()) << "a hit between two other fighters shows nothing";
    // The local user is the attacker here and the victim in the next hit. Both directions give a
    // number, so the count goes from 1 to 2.
    hit(*foe, mine, 12);
    ASSERT_EQ(shownNumbers().size(), 1u);
    EXPECT_EQ(shownNumbers()[0]->label().text(), "-12");
    hit(*mine, foe, 7);
    ASSERT_EQ(shownNumbers().size(), 2u);
    // The drop from 100 to 80 comes without a hit and adds no number. The rise from 80 to 95 adds
    // one, and its text is the difference, +15.
    condition(me).setHealth(80);
    condition(me).setHealth(95);
    ASSERT_EQ(shownNumbers().size(), 3u) << "a heal of the local user shows, a loss of health alone does not";
    EXPECT_EQ(shownNumbers()[2]->label().text(), "+15");
    hit(*mine, nullptr, 0);
    EXPECT_EQ(shownNumbers().size(), 3u) << "no damage, no number";
}

TEST_F(MapUIViewTest, RewardsAndChatCloudsFloatOverTheirFighters) {
    auto mine = fighter<PlayerBodyModel>(me, Team::BLUE, 100, 200);
    auto foe = fighter(2, Team::RED, 300, 200);
    mine->dying().setIsDead(false);
    foe->dying().setIsDead(false);
    // The first call already produces a label, and the second makes it two. The text is the change
    // and not the new total: 15 after 20 gives -5.
    condition(me).setSilver(20, false);
    condition(me).setSilver(15, false);
    ASSERT_EQ(view->flyingLabelList().size(), 2u);
    EXPECT_EQ(view->flyingLabelList()[1]->label().text(), "-5") << "a loss of silver shows as such";
    condition(2).setSilver(40, false);
    EXPECT_EQ(view->flyingLabelList().size(), 2u) << "other fighters' rewards are not shown";

    view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
    // Two messages are sent without a clock step between them, so the first cloud is still due to
    // be shown when the second arrives. The loop below expects a single visible cloud with the
    // later text.
    foe->chatting().chat("hi");
    foe->chatting().chat("hi again");
    for (int i = 0; i < 10; ++i)
        clock.advanceTime(1.0 / 40); // the cloud has grown to its full size
    view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
    int shown = 0;
    for (ChatCloudUI* cloud : view->chatCloudList())
        if (cloud->assets().visible()) {
            ++shown;
            EXPECT_EQ(cloud->label().text(), "hi again");
            EXPECT_DOUBLE_EQ(cloud->assets().x(), foe->worldCenterOfMassX() - 15);
            EXPECT_DOUBLE_EQ(cloud->assets().y() + cloud->assets().height(), foe->worldCenterOfMassY() - 50)
                << "the cloud's bottom edge is 50 above the speaker's centre";
        }
    EXPECT_EQ(shown, 1) << "a fighter shows one cloud at a time";
}

/// The terrain view's choice of the fighter to follow, in an elimination room.
class TerrainFocusTest : public MapUIViewTest {
protected:
    // Takes effect inside the base SetUp, so the room is already an elimination room when the
    // terrain view is created.
    int gameTypeId() const override { return GameType::ELIMINATION.id(); }
    void SetUp() override {
        MapUIViewTest::SetUp();
        // The base fixture maps no world container, and the terrain view is built from this
        // factory, so the mapping has to come first.
        factory->mapObject<DisplayObjectContainer>(std::make_shared<DisplayObjectContainer>(), "worldContainer");
        terrain = factory->getInstance(classKey<MapTerrainView>()).get<MapTerrainView>();
        context->addView(terrain);
    }
    void TearDown() override {
        // The terrain view leaves the context before the base class takes the models out and
        // clears the factories.
        if (terrain) context->removeView(*terrain, true);
        MapUIViewTest::TearDown();
    }
    // Zero stands for no focus. It cannot be mistaken for a fighter, because the ids used here
    // start at 1.
    int followed() const { return terrain->focusedUserBodyModel() ? terrain->focusedUserBodyModel()->userId() : 0; }
    void run(double seconds) {
        // Adding 0.05 repeatedly can land a hair below the limit and cause one step too many. The
        // small tolerance prevents that: run(0.4) makes 8 steps, not 9, which matters to a test
        // that checks just before half a second.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            clock.advanceTime(0.05);
    }
    std::shared_ptr<MapTerrainView> terrain;
};

TEST_F(TerrainFocusTest, InEliminationTheCameraMovesToALivingTeammateOfTheFallenAndBackToTheRevivedPlayer) {
    auto own = fighter<PlayerBodyModel>(me, Team::BLUE, 100, 100);
    auto mate = fighter(3, Team::BLUE, 200, 100);
    auto next = fighter(5, Team::BLUE, 300, 100);
    layer->show();
    ASSERT_EQ(followed(), me);

    // User 2 is an opponent and user 7 a teammate, so neither kind of death moves the camera. User
    // 7 stays dead for the rest of the test, which leaves 3 and 5 as the teammates to choose from.
    condition(2).setIsDead(true);
    condition(7).setIsDead(true);
    run(1);
    EXPECT_EQ(followed(), me) << "deaths while the local player lives change nothing";

    condition(me).setIsDead(true);
    run(0.4);
    EXPECT_EQ(followed(), me) << "the camera stays on the fallen player for half a second";
    // Brings the time since the fall to 0.55 seconds, just past the half-second delay; the check
    // before it stood at 0.4.
    run(0.15);
    EXPECT_EQ(followed(), 3) << "then moves to a living teammate";

    condition(3).setIsDead(true);
    run(0.55);
    EXPECT_EQ(followed(), 5) << "the next teammate, when the followed one falls";

    // Users 1, 3, 5 and 7 are now all dead. Opponents 4, 6 and 8 are still alive in the room, but
    // the camera does not turn to them.
    condition(5).setIsDead(true);
    run(0.55);
    EXPECT_EQ(followed(), 5) << "with nobody of the team alive the camera stays";

    // No time passes before the check, so the return to the local player does not go through the
    // delay.
    condition(me).setIsDead(false);
    EXPECT_EQ(followed(), me) << "back to the local player at once when it lives again";

    // The fall starts a new delay, and the layer is hidden before it ends. Running a full second
    // would let a surviving switch fire, so the 0 below shows that it was dropped.
    condition(me).setIsDead(true);
    layer->hide();
    run(1);
    EXPECT_EQ(followed(), 0) << "hiding the layer forgets the focus and the pending switch";
}

} // namespace
} // namespace mrv::test
