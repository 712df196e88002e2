#pragma once
// Conditions on the two communicators: the socket's connection and the request being sent, the server
// directory. Used in the main and lobby tables.

#include "game/commands/guards/AbstractAlertGuards.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"

namespace mrv {

class SocketServerDataListModel;

/// The socket's chosen connection is connected; no connection chosen yet counts as not connected.
class ConnectedToSocketGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return socketModel->connected(); }

private:
    Autowired<ISocketCommunicatorModel> socketModel{this};
};

/// The last disconnect was asked for as silent.
class DisconnectedFromSocketSilentlyGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return socketModel->disconnectedSilently(); }

private:
    Autowired<ISocketCommunicatorModel> socketModel{this};
};

/// The action of the request id being sent locks the app; the lookup is by id, so the shared id follows
/// the action table and an id of no action does not lock.
class RequestSocketActionLocksAppGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<ISocketCommunicatorModel> socketModel{this};
};

/// The service of the path being requested locks the app; a path of no service does not, and is logged.
class RequestHTTPActionLocksAppGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<IHTTPCommunicatorModel> httpModel{this};
};

/// The server directory has arrived.
class SocketServerListIsPopulatedGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<SocketServerDataListModel> socketServerDataListModel{this};
};

/// Base of the two maintenance guards: when the server is under maintenance they offer practice instead.
class AbstractMaintenanceGuards : public AbstractAlertGuards {
protected:
    void showMaintenanceAlert() const;
};

/// The socket connection of the selected mode is under maintenance.
class SocketServerIsUnderMaintenanceGuards final : public AbstractMaintenanceGuards {
public:
    bool allows() const override;

private:
    Autowired<ISocketCommunicatorModel> socketModel{this};
};

/// The HTTP API server is under maintenance.
class HTTPServerIsUnderMaintenanceGuards final : public AbstractMaintenanceGuards {
public:
    bool allows() const override;

private:
    Autowired<IHTTPCommunicatorModel> httpModel{this};
};

} // namespace mrv
