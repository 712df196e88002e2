// Every mission of the campaign, played to its end by the real application against its in-process server on the
// virtual clock. The player's fighter is flown by a pilot: the hard mission bot, connected to the player's user as
// a bot's controller is, which in a destroy mission also shoots the mission's targets in its line of fire. The
// player carries what a player has at that point of the campaign (the starting pistol first; then what the
// rewards buy), and the mission must be completed, with at least one star, within its time.
#include "core/factory/ClassRegistry.hpp"
#include "game/bots/BotAIVariants.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/server/commands/UserHandlers.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/GameDriver.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <thread>
#include <tuple>

namespace mrv {
namespace {

/// The hard mission bot on the player's side. Where no enemy fighter holds its attention it turns to the
/// nearest of the mission's targets within reach and in its line of fire and shoots it, as a player clears a
/// destroy mission; everything else (routes, ladders, enemies, weapons) is the bot's own.
class MissionPilotAI final : public HardBotAI {
public:
    static constexpr const char* ALIAS = "test_mission_pilot";
    using HardBotAI::HardBotAI;

    void updateSeldom() override {
        HardBotAI::updateSeldom();
        target_.reset();
        if (!body() || body()->isDead()) return;
        holdBestWeapon();
        if (isAttacking()) return;
        const double reach = currentWeaponMaxAttackDistance();
        double nearest = reach;
        for (const auto& prop : world().interactiveBodyObjectList()) {
            if (!prop || prop->id().rfind("target_", 0) != 0 || !prop->isInSpace()) continue;
            const double d = std::hypot(centreX(*prop) - body()->positionX(), centreY(*prop) - body()->positionY());
            if (d >= nearest) continue;
            aim(angleTo(*prop));
            if (!getRayCastResultIsObject(true) || world().collidedInteractiveBodyModelByRay().get() != prop.get())
                continue;
            nearest = d;
            target_ = prop;
        }
        if (!target_) stopAiming();
    }

    void updateFrequent() override {
        HardBotAI::updateFrequent();
        if (!target_ || isAttacking() || !body() || body()->isDead()) return;
        if (!target_->isInSpace()) {
            target_.reset();
            stopAiming();
            return;
        }
        aim(angleTo(*target_));
        attack();
    }

    static void enter(ClassRegistry& registry) {
        if (registry.findByAlias(ALIAS) != nullptr) return;
        registry.add<MissionPilotAI>("test.MissionPilotAI").createWithArgs = [](const ConstructorArgs& args) {
            return std::make_shared<MissionPilotAI>(
                static_cast<std::int32_t>(args.at(0).asNumber()), args.at(1).get<const WorldPhysicsModel>(),
                args.at(2).get<const WorldRoomModel>(), args.at(3).get<const ProfileModel>());
        };
        registry.alias<MissionPilotAI>(ALIAS);
    }

protected:
    /// A player aims with the pointer: far steadier than a bot's 30 degrees.
    int errorAngle() const override { return 8; }

    /// A player holds the weapon that does the most harm in a second, not in one shot (an Uzi over the pistol):
    /// checked at every re-plan, since the bot's own choice on respawn and on an empty weapon goes by the shot.
    void holdBestWeapon() {
        const ProfileWeaponModel* best = nullptr;
        auto perSecond = [](const ProfileWeaponModel& w) {
            return double(w.fullDamage()) * w.spec()->bulletsInShot() / std::max(1, w.fullShotInterval());
        };
        if (profile())
            for (const auto& w : *profile()->equippedWeaponListImmutable())
                if (w->totalAmmo() > 0 && (!best || perSecond(*w) > perSecond(*best))) best = w.get();
        const Weapon* held = body()->armedImmutable().currentWeapon();
        if (best && (held == nullptr || held->id() != best->id()) && !body()->reloadingImmutable().isReloading())
            changeWeapon(best->id());
    }

private:
    static double centreX(const BodyModel& b) { return b.worldCenterOfMassX(); }
    static double centreY(const BodyModel& b) { return b.worldCenterOfMassY(); }

    /// From the fighter's shoulder, where the bots aim from, to the target's centre.
    double angleTo(const BodyModel& target) const {
        const double ax = body()->worldCenterOfMassX(), ay = body()->worldCenterOfMassY() - 20;
        return std::atan2(ay - centreY(target), ax - centreX(target)) + std::numbers::pi;
    }

    std::shared_ptr<const InteractiveBodyModel> target_;
};

struct MissionCase {
    int id;
    /// The weapons the player owns on reaching the mission.
    std::vector<int> weapons;
    /// Seconds of play within which the mission must be completed.
    double within;
};

std::ostream& operator<<(std::ostream& out, const MissionCase& c) { return out << "mission" << c.id; }

/// Each mission is played with these seeds of the round's random source: a win by one lucky draw proves little.
std::vector<std::uint64_t> seeds() {
    std::vector<std::uint64_t> out{2, 3, 4};
    // More seeds for a tuning session: MRV_MISSION_SEEDS=20 plays seeds 1 to 20.
    if (const char* more = std::getenv("MRV_MISSION_SEEDS")) {
        out.clear();
        for (std::uint64_t s = 1; s <= std::strtoull(more, nullptr, 10); ++s)
            out.push_back(s);
    }
    return out;
}

// The starting pistol alone through the first three missions; then a Scorpion (the first rewards buy it), an
// Uzi for the cinema and the AK-47 that beating the ship's captain with three stars brings, for the lighthouse.
const std::vector<int> pistol{20}, scorpion{20, 40}, uzi{20, 41}, rifle{20, 41, 50};

class EveryMissionWon : public ::testing::TestWithParam<std::tuple<MissionCase, std::uint64_t>> {
protected:
    const MissionCase& mission() const { return std::get<0>(GetParam()); }

    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(MRV_BINARY_DIR) / "assets/levels/ship/phys.json"))
            GTEST_SKIP() << "the asset build is off";
        MissionPilotAI::enter(ClassRegistry::instance());
        Storage& storage = driver.runtime().storage();
        // A returning player: the lobby opens on the main menu.
        storage.write(std::string(SettingsModel::SLOT),
                      Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
        // The player's save: the shipped first player, with the weapons of this point in the campaign.
        std::ifstream file(std::filesystem::path(MRV_BINARY_DIR) / "assets/user.json");
        Json user = Json::parse(file)["user"];
        Json& owned = user["currentProfile"]["weapons"];
        for (int weaponId : mission().weapons) {
            if (weaponId == 20) continue;
            owned.push_back({{"weaponId", weaponId}, {"equipped", true}, {"rentForever", true}});
        }
        storage.write(CreateMainPlayerModelCommand::SAVE_SLOT, Json{{"snapshot", user}});
        driver.start();
        ASSERT_TRUE(waitFor([&] { return driver.find("mainScreen.missionsBtn") != nullptr; }, 60));
        driver.advance(1);
    }

    /// Runs frames (with the loaders' threads in real time) until the condition holds.
    bool waitFor(const std::function<bool()>& done, int seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver.advance(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    GameContext* game() { return dynamic_cast<GameContext*>(driver.game().engine()->mainContext()->gameContext()); }

    test::GameDriver driver{{.seed = std::get<1>(GetParam())}};
};

TEST_P(EveryMissionWon, ThePilotCompletesTheMissionWithinItsTime) {
    const MissionCase& mission = this->mission();
    const std::uint64_t seed = std::get<1>(GetParam());
    ASSERT_TRUE(driver.tap("mainScreen.missionsBtn"));
    ASSERT_TRUE(waitFor([&] { return driver.find("missionSelection.mission101") != nullptr; }, 10));
    driver.advance(1);
    driver.game().engine()->mainContext()->lobbyContext()->executeCommand(classKey<CreateMissionRoomCommand>(),
                                                                          Json{{"id", mission.id}});
    ASSERT_TRUE(waitFor([&] { return game() && game()->running(); }, 60)) << "the round never ran";
    ASSERT_EQ(driver.game().contextFactory().get<IAppModel>()->currentMapId(), mission.id);
    const WorldRoomModel& room = game()->worldRoomModelImmutable();
    const WorldPhysicsModel& world = game()->worldPhysicsModelImmutable();
    const int userId = driver.game().contextFactory().get<IUserModel>()->id();
    ASSERT_TRUE(waitFor([&] { return world.playerBodyObjectByUserId(userId) != nullptr; }, 30));
    const_cast<PlayerControlViews*>(game()->playerControls())->addBot(*game(), userId, MissionPilotAI::ALIAS);

    constexpr double step = 0.025;
    double t = 0;
    for (; t < mission.within + 30 && game() && !room.missionCompleteData(); t += step)
        driver.advance(step);
    const auto& result = room.missionCompleteData();
    std::string standing;
    if (game())
        for (const auto& prop : world.interactiveBodyObjectList())
            if (prop && prop->isInSpace() && prop->id().rfind("target_", 0) == 0)
                standing += " " + prop->id() + " at " + std::to_string(int(prop->positionX())) + "," +
                            std::to_string(int(prop->positionY()));
    ASSERT_TRUE(result) << "mission " << mission.id << " had no end after " << t << " s; progress "
                        << room.missionProgress() << (standing.empty() ? "" : "; targets standing:") << standing;
    std::cout << "mission " << mission.id << " seed " << seed << ": " << result->stars() << " stars in "
              << result->timeSec() << " s\n";
    RecordProperty("stars", result->stars());
    EXPECT_GE(result->stars(), 1) << "mission " << mission.id << " was lost after " << result->timeSec() << " s";
    EXPECT_LE(result->timeSec(), mission.within) << "mission " << mission.id;
}

INSTANTIATE_TEST_SUITE_P(
    Campaign, EveryMissionWon,
    ::testing::Combine(
        ::testing::Values(MissionCase{101, pistol, 300}, MissionCase{102, pistol, 300}, MissionCase{103, pistol, 360},
                          MissionCase{104, scorpion, 360}, MissionCase{105, scorpion, 420}, MissionCase{106, uzi, 420},
                          MissionCase{107, uzi, 420}, MissionCase{108, uzi, 420}, MissionCase{109, uzi, 480},
                          MissionCase{110, uzi, 480}, MissionCase{111, rifle, 480}, MissionCase{112, rifle, 480},
                          MissionCase{113, rifle, 480}, MissionCase{114, rifle, 540}, MissionCase{115, rifle, 540}),
        ::testing::ValuesIn(seeds())),
    [](const ::testing::TestParamInfo<std::tuple<MissionCase, std::uint64_t>>& info) {
        return "mission" + std::to_string(std::get<0>(info.param).id) + "_seed" +
               std::to_string(std::get<1>(info.param));
    });

} // namespace
} // namespace mrv
