/*
 * Plays an mp4 file by feeding the player from the animation clock and copying its frames into a
 * texture shown by the loader. The skip button, stop(), a new play() and the video's own end all
 * meet in end(), which takes the picture down and sends STOPPED. A video that is refused or cannot
 * be opened never starts, so play() sends STOPPED itself. playing_ marks a running playback and
 * keeps its end from being reported twice.
 */
#include "game/views/ui/video/VideoUI.hpp"

#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/video/VideoPlayer.hpp"

namespace mrv {

/// Moves the player on with the animation clock while a video plays.
class VideoUI::Ticker final : public Animatable {
public:
    explicit Ticker(VideoPlayer& player)
        : player_(player) {}
    void advanceTime(double seconds) override { player_.advance(seconds); }

private:
    // A plain reference: the player must outlive the ticker. VideoUI declares player_ before
    // ticker_, so the ticker is destroyed first.
    VideoPlayer& player_;
};

VideoUI::VideoUI() = default;
// Defined here because the unique_ptr members need the full VideoPlayer and Ticker types to delete
// them.
VideoUI::~VideoUI() = default;

// "intro" passes; "a/b" and "../intro" do not, nor does "a..b", as any double dot is refused. A
// NUL would cut the path short in system calls that take C strings.
bool VideoUI::isSafeVideoId(const std::string& id) {
    return !id.empty() && id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
           id.find("..") == std::string::npos && id.find('\0') == std::string::npos;
}

void VideoUI::init() {
    AbstractUIComponent::init();
    LayoutGroup& group = layoutGroup();
    group.setLayout(std::make_shared<AnchorLayout>());
    group.setLayoutData(anchored(0, 0, 0, 0));

    playerView_ = std::make_shared<LayoutGroup>();
    playerView_->setTouchable(false);
    playerView_->setLayout(std::make_shared<AnchorLayout>());
    playerView_->setLayoutData(anchored(0, 0, 0, 0));
    playerView_->setVisible(false);
    loader_ = std::make_shared<ImageLoader>();
    loader_->setLayoutData(anchored(0, 0, 0, 0));
    playerView_->addChild(loader_);
    group.addChild(playerView_);

    skipBtn_ = std::make_shared<Button>();
    skipBtn_->setStyleName(std::string(ButtonStyleName::SKIP));
    auto skipData = std::make_shared<AnchorLayoutData>();
    skipData->left = 0;
    skipData->top = 10;
    skipBtn_->setLayoutData(std::move(skipData));
    skipListener_ = skipBtn_->on(events::Triggered, [this](Event&) { stop(); });
    group.addChild(skipBtn_);

    player_ = std::make_unique<VideoPlayer>();
    ticker_ = std::make_unique<Ticker>(*player_);
    player_->onFrame([this](const VideoFrame& frame) {
        // One picture a video size: each frame is copied into the same pixels, which the renderer uploads again.
        if (!framePixels_ || framePixels_->width != frame.width || framePixels_->height != frame.height) {
            framePixels_ = std::make_shared<PixelImage>(frame.width, frame.height);
            std::copy(frame.rgba.begin(), frame.rgba.end(), framePixels_->rgba.begin());
            picture_ = Texture::fromPixels(PixelImage(frame.width, frame.height), 1.0);
            // The texture is built from a blank image of the right size, then given framePixels_
            // by shared pointer, so a later frame can tell by address whether it still holds them.
            picture_->base().setPixels(framePixels_);
            loader_->setTexture(picture_);
        } else {
            std::copy(frame.rgba.begin(), frame.rgba.end(), framePixels_->rgba.begin());
            // The renderer may have let its copy go after the last upload.
            if (picture_->base().pixels() != framePixels_.get())
                picture_->base().setPixels(framePixels_);
            else
                picture_->base().markChanged();
        }
    });
    player_->onEnd([this](bool) {
        // end() clears playing_ before it closes the player, so an end reported during that close
        // is ignored.
        if (playing_) end();
    });
    update();
}

void VideoUI::localize() {
    if (skipBtn_ && localeModel) skipBtn_->setLabel(localeModel->get("button_skip"));
}

VideoUI& VideoUI::play(const std::string& id) {
    // The old video's STOPPED goes out before the new id is even checked.
    if (playing_) end();
    if (!isSafeVideoId(id)) {
        log("VideoUI", "refused the video id \"{}\": it must name a file of the video folder", id);
        dispatchMessage(VideoUIMessage::STOPPED);
        return *this;
    }
    std::filesystem::path folder =
        storageDirectory->empty() ? runtime().storageFolder() : std::filesystem::path(*storageDirectory);
    // With the folder "/data" and the default assets path, "intro" gives
    // /data/./assets/video/intro.mp4. An absolute assets path would replace the folder, as path
    // joining does.
    std::filesystem::path file = folder / std::filesystem::path(*baseAssetsPath) / "video" / (id + ".mp4");
    std::string why;
    if (!player_->open(file, &why)) {
        log("VideoUI", "cannot play the video {}: {}", file.string(), why);
        dispatchMessage(VideoUIMessage::STOPPED);
        return *this;
    }
    // The flag, the view and the clock are set before advance(0), so that a frame or an end
    // reported from it finds the playback under way.
    playing_ = true;
    playerView_->setVisible(true);
    animationClock().add(*ticker_);
    player_->advance(0);
    return *this;
}

VideoUI& VideoUI::stop() {
    if (playing_) end();
    return *this;
}

void VideoUI::end() {
    playing_ = false;
    ticker_->stop();
    player_->close();
    playerView_->setVisible(false);
    loader_->setTexture(nullptr);
    picture_.reset();
    // Sent last, so a handler sees isPlaying() false and the picture gone.
    dispatchMessage(VideoUIMessage::STOPPED);
}

// Ends a playback without STOPPED: playing_ is cleared before the close. The null checks allow a
// dispose() without init().
void VideoUI::dispose() {
    if (ticker_) ticker_->stop();
    playing_ = false;
    if (player_) player_->close();
    skipListener_.reset();
    AbstractUIComponent::dispose();
}

} // namespace mrv
