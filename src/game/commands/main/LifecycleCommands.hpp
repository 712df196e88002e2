#pragma once
// The running app's life: foreground and background, the visuals switch, the first move into the lobby and
// memory clean-up at moments a pause goes unnoticed.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

class ActivateCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setAppActive(true); }

private:
    Autowired<IAppModel> appModel{this};
};

class DeactivateCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setAppActive(false); }

private:
    Autowired<IAppModel> appModel{this};
};

/// Visuals on when `show` is exactly "true", else off.
class ShowOrHideVisualsCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "visuals_show";
    static constexpr std::string_view DESCRIPTION = "Initializes launch. Params: show (true / false)";
    void execute() override { settingsModel->setShowVisuals(*show == "true"); }

private:
    Autowired<ISettingsModel> settingsModel{this};
    Autowired<std::string> show{this, "show"};
};

/// In presentation mode the display takes no touches at all.
class DisableTouchingForPresentationModeCommand final : public AbstractAppCommand {
public:
    void execute() override {
        if (appModel->isPresentationMode()) stage->stage().setTouchable(false);
    }

private:
    Autowired<IAppModelImmutable> appModel{this};
    Autowired<Runtime> stage{this, "nativeStage"};
};

/// Clears the map id, which makes the main context create or wake the lobby.
class InitialLaunchCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->clearCurrentMap(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// Hands memory that the allocator holds free back to the system, behind a fade or a respawn wait.
class CallGarbageCollector final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "gc";
    static constexpr std::string_view DESCRIPTION =
        "Asks garbage collector to clean objects with 0 imminent. Params: none";
    void execute() override;
};

} // namespace mrv
