#pragma once
// The game server that runs inside the client for practice, missions and the tutorial. It is a context with a
// factory of its own and shares no model with the client: its room, round, accounts and catalogue are its own.
// Requests wait in its queue and are handled one per display frame by the table below; every answer reaches the
// connection synchronously, inside the handler that writes it. While a round runs, one room extension (the
// round rules, a view of this context) turns the room's events into further rows of the same table.

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/server/socket/AbstractSocketServerContext.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/runtime/TaskQueue.hpp"

#include <memory>
#include <vector>

namespace mrv {

class AbstractMessagesToCommandsMapping;
class AbstractRoomExtension;
class AssetManager;
class FrameClock;
class GameItemsSpecModel;
class RequestModel;
class ResponseModel;
class RoundModel;
class SocketServerResourceModel;
class UserIDModel;
class UserListModel;
class WorldRoomModel;

class SocketServerContext final : public AbstractSocketServerContext {
public:
    SocketServerContext();
    ~SocketServerContext() override;

    void init() override;
    void dispose() override;

    SocketServerContext& connect() override;
    SocketServerContext& send(std::shared_ptr<ByteArrayEx> request) override;
    SocketServerContext& disconnect() override;
    ByteArrayEx& responseBytes() override;
    std::shared_ptr<const Json> sharedResponseJson() const override;

    /// Whether the data files have loaded and the models exist.
    bool loaded() const { return requestModel_ != nullptr; }
    /// Requests received and not yet handled.
    int queuedRequests() const;
    /// Forgets the requests not yet handled, as a remote server forgets those of a connection that closed; the
    /// in-process connection's own disconnect keeps them.
    void dropQueuedRequests();
    /// The loading's task queue, drained once per frame (or by a test).
    TaskQueue& tasks() { return tasks_; }
    const AbstractRoomExtension* roomExtension() const { return extension_.get(); }
    WorldRoomModel* room() const { return roomModel_.get(); }
    UserListModel* userList() const { return userListModel_.get(); }

private:
    void resourcesInitialized();
    void createModels();
    void onResponseBytes();
    void onResponseJson();
    void onRoundStateChanged(IMessage& message);
    void onRoomCleared();

    Autowired<FrameClock> frameClock_{this, orElse()};

    TaskQueue tasks_;
    Listener frameListener_;
    std::shared_ptr<SocketServerResourceModel> resourceModel_;
    std::shared_ptr<RoundModel> roundModel_;
    std::shared_ptr<UserIDModel> userIdModel_;
    std::shared_ptr<UserListModel> userListModel_;
    std::shared_ptr<GameItemsSpecModel> gameItemsSpecModel_;
    std::shared_ptr<RequestModel> requestModel_;
    std::shared_ptr<ResponseModel> responseModel_;
    std::shared_ptr<WorldRoomModel> roomModel_;
    std::shared_ptr<AbstractRoomExtension> extension_;
    std::unique_ptr<AbstractMessagesToCommandsMapping> table_;
    std::vector<std::shared_ptr<ByteArrayEx>> pendingRequestList_;
    ByteArrayEx emptyBytes_;
};

/// The server's message-to-command table: one row per request kind and per message of the round rules.
class SocketServerContextMessagesToCommandsMapping;

} // namespace mrv
