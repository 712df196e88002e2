/*
 * Runs the blood and smoke effects with the shipped emitter descriptions and checks when they
 * emit, which way particles fly and when they die out. The fixture fills the attack type table and
 * installs its own clock as the UI clock. Tests then move an effect on in frames of 1/40 s through
 * steps(), so durations can be counted in frames.
 */
#include "../world/WorldFixture.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/views/world/effects/ParticleEffects.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/particles/Emitter.hpp"
#include "platform/particles/EmitterBuilder.hpp"

#include <fstream>
#include <iterator>

namespace mrv::test {
namespace {

// A file that can't be opened gives an empty string, not an error.
std::string slurp(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The shipped emitter descriptions, as the particle package carries them.
std::unique_ptr<Emitter> shipped(const char* id) {
    // The builder's reason for a failure goes into the test output. The check is not fatal, so a
    // null emitter would still be returned to the caller.
    std::string why;
    auto emitter =
        buildEmitter(slurp((std::string(MRV_SOURCE_DIR "/content/particles/") + id + ".xml").c_str()), id, 3, &why);
    EXPECT_TRUE(emitter) << why;
    return emitter;
}

class ParticleEffectsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The smoke test looks these up by key with AttackType::fromKey, so the table must be
        // filled before any weapon is made.
        AttackType::populate(Json::parse(R"({
            "MELEE":{"id":4,"name":"melee"}, "UNARMED":{"id":0,"name":"unarmed"},
            "ROCKET":{"id":3,"name":"rocket","isExplosive":true},
            "LAUNCHER_GRENADE":{"id":2,"name":"launcher_grenade","isExplosive":true},
            "HW_GRENADE":{"id":6,"name":"hw_grenade","isExplosive":true},
            "SNOW_BLASTER_GRENADE":{"id":5,"name":"snow","isExplosive":true},
            "HAND_GRENADE":{"id":1,"name":"hand_grenade","isExplosive":true}})"));
        setUiClock(&clock);
    }
    void TearDown() override {
        // The UI clock is a plain pointer to a member of this fixture, so it is cleared before the
        // member goes away.
        setUiClock(nullptr);
        WorldTest::TearDown();
    }

    // The effect is updated before the clock advances, and both get the same 1/40 s; 40 frames
    // make one second.
    void steps(AbstractParticleEffectUI& effect, int frames) {
        for (int i = 0; i < frames; ++i) {
            effect.update(1.0 / 40);
            clock.advanceTime(1.0 / 40);
        }
    }

    FrameClock clock;
    Random random{5};
    DisplayObjectContainer layer;
    const WeaponCategory category{"rocket", 36, 3, nullptr, 4, -1, 1, nullptr};
};

TEST_F(ParticleEffectsTest, BloodSpraysUpAndToTheAttackersSideForOneSecond) {
    for (const bool left : {false, true}) {
        ImpactBloodEffectUI spray(shipped("blood"), &random, &clock);
        spray.setUserId(4).setContainer(layer);
        spray.setPosition(120, 80, left).play();
        steps(spray, 4);
        const auto particles = spray.emitter().particles();
        ASSERT_FALSE(particles.empty());
        for (const Particle& p : particles) {
            // Y grows downwards, so a negative velocity is upwards. The side is checked with
            // equality allowed, since a droplet may fly straight up.
            EXPECT_LT(p.velocityY, 0) << "blood flies upwards";
            if (left)
                EXPECT_LE(p.velocityX, 0);
            else
                EXPECT_GE(p.velocityX, 0);
        }
        // A second hit while it runs moves it without restarting its second.
        spray.setPosition(300, 80, left).play();
        // 4 + 34 frames are 0.95 s, just short of the end; three more make 1.025 s. Had the second
        // play() restarted the time, only 37 frames (0.925 s) would have passed and the spray
        // would still be active.
        steps(spray, 34);
        EXPECT_TRUE(spray.active());
        steps(spray, 3);
        EXPECT_FALSE(spray.active()) << "a spray stops one second after it started";
        EXPECT_EQ(spray.emitter().particleCount(), 0) << "and takes its droplets with it";
        spray.dispose();
    }
}

TEST_F(ParticleEffectsTest, SmokeTrailsOnlyRocketsAndLauncherGrenadesInFlight) {
    // Takes the real body record with the id "explosive". If there is none the result is a null
    // Json, which the assertion below catches before a body is built from it.
    const Json record = [] {
        std::ifstream in(MRV_SOURCE_DIR "/content/app/assets/interObjects/phys.json");
        const Json file = Json::parse(in);
        for (const Json& entry : file["bodies"])
            if (entry.value("id", "") == "explosive") return entry;
        return Json();
    }();
    ASSERT_TRUE(record.is_object());
    auto body = make<ExplosiveBodyModel>(record);
    world->addExplosiveBodyObject(body);
    struct Row {
        const char* kind;
        bool smokes;
    };
    // The explosive flag doesn't decide: hand and snow grenades carry it too, yet leave no smoke,
    // while HW_GRENADE does. The last row has no weapon at all and must simply stay idle.
    for (const Row& row : {Row{"ROCKET", true}, Row{"LAUNCHER_GRENADE", true}, Row{"HW_GRENADE", true},
                           Row{"HAND_GRENADE", false}, Row{"SNOW_BLASTER_GRENADE", false}, Row{nullptr, false}}) {
        std::unique_ptr<Weapon> weapon;
        if (row.kind) weapon = std::make_unique<Weapon>("w", 900, category, AttackType::fromKey(row.kind), nullptr);
        body->setWeapon(weapon.get());
        ExplosionSmokeEffectUI trail(shipped("smoke"));
        trail.setModel(body.get()).setContainer(layer);
        body->setPositionXY(50, 60);
        world->addExplosiveBodyObjectToSpace(*body);
        steps(trail, 10);
        EXPECT_EQ(trail.active(), row.smokes) << (row.kind ? row.kind : "no weapon");
        EXPECT_EQ(trail.emitter().particleCount() > 0, row.smokes) << (row.kind ? row.kind : "no weapon");
        if (row.smokes) {
            // Out of the space (it exploded): no new puffs, and the last ones fade where they are.
            world->removeExplosiveBodyObjectFromSpace(*body);
            // One frame after removal the count may fall but not rise, and must not drop to zero
            // at once. A further 80 frames, two seconds, are enough for the last puff to die, so
            // the trail has to be updated even while inactive.
            const int puffs = trail.emitter().particleCount();
            steps(trail, 1);
            EXPECT_FALSE(trail.active());
            EXPECT_GT(trail.emitter().particleCount(), 0);
            EXPECT_LE(trail.emitter().particleCount(), puffs);
            steps(trail, 80);
            EXPECT_EQ(trail.emitter().particleCount(), 0);
        } else {
            // One body serves all rows, so it leaves the space here too before the next row adds
            // it again.
            world->removeExplosiveBodyObjectFromSpace(*body);
        }
        trail.dispose();
    }
}

} // namespace
} // namespace mrv::test
