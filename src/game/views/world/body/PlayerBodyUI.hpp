#pragma once
// The fighter view of a fighter this client controls (the local player and the bots it runs): it also
// reports the frame at which a punch lands, and finds the muzzle as if the weapon pointed straight ahead,
// which the player's body needs to tell whether the muzzle is inside the ground.

#include "core/common/Enum.hpp"
#include "game/views/world/body/UserBodyUI.hpp"

namespace mrv {

struct PlayerBodyUIMessage {
    static constexpr MessageType UNARMED_HIT{"UNARMED_HIT"};
};

class PlayerBodyUI : public UserBodyUI {
public:
    PlayerBodyUI();
    ~PlayerBodyUI() override;

protected:
    void addedToStage() override;
    void playUnarmedAnimation() override;
    void calculateFirePointY() override;

private:
    void onPunchProgress();

    bool unarmedHitDispatched_ = false;
};

using IPlayerBodyUI = PlayerBodyUI;

} // namespace mrv
