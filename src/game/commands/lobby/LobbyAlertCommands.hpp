#pragma once
// What the lobby tells the player in alerts: a request that the server refused, the update this version needs,
// and the two questions before the player leaves (the app, or career for the main menu).

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/locale/LocaleModel.hpp"

namespace mrv {

class Runtime;

/// The failure alert: the localised "error_reason_" text of the answer's reason, or, without one, the action or
/// service that failed and the reason as the server gave it.
class HandleFailResponseCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ILatestJSONResponseModelImmutable> latestResponseModel{this};
    Autowired<ILocaleModelImmutable> localeModel{this, orElse()};
    Autowired<ICommandMapper> commandMapper{this};
};

/// The main menu's back key: asks whether to leave the game, unless an alert is already up.
class PromptToExitGameCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<const AlertModel> alertModel{this, orElse()};
    Autowired<ILocaleModelImmutable> localeModel{this, orElse()};
    Autowired<ICommandMapper> commandMapper{this};
};

/// The profile's back key while logged in: asks whether to leave career for the main menu.
class PromptToExitToMainScreenCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ILocaleModelImmutable> localeModel{this, orElse()};
    Autowired<ICommandMapper> commandMapper{this};
};

/// The forced update: offers the store page, or offline practice instead, and unlocks the app.
class UpdateGameCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<ILocaleModelImmutable> localeModel{this, orElse()};
    Autowired<ICommandMapper> commandMapper{this};
};

/// Ends the app where the platform allows it.
class ExitGameCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "game_shutdown";
    static constexpr std::string_view DESCRIPTION = "Shuts down game (desktop and mobile). Params: none";
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<Runtime> nativeStage{this, "nativeStage", orElse()};
};

} // namespace mrv
