// What a player hears of fists and a snow blaster in a practice round: the player punches a bot standing beside
// it and fires a snow-blaster grenade at the floor, both with the mouse; the mixer starts the punch's hit sound
// and the snow explosion. (The bots fight on meanwhile, so bullets' flesh impacts and plain explosions may be
// heard too.) With MRV_AUDIO_CAPTURE set the round is also written to that file.
#include "game/contexts/game/GameContext.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class RoundSounds : public test::AppFixture {
protected:
    void SetUp() override {
        if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
        makeDriver({.gl = false});
        road->returningPlayer();
        ASSERT_TRUE(road->startToMenu());
        // The soundtrack plays no part here.
        driver->game().contextFactory().get<ISettingsModel>()->setMusic(false);
        ASSERT_TRUE(road->enterPractice(1, 60, "deathmatch"));
        Value assets = driver->game().viewFactory().getInstance(typeKey<const AssetManager>(), {}, "assetManager");
        ASSERT_TRUE(assets.isObject());
        manager = static_cast<const AssetManager*>(assets.asObject().pointer.get());
        myId = me();
        ASSERT_TRUE(waitFor([&] {
            const auto body = world().playerBodyObjectByUserId(myId);
            return body && !body->isDead() && foe() != nullptr;
        })) << "the player and a bot are in the round";
    }

    WorldPhysicsModel& world() { return const_cast<WorldPhysicsModel&>(game()->worldPhysicsModelImmutable()); }
    std::shared_ptr<UserBodyModel> player() { return world().userBodyObjectByUserId(myId); }
    std::shared_ptr<UserBodyModel> foe() {
        for (const auto& [id, body] : world().userBodyModelMapImmutable())
            if (body && id != myId && !body->isDead()) return body;
        return nullptr;
    }

    /// How many times the sounds of that family ("unarmed_hit_" 1 to count) were started.
    int starts(const std::string& family, int count) {
        int total = 0;
        for (int i = 1; i <= count; ++i)
            if (auto sound = soundAsset(*manager, family + std::to_string(i))) total += sound->starts();
        return total;
    }
    int starts(const std::string& id) {
        auto sound = soundAsset(*manager, id);
        return sound ? sound->starts() : 0;
    }

    /// Holds the mouse button over the world point, with the fighter's weapon set each frame, until `done`.
    bool fireAt(const Weapon& weapon, const std::function<Point()>& target, const std::function<bool()>& done) {
        const bool heard = road->playUntil(
            [&] {
                if (done()) return true;
                if (auto body = player(); body && !body->isDead()) body->armed().setCurrentWeapon(&weapon);
                const Point at = target();
                driver->pointer(TouchPhase::Moved, at.x, at.y);
                driver->pointer(TouchPhase::Began, at.x, at.y);
                return false;
            },
            20);
        driver->pointer(TouchPhase::Ended, 0, 0);
        return heard;
    }

    const AssetManager* manager = nullptr;
    int myId = 0;
};

TEST_F(RoundSounds, APunchHitAndASnowBlasterExplosionPlayTheirOwnSounds) {
    ASSERT_NE(soundAsset(*manager, "unarmed_hit_1"), nullptr) << "the round's sounds are loaded";

    // A bot held right in front of the player's fists.
    const Weapon& fists = *Weapon::fromKey("PUNCH");
    const bool punched = fireAt(
        fists,
        [&] {
            auto body = player();
            auto target = foe();
            if (target) {
                const double side = body->rotatableImmutable().isRotatedLeft() ? -25 : 25;
                target->setPositionXY(body->positionX() + side, body->positionY());
                return onStage(target->positionX(), target->positionY() - 40);
            }
            return onStage(body->positionX() + 40, body->positionY() - 40);
        },
        [&] { return starts("unarmed_hit_", 3) > 0; });
    EXPECT_TRUE(punched) << "a punch that lands plays unarmed_hit_n";

    // A snow-blaster grenade at the floor a little ahead: it goes off on touching it.
    const Weapon& blaster = *Weapon::fromKey("SNOW_BLASTER");
    const bool exploded = fireAt(
        blaster,
        [&] {
            auto body = player();
            return onStage(body->positionX() + 120, body->positionY() + 20);
        },
        [&] { return starts("s_explosion_snow_blaster") > 0; });
    EXPECT_TRUE(exploded) << "a snow blaster's explosion plays s_explosion_snow_blaster";
}

} // namespace
} // namespace mrv
