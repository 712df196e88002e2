/*
 * Checks how the pool manager model fills the view pools of a UI factory and loads the in-game
 * sounds, and which messages it sends as each round ends. The fixture loads a built clip bundle
 * and particle project and owns a clock that tests advance by hand, because skins are made one per
 * frame. One factory supplies the model's dependencies while a second holds the pooled views. Two
 * tests do without the fixture: one gives the model sources that never loaded, the other decodes
 * generated WAV files and records the progress steps.
 */
#include "../view/UIPoolsFixture.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "game/views/world/body/PlayerBodyUI.hpp"
#include "game/views/world/body/RagdollUI.hpp"
#include "game/views/world/body/UserBodyUI.hpp"
#include "game/views/world/effects/ClipEffects.hpp"
#include "game/views/world/effects/ParticleEffects.hpp"
#include "game/views/world/labels/FloatingLabels.hpp"
#include "game/views/world/labels/UserIDUI.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "support/BundleLoading.hpp"
#include "support/Pump.hpp"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>
#include <set>
#include <unistd.h>

namespace mrv::test {
namespace {

// A file that cannot be opened yields an empty vector rather than an error, which is what SetUp
// relies on to skip the test when the assets are not built.
std::vector<std::uint8_t> builtAsset(const char* path) {
    std::ifstream in(std::filesystem::path(MRV_BINARY_DIR) / "assets" / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PoolManagerUITest : public ::testing::Test {
protected:
    // The order matters: the clock is installed before the bundle loads, since loading is stepped
    // by advancing that clock, and the particle project follows. A skip or a failed assertion
    // leaves early, so the test body does not run.
    void SetUp() override {
        const auto clips = builtAsset("interObjects/hd/fla.zip");
        const auto project = builtAsset("particles/sde/project.sde");
        if (clips.empty() || project.empty()) GTEST_SKIP() << "assets not built";
        setUiClock(&clock);
        const int loaded = test::loadBundleStepping(*bundle, clips, [&] { clock.advanceTime(0.01); });
        ASSERT_EQ(loaded, 1);
        particles.loadSim(project);
        ASSERT_TRUE(particles.projectLoaded());
        ui.setSafePool(false); // as on the root factories
    }
    // GoogleTest runs this even after SetUp skipped, so it has to work with empty pools and no
    // clock installed. The clock is a member of the fixture and dies with it, hence the global
    // pointer to it is reset here.
    void TearDown() override {
        ui.clear();
        setUiClock(nullptr);
    }
    // Asks the UI factory for an instance by class, just as game code would, so successive calls
    // walk through the pool of T and may return an object handed out before.
    template <typename T>
    std::shared_ptr<T> take() {
        return ui.getInstance(classKey<T>()).template get<T>();
    }
    // Gives instances made so far and capacity, in that order: (0, 5) is a pool that is registered
    // but still empty, (5, 5) a full one.
    template <typename T>
    std::pair<int, int> filled() const {
        return {ui.getPoolInstanceCount(classKey<T>()), ui.getPoolCapacity(classKey<T>())};
    }

    FrameClock clock;
    std::shared_ptr<TimelineClipBundle> bundle = std::make_shared<TimelineClipBundle>();
    SimLoaderShort particles;
    AppFactory ui;
};

TEST_F(PoolManagerUITest, TheUIPoolsAreFilledAsTheRoundNeedsThem) {
    AppFactory models;
    auto preloader = std::make_shared<PreloaderModel>();
    registerWorldUIClasses(ClassRegistry::instance());
    models.mapObject<const AppModel>(std::make_shared<AppModel>());
    models.mapObject<PreloaderModel>(preloader);
    models.mapToValue(typeKey<TimelineClipBundle>(), Value::ref(*bundle), "interObjectsSkinsBundle");
    models.mapToValue(typeKey<SimLoaderShort>(), Value::ref(particles), "particleSystem");
    // The model shares the test's clock, so advancing it below is what runs the model's per-frame
    // work.
    models.mapToValue(typeKey<FrameClock>(), Value::ref(clock));
    auto pools = models.get<PoolManagerModel>();
    std::vector<std::string> sent;
    pools->addMessageListener(PoolManagerModelMessage::UI_CREATED, [&](IMessage&) { sent.push_back("ui"); });
    pools->addMessageListener(PoolManagerModelMessage::ALL_USER_SKINS_CREATED,
                              [&](IMessage&) { sent.push_back("skins"); });

    // The first round fills the clip and label pools at once, without a frame passing. The
    // particle and skin pools only get their capacity here and stay at zero until their own
    // rounds.
    pools->createUI(ui);
    using P = std::pair<int, int>;
    EXPECT_EQ(filled<BulletUI>(), P(10, 10));
    EXPECT_EQ(filled<ExplosionClipEffectUI>(), P(3, 3));
    EXPECT_EQ(filled<MuzzleClipEffect>(), P(6, 6));
    EXPECT_EQ(filled<ExplosiveUI>(), P(6, 6));
    EXPECT_EQ(filled<RagdollUI>(), P(6, 6));
    EXPECT_EQ(filled<UserIDUI>(), P(6, 6));
    EXPECT_EQ(filled<JumpingTextUI>(), P(5, 5));
    EXPECT_EQ(filled<FlyingLabelUI>(), P(5, 5));
    EXPECT_EQ(filled<ChatCloudUI>(), P(5, 5));
    EXPECT_EQ(filled<UserBodyUI>(), P(6, 6));
    EXPECT_EQ(filled<PlayerBodyUI>(), P(6, 6));
    EXPECT_EQ(filled<ImpactBloodEffectUI>(), P(0, 5)) << "the particles come before the first round";
    EXPECT_EQ(filled<ExplosionSmokeEffectUI>(), P(0, 6));
    EXPECT_EQ(filled<UserSkinMovieUI>(), P(0, 6));
    EXPECT_EQ(sent, std::vector<std::string>{"ui"});

    pools->createParticles(ui);
    EXPECT_EQ(filled<ImpactBloodEffectUI>(), P(5, 5));
    EXPECT_EQ(filled<ExplosionSmokeEffectUI>(), P(6, 6));
    std::set<const Emitter*> emitters;
    // Five takes from a pool of five visit each view once, so five different emitter addresses
    // prove that none is shared.
    for (int i = 0; i < 5; ++i)
        emitters.insert(&take<ImpactBloodEffectUI>()->emitter());
    EXPECT_EQ(emitters.size(), 5u) << "each spray has an emitter of its own";

    // One skin a frame; the sixth sets the preloader's progress to 1 and reports.
    preloader->setProgress(0.75);
    pools->createUserSkinsUI(ui);
    for (int frame = 1; frame <= 6; ++frame) {
        // Checked before the clock moves: the call itself makes no skin, and frame 1 starts at 0,
        // frame 2 at 1, up to 5 before the sixth.
        EXPECT_EQ(filled<UserSkinMovieUI>().first, frame - 1);
        clock.advanceTime(0.025);
    }
    EXPECT_EQ(filled<UserSkinMovieUI>(), P(6, 6));
    EXPECT_EQ(preloader->progress(), 1);
    // One more frame after the pool is full must add nothing, so the total stays at 6.
    clock.advanceTime(0.025);
    EXPECT_EQ(pools->totalUserSkinsCreated(), 6);
    // With the pool already full, the second "skins" message arrives within this call; the clock
    // is not advanced again before the check.
    pools->createUserSkinsUI(ui);
    EXPECT_EQ(sent, (std::vector<std::string>{"ui", "skins", "skins"})) << "the second entry reports at once";
    EXPECT_EQ(filled<UserSkinMovieUI>(), P(6, 6));
}

TEST_F(PoolManagerUITest, PooledItemsComeInTurnPassingOverBusyOnes) {
    auto pools = fillUIPools(ui, bundle.get(), &particles);
    // Without a busy test: ten distinct tracers, then the first again.
    std::vector<BulletUI*> tracers;
    for (int i = 0; i < 10; ++i)
        tracers.push_back(take<BulletUI>().get());
    EXPECT_EQ(std::set<BulletUI*>(tracers.begin(), tracers.end()).size(), 10u);
    EXPECT_EQ(take<BulletUI>().get(), tracers[0]) << "a full turn comes back to the first";
    EXPECT_NE(&tracers[0]->skinMovie(), &tracers[1]->skinMovie()) << "each with a clip of its own";

    // With a busy test: a tag on a layer is passed over until it leaves it.
    DisplayObjectContainer layer;
    std::vector<std::shared_ptr<UserIDUI>> tags;
    for (int i = 0; i < 6; ++i)
        tags.push_back(take<UserIDUI>());
    // Six takes have brought the turn back to tags[0]. Putting tags[1] on the layer makes it busy,
    // so the next two takes give tags[0] and tags[2].
    layer.addChild(tags[1]->assets().shared_from_this());
    EXPECT_EQ(take<UserIDUI>(), tags[0]);
    EXPECT_EQ(take<UserIDUI>(), tags[2]) << "the busy tag is skipped";
    EXPECT_EQ(ui.getPoolBusyInstanceCount(classKey<UserIDUI>()), 1);
    tags[1]->assets().removeFromParent();
    // The turn goes on from where it stood: 3, 4 and 5 follow, then 0 and the freed 1. Releasing a
    // tag does not move it to the front.
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(take<UserIDUI>(), tags[size_t(i)]);
    EXPECT_EQ(take<UserIDUI>(), tags[0]);
    EXPECT_EQ(take<UserIDUI>(), tags[1]) << "free again once off the layer";

    // Skins, ragdolls and fighter views are busy while they are shown or hold a skin.
    auto skin = take<UserSkinMovieUI>();
    layer.addChild(skin->clip()->canvasPtr());
    EXPECT_TRUE(skin->isBusy());
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(take<UserSkinMovieUI>(), skin);
    auto fighterView = take<PlayerBodyUI>();
    // Holding a skin is enough to make a fighter view busy; the view itself is not put on the
    // layer.
    fighterView->setSkinMovie(skin->clip());
    EXPECT_EQ(ui.getPoolBusyInstanceCount(classKey<PlayerBodyUI>()), 1);
    auto ragdoll = take<RagdollUI>();
    EXPECT_EQ(ragdoll->bodyPartSkinList().size(), 17u);
    // A ragdoll has no single root to show here: its 17 part skins go on the layer one by one, and
    // the pool still counts one busy instance.
    for (const auto& part : ragdoll->bodyPartSkinList())
        layer.addChild(part);
    EXPECT_EQ(ui.getPoolBusyInstanceCount(classKey<RagdollUI>()), 1);
}

TEST(PoolManagerUIHeadless, AClipOrEmitterThatCannotBeMadeRaisesAndIsNotReported) {
    registerWorldUIClasses(ClassRegistry::instance());
    // A bundle and a particle project that never loaded: every clip and emitter asked of them fails.
    TimelineClipBundle bundle;
    SimLoaderShort particles;
    FrameClock clock;
    AppFactory models, ui;
    models.mapObject<const AppModel>(std::make_shared<AppModel>());
    models.mapObject<PreloaderModel>(std::make_shared<PreloaderModel>());
    models.mapToValue(typeKey<TimelineClipBundle>(), Value::ref(bundle), "interObjectsSkinsBundle");
    models.mapToValue(typeKey<SimLoaderShort>(), Value::ref(particles), "particleSystem");
    models.mapToValue(typeKey<FrameClock>(), Value::ref(clock));
    auto pools = models.get<PoolManagerModel>();
    std::vector<std::string> sent;
    // The lambda copies the pointer to the type, as the loop variable changes with each pass, but
    // refers to the shared list, so messages of all three kinds land in one place.
    for (const MessageType* type :
         {&PoolManagerModelMessage::UI_CREATED, &PoolManagerModelMessage::ALL_USER_SKINS_CREATED,
          &PoolManagerModelMessage::ALL_SOUNDS_COMPLETE})
        pools->addMessageListener(*type, [&sent, type](IMessage&) { sent.push_back(type->toString()); });

    // The ragdoll views, filled at registration, are the first to ask the bundle for clips.
    EXPECT_THROW(pools->createUI(ui), std::logic_error);
    EXPECT_EQ(ui.getPoolInstanceCount(classKey<BulletUI>()), 0);
    // std::out_of_range derives from std::logic_error, so naming it here is the stricter check;
    // the clip failures are only expected to be some logic_error.
    EXPECT_THROW(pools->createParticles(ui), std::out_of_range);
    EXPECT_EQ(ui.getPoolInstanceCount(classKey<ExplosionSmokeEffectUI>()), 0);

    // The skins: each frame's clip fails out of the frame and is not counted, so the round is never entered.
    pools->createUserSkinsUI(ui);
    // Eight frames are more than the six a full round takes. Since each one throws, a failure
    // neither ends the round nor uses up a slot, and the same work is tried again on the next
    // frame.
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_THROW(clock.advanceTime(0.025), std::logic_error) << "frame " << frame;
    EXPECT_EQ(pools->totalUserSkinsCreated(), 0);

    // Without the main asset manager the sounds cannot load, and that is not reported as done.
    EXPECT_THROW(pools->createInGameSounds(), std::logic_error);
    EXPECT_EQ(sent, std::vector<std::string>{});
    // The skin round is still open, as the eighth frame threw too, so the model is disposed of
    // while the clock it listens to still exists.
    pools->dispose();
    ui.clear();
}

/// A mono 16-bit WAV file of `ms` milliseconds of a quiet buzz.
std::vector<std::uint8_t> wavFile(int ms) {
    // 100 ms gives 2205 samples and 3000 ms gives 66150. The product is computed in int, so ms
    // must stay at or below 97391 to avoid overflow.
    const auto n = static_cast<std::uint32_t>(22050 * ms / 1000);
    std::vector<std::uint8_t> out;
    // Writes the lowest byte first, as WAV requires: 44100 is 0xAC44 and comes out as 44 AC 00 00.
    // With two bytes, the upper half of v is dropped.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    for (char c : std::string("RIFF"))
        out.push_back(std::uint8_t(c));
    // The RIFF size leaves out the first eight bytes of the file: 36 bytes of header remain, plus
    // two per sample. For 100 ms that is 36 + 4410 = 4446.
    put(36 + n * 2, 4);
    for (char c : std::string("WAVEfmt "))
        out.push_back(std::uint8_t(c));
    // The format block is 16 bytes: PCM, one channel, 22050 samples a second, 44100 bytes a second
    // (22050 * 2), two bytes per sample frame, 16 bits. Changing the rate or width means changing
    // the derived fields too.
    for (auto [v, bytes] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}})
        put(v, bytes);
    for (char c : std::string("data"))
        out.push_back(std::uint8_t(c));
    put(n * 2, 4);
    // A square wave of 32 samples up and 32 down, about 345 Hz. 65536 - 900 = 64636 is the 16-bit
    // two's complement form of -900.
    for (std::uint32_t i = 0; i < n; ++i)
        put(i % 64 < 32 ? 900u : 65536u - 900u, 2);
    return out;
}

TEST(PoolManagerSounds, ThePacksLoadSideBySideAndStepTheBarInTheirOrder) {
    AudioEngine audio{AudioOptions{8, 44100, true}};
    ASSERT_TRUE(audio.available());
    // The first pack is the slowest to decode, the second a single sound, the third missing: the second is in
    // first, but the bar takes its step only after the first pack's.
    const auto root = std::filesystem::temp_directory_path() / ("mrv-packs-" + std::to_string(::getpid()));
    // The process id in the folder name keeps test runs going on at the same time apart. The
    // folders must exist first, because std::ofstream does not create them.
    std::filesystem::create_directories(root / "sounds/death");
    std::filesystem::create_directories(root / "sounds/impact");
    const auto write = [](const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    constexpr int kSlow = 24;
    for (int i = 0; i < kSlow; ++i)
        write(root / "sounds/death" / ("death_" + std::to_string(i) + ".wav"), wavFile(3000));
    write(root / "sounds/impact/hit.wav", wavFile(100));

    TaskQueue events;
    AssetManager assets(events);
    addSoundDecoders(assets);
    // A long sound decodes only once the short one is in (or after two seconds): with the packs loaded side by
    // side the short one is in before the first pack ends, loaded one after the other it is not, however busy
    // the machine.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool hitIn = false;
        // One fixed moment shared by all the long sounds, so together they are held for two
        // seconds at most, not two seconds each.
        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    };
    // Shared ownership: the decoder keeps its own pointer, so the gate lives as long as any copy
    // of that decoder.
    auto gate = std::make_shared<Gate>();
    // The size tells the sounds apart: 44 header bytes + 4410 = 4454 for the short one, against
    // 132344 for a long one. The comparison is strict, so the short one passes without waiting.
    const auto hitBytes = wavFile(100).size();
    assets.setDecoder("wav",
                      [gate, hitBytes, decode = soundDecoder()](std::vector<std::uint8_t> bytes, std::string* error) {
                          if (bytes.size() > hitBytes) {
                              std::unique_lock lock(gate->mutex);
                              // The predicate covers a gate opened before the wait began as well
                              // as spurious wakeups. The lock ends with this block, so the
                              // decoding after it is not serialised by the mutex.
                              gate->changed.wait_until(lock, gate->deadline, [&] { return gate->hitIn; });
                          }
                          return decode(std::move(bytes), error);
                      });
    // Queued events run first, because the gate opens only when the asset manager can already hand
    // out "hit", not merely when its bytes are decoded. Later calls open it again, which changes
    // nothing.
    const auto drain = [&] {
        events.drain();
        if (soundAsset(assets, "hit") == nullptr) return;
        const std::scoped_lock lock(gate->mutex);
        gate->hitIn = true;
        gate->changed.notify_all();
    };
    AppFactory models;
    auto preloader = std::make_shared<PreloaderModel>();
    models.mapObject<const AppModel>(std::make_shared<AppModel>());
    models.mapObject<PreloaderModel>(preloader);
    models.mapToValue(typeKey<std::string>(), root.string() + "/", "baseAssetsPath");
    models.mapToValue(typeKey<AssetManager>(), Value::ref(assets), "assetManager");
    auto pools = models.get<PoolManagerModel>();
    auto deathsIn = [&] {
        int in = 0;
        for (int i = 0; i < kSlow; ++i)
            in += soundAsset(assets, "death_" + std::to_string(i)) != nullptr;
        return in;
    };
    // What was loaded at the moment of a progress change. The defaulted comparison lets whole
    // sequences be compared; doubles can be matched exactly because quarters have exact binary
    // forms.
    struct Step {
        double progress;
        int deaths;
        bool hit;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps;
    preloader->addMessageListener(PreloaderModelMessage::PROGRESS_CHANGED, [&](IMessage&) {
        steps.push_back({preloader->progress(), deathsIn(), soundAsset(assets, "hit") != nullptr});
    });
    int reports = 0;
    pools->addMessageListener(PoolManagerModelMessage::ALL_SOUNDS_COMPLETE, [&](IMessage&) { ++reports; });

    pools->createInGameSounds();
    ASSERT_TRUE(test::pumpUntil([&] { return reports > 0; }, drain, 20000));
    // Keeps pumping after the first report, so that a second one would arrive in time to be
    // counted.
    test::pumpFor(50, drain);
    EXPECT_EQ(reports, 1);
    // The step to 0.25 carries the proof: "hit" is already in when the first pack completes, where
    // loading one after the other would give {0.25, 24, false}. The missing pack still takes its
    // step to 0.75.
    EXPECT_EQ(steps, (std::vector<Step>{{0, 0, false}, {0.25, kSlow, true}, {0.5, kSlow, true}, {0.75, kSlow, true}}))
        << "each pack's step comes once it and those before it are in";
    pools->dispose();
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace mrv::test
