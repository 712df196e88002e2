/*
 * Starts the engine on the shipped JSON configuration and catches the loading screen while the bar
 * is part of the way along. Five factories are wired together by name, the configuration is
 * appended to three of them, and the engine is requested last. The test then runs frame by frame
 * until the preloader reports a middling progress, and saves a picture. The picture is not
 * compared with another; the checks are that the moment was caught and the file was written.
 */
#include "core/factory/ClassRegistry.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/registration/Registration.hpp"
#include "game/views/mediators/main/MainOverlayViews.hpp"
#include "game/views/ui/preloader/PreloaderUI.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"
#include "support/PlatformDriver.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace mrv {
namespace {

/// The engine and the main context on the shipped configuration, drawn with offscreen GL.
class MainLayerPicture : public testing::Test {
protected:
    void SetUp() override {
        registerClasses(ClassRegistry::instance());
        test::PlatformDriver::Options o;
        o.gl = true;
        driver = std::make_unique<test::PlatformDriver>(o);
        // Skipping returns from SetUp here, but googletest still calls TearDown. The engine and
        // the HTTP client are then null, which reset() accepts.
        if (!driver->hasGl()) GTEST_SKIP() << "no offscreen GL ES 3 context here";
        // A global pointer into this test's driver, so TearDown has to clear it before the driver
        // is destroyed.
        Timer::setGlobalClock(&driver->clock());
        http = std::make_unique<HttpClient>(UrlPolicy{Runtime::appFolder()});
        // The factories are passed by reference and are members of the fixture, so they live as
        // long as the mappings that name them.
        for (auto [name, f] : {std::pair{"uiFactory", &ui},
                               {"viewFactory", &view},
                               {"modelFactory", &model},
                               {"contextFactory", &context}})
            engineFactory.mapToValue(typeKey<AppFactory>(), Value::ref(*f), name);
        engineFactory.mapToValue(typeKey<Runtime>(), Value::ref(driver->runtime()), "nativeStage");
        context.mapToValue(typeKey<HttpClient>(), Value::ref(*http));
        // The general file is appended before the desktop one.
        for (const char* file : {"factoriesConfig.json", "factoriesConfig_desktop.json"}) {
            std::ifstream in(std::filesystem::path(MRV_SOURCE_DIR) / "content/app" / file);
            Json config = Json::parse(in);
            for (auto [node, f] :
                 {std::pair{"engineFactory", &engineFactory}, {"modelFactory", &model}, {"contextFactory", &context}})
                if (config.contains(node)) f->appendMappingConfig(config.at(node));
        }
        // Requested last, when the factories, the runtime, the HTTP client and the configuration
        // are in place.
        engine = engineFactory.get<IEngine>();
    }
    // The order runs from users to what they use: the engine, then the factories, then the HTTP
    // client that the context factory refers to. The driver is a member and outlives this method,
    // so it is still there when the text textures are released.
    void TearDown() override {
        engine.reset();
        for (AppFactory* f : {&context, &ui, &view, &model, &engineFactory})
            f->clear();
        http.reset();
        Timer::setGlobalClock(nullptr);
        setUiClock(nullptr);
        TextField::releasePageTextures();
    }
    // Polls the network and then draws, once per turn. Sixty turns are one second for the
    // application and at least 120 ms in real time.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            http->poll();
            driver->runtime().frameFor(1.0 / 60, false);
            // Pictures and files are decoded off the event thread, in real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Declared before the rest and so destroyed after it, since the others work on its runtime.
    std::unique_ptr<test::PlatformDriver> driver;
    std::unique_ptr<HttpClient> http;
    AppFactory engineFactory, ui, view, model, context;
    std::shared_ptr<IEngine> engine;
};

TEST_F(MainLayerPicture, LoadingScreenWhileTheMainResourcesLoad) {
    frames(2);
    ASSERT_TRUE(engine->mainContext());
    // May be null, which the loop below allows for: the test then fails at its assertion and does
    // not crash.
    auto preloader = model.getInstance(classKey<IPreloaderModel>()).get<IPreloaderModel>();
    // The screen shows its picture, then the loading drives the bar.
    bool midway = false;
    // At most 600 frames, which is 10 s of application time. One frame per turn lets the loop stop
    // as soon as the progress passes 0.3.
    for (int i = 0; i < 600 && !midway; ++i) {
        frames(1);
        // Both bounds are strict, so a load that is already complete does not count as midway.
        midway = preloader && preloader->progress() > 0.3 && preloader->progress() < 1;
    }
    ASSERT_TRUE(midway) << "the loading reports its progress";
    auto path = test::PlatformDriver::picturesFolder() / "main_loading_screen.png";
    // An existing folder is not an error here, so the test can be run again.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(driver->savePng(path));
}

} // namespace
} // namespace mrv
