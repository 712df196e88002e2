// The ship's missions with the player up on a girder, the crane's or the bridge wing's, the way players wait out the
// bots there: no bot stands underneath it for long, aiming up into the girder that it can never shoot through. Bots
// that cannot walk must not be put down where a girder hides the player from them, and bots that walk go on along
// their routes. Sentries that come later in a mission are met once the player has shot down the bots before them.
#include "game/bots/BotAI.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InputEvents.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace mrv {
namespace {

/// A girder of the ship level in one mission: its span and its top, the deck under it, and the bots that stand
/// guard near it.
struct Girder {
    const char* name;
    int mission;
    double left, right, top, deck;
    const char* sentries;
};

std::ostream& operator<<(std::ostream& out, const Girder& g) { return out << g.name << " " << g.mission; }

class CraneSiege : public test::AppFixtureOf<::testing::TestWithParam<Girder>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/ship/phys.json")) GTEST_SKIP() << "the asset build is off";
        startToMenu();
    }

    std::string aliasOf(std::int32_t id) {
        const auto& bots = game()->playerControls()->botControllers();
        const auto bot = bots.find(id);
        return bot != bots.end() ? bot->second->aiAlias() : std::string();
    }

    /// The player shoots down every bot that comes before the sentries, with the mouse held on it from close by,
    /// until a sentry is on the map. Set-up only: the player is put down in front of each bot in turn.
    void clearTheWayTo(const std::string& sentries) {
        const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
        for (double t = 0; t < 240 && round().currentState() != &RoundState::FINISHED; t += 0.1) {
            std::shared_ptr<const UserBodyModel> aim;
            bool sentryShown = false;
            for (const auto& [id, body] : world.userBodyModelMapImmutable()) {
                if (id == me() || !body || body->isDead()) continue;
                if (aliasOf(id) == sentries)
                    sentryShown = true;
                else if (!aim)
                    aim = body;
            }
            if (sentryShown) break;
            const auto player = world.playerBodyObjectByUserId(me());
            if (aim && player && !player->isDead()) {
                const double side = aim->rotatableImmutable().isRotatedLeft() ? -90 : 90;
                if (std::abs(player->positionX() - aim->positionX() - side) > 30)
                    player->setPositionXY(aim->positionX() + side, aim->positionY() - 10);
                const Point at = onStage(aim->positionX(), aim->positionY() - 5);
                driver->pointer(TouchPhase::Moved, at.x, at.y);
                driver->pointer(TouchPhase::Began, at.x, at.y);
            } else {
                driver->pointer(TouchPhase::Ended, 0, 0);
            }
            driver->advance(0.1);
        }
        driver->pointer(TouchPhase::Ended, 0, 0);
    }
};

TEST_P(CraneSiege, NoBotStaysUnderTheGirderWhileThePlayerStandsOnIt) {
    const Girder& girder = GetParam();
    ASSERT_TRUE(road->enterMission(girder.mission)) << "the mission never ran";
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    // How far above its feet a standing fighter's position lies: the player starts on the pier's floor.
    const double lift = standingLift(760);
    ASSERT_GT(lift, 0) << "the player never stood on the pier";
    clearTheWayTo(girder.sentries);

    const double middle = (girder.left + girder.right) / 2;
    std::map<std::int32_t, double> underFor;
    double worst = 0, onGirder = 0;
    std::string worstBot;
    bool sentryMet = false;
    for (double t = 0; t < 90 && round().currentState() != &RoundState::FINISHED; t += 0.25) {
        const auto player = world.playerBodyObjectByUserId(me());
        if (player && !player->isDead()) {
            // Set-up only: the player is put back on the middle of the girder whenever it is elsewhere.
            if (std::abs(player->positionX() - middle) > 100 || player->positionY() > girder.top)
                player->setPositionXY(middle, girder.top - lift - 2);
            else
                onGirder += 0.25;
        }
        driver->advance(0.25);
        for (const auto& [id, body] : world.userBodyModelMapImmutable()) {
            if (id == me() || !body) continue;
            sentryMet = sentryMet || (!body->isDead() && aliasOf(id) == girder.sentries);
            const bool under = !body->isDead() && body->positionX() >= girder.left &&
                               body->positionX() <= girder.right && body->positionY() > girder.top &&
                               body->positionY() <= girder.deck;
            double& time = underFor[id];
            time = under ? time + 0.25 : 0;
            if (time > worst) {
                worst = time;
                // What the bot's brain wants there, for the failure message.
                std::ostringstream what;
                what << "bot " << id << " at x " << body->positionX();
                const auto& bots = game()->playerControls()->botControllers();
                if (const auto bot = bots.find(id); bot != bots.end() && bot->second->ai()) {
                    const auto* ai = dynamic_cast<const AbstractBotAI*>(bot->second->ai());
                    what << " (" << bot->second->aiAlias();
                    if (ai)
                        what << ", canMove " << ai->canMove() << ", victim " << (ai->victim() != nullptr) << ", aiming "
                             << ai->isAiming() << ", attacking " << ai->isAttacking();
                    what << ")";
                }
                worstBot = what.str();
            }
        }
    }
    EXPECT_TRUE(sentryMet) << "a bot " << girder.sentries << " was on the map";
    EXPECT_GT(onGirder, 30) << "the player stood on the " << girder.name << " long enough to draw the bots";
    EXPECT_LT(worst, 15) << worstBot << " stood under the " << girder.name << " for " << worst << " s of game time";
}

// The first mission's sentries stand on the open deck; the bridge's sentries of the first and the third mission
// stand on the bridge deck clear of its wing.
INSTANTIATE_TEST_SUITE_P(Ship, CraneSiege,
                         ::testing::Values(Girder{"crane", 101, 1000, 1250, 580, 680, "ai_easy_stay"},
                                           Girder{"bridge wing", 101, 2950, 3250, 480, 620, "ai_easy_always_crouch"},
                                           Girder{"bridge wing", 103, 2950, 3250, 480, 620, "ai_easy_stay"}),
                         [](const ::testing::TestParamInfo<Girder>& info) {
                             std::string name = std::string(info.param.name) + "_" + std::to_string(info.param.mission);
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

} // namespace
} // namespace mrv
