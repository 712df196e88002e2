/*
 * Plays sounds from assets or the application's folder and streams one music track at a time from
 * the server. Messages about settings and the app's activity start, pause or resume the music, and
 * the last requested track id is remembered so that music held back can start later. A play list
 * is fetched, shuffled and then advanced by the completion callback of each track. The music
 * player belongs to the shared audio engine, so the view touches it only while its saved track
 * still matches the player's. Hiding the layer stops everything and ends the play list.
 */
#include "game/views/mediators/audio/AudioView.hpp"

#include "game/models/app/AppModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/audio/MusicPlayer.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/net/UrlPolicy.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>
#include <utility>

namespace mrv {

namespace {

constexpr std::string_view soundtracksPath = "music/soundtracks/";
constexpr std::string_view musicPath = "music/";

// Removes the first occurrence only and leaves the text alone when the part is absent.
void eraseFirst(std::string& text, std::string_view part) {
    if (auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
}

// Text made up of blanks alone gives an empty string; blanks inside the text are kept.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

AudioView::AudioView(Name layerName)
    : layer_(this, layerName, orElse()) {}

AudioView::~AudioView() {
    // The completion callback captures this view and must not outlive it. The ownership test keeps
    // the callback of a track started by someone else in place.
    if (ownsMusic()) audioEngine_->music().onComplete({});
}

// The saved track is read again after each start and resume. If another user of the engine starts
// a track, the values differ and this view no longer pauses or stops it.
bool AudioView::ownsMusic() const {
    return hasMusicChannel_ && audioEngine_ && audioEngine_->music().track() == musicTrack_;
}

// Ids become part of a file path and of a URL, so separators and a double dot are refused anywhere
// in them, even in a name like "a..b".
bool AudioView::isSafeId(std::string_view id) {
    return !id.empty() && id.find('/') == std::string_view::npos && id.find('\\') == std::string_view::npos &&
           id.find("..") == std::string_view::npos;
}

std::vector<std::string> AudioView::parsePlayList(std::string_view text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further newline the end is the text's size, so start becomes size + 1 and the
        // loop ends. "./one.mp3\r\n\ntwo.mp3" gives "one" and "two".
        const auto end = std::min(text.find('\n', start), text.size());
        std::string piece(text.substr(start, end - start));
        start = end + 1;
        if (piece.empty()) continue;
        eraseFirst(piece, ".mp3");
        eraseFirst(piece, "./");
        eraseFirst(piece, "\r");
        // A blank CRLF line would otherwise become an empty id, and a line naming another folder a path.
        piece = trimmed(std::move(piece));
        if (piece.empty()) continue;
        if (!isSafeId(piece)) {
            log("AudioView", "Play list entry refused: {}", piece);
            continue;
        }
        logd("AudioView", "Music file name: {}", piece);
        ids.push_back(std::move(piece));
    }
    return ids;
}

void AudioView::init() {
    // Set before the base class's init, so that it runs with the layer already in place.
    viewContainer = layer_.get();
    AbstractAppView::init();
}

void AudioView::initView() {
    AbstractAppView::initView();
    addMessageListener(SettingsModelMessage::MUSIC_CHANGED, this, &AudioView::musicChanged);
    addMessageListener(SettingsModelMessage::SFX_CHANGED, this, &AudioView::sfxChanged);
    addMessageListener(SettingsModelMessage::SOUND_EFFECTS_CHANGED, this, &AudioView::soundEffectsChanged);
    addMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, this, &AudioView::appActiveChanged);
}

bool AudioView::layerShown() const { return layer_ && layer_->isShown(); }

bool AudioView::appActive() const { return !appModel_ || appModel_->appActive(); }

// A missing settings model counts as switched on, just as a missing app model counts as active.
bool AudioView::setting(bool (SettingsModel::*getter)() const) const {
    return !settingsModel_ || (settingsModel_.get()->*getter)();
}

void AudioView::onContextViewContainerHidden() {
    AbstractAppView::onContextViewContainerHidden();
    stopMusic();
    stopAllSoundEffects();
    // A play list still on its way would start round music in the lobby.
    playListRequest_.cancel();
    musicPlayListIdList_.clear();
    playingList_ = false;
    relativeMusicPath_ = std::string(musicPath);
}

AudioView& AudioView::stopAllSoundEffects() {
    // Stopping runs no completion, so the list is not changed under the loop.
    auto channels = std::exchange(soundEffectChannelList_, {});
    for (auto& [key, channel] : channels)
        channel.stop();
    return *this;
}

void AudioView::appActiveChanged() {
    if (!layerShown() || !setting(&SettingsModel::music)) return;
    if (appActive()) {
        // Without a channel, the remembered track is started: one requested while the app was
        // inactive begins now. An empty id does nothing.
        if (hasMusicChannel_)
            resumeMusic();
        else
            playMusic(musicId_);
    } else {
        pauseMusic();
        stopAllSoundEffects();
    }
}

// Switching music off pauses it instead of stopping it, so switching it on again can continue the
// same track.
void AudioView::musicChanged() {
    if (!setting(&SettingsModel::music)) {
        if (hasMusicChannel_) pauseMusic();
    } else if (hasMusicChannel_) {
        resumeMusic();
    } else {
        playMusic(musicId_);
    }
}

AudioView& AudioView::pauseMusic() {
    if (ownsMusic()) audioEngine_->music().pause();
    return *this;
}

AudioView& AudioView::resumeMusic() {
    if (!ownsMusic()) return *this;
    MusicPlayer& music = audioEngine_->music();
    // A paused track continues. An idle one that has not ended is loaded again from its start,
    // while one that has ended stays silent.
    if (music.state() == MusicPlayer::State::Paused) {
        music.resume();
        musicTrack_ = music.track();
    } else if (music.state() == MusicPlayer::State::Idle && !musicEnded_) {
        loadAndPlayMusic(musicId_, 0);
    }
    return *this;
}

AudioView& AudioView::stopMusic() {
    if (ownsMusic()) {
        // The completion callback goes first, so that stopping cannot advance the play list. The
        // flags below are reset even when the player now holds another track.
        audioEngine_->music().onComplete({});
        audioEngine_->music().stop();
    }
    hasMusicChannel_ = false;
    musicEnded_ = false;
    return *this;
}

AudioView& AudioView::playSound(const std::string& soundId, bool loop, double volume, const AssetManager* assets) {
    if (!appActive() || soundId.empty() || !setting(&SettingsModel::sfx)) return *this;
    play(soundId, loop, volume, assets);
    return *this;
}

SoundChannel AudioView::playSoundEffect(const std::string& soundId, bool loop, double volume,
                                        const AssetManager* assets) {
    if (!appActive() || soundId.empty() || !setting(&SettingsModel::effects)) return {};
    SoundChannel channel = play(soundId, loop, volume, assets);
    if (!channel) return {};
    // The callback finds its channel by serial number because positions shift as others finish. If
    // the list was emptied meanwhile, it finds nothing and erases nothing.
    const std::uint64_t key = ++soundEffectSerial_;
    soundEffectChannelList_.push_back({key, channel});
    channel.onComplete([this, key] {
        auto& list = soundEffectChannelList_;
        const auto it = std::find_if(list.begin(), list.end(), [key](const auto& kept) { return kept.first == key; });
        if (it != list.end()) list.erase(it);
    });
    return channel;
}

// Looks in the given or default assets first, then among sounds already loaded from the
// application's folder, then on disk. The negated comparison also turns away a NaN volume.
SoundChannel AudioView::play(const std::string& soundId, bool loop, double volume, const AssetManager* assets) {
    if (!(volume >= minimumVolume) || !audioEngine_) return {};
    const AssetManager* manager = assets ? assets : assetManager_.get();
    if (manager && manager->has(soundId)) {
        std::shared_ptr<Sound> sound = soundAsset(*manager, soundId);
        if (!sound) return {};
        return audioEngine_->play(*sound, {volume, loop ? loopPlays : 1});
    }
    if (appFolderSounds_.has(soundId)) {
        std::shared_ptr<Sound> sound = appFolderSounds_.get(soundId);
        if (!sound) return {}; // looked for once already: silence
        return audioEngine_->play(*sound, {volume, loop ? loopPlays : 1});
    }
    logd("AudioView", "Sound not found: {}. Trying to find in app folder...", soundId);
    if (!isSafeId(soundId)) {
        log("AudioView", "Sound id refused: {}", soundId);
        // The null entry makes later requests for this id end at the lookup above, without logging
        // again.
        appFolderSounds_.add(soundId, nullptr);
        return {};
    }
    // A relative asset path names the application's folder, whatever the working directory.
    std::filesystem::path file = std::filesystem::path(*baseAssetsPath_) / "sounds" / (soundId + ".mp3");
    if (file.is_relative()) file = (Runtime::appFolder() / file).lexically_normal();
    std::string why;
    std::shared_ptr<Sound> sound = Sound::fromFile(file, &why);
    // Stored even when loading failed, so a missing file is searched for on disk only once.
    appFolderSounds_.add(soundId, sound);
    if (!sound) {
        logd("AudioView", "Sound not found: {}", file.string());
        return {};
    }
    // The first play from the app's folder is at full volume and once, as it always was.
    return audioEngine_->play(*sound, {1.0, 1});
}

AudioView& AudioView::playMusicPlayList(const std::string& folderUrl) {
    musicPlayListIdList_.clear();
    if (!http_) return *this;
    playListRequest_ = http_->get(folderUrl + "/filelist", [this](HttpResponse& response) {
        // A status of 0 is accepted as long as the response itself reports ok. On failure the list
        // stays empty and the current music goes on.
        if (!response.ok() || (response.status != 0 && response.status != 200)) {
            logd("AudioView", "Play list not fetched: {}", response.message);
            return;
        }
        playListLoaded(response.text());
    });
    return *this;
}

void AudioView::playListLoaded(const std::string& text) {
    musicPlayListIdList_ = parsePlayList(text);
    readyToLoadMusic();
}

void AudioView::readyToLoadMusic() {
    playingList_ = true;
    // The folder must be switched before playMusic, which builds the URL from it.
    relativeMusicPath_ = std::string(soundtracksPath);
    currentPlayListIndex_ = 0;
    // Each step swaps the last open position with a random one at or before it, so the random
    // index has to lie from 0 to i - 1. Lists of one or no entry skip the loop.
    if (random_) {
        // Fisher-Yates with the game's random source.
        for (std::size_t i = musicPlayListIdList_.size(); i > 1; --i)
            std::swap(musicPlayListIdList_[i - 1],
                      musicPlayListIdList_[std::size_t(random_->nextInt(std::int64_t(i)))]);
    } else {
        Random local;
        for (std::size_t i = musicPlayListIdList_.size(); i > 1; --i)
            std::swap(musicPlayListIdList_[i - 1], musicPlayListIdList_[std::size_t(local.nextInt(std::int64_t(i)))]);
    }
    if (!musicPlayListIdList_.empty()) playMusic(musicPlayListIdList_.front());
}

void AudioView::musicComplete() {
    if (!playingList_ || musicPlayListIdList_.empty()) return;
    // Wraps round: in a list of three, index 2 is followed by 0. The order is not shuffled again.
    currentPlayListIndex_ = currentPlayListIndex_ + 1 >= musicPlayListIdList_.size() ? 0 : currentPlayListIndex_ + 1;
    playMusic(musicPlayListIdList_[currentPlayListIndex_]);
}

AudioView& AudioView::playMusic(const std::string& trackId) {
    if (trackId.empty()) return *this;
    // Remembered before the checks, so a track asked for while music is off or the app inactive
    // can start once that changes.
    musicId_ = trackId;
    if (!appActive() || !setting(&SettingsModel::music)) return *this;
    // One stream: a new track replaces the old one, which could otherwise not be stopped.
    stopMusic();
    loadAndPlayMusic(trackId, 0);
    return *this;
}

void AudioView::loadAndPlayMusic(const std::string& trackId, double startSeconds) {
    if (!audioEngine_ || !http_) return;
    if (!isSafeId(trackId)) {
        log("AudioView", "Music id refused: {}", trackId);
        return;
    }
    // With the play list folder, the id "one" gives the base URL followed by
    // "/static/music/soundtracks/one.mp3".
    musicUrl_ = *engineStaticBaseURL_ + "/static/" + relativeMusicPath_ + urlEncode(trackId) + ".mp3";
    logd("AudioView", "Loading music: {}", musicUrl_);
    MusicPlayer& music = audioEngine_->music();
    musicEnded_ = false;
    // Set before playback starts. The ended flag goes up before the next track is chosen, because
    // loading that track clears it again.
    music.onComplete([this] {
        musicEnded_ = true;
        musicComplete();
    });
    // A track that fails stays failed: moving on would poll a dead server track after track.
    music.onError([url = musicUrl_](const std::string&) { logd("AudioView", "Music file not found: {}", url); });
    music.playUrl(*http_, musicUrl_, startSeconds);
    // Read only after playUrl, since ownsMusic compares this value with the player's current
    // track.
    musicTrack_ = music.track();
    hasMusicChannel_ = true;
}

void AudioView::dispose() {
    // Stops sound and cancels the play list request while the base class is still intact.
    onContextViewContainerHidden();
    AbstractAppView::dispose();
}

} // namespace mrv
