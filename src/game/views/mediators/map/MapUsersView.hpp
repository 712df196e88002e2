#pragma once
// Shows the fighters of the running round: a fighter view for every fighter body the world adds, dressed in
// the fighter's skins, on the map objects layer. It updates every view on each world update, hands the
// fighters' component and condition events to their views, computes the fire point in the view and gives it
// back to the body, and reports a player's finished reload and landed punch to the game context. It also
// moves the own fighter's aiming cross on the effects layer.

#include "core/common/Enum.hpp"
#include "game/views/mediators/map/AbstractMapView.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class AimUI;
class PlayerBodyModel;
class PlayerBodyUI;
class SettingsModel;
class UserBodyModel;
class UserBodyUI;
class UserModel;

struct MapUsersViewMessage {
    static constexpr MessageType REFILL_PLAYER_MAGAZINE{"REFILL_PLAYER_MAGAZINE"};
    static constexpr MessageType PLAYER_UNARMED_HIT{"PLAYER_UNARMED_HIT"};
};

class MapUsersView : public AbstractMapView {
public:
    /// Smoothing of a player view's position and aim, in seconds.
    static constexpr double playerTweenDuration = 0.05;

    MapUsersView();
    ~MapUsersView() override;

    void init() override;
    /// Puts every fighter below the other objects of the layer: the players lowest.
    void toBottomLayer();

    const std::vector<std::shared_ptr<UserBodyUI>>& userUIList() const { return userUIList_; }
    const std::vector<std::shared_ptr<UserBodyUI>>& playerUIList() const { return playerUIList_; }
    /// The view of a fighter, players first; null when it has none.
    UserBodyUI* findUserUI(std::int32_t userId) const;

    /// The own fighter's aiming cross; none before the own fighter enters the world or after a clear.
    const AimUI* aimUI() const { return aimUI_.get(); }
    void dispose() override;

protected:
    void clear() override;

private:
    template <typename View>
    std::shared_ptr<UserBodyUI> getUserUI(const UserBodyModel& body, bool player);
    void onUserAdded();
    void onPlayerAdded();
    void onUserRemoved();
    void onPlayerRemoved();
    void remove(std::vector<std::shared_ptr<UserBodyUI>>& list, const UserBodyModel* body);
    void onUpdateWorld();
    void onComponent(IMessage& message);
    void onConditionFlag(IMessage& message);
    void onConditionStatus(IMessage& message);
    void onRespawnProtectionEnd(IMessage& message);
    void send(const MessageType& type, std::int32_t userId);
    void addAimUI(const PlayerBodyModel& body);
    void alternativeControlsChanged();

    Autowired<const UserModel> userModel_{this, orElse()};
    Autowired<const SettingsModel> settingsModel_{this, orElse()};
    std::shared_ptr<AimUI> aimUI_;
    // The own fighter while it is in the world: the cross follows its aim.
    const PlayerBodyModel* mainPlayerModel_ = nullptr;
    std::vector<std::shared_ptr<UserBodyUI>> playerUIList_;
    std::vector<std::shared_ptr<UserBodyUI>> userUIList_;
    Json commandData_ = Json::object();
};

using IMapUsersView = MapUsersView;

} // namespace mrv
