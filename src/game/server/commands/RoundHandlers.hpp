#pragma once
// Starting and ending rounds on the in-process server: GAME_START resets the room and starts a fresh round
// (ending a running one without a finish answer); GAME_FINISH reports every user's record, with the mission
// result when a mission ended, and finishes the round. A round is finished once: the first finish wins.

#include "game/server/commands/HandlerBases.hpp"

#include <optional>

namespace mrv {

class HandleGameStartRequestCommand final : public AbstractHandleBinaryRequestCommand {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
};

class GameFinishCommand : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void readRequest() override {}
    void writeResponse() override;
    void passResponseBytes() override;
    virtual void addMissionData(Json&) {}
};

class MissionFinishCommand final : public GameFinishCommand {
public:
    static constexpr std::string_view ALIAS = "mission_complete";
    static constexpr std::string_view DESCRIPTION = "Completes mission. Params: stars - int;";

protected:
    void addMissionData(Json& data) override;

private:
    Autowired<int> stars{this, "stars"};
    Autowired<double> progress{this, "progress", orElse(1.0)};
    Autowired<int> time{this, "time", orElse(0)};
};

} // namespace mrv
