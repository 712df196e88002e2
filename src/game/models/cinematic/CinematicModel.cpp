/*
 * Steps through a list of camera points one at a time and tells listeners of each change by
 * message. Starting sends START and then moves to the first point itself; each later step needs
 * another call. complete() only sends its message, so the run counts as playing until stop() is
 * called.
 */
#include "game/models/cinematic/CinematicModel.hpp"

#include <stdexcept>

namespace mrv {

CinematicWayPointVo::CinematicWayPointVo(Json json)
    : AbstractVo(std::move(json)) {
    const Json& j = this->json();
    auto number = [&](const char* key) {
        auto it = j.is_object() ? j.find(key) : j.end();
        if (!j.is_object() || it == j.end() || !it->is_number())
            throw std::invalid_argument(std::string("A cinematic way point needs a number \"") + key + "\"");
        return it->get<double>();
    };
    x_ = number("x");
    y_ = number("y");
    timeSec_ = number("time");
    // Optional, unlike the three above: a missing or non-numeric value leaves the delay at 0.
    if (auto it = j.find("finalDelay"); it != j.end() && it->is_number()) finalDelaySec_ = it->get<double>();
}

// Compares the shared pointers, not the coordinates, so another record with equal numbers is not
// taken for the last point.
bool CinematicModel::currentPointIsLast() const {
    return wayPointList_ && !wayPointList_->empty() && currentWayPoint_ == wayPointList_->back();
}

CinematicModel& CinematicModel::setWayPointList(CinematicWayPointList list) {
    stop();
    wayPointList_ = std::move(list);
    return *this;
}

CinematicModel& CinematicModel::start() {
    stop();
    if (!wayPointList_) throw std::logic_error("Cannot play cinematic. Way point list is missing!");
    // An empty list would have no point to fly to; refusing it keeps the input from locking for good.
    if (wayPointList_->empty()) throw std::logic_error("Cannot play cinematic. Way point list is empty!");
    isPlaying_ = true;
    currentIndex_ = 0;
    notify(CinematicModelMessage::START);
    return gotoNextWayPoint();
}

CinematicModel& CinematicModel::stop() {
    if (!isPlaying_) return *this;
    // Cleared before STOP goes out, so a listener already reads the run as ended.
    isPlaying_ = false;
    notify(CinematicModelMessage::STOP);
    return *this;
}

CinematicModel& CinematicModel::gotoNextWayPoint() {
    // The index runs one ahead of the current point: with two points, start() leaves it at 1, the
    // next call at 2, and a further call changes nothing and sends no PROGRESS.
    if (!wayPointList_ || currentIndex_ >= wayPointList_->size()) return *this;
    currentWayPoint_ = (*wayPointList_)[currentIndex_];
    ++currentIndex_;
    notify(CinematicModelMessage::PROGRESS);
    return *this;
}

CinematicModel& CinematicModel::setOnCompleteCommandList(MapCommandVoList list) {
    onCompleteCommandList_ = std::make_shared<const MapCommandVoList>(std::move(list));
    return *this;
}

CinematicModel& CinematicModel::complete() {
    notify(CinematicModelMessage::COMPLETE);
    return *this;
}

CinematicModel& CinematicModel::setExitMapOnComplete(bool value) {
    exitMapOnComplete_ = value;
    return *this;
}

} // namespace mrv
