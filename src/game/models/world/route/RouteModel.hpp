#pragma once
// A bot route: way points read from the level file, walked in order and round again.

#include "core/mvc/model/Model.hpp"
#include "game/models/world/route/RoutePointDataVo.hpp"

#include <memory>
#include <string>
#include <vector>

namespace mrv {

class RouteModel : public AbstractModel {
public:
    using Point = std::shared_ptr<const RoutePointDataVo>;

    const std::string& id() const { return id_; }
    const std::vector<Point>& wayPoints() const { return points_; }
    /// The point after `current`, the first after the last and for a point not on the route; null on an
    /// empty route.
    Point getNext(const Point& current) const;
    /// The nearest point not in `excludePointList`; of equally near points the one added first.
    Point getNearest(double x, double y, const std::vector<Point>* excludePointList = nullptr) const;

    RouteModel& setId(std::string value);
    RouteModel& addWayPoint(Point value);
    RouteModel& removeWayPoint(const Point& value);
    RouteModel& clear();

private:
    std::string id_;
    std::vector<Point> points_;
};

using IRouteModel = RouteModel;
using IRouteModelImmutable = const RouteModel;

} // namespace mrv
