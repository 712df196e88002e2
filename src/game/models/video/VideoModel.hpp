#pragma once
// The full-screen video being played, by id. The video view plays it on `PLAY` and hides on `STOP`; the main
// table locks the app silently for as long as it plays.

#include "core/mvc/model/Model.hpp"

#include <optional>
#include <string>

namespace mrv {

struct VideoModelMessage {
    static constexpr MessageType PLAY{"PLAY"};
    static constexpr MessageType STOP{"STOP"};
};

class VideoModel final : public AbstractModel {
public:
    const std::optional<std::string>& currentVideoId() const { return currentVideoId_; }

    /// Stops a current video first, then plays this one.
    VideoModel& playVideo(std::string id) {
        stopVideo();
        currentVideoId_ = std::move(id);
        notify(VideoModelMessage::PLAY);
        return *this;
    }
    VideoModel& stopVideo() {
        if (!currentVideoId_) return *this;
        currentVideoId_.reset();
        notify(VideoModelMessage::STOP);
        return *this;
    }
    /// Forgets the video without a message.
    VideoModel& reset() {
        currentVideoId_.reset();
        return *this;
    }

private:
    std::optional<std::string> currentVideoId_;
};

using IVideoModel = VideoModel;
using IVideoModelImmutable = const VideoModel;

} // namespace mrv
