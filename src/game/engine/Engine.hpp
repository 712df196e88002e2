#pragma once
// The object the start-up asks the engine factory for once the configuration is in: it brings up the GPU stage,
// applies the screen density, creates the three display layers (game, lobby, main on top), maps the values that
// every later object needs into the root factories and creates the main context.

#include "core/factory/AppFactory.hpp"

#include <memory>

namespace mrv {

class Runtime;
class GpuInitializer;
class ContextViewContainer;
class MainContext;

class Engine final : public Injectable {
public:
    Engine();
    ~Engine() override;

    void init() override;

    /// The screen density the UI scales by: the start-up argument, else 214 on desktop, else the device's.
    double density() const { return density_; }
    const std::shared_ptr<MainContext>& mainContext() const { return mainContext_; }

private:
    void applyDensity();
    void ready();

    Autowired<Runtime> nativeStage_{this, "nativeStage"};
    Autowired<int> dpiFromStartUpArguments_{this, "dpiFromStartUpArguments", orElse(0)};
    Autowired<std::string> latestAssetsVersion_{this, "latestAssetsVersion"};
    Autowired<std::string> baseAssetsPath_{this, "baseAssetsPath"};
    Autowired<int> clientWidth_{this, "clientWidth"};
    Autowired<int> clientHeight_{this, "clientHeight"};
    Autowired<bool> useMouseInput_{this, "useMouseInput"};
    Autowired<bool> useKeyboardInput_{this, "useKeyboardInput"};
    Autowired<bool> useMovementJoystickInput_{this, "useMovementJoystickInput"};
    Autowired<bool> useAimingJoystickInput_{this, "useAimingJoystickInput"};
    Autowired<IAppFactory> uiFactory_{this, "uiFactory"};
    Autowired<IAppFactory> viewFactory_{this, "viewFactory"};
    Autowired<IAppFactory> modelFactory_{this, "modelFactory"};
    Autowired<IAppFactory> contextFactory_{this, "contextFactory"};

    std::shared_ptr<AppFactory> gpuFactory_;
    std::shared_ptr<AppFactory> mainContextFactory_;
    std::shared_ptr<GpuInitializer> initializer_;
    std::shared_ptr<ContextViewContainer> mainLayer_, lobbyLayer_, gameLayer_;
    std::shared_ptr<MainContext> mainContext_;
    double density_ = 0;
};

using IEngine = Engine;

} // namespace mrv
