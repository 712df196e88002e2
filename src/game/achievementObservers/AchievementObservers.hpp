#pragma once
// The achievements the client judges itself, because only the client sees what they count: jumps in a round and
// a kill with the last bullet of a weapon. An observer watches the local player and, when its condition is met,
// asks the server to unlock the achievement once; the server's achievement update then marks it unlocked.
//
// An observer is a view of the game context, made once the local player's fighter stands in the world. It listens
// to that fighter's components, and a view of the game context hears every fighter's death. A user without a
// fighter (a spectator) gets observers that listen to nothing.

#include "core/mvc/view/View.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

class PlayerBodyModel;
class WorldPhysicsModel;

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

    /// Looks up the local player's fighter; subclasses call it first and listen only when there is one.
    void init() override;
    void dispose() override;

protected:
    /// Sends UNLOCK_ACHIEVEMENT with the watched achievement's id, once.
    virtual void unlock();
    /// The local player's fighter, or null.
    const PlayerBodyModel* playerBody() const { return playerBody_.get(); }

    Autowired<IUserModelImmutable> userModel{this};
    Autowired<const WorldPhysicsModel> physicsModel{this, orElse()};

private:
    const UserAchievementModel* achievementModel_ = nullptr;
    std::shared_ptr<const PlayerBodyModel> playerBody_;
    bool unlocked_ = false;
};

/// Unlocks when the local player has jumped as often as the achievement's target. The count runs for the
/// observer's life, which is one map: it is not reset between rounds.
class AvJumpsPerRound final : public AbstractAchievementObserver {
public:
    AvJumpsPerRound& setAchievementModel(const UserAchievementModel* model) override;
    void init() override;
    void dispose() override;
    void onJump();
    int totalJumps() const { return totalJumps_; }

private:
    void stopListening();

    bool listening_ = false;
    int totalJumps_ = 0;
    int maxJumps_ = 0;
};

/// Unlocks when the local player's shot with the last bullet of a bullet weapon is followed by a kill by the local
/// player. Any kill reported in between ends the wait. The fighter killed may be the local player: a death by a
/// health update names the dead player as the killer, and counts.
class AvLastBulletKill final : public AbstractAchievementObserver {
public:
    void init() override;
    void dispose() override;
    /// The local player attacked: the shot has already been taken from the selected weapon's ammunition.
    void onAttack();
    /// A fighter died; the ids are none (0) when the world has no fighter for them.
    void onKilled(int deadUserId, int killerUserId);
    bool checkIfLastBulletWillKill() const { return checkIfLastBulletWillKill_; }

private:
    void onKilledMessage(IMessage& message);
    void stopListening();

    bool listening_ = false;
    bool checkIfLastBulletWillKill_ = false;
};

} // namespace mrv
