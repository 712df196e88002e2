#pragma once
// Assembly of the socket models, as the main context does it once its object pools exist, and the classes that
// the configuration names.

#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"

#include <memory>

namespace mrv {

class ClassRegistry;

/// In the model factory: a communicator over the TCP connection mapped as "remoteSocketCommunicator", one over
/// the in-process connection mapped as "localSocketCommunicator" (the connection type stays mapped to the
/// in-process one), then the unnamed socket model, which the configuration resolves to the mode proxy (the
/// proxy when the configuration names none).
std::shared_ptr<ISocketCommunicatorModel> createSocketProxyModel(AppFactory& modelFactory);

/// Enters the networking classes that the configuration names under their qualified names.
void registerNetClasses(ClassRegistry& registry);

} // namespace mrv
