/*
 * Wires the socket communicators together in a factory and enters networking classes in a registry
 * under qualified names. The two functions share no state. The first works by changing the
 * factory's mappings between requests, so the order of its statements decides the result; the
 * second only fills the registry it is given.
 */
#include "game/models/communicators/socket/SocketModelAssembly.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/LocalSocketConnectionModel.hpp"
#include "game/models/communicators/socket/RemoteSocketConnectionModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorProxyModel.hpp"

namespace mrv {

std::shared_ptr<ISocketCommunicatorModel> createSocketProxyModel(AppFactory& modelFactory) {
    // The same communicator class is fetched twice, and what differs is the connection type mapped
    // at that moment, so each mapType has to stay ahead of its get.
    modelFactory.mapType<ISocketConnectionModel, RemoteSocketConnectionModel>();
    modelFactory.mapObject<ISocketCommunicatorModel>(modelFactory.get<SocketCommunicatorModel>(),
                                                     "remoteSocketCommunicator");
    modelFactory.mapType<ISocketConnectionModel, LocalSocketConnectionModel>();
    modelFactory.mapObject<ISocketCommunicatorModel>(modelFactory.get<SocketCommunicatorModel>(),
                                                     "localSocketCommunicator");
    // An unnamed mapping that already exists wins over the proxy.
    if (!modelFactory.hasTypeMappingForType(typeKey<ISocketCommunicatorModel>()))
        modelFactory.mapType<ISocketCommunicatorModel, SocketCommunicatorProxyModel>();
    return modelFactory.get<ISocketCommunicatorModel>();
}

void registerNetClasses(ClassRegistry& registry) {
    constexpr std::string_view package = "com.tarvo.mrv.models.communicators";
    registry.addType(typeKey<ISocketCommunicatorModel>(), std::string(package) + ".socket.ISocketCommunicatorModel");
    registry.add<SocketCommunicatorProxyModel>(std::string(package) + ".socket.SocketCommunicatorProxyModel");
    registry.add<SocketCommunicatorModel>(std::string(package) + ".socket.SocketCommunicatorModel");
    registry.add<HTTPCommunicatorModel>(std::string(package) + ".http.HTTPCommunicatorModel");
    // The same concrete class goes in under a second name, so either name leads to it.
    registry.add<HTTPCommunicatorModel>(std::string(package) + ".http.IHTTPCommunicatorModel");
}

} // namespace mrv
