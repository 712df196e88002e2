// A round without display, from the shipped templates: fighters shoot, throw grenades and rockets, die
// into ragdolls, are pushed by explosions and respawn, at the shortest and the longest step, with nothing
// passing through the floor or the wall.

#include "WorldFixture.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/world/body/explosive/ExplosionHelper.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/container/PhysicsContainerDataVo.hpp"
#include "game/models/world/joint/JointModel.hpp"

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace mrv::test {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double floorTop = 400;
constexpr double wallLeft = 700;

Json templates() {
    std::ifstream in(MRV_SOURCE_DIR "/content/app/assets/interObjects/phys.json");
    return Json::parse(in);
}

const Json& byId(const Json& list, std::string_view id) {
    for (const Json& entry : list)
        if (entry.value("id", "") == id) return entry;
    throw std::runtime_error("no template " + std::string(id));
}

class Fight : public WorldTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AttackType::populate(Json::parse(R"({
            "MELEE":{"id":4,"name":"melee"}, "UNARMED":{"id":0,"name":"unarmed"},
            "ROCKET":{"id":3,"name":"rocket","isExplosive":true,"explodeOnTouch":true,"flySpeed":150},
            "LAUNCHER_GRENADE":{"id":2,"name":"launcher_grenade","isExplosive":true,"flySpeed":60},
            "HW_GRENADE":{"id":6,"name":"hw_grenade","isExplosive":true,"flySpeed":70},
            "SNOW_BLASTER_GRENADE":{"id":5,"name":"snow","isExplosive":true,"explodeOnTouch":true,"flySpeed":65},
            "HAND_GRENADE":{"id":1,"name":"hand_grenade","isExplosive":true,"flySpeed":50}})"));
        grenade = std::make_unique<Weapon>("grenade", 100, category, &AttackType::HAND_GRENADE(), nullptr);
        rocket = std::make_unique<Weapon>("bazooka", 101, category, &AttackType::ROCKET(), nullptr);
        pistol = std::make_unique<Weapon>("tt", 102, category, nullptr, nullptr);

        const Json file = templates();
        ground(Json::array({slab("floor", 0, floorTop, 2000, 420), slab("wall", wallLeft, 200, wallLeft + 20, 400)}));
        hero = spawn<PlayerBodyModel>(byId(file["bodies"], "char"), 1, Team::BLUE, 200);
        foe = spawn<UserBodyModel>(byId(file["bodies"], "char"), 2, Team::RED, 600);
        for (int i = 0; i < 6; ++i) {
            auto projectile = make<ExplosiveBodyModel>(byId(file["bodies"], "explosive"));
            world->addExplosiveBodyObject(projectile);
        }
        for (auto* id : {&heroRagdoll, &foeRagdoll}) {
            *id =
                factory
                    ->getInstance(
                        classKey<RagdollCompound>(),
                        {Value::of(std::make_shared<const PhysicsContainerDataVo>(byId(file["compounds"], "ragdoll")))})
                    .get<RagdollCompound>();
            (*id)->setUserId(id == &heroRagdoll ? 1 : 2);
            world->addRagDollCompoundObject(*id);
            (*id)->hide();
        }
        // The game table's answer to a ready projectile: stop it where it is and take it out of the space.
        world->addMessageListener(ExplosiveMessage::READY_TO_EXPLODE, [this](IMessage& m) {
            ++ready;
            auto body = world->explosiveBodyModelByAttackId(toInt32(m.data().asJson().value("attackId", 0.0)));
            if (!body) return;
            wentOffOn = body->latestInteractionData().otherBody().get();
            body->setVelocityXY(0, 0).setAngularVelocity(0).setRotation(0);
            world->removeExplosiveBodyObjectFromSpace(*body);
            stoppedAt = {body->positionX(), body->positionY()};
        });
        world->addMessageListener(PlayerExplosiveMessage::READY_TO_EXPLODE, [this](IMessage&) { ++reported; });
        // The fighter view's stand-in: the muzzle at chest height, 15 px ahead.
        world->addMessageListener(AttackingMessage::UPDATE_FIRE_POINT, [this](IMessage& m) {
            auto* attacking = dynamic_cast<Attacking*>(m.target());
            if (attacking != &hero->attackable()) return;
            muzzle = {hero->positionX() + 15, hero->positionY() - 25};
            attacking->updateFirePoint(muzzle, muzzle.x, muzzle.y);
            hero->armedImmutable().updateAimPosition(muzzle, muzzle.x, muzzle.y);
        });
        run(1.0);
    }

    template <typename Model>
    std::shared_ptr<Model> spawn(const Json& record, std::int32_t userId, const Team& team, double x) {
        auto f = make<Model>(record);
        f->setUserId(userId);
        f->resetPositionToInitial();
        if constexpr (std::is_same_v<Model, PlayerBodyModel>)
            world->addPlayerBodyObject(f);
        else
            world->addUserBodyObject(f);
        f->armed().setCurrentWeapon(pistol.get());
        f->setPositionXY(x, floorTop - 10);
        f->dying().setIsDead(false);
        f->dying().stopRecentlyRespawned();
        f->setTeam(&team);
        world->addBodyObjectToSpace(*f);
        return f;
    }

    /// Steps for `seconds` with the frame clock; nothing may sink through the floor or cross the wall.
    void run(double seconds) {
        const double dt = GetParam();
        const long steps = std::lround(seconds / dt);
        for (long i = 0; i < steps; ++i) {
            frame(dt);
            for (const auto& body : world->bodyObjectListImmutable()) {
                if (!body->isInSpace() || body == world->groundBodyObject()) continue;
                ASSERT_LT(body->positionY(), floorTop + 1) << body->id() << " sank through the floor";
            }
            for (const auto& ragdoll : {heroRagdoll, foeRagdoll}) {
                if (!ragdoll->isInSpace()) continue;
                for (const auto& part : ragdoll->bodyObjectListImmutable())
                    ASSERT_LT(part->positionY(), floorTop + 1) << "ragdoll part " << part->id() << " sank";
            }
        }
    }

    /// The launch as the attack-start answer runs it for this client's own projectile, from the hero's muzzle
    /// or from a point of the test's.
    ExplosiveBodyModel& launch(const Weapon& weapon, double angle, std::int32_t attackId,
                               std::optional<FirePoint> from = std::nullopt) {
        auto body = world->idleExplosiveBodyModel();
        const AttackType& type = *weapon.attackType();
        const FirePoint at = from.value_or(FirePoint{hero->positionX() + 15, hero->positionY() - 25});
        body->setPositionXY(at.x, at.y);
        body->setImpulse(0, 0, angle, type.flySpeed());
        body->setAttackId(attackId).setWeapon(&weapon);
        body->setExplosiveComponentImplementation(ExplosiveBodyModel::ComponentKind::PlayerExplosive);
        const bool spins = &type != &AttackType::ROCKET();
        body->setAllowRotation(spins);
        body->setRotation(angle);
        body->setAttackerId(hero->userId()).setAttackerTeam(hero->team());
        if (spins) body->setAngularVelocity(10);
        world->addExplosiveBodyObjectToSpace(*body);
        body->playerExplosive().startExplosionDelay(hero->userId());
        return *body;
    }

    void killFoe(double angle) {
        foe->dying().setKilledBy(hero).setKilledIntoBodyPart(&BodyPart::TORSO);
        foe->dying().kill();
        foeRagdoll->setPositionXY(foe->positionX(), foe->positionY());
        foeRagdoll->setVelocityXY(2 * foe->velocityX(), 2 * foe->velocityY());
        foeRagdoll->impulseToBodyPart(&BodyPart::TORSO, 300 * 3, 0, angle);
        world->addCompoundObjectToSpace(*foeRagdoll);
        world->removeBodyObjectFromSpace(*foe);
        foe->resetPositionToInitial();
        foe->dying().setIsDead(true);
    }

    const WeaponCategory category{"launcher", 100, 3, nullptr, 4, -1, 1, nullptr};
    std::unique_ptr<Weapon> grenade, rocket, pistol;
    std::shared_ptr<PlayerBodyModel> hero;
    std::shared_ptr<UserBodyModel> foe;
    std::shared_ptr<RagdollCompound> heroRagdoll, foeRagdoll;
    FirePoint muzzle;
    int ready = 0;
    int reported = 0;
    FirePoint stoppedAt;
    const BodyModel* wentOffOn = nullptr;
};

TEST_P(Fight, FightersShootThrowDieIntoRagdollsAndRespawn) {
    ASSERT_TRUE(hero->isOnLegs());
    ASSERT_TRUE(foe->isOnLegs());

    // A shot along the aim ray reaches the enemy's hit areas.
    PlayerArmed& arms = hero->playerArmed();
    arms.setAimAngle(0);
    hero->attackable().requestUpdateFirePoint();
    world->rayCast(arms.rayOriginX(), arms.rayOriginY(), arms.rayOriginAngle(), arms.rayDirectionX(),
                   arms.rayDirectionY(), arms.rayDirectionAngle(), 64, -7930, 1000);
    ASSERT_EQ(world->collidedUserBodyModelByRay(), foe);
    hero->attackable().pushAttack(world->rayCollision().x(), world->rayCollision().y(), 0);
    hero->attackable().implementAttack();

    // A hand grenade thrown up and back bounces on the floor and goes off by its fuse after 3 s.
    ExplosiveBodyModel& thrown = launch(*grenade, -pi * 0.55, 7);
    run(2.9);
    EXPECT_EQ(reported, 0) << "the grenade meets no fighter";
    EXPECT_TRUE(thrown.isInSpace());
    run(0.2);
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(thrown.isInSpace()) << "stopped where it went off";
    EXPECT_EQ(thrown.activeExplosiveComponent().attackType(), &AttackType::HAND_GRENADE())
        << "a fuse ending in the air still knows its weapon";
    ExplosionHitVoList hits;
    const AppFactory records;
    ExplosionHelper::populateRequestList(world->userBodyModelMapImmutable(), {}, thrown, records, hits);
    std::vector<std::int32_t> near;
    for (const auto& [id, body] : world->userBodyModelMapImmutable()) {
        if (std::abs(body->worldCenterOfMassX() - thrown.worldCenterOfMassX()) < 140 &&
            std::abs(body->worldCenterOfMassY() - thrown.worldCenterOfMassY()) < 140)
            near.push_back(id);
    }
    ASSERT_EQ(hits.size(), near.size());
    for (std::size_t i = 0; i < hits.size(); ++i)
        EXPECT_EQ(hits[i]->hitUserId, near[i]);
    thrown.activeExplosiveComponent().explode();

    // A rocket at the enemy meets its thin hit area, not the floor behind.
    ready = 0;
    ExplosiveBodyModel& shell = launch(*rocket, 0, 8);
    run(0.5);
    ASSERT_EQ(ready, 1);
    // At first touch: the hit area's half width, the rocket's radius and at most one step of flight short.
    EXPECT_LT(stoppedAt.x, foe->positionX());
    EXPECT_GT(stoppedAt.x, foe->positionX() - 8 - 1910 * GetParam()) << "went off at the enemy";
    EXPECT_FALSE(shell.isInSpace());

    // The enemy dies into its ragdoll, which lands on the floor and is pushed by a blast.
    killFoe(0);
    EXPECT_TRUE(foe->isDead());
    EXPECT_FALSE(foe->isInSpace());
    run(2.0);
    BodyModel* torso = foeRagdoll->torso();
    ASSERT_NE(torso, nullptr);
    EXPECT_GT(torso->positionY(), floorTop - 40) << "lying on the floor";
    const double before = torso->positionX();
    Vector2 scratch;
    ExplosionHelper::applyImpulseToRagDolls(before - 20, torso->positionY(), world->ragDollCompoundMap(), scratch);
    run(0.3);
    EXPECT_GT(torso->positionX(), before + 5) << "pushed away from the blast";

    // Back to life beyond the wall; a rocket at the wall stops at the wall.
    foe->setPositionXY(1500, floorTop - 10);
    foe->dying().setIsDead(false);
    world->addBodyObjectToSpace(*foe);
    run(1.0);
    EXPECT_TRUE(foe->isOnLegs());
    EXPECT_TRUE(foe->dyingImmutable().recentlyRespawned()) << "protected for 3 s";
    ready = 0;
    launch(*rocket, -0.02, 9);
    run(1.0);
    ASSERT_EQ(ready, 1);
    EXPECT_LT(stoppedAt.x, wallLeft) << "the rocket did not pass the wall";
    EXPECT_GT(stoppedAt.x, wallLeft - 6 - 1910 * GetParam());
}

// Every kind of launch, at a standing and at a crouching fighter, from 100 distances that put the meeting at every
// point of a step: each one goes off on the fighter's thin hit area, none passes through it.
TEST_P(Fight, EveryLaunchGoesOffOnTheFighterItIsAimedAt) {
    const Weapon launcher("m79", 103, category, &AttackType::LAUNCHER_GRENADE(), nullptr);
    const Weapon snow("snowBlaster", 104, category, &AttackType::SNOW_BLASTER_GRENADE(), nullptr);
    struct Case {
        const Weapon* weapon;
        bool crouched;
    };
    const Case cases[] = {{rocket.get(), false}, {rocket.get(), true}, {grenade.get(), false}, {grenade.get(), true},
                          {&launcher, false},    {&launcher, true},    {&snow, false},         {&snow, true}};
    // A launch's speed: its impulse on the 5 px ball of density 1.
    const double mass = pi * 25 / 1000;
    const double g = 980;
    std::int32_t attackId = 100;
    for (const Case& c : cases) {
        if (c.crouched)
            foe->crouching().start();
        else
            foe->crouching().stop();
        // The middle of the torso's hit area in either posture.
        const double targetY = foe->positionY() - (c.crouched ? 22.4 : 26);
        const double speed = c.weapon->attackType()->flySpeed() / mass;
        int onTheFighter = 0;
        std::ostringstream missed;
        for (int i = 0; i < 100; ++i) {
            const double dx = 30 + 2 * i;
            // The low arc through the target, level with the launch.
            const double angle = -0.5 * std::asin(g * dx / (speed * speed));
            ready = 0;
            wentOffOn = nullptr;
            const ExplosiveBodyModel& shell =
                launch(*c.weapon, angle, ++attackId, FirePoint{foe->positionX() - dx, targetY});
            // At its first meeting with the fighter: never beyond the far side of the hit area.
            const double farSide = foe->positionX() + 2.75 + 5 + 1;
            bool beyond = false;
            for (int step = 0; step < 40 && ready == 0; ++step) {
                frame(GetParam());
                beyond = beyond || (shell.isInSpace() && shell.positionX() > farSide);
            }
            if (ready == 1 && wentOffOn == foe.get() && !beyond)
                ++onTheFighter;
            else
                missed << " " << dx << " (" << (beyond ? "through, then " : "")
                       << (wentOffOn ? wentOffOn->id() : "nothing") << ")";
            // The next one finds the fighter where it stood.
            for (auto& body : world->explosiveBodyObjectList())
                if (body->isInSpace()) world->removeExplosiveBodyObjectFromSpace(*body);
            foe->setPositionXY(600, floorTop - 10).setVelocityXY(0, 0);
            frame(GetParam());
        }
        EXPECT_EQ(onTheFighter, 100) << c.weapon->name() << (c.crouched ? " at a crouching" : " at a standing")
                                     << " fighter; from these distances it went off elsewhere:" << missed.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, Fight, ::testing::Values(0.025, 0.1));

} // namespace
} // namespace mrv::test

namespace mrv::test {
namespace {

TEST_F(WorldTest, TheShippedRagdollHasTheSeventeenPartsTheViewsDrawAllJoined) {
    const Json file = templates();
    auto ragdoll =
        factory
            ->getInstance(
                classKey<RagdollCompound>(),
                {Value::of(std::make_shared<const PhysicsContainerDataVo>(byId(file["compounds"], "ragdoll")))})
            .get<RagdollCompound>();
    for (const char* part :
         {"head", "neck", "torso_p1", "torso_p2", "torso_p3", "arm1_p1", "arm1_p2", "arm1_p3", "arm2_p1", "arm2_p2",
          "arm2_p3", "leg1_p1", "leg1_p2", "leg1_p3", "leg2_p1", "leg2_p2", "leg2_p3"})
        EXPECT_NE(ragdoll->bodyObjectByIdImmutable(part), nullptr) << part;
    EXPECT_EQ(ragdoll->bodyObjectListImmutable().size(), 17u);
    ASSERT_EQ(ragdoll->jointObjectListImmutable().size(), 16u);
    for (const auto& joint : ragdoll->jointObjectListImmutable()) {
        EXPECT_NE(joint->physicsJoint(), nullptr) << joint->id();
        EXPECT_TRUE(joint->hasAngleJoint()) << joint->id();
    }
    EXPECT_LT(ragdoll->head()->positionY(), -4000) << "the template lies outside every level";
    ragdoll->disposeWithAllChildren();
}

} // namespace
} // namespace mrv::test
