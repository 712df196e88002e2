// Two arena bots of opposite teams in a shipped level: they find each other, aim, and their shots hit. A
// small referee stands in for the game server: it takes health off for every hit, kills, respawns and
// refills magazines, so the bots fight on. With the same seed the fight goes the same way twice.
#include "game/control/ControlFixture.hpp"

#include "game/bots/BotAI.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"

#include <optional>

namespace mrv::testing_control {
namespace {

struct FightResult {
    int hits = 0;
    std::map<int, int> kills;
    std::vector<double> trace;
};

class BotFight : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        socket->addMessageListener(SocketCommunicatorModelMessage::PRE_REQUEST, [this](IMessage&) { referee(); });
    }

    void bot(int userId, const Team& team, const std::string& spawn) {
        auto [x, y] = spawns.at(spawn);
        auto body = player(userId, team, x, y, false);
        body->armed().setCurrentWeapon(&Weapon::TT());
        body->playerArmed().setMinAccuracyValue(60);
        users->get(userId)->currentProfile()->selectedWeaponModel()->setTotalAmmo(1000);
        giveMuzzle(*body);
        auto view = std::make_shared<BotManipulatorView>("ai_multiplayer");
        factory->injectDependencies(*view);
        context->addView(view);
        view->connectPlayerById(userId);
        views.push_back(view);
        body->dying().setIsDead(false);
        health[userId] = 100;
        home[userId] = spawn;
    }

    /// The server's part, for the requests the bots send.
    void referee() {
        const std::int32_t action = socket->requestActionId();
        ByteArrayEx& body = socket->requestBytes();
        if (action == SocketAction::BULLET_SHOT.id()) {
            const auto bytes = body.toVector();
            auto int32 = [&](std::size_t at) {
                return std::int32_t(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
            };
            const int shooter = int32(8);
            const std::size_t count = bytes.at(8 + 4 + 23 + 8);
            for (std::size_t i = 0; i < count; ++i) {
                const int victim = int32(8 + 4 + 23 + 8 + 1 + i * 17 + 12);
                auto dead = world->playerBodyObjectByUserId(victim);
                if (victim < 0 || !dead || dead->isDead()) continue;
                ++result.hits;
                if ((health[victim] -= 34) > 0) continue;
                dead->dying().setKilledBy(world->playerBodyObjectByUserId(shooter));
                dead->dying().setIsDead(true);
                world->removeBodyObjectFromSpace(*dead);
                ++result.kills[shooter];
                respawnAt[victim] = frameClock.elapsed() + 3;
            }
        } else if (action == SocketAction::RELOAD.id()) {
            const int user = int32From(body.toVector(), 0);
            users->get(user)->currentProfile()->selectedWeaponModel()->reload(true);
            world->playerBodyObjectByUserId(user)->reloading().setIsReloading(false);
        }
    }
    static int int32From(const std::vector<std::uint8_t>& b, std::size_t at) {
        return std::int32_t(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
    }

    void frame(double dt = 1.0 / 40) {
        world->interact(dt);
        Message m(WorldViewMessage::UPDATE_WORLD, {}, false, context.get());
        context->dispatchMessageToChildren(m);
        frameClock.advanceTime(dt);
        for (auto& [user, at] : respawnAt) {
            if (at < 0 || frameClock.elapsed() < at) continue;
            at = -1;
            auto body = world->playerBodyObjectByUserId(user);
            auto [x, y] = spawns.at(home[user]);
            body->setPositionXY(x, y);
            world->addBodyObjectToSpace(*body);
            health[user] = 100;
            body->dying().setIsDead(false);
        }
    }

    FightResult fight(double seconds) {
        buildLevel("canyon", {"lap"});
        bot(2, Team::BLUE, "user_1");
        bot(3, Team::RED, "user_6");
        for (int i = 0; i < seconds * 40; ++i) {
            frame();
            if (i % 40 == 0) {
                for (int user : {2, 3})
                    result.trace.push_back(world->playerBodyObjectByUserId(user)->positionX());
            }
        }
        return result;
    }

    std::vector<std::shared_ptr<BotManipulatorView>> views;
    std::map<int, int> health;
    std::map<int, std::string> home;
    std::map<int, double> respawnAt;
    FightResult result;
};

/// A second, independent round in the same process.
class AnotherFight final : public BotFight {
public:
    void TestBody() override {}
    FightResult run(double seconds, std::optional<std::uint64_t> seed = std::nullopt) {
        SetUp();
        if (seed) random.seed(*seed);
        FightResult r = fight(seconds);
        TearDown();
        return r;
    }
};

TEST(BotFightSeeds, ArenaBotsFindEachOtherAndKill) {
    // Two bots alone in a wide level may miss each other for a whole round now and then: four rounds with
    // their own seeds, each side to kill once a round and six hits a round, taken over the four.
    int hits = 0;
    std::map<int, int> kills;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const FightResult r = AnotherFight().run(120, seed);
        hits += r.hits;
        for (const auto& [shooter, count] : r.kills)
            kills[shooter] += count;
    }
    EXPECT_GE(hits, 4 * 6);
    EXPECT_GE(kills[2], 4) << "blue killed red";
    EXPECT_GE(kills[3], 4) << "red killed blue";
}

TEST(BotFightReplay, TheSameSeedGivesTheSameRound) {
    const FightResult first = AnotherFight().run(60);
    const FightResult second = AnotherFight().run(60);
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.hits, second.hits);
    EXPECT_EQ(first.kills, second.kills);
    EXPECT_GT(first.trace.size(), 100u);
}

} // namespace
} // namespace mrv::testing_control
