/*
 * Shares the app link or a picture, prompts for a rating, opens outside pages and talks to the
 * phone's leaderboards. Most services are optional injections, and a command whose service is
 * absent does nothing or falls back to a default. Sharing a picture is the one flow that can span
 * several calls: it may stay subscribed to the permission model until an answer arrives, holding
 * its own copy of the picture. The page commands share one execute() and differ only in the
 * address they supply.
 */
#include "game/commands/lobby/LobbyShareCommands.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "game/commands/main/AlertCommands.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "platform/data/JpegEncoder.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/SaveFileDialog.hpp"

#include <fstream>

namespace mrv {

void ShareCommand::execute() {
    if (socialModel) socialModel->shareCommon();
}

void ShareImageCommand::execute() {
    const SharedPicture& picture = *bitmapData;
    if (!PlatformUtils::isMobile()) {
        // Four bytes per RGBA pixel with no row padding: a picture 300 pixels wide has rows of
        // 1200 bytes.
        const std::size_t stride = std::size_t(picture.width) * 4;
        auto jpeg = encodeJpeg(JpegImage{picture.rgba, picture.width, picture.height, PixelLayout::Rgba, stride}, 90);
        if (!jpeg) {
            log("ShareImageCommand", "The profile card could not be encoded");
            return;
        }
        // Shared ownership lets the copies of the write callback use one buffer and keeps it alive
        // for as long as the dialog holds the callback.
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(*jpeg));
        auto write = [bytes](const std::filesystem::path& path) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
            if (out)
                log("ShareImageCommand", "The profile card is saved as {}", path.string());
            else
                log("ShareImageCommand", "The profile card could not be written to {}", path.string());
        };
        // False both without a dialog and when the dialog refuses to open. A dialog closed without
        // a choice passes an empty value, and nothing is written.
        const bool asked = saveFileDialog && saveFileDialog->choose("profile.jpg", [write](auto chosen) {
            if (chosen) write(*chosen);
        });
        if (!asked) log("ShareImageCommand", "No save dialog can be shown: the profile card is not saved");
        return;
    }
    // A platform without a permission model counts as granted.
    if (!permissionCheckerModel || permissionCheckerModel->storagePermissionGranted()) {
        share(picture);
        return;
    }
    // Drops a request that is still waiting, so the listeners are not added on top of earlier ones
    // and only the newest picture is shared.
    stopListening();
    pending_ = std::make_shared<SharedPicture>(picture);
    // The model is remembered by pointer so that the listeners are later removed from the same
    // object they were added to.
    listeningTo_ = permissionCheckerModel.get();
    using M = PermissionCheckerModelMessage;
    listeningTo_->addMessageListener(M::PERMISSION_GRANTED, this, &ShareImageCommand::permissionGranted);
    for (const MessageType* refused : {&M::PERMISSION_DENIED, &M::PERMISSION_UNKNOWN, &M::PERMISSION_OS_ERR})
        listeningTo_->addMessageListener(*refused, this, &ShareImageCommand::permissionRefused);
    // Comes last: an answer given during this call already finds the listeners and the pending
    // picture in place.
    listeningTo_->checkStorage();
}

void ShareImageCommand::permissionGranted() {
    // Taken before stopListening(), which resets pending_; the local pointer keeps the picture
    // alive through share().
    std::shared_ptr<SharedPicture> picture = pending_;
    stopListening();
    if (picture) share(*picture);
}

void ShareImageCommand::permissionRefused() { stopListening(); }

// Ends the wait on every path: a grant, a refusal or a newer run. With nothing being listened to,
// it only clears the fields, so calling it again is harmless.
void ShareImageCommand::stopListening() {
    if (listeningTo_) {
        using M = PermissionCheckerModelMessage;
        listeningTo_->removeMessageListener(M::PERMISSION_GRANTED, this, &ShareImageCommand::permissionGranted);
        for (const MessageType* t : {&M::PERMISSION_DENIED, &M::PERMISSION_UNKNOWN, &M::PERMISSION_OS_ERR})
            listeningTo_->removeMessageListener(*t, this, &ShareImageCommand::permissionRefused);
    }
    listeningTo_ = nullptr;
    pending_.reset();
}

void ShareImageCommand::share(const SharedPicture& picture) {
    if (!socialModel) return;
    socialModel->shareImage(picture, localeModel ? localeModel->get("profile_card_title") : std::string());
}

void ShowRateUsCommand::execute() {
    if (!socialConfigModel || socialConfigModel->marketURL().empty()) return;
    // Without a locale model the key itself is shown as the text.
    auto text = [this](const char* key) { return localeModel ? localeModel->get(key) : std::string(key); };
    AlertVoBuilder b;
    b.title = text("alert_rate_title");
    b.text = text("alert_rate_text");
    b.okLabel = text("alert_rate_ok");
    b.imageURL = *baseAssetsPath + "ui/bgs/rate-stars.png";
    b.okButtonType = &AlertOkButtonType::HIGHLIGHTED;
    b.okCommand = classKey<RateUsCommand>();
    // Required together with okCommand: ShowAlertCommand throws for an alert that has a command
    // but no mapper.
    b.commandMapper = commandMapper.get();
    commandMapper->executeCommand(classKey<ShowAlertCommand>(), ShowAlertCommand::data(b.build()));
}

void AbstractOpenPageCommand::execute() {
    if (stage) stage->openUrl(address());
}

std::string RateUsCommand::address() const { return socialConfigModel ? socialConfigModel->marketURL() : ""; }
std::string OpenInMarketCommand::address() const { return socialConfigModel ? socialConfigModel->marketURL() : ""; }
std::string OpenVkPageCommand::address() const { return socialModel ? socialModel->socialVkPageURL() : ""; }
std::string OpenFacebookPageCommand::address() const { return socialModel ? socialModel->socialFbPageURL() : ""; }

void UpdateLeaderBoardsCommand::execute() {
    if (!gameServicesModel || !gameServicesModel->enabled()) return;
    const UserStatsModel* stats = userModel->statsModelImmutable();
    // Without loaded statistics nothing is sent, so no placeholder scores reach the boards.
    if (!stats) return;
    gameServicesModel->updateLeaderBoard(std::string(TOTAL_KILLS), stats->totalKills())
        .updateLeaderBoard(std::string(ACHIEVEMENT_POINTS), stats->achievementPoints())
        .updateLeaderBoard(std::string(GLOBAL_RATING), stats->globalRating());
}

void HandleLeaderListResponseCommand::handleSuccessResult() { leaderListModel->setData(responseData()); }

void ShowLeaderBoardsCommand::execute() {
    if (gameServicesModel && gameServicesModel->enabled()) gameServicesModel->showLeaders();
}

void ShowPlayerAccountCommand::execute() {
    if (gameServicesModel && gameServicesModel->enabled())
        gameServicesModel->showPlayerAccount();
    else
        logcmd("ShowPlayerAccountCommand", "IGameServicesModel is disabled!");
}

} // namespace mrv
