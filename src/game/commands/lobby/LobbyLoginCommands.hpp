#pragma once
// The login road after a mode is chosen: the game server list, the connection (to the chosen server online, to
// the in-process server offline), the login answer, then the item catalogue, the player's personal data and a
// first profile, each request sent by one command and each answer taken by one handler.

#include "devkit/save/SaveModel.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

/// Asks the API server for the game server list.
class GetSocketServerListCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;
};

/// Fills the game server list from an "OK" answer.
class HandleSocketServerListResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<ISocketServerDataListModel> socketServerDataListModel{this};
};

/// Selects the game server `id` (none when the list has no such server).
class SelectSocketServerCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ISocketServerDataListModel> socketServerDataListModel{this};
    Autowired<int> id{this, "id"};
};

/// Points the HTTP communicator at the configured API server `id`.
class SelectAPIServerCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<int> id{this, "id"};
};

/// Online, connects to the selected game server (or, with none selected, offers the update); offline, opens the
/// in-process connection.
class ConnectToSocketServerCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<ISocketServerDataListModelImmutable> socketServerDataListModel{this, orElse()};
};

/// The login answer: in career a change of account drops the local copy of the earlier player; then the user id
/// and the logged-in flag, which starts the data loading.
class HandleLoginResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel", orElse()};
};

/// Hands the server the mission rewards that were earned on this device and not yet reported.
class SyncMissionsWithServerCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel"};
};

class GetGameItemsCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;
};

/// Replaces the item catalogue with an "OK" answer.
class HandleGameItemsResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IGameItemsSpecModel> gameItemsSpecModel{this};
};

class GetPersonalDataCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;
};

/// Completes the answer's user with every catalogue item and achievement it lacks and fills the user model; in
/// career the user is then saved on the device.
class HandlePersonalDataResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
    Autowired<IGameItemsSpecModelImmutable> gameItemsSpecModel{this};
};

/// Asks the server to create the player's first profile.
class ChooseFirstProfileCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
};

/// Sets the first profile from an "OK" answer, completed with the items it lacks.
class HandleChooseFirstProfileResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
    Autowired<IGameItemsSpecModelImmutable> gameItemsSpecModel{this};
};

/// Stores the user on the device ("lq_user"), which keeps offline mission progress across runs.
class SaveUserCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel", orElse()};
};

/// Ends the game socket's connection; `silent` leaves the lobby screen where it is.
class DisconnectFromSocketServerCommand : public AbstractCommunicatorCommand {
public:
    void execute() override { disconnect(*silent); }

protected:
    Autowired<bool> silent{this, "silent", orElse(false)};
};

/// Abandons the HTTP request that still waits for its answer: none will be read after a lost connection.
class CloseHTTPCommunicatorCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override { httpModel->close(); }
};

/// Disconnects with the return to career pending, so that the career login starts again.
class ReloginToCareerCommand final : public DisconnectFromSocketServerCommand {
public:
    void execute() override {
        appModel->setChangeModToCareer(true);
        DisconnectFromSocketServerCommand::execute();
    }
};

/// The server's closing notice: its reason goes to the command log.
class HandleSessionCloseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override {}
    void handleUnknownResult() override;
};

} // namespace mrv
