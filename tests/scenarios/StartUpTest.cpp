// The program's entry as a player sees it: a thin bar while the code loads, then the game's start-up; a start-up
// that stops leaves the window empty and the program running; on Android the attribution service starts first.
#include "game/StartUp.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "devkit/utils/FontUtils.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/AppFixture.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// The current platform is set through a free function rather than on the driver, so it outlives
// any one application. The tests here share it, and each builds its own driver, since nothing is
// made in a SetUp.
class StartUpRun : public test::AppFixture {
protected:
    // Runs even when a failed ASSERT has left a test early, so an Android setting never reaches
    // the next test.
    void TearDown() override {
        setCurrentPlatform(PlatformKind::Desktop);
        test::AppFixture::TearDown();
    }
};

TEST_F(StartUpRun, ABarShowsWhileTheCodeLoadsAndTheFontsAreFiledOnce) {
    makeDriver();
    driver->start();
    const StartUp* entry = driver->application().startUp();
    ASSERT_NE(entry, nullptr);
    const Quad* bar = entry->bar();
    ASSERT_NE(bar, nullptr) << "the bar is up before the first frame";
    const Stage& stage = driver->stage();
    EXPECT_EQ(bar->parent(), &stage);
    EXPECT_EQ(bar->color(), StartUp::BAR_COLOR);
    EXPECT_DOUBLE_EQ(bar->x(), 200);
    EXPECT_DOUBLE_EQ(bar->y(), (stage.stageHeight() - 10) / 2);
    // The bar keeps 200 free on either side: on a stage 640 wide it is 240 wide and runs from 200
    // to 440.
    EXPECT_DOUBLE_EQ(bar->width(), stage.stageWidth() - 400) << "the whole code is in";
    EXPECT_DOUBLE_EQ(bar->height(), 10);
    EXPECT_FALSE(driver->application().hasGame()) << "the pre-initialisation creates the game once the code is in";

    // This single frame takes the bar down, so the bar pointer must not be read after it; the
    // entry is asked again instead.
    driver->frames(1);
    EXPECT_TRUE(driver->application().hasGame());
    EXPECT_NE(ClassRegistry::instance().findByName("PreInit"), nullptr) << "the entry stage finds it by this name";
    EXPECT_EQ(entry->bar(), nullptr) << "gone once the code has loaded";
    // The entry forgetting its bar would not prove that the bar left the stage, so the stage's
    // direct children are searched by colour. A child that is no Quad casts to null and passes.
    for (const auto& child : stage.children()) {
        const auto* quad = dynamic_cast<const Quad*>(child.get());
        EXPECT_FALSE(quad && quad->color() == StartUp::BAR_COLOR) << "no bar left on the stage";
    }
    ASSERT_TRUE(waitFor([&] { return driver->game().launched(); }, 30)) << "the game's start-up follows";

    for (const char* name : {"Futura PT Bold", "Futura PT Book", "Futura PT Cond Medium", "Futura PT Medium",
                             "Futura PT Cond Extra Bold", "Futura PT Book Italic"})
        EXPECT_NE(FontUtils::getFontByName(name), nullptr) << name;
    EXPECT_EQ(FontUtils::getFontByName("Arial"), nullptr);
    // The start-up has already filed the faces, so this call is the second one and has to throw.
    try {
        FontUtils::setEmbeddedFontClassList(gameFaces);
        FAIL() << "a second list";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can be defined once!");
    }
}

TEST_F(StartUpRun, TheFourthArgumentSetsTheDensityTheUiIsScaledFor) {
    struct Case {
        std::vector<std::string> arguments;
        double scale;
    };
    // The window is 960 by 540: at the desktop's 214 dpi the 640 by 360 design fills it.
    for (const Case& c : {Case{{}, 1.5}, Case{{"false", "false", "0", "160"}, 1.0}}) {
        makeDriver();
        driver->start(c.arguments);
        // The engine can exist before its main context, so both are awaited before the density and
        // scale are read.
        ASSERT_TRUE(waitFor([&] { return driver->game().engine() && driver->game().engine()->mainContext(); }, 30));
        EXPECT_DOUBLE_EQ(driver->game().engine()->density(), c.arguments.empty() ? 214 : 160);
        EXPECT_DOUBLE_EQ(driver->stage().contentScale(), c.scale);
        EXPECT_DOUBLE_EQ(driver->stage().stageWidth(), 960 / c.scale) << "the spare room extends the stage";
        // Each case needs an application of its own, so the old one goes before the next
        // makeDriver.
        road.reset();
        driver.reset();
    }
}

TEST_F(StartUpRun, AStartUpThatStopsLeavesAnEmptyWindow) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto empty = std::filesystem::temp_directory_path() / ("mrv-no-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    makeDriver({}, empty);
    // Listening begins before the start, or the error line could be missed.
    hearLog();
    driver->start();
    ASSERT_TRUE(waitFor([&] { return driver->game().failed(); }, 10)) << "no configuration file";
    // Time goes on after the failure, so that a late quit or launch would show in the checks
    // below.
    driver->advance(2);
    EXPECT_FALSE(driver->runtime().isQuitting()) << "the program runs on";
    EXPECT_FALSE(driver->game().launched());
    EXPECT_EQ(driver->game().engine(), nullptr) << "nothing is drawn";
    EXPECT_TRUE(logged("Factories config loading Error!"));
    std::filesystem::remove_all(empty);
}

TEST_F(StartUpRun, OnAndroidTheAttributionServiceStartsFirst) {
    for (PlatformKind platform : {PlatformKind::Android, PlatformKind::Desktop}) {
        makeDriver();
        auto fake = std::make_unique<test::FakeAttribution>();
        // Ownership moves to the application in the next line; this plain pointer is good only
        // until the driver is reset.
        test::FakeAttribution* attribution = fake.get();
        driver->application().phone().attribution = std::move(fake);
        // The platform and the fake must both be in place before start, which is when the choice
        // of service matters.
        setCurrentPlatform(platform);
        driver->start();
        driver->frames(1);
        if (platform == PlatformKind::Android) {
            // An ASSERT, because the lines below dereference the record of the start, which is
            // empty if the service never started.
            ASSERT_TRUE(attribution->started);
            EXPECT_EQ(attribution->started->environment, "production");
            EXPECT_EQ(attribution->started->logLevel, "info");
            EXPECT_TRUE(attribution->started->sendInBackground);
        } else {
            EXPECT_FALSE(attribution->started) << "desktops have no attribution";
        }
        road.reset();
        driver.reset();
        setCurrentPlatform(PlatformKind::Desktop);
    }
}

} // namespace
} // namespace mrv
