/*
 * Plays short tones and music tracks through the audio engine and judges them by completion
 * callbacks, playing state and the peaks of the captured samples. Callbacks arrive while the
 * engine is polled, so the tests pump poll() until a condition holds or the time runs out. Sounds
 * go to channels that mix with one another, while the music player holds one track that the next
 * one replaces. Further tests decode on several threads at once, fetch music over HTTP, and
 * destroy the engine from inside one of its own callbacks.
 */
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/net/HttpClient.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <SDL2/SDL_thread.h>
#include <atomic>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;
// The folder also serves as the application folder of the music test, where "./track.mp3" resolves
// to a file in it.
const fs::path kFixtures = fs::path(MRV_SOURCE_DIR) / "tests/platform/audio/fixtures";

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A mono 16-bit WAV file of a sine tone.
std::vector<std::uint8_t> sineWav(double seconds, double hz, int rate = 22050) {
    // For 0.2 s at the default rate this is 4410 samples, or 8820 bytes of sound.
    auto n = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> out;
    // WAV numbers are little-endian, so the lowest byte goes first: 0x1234 in two bytes is written
    // as 34 12.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size counts all that follows these first 8 bytes: 36 of header and the samples, 8856 for
    // a tone of 0.2 s.
    put(36 + n * 2, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The format block is 16 bytes long: PCM, one channel, the rate, the bytes per second, 2 bytes
    // a sample and 16 bits.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(n * 2, 4);
    // The peak of 16000 is about half of the 16-bit range. Going through int16_t first keeps the
    // bit pattern of the negative samples.
    for (std::uint32_t i = 0; i < n; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(16000 * std::sin(2 * M_PI * hz * i / rate))), 2);
    return out;
}

// Each sample is widened to int before abs, since the magnitude of -32768 does not fit 16 bits. A
// start at or past the end gives 0.
int peak(const std::vector<std::int16_t>& samples, std::size_t from = 0) {
    int p = 0;
    for (std::size_t i = from; i < samples.size(); ++i)
        p = std::max(p, std::abs(static_cast<int>(samples[i])));
    return p;
}

struct AudioFixture : ::testing::Test {
    AudioEngine audio{AudioOptions{8, 44100, true}};
    // An ASSERT inside a helper leaves only the helper: on a timeout the test is marked as failed,
    // but its next lines still run.
    void pumpUntil(const std::function<bool()>& done, int ms = 3000) {
        ASSERT_TRUE(test::pumpUntil(
            done, [&] { audio.poll(); }, ms));
    }
};

TEST_F(AudioFixture, DecodesWavAndMp3AndMixesChannelsAtTheirVolumes) {
    ASSERT_TRUE(audio.available());
    auto wav = sineWav(0.2, 440);
    auto beep = Sound::fromBytes(wav);
    ASSERT_TRUE(beep);
    EXPECT_NEAR(beep->lengthMs(), 200, 5);
    auto mp3 = Sound::fromFile(kFixtures / "tone.mp3");
    ASSERT_TRUE(mp3);
    EXPECT_GT(mp3->lengthMs(), 240);
    std::string why;
    // A hundred equal bytes carry no known sound header, so decoding must fail and say why.
    EXPECT_FALSE(Sound::fromBytes(std::vector<std::uint8_t>(100, 7), &why));
    EXPECT_FALSE(why.empty());
    // The asset manager's decoder form, off the event thread (whose SDL error text is freed as a loader's is).
    std::shared_ptr<void> decoded;
    std::thread([&] {
        decoded = soundDecoder()(wav, &why);
        SDL_TLSCleanup();
    }).join();
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(static_cast<Sound*>(decoded.get())->lengthMs(), 200, 5);

    // Loud, then quiet: the quiet part peaks at about a quarter.
    std::vector<int> order;
    SoundChannel loud = audio.play(*beep, {1.0});
    ASSERT_TRUE(loud);
    loud.onComplete([&] { order.push_back(1); });
    pumpUntil([&] { return !order.empty(); });
    // The capture keeps growing through the test, so this mark separates the loud part from the
    // quiet one.
    std::size_t mark = audio.captured().size();
    int loudPeak = peak(audio.captured());
    SoundChannel quiet = audio.play(*beep, {0.25});
    quiet.onComplete([&] { order.push_back(2); });
    // The MP3 is longer than 240 ms and the beep lasts about 200, so the beep must complete first
    // though both start together.
    SoundChannel second = audio.play(*mp3, {0.25});
    second.onComplete([&] { order.push_back(3); });
    EXPECT_EQ(audio.playingCount(), 2);
    pumpUntil([&] { return order.size() == 3; });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "the shorter sound ends first";
    int quietPeak = peak(audio.captured(), mark);
    EXPECT_GT(loudPeak, 10000);
    // Two sounds at a quarter volume overlap here, and their sum may pass a quarter of the loud
    // peak. The bounds leave room for that: a loud peak of 16000 allows 2400 to 9600.
    EXPECT_LT(quietPeak, loudPeak * 0.6);
    EXPECT_GT(quietPeak, loudPeak * 0.15);

    fs::path wavOut = fs::temp_directory_path() / ("mrv-capture-" + std::to_string(::getpid()) + ".wav");
    // The mixer goes on capturing silence while the file is written: it holds what was captured by then.
    const std::size_t before = audio.captured().size();
    ASSERT_TRUE(audio.writeCaptureWav(wavOut));
    const std::size_t after = audio.captured().size();
    std::string written = slurp(wavOut);
    EXPECT_EQ(written.substr(0, 4), "RIFF");
    // The file has 44 bytes of header and two for each sample. The capture may grow during the
    // write, so the size is held between the counts taken before and after.
    EXPECT_GE(written.size(), 44 + before * 2);
    EXPECT_LE(written.size(), 44 + after * 2);
    auto reread = Sound::fromFile(wavOut);
    EXPECT_TRUE(reread) << "the capture is a valid WAV file";
    fs::remove(wavOut);
}

TEST_F(AudioFixture, SoundsLoadOnLoadingThreadsWhileTheMusicLoadsAndFrees) {
    const std::string tone = slurp(kFixtures / "tone.mp3");
    const std::vector<std::uint8_t> mp3(tone.begin(), tone.end()), wav = sineWav(0.2, 440);
    auto single = Sound::fromBytes(mp3);
    ASSERT_TRUE(single);
    // Four loading threads load sounds at once, as a load's workers do, while the event thread starts and stops
    // tracks.
    std::atomic<int> decoded{0}, running{4};
    // Each thread writes only its own slot, and the slots are read after the joins, so they need
    // no lock.
    std::vector<std::string> failures(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Even rounds decode the MP3 and odd ones the WAV, each checked against its own length
            // to 5 ms. Four threads of 20 rounds make the 80 expected at the end.
            for (int i = 0; i < 20; ++i) {
                std::string why;
                auto sound = soundDecoder()(i % 2 ? wav : mp3, &why);
                const double expected = i % 2 ? 200.0 : single->lengthMs();
                if (!sound || std::abs(static_cast<Sound*>(sound.get())->lengthMs() - expected) > 5)
                    failures[std::size_t(t)] = why.empty() ? "a wrong length" : why;
                else
                    ++decoded;
            }
            SDL_TLSCleanup(); // as a load's workers free their SDL error text
            --running;
        });
    MusicPlayer& music = audio.music();
    // The music keeps starting and stopping until the last loader is done, so the two kinds of
    // loading overlap throughout.
    while (running > 0) {
        music.playFile(kFixtures / "tone.mp3");
        audio.poll();
        music.stop();
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(decoded, 80) << failures[0] << failures[1] << failures[2] << failures[3];
}

TEST_F(AudioFixture, LoopsStopsAndGrowsChannels) {
    auto beep = Sound::fromBytes(sineWav(0.05, 880));
    ASSERT_TRUE(beep);
    bool looped = false;
    auto start = std::chrono::steady_clock::now();
    // The second option is the number of plays; -1, used below, repeats until the sound is
    // stopped.
    SoundChannel thrice = audio.play(*beep, {1.0, 3});
    thrice.onComplete([&] { looped = true; });
    pumpUntil([&] { return looped; });
    // Two plays would take 100 ms and three take 150, so 110 tells them apart and leaves some
    // slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(110)) << "three plays of 50 ms";
    EXPECT_FALSE(thrice.playing());

    bool stoppedCompleted = false;
    SoundChannel forever = audio.play(*beep, {1.0, -1});
    forever.onComplete([&] { stoppedCompleted = true; });
    test::pumpFor(120, [&] { audio.poll(); });
    EXPECT_TRUE(forever.playing()) << "still looping after two lengths";
    forever.setVolume(0.5);
    EXPECT_EQ(forever.volume(), 0.5);
    forever.stop();
    EXPECT_FALSE(forever.playing());
    // Polling on after the stop gives a wrongly queued completion the time to show itself.
    test::pumpFor(50, [&] { audio.poll(); });
    EXPECT_FALSE(stoppedCompleted) << "a stopped sound does not complete";

    // A sound dropped while it plays stops, and its channel serves again.
    auto dropped = Sound::fromBytes(sineWav(1.0, 220));
    SoundChannel orphan = audio.play(*dropped, {1.0, -1});
    EXPECT_TRUE(orphan.playing());
    dropped.reset();
    // No poll comes between the reset and this check: dropping the sound must stop its channel at
    // once.
    EXPECT_FALSE(orphan.playing());
    EXPECT_EQ(audio.playingCount(), 0);

    std::vector<SoundChannel> many;
    // Twenty endless sounds need a channel each, so the engine has to add channels rather than cut
    // a playing one off. At a volume of 0.05 they add up to no more than one at full volume.
    for (int i = 0; i < 20; ++i)
        many.push_back(audio.play(*beep, {0.05, -1}));
    for (const auto& c : many)
        EXPECT_TRUE(c.playing());
    EXPECT_GE(audio.channelCount(), 20);
    EXPECT_EQ(audio.playingCount(), 20);
    audio.stopAllSounds();
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioFixture, MusicStreamsFromAUrlPausesAndResumesByFetchingAgain) {
    std::string track = slurp(kFixtures / "track.mp3");
    test::LoopbackHttpServer server([&](const test::HttpTestRequest& r) {
        if (r.path == "/static/music/track.mp3") return test::HttpTestResponse{200, {}, track};
        if (r.path == "/static/music/bad.mp3") return test::HttpTestResponse{200, {}, "not an mp3 at all"};
        return test::HttpTestResponse{404, {}, ""};
    });
    HttpClient http(UrlPolicy{kFixtures, false});
    // Unlike the fixture's helper this one returns its result, so callers can assert on it, and it
    // polls the HTTP client too, since the tracks arrive through it.
    auto pump = [&](const std::function<bool()>& done, int ms = 3000) {
        return test::pumpUntil(
            done,
            [&] {
                http.poll();
                audio.poll();
            },
            ms);
    };
    MusicPlayer& music = audio.music();
    std::vector<std::string> errors;
    bool completed = false;
    music.onError([&](const std::string& e) { errors.push_back(e); });
    music.onComplete([&] { completed = true; });

    music.playUrl(http, server.url("/static/music/track.mp3"));
    EXPECT_EQ(music.state(), MusicPlayer::State::Loading);
    ASSERT_TRUE(pump([&] { return music.state() == MusicPlayer::State::Playing; }));
    ASSERT_TRUE(pump([&] { return music.positionSeconds() > 0.3; }));
    music.pause();
    EXPECT_EQ(music.state(), MusicPlayer::State::Paused);
    double pausedAt = music.positionSeconds();
    EXPECT_GT(pausedAt, 0.3);
    music.resume();
    ASSERT_TRUE(pump([&] { return music.state() == MusicPlayer::State::Playing; }));
    EXPECT_EQ(server.requests().size(), 2u) << "resuming fetches the track again";
    // The position may come back slightly short of the pause, and playback runs on until it is
    // read, hence the uneven margins.
    EXPECT_GE(music.positionSeconds(), pausedAt - 0.05);
    EXPECT_LT(music.positionSeconds(), pausedAt + 0.5);

    // Near the end: the track completes by itself.
    music.playUrl(http, server.url("/static/music/track.mp3"), 2.8);
    ASSERT_TRUE(pump([&] { return completed; }));
    EXPECT_EQ(music.state(), MusicPlayer::State::Idle);
    EXPECT_TRUE(errors.empty());

    music.playUrl(http, server.url("/static/music/none.mp3"));
    ASSERT_TRUE(pump([&] { return !errors.empty(); }));
    EXPECT_EQ(music.state(), MusicPlayer::State::Idle);
    // An error handler may start the next track at once.
    music.onError([&](const std::string& e) {
        errors.push_back(e);
        music.playUrl(http, server.url("/static/music/track.mp3"));
    });
    // This address answers with 200 but its body is no MP3, so the error comes from decoding and
    // not from the fetch.
    music.playUrl(http, server.url("/static/music/bad.mp3"));
    ASSERT_TRUE(pump([&] { return music.state() == MusicPlayer::State::Playing; }));
    // Resuming fetches again, so it shows which address the player kept: it must be that of the
    // track the handler started, not of the bad one.
    music.pause();
    music.resume();
    ASSERT_TRUE(pump([&] { return music.state() == MusicPlayer::State::Playing; }));
    EXPECT_EQ(server.requests().back().path, "/static/music/track.mp3") << "the URL of the track now playing";
    // From here on the handler only records, so a later failure could not hide behind a newly
    // started track.
    music.onError([&](const std::string& e) { errors.push_back(e); });
    // A relative address is a file of the application folder.
    music.playUrl(http, "./track.mp3");
    ASSERT_TRUE(pump([&] { return music.state() == MusicPlayer::State::Playing; }));
    music.stop();
    EXPECT_EQ(music.state(), MusicPlayer::State::Idle);
    // One error is from the missing track and one from the bad one; the relative address and the
    // stop add none.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(AudioFixture, AStopRampsTheTrackDownInsteadOfCuttingItAndTheNextTrackStillStarts) {
    MusicPlayer& music = audio.music();
    music.playFile(kFixtures / "track.mp3");
    ASSERT_EQ(music.state(), MusicPlayer::State::Playing);
    // The track must be audible before the stop, and half a second of playing leaves enough
    // captured samples to look back on.
    pumpUntil([&] { return music.positionSeconds() > 0.5 && peak(audio.captured()) > 1000; });
    const std::size_t stopped = audio.captured().size();
    // The last 4410 samples before the stop, 50 ms in stereo, give the level the ramp is compared
    // with.
    const int playing = peak(audio.captured(), stopped - 4410);
    music.stop();
    EXPECT_EQ(music.state(), MusicPlayer::State::Idle);
    // Stereo at 44.1 kHz: 8820 samples a tenth of a second.
    pumpUntil([&] { return audio.captured().size() > stopped + 3 * 8820; });
    // One copy is taken and then cut, as the mixer goes on capturing and two calls need not return
    // the same samples.
    const std::vector<std::int16_t> all = audio.captured();
    const std::vector<std::int16_t> after(all.begin() + std::ptrdiff_t(stopped), all.end());
    // The first 1000 samples are about 11 ms of stereo sound.
    const int rampStart = peak(std::vector<std::int16_t>(after.begin(), after.begin() + 1000));
    EXPECT_GT(rampStart, 0) << "the buffers right after the stop still carry the track, quieter";
    EXPECT_LE(rampStart, playing);
    // At least 300 ms were captured after the stop and the last 50 are checked, so the ramp has to
    // be over by then.
    EXPECT_EQ(peak(std::vector<std::int16_t>(after.end() - 4410, after.end())), 0) << "then silence";

    // A track started during a ramp waits without holding the caller, and plays once the ramp is over. (A machine
    // that stalls for the whole ramp between two calls lets the ramp end first; three tries rule that out.)
    bool waited = false;
    for (int attempt = 0; attempt < 3 && !waited; ++attempt) {
        music.playFile(kFixtures / "track.mp3");
        music.stop();
        music.playFile(kFixtures / "tone.mp3");
        // A file that can start at once is Playing when playFile returns, as at the top of this
        // test; Loading means that it waits for the ramp.
        waited = music.state() == MusicPlayer::State::Loading;
    }
    EXPECT_TRUE(waited) << "the start waits for the ramp in the background";
    const std::size_t next = audio.captured().size();
    pumpUntil([&] { return music.state() == MusicPlayer::State::Playing; });
    pumpUntil([&] { return peak(audio.captured(), next) > 1000; });
}

} // namespace
} // namespace mrv

namespace mrv {
namespace {

// The engine is destroyed by a handler that its own poll() is running, so poll() must not go on to
// use the engine or call further handlers once that one returns.
TEST(AudioEngineLifetime, ACompletionHandlerMayCloseTheEngine) {
    auto engine = std::make_unique<AudioEngine>(AudioOptions{4, 44100, true});
    auto beep = Sound::fromBytes(sineWav(0.05, 440));
    ASSERT_TRUE(beep);
    SoundChannel first = engine->play(*beep);
    SoundChannel second = engine->play(*beep);
    int completions = 0;
    first.onComplete([&] {
        ++completions;
        engine.reset();
    });
    // Both beeps have the same length and start together, so this completion may be due in the
    // very poll in which the first handler closes the engine.
    second.onComplete([&] { ++completions; });
    ASSERT_TRUE(test::pumpUntil([&] { return engine == nullptr; },
                                [&] {
                                    // The handler empties the pointer during a poll, so it is
                                    // checked before each call.
                                    if (engine) engine->poll();
                                }));
    EXPECT_EQ(completions, 1) << "nothing runs after the engine closed";
    // The channel handle outlives its engine and must still answer, with false.
    EXPECT_FALSE(second.playing());
    auto again = std::make_unique<AudioEngine>(AudioOptions{4, 44100, true});
    EXPECT_TRUE(again->available()) << "a new engine opens after the old one closed";
}

} // namespace
} // namespace mrv
