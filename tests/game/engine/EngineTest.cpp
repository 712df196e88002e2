/*
 * Starts the engine on a simulated platform and checks what it has set up before and after the
 * main context exists. One factory holds the runtime, the settings and the four other factories
 * under names; the engine works with those same factories, so the test can later ask the view and
 * model ones for what was mapped. The main context is absent until frames have run. At the end the
 * context goes before the factories, and the global clock is unset last.
 */
#include "game/engine/Engine.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/particles/ParticleRenderer.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Random.hpp"
#include "support/PlatformDriver.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// The road from the engine to the main context, on the settings the shipped files give.
TEST(Engine, BringsUpTheLayersAndTheMainContext) {
    test::PlatformDriver driver;
    Timer::setGlobalClock(&driver.clock()); // as the start-up does
    // Declared after the driver and so destroyed before it, which keeps the driver's runtime alive
    // for as long as a factory may still refer to it.
    AppFactory engineFactory, ui, view, model, context;
    // The four share one type key, so the name alone tells which is which.
    for (auto [name, f] :
         {std::pair{"uiFactory", &ui}, {"viewFactory", &view}, {"modelFactory", &model}, {"contextFactory", &context}})
        engineFactory.mapToValue(typeKey<AppFactory>(), Value::ref(*f), name);
    engineFactory.mapToValue(typeKey<Runtime>(), Value::ref(driver.runtime()), "nativeStage");
    // A key joins type and name with a dollar sign: "int$clientWidth" is the int asked for as
    // clientWidth.
    engineFactory.appendMappingConfig(Json::parse(R"({
        "String$latestAssetsVersion": {"value": "17.5.0"}, "String$baseAssetsPath": {"value": "./assets"},
        "int$clientWidth": {"value": 800}, "int$clientHeight": {"value": 450},
        "Boolean$useMouseInput": {"value": true}, "Boolean$useKeyboardInput": {"value": true},
        "Boolean$useMovementJoystickInput": {"value": false}, "Boolean$useAimingJoystickInput": {"value": false}})"));
    model.appendMappingConfig(Json::parse(R"({"int$idleTimeoutSeconds": {"value": 180000000},
        "Boolean$forceUpdate": {"value": false}, "Boolean$wizardEnabled": {"value": true},
        "Boolean$gdprEnabled": {"value": false}, "String$engineStaticBaseURL": {"value": "."},
        "String$gameAnalytics_androidKey": {"value": ""}, "String$gameAnalytics_androidSecret": {"value": ""}})"));
    context.appendMappingConfig(Json::parse(R"({"String$privacyPolicyURL": {"value": "https://example.org/p"}})"));

    auto engine = engineFactory.get<IEngine>();
    EXPECT_DOUBLE_EQ(engine->density(), 214) << "the desktop density without a start-up argument";
    EXPECT_FALSE(engine->mainContext()) << "the main context waits for the stage";
    // No main context exists before these frames, and the checks further down need it, hence the
    // ASSERT after them.
    driver.frames(2);
    ASSERT_TRUE(engine->mainContext());
    EXPECT_EQ(ParticleRenderer::bufferCount(), 20) << "the particle renderers' ring is set up with the stage";
    EXPECT_EQ(ParticleRenderer::maxParticlesPerBuffer(), 1000);

    Stage& stage = driver.stage();
    ASSERT_EQ(stage.numChildren(), 3);
    auto main = view.getInstance(typeKey<ContextViewContainer>(), {}, "mainViewContainer").get<ContextViewContainer>();
    auto lobby =
        view.getInstance(typeKey<ContextViewContainer>(), {}, "lobbyViewContainer").get<ContextViewContainer>();
    ASSERT_TRUE(main && lobby);
    // Later children are drawn over earlier ones, so index 2 of 3 is the top.
    EXPECT_EQ(stage.childAt(2), &main->canvas()) << "the main layer is on top";
    EXPECT_TRUE(main->isShown());
    EXPECT_FALSE(lobby->isShown());
    EXPECT_TRUE(model.hasValueMappingForType(typeKey<const AppModel>()));
    EXPECT_TRUE(view.hasValueMappingForType(typeKey<const StateModel>(), "mainStateModel"));
    for (TypeKey runtimePart : {typeKey<FrameClock>(), typeKey<Clock>(), typeKey<Random>()})
        EXPECT_TRUE(model.hasValueMappingForType(runtimePart)) << "models count time and draw on the runtime's own";
    engine->mainContext()->dispose();
    for (AppFactory* f : {&engineFactory, &ui, &view, &model, &context})
        f->clear();
    // The pointer is global and the driver's clock ends with this test, so later tests would read
    // a dead clock if it stayed set.
    Timer::setGlobalClock(nullptr);
}

} // namespace
} // namespace mrv
