/*
 * Checks how the fighter view turns a fighter's state into animation, weapon, aim, muzzle
 * position, power-up effects and flag. Some tests pass a handmade FighterPose straight to step,
 * which needs no model; others bind a UserBodyModel, arm the view and call update, which reads the
 * model. The skin clips come from the built asset bundle and hang in one container on the driver's
 * stage. Tweens, timers and blinks run on the driver's clock, which the fixture installs as the UI
 * clock, so a test has to advance it before it checks anything that takes time.
 */
#include "../world/WorldFixture.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/views/mediators/debug/PhysDebugUtils.hpp"
#include "game/views/world/body/UserBodyUI.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "support/BundleLoading.hpp"
#include "support/PlatformDriver.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace mrv::test {
namespace {

constexpr double pi = std::numbers::pi;

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FighterViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        const auto file = std::filesystem::path(MRV_BINARY_DIR) / "assets/interObjects/hd/fla.zip";
        // A skip here leaves SetUp early and the test body does not run, but TearDown still does,
        // with world_ still null.
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "assets not built";
        PlatformDriver::Options options;
        // Setting MRV_NO_GL runs the tests without a GL context; only the picture test needs one.
        options.gl = std::getenv("MRV_NO_GL") == nullptr;
        driver = std::make_unique<PlatformDriver>(options);
        // The clock belongs to the driver, so the driver has to exist first, and the bundle load
        // below is stepped on the same clock.
        setUiClock(&driver->clock());
        bundle = factory->get<IClipBundle>();
        const int loaded =
            test::loadBundleStepping(*bundle, readFile(file), [&] { driver->clock().advanceTime(0.01); });
        ASSERT_EQ(loaded, 1);
        world_ = std::make_shared<DisplayObjectContainer>();
        driver->stage().addChild(world_);
    }
    void TearDown() override {
        // The views go first, while their skins, the bundle and the driver still exist. The UI
        // clock is cleared afterwards, before the driver that owns it is destroyed with the
        // fixture.
        views.clear();
        if (world_) world_->removeChildren();
        setUiClock(nullptr);
        WorldTest::TearDown();
    }

    /// A fighter view over a new skin clip, on the stage.
    UserBodyUI& view(std::shared_ptr<TimelineClip> clip = nullptr) {
        auto v = std::make_unique<UserBodyUI>();
        // The view gets a plain pointer; the bundle member is declared before views and so
        // outlives them.
        v->setInterObjectsSkinsBundle(bundle.get());
        // With both durations at zero, rotation and position take their final values within the
        // step, so a test can compare them at once without advancing the clock.
        v->setAimAngleTransformTweenDuration(0);
        v->setPositionTransformTweenDuration(0);
        v->setSkinMovie(clip ? clip : bundle->getNewClip("char"));
        world_->addChild(v->skinMovie()->canvasPtr());
        views.push_back(std::move(v));
        // The reference points at the heap object, not into the vector, so it stays valid when
        // later calls make the vector grow.
        return *views.back();
    }

    std::unique_ptr<PlatformDriver> driver;
    std::shared_ptr<TimelineClipBundle> bundle;
    std::shared_ptr<DisplayObjectContainer> world_;
    std::vector<std::unique_ptr<UserBodyUI>> views;
};

TEST_F(FighterViewTest, AnimationFollowsTheMovement) {
    UserBodyUI& v = view();
    struct Row {
        // This text is more than a failure message: the loop compares it to pick the rows with
        // extra checks, so a changed text must be changed there too.
        const char* what;
        FighterPose pose;
        const char* animation;
    };
    FighterPose run;
    run.moving = run.passingDistance = true;
    FighterPose runBack = run;
    runBack.leftDirection = true;
    FighterPose pushing = run;
    // Movement keys are held but the body covers no distance, as against a wall; the legs then
    // stand still.
    pushing.passingDistance = false;
    FighterPose crouchWalk = run;
    crouchWalk.crouching = true;
    FighterPose crouch;
    crouch.crouching = true;
    FighterPose jump;
    jump.jumping = true;
    // Copied from jump, so both flags are set and the row shows which one has priority.
    FighterPose climb = jump;
    climb.climbing = true;
    // One view steps through all the rows in turn, so their order is part of the test. "crouch" is
    // reached from "crouchWalk", and the following "stay" from "crouch"; moving a row changes the
    // transition that is checked.
    const Row rows[] = {
        {"standing", {}, "stay"},
        {"running", run, "run"},
        {"moving away from the side faced", runBack, "runBack"},
        {"pushing against a wall", pushing, "stay"},
        {"walking crouched", crouchWalk, "crouchWalk"},
        {"stopping while crouched", crouch, "crouch"},
        {"standing up", {}, "stay"},
        {"jumping", jump, "jump"},
        {"climbing wins over jumping", climb, "climb"},
        {"landing", {}, "stay"},
    };
    for (const Row& row : rows) {
        FighterPose pose = row.pose;
        pose.weapon = "tt";
        v.step(pose);
        EXPECT_EQ(v.currentAnimId(), row.animation) << row.what;
        ASSERT_NE(v.currentAnim(), nullptr);
        EXPECT_TRUE(v.currentAnim()->canvas().visible()) << row.what;
        if (std::string(row.what) == "stopping while crouched") {
            // Coming from the crouched walk the fighter is already down, so the clip stands on its
            // final label instead of playing the way down.
            EXPECT_EQ(v.currentAnim()->currentLabel().value_or(""), "last") << "a crouch out of a walk holds at last";
            EXPECT_FALSE(v.currentAnim()->playing());
        }
        if (std::string(row.what) == "standing up") {
            EXPECT_EQ(v.currentAnim()->currentFrame(), 0) << "standing up plays stay from the start";
            EXPECT_TRUE(v.currentAnim()->playing());
        }
    }
    // The upper body is carried by the shown animation's holder.
    ASSERT_NE(v.bodyHolder(), nullptr);
    EXPECT_TRUE(v.bodyHolder()->getClipByName("bodyAsset") || v.bodyHolder()->canvas().bounds(nullptr).width > 0);
}

TEST_F(FighterViewTest, WeaponClipsAreMadeOnceAndAMissingOneKeepsThePrevious) {
    // The test keeps its own shared pointer, so the skin clip lives on after it is removed from
    // the container and can be given to a second view.
    auto clip = bundle->getNewClip("char");
    UserBodyUI& v = view(clip);
    FighterPose pose;
    pose.weapon = "ak47";
    v.step(pose);
    ASSERT_NE(v.gun(), nullptr);
    // The pointer is kept to compare identities later. It is still used after the switch to "tt",
    // which relies on the replaced weapon being hidden and not destroyed.
    TimelineClip* ak = v.gun();
    EXPECT_TRUE(ak->canvas().visible());

    pose.weapon = "tt";
    v.step(pose);
    ASSERT_NE(v.gun(), nullptr);
    EXPECT_NE(v.gun(), ak);
    EXPECT_FALSE(ak->canvas().visible()) << "only the weapon in hand shows";

    pose.weapon = "no_such_gun";
    // Taken before the step with the unknown name, so the check proves that the very same clip
    // stays in hand.
    TimelineClip* tt = v.gun();
    v.step(pose);
    EXPECT_EQ(v.gun(), tt);

    // Another view taking the same skin clip finds the weapon made by the first.
    world_->removeChild(&clip->canvas());
    EXPECT_EQ(v.skinMovie(), nullptr) << "a view lets go of its skin when the skin leaves the stage";
    UserBodyUI& w = view(clip);
    pose.weapon = "ak47";
    w.step(pose);
    // The same pointer as at the start: the weapon is found in the skin clip, not in the view that
    // first made it.
    EXPECT_EQ(w.gun(), ak);
}

TEST_F(FighterViewTest, WeaponFollowsTheAimAndTheHeadDropsAtMostAnEighthTurn) {
    UserBodyUI& v = view();
    FighterPose pose;
    pose.weapon = "ak47";
    // Input is the side faced and the aim in world radians; gun and head are the rotations inside
    // the skin, and skinScale is -1 when the skin is mirrored.
    struct Row {
        bool left;
        double aim;
        double gun;
        double head;
        double skinScale;
    };
    // The y axis points down, so a positive angle aims downwards. An aim of 0.9 turns the gun
    // fully but the head only to pi / 8, about 0.393, while -0.7 is past that size upwards and is
    // not cut. Facing left, the local angle is pi minus the aim: pi + 0.7 gives -0.7 and pi - 0.3
    // gives 0.3.
    const Row rows[] = {
        {false, 0.2, 0.2, 0.2, 1},
        {false, 0.9, 0.9, pi / 8, 1},
        {false, -0.7, -0.7, -0.7, 1},
        // Facing left the fighter is mirrored: aiming up-left is the same turn as aiming up-right.
        {true, pi + 0.7, -0.7, -0.7, -1},
        {true, pi - 0.3, 0.3, 0.3, -1},
    };
    for (const Row& row : rows) {
        pose.rotatedLeft = pose.leftDirection = row.left;
        pose.aimAngle = row.aim;
        v.step(pose);
        ASSERT_NE(v.gun(), nullptr);
        EXPECT_NEAR(v.gun()->canvas().rotation(), row.gun, 1e-9) << row.aim;
        EXPECT_NEAR(v.head()->rotation(), row.head, 1e-9) << row.aim;
        EXPECT_EQ(v.skinMovie()->canvas().scaleX(), row.skinScale);
    }

    // The reload pose swings the weapon up, but not while it cools down after a shot.
    pose.rotatedLeft = pose.leftDirection = false;
    pose.aimAngle = 0.1;
    pose.reloading = true;
    // Both flags are set at first, so this step shows that cooling down holds the reload pose back
    // and the gun stays on the aim of 0.1.
    pose.weaponCoolingDown = true;
    v.step(pose);
    EXPECT_NEAR(v.gun()->canvas().rotation(), 0.1, 1e-9);
    pose.weaponCoolingDown = false;
    v.step(pose);
    // Unlike the aim, this swing is a tween that the zero duration set in view() does not shorten;
    // 0.6 s is enough to complete it.
    driver->clock().advanceTime(0.6);
    EXPECT_NEAR(v.gun()->canvas().rotation(), pi / 3, 1e-9) << "over half a second";
}

TEST_F(FighterViewTest, FirePointIsTheMuzzleInWorldCoordinates) {
    auto fighter = this->fighter(7, Team::BLUE, 300, 200);
    fighter->dying().setIsDead(false);
    UserBodyUI& v = view();
    v.setUserBodyModel(fighter.get());
    v.setArmedState("ak47", 0);
    // The order matters: update poses the gun from the model and the armed state, and only then
    // can the muzzle position be worked out from the posed clips.
    v.update();
    v.updateFirePointGlobalPosition();
    // Held by value, so the second aim below cannot change the point it is compared with.
    const FirePoint right = v.firePointGlobalPosition();
    EXPECT_GT(right.x, fighter->positionX() + 15) << "the muzzle is ahead of a fighter facing right";
    EXPECT_LT(right.y, fighter->positionY()) << "and at shoulder height";

    // A quarter turn against the y axis, straight up; a smaller y is higher on the stage.
    v.setArmedState("ak47", -pi / 2);
    v.update();
    v.updateFirePointGlobalPosition();
    EXPECT_LT(v.firePointGlobalPosition().y, right.y - 10) << "aiming up lifts the muzzle";
}

TEST_F(FighterViewTest, PowerUpsShowTheirTimerAndEffectAndTheRespawnBlinkEnds) {
    auto fighter = this->fighter(7, Team::BLUE, 300, 200);
    fighter->dying().setIsDead(false);
    UserBodyUI& v = view();
    v.setUserBodyModel(fighter.get());
    v.setArmedState("ak47", 0);
    v.setPowerUpTimer(bundle->getNewClip("power_up_timers"));
    // The timer's canvas is a child of the world container, not of the skin, so the skin's alpha
    // does not fade it; update has to move it along with the fighter.
    world_->addChild(v.powerUpTimerCanvas()->shared_from_this());
    v.update();
    DisplayObject& skin = v.skinMovie()->canvas();
    UserPowerUpUI& timer = *v.powerUp();
    ASSERT_TRUE(timer.progress() && timer.invisibility());

    // Another fighter's invisibility: faint, with no timer over it; the own fighter's shows the timer.
    v.activatePowerUp(&MapItemType::POWER_UP_INVISIBILITY, 5);
    EXPECT_EQ(skin.alpha(), UserBodyUI::INVISIBLE_ALPHA);
    EXPECT_FALSE(v.powerUpTimerCanvas()->visible());
    // The running power-up is taken off first, so the second activation starts again with the view
    // marked as the main player's.
    v.deactivatePowerUps().isMainPlayer(true).activatePowerUp(&MapItemType::POWER_UP_INVISIBILITY, 5);
    EXPECT_TRUE(v.powerUpTimerCanvas()->visible());
    EXPECT_TRUE(timer.invisibility()->visible());
    EXPECT_EQ(timer.progress()->currentFrame(), 0);
    const int frames = timer.progress()->numFrames();
    // Slightly more than two seconds, so that the second step of the ring has surely happened and
    // the check does not rest on a rounding error.
    driver->advance(2.05);
    // Multiplying first matters in integer arithmetic: with 60 frames, 60 * 2 / 5 is 24, while 2 /
    // 5 alone would be 0.
    EXPECT_EQ(timer.progress()->currentFrame(), frames * 2 / 5) << "the ring moves on every second";
    v.update();
    EXPECT_EQ(v.powerUpTimerCanvas()->x(), fighter->worldCenterOfMassX());
    EXPECT_EQ(v.powerUpTimerCanvas()->y(), fighter->worldCenterOfMassY() - 80);

    // A shot shows the attack face while the weapon cools down, and the critical face under the damage power-up.
    TimelineClip* face = v.skinMovie()->getClipByName("bodyAsset")->getClipByName("head")->getClipByName("head");
    ASSERT_NE(face, nullptr);
    // The cool-down length is set before the attack, and the assertion makes sure the weapon is
    // really cooling, since the face depends on it.
    fighter->attackable().setWeaponCoolDownTime(1);
    fighter->attackable().implementAttack();
    ASSERT_TRUE(fighter->attackableImmutable().isWeaponCoolingDown());
    v.update();
    EXPECT_EQ(face->currentLabel().value_or(""), "attack");
    v.deactivatePowerUps().activatePowerUp(&MapItemType::POWER_UP_DAMAGE, 5);
    v.update();
    EXPECT_EQ(face->currentLabel().value_or(""), "critical");
    fighter->attackable().setWeaponCoolDownTime(1); // the cool-down ends
    // The damage power-up is still active here, so the critical face needs both the power-up and a
    // cooling weapon.
    v.update();
    EXPECT_EQ(face->currentLabel().value_or(""), "default") << "the face rests once the weapon has cooled";

    // No time: no icon and no ring, but the effect holds; deactivating takes everything off.
    v.deactivatePowerUps().activatePowerUp(&MapItemType::POWER_UP_DAMAGE, 0);
    EXPECT_FALSE(timer.damage()->visible());
    EXPECT_FALSE(timer.progress()->canvas().visible());
    EXPECT_TRUE(skin.filter());
    v.deactivatePowerUps();
    EXPECT_FALSE(skin.filter());
    EXPECT_EQ(skin.alpha(), 1);
    EXPECT_FALSE(v.activePowerUp());

    // The blink toggles between 0.3 and 1 and ends at 1 after three seconds.
    v.applyRespawnInvulnerability();
    EXPECT_EQ(skin.alpha(), UserBodyUI::BLINK_ALPHA);
    // Just past the first toggle. The next advance brings the total to 3.11 s, beyond the end of
    // the blink.
    driver->advance(0.11);
    EXPECT_EQ(skin.alpha(), 1);
    driver->advance(3);
    EXPECT_EQ(skin.alpha(), 1);
    // A power-up during the blink ends it first, so invisibility keeps its alpha.
    v.applyRespawnInvulnerability().activatePowerUp(&MapItemType::POWER_UP_INVISIBILITY, 5);
    // Half a second is long enough for a blink that was still running to overwrite the alpha.
    driver->advance(0.5);
    EXPECT_EQ(skin.alpha(), UserBodyUI::INVISIBLE_ALPHA);
    v.deactivatePowerUps();

    // A blue carrier carries the red flag on a stick; a red one the blue flag.
    v.setHasFlag(true);
    ASSERT_TRUE(v.flag() && v.flag()->redFlag() && v.flag()->stick());
    EXPECT_TRUE(v.flag()->redFlag()->canvas().visible());
    EXPECT_FALSE(v.flag()->blueFlag()->canvas().visible());
    EXPECT_TRUE(v.flag()->redFlag()->playing());
    fighter->setTeam(&Team::RED);
    // Called again after the team change, as this call is what swaps the flag shown; the one now
    // hidden also stops playing.
    v.setHasFlag(true);
    EXPECT_TRUE(v.flag()->blueFlag()->canvas().visible());
    EXPECT_FALSE(v.flag()->redFlag()->playing());
    v.setHasFlag(false);
    EXPECT_FALSE(v.flag()->showsFlag());
}

/// Six fighters in different poses and weapons, with the ground drawn from its shapes, written as a picture.
TEST_F(FighterViewTest, PictureOfDressedArmedFighters) {
    if (!driver->hasGl()) GTEST_SKIP() << "no GL";
    // The tops of the two slabs, y = 300 and y = 260, are the y values of the poses below, so the
    // feet meet the ground; the last two fighters stand on the step.
    auto ground = this->ground({slab("floor", 0, 300, 900, 360), slab("step", 560, 260, 900, 300)});
    world_->addChild(PhysDebugUtils::getSkin(ground->shapeObjectListImmutable(), 0x5A6B3C));
    world_->setScale(1.0);
    driver->stage().setColor(0x9CC8E8);

    struct Pose {
        const char* weapon;
        double x, y, aim;
        bool left, crouch, run;
        FighterSkinNames skins;
    };
    // Empty braces keep the default skin names; only the "tt" fighter is dressed differently. The
    // two sides of pi show a slight aim up and down for fighters facing left.
    const Pose poses[] = {
        {"ak47", 80, 300, -0.2, false, false, false, {}},
        {"tt", 190, 300, 0.3, false, true, false, {"cap_red", "casual_blue", "pants_gray", ""}},
        {"bazooka", 300, 300, -0.5, false, false, true, {}},
        {"m40", 430, 300, pi + 0.1, true, false, false, {}},
        {"minigun", 620, 260, pi - 0.2, true, false, true, {}},
        {"machete", 760, 260, pi, true, true, false, {}},
    };
    for (const Pose& p : poses) {
        UserBodyUI& v = view();
        v.setSkinNames(p.skins);
        FighterPose pose;
        pose.weapon = p.weapon;
        pose.aimAngle = p.aim;
        pose.rotatedLeft = pose.leftDirection = p.left;
        pose.crouching = p.crouch;
        pose.moving = pose.passingDistance = p.run;
        v.step(pose);
        // No model is bound, so step sets the pose but nothing places the fighter; the test puts
        // the skin there itself.
        v.skinMovie()->canvas().setPosition(p.x, p.y);
        v.setPositionTransformTweenDuration(0);
    }
    driver->frames(7);
    const auto path = PlatformDriver::picturesFolder() / "fighters.png";
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(driver->savePng(path));
}

} // namespace
} // namespace mrv::test
