/*
 * Takes the player from the choice of a server to a filled user model, one request and one answer
 * at a time. The order matters: the item catalogue has to be in its model before the personal data
 * or first profile answer is handled, because both complete the profile from it. Three save slots
 * link the login to the device: one remembers the account, one the whole user, one the nickname
 * with the account id. The login handler empties the user slot when the account changes,
 * SaveUserCommand fills it, and the mission sync reads it back.
 */
#include "game/commands/lobby/LobbyLoginCommands.hpp"

#include "core/common/WeakRef.hpp"
#include "game/commands/lobby/LobbyAlertCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/user/UserRecords.hpp"
#include "game/utils/PopulateUserUtils.hpp"
#include "platform/runtime/Log.hpp"

#include <exception>

namespace mrv {

namespace {

constexpr const char* kAccountSlot = "lq_account";
constexpr const char* kUserSlot = "lq_user";
constexpr const char* kAltRegistrationSlot = "lq_alt_reg";

} // namespace

void GetSocketServerListCommand::execute() { httpModel->sendRequest(HTTPService::GET_SOCKET_SERVERS.url()); }

void HandleSocketServerListResponseCommand::handleSuccessResult() {
    socketServerDataListModel->setData(SocketServerDataListVo(responseData()));
}

void SelectSocketServerCommand::execute() {
    socketServerDataListModel->selectSocketServer(socketServerDataListModel->getSocketServerById(*id));
}

// An id without a configured entry leaves the current base URL in place.
void SelectAPIServerCommand::execute() {
    if (const APIServerBaseURLVo* entry = httpModel->getAPIBaseURLById(*id)) httpModel->setBaseURL(*entry);
}

// No selected mode counts as offline and takes the local connection at the end. Online, a missing
// list model and a list without a selection are treated alike: no connection is tried.
void ConnectToSocketServerCommand::execute() {
    const Mod* mod = appModel->selectedMod();
    if (mod && mod->isOnline()) {
        std::shared_ptr<SocketServerDataModel> server =
            socketServerDataListModel ? socketServerDataListModel->selectedSocketServer() : nullptr;
        if (!server) {
            // No server speaks this version: the player is offered the update.
            log("ConnectToSocketServerCommand", "No game server is selected; the update is offered.");
            if (commandMapper) commandMapper->execute<UpdateGameCommand>();
            return;
        }
        connect(server->ip(), server->port());
        return;
    }
    logcmd("ConnectToSocketServerCommand", "Connecting to local socket server...");
    connect(std::string(), 0);
}

// The account check runs in career only and needs the save model; the user id and the logged-in
// flag are set in every mode.
void HandleLoginResponseCommand::handleSuccessResult() {
    const Json& answer = responseData();
    if (appModel->selectedMod() == &Mod::CAREER && localSaveModel) {
        // The slot has to be loaded before the snapshot is taken, since the snapshot shows what
        // the save model currently holds.
        localSaveModel->load(kAccountSlot);
        const Json stored = localSaveModel->snapshot();
        const Json current = {{"accountId", userModel->accountId()}};
        if (stored.is_object() && stored.contains("accountId")) {
            if (stored["accountId"] != current["accountId"]) {
                // The old user is dropped before the new account is recorded. If the run ends
                // between the two saves, the next login still sees the old account id and drops
                // the user again; in the reverse order the earlier player's data could stay under
                // the new account.
                localSaveModel->save(kUserSlot, Json());
                localSaveModel->save(kAccountSlot, current);
            }
        } else {
            // No account was recorded yet, so there is nothing to compare with: the user slot is
            // kept and the account is noted for the next login.
            localSaveModel->save(kAccountSlot, current);
        }
    }
    JsonReader reader(answer);
    // An answer without "userId" keeps the id the model already has.
    userModel->setId(reader.int32("userId", userModel->id()));
    // Set last, because the flag starts the data loading and the requests that follow may use the
    // user id.
    appModel->setIsLoggedInToSocket(true);
}

// Collects the missions from the stored user rather than from the live model. A missing or
// malformed save yields an empty list, and the request is sent all the same.
void SyncMissionsWithServerCommand::execute() {
    Json missions = Json::array();
    localSaveModel->load(kUserSlot);
    const Json saved = localSaveModel->snapshot();
    if (saved.is_object() && saved.contains("currentProfile") && saved["currentProfile"].is_object()) {
        const Json& profile = saved["currentProfile"];
        if (profile.contains("missions") && profile["missions"].is_array())
            for (const Json& mission : profile["missions"])
                if (JsonReader(mission).int32("rewardReceived") != 0) missions.push_back(mission);
    }
    auto& vo = *communicatorVoPoolFactory->singleton<GetMissionRewardVo>();
    // The hash is built from the live user id and account id, so the login answer must have been
    // handled first.
    vo.hash = rewardHash(userModel->id(), userModel->accountId());
    vo.missionList = std::move(missions);
    sendJsonRequest(SocketAction::GET_MISSION_REWARD.id(), vo.json());
}

void GetGameItemsCommand::execute() { sendRequest(SocketAction::GAME_ITEMS.id()); }

namespace {

/// The answer object a catalogue record was last read from or found identical to: the in-process server hands
/// over the same object at every login, which need not be compared whole again while that record is current.
struct ReadCatalogue {
    // Both references are weak, so remembering the last reading does not keep an old answer or a
    // replaced catalogue in memory.
    std::weak_ptr<const Json> answer;
    std::weak_ptr<const GameItemsSpecVo> record;

    // Both halves must match: a known answer object is no proof by itself once another catalogue
    // has become current.
    bool holds(const std::shared_ptr<const Json>& object, const std::shared_ptr<const GameItemsSpecVo>& current) const {
        return refersTo(answer, object) && refersTo(record, current);
    }
};

// A function-local static, so the memory is shared by all handler instances and lasts from one
// login to the next.
ReadCatalogue& lastReadCatalogue() {
    static ReadCatalogue read;
    return read;
}

} // namespace

void HandleGameItemsResponseCommand::handleSuccessResult() {
    // An answer that cannot be read is not caught here: it takes the road of uncaught errors. The same answer as
    // the one the catalogue was read from (the in-process server's at every login, or the career server's again)
    // would read into the same records: the catalogue is set again as it stands, and announced as a new one is.
    const Json& answer = responseData();
    const std::shared_ptr<const Json>& object = latestResponseModel->sharedJson();
    ReadCatalogue& read = lastReadCatalogue();
    // The cheap identity check comes first; the full comparison of the JSON runs only when it
    // fails, for example when the same catalogue arrives in a freshly parsed object.
    if (const std::shared_ptr<const GameItemsSpecVo>& current = gameItemsSpecModel->data();
        current && (read.holds(object, current) || identicalJson(current->json(), answer))) {
        // Remembers the object just compared, so that its next arrival passes by identity alone.
        read = {object, current};
        gameItemsSpecModel->setData(current);
        return;
    }
    // A new catalogue shares the answer's object (the in-process server keeps that object for its next logins).
    auto record =
        object ? std::make_shared<const GameItemsSpecVo>(object) : std::make_shared<const GameItemsSpecVo>(answer);
    read = {object, record};
    gameItemsSpecModel->setData(record);
}

void GetPersonalDataCommand::execute() { sendRequest(SocketAction::PERSONAL_DATA.id()); }

// Completes a copy of the user in full before handing it to the model, so the model never holds a
// profile that lacks catalogue items.
void HandlePersonalDataResponseCommand::handleSuccessResult() {
    const Json& answer = responseData();
    if (!answer.contains("user") || !answer["user"].is_object()) {
        log("HandlePersonalDataResponseCommand", "The personal data answer holds no user; nothing changes.");
        return;
    }
    // A copy: the in-process server's answers share its objects.
    Json user = answer["user"];
    // A payment flag already set on the client survives an answer that omits it or says false; it
    // can be raised by an answer but not cleared by one.
    if (userModel->hasPayments() && !(user.contains("hasPayments") && user["hasPayments"] == true))
        user["hasPayments"] = true;
    if (user.contains("currentProfile") && user["currentProfile"].is_object())
        PopulateUserUtils::populateWithMissingItems(&user["currentProfile"], *gameItemsSpecModel);
    PopulateUserUtils::populateWithAchievements(user, *gameItemsSpecModel);
    userModel->setData(UserVo(std::move(user)));
    // Needs the new profile, so it follows setData; in career the save comes after it and stores
    // the finished state.
    if (ProfileModel* profile = userModel->currentProfile()) profile->updateMaxHealth();
    if (appModel->selectedMod() == &Mod::CAREER && commandMapper) commandMapper->execute<SaveUserCommand>();
}

void ChooseFirstProfileCommand::execute() {
    auto& vo = *communicatorVoPoolFactory->singleton<ChooseFirstProfileVo>();
    vo.profileId = 0;
    vo.nickname = userModel->nickname();
    sendJsonRequest(SocketAction::CHOOSE_FIRST_PROFILE.id(), vo.json());
}

void HandleChooseFirstProfileResponseCommand::handleSuccessResult() {
    const Json& answer = responseData();
    if (!answer.contains("user") || !answer["user"].is_object() || !answer["user"].contains("currentProfile") ||
        !answer["user"]["currentProfile"].is_object()) {
        log("HandleChooseFirstProfileResponseCommand", "The first profile answer holds no profile; nothing changes.");
        return;
    }
    // Copied before it is completed, which leaves the answer object as it was received.
    Json profile = answer["user"]["currentProfile"];
    PopulateUserUtils::populateWithMissingItems(&profile, *gameItemsSpecModel);
    // Replaces only the current profile; the other user data stays.
    userModel->setCurrentProfileData(std::make_shared<const ProfileVo>(std::move(profile)));
}

// Does nothing when no save model is mapped. The user slot written here is the one the mission
// sync reads, so progress that is not saved through this command is not reported from there.
void SaveUserCommand::execute() {
    if (!localSaveModel) return;
    localSaveModel->save(kAltRegistrationSlot,
                         Json{{"nickname", userModel->nickname()}, {"accountId", userModel->accountId()}});
    localSaveModel->save(kUserSlot, userModel->json());
}

// The closing notice is handled as an unknown result, and a missing reason is logged as empty
// text.
void HandleSessionCloseCommand::handleUnknownResult() {
    logcmd("HandleSessionCloseCommand", "Reason: {}", latestResponseModel->errorReason().value_or(std::string()));
}

} // namespace mrv
