/*
 * Keeps a script's video name to a plain file name before the video model plays it, and switches
 * the view layers around playback. Clearing the screen hides both layers and turns off touches on
 * the game canvas. The way back resets the model first, then restores touches and picks the layer
 * by the open map.
 */
#include "game/commands/game/video/VideoCommands.hpp"

#include "game/models/app/AppModel.hpp"
#include "game/models/video/VideoModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

bool PlayVideoCommand::isPlainVideoId(std::string_view id) {
    if (id.empty() || id == "." || id == "..") return false;
    for (char c : id)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    // Catches two dots inside a name as well: "intro.v2" passes, "a..b" is refused.
    return id.find("..") == std::string_view::npos;
}

void PlayVideoCommand::execute() {
    const std::string video = *id;
    if (!isPlainVideoId(video)) {
        log("PlayVideoCommand", "The video id '{}' is not a plain name; nothing is played", video);
        return;
    }
    videoModel->playVideo(video);
}

void StopVideoCommand::execute() { videoModel->stopVideo(); }

void VideoPlayCommand::execute() {
    gameViewContainer->canvas().setTouchable(false);
    gameViewContainer->hide();
    lobbyViewContainer->hide();
}

void VideoStopCommand::execute() {
    videoModel->reset();
    // Undone before the layer is chosen, because the game canvas lost its touches even when the
    // lobby is what comes back.
    gameViewContainer->canvas().setTouchable(true);
    if (appModel->currentMapId() != 0)
        gameViewContainer->show();
    else
        lobbyViewContainer->show();
}

} // namespace mrv
