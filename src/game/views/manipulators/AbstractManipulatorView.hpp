#pragma once
// The base of every input view and bot controller: a view of the game layer that drives one fighter. It
// knows the connected fighter, owns one action record reused for all its messages (the fighter's
// `userId` and, from views that aim, the `angle`), and sends each action as its input message, bubbling,
// so the game table runs the player commands behind their guards. While the app is locked, actions are
// dropped.

#include "core/mvc/view/View.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class AppModel;
class ManipulatorAction;
class PlayerBodyModel;
class UserModel;
class WorldPhysicsModel;
class WorldRoomModel;

class AbstractManipulatorView : public AbstractView {
public:
    /// Takes the fighter of that user from the world (none yet is allowed) and remembers the id.
    virtual AbstractManipulatorView& connectPlayerById(std::int32_t userId);
    std::int32_t connectedPlayerId() const { return connectedPlayerId_; }

    /// The game layer was shown or hidden; hiding drops the fighter.
    virtual void onContextViewContainerShown() {}
    virtual void onContextViewContainerHidden() { clear(); }
    /// Puts what the view draws or hears touches with on top of the game layer, above the map.
    virtual void moveToLayerTop() {}

    void dispose() override;

protected:
    /// Sends the action's message with the action record, unless the app is locked.
    void sendAction(const ManipulatorAction& action);
    /// Once, when the view first enters the hierarchy: the world update and the app's lock and activity.
    virtual void initialize();
    virtual void onUpdateWorld() {}
    virtual void appLocked() {}
    virtual void appUnlocked() {}
    virtual void appActive() {}
    virtual void appInactive() {}
    /// Drops the fighter.
    virtual void clear();

    void addedToHierarchy() override;

    Json actionData = Json::object();
    std::shared_ptr<const PlayerBodyModel> player_;

    Autowired<const AppModel> appModel{this};
    Autowired<const WorldPhysicsModel> world{this};
    Autowired<const WorldRoomModel> worldRoom{this};
    Autowired<const UserModel> userModel{this, orElse()};

private:
    void onLockChanged();
    void onActiveChanged();

    std::int32_t connectedPlayerId_ = 0;
    bool initialized_ = false;
};

using IManipulatorView = AbstractManipulatorView;

/// Turns a computed angle that is a whole number into a real one, so that it always travels as a real.
double realAngle(double angle);

} // namespace mrv
