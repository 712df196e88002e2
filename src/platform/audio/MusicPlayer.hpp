#pragma once
// The one music stream. A track is loaded from a URL (through the HTTP layer) or read from a file (a URL of a file
// of the application folder, or a file given as such) as it plays, and decoded while it plays. Pausing keeps the
// position; resuming loads the track again and seeks there, as a stream would.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class HttpClient;
class HttpHandle;

class MusicPlayer {
public:
    enum class State { Idle, Loading, Playing, Paused };

    ~MusicPlayer();

    /// Loads and plays the track from `startSeconds` on; a track already playing stops.
    void playUrl(HttpClient& http, const std::string& url, double startSeconds = 0.0);
    void playFile(const std::filesystem::path& file, double startSeconds = 0.0);
    /// Stops and keeps the position.
    void pause();
    /// From a pause: loads the same track again (by its URL when it came from one) and seeks.
    void resume();
    void stop();

    State state() const { return state_; }
    /// Which start of a track the player is on: a new number for every play (a resume too). Whoever started a track
    /// keeps it to tell whether the player still plays theirs.
    std::uint64_t track() const { return track_; }
    double positionSeconds() const;
    void setVolume(double volume);
    double volume() const { return volume_; }

    /// After the track ended by itself (not by pause or stop).
    void onComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    /// When the track cannot be loaded or decoded.
    void onError(std::function<void(const std::string&)> callback) { onError_ = std::move(callback); }

private:
    friend class AudioEngine;
    explicit MusicPlayer(bool available);
    void poll();
    /// Decodes and starts the track; the reason when it cannot (no callbacks run). While the last stop still ramps
    /// down, the track waits (Loading) and a later poll starts it: the mixer plays one stream at a time.
    /// A track's bytes, or the file it is read from as it plays (when set).
    struct Track {
        std::vector<std::uint8_t> bytes;
        std::filesystem::path file;
    };
    std::optional<std::string> start(Track track, double startSeconds);
    std::optional<std::string> startNow(Track track, double startSeconds);
    /// Starts the track read from `file`; the reason when there is no such file or it cannot start.
    std::optional<std::string> startFile(const std::filesystem::path& file, double startSeconds);
    void release();
    /// Frees the track that the last stop ramps down, once it is silent (at once, or after waiting when `wait`);
    /// true when no ramp is left.
    bool endRamp(bool wait);
    void fail(const std::string& message);

    bool available_;
    State state_ = State::Idle;
    void* music_ = nullptr; ///< Mix_Music
    std::vector<std::uint8_t> bytes_;
    void* ramping_ = nullptr; ///< Mix_Music of the last stop, while it ramps down
    std::vector<std::uint8_t> rampingBytes_;
    /// A track that waits for the ramp to end, and where it starts.
    std::optional<Track> waiting_;
    double waitingFrom_ = 0.0;
    std::unique_ptr<HttpHandle> loading_;
    HttpClient* http_ = nullptr;
    std::string url_;
    std::filesystem::path file_;
    double pausedAt_ = 0.0;
    std::uint64_t track_ = 0;
    double volume_ = 1.0;
    std::function<void()> onComplete_;
    std::function<void(const std::string&)> onError_;
};

} // namespace mrv
