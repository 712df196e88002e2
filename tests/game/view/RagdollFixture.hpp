#pragma once
// A ragdoll of seventeen small bodies laid out as a fighter lying on its back, for the ragdoll views.

#include "../world/WorldFixture.hpp"

#include <string>

namespace mrv::test {

struct RagdollPartPlace {
    const char* id;
    double x, y, angle;
};

/// Where each part lies, from the torso at (0, 0); a fighter on its back, head to the left.
inline constexpr RagdollPartPlace ragdollLayout[] = {
    {"head", -34, -6, 1.6},     {"neck", -24, -4, 1.57},    {"torso_p1", -15, -3, 1.57}, {"torso_p2", 0, -2, 1.57},
    {"torso_p3", 12, -2, 1.57}, {"arm1_p1", -14, 2, 0.9},   {"arm1_p2", -4, 8, 0.3},     {"arm1_p3", 4, 10, 0.1},
    {"arm2_p1", -14, -8, 2.4},  {"arm2_p2", -22, -16, 2.9}, {"arm2_p3", -28, -19, 3.0},  {"leg1_p1", 24, 0, 1.4},
    {"leg1_p2", 41, 2, 1.6},    {"leg1_p3", 52, -4, 0.0},   {"leg2_p1", 24, -5, 1.8},    {"leg2_p2", 39, -10, 1.2},
    {"leg2_p3", 50, -16, 0.3},
};

/// Builds the ragdoll of `userId` with its torso at (x, y) and registers it with the world.
inline std::shared_ptr<RagdollCompound> makeRagdoll(AppFactory& factory, WorldPhysicsModel& world, std::int32_t userId,
                                                    double x, double y) {
    auto ragdoll =
        factory.getInstance(classKey<RagdollCompound>(), {Value::of(std::make_shared<const PhysicsContainerDataVo>())})
            .get<RagdollCompound>();
    ragdoll->setUserId(userId);
    for (const auto& part : ragdollLayout) {
        Json record{{"id", part.id},   {"type", "dynamic"},   {"x", x + part.x},
                    {"y", y + part.y}, {"angle", part.angle}, {"shapes", {slab("s", -3, -3, 3, 3)}}};
        ragdoll->addBodyObject(
            factory.getInstance(classKey<BodyModel>(), {Value::of(std::make_shared<const BodyDataVo>(record))})
                .get<BodyModel>());
    }
    world.addRagDollCompoundObject(ragdoll);
    return ragdoll;
}

} // namespace mrv::test
