/*
 * Puts an account id and nickname into the user model, sends them to the API server or the game
 * socket, and takes the answers back into the app and user models. The id and nickname must be set
 * before a register command runs, because the request copies them from the user model at that
 * moment. The password has its own path: registration and both sign-outs clear it, and a
 * successful Google answer sets it.
 */
#include "game/commands/lobby/LobbyAccountCommands.hpp"

#include "game/enums/Mod.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/utils/GuestAccount.hpp"
#include "platform/runtime/Platform.hpp"

namespace mrv {

void GetAccountIdFromExternalServiceCommand::execute() {
    // The lock comes before the branch, so it already holds when the sign-in starts.
    appModel->setLocked(true);
    if (gameServicesModel->signedIn())
        commandMapper->execute<SpecifyUserAccountIdFromModelCommand>();
    else
        commandMapper->execute<SignInCommand>();
}

void SpecifyUserAccountIdFromModelCommand::execute() {
    // A missing nickname or id becomes an empty string and overwrites what the user model held.
    userModel->setNickname(gameServicesModel->nickname().value_or(std::string()));
    userModel->setAccountId(gameServicesModel->userId().value_or(std::string()));
}

void SpecifyUserAccountIdManuallyCommand::execute() {
    std::string id = *accountId;
    std::string nick = *nickname;
    if (*generateAccount) {
        GuestAccount guest = GuestAccount::make(random.get(), clock.get());
        id = std::move(guest.accountId);
        nick = std::move(guest.nickname);
    }
    if (*loadFromCache && localSaveModel) {
        localSaveModel->load("lq_alt_reg");
        const Json saved = localSaveModel->snapshot();
        // Anything but an object leaves the values chosen above; SignOutCommand writes a null Json
        // to this slot. The two fields are checked separately, so a save with only a nickname
        // combines it with the given or generated id.
        if (saved.is_object()) {
            if (saved.contains("nickname") && saved["nickname"].is_string())
                nick = saved["nickname"].get<std::string>();
            if (saved.contains("accountId") && saved["accountId"].is_string())
                id = saved["accountId"].get<std::string>();
        }
    }
    userModel->setNickname(nick);
    userModel->setAccountId(id);
}

void RegisterPlayerCommand::execute() {
    // A new sign-in: the password of an earlier one must never reach the socket login.
    userModel->setPassword(std::nullopt);
    // The Google route needs Android, a game services model and a sign-in that has not failed.
    // Everything else falls through to the plain registration, and the return keeps one call from
    // sending both requests.
    if (currentPlatform() == PlatformKind::Android && gameServicesModel && !gameServicesModel->signInFailed()) {
        HTTPCommunicatorModel::FormVariables fields{{"accountId", userModel->accountId()},
                                                    {"nickname", userModel->nickname()},
                                                    {"oneTimeCode", gameServicesModel->serverAuthCode().value_or("")}};
        httpModel->sendRequest3(HTTPService::GOOGLE_AUTH.url(), fields);
        return;
    }
    auto& vo = *communicatorVoPoolFactory->singleton<RegisterPlayerVo>();
    vo.accountId = userModel->accountId();
    vo.nickname = userModel->nickname();
    httpModel->sendRequest2(HTTPService::REGISTER.url(), vo.json());
}

void HandleRegisterGooglePlayerResponseCommand::handleSuccessResult() {
    appModel->setIsLoggedInToAPI(true);
    const JsonReader answer(responseData());
    // An answer without a string password stores nullopt, so the login still counts as successful
    // but no password is kept.
    userModel->setPassword(answer.has("password") && answer.at("password").is_string()
                               ? std::optional<std::string>(answer.str("password"))
                               : std::nullopt);
}

void GoogleRegisterCommand::execute() {
    auto& vo = *communicatorVoPoolFactory->singleton<GoogleRegisterVo>();
    vo.accountId = userModel->accountId();
    vo.nickname = userModel->nickname();
    // Without a prefix model the request goes out with stamp 0.
    const double stamp = prefixModel ? prefixModel->prefix() : 0.0;
    sendJsonRequest(SocketAction::GOOGLE_REGISTER.id(), vo.json(), stamp);
}

void HandleGoogleRegisterResponseCommand::handleSuccessResult() {
    JsonReader user = JsonReader(responseData()).child("user");
    // An answer without a "user" object changes nothing; with one, the id and nickname are each
    // taken only if they are strings.
    if (!user.isObject()) return;
    if (user.has("accountId") && user.at("accountId").is_string()) userModel->setAccountId(user.str("accountId"), true);
    if (user.has("nickname") && user.at("nickname").is_string()) userModel->setNickname(user.str("nickname"));
}

void DebugRegisterCommand::execute() {
    // Selected here, not by the mode command, which would arm the form again.
    appModel->setShowRegisterWindow(false);
    appModel->setChangeModToCareer(false);
    appModel->setSelectedMod(&Mod::CAREER);
}

void SignOutSilentCommand::execute() {
    userModel->removeAchievements();
    userModel->setPassword(std::nullopt);
    if (gameServicesModel) gameServicesModel->signOut(true);
}

void SignOutCommand::execute() {
    userModel->removeAchievements();
    userModel->setPassword(std::nullopt);
    if (gameServicesModel) gameServicesModel->signOut(false);
    // The empty Json also replaces "lq_alt_reg", the slot SpecifyUserAccountIdManuallyCommand
    // restores from, so the next login does not bring the old account back.
    if (localSaveModel)
        for (const char* slot : {"lq_user", "lq_account", "lq_alt_reg"})
            localSaveModel->save(slot, Json());
}

} // namespace mrv
