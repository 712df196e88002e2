#pragma once
// The composite application model with the two steps its player-data subclasses share: building a child model
// through the model factory, and announcing a change by a bubbling message.

#include "game/models/base/AppModelBases.hpp"

#include <memory>
#include <utility>

namespace mrv {

class AppObjectModel : public AbstractAppObjectModelImmutable {
protected:
    /// A new model built with the arguments, injected by the model factory and initialised.
    template <typename T, typename... A>
    std::shared_ptr<T> createModel(A&&... args) const {
        auto model = std::make_shared<T>(std::forward<A>(args)...);
        modelFactory->injectDependencies(*model);
        model->init();
        return model;
    }

    /// Sends a bubbling message about this model.
    void notify(const MessageType& type, Value data = {}) const { dispatchMessage(type, std::move(data), true); }
};

} // namespace mrv
