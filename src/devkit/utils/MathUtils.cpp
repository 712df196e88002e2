/*
 * Stateless arithmetic on doubles; the angle comes from `atan2`, so it lies between -pi and pi.
 */
#include "devkit/utils/MathUtils.hpp"

#include <cmath>

namespace mrv {

double MathUtils::getPercent(double value, double min, double max) {
    // With min 0, max 200 and value 50 this is 100 - 50 / 2 = 75.
    const double percent = 100.0 - (value - min) / ((max - min) / 100.0);
    return percent < 0.0 ? 0.0 : percent;
}

double MathUtils::getDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double MathUtils::calculateAngle(double x1, double y1, double x2, double y2) { return std::atan2(y1 - y2, x1 - x2); }

} // namespace mrv
