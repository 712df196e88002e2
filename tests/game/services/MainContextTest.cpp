/*
 * Runs the main context over a headless runtime, an empty storage folder and the shipped factory
 * configuration, and checks what the start-up leaves in the factories and what becomes of uncaught
 * errors at different moments of the context's life. The context is resolved from `contexts`,
 * while its services are looked up in `own`, `models` and `views`. Loading goes on only while a
 * test polls the HTTP client and steps frames, so tests that need the loaded resources pump until
 * the holder has a locale model. Log lines are gathered through a replaced sink, which is put back
 * before they are examined.
 */
#include "game/contexts/MainContext.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "core/mvc/model/Model.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/commands/main/FailureCommands.hpp"
#include "game/commands/main/LoadMainResourcesCommand.hpp"
#include "game/commands/main/PoolCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/pool/PoolManagerModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/registration/Registration.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace mrv {
namespace {

namespace fs = std::filesystem;

/// The root factories as the engine leaves them, over a headless runtime and an empty storage folder.
struct MainContextFixture : testing::Test {
    // The process id keeps two test processes running at once out of each other's folder. Tests
    // within one process share the path, so it is emptied both before and after each of them.
    fs::path storage = fs::temp_directory_path() / ("mrv_main_" + std::to_string(::getpid()));
    // The factories are given the runtime, the HTTP client and the TCP service by reference, so
    // these three have to outlive the factories' mappings.
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<TcpService> tcp = std::make_unique<TcpService>();
    // The configuration files fill only `models`; the other factories get what they need by hand
    // in `SetUp` or from the context itself.
    std::shared_ptr<AppFactory> models = std::make_shared<AppFactory>(), views = std::make_shared<AppFactory>(),
                                ui = std::make_shared<AppFactory>(), contexts = std::make_shared<AppFactory>(),
                                own = std::make_shared<AppFactory>();
    std::shared_ptr<ContextViewContainer> lobby, game, mainLayer;
    // Resolved by the tests and not by `SetUp`, so that a test can first add or replace mappings,
    // such as `reportException`. It is null in `TearDown` when a test has already given the
    // context up.
    std::shared_ptr<IMainContext> context;

    void SetUp() override {
        // The registry is one shared instance and this runs before each test, so registering the
        // same classes again has to be harmless.
        registerClasses(ClassRegistry::instance());
        // Process ids come round again, and a folder left by a run that was cut short would turn
        // the first launch into a later one.
        fs::remove_all(storage);
        RuntimeOptions options;
        options.headless = true;
        options.storageFolder = storage;
        runtime = std::make_unique<Runtime>(options);
        // Both clocks are global pointers into this runtime, which is why `TearDown` sets them to
        // null before it destroys the runtime.
        Timer::setGlobalClock(&runtime->frameClock()); // as the start-up does
        setUiClock(&runtime->frameClock());            // as the engine does
        http = std::make_unique<HttpClient>(UrlPolicy{Runtime::appFolder()});
        // The shipped configuration: the common file, then the desktop one.
        for (const char* file : {"factoriesConfig.json", "factoriesConfig_desktop.json"}) {
            // A file that cannot be opened makes the parser throw, as does an absent
            // `modelFactory` section below, so the test fails here instead of running on half a
            // configuration.
            std::ifstream in(fs::path(MRV_SOURCE_DIR) / "content/app" / file);
            Json config = Json::parse(in);
            models->appendMappingConfig(config.at("modelFactory"));
        }
        // The factory is mapped into itself as a const reference, so what is built from it can
        // reach it through its const methods only.
        models->mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(*models)), "modelFactory");
        models->mapToValue(typeKey<Runtime>(), Value::ref(*runtime), "nativeStage");
        // The three containers share one class and, further down, one mapped interface, so only
        // the mapping names tell them apart.
        lobby = views->get<ContextViewContainer>();
        game = views->get<ContextViewContainer>();
        mainLayer = views->get<ContextViewContainer>();
        // What the engine maps for the views and their components.
        views->mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(*ui)), "uiFactory");
        views->mapObject<IContextViewContainer>(mainLayer, "mainViewContainer");
        views->mapObject<IContextViewContainer>(lobby, "lobbyViewContainer");
        views->mapObject<IContextViewContainer>(game, "gameViewContainer");
        ui->mapToValue(typeKey<Runtime>(), Value::ref(*runtime), "nativeStage");
        ui->mapObject<const Rect>(std::make_shared<const Rect>(Rect{0, 0, 800, 450}), "constantSize");
        // Only the main layer is put on the stage here; the lobby and game containers are handed
        // over unattached.
        runtime->stage().addChild(mainLayer->canvasPtr());
        // Mapped without a name, whereas the loop at the end maps the other four under the same
        // type with names. A plain request for an `AppFactory` therefore means `own`.
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*own));
        contexts->mapToValue(typeKey<std::string>(), std::string("https://x/privacy"), "privacyPolicyURL");
        contexts->mapToValue(typeKey<Runtime>(), Value::ref(*runtime), "nativeStage");
        contexts->mapToValue(typeKey<std::string>(), std::string("./assets/"), "baseAssetsPath");
        contexts->mapToValue(typeKey<std::string>(), std::string("17.5.0"), "latestAssetsVersion");
        contexts->mapObject<IContextViewContainer>(lobby, "lobbyViewContainer");
        contexts->mapObject<IContextViewContainer>(game, "gameViewContainer");
        // The context works with the very client the tests hold, so a test's `http->poll()` is
        // what moves the context's requests on.
        contexts->mapToValue(typeKey<HttpClient>(), Value::ref(*http));
        contexts->mapToValue(typeKey<TcpService>(), Value::ref(*tcp));
        // The element type is deduced from the first entry, the only one that spells out
        // `std::pair`; the bare braces after it are converted to that type.
        for (auto [name, f] : {std::pair{"uiFactory", ui},
                               {"viewFactory", views},
                               {"modelFactory", models},
                               {"contextFactory", contexts}})
            contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*f), name);
    }
    /// The start-up up to the lobby: the main resources, then the pools, which bring the socket communicator.
    void startToTheLobby() {
        // This has to come first: `SetUp` maps nothing into `own`, and it is the new context that
        // puts the resource holder there for the next line.
        context = contexts->get<IMainContext>();
        auto holder = own->get<IMainResourceModel>();
        context->executeCommand(classKey<LoadMainResourcesCommand>());
        // A fatal assertion in this helper returns from the helper alone; the calling test records
        // the failure and carries on with its next statement.
        ASSERT_TRUE(test::pumpUntil([&] { return holder->localeModel() != nullptr; },
                                    [&] {
                                        http->poll();
                                        runtime->frameFor(0.001, false);
                                    }));
        // The prop templates are content of their own; the pools need only the three records they are built from.
        if (!contexts->hasValueMappingForType(classKey<ISocketCommunicatorModel>())) {
            // Three records are enough: the bodies `char` and `explosive`, with no shapes, and the
            // compound `ragdoll`, with no bodies.
            models->mapToValue(typeKey<JsonKind>(), Json::parse(R"({
            "bodies": [{"id": "char", "type": "dynamic", "shapes": []}, {"id": "explosive", "type": "dynamic", "shapes": []}],
            "compounds": [{"id": "ragdoll", "bodies": []}]})"),
                               "interObjectsPhysJson");
            // The pool manager may have been built before the record mapping existed, so its
            // dependencies are injected again before the command makes the pools from them.
            models->injectDependencies(*own->get<IPoolManagerModel>());
            context->executeCommand(classKey<CreateCommonObjectsPoolsCommand>());
        }
        ASSERT_TRUE(contexts->hasValueMappingForType(classKey<ISocketCommunicatorModel>()));
    }
    // The order follows who refers to whom: the context is disposed while its services still
    // exist, then the factories drop their mappings, and only then do the objects mapped by
    // reference go. The runtime comes last because the clocks point into it. Some tests have
    // already cleared the factories, so clearing twice has to work.
    void TearDown() override {
        // Disposing ends what the models hold, such as the in-process server's own factory.
        if (context) context->dispose();
        context.reset();
        for (auto& f : {own, contexts, ui, views, models})
            f->clear();
        http.reset();
        tcp.reset();
        Timer::setGlobalClock(nullptr);
        setUiClock(nullptr);
        runtime.reset();
        fs::remove_all(storage);
    }
};

// The mappings appear in two stages. Resolving the context brings the resource holder and the
// preloader; the rest is checked only after the load command has finished its work.
TEST_F(MainContextFixture, FirstStageMapsTheServicesAndLoadingStartsTheSecond) {
    context = contexts->get<IMainContext>();
    ASSERT_TRUE(own->hasValueMappingForType(classKey<IMainResourceModel>()));
    ASSERT_TRUE(views->hasValueMappingForType(classKey<IPreloaderModelImmutable>()));
    auto holder = own->get<IMainResourceModel>();
    EXPECT_FALSE(holder->localeModel()) << "uninjected until the loading is done";
    auto app = own->get<IAppModel>();
    EXPECT_EQ(app->getFilePath("x"), Runtime::appFolder() / "x");

    // The command only starts the loading. A locale model in the holder is the sign that it is
    // done, so the checks below have to wait for the pump.
    context->executeCommand(classKey<LoadMainResourcesCommand>());
    ASSERT_TRUE(test::pumpUntil([&] { return holder->localeModel() != nullptr; },
                                [&] {
                                    http->poll();
                                    runtime->frameFor(0.001, false);
                                }));
    EXPECT_FALSE(app->loadAssetsFromStorage()) << "the shipped assets are current";
    EXPECT_TRUE(own->hasValueMappingForType(classKey<ISaveModel>(), "localSaveModel"));
    EXPECT_TRUE(contexts->hasValueMappingForType(classKey<IGameServicesModel>()));
    EXPECT_TRUE(views->hasValueMappingForType(classKey<ILocaleModelImmutable>()));
    EXPECT_FALSE(contexts->hasValueMappingForType(classKey<IAdsModel>())) << "ads are off";
    EXPECT_FALSE(holder->localeModel()->get("alert_common_ok").empty()) << "the shipped texts are in";
    EXPECT_TRUE(own->get<IGameItemsSpecModel>()->data()) << "the item catalogue is filled";
    EXPECT_TRUE(models->hasValueMappingForType(classKey<IChatModelImmutable>())) << "the chat, read-only, for models";
}

// The offer list fails while the start-up is still under way, and so the error ends the run. An
// error raised once the resources are loaded leaves the app running, as a later test shows.
TEST_F(MainContextFixture, AnOfferListThatCannotBeMadeStopsTheStartUpAsAnUncaughtError) {
    // A configuration that names a class of another kind for the offer list.
    models->mapToType(classKey<ISpecialOfferListModel>(), classKey<AlertModel>());
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it has to be replaced before that
    // vector goes out of scope.
    setLogSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    // Resolved only now, so that the wrong mapping is in place before the context asks for its
    // offer list.
    context = contexts->get<IMainContext>();
    context->executeCommand(classKey<LoadMainResourcesCommand>());
    // The result is not asserted on the spot: a wait that runs out shows as the failed
    // `isQuitting` check below, after the sink has been put back.
    test::pumpUntil([&] { return runtime->isQuitting(); },
                    [&] {
                        http->poll();
                        runtime->frameFor(0.001, false);
                    });
    resetLogSink();
    EXPECT_TRUE(runtime->isQuitting()) << "the error is not caught on the way";
    // The error prefix and the class name have to stand in the same line; two separate lines that
    // hold one each do not count.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("Uncaught error") != std::string::npos &&
                                      l.find("SpecialOfferListModel") != std::string::npos;
                           }),
              lines.end());
    EXPECT_FALSE(contexts->hasValueMappingForType(classKey<ISpecialOfferListModel>()));
}

TEST_F(MainContextFixture, FromEmptyStorageTheStartUpReachesTheLobbylessState) {
    std::vector<std::string> lines;
    // Installed before the start-up because the line about the lobby is logged on the way there.
    // The owner is put in front, so the later search has to match both the owner and the whole
    // text.
    setLogSink([&](std::string_view owner, std::string_view text) {
        lines.push_back(std::string(owner) + ": " + std::string(text));
    });
    startToTheLobby();
    resetLogSink();
    EXPECT_TRUE(contexts->hasValueMappingForType(classKey<ISocketCommunicatorModel>()))
        << "the pools bring the socket communicator";
    EXPECT_TRUE(models->hasPoolForType(classKey<IWorldPhysicsModel>()));
    // The six player bodies match the six user skins counted at the end of this test.
    EXPECT_EQ(models->getPoolCapacity(classKey<IPlayerBodyModel>()), 6);
    auto app = own->get<IAppModel>();
    EXPECT_EQ(app->currentMapId(), 0);
    EXPECT_NE(context->lobbyContext(), nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MainContext: Lobby context created"), lines.end())
        << "the initial launch asked for the lobby";
    EXPECT_TRUE(own->hasValueMappingForType(classKey<IAlertModel>()));
    EXPECT_TRUE(contexts->hasValueMappingForType(classKey<IVideoLimitModel>()));
    EXPECT_FALSE(contexts->hasValueMappingForType(classKey<IAdsModel>())) << "ads are off on desktop";

    // Skins that finish loading after the map was cleared again start no round.
    own->get<IPoolManagerModel>()->createUserSkinsUI(*ui);
    // Ten frames of 0.016, or 0.16 in all, are stepped before the check, so that a round started
    // by a finished skin would have had time to show.
    for (int i = 0; i < 10; ++i)
        runtime->frameFor(0.016, false);
    EXPECT_EQ(own->get<IPoolManagerModel>()->totalUserSkinsCreated(), 6);
    EXPECT_EQ(context->gameContext(), nullptr);
}

} // namespace
} // namespace mrv

namespace mrv {
namespace {

// With no `reportException` mapped, the first error after the loading opens an alert, and later
// ones leave that alert as it is.
TEST_F(MainContextFixture, TheFirstUncaughtErrorIsShownWithItsTraceOnTheClipboard) {
    context = contexts->get<IMainContext>();
    auto holder = own->get<IMainResourceModel>();
    // This stops short of the pools on purpose: loaded resources are enough for an error to be
    // shown instead of ending the run.
    context->executeCommand(classKey<LoadMainResourcesCommand>());
    ASSERT_TRUE(test::pumpUntil([&] { return holder->localeModel() != nullptr; },
                                [&] {
                                    http->poll();
                                    runtime->frameFor(0.001, false);
                                }));
    auto alerts = own->get<IAlertModel>();
    // Only the first error gets the alert, so one raised during the start-up would have taken the
    // place of "boom".
    ASSERT_FALSE(alerts->isShown()) << "the start-up itself raised no error";
    // Emptied first, so that whatever is found on the clipboard later must have been put there by
    // the error handling.
    runtime->setClipboard("");
    // `guarded` catches what the function throws and passes it to the runtime's uncaught-error
    // handler, so the exception does not reach the test.
    runtime->guarded([] { throw std::runtime_error("boom"); });
    runtime->guarded([] { throw std::runtime_error("second"); });
    ASSERT_TRUE(alerts->isShown());
    EXPECT_NE(alerts->alertVo()->text()->find("boom"), std::string::npos) << "only the first error is shown";
    EXPECT_EQ(alerts->alertVo()->title(), holder->localeModel()->get("alert_common_error_title"));
    EXPECT_TRUE(alerts->alertVo()->smallText());
    EXPECT_FALSE(runtime->clipboard().empty()) << "the stack trace is on the clipboard";
    EXPECT_FALSE(runtime->isQuitting()) << "the app runs on after an uncaught error";
}

TEST_F(MainContextFixture, WithReportingOnTheFirstErrorGoesToTheSupportServiceWhileOnline) {
    test::LoopbackHttpServer support{[](const test::HttpTestRequest&) {
        return test::HttpTestResponse{200, {}, R"({"result":"OK"})", {}, 0};
    }};
    // Mapped before the helper runs, because the helper is what resolves the context.
    contexts->mapToValue(typeKey<bool>(), true, "reportException");
    startToTheLobby();
    auto alerts = own->get<IAlertModel>();
    auto httpModel = own->get<IHTTPCommunicatorModel>();
    httpModel->setBaseURL(APIServerBaseURLVo().setId(9).setURL(support.url("")));
    // The new address asks for the server list first; a report is dropped while an answer is awaited.
    ASSERT_TRUE(test::pumpUntil([&] { return !httpModel->isWaitingForResponse(); }, [&] { http->poll(); }));
    // The change of address has already brought requests of its own, so the report is recognised
    // by the count going up from here and not by an absolute number.
    const std::size_t before = support.requests().size();
    auto user = own->get<IUserModel>();
    user->setId(42);

    // Online, the first uncaught error is reported for the player's current mode, and only the first.
    own->get<INetworkMonitorModel>()->setForceStatusChange(true);
    own->get<IAppModel>()->setSelectedMod(&Mod::CAREER);
    runtime->guarded([] { throw std::runtime_error("boom"); });
    ASSERT_TRUE(test::pumpUntil([&] { return support.requests().size() > before; }, [&] { http->poll(); }));
    runtime->guarded([] { throw std::runtime_error("second"); });
    // That nothing is sent can only be checked over a bounded wait; twenty polls give a second
    // report the chance to go out.
    for (int i = 0; i < 20; ++i)
        http->poll();
    ASSERT_EQ(support.requests().size(), before + 1) << "a second error is not reported";
    EXPECT_FALSE(alerts->isShown()) << "with reporting on, nothing is shown";
    const test::HttpTestRequest sent = support.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/service/support");
    // `rfind` with position 0 looks at the start only, so this is a prefix test. The decoding loop
    // starts at 5, the length of `json=`.
    ASSERT_EQ(sent.body.rfind("json=", 0), 0u) << sent.body;
    std::string text;
    // Undoes the form encoding: `%7B` becomes `{` and `+` becomes a space. The extra step of 2 and
    // the loop's own step together pass over the three characters of an escape. A `%` with fewer
    // than two characters after it is copied as it is.
    for (std::size_t i = 5; i < sent.body.size(); ++i) {
        if (sent.body[i] == '%' && i + 2 < sent.body.size()) {
            text += char(std::stoi(sent.body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += sent.body[i] == '+' ? ' ' : sent.body[i];
        }
    }
    std::optional<Json> report = parseJson(text);
    ASSERT_TRUE(report) << text;
    // An absent `userId` reads as 0, which is not 42, so leaving the field out fails like a wrong
    // value.
    EXPECT_EQ(report->value("userId", 0), 42);
    EXPECT_EQ(report->value("mod", 0), Mod::CAREER.id());
    EXPECT_FALSE(report->value("description", "").empty()) << "the stack trace";
    EXPECT_EQ(report->value("bugType", 0), 5);
}

// Reporting is on and the network is up, so the disposal alone can be what keeps the error from
// being sent.
TEST_F(MainContextFixture, AnErrorWhileTheGameShutsDownIsOnlyLogged) {
    contexts->mapToValue(typeKey<bool>(), true, "reportException");
    startToTheLobby();
    own->get<INetworkMonitorModel>()->setForceStatusChange(true);
    // Moving the pointer out leaves the fixture's `context` null, so `TearDown` does not dispose
    // it again. `ended` keeps the disposed context alive, which makes this the case of a context
    // that is disposed but not yet destroyed.
    const std::shared_ptr<IMainContext> ended = std::move(context);
    ended->dispose();
    std::vector<std::string> lines;
    // Installed after the disposal, so the single line expected below can come from the late error
    // alone.
    setLogSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    EXPECT_NO_THROW(runtime->guarded([] { throw std::runtime_error("late"); })) << "the handler raises nothing itself";
    resetLogSink();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Uncaught error: late", 0), 0u) << lines[0];
    EXPECT_FALSE(runtime->isQuitting());
}

// A context that is gone leaves the runtime's errors to the runtime's own handler, which logs them and ends the run
// with a failure, instead of a handler that calls into the dead context.
TEST_F(MainContextFixture, AfterTheContextIsDestroyedErrorsGoToTheRuntimesOwnHandler) {
    startToTheLobby();
    context->dispose();
    // The pointer taken out is a temporary that dies at the end of this statement; the weak
    // pointer then tells whether something else still holds the context.
    const std::weak_ptr<IMainContext> gone = std::exchange(context, nullptr);
    // The factories must not keep the context alive through what they hold, so they are cleared
    // here already and not just in `TearDown`.
    for (auto& f : {own, contexts, ui, views, models})
        f->clear();
    // Fatal, because the rest proves something only if the context has really been destroyed.
    ASSERT_TRUE(gone.expired());
    std::vector<std::string> owners;
    setLogSink([&](std::string_view owner, std::string_view text) {
        // Other lines are passed over and just the owner is kept: it names the handler that took
        // the error.
        if (text.rfind("Uncaught error: late", 0) == 0) owners.emplace_back(owner);
    });
    runtime->guarded([] { throw std::runtime_error("late"); });
    resetLogSink();
    EXPECT_EQ(owners, std::vector<std::string>{"Runtime"});
    EXPECT_TRUE(runtime->isQuitting());
}

// A handler that another context installed after this one keeps the runtime's errors when this one is destroyed.
TEST_F(MainContextFixture, AContextDestroyedAfterAnotherTookTheErrorsLeavesThemToTheOther) {
    startToTheLobby();
    std::vector<std::string> taken;
    // This replaces the handler in force since the start-up. It is given the bare message, without
    // the "Uncaught error: " that the log lines carry.
    runtime->setUncaughtErrorHandler([&](const std::string& message, const std::string&) { taken.push_back(message); });
    context->dispose();
    const std::weak_ptr<IMainContext> gone = std::exchange(context, nullptr);
    for (auto& f : {own, contexts, ui, views, models})
        f->clear();
    ASSERT_TRUE(gone.expired());
    runtime->guarded([] { throw std::runtime_error("late"); });
    EXPECT_EQ(taken, std::vector<std::string>{"late"});
    // The runtime's own handler would have ended the run, so a runtime that goes on shows that the
    // destroyed context did not bring that handler back.
    EXPECT_FALSE(runtime->isQuitting());
    runtime->resetUncaughtErrorHandler(); // `taken` goes with the test
}

/// A child that raises an error through the runtime as it leaves the context.
class RaisingOnRemoval final : public AbstractModel {
public:
    explicit RaisingOnRemoval(Runtime& runtime)
        : runtime_(runtime) {}
    // The error is thrown inside `guarded`, so it goes to the uncaught-error handler and does not
    // break out of the disposal that is removing this child.
    void removedFromHierarchy() override {
        runtime_.guarded([] { throw std::runtime_error("while disposing"); });
    }

private:
    // Not owned: the runtime has to outlive this child, which holds because the fixture destroys
    // it after the context and the factories.
    Runtime& runtime_;
};

/// The first uncaught error reported to the support service (true) or shown in an alert (false).
class MainContextDisposal : public MainContextFixture, public testing::WithParamInterface<bool> {};

// An error that arrives while the context is being disposed is only logged: the context's own children leave it
// last, after its command table, through which the report and the alert would run, has gone.
TEST_P(MainContextDisposal, AnErrorWhileTheContextIsDisposedIsOnlyLogged) {
    // The flag is mapped in both runs, so `false` is an explicit choice of the alert and not just
    // an absent mapping.
    contexts->mapToValue(typeKey<bool>(), GetParam(), "reportException");
    startToTheLobby();
    own->get<INetworkMonitorModel>()->setForceStatusChange(true);
    context->add(std::make_shared<RaisingOnRemoval>(*runtime));
    std::vector<std::string> lines;
    // Installed before the disposal this time, because the error comes from within it. The count
    // of one therefore also shows that disposing logs nothing else.
    setLogSink(
        [&](std::string_view owner, std::string_view text) { lines.emplace_back(fmt::format("{}: {}", owner, text)); });
    // Keeps the context alive past its disposal, so that `isDisposed` can still be asked, and
    // leaves nothing for `TearDown` to dispose.
    const std::shared_ptr<IMainContext> ended = std::move(context);
    EXPECT_NO_THROW(ended->dispose());
    resetLogSink();
    EXPECT_TRUE(ended->isDisposed());
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("MainContext: Uncaught error: while disposing", 0), 0u) << lines[0];
    EXPECT_FALSE(runtime->isQuitting());
}

// `testing::Bool()` yields false and true, so the test runs once with the alert and once with the
// report.
INSTANTIATE_TEST_SUITE_P(ReportOrAlert, MainContextDisposal, testing::Bool());

TEST_F(MainContextFixture, TheRecordAndChatPoolsAreFilledAtStart) {
    startToTheLobby();
    struct Case {
        TypeKey type;
        int count;
    };
    // Capacity and instance count are compared with the same number: the pools are not just
    // allowed to grow that far but are full before the first use.
    for (const Case& c : {Case{classKey<ExplosionHitVo>(), 20}, Case{classKey<ShotVo>(), 50},
                          Case{classKey<ChatUnitVo>(), 40}, Case{classKey<ShortUserVo>(), 100},
                          Case{classKey<IChatUnitModel>(), 40}, Case{classKey<IShortUserModel>(), 100}}) {
        ASSERT_TRUE(models->hasPoolForType(c.type)) << c.type->displayName();
        EXPECT_EQ(models->getPoolCapacity(c.type), c.count) << c.type->displayName();
        EXPECT_EQ(models->getPoolInstanceCount(c.type), c.count) << c.type->displayName() << " filled";
    }
    auto shot = models->get<ShotVo>();
    ASSERT_TRUE(shot) << "a shot record from its pool";
    // Still 50 with one record taken out, so the instance count includes the records in use and is
    // not the number of idle ones.
    EXPECT_EQ(models->getPoolInstanceCount(classKey<ShotVo>()), 50);
}

TEST_F(MainContextFixture, ALostConnectionSignsOutAndAbandonsTheWaitingRequest) {
    test::LoopbackHttpServer api{[](const test::HttpTestRequest&) {
        return test::HttpTestResponse{200, {}, R"({"result":"OK"})", {}, 2000};
    }};
    startToTheLobby();
    // The chat's limits equal the capacities of the pools for its unit and short user models, so
    // the two have to be changed together.
    EXPECT_EQ(own->get<IChatModel>()->maxUnitCount(), models->getPoolCapacity(classKey<IChatUnitModel>()));
    EXPECT_EQ(own->get<IChatModel>()->maxShortUserCount(), models->getPoolCapacity(classKey<IShortUserModel>()));
    auto httpModel = own->get<IHTTPCommunicatorModel>();
    httpModel->setBaseURL(APIServerBaseURLVo().setId(9).setURL(api.url("")));
    auto app = own->get<IAppModel>();
    httpModel->sendRequest("/service/zones");
    ASSERT_TRUE(httpModel->isWaitingForResponse());
    // Set by hand so that the disconnect has a lock to release.
    app->setLocked(true);

    auto socket = own->get<ISocketCommunicatorModel>();
    // The message is dispatched directly, which plays a lost connection without one ever being
    // opened.
    socket->dispatchMessage(SocketCommunicatorModelMessage::DISCONNECT, {}, true);
    EXPECT_FALSE(httpModel->isWaitingForResponse()) << "no answer is read after a lost connection";
    EXPECT_FALSE(app->locked());
    // Polling goes on for a while to show that nothing arriving late brings the waiting state
    // back.
    for (int i = 0; i < 20; ++i)
        http->poll();
    EXPECT_FALSE(httpModel->isWaitingForResponse());
}

// The context exists but its load command has not run, so there is no locale model yet and the
// error ends the run instead of opening an alert.
TEST_F(MainContextFixture, AnErrorBeforeTheMainResourcesEndsTheProgramWithAFailure) {
    context = contexts->get<IMainContext>();
    runtime->guarded([] { throw std::runtime_error("early"); });
    EXPECT_TRUE(runtime->isQuitting());
}

} // namespace
} // namespace mrv
