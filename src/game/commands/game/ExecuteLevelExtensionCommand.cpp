#include "game/commands/game/ExecuteLevelExtensionCommand.hpp"

#include "platform/runtime/Log.hpp"

namespace mrv {

void LevelExtensionCommandRequest::describeProperties(PropertyVisitor& visitor) const {
    visitor.property("command", Value::ref(*this));
    visitor.property("data", Value(data));
}

void ExecuteLevelExtensionCommand::execute() {
    if (!command || !command->command) return;
    // Copied: the extension refills its request record for its next ask.
    const TypeKey type = command->command;
    const Json parameters = *data;
    try {
        commandMapper->executeCommand(type, Value(parameters));
    } catch (const std::exception& e) {
        log("ExecuteLevelExtensionCommand", "'{}' failed: {}", type->displayName(), e.what());
    }
}

} // namespace mrv
