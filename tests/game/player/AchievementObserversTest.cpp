/*
 * Sends jumps, shots and deaths to two achievement observers and collects the ids they report as
 * unlocked. The user record lists achievement 26 before 17, and the tests pick an achievement
 * model by that position, 0 or 1. An observer receives its model before any event reaches it, and
 * its unlock messages land in one list shared by the whole test, which is emptied between cases.
 */
#include "game/achievementObservers/AchievementObservers.hpp"
#include "game/player/PlayerFixture.hpp"

namespace mrv {
namespace {

using testing_player::parse;

class Observers : public testing_player::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        user = build<UserModel>();
        Json record = parse(R"({"id": 7, "achievements": [{"achievementId": 26}, {"achievementId": 17}]})");
        record["currentProfile"] = parse(testing_player::profileRecord);
        // The profile is completed in place before UserVo is built from the record, and it needs
        // the catalogue that the base set-up has just filled.
        PopulateUserUtils::populateWithMissingItems(&record["currentProfile"], *catalogue);
        user->setData(UserVo(record));
        factory->mapObject<IUserModelImmutable>(user);
    }
    template <typename T>
    std::shared_ptr<T> observer(int achievementListIndex) {
        auto o = build<T>();
        o->setAchievementModel(user->achievementListImmutable()[achievementListIndex].get());
        o->addMessageListener(AchievementObserverMessage::UNLOCK_ACHIEVEMENT,
                              [this](IMessage& m) { unlocks.push_back(m.data().asJson()["id"]); });
        return o;
    }
    /// Fires the selected weapon until `left` bullets remain.
    void shootDownTo(int weaponId, int left) {
        user->currentProfile()->setSelectedWeaponById(weaponId);
        ProfileWeaponModel* w = user->currentProfile()->selectedWeaponModel();
        // One attack spends the extra bullet: for `left` 0 the total is set to 1 and the shot
        // empties the weapon.
        w->setTotalAmmo(left + 1);
        w->attack();
    }

    std::shared_ptr<UserModel> user;
    std::vector<int> unlocks;
};

TEST_F(Observers, JumpsUnlockOnceAtTheTarget) {
    auto jumps = observer<AvJumpsPerRound>(0);
    for (int i = 0; i < 4; ++i)
        jumps->onJump();
    EXPECT_EQ(unlocks, (std::vector<int>{26})) << "the third of a target of 3, and never again";

    // The spec belongs to this test's own catalogue, so the change does not reach other tests. It
    // must come before the new observer is built and sent jumps.
    catalogue->getAchievementSpecById(26)->setTargetValue(0);
    unlocks.clear();
    auto never = observer<AvJumpsPerRound>(0);
    for (int i = 0; i < 5; ++i)
        never->onJump();
    EXPECT_TRUE(unlocks.empty()) << "a target of 0 is never reached";
}

TEST_F(Observers, LastBulletKill) {
    struct Row {
        const char* what;
        int weapon, left, dead, killer;
        bool unlocks;
    };
    const Row rows[] = {
        {"last pistol bullet, then the player's kill", 20, 0, 9, 7, true},
        {"a bullet left", 20, 1, 9, 7, false},
        {"someone else's kill", 20, 0, 9, 8, false},
        {"a killer without a fighter", 20, 0, 9, 0, false},
        {"the player's own death by a health update after the last bullet", 20, 0, 7, 7, true},
    };
    for (const Row& r : rows) {
        unlocks.clear();
        auto o = observer<AvLastBulletKill>(1);
        shootDownTo(r.weapon, r.left);
        o->onAttack();
        // Id 7 is the user's own id from the record, so a row with killer 7 is the player's kill.
        o->onKilled(r.dead, r.killer);
        EXPECT_EQ(!unlocks.empty(), r.unlocks) << r.what;
    }

    // Another death first ends the wait: the player's kill that follows does not count.
    unlocks.clear();
    auto o = observer<AvLastBulletKill>(1);
    shootDownTo(20, 0);
    o->onAttack();
    o->onKilled(9, 8);
    o->onKilled(10, 7);
    EXPECT_TRUE(unlocks.empty());

    // A weapon with an attack type never sets the wait.
    user->currentProfile()->equipWeapon(100);
    shootDownTo(100, 0);
    o->onAttack();
    EXPECT_FALSE(o->checkIfLastBulletWillKill());

    // The same observer now gets two full shot-and-kill rounds, and the second must add nothing.
    shootDownTo(20, 0);
    o->onAttack();
    o->onKilled(9, 7);
    o->onAttack();
    o->onKilled(9, 7);
    EXPECT_EQ(unlocks, (std::vector<int>{17})) << "once";
}

} // namespace
} // namespace mrv
