/*
 * Builds a level's layers and keeps them framed on one body of the world. createMapAssets stacks
 * the sky, the parallax layers and the world container, and makes a camera for the world and one
 * for each layer. updateCamera works out the main focus first and derives the layers' focus from
 * it. The followed body, focused_, is shared state: messages about bodies added or removed and
 * about deaths may change it, and a weapon change resizes the ellipse around it. Once that body is
 * dead, its ragdoll's torso takes its place. clear takes the level down again.
 */
#include "game/views/mediators/world/MapTerrainView.hpp"

#include "core/factory/AppFactory.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveExplosive.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/models/world/shape/ShapeModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/debug/PhysDebugUtils.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/ui/containers/ConstantSizeUIContainer.hpp"
#include "game/views/world/camera/Camera.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mrv {

MapTerrainView::MapTerrainView() = default;

MapTerrainView::~MapTerrainView() = default;

void MapTerrainView::initView() {
    GameView::initView();
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &MapTerrainView::onUpdateWorld);
    addMessageListener(WorldPhysicsModelMessage::USER_ADDED, this, &MapTerrainView::onBodyAdded);
    addMessageListener(WorldPhysicsModelMessage::PLAYER_ADDED, this, &MapTerrainView::onBodyAdded);
    addMessageListener(WorldPhysicsModelMessage::USER_REMOVED, this, &MapTerrainView::onUserRemoved);
    addMessageListener(WorldPhysicsModelMessage::PLAYER_REMOVED, this, &MapTerrainView::onPlayerRemoved);
    // The armed weapon decides the view distance, so a change of weapon changes how far the camera
    // may look ahead.
    addMessageListener(PlayerArmedMessage::WEAPON_CHANGED, this, &MapTerrainView::updateOverviewEllipseSize);
    addMessageListener(ExplosiveMessage::EXPLODE, this, &MapTerrainView::onExplosiveExplode);
    addMessageListener(InteractiveExplosiveMessage::EXPLODE, this, &MapTerrainView::onPropExplode);
}

void MapTerrainView::onExplosiveExplode(IMessage& message) {
    // The sender is the explosive component, and the place comes from the body it controls. A
    // target of another type, or one without a body, is ignored.
    const auto* explosive = dynamic_cast<const Explosive*>(message.target());
    if (const auto* body = explosive ? explosive->controllableObjectImmutable() : nullptr)
        explosionAt(body->positionX(), body->positionY());
}

void MapTerrainView::onPropExplode(IMessage& message) {
    // Props explode through a component of a different type, which is why they need a handler and
    // a cast of their own.
    const auto* explosive = dynamic_cast<const InteractiveExplosive*>(message.target());
    if (const auto* body = explosive ? explosive->controllableObjectImmutable() : nullptr)
        explosionAt(body->positionX(), body->positionY());
}

// Call clear before building another level: the parallax lists are appended to here, not replaced.
MapTerrainView& MapTerrainView::createMapAssets(const TimelineClipBundle& levelBundle,
                                                const AssetManager* levelAssets) {
    const auto* mapSpec = worldRoomModel_ ? worldRoomModel_->mapSpec().get() : nullptr;
    // Skins are on unless a map spec says otherwise, so a missing room or spec also gives the
    // skinned level.
    const bool skins = !(mapSpec && mapSpec->skinDisabled());
    const auto& ground = worldPhysicsModel_->groundBodyObject();
    if (skins) {
        mapFront_ = levelBundle.getNewClip("mapfront");
        mapBack_ = levelBundle.getNewClip("mapback");
        mapFrontCanvas_ = mapFront_->canvasPtr();
        mapBackCanvas_ = mapBack_->canvasPtr();
        std::shared_ptr<Texture> sky = levelAssets ? levelAssets->texture("levelBg") : nullptr;
        if (sky) {
            auto image = std::make_shared<Image>(sky);
            // The sky is the hindmost layer with nothing of the map behind it, so it needs no
            // blending.
            image->setBlendMode(BlendMode::None);
            mapBgCanvas_ = image;
        } else {
            log("MapTerrainView", "The level has no sky picture");
            // An empty container stands in for the picture, so the code below and onStageResize
            // need no case of their own for a level without a sky.
            mapBgCanvas_ = std::make_shared<DisplayObjectContainer>();
        }
    } else {
        mapFrontCanvas_ = std::make_shared<DisplayObjectContainer>();
        mapBgCanvas_ = std::make_shared<DisplayObjectContainer>();
        static const std::vector<std::shared_ptr<const ShapeModel>> none;
        // Without skins the ground's physics shapes are drawn as the back terrain. Some canvas has
        // to be there, because the world bounds, the main camera's limits and the parallax ratios
        // are all taken from it. mapFront_ and mapBack_ stay null in this case.
        mapBackCanvas_ = PhysDebugUtils::getSkin(ground ? ground->shapeObjectListImmutable() : none);
    }
    mapBgCanvas_->setTouchable(false);

    // The order is from back to front: the back terrain, then items, objects and effects, and the
    // front terrain over them all.
    DisplayObjectContainer& world = *worldContainer_;
    for (const auto& child :
         {mapBackCanvas_, std::shared_ptr<DisplayObject>(mapItemsContainer_->shared_from_this()),
          mapObjectsContainer_->shared_from_this(), effectsContainer_->shared_from_this(), mapFrontCanvas_})
        world.addChild(child);
    container().canvas().addChild(mapBgCanvas_);
    // The sky and the parallax layers are drawn only where the back terrain's solid art leaves them in sight; its
    // pictures are taken before the decorations join it.
    if (skins) container().canvas().setOccluder(mapBackCanvas_);

    if (skins && ground) {
        for (const auto& shape : ground->shapeObjectListImmutable()) {
            if (!shape || shape->skinId().empty()) continue;
            // A clip that cannot be made costs only its own decoration; the loop goes on and the
            // level is still built.
            try {
                auto decoration = levelBundle.getNewClip(shape->skinId());
                decoration->canvas().setPosition(shape->skinX(), shape->skinY());
                // As a child of the back terrain, the decoration moves and scales with it and lies
                // below the items, objects and effects.
                mapBack_->addChild(decoration);
            } catch (const std::exception& e) {
                log("MapTerrainView", "No decoration clip {}: {}", shape->skinId(), e.what());
            }
        }
    }

    std::shared_ptr<TimelineClip> parallax;
    try {
        parallax = levelBundle.getNewClip("mapparallax");
    } catch (const std::exception&) {
        parallax.reset(); // a level without parallax
    }
    if (parallax) {
        // Keep the clip's own order of children: the farthest layer first.
        std::vector<std::shared_ptr<TimelineClip>> layers;
        // The clips come paired with their names, and that order need not be the drawing order, so
        // they are sorted by child index afterwards.
        if (const auto* clips = parallax->allClips())
            for (const auto& [name, clip] : *clips)
                layers.push_back(clip);
        auto& movie = parallax->canvas();
        // The indexes are those within the parallax clip, so they have to be read before the loop
        // below puts the layers on another canvas.
        std::sort(layers.begin(), layers.end(), [&movie](const auto& a, const auto& b) {
            const auto* m = dynamic_cast<const DisplayObjectContainer*>(&movie);
            return m && m->childIndex(&a->canvas()) < m->childIndex(&b->canvas());
        });
        for (const auto& layer : layers) {
            parallaxElementList_.push_back(layer);
            // The layer's own bounds limit its scrolling.
            parallaxCameraList_.push_back(makeCamera(layer->canvasPtr(), nullptr));
            container().canvas().addChild(layer->canvasPtr());
        }
        parallaxHolder_ = parallax; // holds the layers' clips and disposes them with itself
    }
    // Added after the sky and the parallax layers, the world is drawn over them.
    container().canvas().addChild(worldContainer_->shared_from_this());
    // The limits come from the back terrain and not from the whole world container, so a body or
    // an effect that strays outside the terrain does not widen them.
    mainCamera_ = makeCamera(worldContainer_->shared_from_this(), mapBackCanvas_);
    // Has to come last, since it sets the scale and the viewports of the sky, the layers and the
    // cameras made above.
    onStageResize();
    return *this;
}

std::shared_ptr<Camera> MapTerrainView::makeCamera(std::shared_ptr<DisplayObject> target,
                                                   std::shared_ptr<DisplayObject> watchBoundsOf) const {
    // The arguments are passed by position, so their order must match what the camera's
    // constructor expects.
    ConstructorArgs args{Value::of<DisplayObject>(std::move(target)), cameraTransitionTime,
                         Value::of<DisplayObject>(std::move(watchBoundsOf)), true};
    auto camera = uiFactory->getInstance(classKey<ICamera>(), args).get<ICamera>();
    // Failing here means that callers can use the returned camera without testing it.
    if (!camera) throw std::logic_error("The UI factory makes no camera");
    return camera;
}

// Measured in the world container's coordinates, so the container's own scale for the stage does
// not enter. The result is an empty rectangle before a map is built and after clear.
Rect MapTerrainView::worldBounds() const {
    if (!mapBackCanvas_) return {};
    return mapBackCanvas_->bounds(worldContainer_.get());
}

void MapTerrainView::onStageResize() {
    const Stage* stage = container().canvas().stage();
    // Until the view is on a stage the client size stands in for it, which makes the scale 1.
    const double width = stage ? stage->stageWidth() : double(*clientWidth);
    const double height = stage ? stage->stageHeight() : double(*clientHeight);
    const double sx = width / double(*clientWidth), sy = height / double(*clientHeight);
    // The larger ratio wins, so the picture covers the whole stage and the surplus is cut off
    // instead of leaving empty strips. For a client size of 1000 by 500 on a stage of 1200 by 800
    // the ratios are 1.2 and 1.6; the scale is 1.6 and the sky becomes 1600 by 800, 400 wider than
    // the stage.
    const double scale = sy > sx ? sy : sx;
    worldContainer_->setScale(scale);
    if (mapBgCanvas_) {
        mapBgCanvas_->setWidth(double(*clientWidth) * scale);
        mapBgCanvas_->setHeight(double(*clientHeight) * scale);
    }
    for (auto& camera : parallaxCameraList_) {
        camera->container()->setScale(scale);
        camera->updateViewport(0, 0, width, height);
    }
    if (mainCamera_) mainCamera_->updateViewport(0, 0, width, height);
    // The ellipse is measured in world units and so depends on the scale set above.
    updateOverviewEllipseSize();
}

void MapTerrainView::updateOverviewEllipseSize() {
    if (!focused_) return;
    // With no weapon in hand the last known distance stays in force. Before any weapon has been
    // seen there is no distance, and the ellipse is left alone.
    if (const Weapon* weapon = focused_->armedImmutable().currentWeapon()) {
        viewDistance_ = weapon->category().viewDistance();
        viewDistanceKnown_ = true;
    }
    if (!viewDistanceKnown_) return;
    const Stage* stage = container().canvas().stage();
    const double width = stage ? stage->stageWidth() : double(*clientWidth);
    const double height = stage ? stage->stageHeight() : double(*clientHeight);
    // Dividing by the scale turns stage pixels into world units, and the view distance is a
    // percentage of that. A stage 1600 wide at scale 1.6 shows 1000 units, and a distance of 40
    // gives an ellipse 400 wide.
    overviewEllipse_.setWidth(width / worldContainer_->scaleX() * viewDistance_ / 100);
    overviewEllipse_.setHeight(height / worldContainer_->scaleY() * viewDistance_ / 100);
}

void MapTerrainView::updateCamera() {
    if (appModel_ && appModel_->locked()) return;
    if (!focused_ || !mainCamera_) return;
    Point focus;
    // The focus has three sources: a point on the ellipse around a living body, the torso of a
    // dead one, or, if there is no torso, the camera's last focus, so that the picture does not
    // jump.
    if (!focused_->dyingImmutable().isDead()) {
        overviewEllipse_.setCenterXY(focused_->worldCenterOfMassX(), focused_->worldCenterOfMassY());
        // The look leads the fighter in the direction of its aim.
        focus = overviewEllipse_.getPointOfRads(focused_->armedImmutable().aimAngle());
        mainCamera_->setFocusPoint(focus.x, focus.y);
    } else if (focusedUserRagDollModelTorso_) {
        focus = {focusedUserRagDollModelTorso_->positionX(), focusedUserRagDollModelTorso_->positionY()};
        mainCamera_->setFocusPoint(focus.x, focus.y);
    } else if (auto point = mainCamera_->focusPoint()) {
        focus = *point;
    }
    // Taken in the terrain's own coordinates, so the world's scale is not part of it; the layers'
    // scale is divided out separately below.
    const Rect terrain = mapBackCanvas_ ? mapBackCanvas_->bounds(mapBackCanvas_.get()) : Rect{};
    for (std::size_t i = 0; i < parallaxCameraList_.size(); ++i) {
        DisplayObject& layer = *parallaxCameraList_[i]->container();
        // The sizes are divisors further down. Testing with !(size > 0) turns away NaN as well as
        // zero and negative values.
        const double layerWidth = layer.width(), layerHeight = layer.height();
        // A layer or terrain without size has no place to scroll to.
        if (!(layerWidth > 0) || !(layerHeight > 0) || !(terrain.width > 0) || !(terrain.height > 0)) continue;
        // Keeps the focus at the same fraction of the layer as of the terrain. With a terrain 2000
        // wide, a layer whose width reads 800 at scale 1.6 and a focus at 1000, this gives 1000 /
        // 2.5 / 1.6 = 250, the middle of a layer that is 500 wide in its own units.
        const double x = focus.x / (terrain.width / layerWidth) / layer.scaleX();
        const double y = focus.y / (terrain.height / layerHeight) / layer.scaleY();
        parallaxCameraList_[i]->setFocusPoint(x, y);
    }
    mainCamera_->update();
    // A layer passed over above for its size may never have been given a focus, and its camera is
    // then left out.
    for (auto& camera : parallaxCameraList_)
        if (camera->focusPoint()) camera->update();
}

// The shake is weighed by the distance to whatever the player is watching: the living body, or
// else the torso. With neither of them there is nothing to measure from, and the full amplitude is
// used.
void MapTerrainView::explosionAt(double x, double y) {
    if (!mainCamera_) return;
    std::optional<Point> reference;
    if (focused_ && !focused_->dyingImmutable().isDead())
        reference = Point{focused_->positionX(), focused_->positionY()};
    else if (focusedUserRagDollModelTorso_)
        reference = Point{focusedUserRagDollModelTorso_->positionX(), focusedUserRagDollModelTorso_->positionY()};
    double amplitude = explosionShakeAmplitude;
    if (reference) {
        const double distance = std::hypot(x - reference->x, y - reference->y);
        // Falls in a straight line from 100 at the centre to 0 at explosionShakeReach: a quarter
        // of the reach gives 75, half gives 50. The lower limit of 0 keeps explosions farther away
        // from producing a negative amplitude.
        const double percent = std::max(0.0, 100 - distance / (explosionShakeReach / 100));
        // The fraction is dropped, so weak shakes vanish entirely: a result of 3.5 becomes 3, and
        // 0.9 becomes 0.
        amplitude = std::trunc(explosionShakeAmplitude * percent / 100);
    }
    mainCamera_->shake(amplitude, 0.4, 0.05);
}

void MapTerrainView::onContextViewContainerShown() {
    // Only elimination games react to deaths by moving the camera. The flag stops a second showing
    // from subscribing again, and tells clear whether there is a subscription to remove.
    if (worldRoomModel_ && worldRoomModel_->gameType() == &GameType::ELIMINATION && !listensToDeaths_) {
        addMessageListener(ConditionModelMessage::IS_DEAD_CHANGED, this, &MapTerrainView::isDeadChanged);
        listensToDeaths_ = true;
    }
    if (Stage* stage = container().canvas().stage())
        resizeListener_ = stage->on(events::Resize, [this](Event&) { onStageResize(); });
    // A player starts on their own body, a spectator on one from the room's list. Should the
    // player's body be null, focused_ is empty and the next onBodyAdded picks somebody from the
    // list.
    if (userModel_ && !userModel_->isSpectator())
        follow(worldPhysicsModel_->playerBodyObjectByUserId(userModel_->id()));
    else
        changeFocusedUser();
    updateRagDollTorsoRef();
}

// Null is allowed and means that nobody is followed. The torso is not looked up here, so callers
// run updateRagDollTorsoRef afterwards.
void MapTerrainView::follow(std::shared_ptr<const UserBodyModel> body) { focused_ = std::move(body); }

// Moves on to the next user in the room's list, or to the first when nobody is followed yet. An
// empty list drops both the body and the torso.
void MapTerrainView::changeFocusedUser() {
    const auto& users = worldRoomModel_ ? worldRoomModel_->userListImmutable() : RoomUserListImmutable{};
    if (users.empty()) {
        focused_.reset();
        focusedUserRagDollModelTorso_.reset();
        return;
    }
    int index = 0;
    if (focused_) {
        int current = -1;
        for (std::size_t i = 0; i < users.size(); ++i)
            if (users[i] && users[i]->identityModelImmutable().id() == focused_->userId()) current = int(i);
        // Wraps around at the end: of three users, index 2 leads to 0 and index 0 to 1. If the
        // followed body's user is no longer in the list, current is still -1 and the choice falls
        // on index 0.
        index = current + 1 >= int(users.size()) ? 0 : current + 1;
    }
    const auto& user = users[std::size_t(index)];
    // An empty entry in the list leads to following nobody, which lets onBodyAdded try again
    // later.
    follow(user ? worldPhysicsModel_->userBodyObjectByUserId(user->identityModelImmutable().id()) : nullptr);
    updateRagDollTorsoRef();
}

void MapTerrainView::updateRagDollTorsoRef() {
    if (!focused_) return;
    // The ragdoll is a compound separate from the user's body, so it is found through the user id
    // that both share.
    if (auto ragdoll = worldPhysicsModel_->ragDollCompoundByUserId(focused_->userId()))
        focusedUserRagDollModelTorso_ = ragdoll->bodyObjectByIdImmutable("torso_p2");
}

// Runs for a change in any user's condition, not just the local one. While the local user lives,
// the camera belongs to their own body; once they are dead, it stays with the followed user until
// that one is dead too.
void MapTerrainView::isDeadChanged(IMessage& message) {
    const RoomUserModel* local = userModel_ ? worldRoomModel_->getUserByIdImmutable(userModel_->id()) : nullptr;
    if (!local) return; // the local user only watches
    if (!local->conditionModelImmutable().isDead()) {
        // A switch to a friend that is still waiting is dropped, since the local user is alive and
        // watches their own body again.
        spectateFriendDelayedCall_.stop();
        follow(worldPhysicsModel_->userBodyObjectByUserId(local->identityModelImmutable().id()));
    } else {
        const RoomUserModel* focusedUser =
            focused_ ? worldRoomModel_->getUserByIdImmutable(focused_->userId()) : nullptr;
        if (!focusedUser || focusedUser->conditionModelImmutable().isDead()) {
            // The message comes from the condition model, whose parent in the hierarchy is the
            // user it describes. An id of 0 stands for no such user.
            const auto* condition = dynamic_cast<const AbstractHierarchyObject*>(message.target());
            const auto* user = condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
            spectateFriendUserId_ = user ? user->identityModelImmutable().id() : 0;
            // One delayed call and one id serve all deaths, so a later one replaces the id and
            // starts the wait afresh.
            spectateFriendDelayedCall_.rearm(spectateFriendDelay);
            if (FrameClock* clock = uiClock()) clock->add(spectateFriendDelayedCall_);
        }
    }
    updateRagDollTorsoRef();
}

void MapTerrainView::spectateFriendUser() {
    const RoomUserModel* user =
        worldRoomModel_ ? worldRoomModel_->getUserByIdImmutable(spectateFriendUserId_) : nullptr;
    // Things may have changed during the delay, so the state is tested again: the camera must
    // still be on the remembered user, and that user must still be dead. If the camera has moved
    // on or the user is alive again, nothing is switched.
    if (focused_ && user && focused_->userId() == spectateFriendUserId_ && user->conditionModelImmutable().isDead()) {
        const Team* team = user->identityModelImmutable().team();
        const RoomUserModel* friendUser =
            team ? worldRoomModel_->getAliveUserModelImmutable(*team, spectateFriendUserId_) : nullptr;
        // Without a team, or with no living friend in it, the camera stays where it is.
        if (friendUser) follow(worldPhysicsModel_->userBodyObjectByUserId(friendUser->identityModelImmutable().id()));
    }
    updateRagDollTorsoRef();
}

void MapTerrainView::onBodyAdded() {
    // Newcomers fill the place only when nobody is followed, so somebody joining does not pull the
    // camera away.
    if (!focused_) changeFocusedUser();
}

void MapTerrainView::onUserRemoved() {
    auto removed = worldPhysicsModel_->latestUserRemoved();
    // Bodies are compared by object and not by user id, so a new body of the same user is not
    // mistaken for the one removed.
    if (removed && removed.get() == focused_.get()) changeFocusedUser();
}

void MapTerrainView::onPlayerRemoved() {
    auto removed = worldPhysicsModel_->latestPlayerRemoved();
    if (removed && removed.get() == focused_.get()) changeFocusedUser();
}

// Pending calls and listeners are stopped first, so none of them acts on a level that is half
// taken down. The pointers are tested because a level may have no skins or no parallax, or may not
// have been built at all.
void MapTerrainView::clear() {
    spectateFriendUserId_ = 0;
    spectateFriendDelayedCall_.stop();
    if (listensToDeaths_)
        removeMessageListener(ConditionModelMessage::IS_DEAD_CHANGED, this, &MapTerrainView::isDeadChanged);
    listensToDeaths_ = false;
    resizeListener_ = {};
    focused_.reset();
    focusedUserRagDollModelTorso_.reset();
    // The camera was made for the world container and the back terrain, so it is disposed before
    // the terrain goes.
    if (mainCamera_) mainCamera_->dispose();
    mainCamera_.reset();
    if (mapFront_) mapFront_->dispose();
    if (mapBack_) mapBack_->dispose();
    if (mapFrontCanvas_) mapFrontCanvas_->removeFromParent();
    if (mapBackCanvas_) mapBackCanvas_->removeFromParent();
    mapFront_.reset();
    mapBack_.reset();
    mapFrontCanvas_.reset();
    mapBackCanvas_.reset();
    if (mapBgCanvas_) {
        // The occluder is the back terrain of this level, so the canvas has to let go of it along
        // with the map.
        container().canvas().setOccluder(nullptr);
        mapBgCanvas_->removeFromParent();
        mapBgCanvas_->dispose();
        mapBgCanvas_.reset();
    }
    // The layers were put on this view's canvas one by one, so they are taken off the same way
    // before the clip that holds them is disposed.
    for (auto& clip : parallaxElementList_)
        clip->canvas().removeFromParent();
    parallaxElementList_.clear();
    if (parallaxHolder_) parallaxHolder_->dispose();
    parallaxHolder_.reset();
    for (auto& camera : parallaxCameraList_)
        camera->dispose();
    parallaxCameraList_.clear();
    GameView::clear();
}

void MapTerrainView::dispose() { GameView::dispose(); }

} // namespace mrv
