#pragma once
// Bases of every request handler of the in-process game server. A handler reads the request now being handled,
// writes its answer in the remote server's form and passes it to the response holder, which hands it to the
// connection before the call returns. Binary answers are one frame: int32 N, then N bytes that begin with the
// int32 action id; JSON answers are {"actionId", "data"} objects. Handlers are single instances of the server's
// factory, so their buffers are reused from run to run.

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/server/socket/ServerModels.hpp"
#include "game/server/socket/ServerRequestReaders.hpp"

namespace mrv {

class SocketAction;
class RoomUserModel;

class AbstractHandleRequestCommand : public AbstractAppCommand {
protected:
    /// The action whose id the answer carries.
    virtual const SocketAction& getAction() const = 0;
    /// The room, held for the rest of a run. An answer reaches the client's handlers before it returns, and
    /// these may quit the room, so a handler that goes on after an answer holds the room and checks its map.
    std::shared_ptr<WorldRoomModel> holdRoom() const;

    Autowired<IUserIDModel> userIdModel{this};
    Autowired<IUserListModel> userListModel{this};
    Autowired<IWorldRoomModel> roomModel{this};
    Autowired<IRequestModel> requestModel{this};
    Autowired<IResponseModel> responseModel{this};
    ByteArrayEx responseBytes;
};

class AbstractHandleBinaryRequestCommand : public AbstractHandleRequestCommand {
public:
    void execute() override;

protected:
    virtual void readRequestData() {}
    /// Starts the answer: the action id.
    virtual void writeResponseData();
    /// Frames `helper` into `responseBytes` and hands it over.
    virtual void passResponseBytes();
    /// The current request's body; throws when no request is being handled.
    ByteArrayEx& request() const;

    ByteArrayEx helper;
};

/// Requests whose body begins with the acting user's id; the answer carries it behind the action id.
class AbstractHandleRoomPlayerRequestCommand : public AbstractHandleBinaryRequestCommand {
protected:
    virtual AbstractPlayerReqVo& playerReqVo() = 0;
    void readRequestData() override;
    void writeResponseData() override;
    /// The acting user's room user, or null.
    std::shared_ptr<RoomUserModel> actingRoomUser() const;

    int userId = 0;
};

/// A player request read into a record of its own type.
template <typename Vo>
class HandleRoomPlayerRequestCommand : public AbstractHandleRoomPlayerRequestCommand {
protected:
    AbstractPlayerReqVo& playerReqVo() override { return reqVo; }

    Vo reqVo;
};

class AbstractHandleJSONRequestCommand : public AbstractHandleRequestCommand {
public:
    void execute() override;

protected:
    /// Parses the request's JSON text, behind the stamp when `readPrefix` is set.
    virtual void readRequest();
    /// {"actionId", "data": {"result": "OK"}}; handlers add to "data".
    virtual void writeResponse();
    virtual void passResponseBytes();
    /// The reason a refused request gives the client: the key of a translated failure text.
    virtual std::string refusalReason() const { return "invalid_request"; }

    Json requestJson;
    Json responseJson;
    bool readPrefix = false;
};

} // namespace mrv
