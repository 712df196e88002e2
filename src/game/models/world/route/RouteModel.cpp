/*
 * Keeps an ordered list of shared points and answers which one follows a given point and which
 * lies nearest to a position. Points are compared by pointer, so a lookup or removal finds only
 * the very object that was added, not another one with equal coordinates.
 */
#include "game/models/world/route/RouteModel.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

RouteModel::Point RouteModel::getNext(const Point& current) const {
    // An empty route (a level file without points for it) has nothing to give.
    if (points_.empty()) return nullptr;
    const auto it = std::find(points_.begin(), points_.end(), current);
    if (it == points_.end() || std::next(it) == points_.end()) return points_.front();
    return *std::next(it);
}

RouteModel::Point RouteModel::getNearest(double x, double y, const std::vector<Point>* excludePointList) const {
    Point best;
    double bestDistance = 0.0;
    for (const Point& p : points_) {
        if (excludePointList != nullptr &&
            std::find(excludePointList->begin(), excludePointList->end(), p) != excludePointList->end()) {
            continue;
        }
        const double d = std::hypot(p->x() - x, p->y() - y);
        // The empty `best` lets the first candidate in whatever its distance; the strict `<` then
        // keeps the earlier of two equal ones. The result is null when no point is left after the
        // exclusions.
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

RouteModel& RouteModel::setId(std::string value) {
    id_ = std::move(value);
    return *this;
}

RouteModel& RouteModel::addWayPoint(Point value) {
    if (value) points_.push_back(std::move(value));
    return *this;
}

RouteModel& RouteModel::removeWayPoint(const Point& value) {
    const auto it = std::find(points_.begin(), points_.end(), value);
    if (it != points_.end()) points_.erase(it);
    return *this;
}

RouteModel& RouteModel::clear() {
    points_.clear();
    return *this;
}

} // namespace mrv
