#include "game/commands/game/ExecuteLevelExtensionCommand.hpp"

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
    commandMapper->executeCommand(type, Value(parameters));
}

} // namespace mrv
