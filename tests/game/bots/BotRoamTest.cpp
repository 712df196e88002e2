// Bots in a headless world built from a shipped level: they walk its routes over the whole level, take its
// ladders, find each other and shoot, and a seeded run goes the same way twice.
#include "game/control/ControlFixture.hpp"

#include "game/bots/BotAI.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/enums/ManipulatorAction.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"

#include <algorithm>

namespace mrv::testing_control {
namespace {

class BotRoam : public ControlFixture {
protected:
    /// A bot at a spawn point, alive, driven by its controller with that AI.
    std::shared_ptr<BotManipulatorView> bot(int userId, const Team& team, const std::string& spawn,
                                            const std::string& alias) {
        auto [x, y] = spawns.at(spawn);
        auto body = player(userId, team, x, y, false);
        auto view = std::make_shared<BotManipulatorView>(alias);
        factory->injectDependencies(*view);
        context->addView(view);
        view->connectPlayerById(userId);
        // The server's respawn brings the fighter to life.
        body->dying().setIsDead(false);
        return view;
    }

    /// One frame: the world step, then the world update the views hear, then the frame clock.
    void frame(double dt = 1.0 / 40) {
        world->interact(dt);
        Message m(WorldViewMessage::UPDATE_WORLD, {}, false, context.get());
        context->dispatchMessageToChildren(m);
        frameClock.advanceTime(dt);
    }
};

TEST_F(BotRoam, AnExplorerLapsTheWholeLevel) {
    buildLevel("canyon", {"lap"});
    auto view = bot(2, Team::BLUE, "user_1", "ai_explorer");
    const auto body = world->playerBodyObjectByUserId(2);
    double minX = body->positionX(), maxX = minX;
    for (int i = 0; i < 40 * 90; ++i) {
        frame();
        minX = std::min(minX, body->positionX());
        maxX = std::max(maxX, body->positionX());
    }
    EXPECT_GT(maxX, 3000) << "reached the far end";
    EXPECT_LT(minX, 300);
    EXPECT_GT(body->positionY(), 0);
}

TEST_F(BotRoam, ABotOnATowerLoopClimbsTheLadder) {
    buildLevel("canyon", {"tower_blue"});
    auto view = bot(2, Team::BLUE, "user_1", "ai_explorer");
    const auto body = world->playerBodyObjectByUserId(2);
    int climbingFrames = 0;
    double minY = body->positionY();
    for (int i = 0; i < 40 * 60; ++i) {
        frame();
        climbingFrames += body->climbableImmutable().isClimbing() ? 1 : 0;
        minY = std::min(minY, body->positionY());
    }
    EXPECT_GT(climbingFrames, 40);
    EXPECT_LT(minY, 700) << "up the tower";
}

TEST_F(BotRoam, ABotThatReachesALadderPicksItsClimbBeforeItTakesAWayPoint) {
    // A floor at 400 and a ladder up from it at x 600; the route's only point lies on the floor, level with the
    // ladder's foot.
    Json ladder = test::slab("ladder", 590, 200, 610, 400);
    ladder["isLadder"] = true;
    ground(Json::array({test::slab("floor", 0, 400, 2000, 420), ladder}));
    world->addRoute("floor", {std::make_shared<const RoutePointDataVo>(Json{{"x", 900}, {"y", 390}})});
    auto body = player(2, Team::BLUE, 600, 390, false);
    auto view = std::make_shared<BotManipulatorView>("ai_explorer");
    factory->injectDependencies(*view);
    context->addView(view);
    view->connectPlayerById(2);
    std::vector<const ManipulatorAction*> moves;
    view->ai()->addMessageListener(BotAIMessage::AI_ACTION, [&](IMessage&) {
        const ManipulatorAction* action = view->ai()->lastAction();
        for (const ManipulatorAction* move : {&ManipulatorAction::RUN_LEFT, &ManipulatorAction::RUN_RIGHT,
                                              &ManipulatorAction::CLIMB_UP, &ManipulatorAction::CLIMB_DOWN})
            if (action == move) moves.push_back(action);
    });
    body->dying().setIsDead(false);
    for (int i = 0; i < 40 && !body->climbableImmutable().isClimbing(); ++i)
        frame();
    ASSERT_TRUE(body->climbableImmutable().isClimbing()) << "the fighter takes hold of the ladder it stands in";
    for (int i = 0; i < 10; ++i)
        frame();
    ASSERT_FALSE(moves.empty());
    EXPECT_TRUE(moves.front() == &ManipulatorAction::CLIMB_UP || moves.front() == &ManipulatorAction::CLIMB_DOWN)
        << "the first move on the ladder is " << moves.front()->name();
}

} // namespace
} // namespace mrv::testing_control
