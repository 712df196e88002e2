/*
 * Checks how joint records become engine joints between two bodies. The fixture holds a fixed box
 * at the origin and a moving one at (40, 0). A joint model is made from its record first, and
 * connect then builds the engine joint; physicsJoint is null afterwards if the record or the
 * bodies do not allow one. The slider test also runs a space to see where the joint takes the
 * moving body.
 */
#include "game/models/world/joint/JointModel.hpp"
#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class JointModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerWorldModelClasses(ClassRegistry::instance());
        // By reference: a factory that held itself would never be freed.
        factory->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*factory),
                            "modelFactory");
        // The loop's b hides the member of that name only inside the loop body; &b in the list and
        // the b after the loop are the member.
        for (PhysicsBody* b : {&a, &b})
            b->attach(*shapes.emplace_back(PhysicsShape::makeBox({-5, -5, 10, 10})));
        b.setPosition({40, 0});
    }
    std::shared_ptr<IJointModel> joint(const char* record) {
        auto data = std::make_shared<const JointDataVo>(*parseJson(record));
        return factory->getInstance(typeKey<IJointModel>(), {Value::of(data)}).get<IJointModel>();
    }

    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    PhysicsBody a{BodyType::staticBody}, b;
    // Owns the shapes: attach is handed a reference, so this vector has to keep them alive for the
    // test.
    std::vector<std::unique_ptr<PhysicsShape>> shapes;
};

TEST_F(JointModelTest, PivotsTakeLimitsOnlyWhenBothAreGiven) {
    struct Case {
        const char* record;
        bool limited;
    };
    // The type does not decide: a pivot with both angles is limited, and a pivot_angle without
    // them is not.
    const Case cases[] = {
        {R"({"type": "pivot_angle", "x": 20, "y": 0, "bodies": ["a", "b"]})", false},
        {R"({"type": "pivot_angle", "x": 20, "y": 0, "minAngle": -0.5, "maxAngle": 1.2})", true},
        {R"({"type": "pivot", "x": 20, "y": 0, "minAngle": -0.5, "maxAngle": 1.2})", true},
        {R"({"type": "pivot", "x": 20, "y": 0, "minAngle": -0.5})", false},
    };
    for (const Case& c : cases) {
        auto j = joint(c.record);
        j->connect(a, b);
        ASSERT_NE(j->physicsJoint(), nullptr) << c.record;
        EXPECT_EQ(j->hasAngleJoint(), c.limited) << c.record;
        auto* pivot = dynamic_cast<RevoluteJoint*>(j->physicsJoint());
        ASSERT_NE(pivot, nullptr);
        // The joint sits at (20, 0) in the world, which is 20 - 40 = -20 seen from b.
        EXPECT_EQ(pivot->localAnchorB(), (PhysicsVec{-20, 0}));
        EXPECT_EQ(pivot->limits().has_value(), c.limited);
    }
    auto j = joint(R"({"type": "pivot", "x": 20, "y": 0, "minAngle": -0.5, "maxAngle": 1.2})");
    j->connect(a, b).flipAngleLimits();
    // Flipping negates both limits and swaps them, which keeps the lower one first: (-0.5, 1.2)
    // becomes (-1.2, 0.5). The joint already connected must follow, and a second flip restores the
    // start.
    EXPECT_EQ(j->angleLimits(), (std::pair{-1.2, 0.5}));
    EXPECT_EQ(dynamic_cast<RevoluteJoint*>(j->physicsJoint())->limits(), (std::pair{-1.2, 0.5}));
    j->flipAngleLimits();
    EXPECT_EQ(j->angleLimits(), (std::pair{-0.5, 1.2}));
}

TEST_F(JointModelTest, SlidersSpringAlongTheFirstBodysYAxis) {
    auto j = joint(R"({"type": "distance", "anchorX_1": 0, "anchorY_1": 0, "anchorX_2": 40, "anchorY_2": 0,
        "jointMin": 20, "jointMax": 40, "bodies": ["car", "wheel"]})");
    EXPECT_EQ(j->bodyToConnectIdList(), (std::vector<std::string>{"car", "wheel"}));
    j->connect(a, b);
    auto* slider = dynamic_cast<SliderJoint*>(j->physicsJoint());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->localAnchorB(), (PhysicsVec{0, 0}));
    EXPECT_EQ(slider->maxTranslation(), 40);

    PhysicsSpace space;
    space.add(a);
    space.add(b);
    space.add(*j->physicsJoint());
    // 80 steps of 0.025 are 2 seconds, time for b to be drawn from (40, 0) onto the y axis,
    // between jointMin 20 and jointMax 40, give or take 0.5.
    for (int i = 0; i < 80; ++i)
        space.step(0.025);
    EXPECT_NEAR(b.position().x, 0, 0.5) << "on the first body's y axis";
    EXPECT_GE(b.position().y, 19.5);
    EXPECT_LE(b.position().y, 40.5);
}

TEST_F(JointModelTest, WhatCannotBeJoinedStaysUnconnected) {
    // In turn: a pivot without y, a distance without anchorY_2, and a type that makes no joint.
    const char* records[] = {
        R"({"type": "pivot", "x": 20})",
        R"({"type": "distance", "anchorX_1": 0, "anchorY_1": 0, "anchorX_2": 1, "jointMin": 0, "jointMax": 1})",
        R"({"type": "weld", "x": 0, "y": 0})",
    };
    for (const char* record : records)
        EXPECT_EQ(joint(record)->connect(a, b).physicsJoint(), nullptr) << record;
    EXPECT_EQ(joint(R"({"type": "pivot", "x": 0, "y": 0})")->connect(a, a).physicsJoint(), nullptr)
        << "a body is not joined to itself";
    EXPECT_TRUE(joint(R"({"type": "pivot", "bodies": []})")->bodyToConnectIdList().empty());
}

} // namespace
} // namespace mrv
