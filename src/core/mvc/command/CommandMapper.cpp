#include "core/mvc/command/CommandMapper.hpp"

#include "core/common/WeakRef.hpp"
#include "core/factory/AppFactory.hpp"
#include "core/mvc/command/Command.hpp"
#include "core/mvc/message/MessageDispatcher.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

MappingConfig& MappingConfig::addGuards(TypeKey guard) {
    guardList.push_back(guard);
    hasGuardList = true;
    return *this;
}

MappingConfig& MappingConfig::addGuardsNot(TypeKey guard) {
    oppositeGuardList.push_back(guard);
    hasOppositeGuardList = true;
    return *this;
}

MappingConfigList& MappingConfigList::addGuards(TypeKey guard) {
    for (MappingConfig* c : configs_)
        c->addGuards(guard);
    return *this;
}

MappingConfigList& MappingConfigList::addGuardsNot(TypeKey guard) {
    for (MappingConfig* c : configs_)
        c->addGuardsNot(guard);
    return *this;
}

/// Maps the values of a run's data as named values of the factory and unmaps them on every way out.
class CommandMapper::ScopedValues final : private PropertyVisitor {
public:
    ScopedValues(CommandMapper& mapper, const Value& data, const Value& overlay = {})
        : mapper_(mapper)
        , start_(mapper.mapped_.size()) {
        add(data);
        add(overlay);
    }
    ~ScopedValues() {
        auto& mapped = mapper_.mapped_;
        for (size_t i = start_; i < mapped.size(); ++i) {
            const auto& [type, name] = mapped[i];
            if (!mapper_.kept(type, name)) mapper_.factory_->unmapValue(type, name);
        }
        mapped.resize(start_);
    }

private:
    void add(const Value& data) {
        if (data.isJson() && data.asJson().is_object()) {
            const Json& object = data.asJson();
            for (auto it = object.begin(); it != object.end(); ++it)
                property(it.key(), Value::fromJson(it.value()));
        } else if (data.isObject() && data.asObject().type->describe) {
            data.asObject().type->describe(data.asObject().pointer.get(), *this);
        }
    }
    void property(std::string_view key, const Value& value) override {
        if (value.isNone()) return; // a null datum counts as absent
        Name name(key);
        mapper_.factory_->mapToValue(value.kind(), value, name);
        mapper_.mapped_.emplace_back(value.kind(), name);
    }

    CommandMapper& mapper_;
    size_t start_;
};

namespace {

/// Whether values of that kind are what a run's data maps: a datum of an empty key maps under no name.
bool isPlainKind(TypeKey type) {
    return type == typeKey<bool>() || type == typeKey<IntKind>() || type == typeKey<UintKind>() ||
           type == typeKey<NumberKind>() || type == typeKey<std::string>() || type == typeKey<JsonKind>();
}

/// Whether a run's data can reach one of the object's fields: a named one, or an unnamed one of a plain kind.
bool fieldsTakeData(const Injectable& object) {
    for (const InjectedField* field : object.injectedFields())
        if (!field->name().empty() || isPlainKind(field->type())) return true;
    return false;
}

} // namespace

CommandMapper::CommandMapper() = default;
CommandMapper::~CommandMapper() = default;

void CommandMapper::init() {
    auto self = std::static_pointer_cast<CommandMapper>(shared_from_this());
    factory_->mapObject<ICommandMapper>(self);
}

bool CommandMapper::kept(TypeKey type, Name name) const {
    return std::find(keep_.begin(), keep_.end(), std::pair{type, name.id()}) != keep_.end();
}

bool CommandMapper::hasMapping(const MessageType& type) const {
    auto it = commandMap_.find(&type);
    return it != commandMap_.end() && !it->second->empty();
}

CommandMapper::Rows& CommandMapper::mutableRows(const MessageType& type) {
    auto& rows = commandMap_[&type];
    if (!rows)
        rows = std::make_shared<Rows>();
    else if (rows.use_count() > 1)
        rows = std::make_shared<Rows>(*rows);
    return *rows;
}

MappingConfig& CommandMapper::map(const MessageType& type, TypeKey command, Value data, bool once, bool stop) {
    auto it = commandMap_.find(&type);
    if (it != commandMap_.end()) {
        const Rows& rows = *it->second;
        auto same = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r->commandClass == command; });
        // A second row for the same command is taken only when the first one is guarded. The caller may still
        // chain guards onto the row it gets back, to no effect; the next refused row takes its place.
        if (same != rows.end() && (*same)->guardList.empty())
            return refused_.emplace(command, std::move(data), once, stop);
    }
    auto config = std::make_shared<MappingConfig>(command, std::move(data), once, stop);
    mutableRows(type).push_back(config);
    return *config;
}

MappingConfigList CommandMapper::map1(const MessageType& type, const TypeList& commands, Value data, bool once,
                                      bool stop) {
    MappingConfigList list;
    for (size_t i = 0; i < commands.size(); ++i)
        list.append(map(type, commands[i], data, once, stop && i + 1 == commands.size()));
    return list;
}

MappingConfigList CommandMapper::map2(const MessageTypeList& types, TypeKey command, Value data, bool once, bool stop) {
    MappingConfigList list;
    for (size_t i = 0; i < types.size(); ++i)
        list.append(map(*types[i], command, data, once, stop && i + 1 == types.size()));
    return list;
}

MappingConfigList CommandMapper::map3(const MessageTypeList& types, const TypeList& commands, Value data, bool once,
                                      bool stop) {
    MappingConfigList list;
    for (size_t c = 0; c < commands.size(); ++c)
        for (size_t t = 0; t < types.size(); ++t)
            list.append(
                map(*types[t], commands[c], data, once, stop && c + 1 == commands.size() && t + 1 == types.size()));
    return list;
}

CommandMapper& CommandMapper::unmap(const MessageType& type, TypeKey command) {
    auto it = commandMap_.find(&type);
    if (it == commandMap_.end()) return *this;
    Rows& rows = mutableRows(type);
    auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r->commandClass == command; });
    if (row != rows.end()) {
        (*row)->removed = true;
        rows.erase(row);
    }
    if (rows.empty()) commandMap_.erase(&type);
    return *this;
}

CommandMapper& CommandMapper::unmapAll(const MessageType& type) {
    if (auto it = commandMap_.find(&type); it != commandMap_.end()) {
        for (const Row& r : *it->second)
            r->removed = true;
        commandMap_.erase(it);
    }
    return *this;
}

CommandMapper& CommandMapper::clear() {
    for (auto& [type, rows] : commandMap_)
        for (const Row& r : *rows)
            r->removed = true;
    commandMap_.clear();
    keep_.clear();
    return *this;
}

CommandMapper& CommandMapper::keepDataMappingAfterExecution(TypeKey type, std::string_view name) {
    keep_.emplace_back(type, Name(name).id());
    return *this;
}

void CommandMapper::tryToExecuteCommand(Message& message) {
    auto it = commandMap_.find(&message.type());
    if (it == commandMap_.end()) return;
    std::shared_ptr<Rows> rows = it->second; // a snapshot: rows mapped during the walk wait for the next message
    for (const Row& row : *rows) {
        if (row->removed) continue;
        Value& messageData = message.mutableData();
        bool ran;
        if (!merge_) {
            ran = run(row->commandClass, messageData.isNone() ? row->data : messageData, {}, row.get());
        } else if (messageData.isPresent() && row->data.isPresent()) {
            if (messageData.isJson() && messageData.asJson().is_object() && row->data.isJson()) {
                // The row's keys are written into the message's data, which keeps them afterwards.
                for (auto& [key, value] : row->data.asJson().items())
                    messageData.asJson()[key] = value;
                ran = run(row->commandClass, messageData, {}, row.get());
            } else {
                ran = run(row->commandClass, messageData, row->data, row.get());
            }
        } else {
            ran = run(row->commandClass, messageData.isPresent() || !row->data.isPresent() ? messageData : row->data,
                      {}, row.get());
        }
        if (!ran) continue;
        if (isDisposed()) return; // the command ended the mapper's context
        if (row->once) unmap(message.type(), row->commandClass);
        if (row->stopOnExecute) break;
    }
}

bool CommandMapper::executeCommand(TypeKey command, const Value& data, const TypeList* mustAllow,
                                   const TypeList* mustRefuse) {
    return run(command, data, {}, nullptr, mustAllow, mustRefuse);
}

bool CommandMapper::run(TypeKey command, const Value& data, const Value& overlay, const MappingConfig* row,
                        const TypeList* mustAllow, const TypeList* mustRefuse) {
    if (row) {
        mustAllow = row->hasGuardList ? &row->guardList : nullptr;
        mustRefuse = row->hasOppositeGuardList ? &row->oppositeGuardList : nullptr;
    }
    // The command is made only once its guards allow it (a refused run creates nothing and injects nothing); the
    // verbose log reads the command's logging switches, so there it is made first.
    AbstractCommand* instance = verbose_ ? commandInstance(command, data, overlay) : nullptr;
    const bool logFail = instance && instance->logExecutionFail();
    const bool logSuccess = instance && instance->logExecutionSuccess();
    if ((mustAllow || mustRefuse) && logFail) {
        log("CommandMapper", "----------------------------------------------");
        log("CommandMapper", "Checking guards for '{}'", command->displayName());
    }
    if (mustAllow && !guardsAllow(*mustAllow, data, overlay, logFail, false)) return false;
    if (mustRefuse && !guardsAllow(*mustRefuse, data, overlay, logFail, true)) return false;
    if (logSuccess) log("CommandMapper", "Executing: '{}'", command->displayName());
    if (!instance) instance = commandInstance(command, data, overlay);
    ScopedValues values(*this, data, overlay);
    factory_->injectDependencies(*instance);
    instance->execute();
    return true;
}

AbstractCommand* CommandMapper::commandInstance(TypeKey command, const Value& data, const Value& overlay) {
    Value v;
    if (!factory_->hasPoolForType(command) || factory_->getPoolInstanceCount(command) == 0) {
        // A command made at its first run is injected as it is created, so it must see that run's values.
        ScopedValues first(*this, data, overlay);
        v = factory_->getSingleton(command);
    } else {
        v = factory_->getSingleton(command);
    }
    auto* command_ = v.isObject() && command->complete
                         ? dynamic_cast<AbstractCommand*>(command->toInjectable(v.asObject().pointer.get()))
                         : nullptr;
    if (!command_) throw std::logic_error(command->displayName() + " is not a command");
    return command_;
}

bool CommandMapper::guardsAllow(const TypeList& guards, const Value& data, const Value& overlay, bool logging,
                                bool opposite) {
    bool answer = true;
    for (TypeKey guard : guards) {
        Value v;
        if (!factory_->hasPoolForType(guard) || factory_->getPoolInstanceCount(guard) == 0) {
            ScopedValues first(*this, data, overlay);
            v = factory_->getSingleton(guard);
        } else {
            v = factory_->getSingleton(guard);
        }
        // The cast and the walk of the fields depend on the instance alone: they are done again only for another.
        KnownGuards& known = knownGuards_[guard];
        if (!v.isObject() || !refersTo(known.object, v.asObject().pointer)) {
            auto* cast = v.isObject() && guard->complete
                             ? dynamic_cast<AbstractGuards*>(guard->toInjectable(v.asObject().pointer.get()))
                             : nullptr;
            if (!cast) throw std::logic_error(guard->displayName() + " is not a guard");
            known = {v.asObject().pointer, cast, fieldsTakeData(*cast)};
        }
        AbstractGuards* instance = known.guards;
        // Where some values stay mapped after the run that maps them, the mapping is itself part of a run.
        if (known.fieldsTakeData || !keep_.empty()) {
            ScopedValues values(*this, data, overlay);
            factory_->injectDependencies(*instance);
        } else {
            factory_->injectDependencies(*instance);
        }
        bool verdict = instance->allows() != opposite;
        if (logging) log("CommandMapper", "Guards '{}' allow: {}", guard->displayName(), verdict ? "true" : "false");
        if (!verdict) {
            answer = false;
            if (!logging) return false;
        }
    }
    return answer;
}

void CommandMapper::dispose() {
    clear();
    AbstractDisposable::dispose();
}

} // namespace mrv
