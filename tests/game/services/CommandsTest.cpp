/*
 * Runs the application commands against a real factory and context and checks the models they
 * change. Three tests at the top need no fixture and cover version strings, the command list and
 * preloader progress. The fixture maps the flags and numbers first, then creates the app model and
 * the context; each later test maps the further models its commands work on and runs those
 * commands by class key. Clocks, ads and the phone side are replaced by local objects mapped by
 * reference, so a test controls time and platform events itself.
 */
#include "core/factory/ClassRegistry.hpp"
#include "core/mvc/context/AbstractContext.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/commands/common/AdsCommands.hpp"
#include "game/commands/main/AssetVersion.hpp"
#include "game/commands/main/DebugSettingCommands.hpp"
#include "game/commands/main/FailureCommands.hpp"
#include "game/commands/main/LifecycleCommands.hpp"
#include "game/commands/main/NetworkCommands.hpp"
#include "game/commands/main/PreloaderCommands.hpp"
#include "game/commands/main/PrivacyPolicyCommands.hpp"
#include "game/commands/main/ServerErrorCommands.hpp"
#include "game/commands/main/UserAndPollingCommands.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/commandList/CommandDataListVo.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/data/Digest.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/WallTimers.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Each component is compared with its counterpart alone, and one lower component is enough. So
// "18.0.0" is older than "17.5.0" because 0 < 5 in second place, while "18.6.1" is not, as none of
// its parts is lower. "9.9.9" against "10.0.0" shows that parts compare as numbers, not text. A
// missing or non-numeric part, as in "17.5" or "17.x.1", does not make a version older here.
TEST(AssetVersion, AnyLowerComponentIsOlder) {
    struct Case {
        const char* stored;
        const char* latest;
        bool older;
    };
    for (Case c : {Case{"17.5.0", "17.5.0", false}, Case{"17.4.9", "17.5.0", true}, Case{"18.0.0", "17.5.0", true},
                   Case{"17.5", "17.5.0", false}, Case{"17.x.1", "17.5.0", false}, Case{"9.9.9", "10.0.0", true},
                   Case{"17.5.0", "17.5.1", true}, Case{"17.10.0", "17.9.9", true}, Case{"18.6.1", "17.5.0", false}})
        EXPECT_EQ(assetVersionIsOlder(c.stored, c.latest), c.older) << c.stored << " vs " << c.latest;
    // Empty parts, letters, spaces and path characters are all refused, even where the string
    // starts like a valid version.
    for (const char* bad : {"", "1..2", ".1", "1.", "1.2/../x", "17.5.0a", "17 5"})
        EXPECT_FALSE(isAssetVersion(bad)) << bad;
    EXPECT_TRUE(isAssetVersion("17.5.0"));
    EXPECT_EQ(versionOfFile(R"({"version":"17.5.0"})"), "17.5.0");
    EXPECT_FALSE(versionOfFile(R"({"version":"../../x"})")) << "an invalid version file counts as missing";
    EXPECT_FALSE(versionOfFile(R"(["17.5.0"])"));
    // The marker is the decimal text of the number behind a two-byte length, high byte first: 1234
    // has four digits, hence 0, 4 and then the digits as characters.
    EXPECT_EQ(copySuccessMarker(1234), (std::vector<unsigned char>{0, 4, '1', '2', '3', '4'}));
}

TEST(CommandDataListVo, ReadsEntriesAndRegistersTheKnownOnes) {
    ClassRegistry& registry = ClassRegistry::instance();
    // Registered under the full name because the list puts the package prefix before className:
    // the entry holds only "main.SetPreloaderStateCommand".
    registry.add<SetPreloaderStateCommand>("com.tarvo.mrv.commands.main.SetPreloaderStateCommand");
    // Of the three entries only the second can be registered: the first names a class the registry
    // does not know, and the third has a class but no alias. That is why registerAliases returns
    // 1.
    Json file{{"commands",
               {{{"contextType", "common"}, {"description", "d"}, {"alias", "x_missing"}, {"className", "common.Nope"}},
                {{"contextType", "main"},
                 {"description", "Sets main state to preloader state. Params: none"},
                 {"alias", "preloader_state_set"},
                 {"className", "main.SetPreloaderStateCommand"}},
                {{"contextType", "game"}, {"className", "main.SetPreloaderStateCommand"}}}}};
    CommandDataListVo list(file, registry);
    ASSERT_EQ(list.list().size(), 3u);
    // The file says "common" for this entry, yet it reads back as "lobby"; "game" in the third
    // entry is kept as written.
    EXPECT_EQ(list.list()[0].contextType(), "lobby");
    EXPECT_EQ(list.list()[0].qualifiedName(), "com.tarvo.mrv.commands.common.Nope");
    EXPECT_EQ(list.list()[0].commandClass(), nullptr);
    EXPECT_EQ(list.list()[2].contextType(), "game");
    EXPECT_EQ(list.registerAliases(registry), 1) << "entries without a class or an alias are skipped";
    EXPECT_EQ(registry.findByAlias("preloader_state_set"), classKey<SetPreloaderStateCommand>());
    EXPECT_EQ(registry.findByAlias("x_missing"), nullptr);
    // An array in place of the expected object gives an empty list, not an exception.
    EXPECT_EQ(CommandDataListVo(Json::array(), registry).list().size(), 0u);
}

TEST(PreloaderModel, ProgressIsAlwaysAnnouncedAndEndsClearTheText) {
    PreloaderModel model;
    int sent = 0;
    model.addMessageListener(PreloaderModelMessage::PROGRESS_CHANGED, [&](IMessage&) { ++sent; });
    // The second call sets the value already held and still sends a message, so two are counted. A
    // progress between the ends leaves the text in place.
    model.setMessage("loading").setProgress(0.5).setProgress(0.5);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(model.message(), "loading");
    // Both ends of the range, 1 here and 0 below, remove the text, so a message set just before
    // setProgress(0) is lost.
    model.setProgress(1);
    EXPECT_FALSE(model.message());
    model.setMessage("x").setProgress(0);
    EXPECT_FALSE(model.message());
}

class ServicesTestContext final : public AbstractContext {};

struct CommandFixture : testing::Test {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<AppModel> app;
    std::shared_ptr<ServicesTestContext> context;

    // The order matters: the factory and the named values are mapped before the app model is
    // created from them, and the model is mapped under both interfaces so that commands and tests
    // share one instance.
    void SetUp() override {
        factory->mapObject<IAppFactory>(factory);
        factory->mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(*factory)), "modelFactory");
        factory->mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            factory->mapToValue(typeKey<bool>(), false, flag);
        app = factory->get<AppModel>();
        factory->mapObject<IAppModel>(app);
        factory->mapObject<IAppModelImmutable>(app);
        context = factory->get<ServicesTestContext>();
        context->addModel(app);
    }
    void TearDown() override { factory->clear(); }
    // Returns what the context reports about running the command, not whether the command achieved
    // anything. Exceptions from a command pass through.
    bool run(TypeKey command, Value data = {}) { return context->executeCommand(command, data); }
};

TEST_F(CommandFixture, MainResourceHolderAnnouncesItsInjections) {
    // Injection is switched off only while the holder is created, so that the listeners can be in
    // place before its first injection. It is switched on again at once because the setting
    // belongs to the whole factory.
    factory->autoInjectDependencies(false);
    auto holder = factory->get<MainResourceModel>();
    factory->autoInjectDependencies(true);
    // The listeners below sit on the context, not on the holder, so the holder must be added first
    // for its messages to arrive there.
    context->addModel(holder);
    std::vector<std::string> heard;
    for (auto* t : {&ResourcesModelMessage::INITIALIZED, &MainResourceModelMessage::SECOND_INJECTION})
        context->addMessageListener(*t, [&](IMessage& m) { heard.push_back(std::string(m.type().name())); });
    EXPECT_TRUE(heard.empty()) << "created uninjected";
    // The first pass announces INITIALIZED and leaves the holder incomplete. The second and third
    // passes each announce SECOND_INJECTION, so that message can come more than once.
    factory->injectDependencies(*holder);
    EXPECT_FALSE(holder->allDependenciesInjected());
    factory->injectDependencies(*holder);
    factory->injectDependencies(*holder);
    EXPECT_EQ(heard, (std::vector<std::string>{"INITIALIZED", "SECOND_INJECTION", "SECOND_INJECTION"}));
}

TEST_F(CommandFixture, PreloaderStateOnlyFromNothingOrTheLobby) {
    auto state = factory->get<StateModel>();
    factory->mapObject<IStateModel>(state);
    run(classKey<SetPreloaderStateCommand>());
    // States are compared by address: the model points at the shared state objects instead of
    // holding copies.
    EXPECT_EQ(state->currentState(), &MainState::PRELOADER);
    // From GAME the command has no effect and raises no error, so the state remains GAME. From
    // LOBBY it works again.
    state->setCurrentState(MainState::GAME);
    run(classKey<SetPreloaderStateCommand>());
    EXPECT_EQ(state->currentState(), &MainState::GAME);
    state->setCurrentState(MainState::LOBBY);
    run(classKey<SetPreloaderStateCommand>());
    EXPECT_EQ(state->currentState(), &MainState::PRELOADER);
}

TEST_F(CommandFixture, ConsoleSettingCommands) {
    auto settings = factory->get<SettingsModel>();
    factory->mapObject<ISettingsModel>(settings);
    run(classKey<SetMultiTeamBotCountCommand>(), Json{{"value", 7}});
    // The request for 7 is cut to 5, while 0 below is accepted as it is.
    EXPECT_EQ(app->multiTeamBotCount(), 5);
    run(classKey<SetMultiTeamBotCountCommand>(), Json{{"value", 0}});
    EXPECT_EQ(app->multiTeamBotCount(), 0);
    run(classKey<SetSingleTeamBotCountCommand>(), Json{{"value", 2}});
    EXPECT_EQ(app->singeTeamBotCount(), 2);
    run(classKey<SetContestMaxUserCountCommand>(), Json{{"value", 12}});
    EXPECT_EQ(app->contestMaxUserCount(), 12);
    // The flags arrive as strings, not as JSON booleans, and letter case counts: "true" switches a
    // flag on, "TRUE" does not.
    run(classKey<SetBotCanMoveCommand>(), Json{{"value", "TRUE"}});
    EXPECT_FALSE(settings->botCanMove());
    run(classKey<SetBotCanAttackCommand>(), Json{{"value", "true"}});
    EXPECT_TRUE(settings->botCanAttack());
    run(classKey<ShowOrHideVisualsCommand>(), Json{{"show", "True"}});
    EXPECT_FALSE(settings->showVisuals()) << "the comparison is exact";

    // The client and the key are mapped before the communicator model is created, since the
    // factory supplies them to it.
    HttpClient client{UrlPolicy{".", false}};
    factory->mapToValue(typeKey<HttpClient>(), Value::ref(client));
    factory->mapToValue(typeKey<std::string>(), std::string("k"), "leadersAuthKey");
    auto http = factory->get<HTTPCommunicatorModel>();
    factory->mapObject<IHTTPCommunicatorModel>(http);
    run(classKey<SetAPIServerURLCommand>(), Json{{"value", "http_127.0.0.1_8080"}});
    EXPECT_EQ(http->apiServerBaseURL().url(), "http://127.0.0.1:8080");
    EXPECT_EQ(http->apiServerBaseURL().id(), 999);
    EXPECT_EQ(http->apiServerBaseURL().type(), &APIServerType::CUSTOM);

    EXPECT_EQ(customApiAddress("http_127.0.0.1_8080"), "http://127.0.0.1:8080");
    EXPECT_EQ(customApiAddress("localhost"), "localhost");
    EXPECT_EQ(customApiAddress("https_host"), "https://host");
    EXPECT_EQ(customApiAddress("http_a_1_b"), "http://a:1_b");
}

TEST_F(CommandFixture, LifecycleAndPrivacyGate) {
    int active = 0, maps = 0;
    app->addMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, [&](IMessage&) { ++active; });
    app->addMessageListener(AppModelMessage::APP_MAP_CHANGED, [&](IMessage&) { ++maps; });
    // Only a real change is announced: the first call switches the app to inactive, the second
    // changes nothing, and activation switches it back, which makes two messages.
    run(classKey<DeactivateCommand>());
    run(classKey<DeactivateCommand>());
    run(classKey<ActivateCommand>());
    EXPECT_EQ(active, 2);
    run(classKey<InitialLaunchCommand>());
    EXPECT_EQ(maps, 1) << "sent although the map id already was 0";
    EXPECT_TRUE(run(classKey<CallGarbageCollector>()));

    auto settings = factory->get<SettingsModel>();
    factory->mapObject<ISettingsModel>(settings);
    factory->mapObject<ISettingsModelImmutable>(settings);
    auto guard = factory->get<PrivacyPolicyAcceptedGuards>();
    EXPECT_TRUE(guard->allows()) << "no consent asked for";
    // Mapping a new value does not alter the app model already created, so the model is injected
    // again on the next line. The guard is the same instance throughout and gives a fresh answer
    // on each call.
    factory->mapToValue(typeKey<bool>(), true, "gdprEnabled");
    factory->injectDependencies(*app);
    EXPECT_FALSE(guard->allows());
    run(classKey<AcceptPrivacyPolicyCommand>());
    EXPECT_TRUE(guard->allows());

    factory->mapToValue(typeKey<std::string>(), std::string("file:///etc/passwd"), "privacyPolicyURL");
    // True means only that the command ran. The file address is turned down inside the command and
    // does not make it fail.
    EXPECT_TRUE(run(classKey<OpenPrivacyPolicyCommand>())) << "refused without opening anything";
}

TEST_F(CommandFixture, DisconnectionAndMaintenance) {
    app->setIsLoggedInToAPI(true).setIsLoggedInToSocket(true).setIsCreatingContest(true);
    run(classKey<HandleSocketDisconnectCommand>());
    EXPECT_FALSE(app->isLoggedInToAPI() || app->isLoggedInToSocket() || app->isCreatingContest());

    int restarts = 0;
    app->addMessageListener(AppModelMessage::SOCKET_RESTART_DELAY_UPDATED, [&](IMessage&) { ++restarts; });
    struct Case {
        Json body;
        int expected;
    };
    // 90.7 is cut to 90, not rounded to 91. A result of "ERROR" discards the 45, and zero or
    // negative delays are discarded too; these cases all fall back to 30. A missing result counts
    // like "OK".
    for (const Case& c :
         {Case{Json{{"delaySeconds", 90.7}}, 90}, Case{Json{{"delaySeconds", 30}, {"result", "OK"}}, 30},
          Case{Json{{"delaySeconds", 45}, {"result", "ERROR"}}, 30}, Case{Json{{"delaySeconds", 0}}, 30},
          Case{Json{{"delaySeconds", -5}}, 30}}) {
        run(classKey<HandlePrepareForMaintenanceCommand>(), Json{{"response", c.body}});
        EXPECT_EQ(app->socketServerRestartInSec(), c.expected) << c.body.dump();
    }
    // Five commands ran but only two changed the value: first to 90, then to 30. The last three
    // set 30 again and are not announced.
    EXPECT_EQ(restarts, 2);
    // The context does not swallow the exception, so it reaches whoever ran the command.
    EXPECT_THROW(run(classKey<DebugThrowUnhandledErrorCommand>()), std::runtime_error);

    Json report = supportReportJson({42, "at a()\nat b()", 0, 0});
    EXPECT_EQ(report.at("bugType"), 5);
    EXPECT_EQ(report.at("os"), "Desktop");
    EXPECT_EQ(report.at("profileId"), 0);
    // The hash is the SHA-1 of the stack text alone, line break included, so reports with the same
    // stack share a hash.
    EXPECT_EQ(report.at("hash"), sha1Hex(std::string_view("at a()\nat b()")));
}

TEST_F(CommandFixture, UnknownSocketActionShowsThePlainWarningAlert) {
    // A second factory supplies the locale model, which keeps the "csv" text out of the fixture's
    // own mappings.
    AppFactory texts;
    texts.mapToValue(typeKey<std::string>(),
                     std::string(";\"en\"\n\"alert_common_warning_title\";\"Warning\"\n\"alert_common_ok\";\"OK\"\n"
                                 "\"alert_invalid_socket_request\";\"Bad request\"\n"),
                     "csv");
    auto locale = texts.get<LocaleModel>();
    factory->mapObject<const LocaleModel>(locale);
    auto alerts = factory->get<AlertModel>();
    factory->mapObject<IAlertModel>(alerts);
    run(classKey<HandleUnknownSocketActionCommand>());
    // Must stop the test on failure, because the alert is dereferenced right after.
    ASSERT_TRUE(alerts->isShown());
    const AlertVo& vo = *alerts->alertVo();
    EXPECT_EQ(vo.title(), "Warning");
    EXPECT_EQ(vo.text(), "Bad request");
    EXPECT_EQ(vo.okLabel(), "OK");
    EXPECT_EQ(vo.type(), nullptr) << "no title icon";
    EXPECT_FALSE(vo.cancelLabel());
    EXPECT_FALSE(vo.hideCloseButton());
}

TEST_F(CommandFixture, UserInfoCopiesTheWholeUserAndDisconnectionClearsTheAccountId) {
    RuntimeOptions options;
    options.headless = true;
    // The process id in the folder name keeps test processes that run at the same time from
    // sharing storage.
    options.storageFolder = std::filesystem::temp_directory_path() / ("mrv_userinfo_" + std::to_string(::getpid()));
    Runtime runtime(options);
    factory->mapToValue(typeKey<Runtime>(), Value::ref(runtime), "nativeStage");
    auto items = factory->get<GameItemsSpecModel>();
    factory->mapObject<IGameItemsSpecModelImmutable>(items);
    auto user = factory->get<UserModel>();
    factory->mapObject<IUserModel>(user);
    factory->mapObject<IUserModelImmutable>(user);

    // A marker text: if the command wrote anything while the user has no id, the marker would be
    // gone.
    runtime.setClipboard("keep");
    run(classKey<ShowCurrentUserInfoCommand>());
    EXPECT_EQ(runtime.clipboard(), "keep") << "no user yet: the clipboard is left alone";

    user->setId(7).setAccountId("guest-account");
    run(classKey<ShowCurrentUserInfoCommand>());
    std::optional<Json> copied = parseJson(runtime.clipboard());
    ASSERT_TRUE(copied && copied->is_object());
    EXPECT_EQ(*copied, user->json()) << "the user's json object as it stands";
    EXPECT_EQ(copied->value("accountId", ""), "guest-account");
    // Beyond equal content, the copied text is laid out with an indent of two spaces.
    EXPECT_EQ(runtime.clipboard(), user->json().dump(2));

    int specified = 0;
    // The token is kept so that the listener can be removed below, before the local counter it
    // refers to goes out of scope.
    auto token = user->addMessageListener(UserModelMessage::ACCOUNT_ID_SPECIFIED, [&](IMessage&) { ++specified; });
    run(classKey<HandleSocketDisconnectCommand>());
    EXPECT_EQ(user->accountId(), "");
    EXPECT_EQ(specified, 0) << "clearing the account id announces no new one";
    user->removeMessageListener(token);
    // Runtime is a local mapped by reference, and TearDown runs only after the test body has
    // ended. Clearing here drops the mapping while the runtime still exists; the second clear in
    // TearDown then finds nothing left to drop.
    factory->clear();
    std::filesystem::remove_all(*options.storageFolder);
}

TEST_F(CommandFixture, NetworkStatusForcedAfterAWallClockDelay) {
    ManualClock clock;
    WallTimers timers(clock);
    factory->mapToValue(typeKey<WallTimers>(), Value::ref(timers));
    auto monitor = factory->get<NetworkMonitorModel>();
    factory->mapObject<INetworkMonitorModel>(monitor);
    factory->mapObject<INetworkMonitorModelImmutable>(monitor);
    auto online = factory->get<AppIsOnlineGuards>();
    // The delay is in milliseconds. The status stays offline at 2999 and changes at 3000, once the
    // timers are polled.
    run(classKey<ForceChangeNetworkStatusCommand>(), Json{{"online", "true"}, {"delay", 3000}});
    EXPECT_FALSE(monitor->online());
    clock.advanceMs(2999);
    // Moving the clock does not fire a timer by itself; due timers run inside poll, so each step
    // needs both calls.
    timers.poll();
    EXPECT_FALSE(online->allows());
    clock.advanceMs(1);
    timers.poll();
    EXPECT_TRUE(online->allows());
    // Without a delay the change applies at once. "yes" is not "true", so it switches the status
    // to offline.
    run(classKey<ForceChangeNetworkStatusCommand>(), Json{{"online", "yes"}});
    EXPECT_FALSE(monitor->online());
}

TEST_F(CommandFixture, AdCommandsWithoutAndWithAnAdsModel) {
    // No ads model is mapped yet, and both commands must still run without failing.
    EXPECT_TRUE(run(classKey<ShowAdsBannerCommand>()));
    EXPECT_TRUE(run(classKey<ShowAdsInterstitialOnReplayCommand>()));

    test::FakeAds platform;
    factory->mapToValue(typeKey<AdsPlatform>(), Value::ref<AdsPlatform>(platform));
    factory->mapToValue(typeKey<bool>(), true, "interEnabled");
    factory->mapToValue(typeKey<bool>(), true, "bannerEnabled");
    auto monitor = factory->get<NetworkMonitorModel>();
    monitor->setForceStatusChange(true);
    factory->mapObject<const NetworkMonitorModel>(monitor);
    std::shared_ptr<AdsModel> ads = factory->get<NativeAdmobAdsModel>();
    factory->mapObject<IAdsModel>(ads);
    platform.loaded(AdKind::Interstitial);
    // The counter went to 1 on the replay above, without an ads model.
    for (int replay = 2; replay <= 10; ++replay) {
        run(classKey<ShowAdsInterstitialOnReplayCommand>());
        EXPECT_EQ(int(platform.count("showInterstitial")), replay / 5) << replay;
        // The shown ad is closed and another one loaded, so that at the tenth replay the counter
        // alone decides.
        if (ads->isShowingInterstitial()) platform.closed(AdKind::Interstitial);
        platform.loaded(AdKind::Interstitial);
    }
    // A paying user is shown neither banners nor interstitials.
    auto items = factory->get<GameItemsSpecModel>();
    factory->mapObject<IGameItemsSpecModelImmutable>(items);
    auto user = factory->get<UserModel>();
    factory->mapObject<IUserModel>(user);
    factory->mapObject<IUserModelImmutable>(user);
    run(classKey<ShowAdsBannerCommand>());
    // This is the first banner load: the earlier banner command ran before the ads model existed
    // and never reached the platform.
    EXPECT_EQ(int(platform.count("loadBanner")), 1);
    user->setHasPayments(true);
    run(classKey<ShowAdsBannerCommand>());
    run(classKey<ShowAdsInterstitial>());
    EXPECT_EQ(int(platform.count("loadBanner")), 1);
    EXPECT_EQ(int(platform.count("showInterstitial")), 2);
    // Payments are switched off again so that the inactive app is the only thing left to hold the
    // interstitial back.
    user->setHasPayments(false);
    app->setAppActive(false);
    run(classKey<ShowAdsInterstitial>());
    EXPECT_EQ(int(platform.count("showInterstitial")), 2) << "never while the app is in the background";
    // The model works on the fake platform, a local mapped by reference, so it is disposed while
    // that object still exists.
    ads->dispose();
}

} // namespace
} // namespace mrv
