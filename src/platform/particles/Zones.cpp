#include "platform/particles/Zones.hpp"

#include <cmath>
#include <numbers>

namespace mrv {

Point LineZone::randomPoint(Random& random) const {
    const double t = random.next();
    return {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
}

Point CircleZone::randomPoint(Random& random) const {
    // Uniform over the ring's area: the radius follows the square root of a uniform draw.
    const double angle = random.next() * 2 * std::numbers::pi;
    const double inner2 = innerRadius * innerRadius, outer2 = outerRadius * outerRadius;
    const double r = std::sqrt(inner2 + (outer2 - inner2) * random.next());
    return {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
}

} // namespace mrv
