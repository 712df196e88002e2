#pragma once
// Console commands that change room defaults and debugging switches; the caller passes the parameter as the
// named value "value".

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/settings/SettingsModel.hpp"

#include <string>

namespace mrv {

class SetSingleTeamBotCountCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "bot_count_single_team_set";
    static constexpr std::string_view DESCRIPTION = "Sets bot count in game for single team modes. Params: value";
    void execute() override { appModel->setSingleTeamBotCount(*value); }

private:
    Autowired<IAppModel> appModel{this};
    Autowired<int> value{this, "value"};
};

class SetMultiTeamBotCountCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "bot_count_multi_team_set";
    static constexpr std::string_view DESCRIPTION = "Sets bot count in game for multi team modes. Params: value";
    void execute() override { appModel->setMultiTeamBotCount(*value); }

private:
    Autowired<IAppModel> appModel{this};
    Autowired<int> value{this, "value"};
};

class SetContestMaxUserCountCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "contest_max_user_count_set";
    static constexpr std::string_view DESCRIPTION = "Sets contest max user count in game. Params: value";
    void execute() override { appModel->setContestMaxUserCount(*value); }

private:
    Autowired<IAppModel> appModel{this};
    Autowired<int> value{this, "value"};
};

/// Accepted by the console, without effect: the app holds no contest time limit.
class SetContestTimeLimitCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "contest_time_limit_set";
    static constexpr std::string_view DESCRIPTION = "Sets contest time limit in game. Params: value";

private:
    Autowired<int> value{this, "value"};
};

/// Accepted by the console, without effect: the app holds no contest score limit.
class SetContestScoreLimitCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "contest_score_limit_set";
    static constexpr std::string_view DESCRIPTION = "Sets contest score limit in game. Params: value";

private:
    Autowired<int> value{this, "value"};
};

class SetBotCanMoveCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "bot_can_move";
    static constexpr std::string_view DESCRIPTION =
        "Global config value. For debugging purposes only. Params: value - Boolean";
    void execute() override { settingsModel->setBotCanMove(*value == "true"); }

private:
    Autowired<ISettingsModel> settingsModel{this};
    Autowired<std::string> value{this, "value"};
};

class SetBotCanAttackCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "bot_can_attack";
    static constexpr std::string_view DESCRIPTION =
        "Global config value. For debugging purposes only. Params: value - Boolean";
    void execute() override { settingsModel->setBotCanAttack(*value == "true"); }

private:
    Autowired<ISettingsModel> settingsModel{this};
    Autowired<std::string> value{this, "value"};
};

/// The API address a console value stands for: the first "_" becomes "://", the next one ":" (as in
/// "http_127.0.0.1_8080"); further underscores stay.
std::string customApiAddress(const std::string& value);

class HTTPCommunicatorModel;

/// Points the HTTP client at another API server, written without ":" and "/" (as "http_127.0.0.1_8080").
class SetAPIServerURLCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "api_url_set";
    static constexpr std::string_view DESCRIPTION =
        "Sets custom API server URL. Params: value - scheme_host_port, as http_127.0.0.1_8080";
    static constexpr int CUSTOM_ID = 999;
    void execute() override;

private:
    Autowired<HTTPCommunicatorModel> httpCommunicator{this};
    Autowired<std::string> value{this, "value"};
};

} // namespace mrv
