#pragma once

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"

namespace mrv {

/// The socket model that commands, guards, views and contexts are given: it holds the communicator over TCP and
/// the one over the in-process connection and forwards every call to the one that fits the selected mode.
/// The side is chosen at each `connect` and each read of `underMaintenance`, and at no other time; the online
/// modes use the remote communicator, the offline ones (and no mode at all) the local one.
class SocketCommunicatorProxyModel final : public AbstractSocketCommunicatorModel {
public:
    bool connected() const override { return active_ && active_->connected(); }
    std::int32_t responseActionId() const override { return active_ ? active_->responseActionId() : 0; }
    std::int32_t requestActionId() const override { return active_ ? active_->requestActionId() : 0; }
    bool disconnectedManually() const override { return active_ && active_->disconnectedManually(); }
    bool disconnectedSilently() const override { return active_ && active_->disconnectedSilently(); }
    bool underMaintenance() const override;

    SocketCommunicatorProxyModel& sendRequest(std::int32_t actionId) override;
    /// Without an active communicator these are an empty scratch buffer, so a stray write or read does no harm.
    ByteArrayEx& requestBytes() override;
    ByteArrayEx& responseBytes() override;
    const std::shared_ptr<const Json>& sharedResponseJson() const override {
        static const std::shared_ptr<const Json> none;
        return active_ ? active_->sharedResponseJson() : none;
    }
    SocketCommunicatorProxyModel& connect(const std::string& host, int port) override;
    SocketCommunicatorProxyModel& disconnect(bool silent = false) override;
    SocketCommunicatorProxyModel& updateServerUnderMaintenanceFlag(bool value) override;

    /// The communicator that calls go to, or null before the first choice.
    ISocketCommunicatorModel* active() const { return active_; }

    void init() override;

private:
    void chooseSide() const;

    Autowired<IAppModelImmutable> appModel_{this};
    Autowired<ISocketCommunicatorModel> remote_{this, "remoteSocketCommunicator"};
    Autowired<ISocketCommunicatorModel> local_{this, "localSocketCommunicator"};
    mutable ISocketCommunicatorModel* active_ = nullptr;
    ByteArrayEx scratch_;
};

} // namespace mrv
