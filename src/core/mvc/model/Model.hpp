#pragma once
// Models: the objects that hold the system's state. A model tells its context about every change by a
// bubbling message; the context runs commands for it and forwards it to views (and models, where allowed).

#include "core/mvc/hierarchy/HierarchyObject.hpp"

namespace mrv {

class AbstractModel : public AbstractHierarchyObject {
public:
    bool isModel() const override { return true; }

protected:
    /// Sends a bubbling message about this model.
    void notify(const MessageType& type, Value data = {}) const { dispatchMessage(type, std::move(data), true); }
};

class ModelContainer : public HierarchyObjectContainer {
public:
    bool isModel() const override { return true; }

    int numModels() const { return isDisposed() ? 0 : numChildren(); }
    bool containsModel(const AbstractHierarchyObject& model) const { return contains(model); }
    const ChildList& modelList() const { return children(); }
    ModelContainer& addModel(Child model) {
        add(std::move(model));
        return *this;
    }
    ModelContainer& removeModel(const AbstractHierarchyObject& model, bool dispose = false) {
        remove(model, dispose);
        return *this;
    }
    ModelContainer& removeAllModels(bool dispose = false) {
        removeAll(dispose);
        return *this;
    }
};

using IModel = AbstractModel;
using IModelImmutable = const AbstractModel;
using IModelContainer = ModelContainer;
using IModelContainerImmutable = const ModelContainer;

} // namespace mrv
