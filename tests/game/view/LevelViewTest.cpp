/*
 * Builds a real level from its shipped files and checks the terrain view on it: the stacking of
 * display layers, the scaling, the camera that follows a fighter and the shake from explosions.
 * open loads the bundles, the background and the physics data, fills the factory with the
 * containers the terrain view is injected with, and then creates that view. fighterView adds a
 * model with its drawn body at a spawn point, and frame advances the physics, the views and the
 * driver together. Two tests write a full round as a picture at different window sizes.
 */
#include "RagdollFixture.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "core/mvc/view/View.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/world/body/interactive/InteractiveExplosive.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/world/MapTerrainView.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/ui/containers/UIContainer.hpp"
#include "game/views/world/WorldUIClasses.hpp"
#include "game/views/world/body/RagdollUI.hpp"
#include "game/views/world/body/UserBodyUI.hpp"
#include "game/views/world/camera/Camera.hpp"
#include "game/views/world/effects/ClipEffects.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/BundleLoading.hpp"
#include "support/PlatformDriver.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <thread>

namespace mrv::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A level built from the shipped files, drawn by the terrain view with fighters standing on its spawn points.
class LevelViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        registerWorldUIClasses(ClassRegistry::instance()); // the cameras come from the UI factory
    }
    void open(const std::string& level, int width = 960, int height = 540) {
        const fs::path assets = fs::path(MRV_BINARY_DIR) / "assets";
        // GTEST_SKIP returns from open only, not from the test that called it. Callers therefore
        // check IsSkipped() before going on, as driver and terrain are still null then.
        if (!fs::exists(assets / "levels" / level / "hd/fla.zip")) GTEST_SKIP() << "assets not built";
        PlatformDriver::Options options;
        options.gl = std::getenv("MRV_NO_GL") == nullptr;
        options.width = width;
        options.height = height;
        driver = std::make_unique<PlatformDriver>(options);
        // The driver and its clock have to be in place before loadBundle, which steps the load on
        // that clock.
        setUiClock(&driver->clock());

        levelBundle = loadBundle(assets / "levels" / level / "hd/fla.zip");
        skins = loadBundle(assets / "interObjects/hd/fla.zip");
        levelAssets = std::make_unique<AssetManager>(driver->runtime().tasks());
        levelAssets->enqueueFile((assets / "levels" / level / "bg.jpg").string(), "levelBg");
        bool done = false;
        auto load = levelAssets->load({.onProgress = {}, .onError = {}, .onComplete = [&] { done = true; }});
        // The sleep gives the load real time and each frame lets the driver's runtime carry on
        // with its tasks. The 400 rounds limit the wait: a load that never completes ends after
        // two seconds or a little more at the assertion below, instead of hanging the test.
        for (int i = 0; i < 400 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            driver->frames(1);
        }
        ASSERT_TRUE(done);

        // The bytes stay in a named variable because the string_view below only points into them
        // while the text is parsed.
        const auto physBytes = readBytes(assets / "levels" / level / "phys.json");
        const Json phys =
            parseJson(std::string_view(reinterpret_cast<const char*>(physBytes.data()), physBytes.size())).value();
        // Only the body with the id "ground" is built; other bodies of the level are passed over,
        // so the tests run on bare terrain.
        for (const Json& body : phys.at("bodies"))
            if (body.value("id", "") == "ground") {
                auto g = factory
                             ->getInstance(classKey<GroundBodyModel>(),
                                           {Value::of(std::make_shared<const BodyDataVo>(body)), Value()})
                             .get<GroundBodyModel>();
                // Two separate steps: the first registers the body with the world model, the
                // second puts it into the physics space.
                world->addGroundBodyObject(g);
                world->addBodyObjectToSpace(*g);
            }
        // Missing coordinates count as 0, and if two points had the same id the later one would
        // replace the earlier.
        for (const Json& point : phys.at("points"))
            spawns[point.value("id", "")] = Point{point.value("x", 0.0), point.value("y", 0.0)};

        layer = std::make_shared<ContextViewContainer>();
        driver->stage().addChild(layer->canvasPtr());
        // All four containers are created here, before the mappings below hand them to the
        // factory.
        for (auto* c : {&worldContainer, &objects, &items, &effects})
            *c = std::make_shared<DisplayObjectContainer>();
        // The factory builds the terrain view and supplies what it asks for, so each of these
        // mappings has to be made before getInstance below. The four containers share one type and
        // are told apart by name alone.
        factory->mapToValue(typeKey<const WorldPhysicsModel>(), Value::ref(std::as_const(*world)));
        factory->mapObject<ContextViewContainer>(layer, "gameViewContainer");
        factory->mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(*factory), "uiFactory");
        factory->mapObject<DisplayObjectContainer>(worldContainer, "worldContainer");
        factory->mapObject<DisplayObjectContainer>(objects, "mapObjectsContainer");
        factory->mapObject<DisplayObjectContainer>(items, "mapItemsContainer");
        factory->mapObject<DisplayObjectContainer>(effects, "effectsContainer");
        terrain = factory->getInstance(classKey<MapTerrainView>()).get<MapTerrainView>();
        views->addView(terrain);
        // The last step, as it needs both the bundle and the loaded background, and it puts the
        // back and front terrain around the layers mapped above.
        terrain->createMapAssets(*levelBundle, levelAssets.get());
    }

    std::shared_ptr<TimelineClipBundle> loadBundle(const fs::path& file) {
        auto bundle = factory->get<IClipBundle>();
        const int loaded = test::loadBundleStepping(
            *bundle, readBytes(file), [&] { driver->clock().advanceTime(0.01); }, 200);
        // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns the bundle.
        EXPECT_EQ(loaded, 1);
        return bundle;
    }

    UserBodyUI& fighterView(std::int32_t id, const std::string& spawn, const char* weapon, double aim) {
        // An unknown spawn name throws here instead of quietly placing the fighter at 0, 0.
        const Point at = spawns.at(spawn);
        // Odd ids are blue and even ids red. The body starts 15 above the spawn point.
        auto body = fighter(id, id % 2 ? Team::BLUE : Team::RED, at.x, at.y - 15);
        body->dying().setIsDead(false);
        auto v = std::make_unique<UserBodyUI>();
        v->setInterObjectsSkinsBundle(skins.get());
        v->setSkinMovie(skins->getNewClip("char"));
        // The view holds a plain pointer to the model; the fighters vector shares ownership and
        // keeps the model alive for as long as the view exists.
        v->setUserBodyModel(body.get());
        v->setArmedState(weapon, aim);
        objects->addChild(v->skinMovie()->canvasPtr());
        fighters.push_back(std::move(body));
        bodyViews.push_back(std::move(v));
        return *bodyViews.back();
    }

    /// One world step and what the views do after it.
    void frame() {
        // The order carries the data: the physics moves the models, the fighter views read them,
        // the terrain moves its camera to the new positions, and only then does the driver run the
        // frame. Another order would draw some parts one step behind.
        world->interact(1.0 / 40);
        for (auto& v : bodyViews)
            v->update();
        terrain->dispatchMessage(WorldViewMessage::UPDATE_WORLD);
        driver->frames(1);
    }

    /// Six fighters on the canyon, the camera on the first, written as a picture of that window size.
    void roundPicture(int w, int h) {
        open("canyon", w, h);
        // Without this check the code below would use the terrain and spawn points that a skipped
        // open never made.
        if (IsSkipped()) return;
        const double pi = std::numbers::pi;
        fighterView(1, "user_1", "ak47", -0.15);
        fighterView(2, "user_2", "bazooka", -0.3);
        fighterView(3, "user_3", "tt", 0.2);
        fighterView(4, "user_4", "m40", 0.1);
        // This aim and the next point left, so the two models are also turned left below. Fighters
        // are stored in the order they are added, so id 5 is fighters[4].
        fighterView(5, "user_3", "minigun", pi + 0.1).setHasFlag(true);
        fighterView(6, "user_3", "machete", pi);
        fighters[4]->rotatable().setIsRotatedLeft(true);
        fighters[5]->rotatable().setIsRotatedLeft(true);
        // Fighters 3, 5 and 6 start on the same spawn point; these two are moved 60 and 130 to the
        // right so that they do not stand inside each other.
        fighters[4]->setPositionXY(spawns.at("user_3").x + 60, spawns.at("user_3").y - 15);
        fighters[5]->setPositionXY(spawns.at("user_3").x + 130, spawns.at("user_3").y - 15);
        terrain->follow(fighters[0]);
        // One and a half seconds of world time let the bodies settle on the ground and the camera
        // reach the first fighter before anything is placed at a muzzle.
        for (int i = 0; i < 60; ++i)
            frame();
        // Shots from the first three fighters, a flash at each muzzle and an explosion ahead of the bazooka.
        std::vector<std::unique_ptr<BulletUI>> tracers;
        std::vector<std::unique_ptr<MuzzleClipEffect>> flashes;
        for (std::size_t i = 0; i < 3; ++i) {
            UserBodyUI& v = *bodyViews[i];
            // The muzzle is read after the last frame, when gun and body are in their final pose;
            // otherwise the flash and the tracer would start beside the gun.
            v.updateFirePointGlobalPosition();
            const FirePoint muzzle = v.firePointGlobalPosition();
            const double aim = v.lastGunRotation();
            auto tracer = std::make_unique<BulletUI>(skins->getNewClip("bullet_skin"));
            effects->addChild(tracer->skinMovie().canvasPtr());
            // The hit point lies 900 along the aim. For an aim of -0.3 that is about 860 to the
            // right and 266 up. Only the second shot, from the bazooka, is critical.
            tracer->setInitX(muzzle.x).setInitY(muzzle.y).setHitX(muzzle.x + 900 * std::cos(aim));
            tracer->setHitY(muzzle.y + 900 * std::sin(aim)).setAngle(aim).setCritical(i == 1).animate();
            tracers.push_back(std::move(tracer));
            auto flash = std::make_unique<MuzzleClipEffect>(skins->getNewClip("muzzle_flash"));
            flash->init();
            effects->addChild(flash->canvas().shared_from_this());
            flash->setPosition(muzzle.x, muzzle.y);
            flash->setAngle(aim);
            flash->show();
            flashes.push_back(std::move(flash));
        }
        // A fallen fighter in front of the ladder.
        const Point fallen = spawns.at("user_3");
        // Declared before its view, so it is destroyed after it; the view has only a plain pointer
        // to the ragdoll.
        auto ragdoll = makeRagdoll(*factory, *world, 9, fallen.x - 80, fallen.y + 2);
        RagdollUI ragdollView(*skins);
        ragdollView.setModel(ragdoll.get()).setSkinNames("cap_red", "casual_blue", "pants_gray", "");
        // Each part is inserted at index 0, behind the fighters already there. This also reverses
        // the list: its last part ends up at the very back.
        for (const auto& part : ragdollView.bodyPartSkinList())
            objects->addChildAt(part, 0);
        // Called by hand, as frame updates only the views in bodyViews and no further world step
        // follows.
        ragdollView.update();
        ExplosionClipEffectUI explosion(skins->getNewClip("explosion"));
        explosion.init();
        effects->addChild(explosion.canvas().shared_from_this());
        explosion.setPosition(spawns.at("user_2").x + 160, spawns.at("user_2").y - 30);
        explosion.play();
        // Just two frames before the picture, since the muzzle flashes show only for a moment and
        // would be gone after a longer wait.
        driver->frames(2);
        picture("round_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }

    void picture(const std::string& name) {
        // Returns without skipping the test, so a run without GL still goes through the whole
        // round and leaves out only the file.
        if (!driver->hasGl()) return;
        const fs::path path = PlatformDriver::picturesFolder() / name;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(driver->savePng(path));
    }

    void TearDown() override {
        // The fighter views go first, while their models, clips and containers still exist. The
        // terrain is null when open was skipped or never got that far. The UI clock is cleared
        // while the driver that owns it is still alive.
        bodyViews.clear();
        if (terrain) views->removeView(*terrain, true);
        setUiClock(nullptr);
        WorldTest::TearDown();
    }

    // Members are destroyed from last to first, so the driver, declared first, outlives the
    // bundles, containers and views that were used with it.
    std::unique_ptr<PlatformDriver> driver;
    std::shared_ptr<TimelineClipBundle> levelBundle, skins;
    std::unique_ptr<AssetManager> levelAssets;
    std::map<std::string, Point> spawns;
    std::shared_ptr<ContextViewContainer> layer;
    std::shared_ptr<DisplayObjectContainer> worldContainer, objects, items, effects;
    std::shared_ptr<ViewContainer> views = std::make_shared<ViewContainer>();
    std::shared_ptr<MapTerrainView> terrain;
    std::vector<std::shared_ptr<UserBodyModel>> fighters;
    std::vector<std::unique_ptr<UserBodyUI>> bodyViews;
};

TEST_F(LevelViewTest, TerrainStacksTheWorldBetweenBackAndFrontAndScalesToTheStage) {
    open("canyon");
    if (IsSkipped()) return;
    // Back terrain, items, objects, effects, front terrain.
    ASSERT_EQ(worldContainer->numChildren(), 5);
    EXPECT_EQ(worldContainer->childAt(1), items.get());
    EXPECT_EQ(worldContainer->childAt(2), objects.get());
    EXPECT_EQ(worldContainer->childAt(3), effects.get());
    const Rect bounds = terrain->worldBounds();
    EXPECT_GT(bounds.width, 1000);
    // The stage is 640 x 360 points: the 800 x 450 design size scaled by 0.8.
    EXPECT_DOUBLE_EQ(worldContainer->scaleX(), 0.8);
    // The view's container: the sky, then each parallax layer with its own camera, then the world on top.
    const auto& cameras = terrain->parallaxCameras();
    ASSERT_FALSE(cameras.empty());
    const auto& view = terrain->container().canvas();
    // One child for each parallax camera, plus the sky below and the world above them. Index 0 is
    // the sky, which is why camera i is found at i + 1.
    ASSERT_EQ(view.numChildren(), int(cameras.size()) + 2);
    for (std::size_t i = 0; i < cameras.size(); ++i)
        EXPECT_EQ(view.childAt(int(i) + 1), cameras[i]->container());
    EXPECT_EQ(view.childAt(view.numChildren() - 1), worldContainer.get());

    // Following a fighter keeps the camera on it and inside the terrain. The look leads by 100 x 100 until a
    // weapon changes, then by the weapon's view distance of the visible world.
    testing_player::populateEnumerationsOnce();
    fighterView(1, "user_1", "ak47", 0);
    // The "ak47" above is only the gun drawn by the view. The look distance comes from the weapon
    // of the model, which is set here.
    fighters.back()->armed().setCurrentWeapon(&Weapon::TT());
    terrain->follow(fighters.back());
    EXPECT_EQ(terrain->overviewEllipse().width(), 100);
    EXPECT_EQ(terrain->overviewEllipse().height(), 100);
    // Following alone does not apply the weapon's distance; the terrain waits for this message,
    // hence the two checks of 100 before it.
    terrain->dispatchMessage(PlayerArmedMessage::WEAPON_CHANGED);
    // The view distance is a percentage of the visible world, 800 x 450. A value of 25, for
    // instance, would give a lead of 200 x 112.5.
    const double lead = Weapon::TT().category().viewDistance() / 100.0;
    EXPECT_DOUBLE_EQ(terrain->overviewEllipse().width(), 800 * lead);
    EXPECT_DOUBLE_EQ(terrain->overviewEllipse().height(), 450 * lead);
    // The camera is given 80 frames, two seconds of world time, to come to the fighter before its
    // place is checked.
    for (int i = 0; i < 80; ++i)
        frame();
    // World to stage coordinates: scale first, then add the container's offset. A fighter at x =
    // 1000 with the container at -400 would stand at 1000 * 0.8 - 400 = 400.
    const Point onStage{fighters.back()->positionX() * 0.8 + worldContainer->x(),
                        fighters.back()->positionY() * 0.8 + worldContainer->y()};
    EXPECT_GT(onStage.x, 0);
    EXPECT_LT(onStage.x, 640);
    EXPECT_GT(onStage.y, 0);
    EXPECT_LT(onStage.y, 360);
    // A positive x would leave a gap between the left edge of the stage and the terrain.
    EXPECT_LE(worldContainer->x(), 0);

    // Clearing takes the round's display down and keeps the world container's three layers.
    terrain->clear();
    EXPECT_EQ(terrain->camera(), nullptr);
    EXPECT_EQ(worldContainer->numChildren(), 3);
}

TEST_F(LevelViewTest, ExplosionsShakeByDistanceFromTheFocus) {
    open("canyon");
    if (IsSkipped()) return;
    fighterView(1, "user_1", "tt", 0);
    terrain->follow(fighters.back());
    // Read once and used throughout: no frame runs in this test, so the fighter stays where it is.
    const double x = fighters.back()->positionX(), y = fighters.back()->positionY();
    struct Row {
        double dx;
        int amplitude;
    };
    // Full strength at the focus, half of it at a distance of 250 and none at 600. Even then the
    // camera counts as shaking, only with an amplitude of 0.
    for (const Row& r : {Row{0, 30}, Row{250, 15}, Row{600, 0}}) {
        terrain->explosionAt(x + r.dx, y);
        EXPECT_TRUE(terrain->camera()->isShaking());
        EXPECT_EQ(terrain->camera()->shakeAmplitude(), r.amplitude) << r.dx;
    }
    // Without a focus there is no distance to measure, so the shake has its full strength.
    terrain->follow(nullptr);
    terrain->explosionAt(x, y);
    EXPECT_EQ(terrain->camera()->shakeAmplitude(), 30) << "with nothing followed";

    // A prop that blows up shakes the camera by its own distance from the followed fighter.
    terrain->follow(fighters.back());
    // The world announces the explosion and knows nothing of the terrain, so the test passes the
    // message on. The lambda uses the terrain of this fixture and must not be called after it is
    // gone.
    world->addMessageListener(InteractiveExplosiveMessage::EXPLODE,
                              [this](IMessage& m) { terrain->handleMessage(const_cast<Message&>(m)); });
    // Placed 250 from the fighter, the distance of the second row above, so the same amplitude of
    // 15 is expected. The value before it was 30, which shows that the prop started a shake of its
    // own.
    auto barrel = make<InteractiveBodyModel>(
        Json{{"id", "barrel"},
             {"type", "dynamic"},
             {"x", x + 250},
             {"y", y},
             {"shapes", {slab("box", -10, -10, 10, 10)}},
             {"componentAliasList", Json::array({{{"clazz", "io_explosive"}, {"data", {{"health", 1}}}}})}});
    world->addInteractiveBodyObject(barrel);
    world->addInteractiveBodyObjectToSpace(barrel);
    // Set off directly through its component, so neither a shot nor damage to its health of 1 is
    // involved.
    barrel->getControllableComponentByClass<InteractiveExplosive>()->explode();
    EXPECT_EQ(terrain->camera()->shakeAmplitude(), 15) << "a prop's explosion";
}

// Both sizes have the same 16:9 shape, and each size is part of the file name, so the two pictures
// do not overwrite each other.
TEST_F(LevelViewTest, PictureOfARoundAt960x540) { roundPicture(960, 540); }
TEST_F(LevelViewTest, PictureOfARoundAt1920x1080) { roundPicture(1920, 1080); }

} // namespace
} // namespace mrv::test
