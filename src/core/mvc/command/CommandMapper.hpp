#pragma once
// The message-to-command table of a context. A message type maps to an ordered list of rows; each row names a
// command, optional mapping data, guards that must allow and guards that must refuse, a run-once flag and a
// stop flag. While guards are asked and a command runs, the message's data and the row's data are named values
// of the context's factory, injected by name into the fields that ask for them.

#include "core/common/Disposable.hpp"
#include "core/common/Enum.hpp"
#include "core/factory/Injectable.hpp"
#include "core/factory/Name.hpp"
#include "core/factory/TypeKey.hpp"
#include "core/factory/Value.hpp"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace mrv {

class AppFactory;
class Message;
class AbstractCommand;
class AbstractGuards;

/// One row: one message type to one command.
class MappingConfig {
public:
    MappingConfig(TypeKey command, Value data, bool once, bool stopOnExecute)
        : commandClass(command)
        , data(std::move(data))
        , once(once)
        , stopOnExecute(stopOnExecute) {}

    MappingConfig& addGuards(TypeKey guard);
    MappingConfig& addGuardsNot(TypeKey guard);
    template <typename... G>
    MappingConfig& addGuards() {
        (addGuards(classKey<G>()), ...);
        return *this;
    }
    template <typename... G>
    MappingConfig& addGuardsNot() {
        (addGuardsNot(classKey<G>()), ...);
        return *this;
    }

    const TypeKey commandClass;
    const Value data;
    const bool once;
    bool stopOnExecute;
    std::vector<TypeKey> guardList;
    std::vector<TypeKey> oppositeGuardList;
    bool hasGuardList = false;
    bool hasOppositeGuardList = false;
    bool removed = false;
};

/// The rows made by one call that maps several types or commands; guards apply to all of them.
class MappingConfigList {
public:
    MappingConfigList& addGuards(TypeKey guard);
    MappingConfigList& addGuardsNot(TypeKey guard);
    template <typename... G>
    MappingConfigList& addGuards() {
        (addGuards(classKey<G>()), ...);
        return *this;
    }
    template <typename... G>
    MappingConfigList& addGuardsNot() {
        (addGuardsNot(classKey<G>()), ...);
        return *this;
    }
    void append(MappingConfig& config) { configs_.push_back(&config); }
    const std::vector<MappingConfig*>& configs() const { return configs_; }

private:
    std::vector<MappingConfig*> configs_;
};

using TypeList = std::vector<TypeKey>;
using MessageTypeList = std::vector<const MessageType*>;

/// Two implementations: the mapper itself and a context that passes every call on to its mapper.
class ICommandMapper {
public:
    virtual bool hasMapping(const MessageType& type) const = 0;
    virtual MappingConfig& map(const MessageType& type, TypeKey command, Value data = {}, bool once = false,
                               bool stopOnExecute = false) = 0;
    virtual MappingConfigList map1(const MessageType& type, const TypeList& commands, Value data = {},
                                   bool once = false, bool stopOnExecute = false) = 0;
    virtual MappingConfigList map2(const MessageTypeList& types, TypeKey command, Value data = {}, bool once = false,
                                   bool stopOnExecute = false) = 0;
    virtual MappingConfigList map3(const MessageTypeList& types, const TypeList& commands, Value data = {},
                                   bool once = false, bool stopOnExecute = false) = 0;
    virtual ICommandMapper& unmap(const MessageType& type, TypeKey command) = 0;
    virtual ICommandMapper& clear() = 0;
    virtual ICommandMapper& unmapAll(const MessageType& type) = 0;
    virtual void tryToExecuteCommand(Message& message) = 0;
    virtual bool executeCommand(TypeKey command, const Value& data = {}, const TypeList* mustAllow = nullptr,
                                const TypeList* mustRefuse = nullptr) = 0;
    virtual void verbose(bool on) = 0;
    virtual ICommandMapper& keepDataMappingAfterExecution(TypeKey type, std::string_view name) = 0;
    virtual ICommandMapper& setMergeMessageDataAndMappingData(bool on) = 0;

    /// Runs command C at once with the data, behind the given guards.
    template <typename C>
    bool execute(const Value& data = {}, const TypeList* mustAllow = nullptr, const TypeList* mustRefuse = nullptr) {
        return executeCommand(classKey<C>(), data, mustAllow, mustRefuse);
    }

protected:
    ~ICommandMapper() = default;
};

using ICommandMapperImmutable = const ICommandMapper;

class CommandMapper final : public AbstractDisposable, public ICommandMapper {
public:
    CommandMapper();
    ~CommandMapper() override;

    void init() override;

    bool hasMapping(const MessageType& type) const override;
    MappingConfig& map(const MessageType& type, TypeKey command, Value data = {}, bool once = false,
                       bool stopOnExecute = false) override;
    MappingConfigList map1(const MessageType& type, const TypeList& commands, Value data = {}, bool once = false,
                           bool stopOnExecute = false) override;
    MappingConfigList map2(const MessageTypeList& types, TypeKey command, Value data = {}, bool once = false,
                           bool stopOnExecute = false) override;
    MappingConfigList map3(const MessageTypeList& types, const TypeList& commands, Value data = {}, bool once = false,
                           bool stopOnExecute = false) override;
    CommandMapper& unmap(const MessageType& type, TypeKey command) override;
    CommandMapper& clear() override;
    CommandMapper& unmapAll(const MessageType& type) override;
    void tryToExecuteCommand(Message& message) override;
    bool executeCommand(TypeKey command, const Value& data = {}, const TypeList* mustAllow = nullptr,
                        const TypeList* mustRefuse = nullptr) override;
    void verbose(bool on) override { verbose_ = on; }
    CommandMapper& keepDataMappingAfterExecution(TypeKey type, std::string_view name) override;
    CommandMapper& setMergeMessageDataAndMappingData(bool on) override {
        merge_ = on;
        return *this;
    }
    void dispose() override;

private:
    using Row = std::shared_ptr<MappingConfig>;
    using Rows = std::vector<Row>;
    class ScopedValues;

    bool run(TypeKey command, const Value& data, const Value& overlay, const MappingConfig* row,
             const TypeList* mustAllow = nullptr, const TypeList* mustRefuse = nullptr);
    AbstractCommand* commandInstance(TypeKey command, const Value& data, const Value& overlay);
    bool guardsAllow(const TypeList& guards, const Value& data, const Value& overlay, bool logging, bool opposite);
    Rows& mutableRows(const MessageType& type);
    bool kept(TypeKey type, Name name) const;

    Autowired<AppFactory> factory_{this};
    bool verbose_ = false;
    bool merge_ = false;
    // Rows are copied on write while a message walks them, so commands may map and unmap as they run.
    std::unordered_map<const MessageType*, std::shared_ptr<Rows>> commandMap_;
    std::vector<std::pair<TypeKey, const std::string*>> keep_;
    // Named values of the runs in progress (nested runs stack), unmapped when each run ends.
    std::vector<std::pair<TypeKey, Name>> mapped_;
    // The latest row that was not taken: its caller may chain guards onto it.
    std::optional<MappingConfig> refused_;
    /// A guard as its check last found it: the factory's instance, that instance as guards, and whether any of its
    /// fields can take a run's datum. Both follow from the instance alone, which the factory may replace.
    struct KnownGuards {
        std::weak_ptr<void> object;
        AbstractGuards* guards = nullptr;
        bool fieldsTakeData = false;
    };
    std::unordered_map<TypeKey, KnownGuards> knownGuards_;
};

} // namespace mrv
