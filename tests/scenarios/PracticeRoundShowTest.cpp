// A practice round of six fighters in the real application, drawn offscreen and heard through the mixer's
// capture: name tags over every fighter, damage and heal numbers, a reward label, chat clouds, tracers, blood
// and a rocket's smoke trail; the pictures go to the pictures folder, and the captured sound must have its shots
// and hits where they were fired and never clip. The busiest frame stays within its draw calls.
#include "game/contexts/MainContext.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/utils/PopulateUserUtils.hpp"
#include "platform/display/Painter.hpp"
#include "support/AppFixture.hpp"
#include "support/CapturedSound.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace mrv {
namespace {

namespace fs = std::filesystem;

struct WindowSize {
    int width, height;
};

class PracticeRoundShow : public test::AppFixtureOf<::testing::TestWithParam<WindowSize>> {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        fs::create_directories(test::PlatformDriver::picturesFolder());
        size = std::to_string(GetParam().width);
        wav = test::PlatformDriver::picturesFolder() / ("practice-round-" + size + ".wav");
        fs::remove(wav);
        ::setenv("MRV_AUDIO_CAPTURE", wav.c_str(), 1);
        test::PlatformDriver::Options options;
        options.gl = std::getenv("MRV_NO_GL") == nullptr;
        options.width = GetParam().width;
        options.height = GetParam().height;
        makeDriver(options);
        ::unsetenv("MRV_AUDIO_CAPTURE");
        startToLobby();
        if (HasFatalFailure()) return;
        AppFactory& contexts = driver->game().contextFactory();
        // The round's soundtrack would hide the onsets of the shots that the test listens for.
        contexts.get<ISettingsModel>()->setMusic(false);
        me = contexts.get<IUserModel>()->id();
    }

    /// Frames at the round's pace in real time too, so that the mixer hears them when they happen.
    void live(double seconds) {
        const int n = int(seconds * 40);
        for (int i = 0; i < n; ++i) {
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }

    WorldRoomModel& room() { return const_cast<WorldRoomModel&>(game()->worldRoomModelImmutable()); }
    WorldPhysicsModel& world() { return const_cast<WorldPhysicsModel&>(game()->worldPhysicsModelImmutable()); }
    std::shared_ptr<UserBodyModel> body(int id) { return world().userBodyObjectByUserId(id); }
    ConditionModel& condition(int id) {
        return const_cast<RoomUserModel*>(room().getUserByIdImmutable(id))->conditionModel();
    }

    void enterWithSix() {
        // A returning player with a rifle and a pistol.
        AppFactory& contexts = driver->game().contextFactory();
        Json record = Json::parse(R"({"id": 1, "level": 3, "weaponId": 50, "weaponsSlots": 3,
            "weapons": [{"weaponId": 50, "equipped": true}, {"weaponId": 20, "equipped": true}]})");
        PopulateUserUtils::populateWithMissingItems(&record, *contexts.get<IGameItemsSpecModel>());
        contexts.get<IUserModel>()->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
        me = contexts.get<IUserModel>()->id();
        app->setSelectedMod(&Mod::ARENA_SP);
        driver->game().contextFactory().get<ILobbyRoomModel>()->setMapId(1);
        app->setCurrentMapId(1);
        ASSERT_TRUE(waitFor(
            [&] {
                GameContext* g = game();
                return g && g->levelResourcesModel() && g->levelResourcesModel()->assetsBundle();
            },
            60));
        me = driver->game().contextFactory().get<IUserModel>()->id();
        const char* nicks[] = {"me", "Rook", "Vexa", "Bolt", "Mira", "Tank"};
        Json users = Json::array();
        for (int i = 0; i < 6; ++i)
            users.push_back({{"id", i == 0 ? me : 900 + i},
                             {"nickname", nicks[i]},
                             {"team", i % 2 == 0 ? 1 : 2},
                             {"health", 100},
                             {"maxHealth", 100},
                             {"armor", 40},
                             {"maxArmor", 50},
                             {"transform", {{"x", 980 + 75 * i}, {"y", 1040}}}});
        room().setSelectedMod(&Mod::ARENA_SP);
        room().setData(
            WorldRoomVo(Json{{"id", 1}, {"mapId", 1}, {"gameType", 2}, {"maxUserCount", 6}, {"roomUsers", users}}), me);
        ASSERT_TRUE(game()->running());
        // The room-data request's lock, which its answer would have released.
        app->setLocked(false);
        for (int i = 0; i < 6; ++i) {
            auto fighter = body(i == 0 ? me : 900 + i);
            ASSERT_TRUE(fighter) << i;
            fighter->dying().setIsDead(false);
            fighter->armed().setCurrentWeapon(Weapon::fromKey(i % 3 == 0 ? "AK47" : "TT"));
        }
    }

    /// A shot of one fighter at another: the tracer, the shot's sound, then the hit's damage.
    void shoot(int from, int at, int damage, bool critical = false) {
        shotTimes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
        auto shooter = body(from), victim = body(at);
        const double angle = std::atan2(victim->positionY() - 30 - (shooter->positionY() - 30),
                                        victim->positionX() - shooter->positionX());
        shooter->attackable().pushAttack(victim->positionX(), victim->positionY() - 30, angle);
        shooter->attackable().implementAttack();
        condition(at).setLatestHitIsCritical(critical);
        condition(at).setHealth(condition(at).health() - damage);
        victim->suffering().setIsDamaged(nullptr, victim->positionX(), victim->positionY() - 30, nullptr, angle,
                                         shooter, damage, critical);
    }

    fs::path wav;
    std::string size;
    std::vector<double> shotTimes;
    int me = 0;
};

/// The starts of loud sounds, in seconds: a 10 ms window above the threshold after at least 150 ms below it.
std::vector<double> onsets(const std::vector<std::int16_t>& samples, int threshold) {
    const std::size_t window = 441 * 2;
    std::vector<double> out;
    std::size_t quiet = 15;
    for (std::size_t i = 0; i + window <= samples.size(); i += window) {
        int peak = 0;
        for (std::size_t j = i; j < i + window; ++j)
            peak = std::max(peak, std::abs(int(samples[j])));
        if (peak >= threshold) {
            if (quiet >= 15) out.push_back(double(i) / (44100.0 * 2));
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return out;
}

TEST_P(PracticeRoundShow, SixFightersWithTagsNumbersCloudsAndEffectsAreSeenAndHeard) {
    enterWithSix();
    EXPECT_EQ(driver->runtime().frameRate(), 40) << "rounds run at 40 frames a second";
    live(1.0);
    // 1.0 s: the own fighter fires at a foe; 1.5 s: a foe answers with a critical hit; 2.0 s: a heal and a reward.
    shoot(me, 901, 18);
    live(0.5);
    shoot(903, me, 30, true);
    live(0.5);
    condition(me).setHealth(condition(me).health() + 12);
    condition(me).setSilver(condition(me).silver() + 25, false);
    body(902)->chatting().chat("<b>cover me!</b> going left");
    body(905)->chatting().chat(":woohoo:");
    // A rocket on its way, trailing smoke.
    if (auto rocket = world().idleExplosiveBodyModel()) {
        auto shooter = body(904);
        rocket->setPositionXY(shooter->positionX() + 20, shooter->positionY() - 40);
        rocket->setWeapon(Weapon::fromKey("BAZOOKA"));
        rocket->setImpulse(0, 0, -0.5, 120);
        world().addExplosiveBodyObjectToSpace(*rocket);
    }
    shoot(905, 904, 22);
    live(0.2);
    // Six fighters with their tags, numbers, clouds, tracers and smoke over the level and the HUD.
    driver->runtime().painter().renderStage(driver->stage());
    // A back end that samples one texture a batch (a software rasteriser) breaks batches at every page.
    const Painter& painter = driver->runtime().painter();
    EXPECT_LE(painter.drawCalls(), painter.batchTextureLimit() > 1 ? 30 : 48) << "a round frame's draw calls";
    if (driver->hasGl()) {
        EXPECT_TRUE(driver->savePng(test::PlatformDriver::picturesFolder() / ("practice-round-" + size + ".png")));
    }
    live(1.3);

    app->clearCurrentMap();
    ASSERT_TRUE(waitFor([&] { return app->currentMapId() == 0 && !game()->parent(); }, 20));
    EXPECT_EQ(driver->runtime().frameRate(), 60) << "and the lobby at 60";
    driver.reset(); // writes the captured sound

    const auto samples = test::readWav(wav);
    ASSERT_GT(samples.size(), 44100u * 2) << "a few seconds were captured";
    std::int16_t peak = 0;
    for (std::int16_t s : samples)
        peak = std::max<std::int16_t>(peak, std::int16_t(std::abs(int(s))));
    EXPECT_LT(peak, 32767) << "the mix never clips";
    EXPECT_GT(peak, 1000) << "the shots are heard";
    // The volleys are heard as far apart as they were fired (about half a second).
    const auto starts = onsets(samples, 4000);
    ASSERT_GE(starts.size(), 3u);
    ASSERT_GE(shotTimes.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], shotTimes[1] - shotTimes[0], 0.06);
    EXPECT_NEAR(starts[2] - starts[1], shotTimes[2] - shotTimes[1], 0.06);
}

INSTANTIATE_TEST_SUITE_P(Windows, PracticeRoundShow, ::testing::Values(WindowSize{960, 540}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace mrv
