/*
 * Drives three audio views, a general one, the lobby's and the game layer's, and after each step
 * counts the sounds playing or reads the music player's state. The fixtures map an AudioEngine, a
 * view layer and the other dependencies into an AppFactory, build the view from it and then send
 * messages through models, a socket stub or the view itself. Music comes over HTTP from a loopback
 * server, so those tests must poll the client and the engine until the state changes. Sounds come
 * from a folder on disk and are counted straight after the call. One test checks volume by
 * distance without an engine.
 */
#include "game/views/mediators/audio/AudioView.hpp"
#include "core/factory/AppFactory.hpp"
#include "core/mvc/context/AbstractContext.hpp"
#include "core/mvc/view/View.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/room/RoomFixture.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/audio/GameAudioView.hpp"
#include "game/views/mediators/audio/LobbyAudioView.hpp"
#include "game/views/mediators/dailyBonus/DailyBonusView.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "game/views/mediators/lobby/MainScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/wizard/WizardView.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Random.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace mrv {
namespace {

namespace fs = std::filesystem;

/// An audio view of the game layer, as the game's own is.
class TestAudioView final : public AudioView {
public:
    // The fixture maps its layer under this same name; the two must agree for hiding the layer to
    // reach this view.
    TestAudioView()
        : AudioView("gameViewContainer") {}
    using AudioView::init;
    using AudioView::isPlayingList;
};

// Reads the whole file as raw bytes; binary mode keeps the mp3 free of newline translation on
// platforms that do it.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Members are destroyed in reverse order, so the view and the settings go before the factory, the
// client, the engine and the server. The server's handler reads playList and track, which is why
// both are declared above it.
struct AudioViewTest : ::testing::Test {
    void SetUp() override {
        // GTEST_SKIP returns from SetUp here, so view stays null and TearDown has to check it.
        if (!fs::exists(assets / "sounds/alert.mp3")) GTEST_SKIP() << "assets not built";
        // The view has to play through this very engine, because the tests read playingCount() and
        // music() from it.
        factory.mapToValue(typeKey<AudioEngine>(), Value::ref(audio));
        factory.mapToValue(typeKey<HttpClient>(), Value::ref(http));
        factory.mapToValue(typeKey<Random>(), Value::ref(random));
        factory.mapObject<ContextViewContainer>(layer, "gameViewContainer");
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(factory), "uiFactory");
        factory.mapToValue(typeKey<std::string>(), Value::fromJson(server.url("")), "engineStaticBaseURL");
        factory.mapToValue(typeKey<std::string>(), Value::fromJson((assets.string() + "/")), "baseAssetsPath");
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(factory)), "modelFactory");
        // The settings are built by the factory and then mapped back as const, so the view reads
        // the same object that the tests change through the non-const pointer.
        settings = factory.getInstance(classKey<SettingsModel>()).get<SettingsModel>();
        factory.mapToValue(typeKey<const SettingsModel>(), Value::ref(std::as_const(*settings)));
        view = std::make_shared<TestAudioView>();
        // The view is made with make_shared rather than by the factory, so injection and init()
        // are called by hand, in that order.
        factory.injectDependencies(*view);
        view->init();
        views->addView(view);
        layer->show();
        // The context hands the settings' messages to its views.
        for (const MessageType* type :
             {&SettingsModelMessage::SFX_CHANGED, &SettingsModelMessage::SOUND_EFFECTS_CHANGED,
              &SettingsModelMessage::MUSIC_CHANGED})
            settings->addMessageListener(*type, [this, type](IMessage&) { view->dispatchMessage(*type); });
    }
    void TearDown() override {
        if (view) views->removeView(*view, true);
    }
    // For checks that something does not happen: there is no condition to wait for, so the client
    // and the engine are polled for a set time.
    void pump(int ms) {
        test::pumpFor(ms, [&] {
            http.poll();
            audio.poll();
        });
    }
    // Waits on a condition rather than a fixed time, so that a test depends on no particular
    // download or track length.
    bool pumpUntil(const std::function<bool()>& done) {
        return test::pumpUntil(done, [&] {
            http.poll();
            audio.poll();
        });
    }

    const fs::path assets = fs::path(MRV_BINARY_DIR) / "assets";
    const std::string track = slurp(fs::path(MRV_SOURCE_DIR) / "tests/platform/audio/fixtures/track.mp3");
    // Mixes the forms the parser must cope with: a "./" prefix, a bare name, a blank line and a
    // path. The last line still holds slashes after losing a "./" and is dropped, which leaves
    // harbour, steel and pursuit.
    std::string playList = "./harbour.mp3\r\n\r\nsteel.mp3\r\n./pursuit.mp3\r\n../../etc/passwd\r\n";
    // The list is matched by its exact path before the prefix test; in the other order its request
    // would be answered with mp3 bytes. Each track name under the prefix gets the same fixture
    // track.
    test::LoopbackHttpServer server{[this](const test::HttpTestRequest& r) {
        if (r.path == "/static/music/soundtracks/filelist") return test::HttpTestResponse{200, {}, playList};
        if (r.path.starts_with("/static/music/")) return test::HttpTestResponse{200, {}, track};
        return test::HttpTestResponse{404, {}, ""};
    }};
    AudioEngine audio{AudioOptions{8, 44100, true}};
    HttpClient http{UrlPolicy{fs::path(MRV_BINARY_DIR), false}};
    Random random{11};
    AppFactory factory;
    std::shared_ptr<ContextViewContainer> layer = std::make_shared<ContextViewContainer>();
    std::shared_ptr<SettingsModel> settings;
    std::shared_ptr<ViewContainer> views = std::make_shared<ViewContainer>();
    std::shared_ptr<TestAudioView> view;
};

// The input mixes "\r\n" and "\n" line ends, and a line holding just a space counts as blank. The
// ".mp3" ending is optional: "b" stays "b" and "c.mp3" becomes "c".
TEST_F(AudioViewTest, PlayListLinesBecomeSafeTrackIds) {
    // "../x" loses its first "./" like any other line and names ".x" in the folder; "d/e" names another folder.
    EXPECT_EQ(AudioView::parsePlayList("./a.mp3\r\n\r\n \r\nb\nc.mp3\n\n../x\nd/e.mp3\n"),
              (std::vector<std::string>{"a", "b", "c", ".x"}));
    // An empty body is a valid list without tracks, not an error.
    EXPECT_TRUE(AudioView::parsePlayList("").empty());
    // Windows reads a backslash as a folder separator, so an id has to be checked for more than
    // the forward slash.
    EXPECT_FALSE(AudioView::isSafeId("..\\boot"));
    EXPECT_TRUE(AudioView::isSafeId("s_rifle_ak47_shot"));
}

// The two kinds of sound have separate settings: setSfx gates playSound and setEffects gates
// playSoundEffect, so an effect still starts while sfx is off. Effects are also kept in a list,
// which soundEffectCount() reports and a settings change empties.
TEST_F(AudioViewTest, SoundsObeyVolumeAndTheirSettingAndEffectsCanBeCut) {
    // The third argument is the volume. 0.09 is under the limit and 0.1 is exactly on it, so the
    // limit itself still plays.
    view->playSound("alert", false, 0.09);
    EXPECT_EQ(audio.playingCount(), 0) << "too quiet to play";
    // The asset manager lacks it: the app folder's file plays, once, at full volume.
    view->playSound("alert", false, 0.1);
    EXPECT_EQ(audio.playingCount(), 1);
    // The alert may still be running, and it would spoil the count of 0 expected below.
    audio.stopAllSounds();

    settings->setSfx(false);
    view->playSound("alert");
    EXPECT_EQ(audio.playingCount(), 0);
    EXPECT_TRUE(view->playSoundEffect("alert", true));
    EXPECT_EQ(view->soundEffectCount(), 1u);
    // The setting goes from off to on here, and the running effect is cut all the same.
    settings->setSfx(true);
    EXPECT_EQ(view->soundEffectCount(), 0u) << "toggling a sound setting cuts the effects";
    EXPECT_EQ(audio.playingCount(), 0);

    settings->setEffects(false);
    // The result tells the caller that nothing was started.
    EXPECT_FALSE(view->playSoundEffect("alert"));
    settings->setEffects(true);

    // An effect that ends by itself leaves the list; a missing sound is looked for once and then silent.
    view->playSoundEffect("alert");
    // The end of the sound is noticed while polling, so the count is waited for instead of read at
    // once.
    EXPECT_TRUE(pumpUntil([&] { return view->soundEffectCount() == 0; }));
    view->playSound("no_such_sound");
    // From the sounds folder this path leads back to the real alert.mp3, so silence shows that the
    // id was refused and not that the file was absent.
    view->playSound("../sounds/alert");
    EXPECT_EQ(audio.playingCount(), 0);
}

// Takes one play list through download, shuffle, the step to the next track, pause and hiding, and
// then a second list whose answer comes too late.
TEST_F(AudioViewTest, PlayListShufflesLoopsAndStopsWhenTheLayerHides) {
    // The view is given the folder and asks for "filelist" in it, then for the tracks as mp3 files
    // of that same folder.
    view->playMusicPlayList(server.url("/static/music/soundtracks"));
    ASSERT_TRUE(pumpUntil([&] { return view->isPlayingList(); }));
    // This is a copy, so the comparison after the track change is with the first shuffle and not
    // with the live list. Reading the order from the view also keeps the test free of what the
    // random source yields.
    const auto order = view->musicPlayList();
    ASSERT_EQ(order.size(), 3u) << "blank lines and paths are not tracks";
    EXPECT_EQ(view->musicId(), order[0]);
    EXPECT_NE(view->musicUrl().find("/static/music/soundtracks/" + order[0] + ".mp3"), std::string::npos);
    // The list is known before its first track has loaded, so Playing is waited for separately.
    ASSERT_TRUE(pumpUntil([&] { return audio.music().state() == MusicPlayer::State::Playing; }));

    // The fixture track is short: it ends and the next one of the same order follows, then round again.
    ASSERT_TRUE(pumpUntil([&] { return view->musicId() == order[1]; }));
    EXPECT_EQ(view->musicPlayList(), order) << "not shuffled again";

    // Music off pauses, on again resumes.
    settings->setMusic(false);
    EXPECT_EQ(audio.music().state(), MusicPlayer::State::Paused);
    settings->setMusic(true);
    // Nothing is polled after the switch, so the check asks just that the pause is over; the
    // single-track test below also waits for Playing.
    EXPECT_NE(audio.music().state(), MusicPlayer::State::Paused);

    layer->hide();
    EXPECT_EQ(audio.music().state(), MusicPlayer::State::Idle);
    EXPECT_FALSE(view->isPlayingList());
    // The layer is still hidden, yet playMusic sets the url; with the list ended, "main" must not
    // be looked up in the soundtracks folder.
    view->playMusic("main");
    EXPECT_NE(view->musicUrl().find("/static/music/main.mp3"), std::string::npos) << "the plain folder again";
    view->stopMusic();

    // A play list that arrives after the layer was hidden starts nothing.
    layer->show();
    view->playMusicPlayList(server.url("/static/music/soundtracks"));
    // No poll runs between the request and this call, so the answer is handled while the layer is
    // already hidden, during the pump below.
    layer->hide();
    pump(300);
    EXPECT_FALSE(view->isPlayingList());
    EXPECT_EQ(audio.music().state(), MusicPlayer::State::Idle);
}

// A single track plays once: when it has ended, neither a music toggle nor a return from the background plays it
// again; a paused one goes on.
TEST_F(AudioViewTest, ASingleTrackThatEndedStaysEndedWhenTheMusicIsResumed) {
    view->playMusic("main");
    ASSERT_TRUE(pumpUntil([&] { return audio.music().state() == MusicPlayer::State::Playing; }));
    settings->setMusic(false);
    EXPECT_EQ(audio.music().state(), MusicPlayer::State::Paused);
    settings->setMusic(true);
    EXPECT_NE(audio.music().state(), MusicPlayer::State::Paused) << "a paused track goes on";
    // Seeing Playing first makes sure that the Idle awaited next is the track's end and not a
    // state from before it started.
    ASSERT_TRUE(pumpUntil([&] { return audio.music().state() == MusicPlayer::State::Playing; }));
    ASSERT_TRUE(pumpUntil([&] { return audio.music().state() == MusicPlayer::State::Idle; })) << "the track ends";
    // Since the channel outlives the track, its mere presence must not count as "paused"; a resume
    // that relied on it would start the track again.
    ASSERT_TRUE(view->hasMusicChannel()) << "and stays the view's channel at its end";

    // Pausing an ended track must leave it ended, or switching the music back on would restart it.
    settings->setMusic(false);
    settings->setMusic(true);
    EXPECT_EQ(audio.music().state(), MusicPlayer::State::Idle) << "toggling the music";
    // This fixture maps no AppModel, so the message is dispatched on the view by hand.
    view->dispatchMessage(AppModelMessage::APP_ACTIVE_CHANGED);
    EXPECT_EQ(audio.music().state(), MusicPlayer::State::Idle) << "coming back from the background";
    // A wrongly restarted track might show itself only after some polling, so Idle is checked once
    // more.
    pump(100);
    EXPECT_EQ(audio.music().state(), MusicPlayer::State::Idle);

    // A track asked for again plays.
    view->playMusic("main");
    // Read without polling: Loading shows that the request began anew although the id is the one
    // that has just ended.
    EXPECT_EQ(audio.music().state(), MusicPlayer::State::Loading);
}

// The expected volumes follow 1 - dx / 800: 400 gives 0.5, 720 gives 0.1 and 721 gives 0.09875. At
// 900 the formula would be negative, and the result is held at 0.
TEST(GameAudioVolume, FadesWithTheDistanceFromTheMiddleOfTheScreenInWorldUnits) {
    AppFactory factory;
    auto stage = std::make_shared<Stage>(1280, 720);
    auto world = std::make_shared<DisplayObjectContainer>();
    stage->addChild(world);
    // The camera scrolled the world 1000 units right and scaled it to a 1280 x 720 stage.
    world->setScale(1.6);
    // The 1000 world units of scroll times the scale of 1.6, negative because the world moves
    // left.
    world->setPosition(-1600, 0);
    factory.mapObject<DisplayObjectContainer>(world, "worldContainer");
    factory.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(factory), "uiFactory");
    GameAudioView view;
    // Injection is enough here: the volume needs the world container, but neither init() nor an
    // engine.
    factory.injectDependencies(view);
    // Turns the middle of the stage into world units by undoing the position and then the scale:
    // (640 + 1600) / 1.6 = 1400 and 360 / 1.6 = 225.
    const double cx = (640 + 1600) / 1.6, cy = 360 / 1.6;
    struct Row {
        double dx, volume;
    };
    // The scale must be taken out of the distance: 400 world units are 640 on the stage, which
    // would give 0.2 instead of 0.5.
    for (const Row& r : {Row{0, 1}, Row{400, 0.5}, Row{720, 0.1}, Row{721, 0.09875}, Row{900, 0}})
        EXPECT_NEAR(view.getVolume2(cx + r.dx, cy), r.volume, 1e-9) << r.dx;
    // In double arithmetic 1 - 0.9 comes out slightly below 0.1. EXPECT_NEAR would hide that
    // difference, but it would put the sound under the limit, so the bound is checked exactly.
    EXPECT_GE(view.getVolume2(cx + 720, cy), AudioView::minimumVolume) << "720 units away is still heard";
}

} // namespace
} // namespace mrv

namespace mrv {
namespace {

/// The lobby's audio view over the app's own sound folder, hearing the lobby's messages on itself.
struct LobbyAudioViewTest : ::testing::Test {
    // Maps no HTTP client, random source or settings, as nothing tested through this fixture
    // downloads music.
    void SetUp() override {
        if (!fs::exists(assets / "sounds/got_money.mp3")) GTEST_SKIP() << "assets not built";
        factory.mapToValue(typeKey<AudioEngine>(), Value::ref(audio));
        factory.mapObject<ContextViewContainer>(layer, "lobbyViewContainer");
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(factory), "uiFactory");
        factory.mapToValue(typeKey<std::string>(), Value::fromJson((assets.string() + "/")), "baseAssetsPath");
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(factory)), "modelFactory");
        view = std::make_shared<TestLobbyAudioView>();
        factory.injectDependencies(*view);
        view->init();
        views->addView(view);
    }
    void TearDown() override {
        if (view) views->removeView(*view, true);
    }
    // Earlier sounds are stopped first and the count is read at once, with no polling in between,
    // so the result is what this one message started.
    int played(const MessageType& type, Value data = {}) {
        audio.stopAllSounds();
        view->dispatchMessage(type, std::move(data));
        return audio.playingCount();
    }

    // Makes init() public, since SetUp calls it on a view made outside the factory.
    struct TestLobbyAudioView final : LobbyAudioView {
        using LobbyAudioView::init;
    };
    const fs::path assets = fs::path(MRV_BINARY_DIR) / "assets";
    AudioEngine audio{AudioOptions{8, 44100, true}};
    AppFactory factory;
    std::shared_ptr<ContextViewContainer> layer = std::make_shared<ContextViewContainer>();
    std::shared_ptr<ViewContainer> views = std::make_shared<ViewContainer>();
    std::shared_ptr<TestLobbyAudioView> view;
};

// The sounds come from the built asset folder, so a message tied to an id without a file there
// would count 0 and fail.
TEST_F(LobbyAudioViewTest, ButtonsAlertsAndEconomyEventsPlayTheirSounds) {
    EXPECT_EQ(played(MainScreenViewMessage::PLAY_ARENA_SP_CLICKED), 1);
    EXPECT_EQ(played(MapSelectionViewMessage::MAP_SELECTED), 1);
    EXPECT_EQ(played(AlertModelMessage::ALERT_SHOWN), 1);
    EXPECT_EQ(played(ProfileModelMessage::WEAPON_REMOVED_FROM_INVENTORY), 1);
    // Money: a rise plays, a fall or a message without an amount does not.
    EXPECT_EQ(played(UserModelMessage::SILVER_AMOUNT_CHANGED, Value(50.0)), 1);
    EXPECT_EQ(played(UserModelMessage::SILVER_AMOUNT_CHANGED, Value(-50.0)), 0);
    EXPECT_EQ(played(UserModelMessage::GOLD_AMOUNT_CHANGED), 0);
    EXPECT_EQ(played(MainScreenViewMessage::EXIT_CLICKED), 0) << "a message without a sound";
    EXPECT_EQ(played(WizardViewMessage::OK_CLICKED), 1);
    EXPECT_EQ(played(DailyBonusViewMessage::IS_SHOWN), 2) << "the daily bonus plays two sounds at once";
}

} // namespace
} // namespace mrv

namespace mrv {
namespace {

/// The socket as far as the game's sounds read it: the action id of the answer being handed out.
class StubSocket final : public AbstractSocketCommunicatorModel {
public:
    // The id is stored before the dispatch, because listeners read it back through
    // responseActionId() while RESPONSE is being delivered.
    void answer(std::int32_t actionId) {
        actionId_ = actionId;
        dispatchMessage(SocketCommunicatorModelMessage::RESPONSE, {}, true);
    }
    // These fixed answers describe an undisturbed connection, so that the action id is the one
    // thing that varies.
    bool connected() const override { return true; }
    std::int32_t responseActionId() const override { return actionId_; }
    std::int32_t requestActionId() const override { return 0; }
    bool disconnectedManually() const override { return false; }
    bool disconnectedSilently() const override { return false; }
    bool underMaintenance() const override { return false; }
    AbstractSocketCommunicatorModel& sendRequest(std::int32_t) override { return *this; }
    // Throwing turns an attempt to write or read a packet into a failed test; the sounds should
    // need no more than the id.
    ByteArrayEx& requestBytes() override { throw std::logic_error("not sent"); }
    ByteArrayEx& responseBytes() override { throw std::logic_error("not read"); }
    // The result is a reference, so it has to name a member that lives as long as the stub; it
    // stays null, as the answers here carry no JSON.
    const std::shared_ptr<const Json>& sharedResponseJson() const override { return none; }
    std::shared_ptr<const Json> none;
    AbstractSocketCommunicatorModel& connect(const std::string&, int) override { return *this; }
    AbstractSocketCommunicatorModel& disconnect(bool) override { return *this; }
    AbstractSocketCommunicatorModel& updateServerUnderMaintenanceFlag(bool) override { return *this; }

private:
    std::int32_t actionId_ = 0;
};

// Adds nothing of its own; it gives the contexts factory a concrete type to create.
class SoundsTestContext final : public AbstractContext {};

/// The game layer's audio view in a context with a room and a socket, over a sound folder that holds only the
/// round sounds under test, so that a sound plays exactly when its own id was asked for.
struct GameAudioViewTest : ::testing::Test {
    // Built from the bottom up: sound files, models and room, then the view's factory, and last
    // the context that joins them. The view's factory refers to the room and the user, so both
    // must exist before it is filled.
    void SetUp() override {
        const fs::path source = fs::path(MRV_BINARY_DIR) / "assets/sounds/alert.mp3";
        if (!fs::exists(source)) GTEST_SKIP() << "assets not built";
        fs::create_directories(folder / "sounds");
        // The four files are copies of one sound, since played() counts sounds and does not tell
        // them apart. Overwriting lets a folder left by an interrupted run be used again.
        for (const char* id : {"zero_zone", "levelup", "health_decrease", "mission_failed"})
            fs::copy_file(source, folder / "sounds" / (std::string(id) + ".mp3"), fs::copy_options::overwrite_existing);

        testing_player::populateEnumerationsOnce();
        // The factory maps itself but is a plain member, so this shared_ptr gets a deleter that
        // does nothing; the default one would delete an object that never came from new.
        models.mapObject<IAppFactoryImmutable>(std::shared_ptr<AppFactory>(&models, [](AppFactory*) {}),
                                               "modelFactory");
        // The cast makes this a reference to Clock, the type the key names, rather than to
        // ManualClock.
        models.mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(wallClock)));
        models.mapToValue(typeKey<FrameClock>(), Value::ref(frameClock));
        models.mapToValue(typeKey<Random>(), Value::ref(random));
        catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
        models.mapObject<IGameItemsSpecModelImmutable>(catalogue);
        room = std::make_shared<WorldRoomModel>();
        models.injectDependencies(*room);
        room->init();
        room->clear(); // as room data does: the round models join the room and report through it
        room->setSelectedMod(&Mod::ARENA_MP);
        for (int id : {1, 2}) {
            auto u =
                std::make_shared<RoomUserModel>(std::make_shared<const RoomUserVo>(testing_room::userRecord(id, id)));
            models.injectDependencies(*u);
            u->init();
            if (id == 1)
                room->addPlayer(u);
            else
                room->addUser(u);
        }
        // The same id as the player added above, which makes user 1 the local player and user 2
        // somebody else.
        user->setId(1);

        // The view has a factory of its own. The room and the user enter it as const, so the view
        // can read them but not change them.
        factory.mapToValue(typeKey<AudioEngine>(), Value::ref(audio));
        factory.mapObject<ContextViewContainer>(layer, "gameViewContainer");
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(factory), "uiFactory");
        // Points to the test folder and not to the built assets; an id without a file there is
        // what a count of 0 relies on.
        factory.mapToValue(typeKey<std::string>(), Value::fromJson(folder.string() + "/"), "baseAssetsPath");
        factory.mapToValue(typeKey<const WorldRoomModel>(), Value::ref(std::as_const(*room)));
        factory.mapToValue(typeKey<const UserModel>(), Value::ref(std::as_const(*user)));
        factory.mapObject<ISocketCommunicatorModelImmutable>(socket);
        // From here the factory holds a shared_ptr to itself, a cycle that contexts->clear() in
        // TearDown breaks.
        contexts->mapObject<IAppFactory>(contexts);
        context = contexts->get<SoundsTestContext>();
        // Within the context, messages of the room and the socket reach the view without the
        // listeners that AudioViewTest adds by hand.
        context->addModel(room);
        context->addModel(socket);
        view = factory.getInstance(classKey<GameAudioView>()).get<GameAudioView>();
        context->addView(view);
        layer->show();
    }
    void TearDown() override {
        // The context is null when SetUp skipped. The view leaves before the models whose messages
        // it hears.
        if (context) {
            context->removeView(*view, true);
            context->removeModel(*room, false);
            context->removeModel(*socket, false);
        }
        contexts->clear();
        models.clear();
        std::error_code ignored;
        // With an error code remove_all does not throw, so a folder that was never made does not
        // fail the teardown.
        fs::remove_all(folder, ignored);
    }
    /// How many sounds the step started.
    int played(const std::function<void()>& step) {
        audio.stopAllSounds();
        step();
        return audio.playingCount();
    }
    // The room hands out its users as const. Casting that away is valid because SetUp created them
    // as non-const objects; the pointer is not checked, so id must be 1 or 2.
    ConditionModel& condition(int id) {
        return const_cast<RoomUserModel*>(room->getUserByIdImmutable(id))->conditionModel();
    }

    const fs::path folder = fs::path(MRV_BINARY_DIR) / "test_game_sounds";
    AudioEngine audio{AudioOptions{8, 44100, true}};
    AppFactory factory;
    AppFactory models;
    ManualClock wallClock;
    FrameClock frameClock;
    Random random{5};
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
    std::shared_ptr<WorldRoomModel> room;
    std::shared_ptr<UserModel> user = std::make_shared<UserModel>();
    std::shared_ptr<StubSocket> socket = std::make_shared<StubSocket>();
    std::shared_ptr<ContextViewContainer> layer = std::make_shared<ContextViewContainer>();
    std::shared_ptr<AppFactory> contexts = std::make_shared<AppFactory>();
    std::shared_ptr<SoundsTestContext> context;
    std::shared_ptr<GameAudioView> view;
};

TEST_F(GameAudioViewTest, ZeroZoneLevelUpHealthLossAndALostMissionHaveTheirSounds) {
    EXPECT_EQ(played([&] { view->dispatchMessage(InGameUIViewMessage::SUB_ROUND_TIMER_EXPIRED); }), 1);

    EXPECT_EQ(played([&] { condition(1).setLevel(2, 0); }), 1) << "the local player's level-up";
    EXPECT_EQ(played([&] { condition(2).setLevel(2, 0); }), 0) << "another user's level-up";

    struct Row {
        const GameType* type;
        std::int32_t action;
        int sounds;
    };
    // The rows separate the two conditions: the right action in elimination plays, the next action
    // id does not, and the right action in team deathmatch does not either.
    for (const Row& r : {Row{&GameType::ELIMINATION, SocketAction::HEALTH_UPDATE.id(), 1},
                         Row{&GameType::ELIMINATION, SocketAction::HEALTH_UPDATE.id() + 1, 0},
                         Row{&GameType::TEAM_DEATHMATCH, SocketAction::HEALTH_UPDATE.id(), 0}}) {
        room->setGameType(r.type);
        EXPECT_EQ(played([&] { socket->answer(r.action); }), r.sounds) << r.type->name() << " " << r.action;
    }

    // A mission lost with no stars ends with its own sound; the folder has no "round_finish" for the rest.
    room->setGameType(&GameType::MISSION);
    auto result = std::make_shared<MissionCompleteVo>();
    result->setData(Json{{"stars", 0}});
    // The result must be in the room before the round finishes, because that change of state is
    // what picks the sound.
    room->setMissionCompleteData(result);
    RoundModel& round = room->roundModel();
    // Set outside played(), so that just the move to FINISHED is counted.
    round.setCurrentState(&RoundState::STARTED);
    EXPECT_EQ(played([&] { round.setCurrentState(&RoundState::FINISHED); }), 1) << "mission_failed";
    // Two stars make the view ask for "round_finish", which has no file here; a count of 0
    // therefore shows that "mission_failed" was not chosen.
    auto won = std::make_shared<MissionCompleteVo>();
    won->setData(Json{{"stars", 2}});
    room->setMissionCompleteData(won);
    round.setCurrentState(&RoundState::STARTED);
    EXPECT_EQ(played([&] { round.setCurrentState(&RoundState::FINISHED); }), 0) << "round_finish";

    layer->hide();
    // Back to the type in which this action played above, so that the silence is due to the hidden
    // layer.
    room->setGameType(&GameType::ELIMINATION);
    EXPECT_EQ(played([&] { socket->answer(SocketAction::HEALTH_UPDATE.id()); }), 0) << "the layer is hidden";
    EXPECT_EQ(played([&] { condition(1).setLevel(3, 0); }), 0);
    // With the layer shown again, the spectator flag is what keeps level 4 silent. The levels rise
    // through the test, 2, 3, 4, so that each call is a real level-up.
    user->setIsSpectator(true);
    layer->show();
    EXPECT_EQ(played([&] { condition(1).setLevel(4, 0); }), 0) << "a spectator hears no level-up";
}

} // namespace
} // namespace mrv
