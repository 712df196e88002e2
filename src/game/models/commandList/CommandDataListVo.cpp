/*
 * Reads the command list from JSON and resolves each class name against the registry at that
 * moment, so the classes have to be registered before the list is built. Entering the aliases is a
 * second, separate call.
 */
#include "game/models/commandList/CommandDataListVo.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

CommandDataVo::CommandDataVo(const Json& json, const ClassRegistry& registry)
    : AbstractVo(json) {
    JsonReader r = reader();
    contextType_ = r.str("contextType");
    // Both names end up as one context, so contextType() never returns "common".
    if (contextType_ == "common") contextType_ = "lobby";
    description_ = r.str("description");
    alias_ = r.str("alias");
    className_ = r.str("className");
    qualifiedName_ = std::string(PACKAGE) + className_;
    commandClass_ = registry.findByName(qualifiedName_);
    // An unknown class is only logged: the record stays in the list with a null class, and
    // registerAliases() passes over it.
    if (!commandClass_) logd("CommandDataVo", "WARNING: '{}' is not defined!", qualifiedName_);
}

CommandDataListVo::CommandDataListVo(const Json& json, const ClassRegistry& registry)
    : AbstractVo(json) {
    const Json& commands = reader().at("commands");
    if (!commands.is_array()) return;
    list_.reserve(commands.size());
    for (const Json& element : commands)
        list_.emplace_back(element, registry);
}

int CommandDataListVo::registerAliases(ClassRegistry& registry) const {
    int entered = 0;
    for (const CommandDataVo& vo : list_) {
        if (!vo.commandClass() || vo.alias().empty()) continue;
        registry.alias(vo.alias(), vo.commandClass());
        ++entered;
    }
    return entered;
}

} // namespace mrv
