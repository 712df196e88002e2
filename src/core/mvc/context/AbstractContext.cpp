/*
 * Builds a model container, a view container and a command mapper from the context's own factory
 * in init, then answers most calls by checking for disposal and passing them to one of the three.
 * Until init has run, those pointers and the forwarding flags are empty. A climbing message enters
 * through onMessageBubbled and handleMessage, one passed down from above through
 * dispatchMessageToChildren, and both routes reach the mapper. Listeners and commands may dispose
 * the context midway, so these paths test isDisposed again between stages.
 */
#include "core/mvc/context/AbstractContext.hpp"

#include <stdexcept>

namespace mrv {

AbstractContext::AbstractContext(std::optional<ContextConfigVo> config)
    : constructorConfig_(std::move(config)) {}
AbstractContext::~AbstractContext() = default;

void AbstractContext::init() {
    // An injected config wins over the constructor's. With neither, the builder's defaults apply:
    // views to views and models to views are on, the other two off. The fields of ContextConfigVo
    // are const, so the optional is filled with emplace; assignment would not compile.
    if (config)
        flags_.emplace(*config);
    else if (constructorConfig_)
        flags_.emplace(*constructorConfig_);
    else
        flags_.emplace(ContextConfigVoBuilder().build());

    AppFactory& f = *factory;
    // Not owning: a factory holding itself would never be released.
    f.mapToValue(typeKey<AppFactory>(), Value::ref(f));
    // The factory's own mapping is already in place here, so it can be resolved while these
    // objects are being made.
    modelContainer_ = f.get<ModelContainer>();
    viewContainer_ = f.get<ViewContainer>();
    // Being listed as children lets the base class reach both containers when it passes messages
    // down or disposes. Models are added first, so they hear a message from above before the views
    // do.
    add(modelContainer_);
    add(viewContainer_);
    commandMapper_ = f.get<CommandMapper>();
}

// Disposal resets the containers and the mapper, so the forwarding methods call this before they
// touch them; otherwise a late call would dereference null instead of throwing.
void AbstractContext::checkIfDisposed() const {
    if (isDisposed()) throw std::logic_error("Context already disposed!");
}

AbstractContext& AbstractContext::addModel(Child model) {
    checkIfDisposed();
    // Taken before the move, which leaves the pointer null.
    AbstractHierarchyObject& m = *model;
    modelContainer_->add(std::move(model));
    // add has set the parent to the model container; this points it at the context without running
    // the hooks again. A model's message then climbs straight here with the model as
    // previousTarget, which the forwarding walk skips. With the container as parent, the sender
    // would hear its own message again.
    adopt(m, *this);
    return *this;
}

AbstractContext& AbstractContext::removeModel(const AbstractHierarchyObject& model, bool dispose) {
    checkIfDisposed();
    // The container still finds the model, because listedIn_ names the container even though
    // parent_ is the context. Without dispose the model gets its removal hook; with it the model
    // is disposed instead, and an unlisted model is ignored.
    modelContainer_->remove(model, dispose);
    return *this;
}

AbstractContext& AbstractContext::removeAllModels(bool dispose) {
    checkIfDisposed();
    modelContainer_->removeAll(dispose);
    return *this;
}

int AbstractContext::numModels() const {
    checkIfDisposed();
    return modelContainer_->numModels();
}

bool AbstractContext::containsModel(const AbstractHierarchyObject& model) const {
    checkIfDisposed();
    return modelContainer_->containsModel(model);
}

const AbstractContext::ChildList& AbstractContext::modelList() const {
    checkIfDisposed();
    // Passed on without a copy, so a caller that adds or removes models while walking the list
    // should copy it first.
    return modelContainer_->modelList();
}

AbstractContext& AbstractContext::addView(Child view) {
    checkIfDisposed();
    AbstractHierarchyObject& v = *view;
    viewContainer_->add(std::move(view));
    // Same re-pointing as in addModel. The view's addedToHierarchy hook has already run by now,
    // with parent() still naming the view container.
    adopt(v, *this);
    return *this;
}

AbstractContext& AbstractContext::removeView(const AbstractHierarchyObject& view, bool dispose) {
    checkIfDisposed();
    viewContainer_->remove(view, dispose);
    return *this;
}

AbstractContext& AbstractContext::removeAllViews(bool dispose) {
    checkIfDisposed();
    viewContainer_->removeAll(dispose);
    return *this;
}

int AbstractContext::numViews() const {
    checkIfDisposed();
    return viewContainer_->numViews();
}

bool AbstractContext::containsView(const AbstractHierarchyObject& view) const {
    checkIfDisposed();
    return viewContainer_->containsView(view);
}

const AbstractContext::ChildList& AbstractContext::viewList() const {
    checkIfDisposed();
    return viewContainer_->viewList();
}

bool AbstractContext::hasMapping(const MessageType& type) const {
    checkIfDisposed();
    return commandMapper_->hasMapping(type);
}

MappingConfig& AbstractContext::map(const MessageType& type, TypeKey command, Value data, bool once, bool stop) {
    checkIfDisposed();
    return commandMapper_->map(type, command, std::move(data), once, stop);
}

MappingConfigList AbstractContext::map1(const MessageType& type, const TypeList& commands, Value data, bool once,
                                        bool stop) {
    checkIfDisposed();
    return commandMapper_->map1(type, commands, std::move(data), once, stop);
}

MappingConfigList AbstractContext::map2(const MessageTypeList& types, TypeKey command, Value data, bool once,
                                        bool stop) {
    checkIfDisposed();
    return commandMapper_->map2(types, command, std::move(data), once, stop);
}

MappingConfigList AbstractContext::map3(const MessageTypeList& types, const TypeList& commands, Value data, bool once,
                                        bool stop) {
    checkIfDisposed();
    return commandMapper_->map3(types, commands, std::move(data), once, stop);
}

ICommandMapper& AbstractContext::unmap(const MessageType& type, TypeKey command) {
    checkIfDisposed();
    // Hands back what the mapper returns, not this context as addModel does.
    return commandMapper_->unmap(type, command);
}

ICommandMapper& AbstractContext::clear() {
    checkIfDisposed();
    return commandMapper_->clear();
}

ICommandMapper& AbstractContext::unmapAll(const MessageType& type) {
    checkIfDisposed();
    return commandMapper_->unmapAll(type);
}

void AbstractContext::tryToExecuteCommand(Message& message) {
    checkIfDisposed();
    // A command may dispose this context; the mapper lives until its walk of the rows has stopped.
    std::shared_ptr<CommandMapper> mapper = commandMapper_;
    mapper->tryToExecuteCommand(message);
}

bool AbstractContext::executeCommand(TypeKey command, const Value& data, const TypeList* mustAllow,
                                     const TypeList* mustRefuse) {
    checkIfDisposed();
    return commandMapper_->executeCommand(command, data, mustAllow, mustRefuse);
}

void AbstractContext::verbose(bool on) {
    checkIfDisposed();
    commandMapper_->verbose(on);
}

ICommandMapper& AbstractContext::keepDataMappingAfterExecution(TypeKey type, std::string_view name) {
    checkIfDisposed();
    return commandMapper_->keepDataMappingAfterExecution(type, name);
}

ICommandMapper& AbstractContext::setMergeMessageDataAndMappingData(bool on) {
    checkIfDisposed();
    return commandMapper_->setMergeMessageDataAndMappingData(on);
}

void AbstractContext::dispatchMessageToViews(Message& message) {
    checkIfDisposed();
    viewContainer_->dispatchMessageToChildren(message);
}

void AbstractContext::dispatchMessageToModels(Message& message) {
    checkIfDisposed();
    modelContainer_->dispatchMessageToChildren(message);
}

void AbstractContext::handleMessage(Message& message) {
    checkIfDisposed();
    MessageDispatcher::handleMessage(message);
    if (isDisposed()) return;
    tryToExecuteCommand(message);
    if (isDisposed()) return;
    const ContextConfigVo& f = *flags_;
    // The target stays the original sender during the whole climb, so forwarding depends on where
    // the message began. A sender outside the hierarchy gives null here and is not forwarded.
    auto* target = dynamic_cast<AbstractHierarchyObject*>(message.target());
    // A context answers true to both isModel and isView, so testing isModel first makes a nested
    // context's messages count as coming from a model.
    if (target && target->isModel()) {
        if (f.forwardMessageFromModelsToModels) dispatchMessageToModels(message);
        if (f.forwardMessageFromModelsToViews && !isDisposed()) dispatchMessageToViews(message);
    } else if (target && target->isView()) {
        if (f.forwardMessageFromViewsToModels) dispatchMessageToModels(message);
        if (f.forwardMessageFromViewsToViews && !isDisposed()) dispatchMessageToViews(message);
    }
}

bool AbstractContext::onMessageBubbled(Message& message) {
    handleMessage(message);
    // False ends the climb, so a parent context does not see the message; the sender's extra
    // handlers still run afterwards.
    return false;
}

void AbstractContext::dispatchMessageToChildren(Message& message) {
    checkIfDisposed();
    // Walks the two containers first and the command table after. This context's own listeners are
    // not run, as handleMessage is not called on this route.
    HierarchyObjectContainer::dispatchMessageToChildren(message);
    if (!isDisposed()) tryToExecuteCommand(message);
}

void AbstractContext::dispose() {
    // A second disposal is the disposable base's error, as for every framework object.
    if (isDisposed()) return AbstractDisposable::dispose();
    // The mapper is disposed last of the three, so removal hooks run by the containers still find
    // it. The base call at the end unlists both containers and completes the disposal.
    modelContainer_->dispose();
    viewContainer_->dispose();
    commandMapper_->dispose();
    modelContainer_.reset();
    viewContainer_.reset();
    commandMapper_.reset();
    HierarchyObjectContainer::dispose();
}

void AbstractContext::disposeWithAllChildren() {
    if (isDisposed()) return AbstractDisposable::dispose();
    commandMapper_->dispose();
    // Only the context's own pointers are dropped here. The child list filled in init still holds
    // both containers, and the base call disposes them together with their models and views.
    modelContainer_.reset();
    viewContainer_.reset();
    commandMapper_.reset();
    HierarchyObjectContainer::disposeWithAllChildren();
}

} // namespace mrv
