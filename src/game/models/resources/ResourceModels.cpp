#include "game/models/resources/ResourceModels.hpp"

#include "game/models/locale/LocaleModel.hpp"

namespace mrv {

void MainResourceModel::onInjected() {
    if (firstInjection_) {
        firstInjection_ = false;
        if (LocaleModel* locale = localeModel_.get()) {
            if (auto shared = std::dynamic_pointer_cast<LocaleModel>(locale->shared_from_this()))
                addModel(std::move(shared));
        }
        dispatchMessage(ResourcesModelMessage::INITIALIZED, {}, true);
        return;
    }
    dispatchMessage(MainResourceModelMessage::SECOND_INJECTION, {}, true);
}

void GameResourcesModel::onInjected() { dispatchMessage(ResourcesModelMessage::INITIALIZED, {}, true); }

} // namespace mrv
