/*
 * Queues request frames and hands out one per step, announcing it once its action id has been
 * read, so listeners find the body next. Answers pass through the response model, which stores a
 * frame pointer or a JSON object before it notifies.
 */
#include "game/server/socket/ServerModels.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

RequestModel::RequestModel()
    : action_(&SocketAction::UNKNOWN) {}

RequestModel::~RequestModel() = default;

void RequestModel::init() {
    if (frameClock_) frameClock_->add(*this);
}

RequestModel& RequestModel::setRequestBytes(std::shared_ptr<ByteArrayEx> frame) {
    if (frame) {
        frame->setPosition(0);
        queue_.push_back(std::move(frame));
    }
    return *this;
}

void RequestModel::step() {
    if (queue_.empty()) {
        // Releases the frame of the previous step; action_ keeps its value.
        current_.reset();
        return;
    }
    // Held here for the whole handling: a handler may disconnect, which must not free the frame it reads.
    std::shared_ptr<ByteArrayEx> frame = std::move(queue_.front());
    queue_.pop_front();
    // The action id takes four bytes. A 3-byte frame is dropped, yet uses up this step.
    if (frame->bytesAvailable() < 4) {
        log("RequestModel", "Dropped a request of {} bytes: no action id", frame->length());
        current_.reset();
        return;
    }
    current_ = frame;
    // Reading the id moves the position to the body, where listeners start.
    action_ = &SocketAction::fromId(frame->readInt32());
    try {
        notify(RequestModelMessage::BYTES_UPDATED);
    } catch (const std::exception& e) {
        // A malformed body (short, or naming an unknown enumeration id) is dropped, as a request without a row.
        log("RequestModel", "Request {} ({}) failed and was dropped: {}", action_->id(), action_->name(), e.what());
    }
}

void RequestModel::dispose() {
    if (isDisposed()) return;
    stop();
    queue_.clear();
    current_.reset();
    action_ = &SocketAction::UNKNOWN;
    AbstractModel::dispose();
}

ResponseModel& ResponseModel::setResponseBytes(ByteArrayEx& frame) {
    frame.setPosition(0);
    // Only the address is kept, so the frame must outlive its use through bytes().
    bytes_ = &frame;
    notify(ResponseModelMessage::BYTES_UPDATED);
    return *this;
}

// Before the first answer this yields a shared null object, so the reference is valid.
const Json& ResponseModel::json() const { return json_ ? *json_ : nullJson(); }

ResponseModel& ResponseModel::setResponseJson(Json object) {
    return setResponseJson(std::make_shared<const Json>(std::move(object)));
}

ResponseModel& ResponseModel::setResponseJson(std::shared_ptr<const Json> object) {
    json_ = std::move(object);
    notify(ResponseModelMessage::JSON_UPDATED);
    return *this;
}

} // namespace mrv
