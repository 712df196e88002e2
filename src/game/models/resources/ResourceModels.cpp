/*
 * Announces a resource holder once its injected fields are filled, and on disposal takes the
 * loaded resources down before the holder's own children.
 */
#include "game/models/resources/ResourceModels.hpp"

#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/particles/emitters/SimLoaderShort.hpp"
#include "platform/display/AssetManager.hpp"

namespace mrv {

void MainResourceModel::onInjected() {
    if (firstInjection_) {
        firstInjection_ = false;
        // The locale is optional: without one INITIALIZED still goes out, just with no child
        // added.
        if (LocaleModel* locale = localeModel_.get()) {
            if (auto shared = std::dynamic_pointer_cast<LocaleModel>(locale->shared_from_this()))
                addModel(std::move(shared));
        }
        dispatchMessage(ResourcesModelMessage::INITIALIZED, {}, true);
        return;
    }
    dispatchMessage(MainResourceModelMessage::SECOND_INJECTION, {}, true);
}

void ContextResourcesModel::disposeWithAllChildren() {
    if (TimelineClipBundle* bundle = assetsBundle_.get()) {
        bundle->dispose();
        if (AssetManager* assets = assetManager_.get()) assets->clear();
    }
    ModelContainer::disposeWithAllChildren();
}

void MainResourceModel::disposeWithAllChildren() {
    // Both fields are emptied before the base disposal, so from here on allDependenciesInjected
    // answers false and neither accessor hands out a disposed object.
    if (TimelineClipBundle* bundle = uiBundle_.get()) {
        bundle->dispose();
        uiBundle_.reset();
    }
    if (SimLoaderShort* particles = particleSystem_.get()) {
        particles->dispose();
        particleSystem_.reset();
    }
    ContextResourcesModel::disposeWithAllChildren();
}

void GameResourcesModel::onInjected() { dispatchMessage(ResourcesModelMessage::INITIALIZED, {}, true); }

} // namespace mrv
