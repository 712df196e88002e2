// The engine, the main context and the lobby on the shipped configuration, drawn with offscreen GL, with the
// static-content server on this machine: online, the main menu goes on to career, whose look at the newest
// configuration finds that this version must be updated and shows the update alert instead.
#include "core/factory/ClassRegistry.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/commands/lobby/LobbyShareCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/registration/Registration.hpp"
#include "platform/controls/Control.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/text/TextField.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/PlatformDriver.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace mrv {
namespace {

// Runs the registered classes rather than stand-alone models. The engine is reached through
// engineFactory, which knows the other four factories by name. Nothing moves by itself: runUntil()
// turns the network and the frames, logged() tells how far the start-up has come, and from() takes
// the live models out of a factory.
class ForcedUpdate : public testing::Test {
protected:
    void SetUp() override {
        // GoogleTest runs TearDown even after a skip in SetUp, so TearDown has to cope with
        // driver, http and engine still being null.
        if (!std::filesystem::exists(std::filesystem::path(MRV_BINARY_DIR) / "assets" / "ui" / "ui_part0.xml"))
            GTEST_SKIP() << "the asset build is off";
        registerClasses(ClassRegistry::instance());
        test::PlatformDriver::Options o;
        o.gl = true;
        driver = std::make_unique<test::PlatformDriver>(o);
        // Timers follow the driver's clock, which moves with the frames, while the deadline in
        // runUntil() is real time.
        Timer::setGlobalClock(&driver->clock());
        http = std::make_unique<HttpClient>(UrlPolicy{Runtime::appFolder()});
        for (auto [name, f] : {std::pair{"uiFactory", &ui},
                               {"viewFactory", &view},
                               {"modelFactory", &model},
                               {"contextFactory", &context}})
            engineFactory.mapToValue(typeKey<AppFactory>(), Value::ref(*f), name);
        engineFactory.mapToValue(typeKey<Runtime>(), Value::ref(driver->runtime()), "nativeStage");
        context.mapToValue(typeKey<HttpClient>(), Value::ref(*http));
        context.mapToValue(typeKey<TcpService>(), Value::ref(tcp));
        view.mapToValue(typeKey<HttpClient>(), Value::ref(*http));
        // The common configuration is appended before the desktop one, and both before the engine
        // is made, which is built from these mappings.
        for (const char* file : {"factoriesConfig.json", "factoriesConfig_desktop.json"}) {
            std::ifstream in(std::filesystem::path(MRV_SOURCE_DIR) / "content/app" / file);
            Json config = Json::parse(in);
            // The static-content server is the one of this test.
            if (config.contains("modelFactory") && config["modelFactory"].contains("String$engineStaticBaseURL"))
                config["modelFactory"]["String$engineStaticBaseURL"]["value"] = server.url("");
            // A file need not hold every node, so missing ones are passed over. The view factory
            // is not in this list and takes nothing from the files here.
            for (auto [node, f] : {std::pair{"engineFactory", &engineFactory},
                                   {"modelFactory", &model},
                                   {"uiFactory", &ui},
                                   {"contextFactory", &context}})
                if (config.contains(node)) f->appendMappingConfig(config.at(node));
        }
        // Not the first launch: the tutorial was offered already.
        driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                          Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
        // The sink is in place before the engine is made, so the lines of its creation are
        // collected too. The tests wait on these lines to learn that the lobby exists.
        setLogSink([this](std::string_view owner, std::string_view text) {
            lines.push_back(std::string(owner) + ": " + std::string(text));
        });
        engine = engineFactory.get<IEngine>();
    }
    // The log sink captures this fixture and goes first. The engine is released before the
    // factories it was made from, and engineFactory, which refers to the others, is cleared last
    // of them. The HTTP client follows once no factory maps it. The global clock belongs to the
    // driver and is unset before the driver is destroyed with the members. The textures are
    // released while the driver still exists.
    void TearDown() override {
        resetLogSink();
        engine.reset();
        for (AppFactory* f : {&context, &ui, &view, &model, &engineFactory})
            f->clear();
        http.reset();
        Timer::setGlobalClock(nullptr);
        setUiClock(nullptr);
        TextField::releasePageTextures();
    }
    // Polls and draws until the condition holds or the real time is up. Each turn gives the
    // runtime 1/60 s but sleeps only 2 ms, so game time is not tied to real time. The condition is
    // asked once more at the end, so a success on the last turn still counts. A condition that is
    // always false simply runs the loop for the given time.
    bool runUntil(const std::function<bool()>& done, double seconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            http->poll();
            tcp.poll();
            driver->runtime().frameFor(1.0 / 60, false);
            // Pictures and files are decoded off the event thread, in real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool logged(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Gives null when the factory's value is not an object. The cast is unchecked and relies on
    // the mapping under T's key really holding a T.
    template <typename T>
    std::shared_ptr<T> from(AppFactory& f) {
        Value v = f.getInstance(typeKey<T>());
        return v.isObject() ? std::static_pointer_cast<T>(v.asObject().pointer) : nullptr;
    }

    /// The newest configuration the server gives; the start-up's own look at it finds none.
    std::string newest = R"({"modelFactory": {"Boolean$serverUnderMaintenance": {"value": false},
                                               "Boolean$forceUpdate": {"value": true}}})";
    // The handler reads newest at each request, so a test can replace the text before the lobby
    // asks for it. Only a path with the "?r=" query gets the configuration. Being declared after
    // newest, the server is destroyed before the string it reads.
    test::LoopbackHttpServer server{[this](const test::HttpTestRequest& r) {
        test::HttpTestResponse answer;
        if (r.path.find("/factoriesConfig.json?r=") != std::string::npos)
            answer.body = newest;
        else
            answer.status = 404;
        return answer;
    }};
    std::unique_ptr<test::PlatformDriver> driver;
    std::unique_ptr<HttpClient> http;
    TcpService tcp;
    AppFactory engineFactory, ui, view, model, context;
    std::shared_ptr<IEngine> engine;
    std::vector<std::string> lines;
};

TEST_F(ForcedUpdate, OnlineCareerEndsInTheUpdateAlert) {
    ASSERT_TRUE(runUntil([&] { return logged("Lobby context created"); }))
        << "the lobby was never made; last line: " << (lines.empty() ? "" : lines.back());
    auto app = from<AppModel>(context);
    auto network = from<NetworkMonitorModel>(context);
    auto alerts = from<AlertModel>(context);
    ASSERT_TRUE(app && network && alerts);
    // The flag is checked while still false, so finding it true later shows that the server's
    // answer set it.
    ASSERT_FALSE(app->forceUpdate()) << "the shipped assets are current";

    // Online, the main menu hides and chooses career, which first looks at the newest configuration.
    network->setForceStatusChange(true);
    ASSERT_TRUE(runUntil([&] { return alerts->isShown(); }, 20));
    EXPECT_TRUE(app->forceUpdate());
    EXPECT_EQ(app->selectedMod(), nullptr) << "career is not chosen";
    EXPECT_FALSE(app->locked());
    const AlertVo& vo = *alerts->alertVo();
    EXPECT_EQ(vo.ok().command, classKey<OpenInMarketCommand>());
    auto locale = from<const LocaleModel>(view);
    if (locale) {
        EXPECT_EQ(vo.title(), locale->get("alert_update_title"));
    }
    // The comparison with the locale would also pass if both sides were the bare key, and it is
    // skipped without a locale model. This check covers both cases.
    EXPECT_NE(vo.title(), std::optional<std::string>("alert_update_title")) << "the title is a text, not its key";
    // 40 rounds of 0.02 s give the alert about 0.8 s of real time to load and draw before its
    // picture is taken.
    for (int i = 0; i < 40; ++i)
        runUntil([] { return false; }, 0.02);
    if (driver->hasGl()) {
        auto path = test::PlatformDriver::picturesFolder() / "forced_update_alert.png";
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(driver->savePng(path));
    }

    // Its cancel is offline practice.
    alerts->cancel();
    EXPECT_EQ(app->selectedMod(), &Mod::ARENA_SP);
}

TEST_F(ForcedUpdate, UnderMaintenanceOnlinePlayWaitsAndPracticeIsOffered) {
    // Both flags are true here. The alert's command shows which one wins: maintenance offers
    // practice, although an update is demanded as well.
    newest = R"({"modelFactory": {"Boolean$serverUnderMaintenance": {"value": true},
                                  "Boolean$forceUpdate": {"value": true}}})";
    // The text is replaced before the network is reported online, because that report is what
    // starts the look at the configuration.
    ASSERT_TRUE(runUntil([&] { return logged("Lobby context created"); }));
    auto app = from<AppModel>(context);
    auto network = from<NetworkMonitorModel>(context);
    auto alerts = from<AlertModel>(context);
    ASSERT_TRUE(app && network && alerts);
    network->setForceStatusChange(true);
    ASSERT_TRUE(runUntil([&] { return alerts->isShown(); }, 20));
    EXPECT_EQ(alerts->alertVo()->ok().command, classKey<UpdateSelectedModCommand>()) << "practice, not the store";
    // Showing the alert chooses nothing yet. The mode is set only once the alert is confirmed
    // below.
    EXPECT_EQ(app->selectedMod(), nullptr);
    for (int i = 0; i < 40; ++i)
        runUntil([] { return false; }, 0.02);
    if (driver->hasGl()) {
        auto path = test::PlatformDriver::picturesFolder() / "maintenance_alert.png";
        EXPECT_TRUE(driver->savePng(path));
    }
    alerts->ok();
    EXPECT_EQ(app->selectedMod(), &Mod::ARENA_SP);
}

} // namespace
} // namespace mrv
