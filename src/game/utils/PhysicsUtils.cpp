/*
 * Turns bodies to match slopes and computes directions between points, in radians.
 */
#include "game/utils/PhysicsUtils.hpp"

#include "game/models/world/body/BodyModel.hpp"
#include "game/models/world/vec/Vector2.hpp"

#include <cmath>
#include <numbers>

namespace mrv::PhysicsUtils {

void rotate(BodyModel& model, double angle) { model.setRotation(angle); }

void rotateBodyToInteractionCallbackNormal(BodyModel& model, const Vector2* normal) {
    if (normal == nullptr) return;
    const double a = normal->angle() - std::numbers::pi / 2;
    const double limit = std::numbers::pi / 3;
    // A normal at 120 degrees gives a = 30 and leans the body; one at 160 gives 70, past the
    // limit, so it stands upright.
    rotate(model, (a > 0 && a < limit) || (a < 0 && a > -limit) ? a : 0.0);
}

double getAngle(double p1_x, double p2_x, double p1_y, double p2_y) { return getAngle2(p1_x - p2_x, p1_y - p2_y); }

double getAngle2(double dx, double dy) { return std::atan2(dy, dx) + std::numbers::pi; }

} // namespace mrv::PhysicsUtils
