#pragma once
// The keep-alive of an online game socket: polling starts after a successful online login and stops with the
// connection; each tick sends PING with an empty body.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/ping/PingModel.hpp"

namespace mrv {

class PingCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override {
        logRequest = false;
        sendRequest(SocketAction::PING.id());
    }
};

class StartPollingCommand final : public AbstractAppCommand {
public:
    void execute() override { pingModel->startPolling(); }

private:
    Autowired<IPingModel> pingModel{this};
};

class StopPollingCommand final : public AbstractAppCommand {
public:
    void execute() override { pingModel->stopPolling(); }

private:
    Autowired<IPingModel> pingModel{this};
};

} // namespace mrv
