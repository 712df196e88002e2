// A practice round of the real application with its bots, played twice with the same seed and the same inputs
// (the same taps into the round, the same keys in it): frame for frame from the round's start, every fighter
// ends where it ended before, with the same health, frags and deaths. A round with another seed plays otherwise.
#include "game/contexts/game/GameContext.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "platform/display/InputEvents.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

namespace mrv {
namespace {

/// What a round left: per user id, its fighter's position (to a hundredth), health, frags and deaths.
using Outcome = std::map<int, std::vector<double>>;

class SeededRound : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
    }

    /// Plays the first `seconds` of a practice deathmatch with that seed, the player running right then left.
    Outcome play(std::uint64_t seed, double seconds) {
        TearDown();
        makeDriver({.seed = seed});
        road->returningPlayer();
        if (!road->startToMenu() || !road->choosePractice(1)) return {};
        // Frame by frame, so that the count of frames from the round's start is the same in every run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!road->running()) {
            if (std::chrono::steady_clock::now() > deadline) return {};
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const int frames = int(seconds * driver->runtime().frameRate());
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == frames / 4) driver->keyDown(keys::D);
            if (frame == frames / 2) {
                driver->keyUp(keys::D);
                driver->keyDown(keys::A);
            }
            if (frame == 3 * frames / 4) driver->keyUp(keys::A);
            driver->frames(1);
        }
        Outcome out;
        const WorldRoomModel& room = game()->worldRoomModelImmutable();
        const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
        for (const auto& user : room.userListImmutable()) {
            const int id = user->identityModelImmutable().id();
            const auto body = world.playerBodyObjectByUserId(id);
            auto& values = out[id];
            if (body) {
                values.push_back(std::round(body->positionX() * 100) / 100);
                values.push_back(std::round(body->positionY() * 100) / 100);
            }
            values.push_back(user->conditionModelImmutable().health());
            values.push_back(user->statsModelImmutable().frags());
            values.push_back(user->statsModelImmutable().deaths());
        }
        return out;
    }
};

TEST_F(SeededRound, TheSameSeedAndInputsGiveTheSameRoundTwice) {
    const Outcome first = play(7, 40);
    ASSERT_GE(first.size(), 3u) << "the round ran with its bots";
    const Outcome second = play(7, 40);
    EXPECT_EQ(first, second) << ::testing::PrintToString(first) << "\nthen\n" << ::testing::PrintToString(second);
    const Outcome other = play(8, 40);
    ASSERT_GE(other.size(), 3u);
    EXPECT_NE(first, other) << "another seed plays another round";
}

} // namespace
} // namespace mrv
