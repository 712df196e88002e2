#pragma once
// Plays a video file as a sequence of RGBA frames, timed by the frame clock: advance() decodes
// up to the elapsed time and hands the newest frame to the frame callback (the display draws it
// as a texture). The decoder lives in a module loaded at the first open; when the module or the
// file is missing, open() fails at once. skip() ends the video early.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace mrv {

struct VideoModuleApi;

struct VideoFrame {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> rgba;
    double seconds = 0.0;
};

class VideoPlayer {
public:
    /// The module beside the executable.
    static std::filesystem::path defaultModulePath();

    explicit VideoPlayer(std::filesystem::path modulePath = defaultModulePath());
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    /// Opens the file and decodes its first frame; false (with `why`) at once on any failure.
    bool open(const std::filesystem::path& file, std::string* why = nullptr);
    void close();
    bool isOpen() const { return decoder_ != nullptr; }

    void onFrame(std::function<void(const VideoFrame&)> callback) { onFrame_ = std::move(callback); }
    /// After the last frame, after skip(), or after a decoding error (`skipped` false then too).
    void onEnd(std::function<void(bool skipped)> callback) { onEnd_ = std::move(callback); }

    /// Moves the video on by `seconds` of the frame clock.
    void advance(double seconds);
    /// Ends the video now.
    void skip();

    int width() const { return width_; }
    int height() const { return height_; }
    double duration() const { return duration_; }
    double position() const { return elapsed_; }
    bool ended() const { return ended_; }

private:
    bool decodeInto(std::vector<std::uint8_t>* target, double* seconds);
    void finish(bool skipped);

    std::filesystem::path modulePath_;
    const VideoModuleApi* api_ = nullptr;
    void* decoder_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    bool ended_ = false;
    bool shown_ = false;
    /// The next frame, decoded ahead, and its time.
    std::vector<std::uint8_t> next_;
    double nextAt_ = 0.0;
    bool hasNext_ = false;
    std::vector<std::uint8_t> current_;
    double currentAt_ = 0.0;
    std::function<void(const VideoFrame&)> onFrame_;
    std::function<void(bool)> onEnd_;
};

} // namespace mrv
