// The real application in online rounds against the loopback stand-in, over real TCP: another player joins the
// round, runs, shoots the player down and leaves; in a capture-the-flag round that player takes the player's
// flag, drops it, takes it again and delivers it; an elimination round runs its sub-rounds to the end of the
// match. The stand-in's round server plays the room, and the other player's frames are the remote server's own,
// pushed by the stand-in. With offscreen GL each case is also saved as a picture under <build>/pictures.
#include "game/enums/ItemEnums.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/hud/KillFeed.hpp"
#include "game/views/ui/hud/ScorePlates.hpp"
#include "game/views/ui/roundInfo/RoundBannersUI.hpp"
#include "game/views/ui/roundInfo/winner/WinnerUI.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/AppFixture.hpp"
#include "support/Pump.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/RoundFrames.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace mrv {
namespace {

namespace fs = std::filesystem;
using standin::Motion;

constexpr int kPlayer = 1;
constexpr int kPeer = 501;
constexpr const char* kPeerNick = "Rival_Kat";

/// A career player high enough for every mode card, logged in to the stand-in and in an online round.
class OnlinePeers : public test::AppFixture {
protected:
    void SetUp() override {
        const fs::path build(MRV_BINARY_DIR);
        if (!fs::exists(build / "assets/levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        const Json account{{"currentProfile", {{"level", 12}}}};
        standIn = std::make_unique<standin::StandInServer>(standin::StandInOptions{
            build / "assets", build / "assets/enums", 0, 40, account, 0, true, build / "static"});
        ASSERT_TRUE(test::pumpUntil([&] { return standIn->ready(); }, [] {}, 30000));
        appFolder = standin::makeAppFolder(build, standIn->httpUrl(), "peers");
        makeDriver({.gl = true}, appFolder);
        road->returningPlayer();
        driver->runtime().storage().write(test::kTourSlot, test::walkedTourSnapshot(build));
        driver->start();
        ASSERT_TRUE(waitFor([&] { return driver->find("mainScreen.careerBtn") != nullptr; }, 60));
    }
    void TearDown() override {
        test::AppFixture::TearDown();
        standIn.reset();
        std::error_code ignored;
        if (!appFolder.empty()) fs::remove_all(appFolder, ignored);
    }

    /// Logs in and enters the mode's round on the Warehouse without bots, then waits for the player's fighter in the
    /// space.
    void enter(const std::string& mode, bool bots = false) {
        // Unless the case is about bots, the round is the player's and the other player's alone: bots are switched
        // off in the settings.
        driver->game().contextFactory().get<ISettingsModel>()->setEnabledBots(bots);
        ASSERT_TRUE(road->loginToCareer(60)) << "the career login";
        ASSERT_TRUE(waitFor([&] { return road->lobbyState() == &LobbyState::PROFILE && !road->app()->locked(); }, 30))
            << "the login reaches the profile";
        // A player of this level is offered things after the login: the popups are closed as a player would.
        driver->advance(2);
        road->closePopups();
        const bool entered = road->enterCareerRound(1, 60, mode);
        if (!entered) picture("online-" + mode + "-not-entered");
        ASSERT_TRUE(entered) << "the " << mode << " round never ran";
        ASSERT_TRUE(waitFor(
            [&] {
                const auto body = world().userBodyObjectByUserId(kPlayer);
                return body && body->isInSpace() && player() && !player()->conditionModelImmutable().isDead();
            },
            30))
            << "the player is respawned";
        driver->advance(1);
    }

    const WorldRoomModel& room() { return game()->worldRoomModelImmutable(); }
    const WorldPhysicsModel& world() { return game()->worldPhysicsModelImmutable(); }
    const RoomUserModel* player() { return room().getUserByIdImmutable(kPlayer); }
    const RoomUserModel* peer() { return room().getUserByIdImmutable(kPeer); }
    std::shared_ptr<UserBodyModel> peerBody() { return world().userBodyObjectByUserId(kPeer); }
    const InGameUI& hud() { return game()->inGameUIView()->inGameUI(); }

    /// Where the player stands, and a motion there shifted sideways by `dx`.
    Motion besidePlayer(double dx, double vx = 0) {
        const auto body = world().userBodyObjectByUserId(kPlayer);
        Motion m;
        m.x = body->positionX() + dx;
        m.y = body->positionY();
        m.vx = vx;
        m.faceLeft = dx > 0;
        m.aimAngle = dx > 0 ? M_PI : 0.00001;
        return m;
    }

    /// The other player joins on `team`; true once its fighter is in the world.
    bool peerJoins(int team) {
        standIn->peerJoins(kPeer, kPeerNick, team);
        return waitFor([&] { return peer() && peerBody(); }, 10);
    }

    /// The other player's action echo, run for a moment of play.
    void peerMoves(const SocketAction& action, const Motion& m) {
        standIn->pushBytes(standin::movementFrame(action.id(), kPeer, m));
        waitFor([&] { return std::abs(peerBody()->positionX() - m.x) < 5; }, 5);
        driver->advance(0.3);
    }

    /// A bot that this client drives, alive in the world; 0 when there is none.
    int localBot() {
        for (const auto& user : room().playerListImmutable()) {
            const int id = user->identityModelImmutable().id();
            const auto body = world().userBodyObjectByUserId(id);
            if (id != kPlayer && body && body->isInSpace() && !body->isDead()) return id;
        }
        return 0;
    }

    /// The pellets on `victim` of every shot that `shooter` sent to the server, as the requests carry them: stamp,
    /// shooter, movement block, fire point, pellet count, then per pellet hit point, angle, hit user and body part.
    std::vector<standin::Pellet> pelletsOn(int shooter, int victim) {
        auto float32 = [](const std::vector<std::uint8_t>& b, std::size_t at) {
            const std::uint32_t bits = std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
                                       std::uint32_t(b[at + 2]) << 8 | std::uint32_t(b[at + 3]);
            return double(std::bit_cast<float>(bits));
        };
        auto int32 = [&](const std::vector<std::uint8_t>& b, std::size_t at) {
            return std::int32_t(std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
                                std::uint32_t(b[at + 2]) << 8 | std::uint32_t(b[at + 3]));
        };
        std::vector<standin::Pellet> pellets;
        for (const auto& frame : standIn->receivedRequests(SocketAction::BULLET_SHOT.id())) {
            if (frame.size() < 48 || int32(frame, 12) != shooter) continue;
            for (std::size_t at = 48; at + 17 <= frame.size(); at += 17) {
                if (int32(frame, at + 12) != victim) continue;
                standin::Pellet p;
                p.hitX = float32(frame, at);
                p.hitY = float32(frame, at + 4);
                p.angle = float32(frame, at + 8);
                p.hitUserId = victim;
                p.bodyPart = std::int8_t(frame[at + 16]);
                pellets.push_back(p);
            }
        }
        return pellets;
    }

    /// Whether a row of the kill feed reads `left` and `right`.
    bool feedHas(const std::string& left, const std::string& right = {}) {
        for (const LogItem* row : game()->inGameUIView()->logUI().rows())
            if (row->leftLabel().text().find(left) != std::string::npos &&
                (right.empty() || row->rightLabel().text().find(right) != std::string::npos))
                return true;
        return false;
    }

    /// Whether the object is on the stage and nothing hides it.
    bool shownOnStage(const DisplayObject& object) {
        if (object.stage() != &driver->stage()) return false;
        for (const DisplayObject* at = &object; at; at = at->parent())
            if (!at->visible()) return false;
        return true;
    }

    void picture(const std::string& name) {
        if (driver->hasGl()) {
            EXPECT_TRUE(driver->savePng(test::PlatformDriver::picturesFolder() / (name + ".png")));
        }
    }

    std::unique_ptr<standin::StandInServer> standIn;
    fs::path appFolder;
};

TEST_F(OnlinePeers, AnotherFighterJoinsRunsShootsThePlayerDownAndLeaves) {
    enter("deathmatch");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(peerJoins(0)) << "the join frame adds the other player and its fighter";
    EXPECT_EQ(peer()->identityModelImmutable().nick().value_or(""), kPeerNick);
    EXPECT_TRUE(peerBody()->isInSpace());
    EXPECT_TRUE(waitFor([&] { return feedHas(kPeerNick); }, 5)) << "the feed tells the join";

    // It runs up to the player and stops there: its fighter is where the echoes put it.
    Motion m = besidePlayer(170, -150);
    for (int step = 0; step < 4; ++step) {
        peerMoves(SocketAction::RUN_LEFT, m);
        m.x -= 25;
    }
    m.vx = 0;
    peerMoves(SocketAction::STAY, m);
    EXPECT_NEAR(peerBody()->positionX(), m.x, 25) << "the fighter stands where the last echo put it";
    EXPECT_TRUE(peerBody()->rotatable().isRotatedLeft()) << "it faces the player";

    // A shot that hits: the player's health falls by what the server says.
    const ConditionModel& condition = player()->conditionModelImmutable();
    const int full = condition.maxHealth();
    const int weapon = condition.currentWeaponId();
    const int hurt = std::max(1, condition.health() - 20);
    const auto target = world().userBodyObjectByUserId(kPlayer);
    standin::Pellet hit{target->positionX(), target->positionY() - 30, 0.0, kPlayer, 2, hurt, 0, 0, false};
    standIn->setHealth(kPlayer, hurt, 0);
    standIn->pushBytes(standin::bulletShotFrame(kPeer, m, weapon, {hit}, std::nullopt));
    ASSERT_TRUE(waitFor([&] { return condition.health() == hurt; }, 5)) << "health " << condition.health();
    EXPECT_FALSE(condition.isDead());
    driver->advance(0.2);
    picture("online-peer-shoots");

    // The killing shot: the player dies, the feed names killer and victim, the killer's frags follow the summary.
    hit.health = 0;
    hit.deaths = 1;
    hit.bodyPart = 3;
    standin::KillSummary kill;
    kill.frags = 1;
    standIn->setHealth(kPlayer, 0, 1);
    standIn->pushBytes(standin::bulletShotFrame(kPeer, m, weapon, {hit}, kill));
    ASSERT_TRUE(waitFor([&] { return condition.isDead(); }, 5)) << "the player is killed";
    EXPECT_EQ(player()->statsModelImmutable().deaths(), 1);
    EXPECT_EQ(peer()->statsModelImmutable().frags(), 1);
    // The player goes by the account's name, the one the career login gave it.
    const std::string playerNick = JsonReader(standIn->account()).str("nickname");
    ASSERT_FALSE(playerNick.empty());
    EXPECT_TRUE(waitFor([&] { return feedHas(kPeerNick, playerNick); }, 5)) << "the kill is in the feed";
    driver->advance(0.5);
    picture("online-peer-kill");
    // The round server, told of the death, brings the player back after its delay, as the remote server does.
    EXPECT_TRUE(waitFor([&] { return !player()->conditionModelImmutable().isDead(); }, 20)) << "respawned";
    EXPECT_EQ(player()->conditionModelImmutable().health(), full);

    // It says something: the line shows over its fighter.
    standIn->push(SocketAction::CHAT.id(), Json{{"chatMessage", {{"user", {{"id", kPeer}}}, {"message", "gg"}}}});
    EXPECT_TRUE(waitFor([&] { return peerBody()->chatting().message() == "gg"; }, 5)) << "the chat line";

    // It leaves: its fighter and room record go, and the feed says so.
    standIn->pushBytes(standin::userLeftFrame(kPeer));
    ASSERT_TRUE(waitFor([&] { return !peer() && !peerBody(); }, 5)) << "the leave frame removes the player";
    EXPECT_TRUE(feedHas(kPeerNick)) << "the feed tells the leave";
    EXPECT_TRUE(game()->running());
}

TEST_F(OnlinePeers, AnotherPlayersFighterIsHitUnderProtectionWithAPowerUpAndThisClientsBotShootsItDown) {
    enter("deathmatch", true);
    if (HasFatalFailure()) return;
    int bot = 0;
    ASSERT_TRUE(waitFor([&] { return (bot = localBot()) != 0; }, 30)) << "the round server adds a bot for this client";

    // The other player joins, falls and comes back right in front of the player with a power-up; the player fires
    // at it with the mouse. A fighter that has just come back is under spawn protection, but the power-up lifts it.
    ASSERT_TRUE(peerJoins(0));
    const ConditionModel& condition = peer()->conditionModelImmutable();
    const Motion front = besidePlayer(70);
    standin::Pellet fall{front.x, front.y - 30, 0.0, kPeer, 2, 0, 0, 1, false};
    standIn->pushBytes(standin::bulletShotFrame(kPlayer, besidePlayer(0),
                                                player()->conditionModelImmutable().currentWeaponId(), {fall},
                                                standin::KillSummary{}));
    ASSERT_TRUE(waitFor([&] { return condition.isDead(); }, 5)) << "the other player's fighter falls";
    // The player aims at the body where it will stand, as a player waiting for it would, so that the protection's short
    // time goes to shots rather than to turning the arm and the camera's look-ahead following it.
    for (int frame = 0; frame < 30; ++frame) {
        const Point at = onStage(front.x, front.y - 5);
        driver->pointer(TouchPhase::Moved, at.x, at.y);
        driver->advance(0.05);
    }
    standIn->pushBytes(standin::respawnFrame(kPeer, 1));
    standIn->pushBytes(standin::mapItemPickedFrame(kPeer, 0, std::int8_t(MapItemType::POWER_UP_DAMAGE.id()), 20000));
    standIn->pushBytes(standin::movementFrame(SocketAction::STAY.id(), kPeer, front));
    ASSERT_TRUE(
        waitFor([&] { return condition.hasActivePowerUpItem() && std::abs(peerBody()->positionX() - front.x) < 5; }, 5))
        << "the power-up and the place";
    ASSERT_TRUE(peerBody()->dyingImmutable().recentlyRespawned()) << "under protection";
    bool protectedHit = false;
    road->playUntil(
        [&] {
            if (!peerBody()->dyingImmutable().recentlyRespawned()) return true;
            const Point target = onStage(peerBody()->positionX(), peerBody()->positionY() - 5);
            driver->pointer(TouchPhase::Moved, target.x, target.y);
            driver->pointer(TouchPhase::Began, target.x, target.y);
            protectedHit = !pelletsOn(kPlayer, kPeer).empty();
            return protectedHit;
        },
        5);
    driver->pointer(TouchPhase::Ended, 0, 0);
    // Shots fired while it was protected may still be on their way to the server.
    for (int wait = 0; !protectedHit && wait < 200; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        protectedHit = !pelletsOn(kPlayer, kPeer).empty();
    }
    EXPECT_TRUE(protectedHit) << "a protected fighter with a power-up is hit";

    // Then it stands right beside the bot, nearer to it than anyone: the bot takes it for its victim, aims and
    // fires, and its shots report the hits to the server.
    auto besideBot = [&] {
        const auto body = world().userBodyObjectByUserId(bot);
        Motion m;
        m.x = body->positionX() + 50;
        m.y = body->positionY();
        m.faceLeft = true;
        m.aimAngle = M_PI;
        return m;
    };
    // A bot that falls meanwhile (the round server plays the player's hits too) hands over to one that stands.
    int frame = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            if (!pelletsOn(bot, kPeer).empty()) return true;
            if (const int standing = localBot()) bot = standing;
            if (frame++ % 10 == 0 && localBot())
                standIn->pushBytes(standin::movementFrame(SocketAction::STAY.id(), kPeer, besideBot()));
            return false;
        },
        60))
        << "the bot never hit the other player's fighter";
    picture("online-bot-shoots-peer");

    // The server's answer to the shot kills the other player's fighter.
    standin::Pellet hit = pelletsOn(bot, kPeer).front();
    hit.health = 0;
    hit.deaths = 1;
    const auto botBody = world().userBodyObjectByUserId(bot);
    Motion shooter;
    shooter.x = botBody->positionX();
    shooter.y = botBody->positionY();
    standIn->pushBytes(standin::bulletShotFrame(
        bot, shooter, room().getUserByIdImmutable(bot)->conditionModelImmutable().currentWeaponId(), {hit},
        standin::KillSummary{}));
    ASSERT_TRUE(waitFor([&] { return condition.isDead(); }, 5)) << "health " << condition.health();
    EXPECT_EQ(room().getUserByIdImmutable(bot)->statsModelImmutable().frags(), 1);
}

TEST_F(OnlinePeers, AFlagIsTakenDroppedTakenAgainAndDelivered) {
    enter("captureTheFlag");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(room().hasFlags()) << "a capture-the-flag room has both flags";
    ASSERT_EQ(player()->identityModelImmutable().team(), &Team::BLUE) << "the round server puts the player on a side";
    ASSERT_TRUE(peerJoins(Team::RED.id()));
    const RoomFlagModel& blueFlag = *room().flagBlueModelImmutable();
    const RoomFlagModel& redFlag = *room().flagRedModelImmutable();
    EXPECT_EQ(blueFlag.collectedByImmutable(), nullptr);

    // The red player takes the blue flag and runs with it.
    Motion m = besidePlayer(140, -150);
    standIn->pushBytes(standin::enemyFlagPickedFrame(kPeer, m));
    ASSERT_TRUE(waitFor([&] { return blueFlag.collectedByImmutable() == peer(); }, 5)) << "the carrier is recorded";
    EXPECT_TRUE(peer()->conditionModelImmutable().hasFlag());
    EXPECT_EQ(redFlag.collectedByImmutable(), nullptr) << "the other flag stays";
    EXPECT_NEAR(peerBody()->positionX(), m.x, 25) << "the pick-up echoes the carrier's movement";
    m.x -= 40;
    peerMoves(SocketAction::RUN_LEFT, m);
    m.vx = 0;
    peerMoves(SocketAction::STAY, m);
    driver->advance(0.5);
    picture("online-flag-carried");

    // It loses the flag, takes it again, and delivers it: the red score and the plate follow, nobody carries.
    standIn->pushBytes(standin::enemyFlagLostFrame(kPeer, Team::RED.id(), m.x, m.y));
    ASSERT_TRUE(waitFor([&] { return blueFlag.collectedByImmutable() == nullptr; }, 5)) << "the flag is dropped";
    EXPECT_FALSE(peer()->conditionModelImmutable().hasFlag());
    standIn->pushBytes(standin::enemyFlagPickedFrame(kPeer, m));
    ASSERT_TRUE(waitFor([&] { return blueFlag.collectedByImmutable() == peer(); }, 5)) << "taken again";
    standIn->setTeamScores(0, 1);
    standIn->pushBytes(standin::enemyFlagDeliveredFrame(kPeer, 120, 1, 0, 1, m));
    ASSERT_TRUE(waitFor([&] { return room().teamScore_2() == 1; }, 5)) << "the delivery scores for red";
    EXPECT_EQ(room().teamScore_1(), 0);
    EXPECT_EQ(blueFlag.collectedByImmutable(), nullptr);
    EXPECT_FALSE(peer()->conditionModelImmutable().hasFlag());
    EXPECT_EQ(peer()->conditionModelImmutable().exp(), 120);
    driver->advance(0.5);
    EXPECT_EQ(hud().ctfScoreGroup().team2Label().text(), "1") << "the red plate";
    EXPECT_EQ(hud().ctfScoreGroup().team1Label().text(), "0") << "the blue plate";
    picture("online-flag-delivered");
}

TEST_F(OnlinePeers, EliminationRunsItsSubRoundsToTheEndOfTheMatch) {
    enter("elimination");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(peerJoins(Team::RED.id()));
    const SubRoundModel& sub = room().subRoundModelImmutable();
    const SubRoundInfoUI& banner = game()->roundInfoView()->subRoundInfoUI();
    auto bannerShown = [&] { return banner.isShown() && shownOnStage(banner.canvas()); };
    const int first = room().startSubRoundNumber();

    // Two sub-rounds won by blue, the second the last; each start and finish shows the band between them.
    for (int played = 0; played < 2; ++played) {
        standIn->pushBytes(standin::subRoundStartFrame());
        ASSERT_TRUE(waitFor([&] { return sub.currentState() == &RoundState::STARTED; }, 5)) << "sub-round " << played;
        EXPECT_EQ(room().subRoundNumber(), first + played);
        // The plate takes the scores at each start.
        EXPECT_TRUE(waitFor([&] { return hud().elmScoreGroup().team1Label().text() == std::to_string(played); }, 3))
            << "blue plate " << hud().elmScoreGroup().team1Label().text();
        // The server brings both sides back for the sub-round.
        standIn->pushBytes(standin::respawnFrame(kPlayer, 1));
        standIn->pushBytes(standin::respawnFrame(kPeer, 5));
        EXPECT_TRUE(waitFor(bannerShown, 3)) << "the start band";
        EXPECT_TRUE(banner.startedLabel().visible());
        driver->advance(4);
        EXPECT_FALSE(bannerShown()) << "the band goes after its time";

        standIn->setTeamScores(played + 1, 0);
        standIn->pushBytes(standin::subRoundFinishFrame(Team::BLUE.id(), played + 1, 0, played == 1));
        ASSERT_TRUE(waitFor([&] { return sub.currentState() == &RoundState::FINISHED; }, 5));
        EXPECT_EQ(sub.winnerTeam(), &Team::BLUE);
        EXPECT_EQ(room().teamScore_1(), played + 1);
        EXPECT_EQ(room().startSubRoundNumber(), first + played + 1) << "a won sub-round counts";
        EXPECT_EQ(room().lastSubRound(), played == 1);
        // The band tells every finish but the last, which the match's end follows.
        EXPECT_EQ(waitFor(bannerShown, 3), played == 0) << "the finish band";
        if (played == 0) {
            // It names the sub-round that has just ended.
            EXPECT_NE(banner.finishedLabel().text().find(std::to_string(first + 1)), std::string::npos)
                << banner.finishedLabel().text();
        }
        driver->advance(0.5);
        picture("online-elimination-sub-round-" + std::to_string(played + 1));
        driver->advance(3);
    }

    // The match ends with blue the winner; the finish, as the server sends it, carries no result.
    standIn->push(SocketAction::GAME_FINISH.id(), Json{{"winner", Team::BLUE.id()}, {"users", Json::array()}});
    ASSERT_TRUE(waitFor([&] { return room().roundModelImmutable().currentState() == &RoundState::FINISHED; }, 5));
    EXPECT_EQ(room().roundModelImmutable().winnerTeam(), &Team::BLUE);
    EXPECT_TRUE(waitFor(
        [&] {
            const WinnerUI& winner = game()->roundInfoView()->winnerUI();
            return winner.isShown() && shownOnStage(winner.canvas());
        },
        10))
        << "the winner panel";
    driver->advance(1);
    picture("online-elimination-finished");
}

} // namespace
} // namespace mrv
