#pragma once
// The mixer: many channels with a volume each, loops and completion events, plus one music
// stream (MusicPlayer). Completion events come back on the event thread through poll(). With no
// sound device it falls back to a silent device, so the game runs the same without one. A
// capture mode mixes to memory and writes a WAV file, for tests. The mixer is one per process, so
// only one engine may be open at a time; sounds can be decoded only while it is.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mrv {

class Sound;
class MusicPlayer;
class HttpClient;

struct AudioOptions {
    int channels = 32;
    int frequency = 44100;
    /// Opens the silent device and keeps everything mixed.
    bool capture = false;
    /// The gain of every sound channel, 0 to 1: the headroom that keeps overlapping sounds from clipping.
    double masterVolume = 1.0;
};

struct PlayOptions {
    double volume = 1.0;
    /// How many times the sound plays; 0 or 1 once, a negative count for ever.
    int plays = 1;
};

class AudioEngine;

/// One playing sound. Dropping the handle does not stop the sound; stop() does.
class SoundChannel {
public:
    SoundChannel() = default;

    explicit operator bool() const { return serial_ != 0; }
    /// Stops the sound; its completion callback does not run.
    void stop();
    bool playing() const;
    void setVolume(double volume);
    double volume() const;
    /// Runs once, on the event thread, after the last play ended by itself.
    void onComplete(std::function<void()> callback);

    struct Shared; ///< the engine's channel table

private:
    friend class AudioEngine;
    SoundChannel(std::weak_ptr<Shared> shared, std::uint64_t serial)
        : shared_(std::move(shared))
        , serial_(serial) {}
    std::weak_ptr<Shared> shared_;
    std::uint64_t serial_ = 0;
};

class AudioEngine {
public:
    explicit AudioEngine(AudioOptions options = {});
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// A device (real or silent) is open. Without one every call does nothing.
    bool available() const;
    /// Delivers completion events; the event thread calls it every frame.
    void poll();

    /// Starts the sound on a free channel; an empty channel when none can play it.
    SoundChannel play(const Sound& sound, const PlayOptions& options = {});
    void stopAllSounds();
    int channelCount() const;
    /// Channels playing now.
    int playingCount() const;

    MusicPlayer& music();

    /// What the capture mode mixed so far: interleaved 16-bit stereo at frequency().
    std::vector<std::int16_t> captured() const;
    /// How many samples (of every channel) the capture holds so far: where what is mixed next will stand.
    std::size_t capturedSamples() const;
    bool writeCaptureWav(const std::filesystem::path& file) const;
    int frequency() const;

private:
    std::shared_ptr<SoundChannel::Shared> shared_;
    std::unique_ptr<MusicPlayer> music_;
};

} // namespace mrv
