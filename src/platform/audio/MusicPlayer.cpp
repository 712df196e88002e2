#include "platform/audio/MusicPlayer.hpp"

#include "platform/audio/MixerLock.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>

namespace mrv {

namespace {
// The mixer's music hook takes no user pointer, and there is one music stream.
std::atomic<bool> g_musicEnded{false};
void onMusicFinished() { g_musicEnded = true; }

constexpr std::size_t kMaxTrackBytes = 64u * 1024u * 1024u;
// A stop ramps the track down instead of cutting its wave mid-swing, which clicks; the mixer steps the volume once
// a buffer (1024 samples), so this spans six of them: the last step, where the wave is cut, is a sixth of the
// level, and stays under a click whatever the track plays at that moment.
constexpr int kStopRampMs = 150;
// How long freeing the player waits at most for the ramp of the last track to reach silence.
constexpr int kRampWaitMs = 250;
} // namespace

MusicPlayer::MusicPlayer(bool available)
    : available_(available) {
    if (available_) Mix_HookMusicFinished(onMusicFinished);
}

MusicPlayer::~MusicPlayer() {
    release();
    endRamp(true);
    if (available_) Mix_HookMusicFinished(nullptr);
}

void MusicPlayer::release() {
    loading_.reset();
    waiting_.reset();
    if (music_) {
        endRamp(true);
        std::lock_guard lock(mixerLock());
        if (Mix_PlayingMusic() && Mix_FadeOutMusic(kStopRampMs)) {
            // The mixer still reads the track while it ramps down: it is freed once silent.
            ramping_ = music_;
            rampingBytes_ = std::move(bytes_);
        } else {
            Mix_HaltMusic();
            Mix_FreeMusic(static_cast<Mix_Music*>(music_));
        }
        music_ = nullptr;
    }
    // Halting runs the hook at once; that end was ours, not the track's.
    g_musicEnded = false;
    bytes_.clear();
}

void MusicPlayer::fail(const std::string& message) {
    release();
    state_ = State::Idle;
    log("MusicPlayer", "Music not played: {}", message);
    if (auto onError = onError_) onError(message);
}

void MusicPlayer::playUrl(HttpClient& http, const std::string& url, double startSeconds) {
    release();
    ++track_;
    http_ = &http;
    url_ = url;
    file_.clear();
    pausedAt_ = startSeconds;
    state_ = State::Loading;
    // A file of the application folder is read as the track plays rather than held whole.
    if (auto target = resolveUrl(http.policy(), url); target && target->kind == UrlTarget::Kind::File) {
        if (auto error = startFile(target->file, startSeconds)) fail(url_ + ": " + *error);
        return;
    }
    HttpRequest request;
    request.url = url;
    request.maxBytes = kMaxTrackBytes;
    request.onComplete = [this, startSeconds](HttpResponse& response) {
        loading_.reset();
        if (!response.succeeded()) {
            fail(url_ + ": " + response.failure());
            return;
        }
        if (auto error = start(Track{std::move(response.body), {}}, startSeconds)) fail(url_ + ": " + *error);
    };
    loading_ = std::make_unique<HttpHandle>(http.send(std::move(request)));
}

void MusicPlayer::playFile(const std::filesystem::path& file, double startSeconds) {
    release();
    ++track_;
    url_.clear();
    file_ = file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        fail("no file " + file.string());
        return;
    }
    if (auto error = start(Track{{}, file}, startSeconds)) fail(file.string() + ": " + *error);
}

std::optional<std::string> MusicPlayer::startFile(const std::filesystem::path& file, double startSeconds) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "No file " + file.string();
    return start(Track{{}, file}, startSeconds);
}

std::optional<std::string> MusicPlayer::start(Track track, double startSeconds) {
    release();
    state_ = State::Idle;
    if (!available_) return std::nullopt; // no device at all: silence, as asked
    if (!endRamp(false)) {
        // Waiting here would hold the event thread for the rest of the ramp.
        waiting_ = std::move(track);
        waitingFrom_ = startSeconds;
        pausedAt_ = startSeconds;
        state_ = State::Loading;
        return std::nullopt;
    }
    return startNow(std::move(track), startSeconds);
}

std::optional<std::string> MusicPlayer::startNow(Track track, double startSeconds) {
    bytes_ = std::move(track.bytes);
    std::lock_guard lock(mixerLock());
    SDL_RWops* rw = track.file.empty() ? SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()))
                                       : SDL_RWFromFile(track.file.string().c_str(), "rb");
    auto* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) return std::string("cannot decode: ") + Mix_GetError();
    music_ = music;
    Mix_VolumeMusic(std::clamp(roundHalfUp(volume_ * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME));
    if (Mix_PlayMusic(music, 0) != 0) return std::string("cannot play: ") + Mix_GetError();
    if (startSeconds > 0.0) Mix_SetMusicPosition(startSeconds);
    state_ = State::Playing;
    return std::nullopt;
}

void MusicPlayer::pause() {
    if (state_ == State::Loading) {
        // Not started yet: keep the start position for resume().
        loading_.reset();
        waiting_.reset();
        state_ = State::Paused;
        return;
    }
    if (state_ != State::Playing) return;
    double at = positionSeconds();
    std::string url = url_;
    std::filesystem::path file = file_;
    release();
    url_ = std::move(url);
    file_ = std::move(file);
    pausedAt_ = at;
    state_ = State::Paused;
}

void MusicPlayer::resume() {
    if (state_ != State::Paused) return;
    if (!url_.empty() && http_)
        playUrl(*http_, url_, pausedAt_);
    else if (!file_.empty())
        playFile(file_, pausedAt_);
}

void MusicPlayer::stop() {
    release();
    url_.clear();
    file_.clear();
    pausedAt_ = 0.0;
    state_ = State::Idle;
}

double MusicPlayer::positionSeconds() const {
    if (state_ == State::Playing && music_) {
        double at = Mix_GetMusicPosition(static_cast<Mix_Music*>(music_));
        return at < 0 ? 0.0 : at;
    }
    return pausedAt_;
}

void MusicPlayer::setVolume(double volume) {
    volume_ = volume;
    if (available_) Mix_VolumeMusic(std::clamp(roundHalfUp(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME));
}

bool MusicPlayer::endRamp(bool wait) {
    if (!ramping_) return true;
    for (int waited = 0; wait && waited < kRampWaitMs && Mix_PlayingMusic(); ++waited)
        SDL_Delay(1);
    if (Mix_PlayingMusic() && !wait) return false;
    std::lock_guard lock(mixerLock());
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(ramping_));
    ramping_ = nullptr;
    rampingBytes_.clear();
    // The ramp's end ran the hook; that end was ours, not the track's.
    g_musicEnded = false;
    return true;
}

void MusicPlayer::poll() {
    if (endRamp(false) && waiting_) {
        Track track = std::move(*waiting_);
        waiting_.reset();
        if (auto error = startNow(std::move(track), waitingFrom_))
            fail((url_.empty() ? file_.string() : url_) + ": " + *error);
    }
    if (state_ != State::Playing || !g_musicEnded.exchange(false)) return;
    if (Mix_PlayingMusic()) return;
    pausedAt_ = positionSeconds();
    state_ = State::Idle;
    if (auto onComplete = onComplete_) onComplete();
}

} // namespace mrv
