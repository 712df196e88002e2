#pragma once
// Beats time for a running round: while started, every frame with elapsed time sends UPDATE_WORLD, which
// the game context answers by stepping the world before every view of the round follows it. It also
// re-sends the state of this client's fighters to the game server, one fighter a frame after every 80
// frames, and asks for another bot two seconds after the room last changed with room to spare.

#include "core/factory/TypeKey.hpp"
#include "game/views/GameView.hpp"
#include "platform/display/FrameClock.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class WorldPhysicsModel;
class WorldRoomModel;

/// The data of SYNC_PLAYER_POSITION: the fighter's user id and the NOTIFY action; one record, reused by every send.
struct SyncPlayerPositionVo final : PropertySource {
    int userId = 0;
    int actionId = 0;
    void describeProperties(PropertyVisitor& visitor) const override;
};

class WorldView : public GameView, public Animatable {
public:
    static constexpr int WORLD_STEPS_BEFORE_SENDING_PLAYER_SYNC_POSITION = 80;
    /// The id of the server's NOTIFY action, which carries a re-sent fighter state.
    static constexpr int notifyActionId = 12;
    static constexpr double createBotDelay = 2.0;

    WorldView();
    ~WorldView() override;

    /// Puts the beat on the shared clock (once); the game context calls it when a round starts.
    WorldView& start();
    /// Takes the beat and a pending bot request off the clock.
    void stop();
    void advanceTime(double time) override;

    bool isStarted() const;
    int worldStepsCount() const { return worldStepsCount_; }
    int syncPlayerIndex() const { return syncPlayerIndex_; }

    /// Run when the game layer is hidden and on dispose: the round's beat ends.
    void clear() override;

protected:
    void initView() override;

private:
    void onRoomChanged();
    void createBot();

    Autowired<const WorldPhysicsModel> worldPhysicsModel_{this};
    Autowired<const WorldRoomModel> worldRoomModel_{this};

    int worldStepsCount_ = 0;
    int syncPlayerIndex_ = 0;
    DelayedCall createBotDelayedCall_;
    std::shared_ptr<SyncPlayerPositionVo> syncPayload_ = std::make_shared<SyncPlayerPositionVo>();
};

using IWorldView = WorldView;

} // namespace mrv
