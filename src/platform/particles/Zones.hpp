#pragma once
// Zones: the shapes that particle initialisers draw positions and velocities from. A zone's shape can be moved
// at any time (the blood spray re-aims its line zones at every hit, the smoke trail moves its circle).

#include "platform/display/Geometry.hpp"
#include "platform/runtime/Random.hpp"

namespace mrv {

class Zone {
public:
    virtual ~Zone() = default;
    /// A point of the zone, uniformly distributed.
    virtual Point randomPoint(Random& random) const = 0;
};

class PointZone final : public Zone {
public:
    explicit PointZone(Point point = {})
        : point(point) {}
    Point randomPoint(Random&) const override { return point; }
    Point point;
};

/// The segment from `start` to `end`.
class LineZone final : public Zone {
public:
    LineZone(Point start = {}, Point end = {})
        : start(start)
        , end(end) {}
    Point randomPoint(Random& random) const override;
    Point start;
    Point end;
};

/// A disc, or a ring when `innerRadius` is above 0.
class CircleZone final : public Zone {
public:
    CircleZone(Point centre = {}, double outerRadius = 0, double innerRadius = 0)
        : centre(centre)
        , outerRadius(outerRadius)
        , innerRadius(innerRadius) {}
    Point randomPoint(Random& random) const override;
    Point centre;
    double outerRadius;
    double innerRadius;
};

class RectangleZone final : public Zone {
public:
    explicit RectangleZone(Rect rect = {})
        : rect(rect) {}
    Point randomPoint(Random& random) const override {
        return {rect.x + random.next() * rect.width, rect.y + random.next() * rect.height};
    }
    Rect rect;
};

} // namespace mrv
