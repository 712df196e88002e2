/*
 * Checks vector arithmetic and model cloning. The vector calls chain and change the same object,
 * so each expectation depends on the calls before it; the cloning case goes through a factory that
 * is given the record as an argument.
 */
#include "game/models/world/vec/Vector2.hpp"
#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/vertex/VertexModel.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace mrv {
namespace {

TEST(Vector2, TurnsScalesAndKeepsZeroAndNaN) {
    Vector2 v(3, 4);
    EXPECT_DOUBLE_EQ(v.angle(), std::atan2(4, 3));
    // Turning keeps the length: (3, 4) has length 5, so angle 0 gives (5, 0).
    v.setAngle(0);
    EXPECT_NEAR(v.x(), 5, 1e-12);
    EXPECT_NEAR(v.y(), 0, 1e-12);
    v.normalise().muleq(2);
    EXPECT_NEAR(v.x(), 2, 1e-12);
    EXPECT_EQ(v.toString(), "x = 2, y = 0, angle = 0");

    Vector2 zero;
    // A zero vector has no length to divide by; it must stay (0, 0) and not become NaN.
    zero.setAngle(1.2).normalise();
    EXPECT_EQ(zero.x(), 0);
    EXPECT_EQ(zero.y(), 0);

    Vector2 broken(1, 1);
    broken.setX(std::numeric_limits<double>::quiet_NaN()).setAngle(0.3).normalise();
    EXPECT_TRUE(std::isnan(broken.x()));
    EXPECT_TRUE(std::isnan(broken.y()));
}

TEST(VertexModel, ClonesAreNewModelsOfTheSameRecord) {
    registerWorldModelClasses(ClassRegistry::instance());
    auto factory = std::make_shared<AppFactory>();
    // By reference: a factory that held itself would never be freed.
    factory->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*factory), "modelFactory");
    auto record = std::make_shared<const VertexDataVo>(Json{{"id", "user_3"}, {"x", 7}, {"y", -2}});
    auto vertex = factory->getInstance(typeKey<IVertexModel>(), {Value::of(record)}).get<IVertexModel>();
    ASSERT_NE(vertex, nullptr);
    auto copy = vertex->clone();
    ASSERT_NE(copy, nullptr);
    // The clone is another object, yet it carries the record's id and position.
    EXPECT_NE(copy.get(), vertex.get());
    EXPECT_EQ(copy->id(), "user_3");
    EXPECT_EQ(copy->x(), 7);
    EXPECT_EQ(copy->y(), -2);
    EXPECT_THROW(factory->getInstance(typeKey<IVertexModel>()), std::invalid_argument) << "made with its record";
}

} // namespace
} // namespace mrv
