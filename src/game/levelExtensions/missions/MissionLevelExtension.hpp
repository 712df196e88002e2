#pragma once
// Feeds a single-player mission with enemy bots from its map's bot groups: one creation attempt every
// interval while fewer than the map's maximum are alive and the mission's kind still wants more, and each new
// bot respawned at its group's next point once the server has given it a team.

#include "game/levelExtensions/AbstractLevelExtension.hpp"

#include <memory>

namespace mrv {

class DelayedCall;
class MapBotSpecVo;
class MapSpecVo;
class MissionType;

class MissionLevelExtension final : public AbstractLevelExtension {
public:
    static constexpr std::string_view ALIAS = "extension_mission";

    MissionLevelExtension();
    ~MissionLevelExtension() override;

    void init() override;
    void dispose() override;

    bool creating() const { return creating_; }

protected:
    void roundStarted() override;
    void roundFinished() override;
    void userTeamSpecified(const RoomUserModel& user) override;

private:
    void wait();
    void attempt();
    bool botLimitReached() const;
    void botRemoved();

    std::shared_ptr<MapSpecVo> mapSpec_;
    const MissionType* missionType_ = nullptr;
    int enemiesOnMap_ = 0;
    bool creating_ = false;
    bool finished_ = false;
    MapBotSpecVo* nextBotSpec_ = nullptr;
    std::unique_ptr<DelayedCall> delayedCall_;
};

} // namespace mrv
