#pragma once
// Angle helpers shared by the fighters' movement components and player control.

namespace mrv {

class BodyModel;
class Vector2;

namespace PhysicsUtils {

void rotate(BodyModel& model, double angle);
/// Leans the body with a slope under 60 degrees either way, stands it upright otherwise; a null normal
/// leaves it as it is.
void rotateBodyToInteractionCallbackNormal(BodyModel& model, const Vector2* normal);
/// The direction from the first point towards the second, in (0, 2 pi] with y growing downward.
double getAngle(double p1_x, double p2_x, double p1_y, double p2_y);
/// atan2(dy, dx) + pi: the direction of (-dx, -dy).
double getAngle2(double dx, double dy);

} // namespace PhysicsUtils

} // namespace mrv
