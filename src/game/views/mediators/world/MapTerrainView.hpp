#pragma once
// Builds a level's static display (sky, parallax layers, back and front terrain with the ground's
// decoration, and the three shared world containers between the terrains) and decides where the player
// looks: ahead of the followed fighter in the direction of its aim, or on its ragdoll's torso once it is
// dead. It owns the main camera over the world container and one camera per parallax layer, and shakes the
// main camera when something explodes near the focus.

#include "devkit/geom/Ellipse.hpp"
#include "game/views/GameView.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>
#include <vector>

namespace mrv {

class AppModel;
class AssetManager;
class BodyModel;
class Camera;
class ContextViewContainer;
class DisplayObject;
class DisplayObjectContainer;
class Stage;
class TimelineClip;
class TimelineClipBundle;
class UserBodyModel;
class UserModel;
class WorldPhysicsModel;
class WorldRoomModel;

class MapTerrainView : public GameView {
public:
    /// Time the camera takes to ease toward a new focus; also that of every parallax layer.
    static constexpr double cameraTransitionTime = 0.3;
    static constexpr double explosionShakeAmplitude = 30;
    static constexpr double explosionShakeReach = 500;
    /// In elimination, how long the camera stays on a fallen fighter before it moves to a living teammate.
    static constexpr double spectateFriendDelay = 0.5;

    MapTerrainView();
    ~MapTerrainView() override;

    /// Builds the round's display from the level's clip bundle and asset manager.
    MapTerrainView& createMapAssets(const TimelineClipBundle& levelBundle, const AssetManager* levelAssets);
    /// The back terrain's bounds in the world container's coordinates: the extent of the world.
    Rect worldBounds() const;
    Camera* camera() const { return mainCamera_.get(); }
    std::weak_ptr<Camera> sharedCamera() const { return mainCamera_; }
    /// Scales the world to the stage and sizes the viewports and the look-ahead.
    void onStageResize();
    /// Moves the cameras toward the focus; run on every world update.
    void updateCamera();
    /// Shakes the main camera for an explosion at a world point, the harder the nearer the focus.
    void explosionAt(double x, double y);
    /// The fighter followed, or null.
    const UserBodyModel* focusedUserBodyModel() const { return focused_.get(); }
    void follow(std::shared_ptr<const UserBodyModel> body);
    const geom::Ellipse& overviewEllipse() const { return overviewEllipse_; }
    const std::vector<std::shared_ptr<Camera>>& parallaxCameras() const { return parallaxCameraList_; }

    void clear() override;
    void dispose() override;

protected:
    void initView() override;
    void onContextViewContainerShown() override;

private:
    /// A camera from the UI factory that eases over `target` within the bounds of `watchBoundsOf` (the
    /// target's own when null).
    std::shared_ptr<Camera> makeCamera(std::shared_ptr<DisplayObject> target,
                                       std::shared_ptr<DisplayObject> watchBoundsOf) const;
    void changeFocusedUser();
    void updateRagDollTorsoRef();
    void updateOverviewEllipseSize();
    void onBodyAdded();
    void onUserRemoved();
    void onPlayerRemoved();
    void onUpdateWorld() { updateCamera(); }
    void onExplosiveExplode(IMessage& message);
    void onPropExplode(IMessage& message);
    void isDeadChanged(IMessage& message);
    void spectateFriendUser();

    Autowired<const AppModel> appModel_{this, orElse()};
    Autowired<const UserModel> userModel_{this, orElse()};
    Autowired<const WorldPhysicsModel> worldPhysicsModel_{this};
    Autowired<const WorldRoomModel> worldRoomModel_{this, orElse()};
    Autowired<DisplayObjectContainer> worldContainer_{this, "worldContainer"};
    Autowired<DisplayObjectContainer> mapObjectsContainer_{this, "mapObjectsContainer"};
    Autowired<DisplayObjectContainer> mapItemsContainer_{this, "mapItemsContainer"};
    Autowired<DisplayObjectContainer> effectsContainer_{this, "effectsContainer"};

    std::shared_ptr<TimelineClip> mapFront_, mapBack_;
    std::shared_ptr<DisplayObject> mapFrontCanvas_, mapBackCanvas_, mapBgCanvas_;
    std::shared_ptr<Camera> mainCamera_;
    std::shared_ptr<const BodyModel> focusedUserRagDollModelTorso_;
    std::shared_ptr<const UserBodyModel> focused_;
    std::vector<std::shared_ptr<TimelineClip>> parallaxElementList_;
    std::shared_ptr<TimelineClip> parallaxHolder_;
    std::vector<std::shared_ptr<Camera>> parallaxCameraList_;
    geom::Ellipse overviewEllipse_{0, 0, 100, 100};
    int viewDistance_ = 0;
    bool viewDistanceKnown_ = false;
    Listener resizeListener_;
    bool listensToDeaths_ = false;
    /// The user whose death started the pending friend switch.
    int spectateFriendUserId_ = 0;
    DelayedCall spectateFriendDelayedCall_{spectateFriendDelay, [this] { spectateFriendUser(); }};
};

using IMapTerrainView = MapTerrainView;

} // namespace mrv
