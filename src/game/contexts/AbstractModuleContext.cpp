#include "game/contexts/AbstractModuleContext.hpp"

#include "core/factory/Value.hpp"

namespace mrv {

namespace {

/// Maps an injected object into another factory under the same key. The mapping does not own the object: the
/// main context does, for the application's lifetime.
template <typename T>
void remap(AppFactory& into, const Autowired<T>& field, Name name = {}) {
    if (!field) return;
    auto* object = const_cast<std::remove_const_t<T>*>(field.get());
    into.mapToValue(typeKey<T>(), Value::object(std::shared_ptr<void>(std::shared_ptr<void>(), object), typeKey<T>()),
                    name);
}

} // namespace

AbstractModuleContext::AbstractModuleContext(std::optional<ContextConfigVo> config)
    : AbstractContext(std::move(config)) {}
AbstractModuleContext::~AbstractModuleContext() = default;

void AbstractModuleContext::init() {
    AbstractContext::init();
    AppFactory& own = ownFactory();
    if (alertModel) {
        auto* alert = alertModel.get();
        viewFactory->mapToValue(
            typeKey<const AlertModel>(),
            Value::object(std::shared_ptr<void>(std::shared_ptr<void>(), alert), typeKey<const AlertModel>()));
    }
    remap(own, gameItemsSpecModel);
    remap(own, latestResponseModel);
    remap(own, selectedRoomModel);
    remap(own, socketRequestPrefixModel);
    remap(own, communicatorVoPoolFactory, "communicatorVoPoolFactory");
    remap(own, localeModel);
    remap(own, alertModel);
    remap(own, settingsModel);
    remap(own, appModel);
    remap(own, modelFactory, "modelFactory");
    remap(own, userModel);
    remap(own, networkMonitorModel);
    remap(own, videoLimitModel);
    remap(own, socialModel);
    remap(own, gameServicesModel);
    remap(own, localSaveModel, "localSaveModel");
    own.mapToValue(typeKey<std::string>(), *baseAssetsPath, "baseAssetsPath");
    remap(own, httpModel);
    remap(own, socketModel);
    remap(own, videoModel);
    remap(own, pingModel);
    remap(own, socialConfig);
    remap(own, specialOfferListModel);
    remap(own, permissionCheckerModel);
    remap(own, gameAnalyticsService);
    remap(own, adsModel);
}

} // namespace mrv
