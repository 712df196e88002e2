#pragma once
// Runs the command a level extension asks for, with the extension's parameters and no guards.

#include "core/factory/TypeKey.hpp"
#include "game/commands/AbstractAppCommand.hpp"

namespace mrv {

/// The extension's request, published as "command" (the record, which names the class) and "data" (the
/// parameters).
struct LevelExtensionCommandRequest final : public PropertySource {
    TypeKey command = nullptr;
    Json data = Json::object();

    void describeProperties(PropertyVisitor& visitor) const override;
};

class ExecuteLevelExtensionCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<const LevelExtensionCommandRequest> command{this, "command"};
    Autowired<Json> data{this, "data", orElse(Json::object())};
};

} // namespace mrv
