/*
 * Drives the views that draw fighters, ragdolls, props and shots on the map, with skins from the
 * built asset bundle and views from shared pools. Bodies are added to a world model, whose
 * messages make the views take a pooled object and place it in the object or effects layer. World
 * update messages then move those drawings, while smoothed movement also needs the UI clock to
 * advance. Removing a body or hiding the layer gives the pooled objects back, and the tests read
 * references to them afterwards to confirm it. The fixture has to load the bundle before filling
 * the pools, and fill the pools before creating the views.
 */
#include "RagdollFixture.hpp"
#include "UIPoolsFixture.hpp"

#include "core/mvc/context/AbstractContext.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/Team.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/map/MapEffectsView.hpp"
#include "game/views/mediators/map/MapInteractiveBodiesView.hpp"
#include "game/views/mediators/map/MapRagDollsView.hpp"
#include "game/views/mediators/map/MapUsersView.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/ui/hud/OverlayWidgets.hpp"
#include "game/views/world/body/RagdollUI.hpp"
#include "game/views/world/body/UserBodyUI.hpp"
#include "game/views/world/effects/ClipEffects.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "support/BundleLoading.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace mrv::test {
namespace {

// An empty concrete context, needed because the factory builds it by type.
class UsersTestContext final : public AbstractContext {};

class MapUsersViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        const auto file = std::filesystem::path(MRV_BINARY_DIR) / "assets/interObjects/hd/fla.zip";
        // Leaves SetUp before a context or view exists. TearDown still runs, which is why it
        // checks the context first.
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "assets not built";
        setUiClock(&clock);
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        bundle = factory->get<IClipBundle>();
        // The loader calls back between steps and the UI clock moves on by 0.01 seconds each time,
        // so the clock must be installed before this call.
        const int loaded = test::loadBundleStepping(*bundle, bytes, [&] { clock.advanceTime(0.01); });
        ASSERT_EQ(loaded, 1);

        stage->addChild(layer->canvasPtr());
        stage->addChild(objects);
        // The quad's width of 10 serves as a marker: tests find it by width or by the child count
        // to see that fighters and props are inserted below what was already there.
        objects->addChild(std::make_shared<Quad>(10, 10)); // a prop already on the layer
        factory->mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(*factory), "uiFactory");
        factory->mapObject<ContextViewContainer>(layer, "gameViewContainer");
        factory->mapObject<DisplayObjectContainer>(objects, "mapObjectsContainer");
        factory->mapObject<DisplayObjectContainer>(effects, "effectsContainer");
        factory->mapObject<DisplayObjectContainer>(std::make_shared<DisplayObjectContainer>(), "mapItemsContainer");
        factory->mapToValue(typeKey<TimelineClipBundle>(), Value::ref(*bundle), "interObjectsSkinsBundle");
        // The pools take their clips from the loaded bundle, so this cannot move above the load.
        pools = fillUIPools(*factory, bundle.get());
        factory->mapToValue(typeKey<const WorldPhysicsModel>(), Value::ref(std::as_const(*world)));
        // Makes 7 the local user. A player body with this id is the own fighter, and other ids are
        // treated as somebody else's.
        user->setId(7);
        factory->mapToValue(typeKey<const UserModel>(), Value::ref(std::as_const(*user)));
        factory->mapToValue(typeKey<const SettingsModel>(), Value::ref(std::as_const(*settings)));
        contexts->mapObject<IAppFactory>(contexts);
        context = contexts->get<UsersTestContext>();
        context->addModel(world);
        // The four views are created after the mappings above, since the factory resolves their
        // dependencies from them, and join a context that already holds the world.
        view = factory->getInstance(classKey<MapUsersView>()).get<MapUsersView>();
        context->addView(view);
        ragdolls = factory->getInstance(classKey<MapRagDollsView>()).get<MapRagDollsView>();
        context->addView(ragdolls);
        effectsView = factory->getInstance(classKey<MapEffectsView>()).get<MapEffectsView>();
        context->addView(effectsView);
        props = factory->getInstance(classKey<MapInteractiveBodiesView>()).get<MapInteractiveBodiesView>();
        context->addView(props);
        // Collects the user id of each refill request, or 0 if the message carries none. The views
        // send nothing onward here; the test compares this list.
        view->addMessageListener(MapUsersViewMessage::REFILL_PLAYER_MAGAZINE,
                                 [this](IMessage& m) { refills.push_back(m.data().asJson().value("userId", 0)); });
    }
    void TearDown() override {
        // The views leave before the world they listen to. A skipped or failed SetUp leaves the
        // context null, and then the views are null as well.
        if (context) {
            context->removeView(*view, true);
            context->removeView(*ragdolls, true);
            context->removeView(*effectsView, true);
            context->removeView(*props, true);
            context->removeModel(*world, false);
        }
        contexts->clear();
        setUiClock(nullptr);
        WorldTest::TearDown();
    }

    FrameClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 360);
    std::shared_ptr<ContextViewContainer> layer = std::make_shared<ContextViewContainer>();
    std::shared_ptr<DisplayObjectContainer> objects = std::make_shared<DisplayObjectContainer>();
    std::shared_ptr<TimelineClipBundle> bundle;
    std::shared_ptr<PoolManagerModel> pools;
    std::shared_ptr<AppFactory> contexts = std::make_shared<AppFactory>();
    std::shared_ptr<UsersTestContext> context;
    std::shared_ptr<MapUsersView> view;
    std::shared_ptr<MapRagDollsView> ragdolls;
    std::shared_ptr<MapEffectsView> effectsView;
    std::shared_ptr<MapInteractiveBodiesView> props;
    // Kept as a member so that tests can count its children. SetUp does not put it on the stage;
    // the test about shots does that itself.
    std::shared_ptr<DisplayObjectContainer> effects = std::make_shared<DisplayObjectContainer>();
    std::vector<int> refills;
    std::shared_ptr<UserModel> user = std::make_shared<UserModel>();
    std::shared_ptr<SettingsModel> settings = std::make_shared<SettingsModel>();
};

TEST_F(MapUsersViewTest, FightersGetViewsThatFollowThemAndLeaveWithThem) {
    ground({slab("floor", 0, 300, 600, 340)});
    // One plain body and one player body: the view keeps them in separate lists, so each list has
    // one entry rather than one list having two.
    auto a = fighter(1, Team::BLUE, 100, 250);
    auto p = fighter<PlayerBodyModel>(2, Team::RED, 300, 250);
    ASSERT_EQ(view->userUIList().size(), 1u);
    ASSERT_EQ(view->playerUIList().size(), 1u);
    // Two skins, two timers and the marker quad make five. The player came second, yet its timer
    // is at index 0, so a later fighter is inserted below the earlier ones.
    EXPECT_EQ(objects->numChildren(), 5) << "both skins and their power-up timers go to the bottom of the layer";
    EXPECT_EQ(objects->childAt(0), view->playerUIList()[0]->powerUpTimerCanvas()) << "each timer below its fighter";
    EXPECT_EQ(objects->childAt(4)->width(), 10) << "the prop stays on top";

    a->dying().setIsDead(false);
    p->dying().setIsDead(false);
    // Twenty frames of 1/40 make half a second. Each frame moves the physics first, then tells the
    // view the new positions, then lets the UI clock carry the drawing towards them. The drawing
    // may trail the body slightly, hence the tolerance of 1 below.
    for (int i = 0; i < 20; ++i) {
        world->interact(1.0 / 40);
        view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
        clock.advanceTime(1.0 / 40);
    }
    UserBodyUI* av = view->findUserUI(1);
    ASSERT_NE(av, nullptr);
    EXPECT_NEAR(av->skinMovie()->canvas().x(), a->positionX(), 1.0);
    EXPECT_TRUE(av->skinMovie()->canvas().visible());
    EXPECT_EQ(view->findUserUI(99), nullptr);

    // A finished reload of a player goes to the game context with its user id.
    p->reloadingImmutable().dispatchMessage(PlayerReloadingMessage::RELOAD_COMPLETE, {}, true);
    EXPECT_EQ(refills, std::vector<int>{2});

    // The fire point asked for by a component comes back from the view.
    p->armed().setAimAngle(0);
    // The request and the answer pass within this one call: the view handles the message and the
    // component holds the fire point when dispatch returns.
    p->attackableImmutable().dispatchMessage(AttackingMessage::UPDATE_FIRE_POINT, {}, true);
    ASSERT_NE(p->attackableImmutable().firePointGlobalPosition(), nullptr);

    // The pointer to the view is still used after the body is gone. That works because the view
    // goes back to its pool instead of being destroyed, and a null skin marks it as free.
    world->removeUserBodyObject(a);
    EXPECT_TRUE(view->userUIList().empty());
    EXPECT_EQ(av->skinMovie(), nullptr) << "the view is free again";

    // Hiding the layer releases the player's view although its body is still in the world. The one
    // child left is the marker quad.
    layer->hide();
    EXPECT_TRUE(view->playerUIList().empty());
    EXPECT_EQ(objects->numChildren(), 1);
}

TEST_F(MapUsersViewTest, TheOwnFighterGetsAnAimCrossThatFollowsItsAimUntilTheLayerClears) {
    ground({slab("floor", 0, 300, 600, 340)});
    fighter<PlayerBodyModel>(3, Team::RED, 100, 250);
    EXPECT_EQ(view->aimUI(), nullptr) << "only the own fighter has one";
    auto own = fighter<PlayerBodyModel>(7, Team::BLUE, 300, 250);
    ASSERT_NE(view->aimUI(), nullptr);
    // This reference belongs to the cross on the effects layer and is not read again once the
    // layer has been hidden.
    const DisplayObject& cross = view->aimUI()->skin()->canvas();
    EXPECT_EQ(cross.parent(), effects.get()) << "on the effects layer";
    own->dying().setIsDead(false);
    own->armed().setAimAngle(0);
    // Gives the component a fire point, with the aim angle already set, before the frames below
    // place the cross.
    own->attackableImmutable().dispatchMessage(AttackingMessage::UPDATE_FIRE_POINT, {}, true);
    for (int i = 0; i < 10; ++i) {
        view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
        clock.advanceTime(1.0 / 40);
    }
    EXPECT_NEAR(cross.x(), own->playerArmedImmutable().aimPositionX(), 0.5);
    EXPECT_NEAR(cross.y(), own->playerArmedImmutable().aimPositionY(), 0.5);
    EXPECT_FALSE(cross.visible()) << "not aiming, and the alternative controls are off";
    // The own fighter's skin never lags; its weapon turns smoothly only with the alternative controls.
    const UserBodyUI& ownView = *view->playerUIList()[1];
    const UserBodyUI& otherView = *view->playerUIList()[0];
    EXPECT_EQ(ownView.positionTransformTweenDuration(), 0);
    EXPECT_EQ(ownView.aimAngleTransformTweenDuration(), 0);
    // One world update is sent before the values are read. The own weapon's duration goes from 0
    // to 0.05, while its position stays at 0; the other player has 0.05 for both.
    settings->setAlternativeControls(true);
    view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
    EXPECT_TRUE(cross.visible()) << "the alternative controls show it always";
    EXPECT_EQ(ownView.positionTransformTweenDuration(), 0);
    EXPECT_EQ(ownView.aimAngleTransformTweenDuration(), 0.05) << "switching the setting applies at once";
    EXPECT_EQ(otherView.positionTransformTweenDuration(), 0.05);
    EXPECT_EQ(otherView.aimAngleTransformTweenDuration(), 0.05);

    layer->hide();
    EXPECT_EQ(view->aimUI(), nullptr);
    EXPECT_EQ(effects->numChildren(), 0);
}

TEST_F(MapUsersViewTest, RagdollsLieUnderTheFightersAndFollowTheirBodies) {
    // The ragdolls are made before the fighters and carry the same ids. The checks on the dying
    // component show that the two are matched by user id.
    auto first = makeRagdoll(*factory, *world, 1, 100, 280);
    auto second = makeRagdoll(*factory, *world, 2, 300, 280);
    fighter(1, Team::BLUE, 100, 250);
    fighter(2, Team::RED, 300, 250);
    ASSERT_EQ(ragdolls->ragdollUIList().size(), 2u);
    RagdollUI& a = *ragdolls->ragdollUIList()[0];
    RagdollUI& b = *ragdolls->ragdollUIList()[1];
    EXPECT_EQ(a.dyingComponent(), &world->userBodyObjectByUserId(1)->dyingImmutable())
        << "each knows its fighter's dying";
    EXPECT_EQ(b.dyingComponent(), &world->userBodyObjectByUserId(2)->dyingImmutable());
    ASSERT_EQ(a.bodyPartSkinList().size(), 17u);
    // The second ragdoll lies under the first, both under the fighters and the prop.
    EXPECT_EQ(objects->childIndex(b.bodyPartSkinList().back().get()), 0);
    // Compares the top of the second ragdoll with the bottom of the first, so this single check
    // covers the whole of both: their parts do not interleave.
    EXPECT_LT(objects->childIndex(b.bodyPartSkinList().front().get()),
              objects->childIndex(a.bodyPartSkinList().back().get()));

    view->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
    ragdolls->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
    const BodyModel* torso = first->bodyObjectByIdImmutable("torso_p2").get();
    ASSERT_NE(torso, nullptr);
    // Part 13 of the table (the torso's middle) is the fifth from the front.
    const DisplayObject& torsoSkin = *a.bodyPartSkinList()[4];
    // Exact equality is meant: the parts are set to the body's place in the update itself, with no
    // clock step and no smoothing.
    EXPECT_DOUBLE_EQ(torsoSkin.x(), torso->positionX());
    EXPECT_DOUBLE_EQ(torsoSkin.rotation(), torso->rotation());

    // Facing left mirrors every part's drawing from the next frame on.
    first->flipHorizontal();
    ragdolls->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
    for (const auto& skin : a.bodyPartSkinList()) {
        // The mirroring is on the drawing inside each clip, so the cast is needed to reach the
        // child. Clips without children have nothing to mirror and are passed over.
        auto* clip = dynamic_cast<DisplayObjectContainer*>(skin.get());
        ASSERT_NE(clip, nullptr);
        if (clip->numChildren() > 0) {
            EXPECT_LT(clip->childAt(0)->scaleX(), 0);
        }
    }

    // Removing the fighter releases its ragdoll's view too, though the ragdoll itself was not
    // touched. The reference stays readable because the view belongs to the pool.
    world->removeUserBodyObject(world->userBodyObjectByUserId(2));
    EXPECT_EQ(ragdolls->ragdollUIList().size(), 1u);
    EXPECT_FALSE(b.isBusy());
    layer->hide();
    EXPECT_TRUE(ragdolls->ragdollUIList().empty());
    EXPECT_FALSE(a.isBusy());
    (void)second;
}

TEST_F(MapUsersViewTest, ASeventhFighterOfAKindGetsNoViewAndTheNextRoundReusesThem) {
    for (int id = 1; id <= 7; ++id)
        fighter(id, Team::BLUE, 50.0 * id, 250);
    // Seven fighters ask for views and the pool's limit decides how many get one. The extra
    // fighter stays in the world and raises no error.
    EXPECT_EQ(view->userUIList().size(), std::size_t(PoolManagerModel::FIGHTERS));
    const UserBodyUI* first = view->userUIList().front().get();
    layer->hide();
    EXPECT_TRUE(view->userUIList().empty());
    // Hiding the layer released the views but left the bodies in the world, so body 1 is removed
    // before another with the same id is made.
    world->removeUserBodyObject(world->userBodyObjectByUserId(1));
    fighter(1, Team::BLUE, 50, 250);
    ASSERT_EQ(view->userUIList().size(), 1u);
    EXPECT_EQ(view->userUIList().front().get(), first) << "a freed view serves the next fighter";
}

TEST_F(MapUsersViewTest, PropsGetTheirSkinAtTheBottomAndFollowTheirBody) {
    ground({slab("floor", 0, 300, 600, 340)});
    auto plain = crate("plain", 200, 280);
    Json record{{"id", "shell"}, {"type", "dynamic"},     {"x", 400},
                {"y", 280},      {"skinId", "explosive"}, {"shapes", {slab("box", -5, -5, 5, 5)}}};
    auto shell = make<InteractiveBodyModel>(record);
    // The body is added in two steps, first to the world's list and then to the physics space. The
    // prop without a usable skin further down takes just the first, and that alone makes the view
    // look for a skin.
    world->addInteractiveBodyObject(shell);
    world->addInteractiveBodyObjectToSpace(shell);
    ASSERT_EQ(props->bodyUIList().size(), 2u);
    const DisplayObject* shellSkin = props->bodyUIList()[1]->skin();
    ASSERT_NE(shellSkin, nullptr);
    EXPECT_EQ(objects->childAt(0), shellSkin) << "a later prop lies under the earlier ones";
    // Measured in the skin's own coordinates, so a width above 0 means that something is drawn,
    // wherever the prop stands.
    EXPECT_GT(shellSkin->bounds(shellSkin).width, 0) << "drawn with the shared bundle's clip";

    for (int i = 0; i < 5; ++i) {
        world->interact(1.0 / 40);
        props->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
    }
    // Props are compared exactly and without a clock step, unlike the fighters above, whose
    // position may lag.
    EXPECT_DOUBLE_EQ(shellSkin->x(), shell->positionX());

    // A skin that neither bundle holds leaves that body without a view, and the round goes on.
    Json ghostRecord{{"id", "ghost"}, {"type", "dynamic"},        {"x", 300},
                     {"y", 280},      {"skinId", "no_such_skin"}, {"shapes", {slab("g", -5, -5, 5, 5)}}};
    auto ghost = make<InteractiveBodyModel>(ghostRecord);
    EXPECT_NO_THROW(world->addInteractiveBodyObject(ghost));
    EXPECT_EQ(props->bodyUIList().size(), 2u);

    // The earlier prop goes, so the later one moves from index 1 to 0. Comparing model addresses
    // shows that the right view was kept.
    world->removeInteractiveBodyObject(plain);
    ASSERT_EQ(props->bodyUIList().size(), 1u);
    EXPECT_EQ(props->bodyUIList()[0]->interactiveModel(), shell.get());
    layer->hide();
    EXPECT_TRUE(props->bodyUIList().empty());
}

TEST_F(MapUsersViewTest, AShotDrawsATracerPerBulletAndOneMuzzleFlash) {
    stage->addChild(effects);
    auto shooter = fighter<PlayerBodyModel>(2, Team::RED, 300, 250);
    shooter->dying().setIsDead(false);
    // Three bullets are queued and then fired as one attack, which is why a single muzzle flash is
    // expected. They end at heights 220, 240 and 260; dividing by 400, the distance from x 300 to
    // x 700, gives angles of -0.05, 0 and 0.05.
    for (double dy : {-20.0, 0.0, 20.0})
        shooter->attackable().pushAttack(700, 240 + dy, dy / 400);
    shooter->attackable().implementAttack();
    ASSERT_EQ(effectsView->bulletUIList().size(), 3u);
    ASSERT_EQ(effectsView->muzzleEffectUIList().size(), 1u);
    EXPECT_TRUE(effectsView->muzzleEffectUIList()[0]->canvas().visible());
    // Three tracers and one flash.
    EXPECT_EQ(effects->numChildren(), 4);

    // Eleven more bullets take over the oldest tracers: never more than ten.
    for (int i = 0; i < 11; ++i)
        shooter->attackable().pushAttack(700, 240, 0);
    // Fourteen bullets have now been fired, and the UI clock has not moved since the first three,
    // so those tracers have had no time to end. The list stops at the pool's limit instead of
    // growing.
    shooter->attackable().implementAttack();
    EXPECT_EQ(effectsView->bulletUIList().size(), std::size_t(PoolManagerModel::BULLETS));

    layer->hide();
    EXPECT_TRUE(effectsView->bulletUIList().empty());
    EXPECT_EQ(effects->numChildren(), 0);
}

} // namespace
} // namespace mrv::test
