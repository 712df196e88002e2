/*
 * Starts a game from configuration files in a temporary folder and checks which values reach its
 * two factories and how the start ends. The fixture writes a main and a desktop file, a test may
 * add remote copies or arguments, and run() then drives the start until the game has launched or
 * failed. Timers follow a manual clock, so a wait passes only when run() or the test itself moves
 * the time on. One test goes through the whole driver instead, to see how an error ends the
 * program.
 */
#include "game/app/AbstractGame.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Platform.hpp"
#include "platform/runtime/WallTimers.hpp"
#include "support/GameDriver.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

class TestGame final : public AbstractGame {
public:
    using AbstractGame::AbstractGame;
    int launches = 0;

protected:
    // Counting instead of launching ends the game at the start-up, and lets a test tell a single
    // launch from a repeated one, which launched() alone would not show.
    void launch() override { ++launches; }
};

struct AbstractGameFixture : testing::Test {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the folder, so SetUp() empties it first. The folder is declared before the HTTP client
    // because members are initialised in this order and the client's policy takes it.
    fs::path folder = fs::temp_directory_path() / ("mrv-startup-" + std::to_string(::getpid()));
    HttpClient http{UrlPolicy{folder}};
    ManualClock time;
    WallTimers clock{time};

    void SetUp() override {
        setCurrentPlatform(PlatformKind::Desktop);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // With "." as the base URL the remote copies are looked up below this same folder, so a
        // test provides one by writing to static/config/. The presentation flag is true here so
        // that an argument has something to override.
        write("factoriesConfig.json", R"({"modelFactory": {
            "String$engineStaticBaseURL": {"value": "."},
            "Boolean$isPresentationMode": {"value": true},
            "String$origin": {"value": "local main"}}})");
        write("factoriesConfig_desktop.json", R"({"engineFactory": {"int$clientWidth": {"value": 800}}})");
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(const fs::path& name, const std::string& text) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }
    // Each pass serves HTTP first, then moves the clock by 50 ms and fires the timers that are
    // due, so a 3 s wait takes 60 passes and no real 3 s. An error thrown while polling passes
    // through to the caller.
    void run(TestGame& game) {
        test::pumpUntil([&] { return game.launched() || game.failed(); },
                        [&] {
                            http.poll();
                            time.advanceMs(50);
                            clock.poll();
                        });
    }
    static std::string text(const AppFactory& f, const char* name) {
        return f.getInstance(typeKey<std::string>(), {}, name).asString();
    }
};

TEST_F(AbstractGameFixture, LocalFilesAndArgumentsReachTheFactories) {
    TestGame game(http, clock);
    // The order is presentation, debug, map id, density. "yes" is not "true" and so gives false,
    // although the file says true; "12x" gives 12.
    game.start({"yes", "true", "12x", "160"});
    run(game);
    ASSERT_TRUE(game.launched());
    EXPECT_EQ(game.launches, 1);
    EXPECT_EQ(text(game.modelFactory(), "origin"), "local main");
    EXPECT_FALSE(game.modelFactory().getInstance(typeKey<bool>(), {}, "isPresentationMode").asBool())
        << "an argument other than \"true\" wins over the configuration as false";
    EXPECT_TRUE(game.modelFactory().getInstance(typeKey<bool>(), {}, "isDebugMode").asBool());
    EXPECT_EQ(game.modelFactory().getInstance(typeKey<IntKind>(), {}, "mapIdFromStartUpArguments").asNumber(), 12);
    EXPECT_EQ(game.engineFactory().getInstance(typeKey<IntKind>(), {}, "dpiFromStartUpArguments").asNumber(), 160);
    EXPECT_EQ(game.engineFactory().getInstance(typeKey<IntKind>(), {}, "clientWidth").asNumber(), 800);
    // The two factories are linked: the engine factory can hand out the model factory under this
    // name.
    EXPECT_TRUE(game.engineFactory().hasValueMappingForType(classKey<AppFactory>(), "modelFactory"));
}

TEST_F(AbstractGameFixture, NewerRemoteCopyReplacesTheLocalFileWhole) {
    write("static/config/" MRV_VERSION "/factoriesConfig.json",
          R"({"modelFactory": {"String$fresh": {"value": "remote"}}})");
    write("static/config/" MRV_VERSION "/factoriesConfig_desktop.json", "[1, 2]");
    TestGame game(http, clock);
    game.start({});
    run(game);
    ASSERT_TRUE(game.launched());
    EXPECT_EQ(text(game.modelFactory(), "fresh"), "remote");
    // The local file's origin is gone, which shows that the remote copy is not merged over it.
    EXPECT_FALSE(game.modelFactory().hasValueMappingForType(typeKey<std::string>(), "origin"));
    // The platform file's remote copy is JSON but no object: the local platform file is used.
    EXPECT_EQ(game.engineFactory().getInstance(typeKey<IntKind>(), {}, "clientWidth").asNumber(), 800);
}

TEST_F(AbstractGameFixture, ARemoteCopyThatIsNoJsonFallsBackWhenTheWaitEnds) {
    write("static/config/" MRV_VERSION "/factoriesConfig.json", "{ not json");
    TestGame game(http, clock);
    game.start({});
    // The broken copy has been read, but the local file is taken only when the 3 s wait ends.
    test::pumpFor(300, [&] { http.poll(); });
    EXPECT_FALSE(game.launched());
    EXPECT_FALSE(game.failed());
    // Only HTTP is polled around these steps, so the manual clock stands at exactly 2900 ms here
    // and the timer must not fire yet.
    time.advanceMs(2900);
    clock.poll();
    test::pumpFor(100, [&] { http.poll(); });
    EXPECT_FALSE(game.launched()) << "2.9 s: still waiting";
    // 2900 + 100 reaches the 3000 ms of the wait, and run() then carries the start on with the
    // local file.
    time.advanceMs(100);
    clock.poll();
    run(game);
    ASSERT_TRUE(game.launched());
    EXPECT_EQ(text(game.modelFactory(), "origin"), "local main");
}

TEST_F(AbstractGameFixture, ANewerCopyServedOverHttpIsTakenAndAFailedOneLeavesTheLocalFile) {
    // The handler captures this by reference and reads it at each request, so the loop below
    // changes the answer without a new server.
    int status = 200;
    test::LoopbackHttpServer server{[&](const test::HttpTestRequest& r) {
        test::HttpTestResponse response;
        response.status = status;
        // The body is the same valid configuration for 200 and 500, so only the status can make
        // the second start keep the local file.
        if (r.path == "/static/config/" MRV_VERSION "/factoriesConfig.json")
            response.body = R"({"modelFactory": {"String$fresh": {"value": "served"}}})";
        else
            response.status = 404;
        return response;
    }};
    // The main file is written again because the base URL is known only once the server exists.
    write("factoriesConfig.json", R"({"modelFactory": {
        "String$engineStaticBaseURL": {"value": ")" +
                                      server.url("") + R"("},
        "String$origin": {"value": "local main"}}})");
    for (int served : {200, 500}) {
        status = served;
        // A new game for each status starts with its own factories, so "fresh" from the first pass
        // cannot show up in the second.
        TestGame game(http, clock);
        game.start({});
        run(game);
        ASSERT_TRUE(game.launched()) << served;
        if (served == 200) {
            EXPECT_EQ(text(game.modelFactory(), "fresh"), "served");
            EXPECT_FALSE(game.modelFactory().hasValueMappingForType(typeKey<std::string>(), "origin"))
                << "the served copy replaces the local file whole";
        } else {
            EXPECT_EQ(text(game.modelFactory(), "origin"), "local main") << "a failed fetch keeps the local file";
        }
        EXPECT_EQ(game.engineFactory().getInstance(typeKey<IntKind>(), {}, "clientWidth").asNumber(), 800)
            << "the platform file, not served, stays local";
    }
    // Two starts with two files each make at least 4 requests.
    EXPECT_GE(server.requests().size(), 4u) << "the main and the platform file are asked for on each start";
}

TEST(StartUpArguments, MapIdAndDensityAreTheLeadingDigits) {
    // Reading stops at the first character that is no digit, so "x12" and "-5" give 0 just as an
    // empty text does.
    const std::pair<const char*, int> cases[] = {{"12x", 12}, {"160", 160}, {"x12", 0}, {"-5", 0}, {"", 0}};
    for (auto [text, expected] : cases) {
        const StartUpArguments a = StartUpArguments::parse({"true", "false", text, text});
        EXPECT_EQ(a.mapId, expected) << text;
        EXPECT_EQ(a.dpi, expected) << text;
    }
    // Arguments left out fall back to false and 0, and the presentation argument is kept as the
    // text given.
    const StartUpArguments one = StartUpArguments::parse({"yes"});
    EXPECT_EQ(one.presentation, "yes");
    EXPECT_FALSE(one.debug);
    EXPECT_EQ(one.mapId, 0);
}

TEST_F(AbstractGameFixture, MissingOrInvalidLocalFileStopsTheStartUp) {
    // A missing file ends in failed() without an exception, unlike the unusable files further
    // down, which throw out of run().
    fs::remove(folder / "factoriesConfig_desktop.json");
    TestGame missing(http, clock);
    missing.start({});
    run(missing);
    EXPECT_TRUE(missing.failed());
    EXPECT_EQ(missing.launches, 0);

    // A file that is no JSON, or one naming a class the build lacks, raises an error that nothing here catches.
    for (const char* text :
         {"{ not json",
          R"({"modelFactory": {"com.tarvo.mrv.models.locale.ILocaleModel": {"implementation": "no.such.Model"}}})"}) {
        write("factoriesConfig.json", text);
        TestGame invalid(http, clock);
        // start() stands outside the expectation: the error must come later, while the start is
        // being polled.
        invalid.start({});
        EXPECT_ANY_THROW(run(invalid)) << text;
        EXPECT_FALSE(invalid.launched()) << text;
    }
}

TEST_F(AbstractGameFixture, AnErrorBeforeTheMainContextIsLoggedAndTheProgramEndsWithAFailure) {
    write("factoriesConfig.json", "{ not json");
    std::vector<std::string> lines;
    setLogSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    test::GameDriver driver({}, folder);
    driver.start();
    test::pumpUntil([&] { return driver.runtime().isQuitting(); }, [&] { driver.frames(1); });
    // The sink writes to a local vector, so it is taken down before the first ASSERT, which could
    // leave the test early.
    resetLogSink();
    ASSERT_TRUE(driver.runtime().isQuitting()) << "no window is left open on nothing";
    // Since the runtime is already quitting, run() returns at once with the exit code 1.
    EXPECT_EQ(driver.runtime().run(), 1);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("Uncaught error: Invalid factories config: ./factoriesConfig.json") !=
                                      std::string::npos;
                           }),
              lines.end());
}

} // namespace
} // namespace mrv
