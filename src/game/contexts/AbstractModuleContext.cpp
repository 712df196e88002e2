/*
 * Registers the application-wide objects injected into this context in its own factory, by pointer
 * and without taking ownership. `init` runs the base context's set-up first and then maps field by
 * field through `remap`, which adds the read-only key beside the writable one. Two cases are
 * handled apart: the alert model's extra entry in the view factory and the plain string path.
 */
#include "game/contexts/AbstractModuleContext.hpp"

#include "core/factory/Value.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/dailyBonus/DailyBonusModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/wizard/WizardModel.hpp"

namespace mrv {

namespace {

/// Maps an injected object into another factory under the same key and, for a writable one, under its read-only
/// key too, which the module's commands and guards ask for. The mapping does not own the object: the main context
/// does, for the application's lifetime.
template <typename T>
void remap(AppFactory& into, const Autowired<T>& field, Name name = {}) {
    // A field injected with `orElse()` may be empty; its key is then left unmapped instead of
    // being mapped to null.
    if (!field) return;
    using Object = std::remove_const_t<T>;
    // The cast only allows a plain `void*` to be formed; a const field is still mapped under its
    // const key alone.
    auto* object = const_cast<Object*>(field.get());
    // An aliasing pointer with an empty owner: it yields the object but has no count and never
    // deletes it.
    auto unowned = [object] { return std::shared_ptr<void>(std::shared_ptr<void>(), object); };
    into.mapToValue(typeKey<T>(), Value::object(unowned(), typeKey<T>()), name);
    // `userModel`, for example, becomes reachable as `UserModel` and as `const UserModel`. A
    // read-only mapping that already exists under that name is kept.
    if constexpr (!std::is_const_v<T>)
        if (!into.hasValueMappingForType(typeKey<const Object>(), name))
            into.mapToValue(typeKey<const Object>(), Value::object(unowned(), typeKey<const Object>()), name);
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
        // The view factory receives the alert model under its read-only key only.
        viewFactory->mapToValue(
            typeKey<const AlertModel>(),
            Value::object(std::shared_ptr<void>(std::shared_ptr<void>(), alert), typeKey<const AlertModel>()));
    }
    remap(own, gameItemsSpecModel);
    remap(own, latestResponseModel);
    remap(own, selectedRoomModel);
    remap(own, socketRequestPrefixModel);
    // This field and `modelFactory` share the type `IAppFactory`, so only the names keep their
    // mappings apart.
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
    // This and the next four fields are optional, as is `adsModel`; code that asks for them must
    // allow for their absence.
    remap(own, specialOfferListModel);
    remap(own, chatModel);
    remap(own, dailyBonusModel);
    remap(own, wizardModel);
    remap(own, paymentsConfigModel);
    remap(own, permissionCheckerModel);
    remap(own, gameAnalyticsService);
    remap(own, adsModel);
}

} // namespace mrv
