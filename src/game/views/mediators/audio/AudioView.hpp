#pragma once
// The base of the audio mediators, through which all music and sound of the app goes. It streams music
// tracks from the static-content server, plays short sounds from an asset manager (falling back to the
// app's own sound folder), keeps the sound effects that may have to be cut off, runs the shuffled soundtrack
// play list of the rounds and obeys the three sound settings and the app's activation. It belongs to one
// display layer: it answers activation only while that layer shows and falls silent when it is hidden.

#include "game/views/AbstractAppView.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/net/HttpClient.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mrv {

class AppModel;
class AssetManager;
class ContextViewContainer;
class Random;
class SettingsModel;

class AudioView : public AbstractAppView {
public:
    /// A sound quieter than this is not played.
    static constexpr double minimumVolume = 0.1;
    /// How many times a looping sound plays.
    static constexpr int loopPlays = 100000;

    ~AudioView() override;

    AudioView& playMusicPlayList(const std::string& folderUrl);
    AudioView& playMusic(const std::string& trackId);
    AudioView& pauseMusic();
    AudioView& resumeMusic();
    AudioView& stopMusic();
    AudioView& stopAllSoundEffects();
    AudioView& playSound(const std::string& soundId, bool loop = false, double volume = 1,
                         const AssetManager* assets = nullptr);
    /// The channel of the effect, kept until it ends or the effects are stopped; empty when nothing plays.
    SoundChannel playSoundEffect(const std::string& soundId, bool loop = false, double volume = 1,
                                 const AssetManager* assets = nullptr);

    const std::string& musicId() const { return musicId_; }
    bool hasMusicChannel() const { return hasMusicChannel_; }
    const std::vector<std::string>& musicPlayList() const { return musicPlayListIdList_; }
    std::size_t soundEffectCount() const { return soundEffectChannelList_.size(); }
    /// The address the current track was asked from.
    const std::string& musicUrl() const { return musicUrl_; }

    /// Whether an id may name a file: no folder separators and no parent steps.
    static bool isSafeId(std::string_view id);
    /// The track ids of a play-list file: one file name a line, "./" and ".mp3" dropped, blank lines skipped.
    static std::vector<std::string> parsePlayList(std::string_view text);

    void dispose() override;

protected:
    /// `layerName` is the injection name of the display layer the view belongs to.
    explicit AudioView(Name layerName);
    void init() override;
    void initView() override;
    void onContextViewContainerHidden() override;
    virtual void musicChanged();
    bool isPlayingList() const { return playingList_; }
    /// Whether the display layer that the view belongs to is shown.
    bool layerShown() const;
    const std::string& engineStaticBaseURL() const { return *engineStaticBaseURL_; }
    AudioEngine* audio() const { return audioEngine_.get(); }

private:
    SoundChannel play(const std::string& soundId, bool loop, double volume, const AssetManager* assets);
    void sfxChanged() { stopAllSoundEffects(); }
    void soundEffectsChanged() { stopAllSoundEffects(); }
    void appActiveChanged();
    void playListLoaded(const std::string& text);
    void readyToLoadMusic();
    void musicComplete();
    void loadAndPlayMusic(const std::string& trackId, double startSeconds);
    bool appActive() const;
    /// Whether this view has a music channel and the player still plays its track.
    bool ownsMusic() const;
    bool setting(bool (SettingsModel::*getter)() const) const;

    Autowired<std::string> engineStaticBaseURL_{this, "engineStaticBaseURL", orElse(std::string())};
    Autowired<std::string> baseAssetsPath_{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    Autowired<const AssetManager> assetManager_{this, "assetManager", orElse()};
    Autowired<const AppModel> appModel_{this, orElse()};
    Autowired<const SettingsModel> settingsModel_{this, orElse()};
    Autowired<AudioEngine> audioEngine_{this, orElse()};
    Autowired<HttpClient> http_{this, orElse()};
    Autowired<Random> random_{this, orElse()};
    Autowired<ContextViewContainer> layer_;

    bool hasMusicChannel_ = false;
    /// The player's track of this view's channel: the lobby and the game share the one music stream, and a view
    /// whose track another view has replaced pauses, resumes and stops nothing of it.
    std::uint64_t musicTrack_ = 0;
    /// The channel's track played to its end: it stays at that end, and resuming it is silent.
    bool musicEnded_ = false;
    std::string musicId_;
    std::string musicUrl_;
    bool playingList_ = false;
    std::size_t currentPlayListIndex_ = 0;
    std::string relativeMusicPath_ = "music/";
    std::vector<std::pair<std::uint64_t, SoundChannel>> soundEffectChannelList_;
    std::uint64_t soundEffectSerial_ = 0;
    std::vector<std::string> musicPlayListIdList_;
    // Sounds found in the app's folder after the asset manager lacked them; a miss stays as silence.
    SoundLibrary appFolderSounds_;
    HttpHandle playListRequest_;
};

using IAudioView = AudioView;

} // namespace mrv
