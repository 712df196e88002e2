#pragma once
// The audio view of the game layer: it turns a running round's events into sounds (shots, reloads,
// punches, throws, hits, deaths, explosions, pickups, multi-kills, flags, round starts and ends, the zero zone,
// level-ups and the health losses of elimination rounds). The own
// fighter's sounds play at full volume; the rest fade with their distance from the middle of the screen.

#include "game/views/mediators/audio/AudioView.hpp"

#include <cstdint>

namespace mrv {

class AbstractSocketCommunicatorModel;
class BodyModel;
class DisplayObjectContainer;
class UserBodyModel;
class UserModel;
class WorldPhysicsModel;
class WorldRoomModel;

class GameAudioView : public AudioView {
public:
    /// Distance in world units over which a sound fades from full volume to nothing.
    static constexpr double hearingRange = 800;

    GameAudioView();
    ~GameAudioView() override;

    /// The volume of a sound at a world point: 1 at the middle of the screen, 0 from 800 units on.
    double getVolume2(double x, double y) const;
    /// Full volume for the own fighter, else the volume at the body.
    double getVolume(const BodyModel& body) const;

protected:
    void initView() override;

private:
    void onReload(IMessage& m);
    void onAttack(IMessage& m);
    void onThrowGrenade(IMessage& m);
    void onUnarmedAttack(IMessage& m);
    void onDamaged(IMessage& m);
    void onKilled(IMessage& m);
    void onExplosiveExplode(IMessage& m);
    void onPropExplode(IMessage& m);
    void onPropDamaged(IMessage& m);
    void onCollect(IMessage& m);
    void onMultiKill(IMessage& m);
    void onHasFlag(IMessage& m);
    void onStateChanged(IMessage& m);
    void levelChanged(IMessage& m);
    void socketResponse();
    const UserBodyModel* fighterOf(IMessage& m) const;
    int randomUpTo(int count) const;

    Autowired<const AbstractSocketCommunicatorModel> socketModel_{this, orElse()};
    Autowired<const UserModel> userModel_{this, orElse()};
    Autowired<const WorldPhysicsModel> worldPhysicsModel_{this, orElse()};
    Autowired<const WorldRoomModel> worldRoomModel_{this, orElse()};
    Autowired<DisplayObjectContainer> worldContainer_{this, "worldContainer", orElse()};
    Autowired<Random> gameRandom_{this, orElse()};
};

using IGameAudioView = GameAudioView;

} // namespace mrv
