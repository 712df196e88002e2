#pragma once
// Base of the application's composite models (the user, the profile and its item models, the world and its
// parts): a model container that builds its child models through the injected model factory.

#include "core/factory/AppFactory.hpp"
#include "core/mvc/model/Model.hpp"

#include <memory>
#include <utility>

namespace mrv {

class AbstractAppObjectModel : public ModelContainer {
protected:
    /// Sends a bubbling message about this model.
    void notify(const MessageType& type, Value data = {}) const { dispatchMessage(type, std::move(data), true); }

    /// A new model built with the arguments, injected by the model factory and initialised.
    template <typename T, typename... A>
    std::shared_ptr<T> createModel(A&&... args) const {
        auto model = std::make_shared<T>(std::forward<A>(args)...);
        modelFactory->injectDependencies(*model);
        model->init();
        return model;
    }

    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
};

using IAppObjectModel = AbstractAppObjectModel;
using IAppObjectModelImmutable = const AbstractAppObjectModel;

} // namespace mrv
