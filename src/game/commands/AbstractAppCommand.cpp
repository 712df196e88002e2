#include "game/commands/AbstractAppCommand.hpp"

#include "core/mvc/context/AbstractContext.hpp"

#include <stdexcept>

namespace mrv {

void AbstractMessagesToCommandsMapping::mapMessagesToCommands() { throw std::logic_error("override"); }

void AbstractMessagesToCommandsMapping::dispose() {
    // A table built on a context disposes that context's mapper with it.
    if (auto* context = dynamic_cast<AbstractContext*>(cm_); context && !context->isDisposed())
        context->dispose();
    else if (auto* mapper = dynamic_cast<CommandMapper*>(cm_); mapper && !mapper->isDisposed())
        mapper->dispose();
    cm_ = nullptr;
    AbstractDisposable::dispose();
}

} // namespace mrv
