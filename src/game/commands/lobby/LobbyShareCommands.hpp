#pragma once
// Reaching outside the app: sharing the store link or a picture of the profile card, the one-time rating prompt,
// and the store, VK and Facebook pages, opened in the system's browser (http and https addresses only).
// The leaderboards of the phone's game services are here too: the scores go out after each career refresh, and
// the profile's leaders button opens the service's own window.

#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "devkit/social/SocialModel.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/leaders/LeaderListModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/phone/Sharing.hpp"

#include <memory>
#include <string>

namespace mrv {

class Runtime;
class SaveFileDialog;

class ShareCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ISocialModel> socialModel{this, orElse()};
};

/// Shares the profile card `bitmapData`. On a phone it waits, when needed, for the storage permission; elsewhere
/// the picture is offered as "profile.jpg" in the desktop's save dialog; where no dialog can be shown nothing is
/// saved.
class ShareImageCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    void share(const SharedPicture& picture);
    void stopListening();
    void permissionGranted();
    void permissionRefused();

    Autowired<IPermissionCheckerModel> permissionCheckerModel{this, orElse()};
    Autowired<ISocialModel> socialModel{this, orElse()};
    Autowired<SharedPicture> bitmapData{this, "bitmapData"};
    Autowired<ILocaleModel> localeModel{this, orElse()};
    Autowired<SaveFileDialog> saveFileDialog{this, orElse()};
    /// The picture waiting for the permission answer; the command instance outlives this run.
    std::shared_ptr<SharedPicture> pending_;
    IPermissionCheckerModel* listeningTo_ = nullptr;
};

/// The rating prompt: an alert whose OK opens the store page; nothing without a store address.
class ShowRateUsCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "rate_us_show";
    static constexpr std::string_view DESCRIPTION = "Shows rate us alert. Params: none";
    void execute() override;

private:
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    Autowired<ISocialConfigModel> socialConfigModel{this, orElse()};
    Autowired<ILocaleModel> localeModel{this, orElse()};
    Autowired<ICommandMapper> commandMapper{this};
};

/// Base of the commands that open one address in the browser.
class AbstractOpenPageCommand : public AbstractAppCommand {
public:
    void execute() override;

protected:
    virtual std::string address() const = 0;

private:
    Autowired<Runtime> stage{this, "nativeStage", orElse()};
};

class RateUsCommand final : public AbstractOpenPageCommand {
public:
    static constexpr std::string_view ALIAS = "rate_us_open";
    static constexpr std::string_view DESCRIPTION = "Opens the app's store page. Params: none";

protected:
    std::string address() const override;

private:
    Autowired<ISocialConfigModel> socialConfigModel{this, orElse()};
};

class OpenInMarketCommand final : public AbstractOpenPageCommand {
protected:
    std::string address() const override;

private:
    Autowired<ISocialConfigModel> socialConfigModel{this, orElse()};
};

class OpenVkPageCommand final : public AbstractOpenPageCommand {
protected:
    std::string address() const override;

private:
    Autowired<ISocialModel> socialModel{this, orElse()};
};

class OpenFacebookPageCommand final : public AbstractOpenPageCommand {
protected:
    std::string address() const override;

private:
    Autowired<ISocialModel> socialModel{this, orElse()};
};

/// Sends the player's total kills, achievement points and global rating to the three leaderboards.
class UpdateLeaderBoardsCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view TOTAL_KILLS = "CgkIqMrvTotalKills";
    static constexpr std::string_view ACHIEVEMENT_POINTS = "CgkIqMrvAchPoints0";
    static constexpr std::string_view GLOBAL_RATING = "CgkIqMrvGlobalRate";
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
};

/// The API server's list of top players, taken into the leaders' list.
class HandleLeaderListResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<ILeaderListModel> leaderListModel{this};
};

class ShowLeaderBoardsCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
};

/// The game services' player-account window (the phone opens its achievements window), when signed in.
class ShowPlayerAccountCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
};

} // namespace mrv
