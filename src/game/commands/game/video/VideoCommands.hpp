#pragma once
// Full-screen videos: the level-script commands that play and stop one, and the main table's commands that
// clear the layers for a video and bring them back after it.

#include "game/commands/AbstractAppCommand.hpp"

#include <string>
#include <string_view>

namespace mrv {

class AppModel;
class ContextViewContainer;
class VideoModel;

/// Plays the video "id": the file "video/" + id + ".mp4" of the app's storage. An id that is no plain file
/// name (a separator, "..") is refused: scripts come with downloadable levels.
class PlayVideoCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "video_play";
    static constexpr std::string_view DESCRIPTION = "Plays video. Params: id";

    static bool isPlainVideoId(std::string_view id);
    void execute() override;

private:
    Autowired<VideoModel> videoModel{this};
    Autowired<std::string> id{this, "id"};
};

class StopVideoCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "video_stop";
    static constexpr std::string_view DESCRIPTION = "Stops video. Params: none";

    void execute() override;

private:
    Autowired<VideoModel> videoModel{this};
};

/// Hides the game and lobby layers while a video plays, and keeps the game layer from taking touches.
class VideoPlayCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer"};
    Autowired<ContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer"};
};

/// Forgets the video and shows the game layer again while a map is open, else the lobby layer.
class VideoStopCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<VideoModel> videoModel{this};
    Autowired<AppModel> appModel{this};
    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer"};
    Autowired<ContextViewContainer> lobbyViewContainer{this, "lobbyViewContainer"};
};

} // namespace mrv
