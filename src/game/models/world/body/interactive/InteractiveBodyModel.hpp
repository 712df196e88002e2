#pragma once
// A prop of the level or of the map's item points (planks, wheels, walls, crates, barrels): a body that
// can be shot, pushed and blown up, carries the behaviour components its record names, and turns attacks,
// fighters' contacts and sensor overlaps into the level commands of its record. Unlike other movable
// bodies it tells others which of its shapes they touch, and it takes contact reports also when static.

#include "core/common/Enum.hpp"
#include "game/models/world/body/controllable/ControllableBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyVo.hpp"

#include <cstdint>

namespace mrv {

struct InteractiveBodyModelMessage {
    /// Data: "targetId" (the prop's id), "userId"; run the prop's latest command list.
    static constexpr MessageType EVENT{"EVENT"};
};

class InteractiveBodyModel : public ControllableBodyModel {
public:
    explicit InteractiveBodyModel(std::shared_ptr<const BodyDataVo> data);
    ~InteractiveBodyModel() override;

    void init() override;

    std::int32_t respawnPointId() const { return respawnPointId_; }
    /// The command list of the latest event (a JSON array); empty before the first.
    const MapCommandVoList& latestInteractiveBodyCommandVoList() const { return *latest_; }
    bool skinToBottom() const { return skinToBottom_; }

    InteractiveBodyModel& setRespawnPointId(std::int32_t value) {
        respawnPointId_ = value;
        return *this;
    }
    /// Runs the on-attack commands, credited to that user; a prop without them ignores it.
    InteractiveBodyModel& attack(std::int32_t userId);

    void disposeWithAllChildren() override;

protected:
    void handleBeginCollision() override;
    void handleBeginSensor() override;
    void handleOnGoingSensor() override;
    bool interactionCallBacksAllowed() const override;
    void clearShapeCallBacks(PhysicsShape&) override {}

private:
    void runFor(const InteractiveBodyVo::CommandMap& map);
    void event(const MapCommandVoList& commands, std::int32_t userId);

    std::shared_ptr<const InteractiveBodyVo> record_;
    std::int32_t respawnPointId_ = 0;
    const MapCommandVoList* latest_ = &noCommands();
    static const MapCommandVoList& noCommands();
    bool skinToBottom_ = false;
};

using IInteractiveBodyModel = InteractiveBodyModel;
using IInteractiveBodyModelImmutable = const InteractiveBodyModel;

} // namespace mrv
