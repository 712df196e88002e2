#include "game/registration/Registration.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/views/ui/containers/ConstantSizeUIContainer.hpp"
#include "game/views/ui/disabler/DisablerUI.hpp"
#include "game/views/ui/system/SystemUI.hpp"
#include "game/views/ui/video/VideoUI.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <stdexcept>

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

/// The components and containers of the main layer, which the configuration names by their interfaces.
void registerMainUIClasses(ClassRegistry& r) {
    r.add<UIContainer>("com.tarvo.mrv.views.ui.containers.UIContainer");
    r.add<ConstantSizeUIContainer>("com.tarvo.mrv.views.ui.containers.ConstantSizeUIContainer");
    r.add<DisablerUI>("com.tarvo.mrv.views.ui.disabler.IDisablerUI").createWithArgs = [](const ConstructorArgs& args) {
        auto container = args.empty() ? nullptr : args.front().get<DisplayObjectContainer>();
        if (!container) throw std::invalid_argument("DisablerUI is made with the container of its pop-ups");
        return std::make_shared<DisablerUI>(std::move(container));
    };
    r.add<SystemUI>("com.tarvo.mrv.views.ui.system.ISystemUI");
    r.add<VideoUI>("com.tarvo.mrv.views.ui.video.IVideoUI");
}

} // namespace

void registerClasses(ClassRegistry& registry) {
    registerStartUpClasses(registry);
    registerAppModelClasses(registry);
    registerMainUIClasses(registry);
}

} // namespace mrv
