#pragma once
// The video overlay: plays one video of the storage directory's asset folder over the fitted design area of the
// main views, with a localised skip button at its top left, and reports the end of every playback, whether the
// video ran out, was skipped or stopped, or could not be played at all.

#include "game/views/ui/base/AbstractUIComponent.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace mrv {

class Button;
class ImageLoader;
class LayoutGroup;
struct PixelImage;
class Texture;
class VideoPlayer;

struct VideoUIMessage {
    /// The video ended, its picture was lost, it was stopped or skipped, or it could not be played.
    static constexpr MessageType STOPPED{"STOPPED"};
};

class VideoUI final : public AbstractLobbyUIComponent {
public:
    VideoUI();
    ~VideoUI() override;

    void init() override;
    void dispose() override;

    /// Plays the video of that id. An id that is empty or holds "/", "\" or ".." is refused; a refused,
    /// missing or unplayable video ends at once with STOPPED.
    VideoUI& play(const std::string& id);
    /// Ends the playing video; does nothing while idle.
    VideoUI& stop();
    bool isPlaying() const { return playing_; }

    /// Whether an id may name a video file (no path separators, no parent steps).
    static bool isSafeVideoId(const std::string& id);

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    /// Where the video files are looked for; the runtime's storage folder unless set.
    Autowired<std::string> storageDirectory{this, "videoStorageDirectory", orElse(std::string())};

    const Button& skipButton() const { return *skipBtn_; }
    const LayoutGroup& player() const { return *playerView_; }
    const ImageLoader& loader() const { return *loader_; }

protected:
    void localize() override;

private:
    class Ticker;
    void end();

    std::shared_ptr<LayoutGroup> playerView_;
    std::shared_ptr<ImageLoader> loader_;
    std::shared_ptr<Button> skipBtn_;
    std::unique_ptr<VideoPlayer> player_;
    std::unique_ptr<Ticker> ticker_;
    std::shared_ptr<Texture> picture_;
    std::shared_ptr<PixelImage> framePixels_;
    bool playing_ = false;
    Listener skipListener_;
};

using IVideoUI = VideoUI;

} // namespace mrv
