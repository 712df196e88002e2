#pragma once
// A scripted camera run: the way points the camera flies through, whether it is playing, the point it is
// heading for, the map commands to run when it completes and whether the map is left then. The cinematic view
// moves the camera; the game table locks input while it plays.

#include "core/mvc/model/Model.hpp"
#include "game/models/map/MapCommandVo.hpp"

#include <memory>
#include <vector>

namespace mrv {

struct CinematicModelMessage {
    static constexpr MessageType START{"START"};
    static constexpr MessageType PROGRESS{"PROGRESS"};
    static constexpr MessageType STOP{"STOP"};
    static constexpr MessageType COMPLETE{"COMPLETE"};
};

/// A camera focus point: where, how long the travel takes and how long the camera stays.
class CinematicWayPointVo final : public AbstractVo {
public:
    /// Throws std::invalid_argument when "x", "y" or "time" is not a number.
    explicit CinematicWayPointVo(Json json);

    double x() const { return x_; }
    double y() const { return y_; }
    double timeSec() const { return timeSec_; }
    double finalDelaySec() const { return finalDelaySec_; }

private:
    double x_ = 0, y_ = 0, timeSec_ = 0, finalDelaySec_ = 0;
};

using CinematicWayPointList = std::vector<std::shared_ptr<const CinematicWayPointVo>>;

class CinematicModel final : public AbstractModel {
public:
    // Read-only side.
    bool isPlaying() const { return isPlaying_; }
    const CinematicWayPointVo* currentWayPoint() const { return currentWayPoint_.get(); }
    bool currentPointIsLast() const;
    /// Replaced whole by `setOnCompleteCommandList`, so that a run of the old list can hold it.
    const std::shared_ptr<const MapCommandVoList>& onCompleteCommandList() const { return onCompleteCommandList_; }
    bool exitMapOnComplete() const { return exitMapOnComplete_; }

    // Writable side.
    /// Stops a running cinematic first.
    CinematicModel& setWayPointList(CinematicWayPointList list);
    /// Throws std::logic_error without way points.
    CinematicModel& start();
    CinematicModel& stop();
    CinematicModel& gotoNextWayPoint();
    CinematicModel& setOnCompleteCommandList(MapCommandVoList list);
    CinematicModel& complete();
    CinematicModel& setExitMapOnComplete(bool value);

private:
    std::optional<CinematicWayPointList> wayPointList_;
    bool isPlaying_ = false;
    std::size_t currentIndex_ = 0;
    std::shared_ptr<const CinematicWayPointVo> currentWayPoint_;
    std::shared_ptr<const MapCommandVoList> onCompleteCommandList_ = std::make_shared<const MapCommandVoList>();
    bool exitMapOnComplete_ = false;
};

using ICinematicModel = CinematicModel;
using ICinematicModelImmutable = const CinematicModel;

} // namespace mrv
