#pragma once

namespace mrv {

/// Small numeric helpers of the interface and the world: bars, distances and aiming angles.
class MathUtils {
public:
    /// How far `value` is from `max`, in percent of the range: `min` gives 100, `max` gives 0.
    /// Below 0 it is raised to 0; there is no upper limit, so values under `min` exceed 100.
    static double getPercent(double value, double min, double max);
    static double getDistance(double x1, double y1, double x2, double y2);
    /// The direction from the second point to the first, in radians.
    static double calculateAngle(double x1, double y1, double x2, double y2);
};

} // namespace mrv
