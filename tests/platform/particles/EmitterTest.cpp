#include "platform/particles/EmitterBuilder.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

constexpr const char* kBlood = R"(<emitter capacity="50">
  <clock type="blast" count="20"/>
  <position><line x1="0" y1="0" x2="0" y2="0"/></position>
  <velocity><line x1="0" y1="-50" x2="200" y2="-99"/></velocity>
  <lifetime min="0.5" max="0.5"/>
  <age/><move/><accelerate x="0" y="400"/><fade birth="1" death="0"/>
</emitter>)";

TEST(Emitter, BlastBurstsOnceAndParticlesDieAtTheEndOfTheirLife) {
    auto e = buildEmitter(kBlood, "0");
    ASSERT_TRUE(e);
    e->position = {100, 200};
    e->update(0.1);
    EXPECT_EQ(e->particleCount(), 0) << "an inactive emitter emits nothing";
    e->setActive(true);
    e->update(0.1);
    ASSERT_EQ(e->particleCount(), 20);
    for (const Particle& p : e->particles()) {
        EXPECT_GE(p.x, 100);
        EXPECT_LE(p.x, 100 + 200 * 0.1 + 1e-9) << "a particle moves with its velocity from the hit point";
        EXPECT_LT(p.velocityY, 0) << "blood flies upwards";
        EXPECT_NEAR(p.alpha, 0.8, 1e-9) << "alpha follows energy";
    }
    e->update(0.1);
    EXPECT_EQ(e->particleCount(), 20) << "a blast does not repeat";
    e->update(0.5);
    EXPECT_EQ(e->particleCount(), 0);
    e->reset();
    e->update(0.01);
    EXPECT_EQ(e->particleCount(), 20) << "a reset emitter bursts again";
}

TEST(Emitter, SteadyRateCarriesFractionsAndStepsWithoutAllocating) {
    auto e = buildEmitter(R"(<emitter><clock type="steady" rate="30"/>
        <position><circle x="0" y="0" outer="10"/></position><lifetime min="10" max="10"/><age/><move/></emitter>)",
                          "1");
    ASSERT_TRUE(e);
    e->setActive(true);
    for (int i = 0; i < 10; ++i)
        e->update(0.01);
    EXPECT_EQ(e->particleCount(), 3);
    test::AllocationCounter counter;
    for (int i = 0; i < 100; ++i)
        e->update(0.025);
    EXPECT_EQ(counter.count(), 0);
    for (const Particle& p : e->particles())
        EXPECT_LE(p.x * p.x + p.y * p.y, 100 + 1e-9);
}

TEST(Emitter, SelfSpawnAndBadDescriptions) {
    auto e = buildEmitter(R"(<emitter><clock type="blast" count="2"/><lifetime min="0.1" max="0.1"/>
        <age/><spawn emitter="7" count="3"/></emitter>)",
                          "7");
    ASSERT_TRUE(e);
    auto* spawn = dynamic_cast<SpawnAction*>(e->actions().back().get());
    ASSERT_TRUE(spawn);
    spawn->setSpawner(e.get());
    e->setActive(true);
    e->update(0.2);
    EXPECT_EQ(e->particleCount(), 6) << "each of the two dead particles spawned three";
    std::string why;
    EXPECT_FALSE(buildEmitter("<nope/>", "x", 1, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(buildEmitter("<emitter><wobble/></emitter>", "x", 1, &why));
    EXPECT_FALSE(buildEmitter("<emitter><position/></emitter>", "x", 1, &why));
}

} // namespace
} // namespace mrv
