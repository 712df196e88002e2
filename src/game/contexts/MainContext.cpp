#include "game/contexts/MainContext.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

MainContext::MainContext()
    : AbstractContext(ContextConfigVo(true, true, true, true)) {}
MainContext::~MainContext() = default;

void MainContext::init() {
    AbstractContext::init();
    AppFactory& own = ownFactory();
    AppFactory& models = *modelFactory;

    appModel_ = models.get<IAppModel>();
    models.mapObject<IAppModelImmutable>(appModel_);
    addModel(appModel_);

    own.mapObject<IAppModel>(appModel_);
    own.mapToValue(typeKey<AppFactory>(), Value::ref(*modelFactory), "modelFactory");
    own.mapToValue(typeKey<AppFactory>(), Value::ref(*uiFactory), "uiFactory");
    own.mapToValue(typeKey<std::string>(), *baseAssetsPath, "baseAssetsPath");
    own.mapToValue(typeKey<Runtime>(), Value::ref(*stage), "nativeStage");
    own.mapToValue(typeKey<ContextViewContainer>(), Value::ref(*gameViewContainer), "gameViewContainer");
    own.mapToValue(typeKey<ContextViewContainer>(), Value::ref(*lobbyViewContainer), "lobbyViewContainer");
    own.mapToValue(typeKey<std::string>(), *latestAssetsVersion, "latestAssetsVersion");
    own.mapToValue(typeKey<std::string>(), models.getInstance(typeKey<std::string>(), {}, "engineStaticBaseURL"),
                   "engineStaticBaseURL");
    own.mapToValue(typeKey<std::string>(), *privacyPolicyURL, "privacyPolicyURL");

    stage->setUncaughtErrorHandler(
        [this](const std::string& message, const std::string& trace) { onUncaughtError(message, trace); });

    mainStateModel_ = models.get<IStateModel>();
    viewFactory->mapObject<IStateModelImmutable>(mainStateModel_, "mainStateModel");
    own.mapObject<IStateModel>(mainStateModel_);

    gameItemsSpecModel_ = models.get<IGameItemsSpecModel>();
    for (AppFactory* f : {modelFactory.get(), viewFactory.get(), uiFactory.get()})
        f->mapObject<IGameItemsSpecModelImmutable>(gameItemsSpecModel_);
    contextFactory->mapObject<IGameItemsSpecModel>(gameItemsSpecModel_);
    own.mapObject<IGameItemsSpecModel>(gameItemsSpecModel_);

    // The one-second tick that every countdown follows.
    for (AppFactory* f : {modelFactory.get(), viewFactory.get(), uiFactory.get(), contextFactory.get(), &own})
        f->mapObject<GlobalTimer>(Timer::globalPtr());
}

void MainContext::onUncaughtError(const std::string& message, const std::string& trace) {
    // Only the first uncaught error is handled here; the app runs on after it, and later ones are logged.
    log("MainContext", "Uncaught error: {}\n{}", message, trace);
    if (uncaughtErrorHandled_) return;
    uncaughtErrorHandled_ = true;
}

} // namespace mrv
