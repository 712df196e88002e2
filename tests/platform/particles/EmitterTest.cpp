/*
 * Builds emitters from XML descriptions, steps them by hand with update(seconds) and checks the
 * particles that result, then draws some through ParticleRenderer. Fixed lifetimes and step
 * lengths make the counts predictable even though positions and velocities vary within a zone. The
 * renderer's buffers are shared by all emitters and set up by a static init, so their state
 * outlasts a single test.
 */
#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/particles/EmitterBuilder.hpp"
#include "platform/particles/ParticleRenderer.hpp"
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
        // The greatest sideways speed is 200, so after 0.1 s no particle can be beyond 100 + 20 =
        // 120.
        EXPECT_LE(p.x, 100 + 200 * 0.1 + 1e-9) << "a particle moves with its velocity from the hit point";
        // Even the slowest start, -50, is still upward after the step: -50 + 400 * 0.1 = -10.
        EXPECT_LT(p.velocityY, 0) << "blood flies upwards";
        // A tenth of a second out of a life of 0.5 leaves 1 - 0.1 / 0.5 = 0.8.
        EXPECT_NEAR(p.alpha, 0.8, 1e-9) << "alpha follows energy";
    }
    e->update(0.1);
    EXPECT_EQ(e->particleCount(), 20) << "a blast does not repeat";
    // The age reaches 0.1 + 0.1 + 0.5 = 0.7 s, past the life of 0.5.
    e->update(0.5);
    EXPECT_EQ(e->particleCount(), 0);
    // The emitter stays active through a reset, so the next update bursts without another
    // setActive.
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
    // Each step is worth 30 * 0.01 = 0.3 of a particle. Unless the fraction is carried over, ten
    // steps would not add up to 3.
    for (int i = 0; i < 10; ++i)
        e->update(0.01);
    EXPECT_EQ(e->particleCount(), 3);
    test::AllocationCounter counter;
    // A further 2.5 s emits about 75 more particles, none of which reaches its life of 10 s, so
    // the count keeps growing while nothing may be allocated.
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
    // Actions keep the order of the description, so the spawn action, written last, is at the
    // back.
    auto* spawn = dynamic_cast<SpawnAction*>(e->actions().back().get());
    ASSERT_TRUE(spawn);
    // The emitter is its own spawner here, so particles are added to the very set whose dead are
    // being handled.
    spawn->setSpawner(e.get());
    e->setActive(true);
    // One step of 0.2 s outlasts the life of 0.1 s: both particles are born and die within it, and
    // 2 * 3 = 6 take their place.
    e->update(0.2);
    EXPECT_EQ(e->particleCount(), 6) << "each of the two dead particles spawned three";
    std::string why;
    EXPECT_FALSE(buildEmitter("<nope/>", "x", 1, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(buildEmitter("<emitter><wobble/></emitter>", "x", 1, &why));
    EXPECT_FALSE(buildEmitter("<emitter><position/></emitter>", "x", 1, &why));
}

// The renderers draw through the ring of buffers set up once: nothing before it, at most a buffer's particles per
// emitter, and more emitters than buffers in one frame without allocating.
TEST(ParticleRenderer, DrawsThroughTheRingOfBuffersAndLeavesOutWhatABufferCannotHold) {
    Stage stage(800, 450);
    std::vector<std::unique_ptr<Emitter>> emitters;
    for (int i = 0; i < 3; ++i) {
        emitters.push_back(buildEmitter(R"(<emitter capacity="50"><clock type="blast" count="30"/>
            <position><circle x="0" y="0" outer="10"/></position><lifetime min="10" max="10"/><age/></emitter>)",
                                        "0"));
        ASSERT_TRUE(emitters.back());
        emitters.back()->position = {100.0 + 200 * i, 200};
        emitters.back()->setActive(true);
        emitters.back()->update(0.01);
        ASSERT_EQ(emitters.back()->particleCount(), 30);
    }
    stage.addChild(emitters[0]->renderer());
    NullPainter painter;
    // An earlier test in the same process may have set up the buffers already, so the check
    // applies only while there are none.
    if (ParticleRenderer::bufferCount() == 0) {
        painter.renderStage(stage);
        EXPECT_EQ(painter.vertexCount(), 0u) << "nothing is drawn before the set-up";
    }
    ParticleRenderer::init(2, 20);
    EXPECT_EQ(ParticleRenderer::bufferCount(), 2);
    EXPECT_EQ(ParticleRenderer::maxParticlesPerBuffer(), 20);
    painter.renderStage(stage);
    // Each particle is a quad of four vertices, which makes 80.
    EXPECT_EQ(painter.vertexCount(), 20u * 4) << "20 of the 30 particles: what one buffer holds";

    stage.addChild(emitters[1]->renderer());
    stage.addChild(emitters[2]->renderer());
    // A first pass with all three emitters lets the painter's storage grow before allocations are
    // counted.
    painter.renderStage(stage);
    {
        test::AllocationCounter counter;
        painter.renderStage(stage);
        EXPECT_EQ(counter.count(), 0) << "three emitters through a ring of two";
    }
    // The third emitter has to reuse a buffer already used in this frame, yet its particles must
    // not replace the earlier ones: 3 * 20 * 4 = 240.
    EXPECT_EQ(painter.vertexCount(), 3u * 20 * 4);
    EXPECT_EQ(painter.drawCalls(), 1) << "the particles join one batch";

    // Calling init again replaces the ring; with room for 1000, all 30 particles of each emitter
    // are drawn, giving 360 vertices.
    ParticleRenderer::init(20, 1000);
    painter.renderStage(stage);
    EXPECT_EQ(painter.vertexCount(), 3u * 30 * 4);
}

} // namespace
} // namespace mrv
