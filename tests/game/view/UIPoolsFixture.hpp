#pragma once
// The UI factory's pools as the start-up registers and fills them, for the world layers that take their
// components from them: the pool manager on a model factory of its own, the skins made at once.

#include "core/factory/ClassRegistry.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/pool/PoolManagerModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/particles/emitters/SimLoaderShort.hpp"
#include "game/views/world/WorldUIClasses.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace mrv::test {

/// Registers the UI pools in `ui`; with a bundle also fills the clip, ragdoll and skin pools, with a particle
/// project the blood and smoke pools. A frame clock makes the skins one a frame; without one they come at once.
inline std::shared_ptr<PoolManagerModel> fillUIPools(AppFactory& ui, TimelineClipBundle* bundle,
                                                     SimLoaderShort* particles = nullptr, FrameClock* clock = nullptr) {
    registerWorldUIClasses(ClassRegistry::instance());
    AppFactory models;
    models.mapObject<const AppModel>(std::make_shared<AppModel>());
    models.mapObject<PreloaderModel>(std::make_shared<PreloaderModel>());
    if (bundle) models.mapToValue(typeKey<TimelineClipBundle>(), Value::ref(*bundle), "interObjectsSkinsBundle");
    if (particles) models.mapToValue(typeKey<SimLoaderShort>(), Value::ref(*particles), "particleSystem");
    if (clock) models.mapToValue(typeKey<FrameClock>(), Value::ref(*clock));
    auto pools = models.get<PoolManagerModel>();
    if (!bundle) {
        // Without clips the start-up stops at the clip fill, once every pool is registered: enough for the
        // layers that draw no clips.
        EXPECT_THROW(pools->createUI(ui), std::logic_error);
        return pools;
    }
    pools->createUI(ui);
    if (particles) pools->createParticles(ui);
    pools->createUserSkinsUI(ui);
    return pools;
}

} // namespace mrv::test
