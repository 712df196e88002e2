/*
 * Plays one video at a time through a decoder that is reached only by the function table of a
 * shared library. open() loads that library, opens the decoder and decodes one frame ahead;
 * advance() then adds clock time, swaps due frames from next_ into current_ and reports the
 * newest. Ending, by time or by skip(), closes the decoder first and calls the end callback last,
 * so that callback may open another video on the same player.
 */
#include "platform/video/VideoPlayer.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/video/VideoModuleApi.hpp"

#include <dlfcn.h>
#include <map>
#include <system_error>
#include <unistd.h>

namespace mrv {

namespace {

/// Loaded once per path and kept for the life of the process.
const VideoModuleApi* loadModule(const std::filesystem::path& path, std::string* why) {
    // Only modules that fit are cached, so a failed load is tried again at the next open. The
    // handle of a cached module is never closed, because its table lies inside the library.
    static std::map<std::string, const VideoModuleApi*> loaded;
    auto it = loaded.find(path.string());
    if (it != loaded.end()) return it->second;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (why) *why = std::string("no video module: ") + dlerror();
        return nullptr;
    }
    auto entry = reinterpret_cast<VideoModuleEntry>(dlsym(handle, kVideoModuleEntry));
    const VideoModuleApi* api = entry ? entry() : nullptr;
    if (!api || api->version != kVideoModuleApiVersion) {
        if (why) *why = "the video module " + path.string() + " does not fit this build";
        dlclose(handle);
        return nullptr;
    }
    loaded.emplace(path.string(), api);
    return api;
}

} // namespace

std::filesystem::path VideoPlayer::defaultModulePath() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path(".") : exe.parent_path()) / "libmrv_video.so";
}

VideoPlayer::VideoPlayer(std::filesystem::path modulePath)
    : modulePath_(std::move(modulePath)) {}

VideoPlayer::~VideoPlayer() { close(); }

void VideoPlayer::close() {
    if (decoder_) api_->close(decoder_);
    decoder_ = nullptr;
    hasNext_ = false;
    shown_ = false;
    next_.clear();
    current_.clear();
}

bool VideoPlayer::open(const std::filesystem::path& file, std::string* why) {
    close();
    ended_ = false;
    elapsed_ = 0.0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (why) *why = "no video file " + file.string();
        return false;
    }
    api_ = loadModule(modulePath_, why);
    if (!api_) return false;
    char error[256] = {};
    decoder_ = api_->open(file.c_str(), error, sizeof error);
    if (!decoder_) {
        if (why) *why = file.string() + ": " + error;
        return false;
    }
    width_ = api_->width(decoder_);
    height_ = api_->height(decoder_);
    duration_ = api_->duration(decoder_);
    // A file that opens but yields no frame fails here, so after a successful open() next_ holds a
    // frame.
    hasNext_ = decodeInto(&next_, &nextAt_);
    if (!hasNext_) {
        close();
        if (why) *why = file.string() + ": no frame could be decoded";
        return false;
    }
    return true;
}

bool VideoPlayer::decodeInto(std::vector<std::uint8_t>* target, double* seconds) {
    if (target) target->resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    char error[256] = {};
    int rc = api_->nextFrame(decoder_, target ? target->data() : nullptr, seconds, error, sizeof error);
    if (rc < 0) log("VideoPlayer", "Video decoding stopped: {}", error);
    return rc == 1;
}

void VideoPlayer::advance(double seconds) {
    if (!decoder_ || ended_) return;
    elapsed_ += seconds;
    bool fresh = false;
    // Frames whose time has come: the newest is shown, the ones before it only decoded.
    while (hasNext_ && nextAt_ <= elapsed_) {
        // With frames at 0, 0.04, 0.08 and 0.12 s, a first advance(0.1) shows the one at 0.08 and
        // keeps 0.12 in next_. The swap hands the old buffer back for reuse.
        current_.swap(next_);
        currentAt_ = nextAt_;
        fresh = true;
        double at = 0.0;
        hasNext_ = decodeInto(&next_, &at);
        if (hasNext_) nextAt_ = at;
    }
    if (fresh || !shown_) {
        shown_ = true;
        if (onFrame_ && !current_.empty()) onFrame_({width_, height_, current_, currentAt_});
        // The frame callback may have skipped, closed or opened another video.
        if (!decoder_ || ended_) return;
    }
    // The last frame stays up until the duration has passed: one at 9.96 s of a 10 s video is held
    // until 10 s. With an unknown duration the video ends as soon as the frames run out.
    if (!hasNext_ && (duration_ <= 0.0 || elapsed_ >= duration_)) finish(false);
}

void VideoPlayer::skip() {
    if (!decoder_ || ended_) return;
    finish(true);
}

void VideoPlayer::finish(bool skipped) {
    ended_ = true;
    close();
    // Called through a copy, since the callback may replace onEnd_ while it runs.
    if (auto onEnd = onEnd_) onEnd(skipped);
}

} // namespace mrv
