#include "game/registration/Registration.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/world/WorldModelClasses.hpp"

namespace mrv {

namespace {

void registerStartUpClasses(ClassRegistry& r) {
    r.add<Engine>("com.tarvo.mrv.engine.IEngine");
    r.add<MainContext>("com.tarvo.mrv.contexts.IMainContext");
}

void registerAppModelClasses(ClassRegistry& r) {
    r.add<AppModel>("com.tarvo.mrv.models.app.IAppModel");
    r.add<StateModel>("com.tarvo.mrv.models.state.IStateModel");
    r.add<LocaleModel>("com.tarvo.mrv.models.locale.ILocaleModel");
    r.add<LocaleModel>("com.tarvo.mrv.models.locale.LocaleModel");
}

} // namespace

void registerClasses(ClassRegistry& registry) {
    registerStartUpClasses(registry);
    registerAppModelClasses(registry);
    registerWorldModelClasses();
}

} // namespace mrv
