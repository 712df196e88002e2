/*
 * Brings the game up in two stages. init builds the GPU configuration and the initializer in a
 * small factory of their own and sets the density; the rest waits in ready for the message
 * GPU_INITIALIZED. ready then creates the layers, fills the view, ui, model and context factories
 * with named values, and last asks the context factory for the main context. Objects made by those
 * factories find their values by type and name, so a mapping has to be in place before the object
 * that needs it is requested.
 */
#include "game/engine/Engine.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/engine/GpuStage.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Stage.hpp"
#include "platform/particles/ParticleRenderer.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

namespace {
constexpr double kDesktopDensity = 214;
/// The particle renderers' ring: this many buffers of this many particles each.
constexpr int kParticleBuffers = 20;
constexpr int kParticlesPerBuffer = 1000;
} // namespace

Engine::Engine() = default;
Engine::~Engine() = default;

void Engine::init() {
    GpuConfigBuilder builder;
    builder.stageWidth = *clientWidth_;
    builder.stageHeight = *clientHeight_;
    builder.antiAliasing = 4;
    builder.context3DProfile = PlatformUtils::isMobile() ? "baselineConstrained" : "baseline";
    builder.resizeRoot = true;
    builder.skipUnchangedFrames = false;

    gpuFactory_ = std::make_shared<AppFactory>();
    // Mapped without a name, because the initializer asks for its Runtime and its GpuConfig by
    // type alone. Both must be there before the request for the initializer below.
    gpuFactory_->mapToValue(typeKey<Runtime>(), Value::ref(*nativeStage_));
    gpuFactory_->mapObject<const GpuConfig>(std::make_shared<const GpuConfig>(builder.build()));
    initializer_ = gpuFactory_->get<IGpuInitializer>();
    // The initializer sends this message from a delayed call, so a listener added after get still
    // receives it.
    initializer_->addMessageListener(GpuInitializerMessage::GPU_INITIALIZED, this, &Engine::ready);
    initializer_->addMessageListener(GpuInitializerMessage::GPU_STAGE_RESIZE, this, &Engine::applyDensity);
    // Sets the density at once, without waiting for the first resize message.
    applyDensity();
}

// Runs from init and again on each resize message, one of which comes just before GPU_INITIALIZED.
// A start-up argument of 160 gives 160 on every platform; 0, also the default when the argument is
// absent, leaves the choice to the platform.
void Engine::applyDensity() {
    if (*dpiFromStartUpArguments_ != 0)
        density_ = *dpiFromStartUpArguments_;
    else if (PlatformUtils::isDesktop())
        density_ = kDesktopDensity;
    else
        density_ = nativeStage_->density();
    // The stage's scale follows the new size and density.
    nativeStage_->setUiDensity(density_);
}

void Engine::ready() {
    AppFactory& view = *viewFactory_;
    AppFactory& ui = *uiFactory_;
    AppFactory& model = *modelFactory_;
    AppFactory& context = *contextFactory_;
    Stage& stage = nativeStage_->stage();
    // Controls validate and animate on the frame clock.
    setUiClock(&nativeStage_->frameClock());

    view.mapToValue(typeKey<std::string>(), *baseAssetsPath_, "baseAssetsPath");
    // Three requests for the same type, each meant to give a container of its own. They come
    // before the named mappings below, which hand out these same objects.
    mainLayer_ = view.get<IContextViewContainer>();
    lobbyLayer_ = view.get<IContextViewContainer>();
    gameLayer_ = view.get<IContextViewContainer>();
    lobbyLayer_->hide();
    gameLayer_->hide();
    // Later children are drawn over earlier ones, so the order of these calls puts the lobby over
    // the game and the main layer over both.
    stage.addChild(gameLayer_->canvasPtr());
    stage.addChild(lobbyLayer_->canvasPtr());
    stage.addChild(mainLayer_->canvasPtr());
    ParticleRenderer::init(kParticleBuffers, kParticlesPerBuffer);

    const std::pair<const char*, AppFactory*> roots[] = {{"uiFactory", uiFactory_.get()},
                                                         {"viewFactory", viewFactory_.get()},
                                                         {"modelFactory", modelFactory_.get()},
                                                         {"contextFactory", contextFactory_.get()}};
    // The context factory gets the four root factories as changeable objects, itself included,
    // told apart only by name. The view, ui and model factories below get const references
    // instead.
    for (auto [name, root] : roots)
        context.mapToValue(typeKey<AppFactory>(), Value::ref(*root), name);
    context.mapToValue(typeKey<std::string>(), *baseAssetsPath_, "baseAssetsPath");
    context.mapToValue(typeKey<std::string>(), *latestAssetsVersion_, "latestAssetsVersion");
    context.mapToValue(typeKey<bool>(), *useMouseInput_, "useMouseInput");
    context.mapToValue(typeKey<bool>(), *useKeyboardInput_, "useKeyboardInput");
    context.mapToValue(typeKey<bool>(), *useMovementJoystickInput_, "useMovementJoystickInput");
    context.mapToValue(typeKey<bool>(), *useAimingJoystickInput_, "useAimingJoystickInput");

    view.mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(ui)), "uiFactory");
    view.mapObject<IContextViewContainer>(mainLayer_, "mainViewContainer");
    view.mapObject<IContextViewContainer>(lobbyLayer_, "lobbyViewContainer");
    view.mapObject<IContextViewContainer>(gameLayer_, "gameViewContainer");
    view.mapToValue(typeKey<IntKind>(), *clientWidth_, "clientWidth");
    view.mapToValue(typeKey<IntKind>(), *clientHeight_, "clientHeight");
    view.mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(view)), "viewFactory");

    ui.mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(ui)), "uiFactory");
    // Built from the configured client size and not updated on a resize: a client of 1000 by 600
    // gives the rectangle 0, 0, 1000, 600 for the whole run.
    ui.mapObject<const Rect>(std::make_shared<const Rect>(Rect{0, 0, double(*clientWidth_), double(*clientHeight_)}),
                             "constantSize");
    ui.mapToValue(typeKey<IntKind>(), *clientWidth_, "clientWidth");
    ui.mapToValue(typeKey<IntKind>(), *clientHeight_, "clientHeight");
    ui.mapToValue(typeKey<std::string>(), *baseAssetsPath_, "baseAssetsPath");
    ui.mapToValue(typeKey<Runtime>(), Value::ref(*nativeStage_), "nativeStage");

    // Stage units times the content scale give pixels, the same product the initializer reports in
    // its first resize: 500 units at scale 2 make 1000. It is taken once, after the density has
    // been applied, since the density affects the stage's scale.
    model.mapObject<const Rect>(std::make_shared<const Rect>(Rect{0, 0, stage.stageWidth() * stage.contentScale(),
                                                                  stage.stageHeight() * stage.contentScale()}),
                                "stageBounds");
    model.mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(model)), "modelFactory");
    model.mapToValue(typeKey<Runtime>(), Value::ref(*nativeStage_), "nativeStage");
    model.mapToValue(typeKey<std::string>(), *baseAssetsPath_, "baseAssetsPath");

    // The main context's own factory.
    mainContextFactory_ = std::make_shared<AppFactory>();
    // Mapped without a name, so a request for a plain AppFactory gets this one, while the root
    // factories need their names. It is still empty here.
    context.mapToValue(typeKey<AppFactory>(), Value::ref(*mainContextFactory_));
    context.mapObject<IContextViewContainer>(lobbyLayer_, "lobbyViewContainer");
    context.mapObject<IContextViewContainer>(gameLayer_, "gameViewContainer");
    context.mapToValue(typeKey<Runtime>(), Value::ref(*nativeStage_), "nativeStage");

    log("Engine", "GPU stage ready");
    // Must stay last: creating the main context can draw on any of the mappings made above.
    mainContext_ = context.get<IMainContext>();
}

} // namespace mrv
