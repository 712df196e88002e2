/*
 * Runs the start-up loading of assets against temporary folders and a loopback HTTP server, and
 * checks which assets end up in use: the shipped ones, or a bundle downloaded to storage. The
 * fixture writes the shipped files and serves the bundle; each Start wires fresh models over the
 * same folders, so successive starts within a test see what earlier ones stored. Loading executes
 * a command and then pumps the HTTP client and the task queue until the resource holder reports
 * INITIALIZED. Files, bundle and response status must therefore be set before load() is called,
 * and results read after it.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "game/commands/main/LoadMainResourcesCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/commandList/CommandDataListVo.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "support/LogWatch.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"
#include "support/ZipBuilder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace mrv {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders and replaces an existing file. The temporary stream closes at the
// end of its statement, so the text is written out before the function returns.
void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// without an exception.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A byte-order mark, a header row with an empty first cell and the column "en", then one row for
// the key "hello". The argument goes between the quotes unescaped, so it must not contain a quote
// itself.
std::string csv(const std::string& hello) { return "\xEF\xBB\xBF;\"en\"\n\"hello\";\"" + hello + "\"\n"; }

class LoadingContext final : public AbstractContext {};

/// One start of the app: fresh models over the same folders, as the next launch would have them.
struct Start {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<AppModel> app;
    std::shared_ptr<PreloaderModel> preloader;
    std::shared_ptr<MainResourceModel> holder;
    std::shared_ptr<LoadingContext> context;
    std::vector<double> progress;
    std::vector<std::string> texts;
    bool initialized = false;

    // The values are mapped before the first model is fetched, and each model is mapped to its
    // interface before the next is made, so that later ones can have it injected. The listeners
    // capture this, so a Start has to stay at its address; the fixture builds it in place behind a
    // unique_ptr.
    Start(const fs::path& appFolder, const fs::path& storage, const std::string& staticBase, HttpClient& http,
          TaskQueue& tasks) {
        AppFactory& f = *factory;
        f.mapObject<IAppFactory>(factory);
        f.mapToValue(typeKey<AppFactory>(), Value::ref(f), "modelFactory");
        f.mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(f)), "modelFactory");
        f.mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            f.mapToValue(typeKey<bool>(), false, flag);
        f.mapToValue(typeKey<std::string>(), appFolder.string(), "applicationFolder");
        f.mapToValue(typeKey<std::string>(), storage.string(), "storageFolder");
        f.mapToValue(typeKey<std::string>(), std::string("./assets/"), "baseAssetsPath");
        // The version the folders are measured against. The fixture ships 17.4.9, so a start over
        // its unchanged files goes for the download; a test that wants none writes 17.5.0 into the
        // shipped version file.
        f.mapToValue(typeKey<std::string>(), std::string("17.5.0"), "latestAssetsVersion");
        f.mapToValue(typeKey<std::string>(), staticBase, "engineStaticBaseURL");
        f.mapToValue(typeKey<HttpClient>(), Value::ref(http));
        f.mapToValue(typeKey<TaskQueue>(), Value::ref(tasks));
        app = f.get<AppModel>();
        f.mapObject<IAppModel>(app);
        preloader = f.get<PreloaderModel>();
        f.mapObject<IPreloaderModel>(preloader);
        auto settings = f.get<SettingsModel>();
        f.mapObject<ISettingsModel>(settings);
        f.mapObject<IPermissionCheckerModel>(f.get<PermissionCheckerModel>());
        // Injection is off for the holder alone: it is created without its dependencies, and its
        // first injection is what sends the INITIALIZED that load() waits for. It has to be on
        // again before the context is fetched.
        f.autoInjectDependencies(false);
        holder = f.get<MainResourceModel>();
        f.autoInjectDependencies(true);
        f.mapObject<IMainResourceModel>(holder);
        context = f.get<LoadingContext>();
        context->addModel(holder);
        context->addModel(preloader);
        // Records the value at every change, but a text only when there is one, so texts can be
        // shorter than progress and the two do not pair up by index.
        preloader->addMessageListener(PreloaderModelMessage::PROGRESS_CHANGED, [this](IMessage&) {
            progress.push_back(preloader->progress());
            if (preloader->message()) texts.push_back(*preloader->message());
        });
        holder->addMessageListener(ResourcesModelMessage::INITIALIZED, [this](IMessage&) { initialized = true; });
    }
    // The factory was mapped into itself from its own shared pointer, so it is cleared explicitly.
    // The destructor body runs before the members go, so the models are still held here while the
    // mappings are dropped.
    ~Start() { factory->clear(); }

    // Both the client and the queue are driven from this loop; without either, a download or its
    // follow-up work would not advance. The flag is not reset, so call this once per Start. An
    // exception thrown by a queued task passes out through drain() to the caller, which the test
    // of broken files relies on.
    bool load(HttpClient& http, TaskQueue& tasks) {
        context->executeCommand(classKey<LoadMainResourcesCommand>());
        return test::pumpUntil([&] { return initialized; },
                               [&] {
                                   http.poll();
                                   tasks.drain();
                               });
    }
    // The "?" keeps a missing locale model apart from a loaded text.
    std::string hello() const { return holder->localeModel() ? holder->localeModel()->get("hello") : "?"; }
};

struct LoadMainResourcesFixture : testing::Test {
    // Process id and test name keep the folders of test processes running side by side apart. The
    // two folders below are built from root, so root must stay declared before them.
    fs::path root = fs::temp_directory_path() / ("mrv_load_" + std::to_string(::getpid()) + "_" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path appFolder = root / "app";
    fs::path storage = root / "storage";
    std::string bundle;
    int bundleStatus = 200;
    // The handler reads bundle and bundleStatus at the time of each request, so a test can change
    // them between starts. Both are declared before the server and thus outlive it. The body is
    // sent with a 404 too, so a client that ignored the status would receive a usable archive.
    test::LoopbackHttpServer server{[this](const test::HttpTestRequest& r) {
        test::HttpTestResponse response;
        response.status = r.path == "/static/assets/17.5.0.zip" ? bundleStatus : 404;
        response.body = bundle;
        return response;
    }};
    HttpClient http{UrlPolicy{fs::temp_directory_path()}};
    TaskQueue tasks;

    void SetUp() override {
        fs::remove_all(root);
        writeFile(appFolder / "assets/version", R"({"version":"17.4.9"})");
        writeFile(appFolder / "assets/locale/texts_texts.csv", csv("shipped"));
        writeFile(appFolder / "assets/command_list.json", R"({"commands":[]})");
        fs::create_directories(storage);
    }
    void TearDown() override { fs::remove_all(root); }

    std::unique_ptr<Start> start() { return std::make_unique<Start>(appFolder, storage, server.url(""), http, tasks); }
    // A complete bundle: a version file matching the latest version, an explicit folder entry and
    // the locale table. Its greeting tells the tests which assets were used.
    static std::string goodBundle(const std::string& hello) {
        return [&] {
            auto bytes = test::ZipBuilder()
                             .add("version", R"({"version":"17.5.0"})")
                             .add("locale/", "")
                             .add("locale/texts_texts.csv", csv(hello))
                             .build();
            return std::string(bytes.begin(), bytes.end());
        }();
    }
};

TEST_F(LoadMainResourcesFixture, CurrentAssetsLoadInOrderWithoutADownload) {
    // Equal to the latest version, so no request is expected.
    writeFile(appFolder / "assets/version", R"({"version":"17.5.0"})");
    writeFile(appFolder / "assets/maps.json", R"({"multiPlayerMaps":[]})");
    writeFile(appFolder / "assets/offline_maps.json", R"({"singlePlayerMaps":[]})");
    writeFile(appFolder / "assets/wizard/wizard.json", R"({"steps":[]})");
    writeFile(appFolder / "assets/interObjects/phys.json", R"({"box":{"width":3}})");
    auto s = start();
    ASSERT_TRUE(s->load(http, tasks));
    EXPECT_TRUE(server.requests().empty());
    // The whole sequence is compared: a step that is skipped, repeated or out of order fails, not
    // just a wrong final value.
    EXPECT_EQ(s->progress, (std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 0.97}));
    EXPECT_FALSE(s->app->loadAssetsFromStorage());
    EXPECT_FALSE(s->app->forceUpdate());
    EXPECT_EQ(s->hello(), "shipped") << "the byte-order mark is dropped";
    ASSERT_NE(s->holder->commandDataListVo(), nullptr);
    EXPECT_NE(s->holder->assetManager(), nullptr);
    EXPECT_EQ(s->holder->numModels(), 1) << "the locale model is the holder's child";
    // The files copied out where they are used are not held beside the copies as parsed objects.
    for (const char* copied :
         {"command_list", "mapsJson", "offlineMapsJson", "wizardJson", "interObjectsPhys", "texts_texts"})
        EXPECT_FALSE(s->holder->assetManager()->has(copied)) << copied;
    // The content remains available from the holder although the asset manager no longer has the
    // entry.
    EXPECT_EQ(s->holder->interObjectsPhysJson().dump(), R"({"box":{"width":3}})");

    // Before the first round: the particle project (missing here) still ends in the second injection.
    bool second = false;
    // Starts counting after load() has finished, so the INITIALIZED already received is left out.
    int initializedAgain = 0;
    s->holder->addMessageListener(MainResourceModelMessage::SECOND_INJECTION, [&](IMessage&) { second = true; });
    s->holder->addMessageListener(ResourcesModelMessage::INITIALIZED, [&](IMessage&) { ++initializedAgain; });
    s->context->executeCommand(classKey<LoadAdditionalMainResourcesCommand>());
    // Only the task queue is pumped: this second stage must finish without the HTTP client being
    // polled.
    ASSERT_TRUE(test::pumpUntil([&] { return second; }, [&] { tasks.drain(); }));
    EXPECT_TRUE(s->holder->allDependenciesInjected());
    EXPECT_EQ(initializedAgain, 0) << "only the first injection sends INITIALIZED";
}

TEST_F(LoadMainResourcesFixture, ThePagesListedBesideTheInterfaceAndTheFontsAreLoadedAndBadListsReported) {
    writeFile(appFolder / "assets/version", R"({"version":"17.5.0"})");
    struct Case {
        const char* what;
        const char* interfaceList; ///< null: no list
        // A line is a name, then "dropped" or "kept", then for a font's first page "first". That
        // last word also makes the loader look for the font's description: "text dropped first"
        // asks for text and text_xml, "text-1 dropped" for text-1 alone.
        const char* fontList;
        // The page files do not exist, so each name the loader looks for shows up as a failed
        // load. That is how the test sees which pages were taken from the lists.
        std::vector<std::string> logged;
    } cases[] = {
        {"pages of both lists, each looked for",
         "ui_one dropped\r\n\nui_two kept\n",
         "text dropped first\ntext-1 dropped\nnumbers kept first\n",
         {"Could not load asset 'ui_one'", "Could not load asset 'ui_two'", "Could not load asset 'text'",
          "Could not load asset 'text_xml'", "Could not load asset 'text-1'", "Could not load asset 'numbers'",
          "Could not load asset 'numbers_xml'", "fonts/text.xml not loaded: its texts use the vector font"}},
        {"no lists",
         nullptr,
         nullptr,
         {"Could not load asset 'ui/pages.txt': cannot open", "Could not load asset 'fonts/pages.txt': cannot open"}},
        {"a list of no page, and one of no font",
         "\n",
         "text-1 dropped\n",
         {"Could not load asset 'ui/pages.txt': it lists no page",
          "Could not load asset 'fonts/pages.txt': it lists no font", "Could not load asset 'text-1'"}},
        {"lines that are no pages, around one that is",
         "ui_one\nui_two dropped\nui_three kept now\n",
         "text-1 maybe\ntext dropped second\n",
         {"'ui/pages.txt': line 1: \"ui_one\" is no page", "Could not load asset 'ui_two'",
          "'ui/pages.txt': line 3: \"ui_three kept now\" is no page", "'fonts/pages.txt': line 1: \"text-1 maybe\"",
          "'fonts/pages.txt': line 2: \"text dropped second\" is no page"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one application folder: without the removal, a case with a null list
        // would read the list of the case before it.
        fs::remove(appFolder / "assets/ui/pages.txt");
        fs::remove(appFolder / "assets/fonts/pages.txt");
        if (c.interfaceList) writeFile(appFolder / "assets/ui/pages.txt", c.interfaceList);
        if (c.fontList) writeFile(appFolder / "assets/fonts/pages.txt", c.fontList);
        // Created before the start so that it sees the messages of the load, and anew for each
        // case so that an earlier case cannot satisfy this one.
        test::LogWatch log;
        auto s = start();
        ASSERT_TRUE(s->load(http, tasks)) << "a missing page or list leaves the interface without its pictures";
        for (const std::string& line : c.logged)
            EXPECT_TRUE(log.saw(line)) << line;
        // A blank line is passed over, and a line that is no page names nothing to load.
        EXPECT_FALSE(log.saw("'ui/pages.txt': line 2"));
        EXPECT_FALSE(log.saw("'ui_three'"));
        EXPECT_FALSE(log.saw("'text-1_xml'")) << "a further page is no font";
    }
}

TEST_F(LoadMainResourcesFixture, NewerBundleIsInstalledAndUsedOnTheNextStart) {
    bundle = goodBundle("downloaded");
    auto first = start();
    ASSERT_TRUE(first->load(http, tasks));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(first->app->loadAssetsFromStorage());
    EXPECT_EQ(first->hello(), "downloaded");
    std::string marker = readFile(storage / "assets/copy_success");
    ASSERT_GE(marker.size(), 2u);
    // The marker is a two-byte length, high byte first, followed by that many bytes: a text of 5
    // bytes is stored as 0, 5 and the text, 7 in all, and 7 - 2 = 5. The casts keep a byte above
    // 127 from turning negative before the shift.
    EXPECT_EQ(size_t((unsigned char)marker[0] << 8 | (unsigned char)marker[1]), marker.size() - 2);
    EXPECT_TRUE(fs::is_directory(storage / "assets/locale"));
    // Ends the first start completely, so the second can know about the bundle only from what is
    // on disk.
    first.reset();

    auto second = start();
    ASSERT_TRUE(second->load(http, tasks));
    EXPECT_EQ(server.requests().size(), 1u) << "the stored bundle is current: no second download";
    EXPECT_TRUE(second->app->loadAssetsFromStorage());
    EXPECT_EQ(second->hello(), "downloaded");
    second.reset();

    // A stored 18.0.0 against the latest 17.5.0: its patch is lower, so the configured bundle replaces it.
    writeFile(storage / "assets/version", R"({"version":"18.0.0"})");
    bundle = goodBundle("configured");
    auto third = start();
    ASSERT_TRUE(third->load(http, tasks));
    // The server keeps its requests across starts: one from the first, none from the second, one
    // from the third.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(third->hello(), "configured");
    EXPECT_EQ(readFile(storage / "assets/version"), R"({"version":"17.5.0"})");
}

TEST_F(LoadMainResourcesFixture, BadBundlesLeaveTheStoredAssetsUntouched) {
    writeFile(storage / "assets/version", R"({"version":"17.4.0"})");
    // No bundle contains this file, so its survival shows that the folder was neither emptied nor
    // replaced.
    writeFile(storage / "assets/keep.txt", "old");
    std::string good = goodBundle("bad");
    // The version entry is intact and only the locale entry carries the wrong checksum, so a
    // readable version is not enough for the bundle to be accepted.
    auto corrupt = [] {
        auto bytes = test::ZipBuilder()
                         .add("version", R"({"version":"17.5.0"})")
                         .add(test::ZipBuilder::Entry{"locale/texts_texts.csv", csv("bad"), 0, true})
                         .build();
        return std::string(bytes.begin(), bytes.end());
    }();
    auto noVersion = [] {
        auto bytes = test::ZipBuilder().add("locale/texts_texts.csv", csv("bad")).build();
        return std::string(bytes.begin(), bytes.end());
    }();
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // Cutting the archive in half loses its end, where a zip keeps its directory. The "not found"
    // case sends a good archive, so there the status alone must lead to rejection. The cases share
    // the storage folder, so damage done by one would show in those after it as well.
    for (const Case& c : {Case{"truncated", good.substr(0, good.size() / 2), 200}, Case{"bad CRC", corrupt, 200},
                          Case{"no version file", noVersion, 200}, Case{"not found", good, 404},
                          Case{"not a zip", "<html>oops</html>", 200}}) {
        bundle = c.body;
        bundleStatus = c.status;
        auto s = start();
        ASSERT_TRUE(s->load(http, tasks)) << c.what;
        // A failed download does not stop the start: loading completes with the shipped texts, and
        // forceUpdate is raised to tell that the assets are out of date.
        EXPECT_TRUE(s->app->forceUpdate()) << c.what;
        EXPECT_FALSE(s->app->loadAssetsFromStorage()) << c.what;
        EXPECT_EQ(s->hello(), "shipped") << c.what;
        EXPECT_EQ(readFile(storage / "assets/keep.txt"), "old") << c.what;
        EXPECT_EQ(readFile(storage / "assets/version"), R"({"version":"17.4.0"})") << c.what;
        EXPECT_FALSE(fs::exists(storage / "assets/copy_success")) << c.what;
        EXPECT_EQ(s->progress.front(), 0) << c.what;
    }
}

TEST_F(LoadMainResourcesFixture, HostileEntriesAndPathsAreNotWritten) {
    // The odd entries are passed over one by one and the rest of the bundle is still installed,
    // which the greeting "safe" confirms.
    auto bytes = test::ZipBuilder()
                     .add("version", R"({"version":"17.5.0"})")
                     .add("../../evil.txt", "x")
                     .add("/tmp/abs_evil.txt", "x")
                     .add("locale/texts_texts.csv", csv("safe"))
                     .build();
    bundle.assign(bytes.begin(), bytes.end());
    auto s = start();
    ASSERT_TRUE(s->load(http, tasks));
    // Taken literally from storage/assets, ../../evil.txt would land in root; one level less would
    // put it in storage, hence the second check.
    EXPECT_FALSE(fs::exists(root / "evil.txt"));
    EXPECT_FALSE(fs::exists(storage / "evil.txt"));
    EXPECT_EQ(s->hello(), "safe");

    // A configured assets path that is not strictly below the storage folder is never replaced.
    fs::remove_all(storage / "assets");
    auto escaping = start();
    // Replaces the "./assets/" mapped by the constructor, so it has to come before load(). From
    // the storage folder, "../" leads to root, which also contains the application folder.
    escaping->factory->mapToValue(typeKey<std::string>(), std::string("../"), "baseAssetsPath");
    // Puts an older version file where the changed path points, so that there are apparently
    // stored assets to update.
    writeFile(root / "version", R"({"version":"17.4.0"})");
    ASSERT_TRUE(escaping->load(http, tasks));
    EXPECT_TRUE(escaping->app->forceUpdate());
    EXPECT_TRUE(fs::exists(appFolder / "assets/version")) << "nothing outside storage was touched";
    EXPECT_TRUE(fs::exists(root / "version"));
}

// With the shipped version file gone and the stored one unreadable, there is no version to compare
// with the latest. The start then makes no request, raises forceUpdate and goes on with the
// shipped files.
TEST_F(LoadMainResourcesFixture, MissingVersionFilesForceAnUpdateWithoutDownloading) {
    fs::remove(appFolder / "assets/version");
    writeFile(storage / "assets/version", "not json");
    auto s = start();
    ASSERT_TRUE(s->load(http, tasks));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(s->app->forceUpdate());
    EXPECT_FALSE(s->app->loadAssetsFromStorage());
    EXPECT_EQ(s->hello(), "shipped");
}

TEST_F(LoadMainResourcesFixture, BrokenEnumerationAndCatalogueFilesFailTheStartUp) {
    writeFile(appFolder / "assets/version", R"({"version":"17.5.0"})");
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"a weapon of no category", "assets/enums/Weapon.json",
         R"({"ODD": {"id": 9, "name": "odd", "category": "nowhere", "attackType": null, "allowedSpecs": null}})",
         "Invalid enum name: nowhere"},
        {"a weapon record without its price block", "assets/data.json", R"({"result": "OK", "weapons": [{"id": 20}]})",
         ""},
        {"an enumeration that is no JSON", "assets/enums/Armor.json", R"({"VEST": {"id": 1,)",
         "'enums/Armor.json' is not valid JSON"},
        {"a catalogue that is no JSON", "assets/data.json", "{ result: OK }", "'data.json' is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(appFolder / c.file, c.text);
        auto s = start();
        // Start does not map this model, so it is added here, before load(), for the loader to
        // find.
        s->factory->mapObject<GameItemsSpecModel>(s->factory->get<GameItemsSpecModel>());
        // Nothing catches it on the way: it reaches whatever runs the loader's tasks, in the app the handler of
        // uncaught errors.
        try {
            // Returning at all is the failure, whether with true or false. ADD_FAILURE records it
            // without throwing, so the handler below does not swallow it.
            s->load(http, tasks);
            ADD_FAILURE() << "the start-up went on";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        EXPECT_FALSE(s->initialized);
        // The next case must fail on its own file: a Weapon.json left behind would still raise the
        // error about "nowhere" while data.json is being tested.
        fs::remove(appFolder / c.file);
    }
}

} // namespace
} // namespace mrv
