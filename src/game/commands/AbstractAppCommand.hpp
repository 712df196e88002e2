#pragma once
// Bases of the application's behaviour: every command, every guard and every message-to-command table.
//
// A command declares its dependencies as `Autowired` fields and does its work in `execute`. It is one instance
// per context, injected again before every run, so it copies what it needs into locals before it calls out (a
// nested run re-injects it). A command that level scripts and the command list can run by name declares
//     static constexpr std::string_view ALIAS = "alert_hide";
//     static constexpr std::string_view DESCRIPTION = "Hides alert. Params: none";

#include "core/mvc/command/Command.hpp"
#include "core/mvc/command/CommandMapper.hpp"

namespace mrv {

class AbstractAppCommand : public AbstractCommand {};

class AbstractAppGuards : public AbstractGuards {};

/// A context's table: the constructor switches merging on and maps every row with `mapMessagesToCommands`,
/// which concrete tables override (the constructor runs it once the table is fully built: see `build`).
class AbstractMessagesToCommandsMapping : public AbstractDisposable {
public:
    explicit AbstractMessagesToCommandsMapping(ICommandMapper& mapper)
        : cm_(&mapper) {
        cm_->setMergeMessageDataAndMappingData(true);
    }

    /// Builds a table of type T on the mapper and maps its rows.
    template <typename T, typename... A>
    static std::unique_ptr<T> build(ICommandMapper& mapper, A&&... args) {
        auto table = std::make_unique<T>(mapper, std::forward<A>(args)...);
        static_cast<AbstractMessagesToCommandsMapping&>(*table).mapMessagesToCommands();
        return table;
    }

    void dispose() override;
    void clear() { cm_->clear(); }
    /// The table's rows; the base has none and throws "override".
    virtual void mapMessagesToCommands();

protected:
    ICommandMapper& cm() const { return *cm_; }
    void unmap(const MessageType& type, TypeKey command) { cm_->unmap(type, command); }

    /// One row: the command runs when its guards pass; the search stops after it unless `stop` is false.
    template <typename C>
    MappingConfig& map(const MessageType& type, Value data = {}, bool stop = true) {
        return cm_->map(type, classKey<C>(), std::move(data), false, stop);
    }
    /// One message to several commands, run in order; only the last row carries the stop flag.
    template <typename... C>
    MappingConfigList map1(const MessageType& type, Value data = {}, bool stop = true) {
        return cm_->map1(type, TypeList{classKey<C>()...}, std::move(data), false, stop);
    }
    /// Several messages to one command; only the last message's row carries the stop flag.
    template <typename C>
    MappingConfigList map2(const MessageTypeList& types, Value data = {}, bool stop = true) {
        return cm_->map2(types, classKey<C>(), std::move(data), false, stop);
    }
    /// Every message to every command.
    template <typename... C>
    MappingConfigList map3(const MessageTypeList& types, Value data = {}, bool stop = true) {
        return cm_->map3(types, TypeList{classKey<C>()...}, std::move(data), false, stop);
    }

private:
    ICommandMapper* cm_;
};

} // namespace mrv
