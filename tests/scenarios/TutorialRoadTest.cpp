// The real application on a first launch plays the tutorial with the keyboard and the mouse, as a new player
// would: run right, jump the crate, drop into the pit, climb the ladder, shoot the barrel that opens the street,
// and walk to the car, whose cinematic leaves the map. Each phase's hint is on show while it runs, and leaving
// lands in the lobby with the career switch set. With offscreen GL each phase is saved as a picture.
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/levelExtensions/TutorialExtension.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/video/VideoModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/hud/OverlayWidgets.hpp"
#include "game/views/ui/hud/WeaponCarousel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace mrv {
namespace {

class TutorialRoad : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/tutorial/phys.json")) GTEST_SKIP() << "the asset build is off";
        makeDriver(test::PlatformDriver::Options{.gl = true});
        // Nothing stored: a first launch, which opens the tutorial.
        driver->start();
    }

    /// Plays until the condition holds within `gameSeconds` of play: the phases' moves are the game clock's.
    bool playUntil(const std::function<bool()>& done, double gameSeconds = 60) {
        return road->playUntil(done, gameSeconds);
    }

    AppModel& app() { return *driver->game().contextFactory().get<IAppModel>(); }
    const TutorialExtension* guide() {
        return game() ? dynamic_cast<const TutorialExtension*>(game()->mapExtension()) : nullptr;
    }
    std::string phase() { return guide() ? guide()->currentPhase() : std::string(); }
    std::shared_ptr<const PlayerBodyModel> player() {
        return game() ? game()->worldPhysicsModelImmutable().playerBodyObjectByUserId(TutorialExtension::PLAYER_ID)
                      : nullptr;
    }
    double x() { return player() ? player()->positionX() : 0; }
    double y() { return player() ? player()->positionY() : 0; }

    /// Holds the key; a lock of the app (a cinematic) makes the keyboard forget it, so it is pressed again.
    void hold(int key) {
        driver->keyUp(key);
        driver->keyDown(key);
    }

    /// The closing scene, once its letterbox bars have slid in: they lie over the HUD.
    void closingScene() {
        picture("closing");
        if (!driver->hasGl()) return;
        const DisplayObject& weapons = game()->inGameUIView()->inGameUI().weaponList();
        ASSERT_TRUE(weapons.stage() && weapons.visible()) << "the HUD's weapon carousel is on show";
        const Point at = driver->centreOf(weapons);
        ASSERT_GT(at.y, driver->stage().stageHeight() - CinematicUI::BAR_HEIGHT)
            << "the carousel sits where the bottom bar comes";
        const PixelImage shot = driver->runtime().screenshot();
        const double scale = shot.width / driver->stage().stageWidth();
        const std::uint8_t* pixel = shot.at(int(at.x * scale), int(at.y * scale));
        EXPECT_EQ(std::vector<int>(pixel, pixel + 3), (std::vector<int>{0, 0, 0})) << "the bar covers the HUD";
    }

    void picture(const std::string& name) {
        if (driver->hasGl()) driver->savePng(test::PlatformDriver::picturesFolder() / ("tutorial-" + name + ".png"));
    }

    /// Checks that the phase's hint is on show and remembers it.
    void hintOnShow(const std::string& key) {
        ASSERT_TRUE(guide());
        EXPECT_EQ(guide()->hintKey(), key);
        EXPECT_TRUE(guide()->isHintShown()) << key;
        EXPECT_NE(guide()->hintText(), key) << "the hint is the locale's text, not its key";
        // Once the banner has faded in.
        const std::string name = guide()->currentPhase();
        driver->advance(0.3);
        picture(name);
    }
};

TEST_F(TutorialRoad, AFirstLaunchPlaysTheTutorialToTheCarAndLandsInTheLobby) {
    ASSERT_TRUE(waitFor([&] { return game() && game()->running() && guide(); }, 120)) << "no tutorial round";
    EXPECT_EQ(app().currentMapId(), 100);
    // The fighter comes with its pictures, which load in real time.
    ASSERT_TRUE(waitFor([&] { return player() && !player()->isDead() && x() > 100; }, 60)) << "no player";
    EXPECT_EQ(phase(), "move_right");
    hintOnShow("tutorial_move_right");

    // Run right to the crate; jump it.
    hold(keys::Right);
    ASSERT_TRUE(playUntil([&] { return phase() == "jump"; }, 10)) << "x " << x();
    hintOnShow("tutorial_jump");
    ASSERT_TRUE(playUntil([&] { return x() > 420; }, 10));
    driver->keyDown(keys::Up);
    driver->advance(0.4);
    driver->keyUp(keys::Up);
    // Over the crate and down into the pit.
    ASSERT_TRUE(playUntil([&] { return phase() == "climb"; }, 15)) << "stuck at x " << x() << " y " << y();
    hintOnShow("tutorial_climb");

    // Up the ladder to the street, then along it to the barrel.
    ASSERT_TRUE(playUntil([&] { return x() > 1150; }, 10)) << "x " << x();
    driver->keyDown(keys::Up);
    ASSERT_TRUE(playUntil([&] { return y() < 330; }, 15)) << "the ladder was not climbed: x " << x() << " y " << y();
    driver->advance(0.3);
    driver->keyUp(keys::Up);
    ASSERT_TRUE(playUntil([&] { return phase() == "shoot"; }, 15)) << "x " << x() << " y " << y();
    driver->keyUp(keys::Right);
    hintOnShow("tutorial_shoot");

    // Aim at the barrel with the mouse and fire until it blows.
    auto barrel = game()->worldPhysicsModelImmutable().interactiveBodyObjectById("barrel");
    ASSERT_TRUE(barrel);
    const bool fired = playUntil(
        [&] {
            if (phase() == "goto_car") return true;
            const Point target = onStage(barrel->positionX(), barrel->positionY());
            driver->pointer(TouchPhase::Moved, target.x, target.y);
            driver->pointer(TouchPhase::Began, target.x, target.y);
            return false;
        },
        20);
    driver->pointer(TouchPhase::Ended, 0, 0);
    ASSERT_TRUE(fired) << "the barrel never blew";
    hintOnShow("tutorial_stay_alive");

    // Along the street to the car; the bots shoot, a fallen player comes back, and cinematics hold the keys.
    std::set<std::string> phases;
    int frame = 0;
    int closingFrames = 0;
    const bool left = playUntil(
        [&] {
            phases.insert(phase());
            if (phase() == "kill_bots" && !phases.count("pictured")) {
                phases.insert("pictured");
                hintOnShow("tutorial_to_car");
            }
            const CinematicModel& cinematic = game()->cinematicModelImmutable();
            if (cinematic.isPlaying() && cinematic.exitMapOnComplete() && ++closingFrames == 24) closingScene();
            if (app().currentMapId() == 0) return true;
            if (!app().locked() && player() && !player()->isDead() && ++frame % 10 == 0) hold(keys::Right);
            return false;
        },
        120);
    driver->keyUp(keys::Right);
    ASSERT_TRUE(left) << "the map was not left: phase " << phase() << " x " << x();
    EXPECT_TRUE(phases.count("kill_bots"));
    EXPECT_TRUE(phases.count("complete")) << "the car's cinematic closed the tutorial";
    EXPECT_TRUE(app().changeModToCareer()) << "leaving the tutorial heads for the career";

    // The lobby comes back and keeps running.
    // The lobby's screens load in real time.
    ASSERT_TRUE(waitFor([&] { return !game() || !game()->running(); }, 30));
    EXPECT_TRUE(waitFor([&] { return driver->find("mainScreen.missionsBtn") != nullptr; }, 60))
        << "the main menu, the career login having failed offline";
    driver->advance(1);
    EXPECT_EQ(app().currentMapId(), 0);
    picture("lobby");
}

TEST_F(TutorialRoad, AVideoThatStopsStartsTheGuidanceOver) {
    ASSERT_TRUE(waitFor([&] { return game() && game()->running() && guide(); }, 120)) << "no tutorial round";
    ASSERT_TRUE(waitFor([&] { return player() && !player()->isDead() && x() > 100; }, 60)) << "no player";
    hold(keys::Right);
    ASSERT_TRUE(playUntil([&] { return phase() == "jump"; }, 10)) << "x " << x();
    driver->keyUp(keys::Right);
    driver->advance(1);
    const std::int64_t before = guide()->statistics()["completionTime"].get<std::int64_t>();
    EXPECT_GT(before, 0);

    // A full-screen video, here one that cannot be played and stops at once.
    driver->game().contextFactory().get<IVideoModel>()->playVideo("no_such_video");
    EXPECT_FALSE(app().locked()) << "the stop unlocks the app";
    EXPECT_EQ(phase(), "move_right") << "the guidance starts over";
    EXPECT_EQ(guide()->hintKey(), "tutorial_move_right");
    EXPECT_TRUE(guide()->isHintShown());
    EXPECT_LT(guide()->statistics()["completionTime"].get<std::int64_t>(), before) << "with a new start time";
}

} // namespace
} // namespace mrv
