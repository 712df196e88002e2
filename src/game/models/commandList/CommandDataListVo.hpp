#pragma once
// The command list: every command that the console, level scripts and guided-tour steps call by alias, with its
// context type, its class and a one-line description, as read from "command_list.json". Registering it enters
// each alias for its class in the class registry.

#include "core/factory/TypeKey.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <string>
#include <vector>

namespace mrv {

class ClassRegistry;

class CommandDataVo final : public AbstractVo {
public:
    static constexpr std::string_view PACKAGE = "com.tarvo.mrv.commands.";

    /// Reads one element; the class is looked up in `registry` by its qualified name.
    CommandDataVo(const Json& json, const ClassRegistry& registry);

    const std::string& contextType() const { return contextType_; }
    const std::string& description() const { return description_; }
    const std::string& alias() const { return alias_; }
    const std::string& className() const { return className_; }
    const std::string& qualifiedName() const { return qualifiedName_; }
    /// Null when no class has the qualified name.
    TypeKey commandClass() const { return commandClass_; }

private:
    std::string contextType_, description_, alias_, className_, qualifiedName_;
    TypeKey commandClass_ = nullptr;
};

class CommandDataListVo final : public AbstractVo {
public:
    explicit CommandDataListVo(const Json& json, const ClassRegistry& registry);

    const std::vector<CommandDataVo>& list() const { return list_; }

    /// Enters every alias that has a class; returns how many were entered.
    int registerAliases(ClassRegistry& registry) const;

private:
    std::vector<CommandDataVo> list_;
};

} // namespace mrv
