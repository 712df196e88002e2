#pragma once
// A context is the unit of behaviour: at once a container of models, a container of views and a command mapper,
// all made by its own factory. A message that climbs from one of its models or views stops here: the context
// runs its own listeners, then its table, then forwards the message to its models and views as its four
// forwarding flags allow. Contexts nest as models of their parent context.

#include "core/factory/AppFactory.hpp"
#include "core/mvc/command/CommandMapper.hpp"
#include "core/mvc/model/Model.hpp"
#include "core/mvc/view/View.hpp"

#include <optional>

namespace mrv {

class ContextConfigVo {
public:
    ContextConfigVo(bool viewsToModels, bool viewsToViews, bool modelsToViews, bool modelsToModels)
        : forwardMessageFromViewsToModels(viewsToModels)
        , forwardMessageFromViewsToViews(viewsToViews)
        , forwardMessageFromModelsToViews(modelsToViews)
        , forwardMessageFromModelsToModels(modelsToModels) {}

    const bool forwardMessageFromViewsToModels;
    const bool forwardMessageFromViewsToViews;
    const bool forwardMessageFromModelsToViews;
    const bool forwardMessageFromModelsToModels;
};

struct ContextConfigVoBuilder {
    bool forwardMessageFromViewsToModels = false;
    bool forwardMessageFromViewsToViews = true;
    bool forwardMessageFromModelsToViews = true;
    bool forwardMessageFromModelsToModels = false;

    ContextConfigVo build() const {
        return ContextConfigVo(forwardMessageFromViewsToModels, forwardMessageFromViewsToViews,
                               forwardMessageFromModelsToViews, forwardMessageFromModelsToModels);
    }
};

class AbstractContext : public HierarchyObjectContainer, public ICommandMapper {
public:
    explicit AbstractContext(std::optional<ContextConfigVo> config = std::nullopt);
    ~AbstractContext() override;

    /// Sets up the containers and the mapper; subclasses call the base first.
    void init() override;

    bool isModel() const override { return true; }
    bool isView() const override { return true; }

    // Models.
    AbstractContext& addModel(Child model);
    AbstractContext& removeModel(const AbstractHierarchyObject& model, bool dispose = false);
    AbstractContext& removeAllModels(bool dispose = false);
    int numModels() const;
    bool containsModel(const AbstractHierarchyObject& model) const;
    const ChildList& modelList() const;

    // Views.
    AbstractContext& addView(Child view);
    AbstractContext& removeView(const AbstractHierarchyObject& view, bool dispose = false);
    AbstractContext& removeAllViews(bool dispose = false);
    int numViews() const;
    bool containsView(const AbstractHierarchyObject& view) const;
    const ChildList& viewList() const;

    // Commands, passed on to the context's mapper.
    bool hasMapping(const MessageType& type) const override;
    MappingConfig& map(const MessageType& type, TypeKey command, Value data = {}, bool once = false,
                       bool stopOnExecute = false) override;
    MappingConfigList map1(const MessageType& type, const TypeList& commands, Value data = {}, bool once = false,
                           bool stopOnExecute = false) override;
    MappingConfigList map2(const MessageTypeList& types, TypeKey command, Value data = {}, bool once = false,
                           bool stopOnExecute = false) override;
    MappingConfigList map3(const MessageTypeList& types, const TypeList& commands, Value data = {}, bool once = false,
                           bool stopOnExecute = false) override;
    ICommandMapper& unmap(const MessageType& type, TypeKey command) override;
    ICommandMapper& clear() override;
    ICommandMapper& unmapAll(const MessageType& type) override;
    void tryToExecuteCommand(Message& message) override;
    bool executeCommand(TypeKey command, const Value& data = {}, const TypeList* mustAllow = nullptr,
                        const TypeList* mustRefuse = nullptr) override;
    void verbose(bool on) override;
    ICommandMapper& keepDataMappingAfterExecution(TypeKey type, std::string_view name) override;
    ICommandMapper& setMergeMessageDataAndMappingData(bool on) override;

    virtual void dispatchMessageToViews(Message& message);
    virtual void dispatchMessageToModels(Message& message);

    void handleMessage(Message& message) override;
    bool onMessageBubbled(Message& message) override;
    void dispatchMessageToChildren(Message& message) override;
    void dispose() override;
    void disposeWithAllChildren() override;

    /// The context's own factory.
    AppFactory& ownFactory() const { return *factory; }
    const ContextConfigVo& forwarding() const { return *flags_; }

protected:
    Autowired<IAppFactory> factory{this};
    Autowired<const ContextConfigVo> config{this, orElse()};

private:
    void checkIfDisposed() const;
    static void adopt(AbstractHierarchyObject& child, AbstractContext& context) { child.parent_ = &context; }

    std::optional<ContextConfigVo> constructorConfig_;
    std::optional<ContextConfigVo> flags_;
    std::shared_ptr<ModelContainer> modelContainer_;
    std::shared_ptr<ViewContainer> viewContainer_;
    std::shared_ptr<CommandMapper> commandMapper_;
};

using IContext = AbstractContext;
using IContextImmutable = const AbstractContext;

} // namespace mrv
