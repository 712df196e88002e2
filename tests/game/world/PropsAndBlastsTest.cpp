// Props, explosion reach, ragdoll handling and item pick-ups.

#include "WorldFixture.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/world/body/explosive/ExplosionHelper.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/interactive/InteractiveExplosive.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/models/world/container/PhysicsContainerDataVo.hpp"
#include "game/models/world/joint/JointModel.hpp"
#include "game/models/world/shape/ShapeDataVo.hpp"

#include <cmath>

namespace mrv::test {
namespace {

// Builds the record of a dynamic body with a single circle. The shape starts at (-r, -r), which
// centres the circle on the body's origin, so x and y are also the circle's centre.
Json circleBody(const char* id, double x, double y, double r, Json extra = Json::object()) {
    Json body{{"id", id},
              {"type", "dynamic"},
              {"x", x},
              {"y", y},
              {"alignToCenterOfMass", false},
              {"shapes", {{{"id", std::string(id) + "_shape"}, {"x", -r}, {"y", -r}, {"radius", r}}}}};
    // The extra keys are merged last and at the top level only: a key given there replaces the
    // default as a whole, so passing shapes would drop the circle.
    body.update(extra);
    return body;
}

/// A prop's command records as the level would write them: the alias and the parameters.
Json written(const MapCommandVoList& list) {
    Json out = Json::array();
    for (const auto& record : list) {
        // The alias and the parameters share one flat object, in list order, so the result can be
        // compared directly with commands written in a test.
        Json command{{"alias", record->alias()}};
        command.update(record->params());
        out.push_back(std::move(command));
    }
    return out;
}

// Checks who is listed as hit by a blast. Each fighter covers one rule: the edge of the reach, its
// shape, death, spawn protection and a fighter right at the centre.
TEST_F(WorldTest, ExplosionListsFightersInReachBetweenCentresOfMass) {
    ground(Json::array({slab("floor", 0, 400, 2000, 420)}));
    auto blast = make<ExplosiveBodyModel>(circleBody("explosive", 500, 300, 5));
    world->addExplosiveBodyObject(blast);
    // Fighters placed by their centre of mass relative to the blast's.
    const auto place = [&](std::int32_t id, double dx, double dy) {
        auto f = fighter(id, Team::RED, 0, 0);
        // Out of the space the fighter takes no part in collisions, so several can stand almost on
        // one spot. It stays in the world's map of fighters, which is what the helper searches.
        world->removeBodyObjectFromSpace(*f);
        const double offX = f->worldCenterOfMassX() - f->positionX();
        const double offY = f->worldCenterOfMassY() - f->positionY();
        // The reach is measured between centres of mass while a body is placed by its origin, so
        // the gap between the two is taken off: origin = blast centre + wanted offset - gap.
        f->setPositionXY(blast->worldCenterOfMassX() + dx - offX, blast->worldCenterOfMassY() + dy - offY);
        return f;
    };
    auto edge = place(1, 140, 0);
    // On the diagonal this fighter is about 198 away and is still hit, because the limit of 140
    // applies to x and y separately. The reach is a square, not a circle.
    auto inside = place(2, 139.9, -139.9);
    auto dead = place(3, 10, 10);
    dead->dying().setIsDead(true);
    auto fresh = place(4, -10, 0);
    fresh->dying().setIsDead(true);
    // Reviving starts the spawn protection, so this fighter is alive and close by but still has to
    // be left out.
    fresh->dying().setIsDead(false);
    auto thrower = place(5, 0, 0);

    ExplosionHitVoList hits;
    AppFactory records;
    // A factory of its own, so that no other code draws from the pool and the count of records
    // below is exact.
    records.registerPool(classKey<ExplosionHitVo>(), 20, true);
    hits.reserve(8);
    ExplosionHelper::populateRequestList(world->userBodyModelMapImmutable(), {}, *blast, records, hits);
    ASSERT_EQ(hits.size(), 2u) << "not at exactly 140, not dead, not freshly respawned";
    EXPECT_EQ(hits[0]->hitUserId, 2);
    EXPECT_DOUBLE_EQ(hits[0]->distance,
                     std::hypot(inside->positionX() - blast->positionX(), inside->positionY() - blast->positionY()))
        << "measured between origins";
    EXPECT_EQ(hits[1]->hitUserId, 5) << "the thrower is not left out";
    // The two hits used two of the 20 records and these 18 calls use the rest, so the next call
    // comes round to the first record. A hit list therefore has to be used up before 20 more
    // records are drawn.
    for (int i = 2; i < 20; ++i)
        records.get<ExplosionHitVo>();
    EXPECT_EQ(records.get<ExplosionHitVo>(), hits[0]) << "the records come from the pool of 20, in turn";
}

// Covers both push helpers: ragdolls are pushed by distance, and props have their attack commands
// run as well as being pushed.
TEST_F(WorldTest, BlastsPushRagdollTorsosAndAttackThenPushPropsInReach) {
    auto makeRagdoll = [&](std::int32_t userId, double x) {
        Json record{
            {"id", "ragdoll"},
            {"x", x},
            {"y", 0},
            {"bodies",
             {circleBody("torso_p2", 0, 0, 5, {{"filter", {{"collisionGroup", 32768}, {"collisionMask", 6212}}}})}}};
        auto r = factory
                     ->getInstance(classKey<RagdollCompound>(),
                                   {Value::of(std::make_shared<const PhysicsContainerDataVo>(record))})
                     .get<RagdollCompound>();
        r->setUserId(userId);
        world->addRagDollCompoundObject(r);
        return r;
    };
    auto atZero = makeRagdoll(1, 0);
    auto atFifty = makeRagdoll(2, 50);
    auto atHundred = makeRagdoll(3, 100);
    Vector2 scratch;
    ExplosionHelper::applyImpulseToRagDolls(0, 0, world->ragDollCompoundMap(), scratch);
    EXPECT_GT(atZero->torso()->velocityX(), 0) << "at distance 0 along +x";
    EXPECT_NEAR(atZero->torso()->velocityY(), 0, 1e-9);
    // The pushes are 40 x 100 = 4000 at distance 0 and 40 x 50 = 2000 at distance 50. The torsos
    // are built alike, so their speeds keep the ratio of 2.
    EXPECT_NEAR(atZero->torso()->velocityX() / atFifty->torso()->velocityX(), 2.0, 1e-9) << "40 x (100 - d)";
    EXPECT_EQ(atHundred->torso()->velocityX(), 0) << "exactly 100 away gets nothing";

    Json onAttack{{"onAttack", Json::array({{{"alias", "inter_expl"}}})},
                  {"componentAliasList", Json::array({{{"clazz", "io_explosive"}, {"data", {{"health", 2}}}}})}};
    // The blast will be at x = 500. This crate is 30 away, the barrel is the exploding prop itself
    // and the far crate is 100 away.
    auto near = make<InteractiveBodyModel>(circleBody("crate_near", 530, 0, 10, onAttack));
    auto self = make<InteractiveBodyModel>(circleBody("barrel", 500, 0, 10, onAttack));
    auto far = make<InteractiveBodyModel>(circleBody("crate_far", 600, 0, 10, onAttack));
    // Only 10 away, but it is left out of the loop below that adds props to the space. It is
    // listed in the world without being in play, so the blast has to pass it by.
    auto off = make<InteractiveBodyModel>(circleBody("crate_off", 510, 0, 10, onAttack));
    for (const auto& p : {near, self, far, off})
        world->addInteractiveBodyObject(p);
    for (const auto& p : {near, self, far})
        world->addInteractiveBodyObjectToSpace(p);
    std::vector<std::string> events;
    world->addMessageListener(InteractiveBodyModelMessage::EVENT, [&](IMessage& m) {
        // The defaults keep the listener from throwing when a key is absent: such an event would
        // show up as "/0" and fail the comparison.
        events.push_back(m.data().asJson().value("targetId", "") + "/" +
                         std::to_string(toInt32(m.data().asJson().value("userId", 0.0))));
    });
    // The 7 is reported as the user behind the attack, and "barrel" names the prop that the blast
    // comes from, which is skipped.
    ExplosionHelper::applyImpulseToInteractiveObjects(500, 0, world->interactiveBodyObjectList(), 7, "barrel");
    EXPECT_EQ(events, (std::vector<std::string>{"crate_near/7"})) << "not itself, not out of reach or space";
    EXPECT_GT(near->velocityX(), 0);
    EXPECT_EQ(self->velocityX(), 0);
    EXPECT_EQ(written(near->latestInteractiveBodyCommandVoList()),
              Json::array({{{"alias", "inter_expl"}, {"id", "crate_near"}}}))
        << "commands act on their prop unless they name a target";
}

// Health is counted in calls of explode: with 10, the first nine report damage and the tenth
// reports the explosion.
TEST_F(WorldTest, AnExplosivePropCountsDownItsHealthAndKeepsItAcrossARespawn) {
    Json record = circleBody("crate", 100, 100, 10);
    record["componentAliasList"] = Json::array({{{"clazz", "io_explosive"}, {"data", {{"health", 10}}}}});
    auto crate = make<InteractiveBodyModel>(record);
    world->addInteractiveBodyObject(crate);
    world->addInteractiveBodyObjectToSpace(crate);
    auto explosive = crate->getControllableComponentByClass<InteractiveExplosive>();
    ASSERT_NE(explosive, nullptr);
    int damaged = 0, exploded = 0;
    world->addMessageListener(InteractiveExplosiveMessage::DAMAGED, [&](IMessage&) { ++damaged; });
    world->addMessageListener(InteractiveExplosiveMessage::EXPLODE, [&](IMessage&) { ++exploded; });
    for (int i = 0; i < 10; ++i)
        explosive->explode();
    EXPECT_EQ(damaged, 9);
    EXPECT_EQ(exploded, 1);
    // Out of the space, back to the start, and in again is how a prop respawns here. The health is
    // not part of that reset, so a single further call explodes the crate at once.
    world->removeInteractiveBodyObjectFromSpace(crate);
    crate->resetPositionToInitial();
    world->addInteractiveBodyObjectToSpace(crate);
    explosive->explode();
    EXPECT_EQ(exploded, 2) << "the used-up health stays";

    // No on-attack commands: an attack changes nothing.
    const Json before = written(crate->latestInteractiveBodyCommandVoList());
    int events = 0;
    world->addMessageListener(InteractiveBodyModelMessage::EVENT, [&](IMessage&) { ++events; });
    crate->attack(3);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(written(crate->latestInteractiveBodyCommandVoList()), before);
}

// The block reacts once when a contact begins, the zone on each step while someone is inside. Both
// have an entry for user 1 only, so user 2 has to leave them silent.
TEST_F(WorldTest, PropsRunTheCommandsOfTheFighterThatTouchesOrEntersThem) {
    ground(Json::array({slab("floor", 0, 400, 2000, 420)}));
    // The command names its own target, so it has to come back unchanged instead of being given
    // the prop's id.
    const Json said = Json::array({{{"alias", "say"}, {"id", "elsewhere"}}});
    Json block{{"id", "block"},
               {"type", "static"},
               {"x", 0},
               {"y", 0},
               {"filter", {{"collisionGroup", 4}, {"collisionMask", -8601}}},
               {"shapes", {slab("block_shape", 300, 340, 340, 400)}},
               {"onCollisionBegan", Json::array({{{"withUserId", 1}, {"commandList", said}}})}};
    Json zone{
        {"id", "zone"},
        {"type", "static"},
        {"x", 0},
        {"y", 0},
        {"filter", {{"sensorGroup", 8}, {"sensorMask", -16383}, {"collisionGroup", 8}, {"collisionMask", -16383}}},
        {"shapes", {slab("zone_shape", 600, 300, 700, 400)}},
        {"onSensorOnGoing", Json::array({{{"withUserId", 1}, {"commandList", said}}})}};
    // This flag decides how the prop meets a fighter: the block is solid and reports collisions,
    // while the zone lets fighters in and reports their presence.
    block["shapes"][0]["isSensor"] = false;
    zone["shapes"][0]["isSensor"] = true;
    auto blockProp = make<InteractiveBodyModel>(block);
    auto zoneProp = make<InteractiveBodyModel>(zone);
    for (const auto& p : {blockProp, zoneProp}) {
        world->addInteractiveBodyObject(p);
        world->addInteractiveBodyObjectToSpace(p);
    }
    std::vector<std::string> events;
    world->addMessageListener(InteractiveBodyModelMessage::EVENT, [&](IMessage& m) {
        events.push_back(m.data().asJson().value("targetId", "") + "/" +
                         std::to_string(toInt32(m.data().asJson().value("userId", 0.0))));
    });
    auto stranger = fighter(2, Team::RED, 250, 390);
    // Running covers 150 per second, so 20 steps of 0.025 s are enough for 75, and the block's
    // side is only 50 from the start. The fighter does reach it, so the silence is not for lack of
    // contact.
    stranger->moving().runRight();
    for (int i = 0; i < 20; ++i)
        frame(0.025);
    EXPECT_TRUE(events.empty()) << "no entry for that user";
    // Clears the spot, as the next fighter starts from the same place and would otherwise meet
    // this one.
    world->removeUserBodyObject(stranger);

    auto hero = fighter(1, Team::BLUE, 250, 390);
    hero->moving().runRight();
    for (int i = 0; i < 20; ++i)
        frame(0.025);
    ASSERT_EQ(events, (std::vector<std::string>{"block/1"})) << "told once, though it hears the contact twice";
    EXPECT_EQ(written(blockProp->latestInteractiveBodyCommandVoList()), said) << "an own target is kept";

    hero->setPositionXY(650, 390);
    // Drops the block's event so that only the zone is counted. The fighter is still running but
    // covers at most 15 in four steps, which keeps it inside the zone's 600 to 700.
    events.clear();
    for (int i = 0; i < 4; ++i)
        frame(0.025);
    EXPECT_GE(events.size(), 3u) << "every step while inside";
    for (const auto& e : events)
        EXPECT_EQ(e, "zone/1");
}

/// A fighter that counts the collisions it begins with one body, whether reported through a shape or as a body.
class CountingFighter final : public UserBodyModel {
public:
    using UserBodyModel::UserBodyModel;
    // The id of the body to count. It is set after construction, so contacts that begin before
    // then are not counted.
    std::string watched;
    int begins = 0;

protected:
    void handleBeginCollision() override {
        const LatestInteractionDataVo& latest = latestInteractionData();
        const auto body = latest.otherBody();
        const auto shape = latest.otherShape();
        // The other side may be known as a body, as a shape or as both. One call counts once at
        // most, so begins exceeds 1 only if the contact is reported in separate calls. The shape
        // is matched by the "_shape" ending that the records in this test use.
        if ((body && body->id() == watched) || (shape && shape->id() == watched + "_shape")) ++begins;
        // Passes the event on so that the fighter reacts as usual and counting does not change its
        // movement.
        UserBodyModel::handleBeginCollision();
    }
};

// Runs a fighter into a static prop and then into a movable one, since the two kinds hear about a
// contact in different ways, and expects one report in each case.
TEST_F(WorldTest, AFightersContactWithAPropIsReportedOnceToEachSide) {
    ground(Json::array({slab("floor", 0, 400, 2000, 420), slab("wall", 400, 300, 420, 400)}));
    Json post{{"id", "post"},
              {"type", "static"},
              {"x", 0},
              {"y", 0},
              {"filter", {{"collisionGroup", 4}, {"collisionMask", -8601}}},
              {"shapes", {slab("post_shape", 300, 340, 340, 400)}}};
    post["shapes"][0]["isSensor"] = false;
    auto postProp = make<InteractiveBodyModel>(post);
    world->addInteractiveBodyObject(postProp);
    world->addInteractiveBodyObjectToSpace(postProp);

    // Registers how to build the counting fighter from body data, so that the fixture can create
    // it like the other fighter classes. This has to happen before the first one is requested.
    ClassRegistry::instance().add<CountingFighter>("test.CountingFighter").createWithArgs =
        [](const ConstructorArgs& args) {
            return std::make_shared<CountingFighter>(args.front().get<const BodyDataVo>());
        };
    // A static prop: the fighter hears it as the prop's shape only.
    auto hero = fighter<CountingFighter>(1, Team::BLUE, 250, 390);
    // Set before the fighter moves. At x = 250 it is still clear of the post, whose side is at
    // 300, so no contact is missed.
    hero->watched = "post";
    hero->moving().runRight();
    for (int i = 0; i < 20; ++i)
        frame(0.025);
    EXPECT_EQ(hero->begins, 1) << "a static prop reports a contact once";
    // Both are taken away because the second half uses the same floor, and the post would stand
    // between the fighter and the box.
    world->removeUserBodyObject(hero);
    world->removeInteractiveBodyObject(postProp);

    // A moving prop hears the contact as a pair of bodies and through its own shape: its script runs once.
    const Json said = Json::array({{{"alias", "say"}, {"id", "touched"}}});
    // The box is 20 wide around x = 390, so its right side rests against the wall at 400 and its
    // underside on the floor. It can't be pushed away, which keeps one contact going instead of
    // several short ones.
    Json box{{"id", "box"},
             {"type", "dynamic"},
             {"x", 390},
             {"y", 390},
             {"shapes", {slab("box_shape", -10, -10, 10, 10)}},
             {"filter", {{"collisionGroup", 4}, {"collisionMask", -8601}}},
             {"onCollisionBegan", Json::array({{{"withUserId", 1}, {"commandList", said}}})}};
    box["shapes"][0]["isSensor"] = false;
    auto movable = make<InteractiveBodyModel>(box);
    world->addInteractiveBodyObject(movable);
    world->addInteractiveBodyObjectToSpace(movable);
    int events = 0;
    world->addMessageListener(InteractiveBodyModelMessage::EVENT, [&](IMessage&) { ++events; });
    auto pusher = fighter(1, Team::BLUE, 340, 390);
    pusher->moving().runRight();
    for (int i = 0; i < 20; ++i)
        frame(0.025);
    EXPECT_EQ(events, 1) << "pressed against the wall, the crate is touched once and told once";
}

// Builds a ragdoll of three parts and three joints, then checks mirroring, placing, shifting,
// pushing and hiding in turn. Each part of the test starts from the state the one before it left.
TEST_F(WorldTest, RagdollsFlipTheirLimitsAndMoveAsOnePiece) {
    Json record{
        {"id", "ragdoll"},
        {"x", 10},
        {"y", 20},
        {"bodies", {circleBody("torso_p2", 0, 0, 5), circleBody("head", 0, -12, 5), circleBody("leg1_p1", 0, 12, 5)}},
        {"joints",
         {{{"id", "neck"},
           {"type", "pivot_angle"},
           {"x", 0},
           {"y", -6},
           {"bodies", {"torso_p2", "head"}},
           {"minAngle", -0.5},
           {"maxAngle", 1.2}},
          {{"id", "hip"}, {"type", "pivot_angle"}, {"x", 0}, {"y", 6}, {"bodies", {"torso_p2", "leg1_p1"}}},
          {{"id", "self"}, {"type", "pivot"}, {"x", 0}, {"y", 0}, {"bodies", {"head", "head"}}}}}};
    auto ragdoll = factory
                       ->getInstance(classKey<RagdollCompound>(),
                                     {Value::of(std::make_shared<const PhysicsContainerDataVo>(record))})
                       .get<RagdollCompound>();
    ragdoll->setUserId(4);
    world->addRagDollCompoundObject(ragdoll);
    EXPECT_DOUBLE_EQ(ragdoll->head()->positionX(), 10) << "placed at the record's offset";
    // The head is recorded at -12 relative to the ragdoll, whose own y is 20, so it ends up at 8.
    EXPECT_DOUBLE_EQ(ragdoll->head()->positionY(), 8);
    const auto& joints = ragdoll->jointObjectListImmutable();
    ASSERT_EQ(joints.size(), 3u);
    EXPECT_TRUE(joints[0]->hasAngleJoint());
    EXPECT_FALSE(joints[1]->hasAngleJoint()) << "a pivot_angle without limits is a free pivot";
    // The joint stays in the list without a physics joint behind it, so code that walks the list
    // has to be ready for null here.
    EXPECT_EQ(joints[2]->physicsJoint(), nullptr) << "a body is never joined to itself";
    ragdoll->flipHorizontal();
    EXPECT_TRUE(ragdoll->directionIsLeft());
    // Mirroring negates both limits and swaps them, so the smaller one stays first: (-0.5, 1.2)
    // becomes (-1.2, 0.5). A second flip restores the pair.
    EXPECT_EQ(joints[0]->angleLimits(), (std::pair{-1.2, 0.5}));
    ragdoll->flipHorizontal();
    EXPECT_EQ(joints[0]->angleLimits(), (std::pair{-0.5, 1.2}));

    // A tumbled ragdoll placed anew is back in its pose at the new place, at rest; a shift only shifts.
    ragdoll->torso()->setPositionXY(400, 400).setVelocityXY(50, 50).setRotation(1);
    // Sets each part back to its recorded offset from the new place. The torso's offset is (0, 0),
    // so it lands exactly on (100, 200).
    ragdoll->setPositionXY(100, 200);
    EXPECT_DOUBLE_EQ(ragdoll->torso()->positionX(), 100);
    EXPECT_DOUBLE_EQ(ragdoll->torso()->positionY(), 200);
    EXPECT_DOUBLE_EQ(ragdoll->torso()->rotation(), 0);
    EXPECT_DOUBLE_EQ(ragdoll->torso()->velocityX(), 0);
    ragdoll->head()->setPositionXY(300, 300);
    // Unlike setPositionXY, this adds to where each part is now: the head goes from 300 to 305 and
    // the torso from 100 to 105. The pose is left as it is, so the displaced head is not brought
    // back.
    ragdoll->setPositionX(5);
    EXPECT_DOUBLE_EQ(ragdoll->head()->positionX(), 305);
    EXPECT_DOUBLE_EQ(ragdoll->torso()->positionX(), 105);

    ragdoll->impulseToBodyPart(nullptr, 100, 0, 0);
    EXPECT_DOUBLE_EQ(ragdoll->torso()->velocityX(), 0) << "no part, no push";
    // The impulse (100, 0) is turned by pi / 2 to (0, 100), so the leg gains speed downwards and
    // next to none sideways.
    ragdoll->impulseToBodyPart(&BodyPart::LEGS, 100, 0, std::acos(-1.0) / 2);
    EXPECT_NEAR(ragdoll->bodyObjectById("leg1_p1")->velocityX(), 0, 1e-9);
    EXPECT_GT(ragdoll->bodyObjectById("leg1_p1")->velocityY(), 0) << "turned to the angle";
    ragdoll->hide();
    // Hiding moves the ragdoll back to the place given in its record, whose x is 10.
    EXPECT_DOUBLE_EQ(ragdoll->head()->positionX(), 10);
}

// Both fighters run over the same item. Only the player's own body class sends a request, so the
// plain fighter has to pass without one.
TEST_F(WorldTest, APlayerWalkingOverAnItemAsksForItAndARemoteFighterDoesNot) {
    // The ground is kept in a variable because the item is attached to it as a shape and is not a
    // body of its own.
    auto g = ground(Json::array({slab("floor", 0, 400, 2000, 420)}));
    auto item = factory
                    ->getInstance(classKey<MapItemShapeModel>(),
                                  {Value::of(std::make_shared<const ShapeDataVo>(
                                      Json{{"id", "item_7"},
                                           {"x", 0},
                                           {"y", 0},
                                           {"isSensor", true},
                                           {"vertices", slab("", 490, 380, 510, 400)["vertices"]}}))})
                    .get<MapItemShapeModel>();
    // This number comes back as pointId in the request and tells which item is meant.
    item->setRespawnPointId(7);
    g->addMapItemShapeModel(item);
    std::vector<Json> asked;
    world->addMessageListener(PlayerCollectingMessage::REQUEST_COLLECT_ITEM,
                              [&](IMessage& m) { asked.push_back(m.data().asJson()); });
    // Starts 20 ahead of the player, so it gets to the item first. Had it asked as well, there
    // would be two requests at the end.
    auto remote = fighter(2, Team::RED, 450, 390);
    remote->moving().runRight();
    auto hero = fighter<PlayerBodyModel>(1, Team::BLUE, 430, 390);
    hero->moving().runRight();
    for (int i = 0; i < 16; ++i)
        frame(0.025);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (Json{{"userId", 1}, {"pointId", 7}}));
}

} // namespace
} // namespace mrv::test

namespace mrv::test {
namespace {

TEST_F(WorldTest, AProjectileLeavesThroughItsThrowerAndIsReadyAtTheNextFighter) {
    // Fills the shared table of attack types. It has to run before AttackType::HAND_GRENADE() is
    // read for the weapon below.
    AttackType::populate(Json::parse(R"({
        "MELEE":{"id":4,"name":"melee"}, "UNARMED":{"id":0,"name":"unarmed"},
        "ROCKET":{"id":3,"name":"rocket","explodeOnTouch":true,"flySpeed":150},
        "LAUNCHER_GRENADE":{"id":2,"name":"lg","flySpeed":60}, "HW_GRENADE":{"id":6,"name":"hw","flySpeed":70},
        "SNOW_BLASTER_GRENADE":{"id":5,"name":"snow","explodeOnTouch":true,"flySpeed":65},
        "HAND_GRENADE":{"id":1,"name":"hand","flySpeed":50}})"));
    // The category, the weapon and the body are declared in the order in which they refer to each
    // other, so each one exists before it is used and outlives whatever points to it.
    const WeaponCategory category{"grenades", 100, 1, nullptr, 4, -1, 1, nullptr};
    const Weapon grenade{"grenade", 100, category, &AttackType::HAND_GRENADE(), nullptr};
    ground(Json::array({slab("floor", 0, 400, 2000, 420)}));
    // Team-less projectiles meet every fighter's hit areas, the thrower's too but for its pre-contact rule.
    auto thrower = fighter(1, Team::NOT_SPECIFIED, 300, 390);
    auto target = fighter(2, Team::NOT_SPECIFIED, 420, 390);
    auto body = make<ExplosiveBodyModel>(circleBody("explosive", 0, 0, 5));
    world->addExplosiveBodyObject(body);
    std::vector<std::int32_t> readyBy;
    world->addMessageListener(ExplosiveMessage::READY_TO_EXPLODE, [&](IMessage&) {
        const auto other = body->latestInteractionData().otherBody();
        // A contact without a body, such as one known only by its shape, is recorded as 0. The
        // final comparison with {2} would show it.
        readyBy.push_back(other ? static_cast<const UserBodyModel&>(*other).userId() : 0);
        // Taking the projectile out of the space at the first signal ends its flight, so its
        // position can be checked afterwards and no second signal follows.
        world->removeExplosiveBodyObjectFromSpace(*body);
    });
    body->setPositionXY(285, 360);
    // The launch data is set before the body enters the space, because the attacker's id has to be
    // known from the first contact: the projectile starts just beside its thrower.
    body->setAttackId(5).setWeapon(&grenade).setAttackerId(1).setAttackerTeam(&Team::NOT_SPECIFIED);
    body->setImpulse(0, 0, 0, 60);
    world->addExplosiveBodyObjectToSpace(*body);
    for (int i = 0; i < 20 && readyBy.empty(); ++i)
        frame(0.025);
    EXPECT_EQ(readyBy, std::vector<std::int32_t>{2});
    EXPECT_GT(body->positionX(), 330) << "it flew through its thrower";
    // Asks the rule directly: false lets the two bodies pass through each other, true lets them
    // collide. The answer for the thrower is still false after the flight, so it depends on who
    // threw and not on time or distance.
    EXPECT_FALSE(body->onBodyPreCollision({1, 0}, nullptr, &thrower->body()));
    EXPECT_TRUE(body->onBodyPreCollision({1, 0}, nullptr, &target->body()));

    // Leaving the world clears the launch; the team stays.
    world->removeExplosiveBodyObject(body);
    EXPECT_EQ(body->attackId(), 0);
    EXPECT_EQ(body->weapon(), nullptr);
    // Since the team outlives the removal, a projectile that is used again keeps the old one until
    // the next launch sets it.
    EXPECT_EQ(body->attackerTeam(), &Team::NOT_SPECIFIED);
}

} // namespace
} // namespace mrv::test
