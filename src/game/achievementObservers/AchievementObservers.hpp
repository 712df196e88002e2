#pragma once
// The achievements the client judges itself, because only the client sees what they count: jumps in a round and
// a kill with the last bullet of a weapon. An observer watches the local player and, when its condition is met,
// asks the server to unlock the achievement once; the server's achievement update then marks it unlocked.
//
// The observers take their events through `onJump`, `onAttack` and `onKilled`: the game context forwards the
// local fighter's jumping, attacking and dying messages to them.

#include "core/mvc/view/View.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

struct AchievementObserverMessage {
    /// Data: {"id": the achievement id}.
    static constexpr MessageType UNLOCK_ACHIEVEMENT{"UNLOCK_ACHIEVEMENT"};
};

class AbstractAchievementObserver : public AbstractView {
public:
    virtual AbstractAchievementObserver& setAchievementModel(const UserAchievementModel* model);
    const UserAchievementModel* achievementModel() const { return achievementModel_; }
    /// The unlock request has been sent; the observer is idle from then on.
    bool hasUnlocked() const { return unlocked_; }

protected:
    /// Sends UNLOCK_ACHIEVEMENT with the watched achievement's id, once.
    virtual void unlock();

    Autowired<IUserModelImmutable> userModel{this};

private:
    const UserAchievementModel* achievementModel_ = nullptr;
    bool unlocked_ = false;
};

/// Unlocks when the local player has jumped as often as the achievement's target. The count runs for the
/// observer's life, which is one map: it is not reset between rounds.
class AvJumpsPerRound final : public AbstractAchievementObserver {
public:
    AvJumpsPerRound& setAchievementModel(const UserAchievementModel* model) override;
    void onJump();
    int totalJumps() const { return totalJumps_; }

private:
    int totalJumps_ = 0;
    int maxJumps_ = 0;
};

/// Unlocks when the local player's shot with the last bullet of a bullet weapon is followed by a kill of another
/// fighter by the local player. Any kill reported in between ends the wait; the local player's own death never
/// counts, although a death by a health update names the dead player as the killer.
class AvLastBulletKill final : public AbstractAchievementObserver {
public:
    /// The local player attacked: the shot has already been taken from the selected weapon's ammunition.
    void onAttack();
    /// A fighter died; the ids are none (0) when the world has no fighter for them.
    void onKilled(int deadUserId, int killerUserId);
    bool checkIfLastBulletWillKill() const { return checkIfLastBulletWillKill_; }

private:
    bool checkIfLastBulletWillKill_ = false;
};

} // namespace mrv
