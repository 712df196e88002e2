#pragma once
// The small models of the in-process game server: the queue of request frames, of which one is handled per
// display frame; the holder through which every handler passes its answer to the connection; the counter that
// numbers the users the server creates; and the holder of the loaded data files.

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "platform/display/FrameClock.hpp"

#include <deque>
#include <memory>

namespace mrv {

class SocketAction;

struct RequestModelMessage {
    static constexpr MessageType BYTES_UPDATED{"BYTES_UPDATED"};
};

struct ResponseModelMessage {
    static constexpr MessageType BYTES_UPDATED{"BYTES_UPDATED"};
    static constexpr MessageType JSON_UPDATED{"JSON_UPDATED"};
};

/// Request frames in arrival order. The frame clock calls it once per frame; each call makes the oldest frame
/// the current request and announces it, so a burst of requests is spread over as many frames.
class RequestModel final : public AbstractModel, public Animatable {
public:
    RequestModel();
    ~RequestModel() override;

    /// The request being handled, positioned just behind its action id; null between requests.
    ByteArrayEx* requestBytes() const { return current_.get(); }
    /// The action of the request being handled, or of the last one while the queue is empty.
    const SocketAction& action() const { return *action_; }
    int queued() const { return int(queue_.size()); }

    /// Appends one frame (int32 action id, then the body); it waits for its turn.
    RequestModel& setRequestBytes(std::shared_ptr<ByteArrayEx> frame);
    /// Forgets every waiting frame.
    RequestModel& clearQueue() {
        queue_.clear();
        return *this;
    }
    /// Takes the next frame, as the frame clock does once per frame.
    void step();

    void advanceTime(double) override { step(); }
    void init() override;
    void dispose() override;

private:
    Autowired<FrameClock> frameClock_{this, orElse()};
    std::deque<std::shared_ptr<ByteArrayEx>> queue_;
    std::shared_ptr<ByteArrayEx> current_;
    const SocketAction* action_;
};

/// The last answer: a binary frame (owned by the handler that wrote it) or a JSON object.
class ResponseModel final : public AbstractModel {
public:
    ByteArrayEx* bytes() const { return bytes_; }
    const Json& json() const;
    /// The answer object itself, which the connection hands on to the client without a copy.
    const std::shared_ptr<const Json>& sharedJson() const { return json_; }

    /// Rewinds the frame and announces it; the connection reads it before this returns.
    ResponseModel& setResponseBytes(ByteArrayEx& frame);
    /// Stores {"actionId", "data"} and announces it.
    ResponseModel& setResponseJson(Json object);
    /// Announces an answer object the server keeps and hands over again, without a copy.
    ResponseModel& setResponseJson(std::shared_ptr<const Json> object);

private:
    ByteArrayEx* bytes_ = nullptr;
    std::shared_ptr<const Json> json_;
};

/// Ids of the users the server creates: the player is always 1, bots count on from 2.
class UserIDModel final : public AbstractModel {
public:
    static constexpr int PLAYER_USER_ID = 1;

    int latestUserId() const { return latestUserId_; }
    int mainPlayerUserId() const { return PLAYER_USER_ID; }

    UserIDModel& reset() {
        latestUserId_ = PLAYER_USER_ID;
        return *this;
    }
    UserIDModel& increaseUserId() {
        ++latestUserId_;
        return *this;
    }

private:
    int latestUserId_ = PLAYER_USER_ID;
};

/// Keeps the asset manager that loaded the server's data files; announces INITIALIZED after every injection.
class SocketServerResourceModel final : public ContextResourcesModel {
public:
    void onInjected() override { dispatchMessage(ResourcesModelMessage::INITIALIZED, {}, true); }
};

using IRequestModel = RequestModel;
using IRequestModelImmutable = const RequestModel;
using IResponseModel = ResponseModel;
using IResponseModelImmutable = const ResponseModel;
using IUserIDModel = UserIDModel;
using IUserIDModelImmutable = const UserIDModel;
using ISocketServerResourceModel = SocketServerResourceModel;

} // namespace mrv
