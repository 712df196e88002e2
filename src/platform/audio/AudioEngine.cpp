/*
 * Plays sounds on SDL_mixer's channels and hands their endings from the mixer's thread to the
 * event thread. Each started sound gets a serial number, kept in its handle, in the channel's slot
 * and in the table of playing sounds, so a handle acts on a channel only while that channel still
 * carries its serial. When a channel ends, the mixer's callback takes the serial out of the slot
 * and queues it; poll() later drains the queue and runs the completion handlers. Handles refer
 * weakly to the shared table, so they turn inert once the engine is gone.
 */
#include "platform/audio/AudioEngine.hpp"

#include "platform/audio/MixerLock.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace mrv {

namespace {
constexpr int kMaxChannels = 256;
} // namespace

// A function-local static is built on first use, even when several threads arrive at once. The
// mutex is not recursive: a holder must not call code that locks it again.
std::mutex& mixerLock() {
    static std::mutex lock;
    return lock;
}

struct SoundChannel::Shared {
    bool open = false;
    bool capture = false;
    int channels = 0;
    int frequency = 0;
    /// The serial of what each channel plays, 0 when nothing of ours. The mixer's thread clears it.
    std::array<std::atomic<std::uint64_t>, kMaxChannels> serialOf{};
    // Starts at 1 because 0 marks a free slot and an empty handle. Numbers are not reused, so an
    // old handle cannot match a later sound on the same channel.
    std::uint64_t nextSerial = 1;
    struct Playing {
        int channel = -1;
        double volume = 1.0;
        std::uint64_t startTicks = 0;
        double lengthMs = 0.0;
        std::function<void()> onComplete;
    };
    // Has no lock: the mixer's callbacks touch only the atomic slots, the finished queue and the
    // capture buffer. Use it from the event thread alone.
    std::unordered_map<std::uint64_t, Playing> playing;
    std::mutex finishedMutex;
    std::vector<std::uint64_t> finished;
    mutable std::mutex captureMutex;
    std::vector<std::int16_t> captured;

    Playing* find(std::uint64_t serial) {
        auto it = playing.find(serial);
        return it == playing.end() ? nullptr : &it->second;
    }
};

namespace {
// The mixer's callbacks take no user pointer; only one engine is open at a time.
SoundChannel::Shared* g_open = nullptr;

// The exchange claims the serial once. If stop() or stopAllSounds() cleared the slot first, this
// reads 0 and no completion is queued. The handler itself waits for poll(), since SDL_mixer must
// not be called from inside this callback.
void onChannelFinished(int channel) {
    SoundChannel::Shared* s = g_open;
    if (!s || channel < 0 || channel >= kMaxChannels) return;
    std::uint64_t serial = s->serialOf[static_cast<std::size_t>(channel)].exchange(0);
    if (serial == 0) return;
    std::lock_guard lock(s->finishedMutex);
    s->finished.push_back(serial);
}

// The length is in bytes: 4096 bytes add 2048 samples, or 1024 stereo frames.
void onPostMix(void* user, Uint8* stream, int len) {
    auto* s = static_cast<SoundChannel::Shared*>(user);
    std::lock_guard lock(s->captureMutex);
    std::size_t old = s->captured.size();
    s->captured.resize(old + static_cast<std::size_t>(len) / 2);
    std::memcpy(s->captured.data() + old, stream, static_cast<std::size_t>(len) / 2 * 2);
}

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 1.5 is held at 128.
int mixVolume(double volume) { return std::clamp(roundHalfUp(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME); }

bool openDevice(const AudioOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
    // Balances the successful init above, so a second try with another driver starts afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
} // namespace

// Erasing the table entry drops the handler even if the ending is already queued, as poll() skips
// unknown serials. The slot is cleared before halting because the halt runs the finished callback,
// which must find 0. If the channel has since passed to another sound, the compare fails and that
// sound plays on.
void SoundChannel::stop() {
    auto s = shared_.lock();
    if (!s) return;
    if (auto* p = s->find(serial_)) {
        // Copied out because the erase below invalidates p.
        int ch = p->channel;
        std::uint64_t expected = serial_;
        s->playing.erase(serial_);
        if (s->serialOf[static_cast<std::size_t>(ch)].compare_exchange_strong(expected, 0)) Mix_HaltChannel(ch);
    }
}

// Turns false as soon as the mixer ends the sound, even before poll() has removed its entry.
bool SoundChannel::playing() const {
    auto s = shared_.lock();
    if (!s) return false;
    const auto* p = s->find(serial_);
    return p && s->serialOf[static_cast<std::size_t>(p->channel)].load() == serial_ && Mix_Playing(p->channel);
}

void SoundChannel::setVolume(double volume) {
    auto s = shared_.lock();
    if (!s) return;
    if (auto* p = s->find(serial_)) {
        p->volume = volume;
        if (s->serialOf[static_cast<std::size_t>(p->channel)].load() == serial_)
            Mix_Volume(p->channel, mixVolume(volume));
    }
}

double SoundChannel::volume() const {
    auto s = shared_.lock();
    const auto* p = s ? s->find(serial_) : nullptr;
    return p ? p->volume : 0.0;
}

// Replaces any earlier handler. One set after the sound ended still runs if poll() has not yet
// handled that ending; later it is ignored.
void SoundChannel::onComplete(std::function<void()> callback) {
    auto s = shared_.lock();
    if (auto* p = s ? s->find(serial_) : nullptr) p->onComplete = std::move(callback);
}

AudioEngine::AudioEngine(AudioOptions options)
    : shared_(std::make_shared<SoundChannel::Shared>()) {
    if (g_open) throw std::logic_error("only one audio engine may be open");
    bool open = false;
    if (!options.capture) open = openDevice(options);
    if (!open) {
        // No device (or capture asked for): the silent device mixes in real time all the same.
        const char* before = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        // Copied because setting the hint may free the string SDL returned.
        std::string saved = before ? before : "";
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open = openDevice(options);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, before ? saved.c_str() : nullptr);
        if (!options.capture && open) log("AudioEngine", "No sound device: playing silently");
    }
    if (!open) {
        log("AudioEngine", "Cannot open audio: {}", Mix_GetError());
    } else {
        std::lock_guard lock(mixerLock());
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        {
            // The decoders build a sample-format conversion for every sound, on the loading threads. Where the
            // first conversions of the process were built on two threads at once, SDL was left without its
            // converters ("No conversion from source format to float available") and every sound after was
            // refused as "Unrecognized audio format", for the rest of the run. Conversions built here, before any
            // loading thread runs, settle SDL's converters first.
            SDL_AudioCVT warm;
            SDL_BuildAudioCVT(&warm, AUDIO_S16SYS, 2, 44100, AUDIO_F32SYS, 2, 48000);
            SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 2, 44100, AUDIO_F32SYS, 2, 48000);
            if (stream) SDL_FreeAudioStream(stream);
        }
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        shared_->open = true;
        shared_->capture = options.capture;
        shared_->frequency = frequency;
        // The mixer's answer is stored, since it tells how many channels really exist.
        shared_->channels = Mix_AllocateChannels(std::clamp(options.channels, 1, kMaxChannels));
        // Set before the callback is registered, which looks the table up through this pointer.
        g_open = shared_.get();
        Mix_ChannelFinished(onChannelFinished);
        Mix_MasterVolume(mixVolume(options.masterVolume));
        if (options.capture) Mix_SetPostMix(onPostMix, shared_.get());
    }
    // Built without a device too, so that music() has an object to return.
    music_.reset(new MusicPlayer(shared_->open));
}

AudioEngine::~AudioEngine() {
    // Goes first: freeing the music needs the open mixer and takes mixerLock() itself, so it would
    // deadlock under the lock held below.
    music_.reset();
    if (!shared_->open) return;
    // Both callbacks are unhooked before the halt, so the sounds cut off here queue no endings and
    // nothing reaches the table afterwards.
    Mix_ChannelFinished(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    g_open = nullptr;
    std::lock_guard lock(mixerLock());
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Tells a poll() still running further up the stack, when a handler destroyed the engine, to
    // stop.
    shared_->open = false;
}

bool AudioEngine::available() const { return shared_->open; }
int AudioEngine::channelCount() const { return shared_->channels; }
int AudioEngine::frequency() const { return shared_->frequency; }
MusicPlayer& AudioEngine::music() { return *music_; }

int AudioEngine::playingCount() const {
    int n = 0;
    for (int i = 0; i < shared_->channels; ++i)
        n += shared_->serialOf[static_cast<std::size_t>(i)].load() != 0 && Mix_Playing(i);
    return n;
}

SoundChannel AudioEngine::play(const Sound& sound, const PlayOptions& options) {
    auto& s = *shared_;
    if (!s.open) return {};
    int channel = -1;
    for (int i = 0; i < s.channels && channel < 0; ++i) {
        if (Mix_Playing(i)) continue;
        // A channel that stopped without telling us (its sound was freed while playing) is free
        // too. Mix_Playing takes the mixer's lock, so a normal end has been recorded by now.
        std::uint64_t stale = s.serialOf[static_cast<std::size_t>(i)].exchange(0);
        // The entry goes without its handler being run.
        if (stale != 0) s.playing.erase(stale);
        channel = i;
    }
    // All channels are busy, so the pool grows by 16 up to the limit: from 32 to 48, and the sound
    // takes channel 32, the first new one.
    if (channel < 0 && s.channels < kMaxChannels) {
        int before = s.channels;
        s.channels = Mix_AllocateChannels(std::min(kMaxChannels, s.channels + 16));
        if (s.channels > before) channel = before;
    }
    if (channel < 0) {
        logd("AudioEngine", "No free channel");
        return {};
    }
    std::uint64_t serial = s.nextSerial++;
    // Stored before playback starts: a very short sound could end on the mixer's thread before
    // Mix_PlayChannel returns, and with an empty slot its completion would be lost. The table
    // entry can follow later, as only poll() on this thread looks for it.
    s.serialOf[static_cast<std::size_t>(channel)].store(serial);
    // A channel keeps the volume of its previous sound, so it is set for each start.
    Mix_Volume(channel, mixVolume(options.volume));
    // The mixer counts repeats after the first play: 3 plays give 2 loops, 0 or 1 give 0, and a
    // negative count gives -1, endless.
    int loops = options.plays < 0 ? -1 : std::max(options.plays, 1) - 1;
    auto* chunk = static_cast<Mix_Chunk*>(sound.chunk());
    if (!chunk || Mix_PlayChannel(channel, chunk, loops) < 0) {
        s.serialOf[static_cast<std::size_t>(channel)].store(0);
        logd("AudioEngine", "Cannot play: {}", Mix_GetError());
        return {};
    }
    ++sound.starts_;
    s.playing[serial] = {channel, options.volume, SDL_GetTicks64(), sound.lengthMs(), {}};
    return SoundChannel(shared_, serial);
}

void AudioEngine::stopAllSounds() {
    auto& s = *shared_;
    if (!s.open) return;
    // Cleared before the halt, so the callbacks it triggers find 0 and queue nothing. Music is not
    // affected.
    for (auto& serial : s.serialOf)
        serial.store(0);
    s.playing.clear();
    Mix_HaltChannel(-1);
}

void AudioEngine::poll() {
    // This copy keeps the table alive if a handler destroys the engine; after that only s may be
    // touched, not the members.
    auto s = shared_;
    std::vector<std::uint64_t> done;
    {
        std::lock_guard lock(s->finishedMutex);
        // Swapping keeps the lock short and lets the handlers run without it, so the mixer's
        // thread is not held up by them.
        done.swap(s->finished);
    }
    for (std::uint64_t serial : done) {
        auto it = s->playing.find(serial);
        if (it == s->playing.end()) continue;
        // The handler is moved out and its entry erased before the call, because it may start
        // sounds and so change the table.
        auto callback = std::move(it->second.onComplete);
        s->playing.erase(it);
        if (callback) callback();
        // A completion handler may have closed the engine.
        if (!s->open) return;
    }
    if (music_) music_->poll();
}

std::vector<std::int16_t> AudioEngine::captured() const {
    std::lock_guard lock(shared_->captureMutex);
    return shared_->captured;
}

std::size_t AudioEngine::capturedSamples() const {
    std::lock_guard lock(shared_->captureMutex);
    return shared_->captured.size();
}

bool AudioEngine::writeCaptureWav(const std::filesystem::path& file) const {
    // Works on a copy, so the mixer is not blocked while the file is written.
    std::vector<std::int16_t> samples = captured();
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    auto rate = static_cast<std::uint32_t>(shared_->frequency);
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest byte first, as WAV headers require, whatever the machine's byte order.
    auto put32 = [&](std::uint32_t v) {
        char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(b, 4);
    };
    auto put16 = [&](std::uint16_t v) {
        char b[2] = {char(v), char(v >> 8)};
        out.write(b, 2);
    };
    out.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes plus the samples. 1000 samples are 2000
    // bytes, giving 2036.
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(2);
    put32(rate);
    // Bytes per second, at 4 bytes for each stereo frame: 44100 gives 176400.
    put32(rate * 4);
    put16(4);
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    // Little-endian samples, as the mixer's native format is on the machines we build for.
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
    return static_cast<bool>(out);
}

} // namespace mrv
