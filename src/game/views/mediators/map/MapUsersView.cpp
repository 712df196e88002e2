/*
 * Keeps two lists of fighter views, users and players, in step with the bodies of the physics
 * model. An add message builds a view in getUserUI from pooled parts and stores it in its list; a
 * removal or a clear takes the skin off the layer, which frees the parts for another fighter. In
 * between, world updates refresh both lists, while component and condition messages are traced
 * back to a user id and routed to one view by findUserUI. The aiming cross is tied to
 * mainPlayerModel_, which is set when the own player arrives and nulled when that player leaves.
 */
#include "game/views/mediators/map/MapUsersView.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/ui/hud/OverlayWidgets.hpp"
#include "game/views/world/body/PlayerBodyUI.hpp"
#include "game/views/world/body/UserBodyUI.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

MapUsersView::MapUsersView() = default;
MapUsersView::~MapUsersView() = default;

void MapUsersView::init() {
    AbstractMapView::init();
    addMessageListener(WorldPhysicsModelMessage::USER_ADDED, this, &MapUsersView::onUserAdded);
    addMessageListener(WorldPhysicsModelMessage::PLAYER_ADDED, this, &MapUsersView::onPlayerAdded);
    addMessageListener(WorldPhysicsModelMessage::USER_REMOVED, this, &MapUsersView::onUserRemoved);
    addMessageListener(WorldPhysicsModelMessage::PLAYER_REMOVED, this, &MapUsersView::onPlayerRemoved);
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &MapUsersView::onUpdateWorld);
    // These messages share one handler because they all need the same way from component to body
    // to view; onComponent then tells them apart by type. A type added here needs its own branch
    // there, or it is silently ignored.
    for (const MessageType* type :
         {&SufferingMessage::DAMAGED, &AttackingMessage::UPDATE_FIRE_POINT, &AttackingMessage::ATTACK,
          &AttackingMessage::UNARMED_ATTACK, &ReloadingMessage::RELOAD, &PlayerReloadingMessage::RELOAD_COMPLETE})
        addMessageListener(*type, this, &MapUsersView::onComponent);
    addMessageListener(ConditionModelMessage::HAS_FLAG_CHANGED, this, &MapUsersView::onConditionFlag);
    for (const MessageType* type :
         {&ConditionModelMessage::ACTIVE_POWER_UP_ITEM_TIME_STARTED,
          &ConditionModelMessage::ACTIVE_POWER_UP_ITEM_TIME_FINISHED, &ConditionModelMessage::IS_DEAD_CHANGED})
        addMessageListener(*type, this, &MapUsersView::onConditionStatus);
    addMessageListener(DyingMessage::RECENTLY_RESPAWNED_STOPPED, this, &MapUsersView::onRespawnProtectionEnd);
    // The settings live above the game context; they are heard on the model itself.
    if (settingsModel_)
        settingsModel_->addMessageListener(SettingsModelMessage::ALTERNATIVE_CONTROLS_CHANGED, this,
                                           &MapUsersView::alternativeControlsChanged);
}

// The settings listener was registered on the model itself, so it is taken off by hand here.
// Otherwise a later settings change would call into a destroyed view.
void MapUsersView::dispose() {
    if (settingsModel_)
        settingsModel_->removeMessageListener(SettingsModelMessage::ALTERNATIVE_CONTROLS_CHANGED, this,
                                              &MapUsersView::alternativeControlsChanged);
    if (aimUI_) aimUI_->dispose();
    aimUI_.reset();
    mainPlayerModel_ = nullptr;
    AbstractMapView::dispose();
}

// The body is stored before the clip is looked up, so mainPlayerModel_ can be set while aimUI_ is
// null; onUpdateWorld therefore tests both. An earlier cross is disposed first, so there is at
// most one at a time.
void MapUsersView::addAimUI(const PlayerBodyModel& body) {
    mainPlayerModel_ = &body;
    if (aimUI_) aimUI_->dispose();
    aimUI_.reset();
    std::shared_ptr<TimelineClip> clip = interObjectsSkinsBundle ? interObjectsSkinsBundle->getNewClip("aim") : nullptr;
    if (!clip) {
        logd("MapUsersView", "No aim clip in the props bundle");
        return;
    }
    aimUI_ = uiFactory->getInstance(classKey<AimUI>()).get<AimUI>();
    aimUI_->setSkin(clip).setArmed(&body.playerArmedImmutable()).setDying(&body.playerDyingImmutable());
    effectsContainer->addChild(clip->canvasPtr());
    alternativeControlsChanged();
}

// Runs on a settings change, but also from addAimUI and at the end of onPlayerAdded. On the call
// from addAimUI the new view is not in playerUIList_ yet, so that call only reaches the cross; the
// later one sets the view's smoothing. With the setting on, the own view ends with 0 for position
// and 0.05 for aim; with it off, both are 0. Other players keep 0.05 for both.
void MapUsersView::alternativeControlsChanged() {
    const bool on = settingsModel_ && settingsModel_->alternativeControls();
    // The own fighter's skin never lags behind its body; its weapon turns smoothly only with these controls.
    if (userModel_)
        for (const auto& view : playerUIList_)
            if (view->userBodyModel() && view->userBodyModel()->userId() == userModel_->id()) {
                view->setPositionTransformTweenDuration(0);
                view->setAimAngleTransformTweenDuration(on ? playerTweenDuration : 0);
            }
    if (aimUI_) aimUI_->alwaysShow(on);
}

template <typename View>
std::shared_ptr<UserBodyUI> MapUsersView::getUserUI(const UserBodyModel& body, bool player) {
    // The record may stay null when the room does not know the user. The fighter is still shown
    // then, with null skin and condition models and no flag.
    const RoomUserModel* record = nullptr;
    if (worldRoomModel)
        record = player ? worldRoomModel->getPlayerByIdImmutable(body.userId())
                        : worldRoomModel->getUserByIdImmutable(body.userId());
    // A fighter view is free while it holds no skin clip, a skin clip while it is on no layer.
    std::shared_ptr<View> view = takeFromPool<View>();
    if (!view) {
        // Every view of the pool shows a fighter already.
        log("MapUsersView", "No free fighter view for user {}", body.userId());
        // The callers store nothing on null, so this body stays in the world without a view, and
        // later messages about it end at findUserUI.
        return nullptr;
    }
    std::shared_ptr<UserSkinMovieUI> skin = interObjectsSkinsBundle ? takeFromPool<UserSkinMovieUI>() : nullptr;
    if (!skin) {
        log("MapUsersView", "No fighter clips to show user {}", body.userId());
        // The view taken above has not received a clip yet, so leaving here keeps it free in the
        // pool.
        return nullptr;
    }
    const std::shared_ptr<TimelineClip>& clip = skin->clip();
    view->setInterObjectsSkinsBundle(interObjectsSkinsBundle.get());
    view->setSkinMovie(clip);
    view->setSkinModel(record ? &record->skinModelImmutable() : nullptr);
    view->setUserBodyModel(&body);
    view->setConditionModel(record ? &record->conditionModelImmutable() : nullptr);
    view->isMainPlayer(userModel_ && body.userId() == userModel_->id());
    // The flag state is read once here because HAS_FLAG_CHANGED only reports changes: a fighter
    // that already carries the flag when its view is made would otherwise appear without it.
    view->setHasFlag(record && record->conditionModelImmutable().hasFlag());
    // The power-up timer display is made on the view's first use and kept with it.
    if (!view->powerUpTimerCanvas()) {
        // A timer clip that cannot be made costs only the timer, not the fighter. The view then
        // still has no timer canvas, so its next use tries again.
        try {
            view->setPowerUpTimer(interObjectsSkinsBundle->getNewClip("power_up_timers"));
        } catch (const std::exception& e) {
            log("MapUsersView", "No power-up timer clip: {}", e.what());
        }
    }
    // Both go in at index 0, so the later one lies lower: a layer holding A becomes clip, A and
    // then timer, clip, A from the bottom up. The timer is thus drawn under its own skin, and a
    // new fighter under everything already there.
    mapObjectsContainer->addChildAt(clip->canvasPtr(), 0);
    if (DisplayObject* timer = view->powerUpTimerCanvas())
        mapObjectsContainer->addChildAt(timer->shared_from_this(), 0);
    return view;
}

void MapUsersView::onUserAdded() {
    auto body = worldPhysicsModel->latestUserAdded();
    if (!body) return;
    // Null views are never stored, since the loops over the lists call their entries without a
    // check.
    if (auto view = getUserUI<UserBodyUI>(*body, false)) userUIList_.push_back(std::move(view));
}

void MapUsersView::onPlayerAdded() {
    auto body = worldPhysicsModel->latestPlayerAdded();
    if (!body) return;
    auto view = getUserUI<PlayerBodyUI>(*body, true);
    if (!view) return;
    if (userModel_ && body->userId() == userModel_->id()) addAimUI(*body);
    // These are the values for other players' views. For the own fighter they are replaced by
    // alternativeControlsChanged below, so the order matters.
    view->setPositionTransformTweenDuration(playerTweenDuration);
    view->setAimAngleTransformTweenDuration(playerTweenDuration);
    const std::int32_t id = body->userId();
    // The id is copied into the listener, so a punch can be reported without touching the body.
    // The listener must come off when the fighter leaves, because the pooled view is used again
    // and would otherwise also report the next fighter's punches under this id.
    view->addMessageListener(PlayerBodyUIMessage::UNARMED_HIT,
                             [this, id](IMessage&) { send(MapUsersViewMessage::PLAYER_UNARMED_HIT, id); });
    // The view has to be in the list before the next call, which finds the own fighter by
    // searching playerUIList_.
    playerUIList_.push_back(std::move(view));
    alternativeControlsChanged(); // the own fighter's smoothing follows the setting
}

// Matches by the body's address, not by user id, so only the view of exactly this body goes. A
// body that never got a view is simply not found.
void MapUsersView::remove(std::vector<std::shared_ptr<UserBodyUI>>& list, const UserBodyModel* body) {
    if (!body) return;
    auto it = std::find_if(list.begin(), list.end(), [body](const auto& v) { return v->model() == body; });
    if (it == list.end()) return;
    // This copy keeps the view alive after the erase, while its listeners and canvases are taken
    // off.
    auto view = *it;
    list.erase(it);
    view->removeAllMessageListeners();
    if (DisplayObject* timer = view->powerUpTimerCanvas()) timer->removeFromParent();
    // Taking the skin off the stage releases the view for the next fighter.
    if (TimelineClip* clip = view->skinMovie()) clip->canvas().removeFromParent();
}

void MapUsersView::onUserRemoved() { remove(userUIList_, worldPhysicsModel->latestUserRemoved().get()); }

void MapUsersView::onPlayerRemoved() {
    const auto body = worldPhysicsModel->latestPlayerRemoved();
    // The cross stops following a fighter that left; it stays until the layer clears.
    if (body.get() == mainPlayerModel_) mainPlayerModel_ = nullptr;
    remove(playerUIList_, body.get());
}

void MapUsersView::onUpdateWorld() {
    // One loop serves both lists and runs to the longer length. With three users and two players
    // the order is user 0, player 0, user 1, player 1, user 2.
    const std::size_t n = std::max(userUIList_.size(), playerUIList_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i < userUIList_.size()) userUIList_[i]->update();
        if (i < playerUIList_.size()) playerUIList_[i]->update();
    }
    if (mainPlayerModel_ && aimUI_) {
        const PlayerArmed& armed = mainPlayerModel_->playerArmedImmutable();
        aimUI_->setPositionXY(armed.aimPositionX(), armed.aimPositionY());
    }
}

UserBodyUI* MapUsersView::findUserUI(std::int32_t userId) const {
    for (const auto* list : {&playerUIList_, &userUIList_})
        for (const auto& view : *list)
            if (view->userBodyModel() && view->userBodyModel()->userId() == userId) return view.get();
    // A miss is an ordinary case, for example a fighter for whom the pool had no free view, so
    // callers must check for null.
    logd("MapUsersView", "User body UI not found: {}", userId);
    return nullptr;
}

void MapUsersView::onComponent(IMessage& message) {
    const auto* component = dynamic_cast<const AbstractUserControllable*>(message.target());
    const UserBodyModel* body = component ? component->userObjectImmutable() : nullptr;
    if (!body) return;
    const MessageType& type = message.type();
    // Answered before the view lookup because it needs no view: a player who is not shown still
    // gets the refill request sent.
    if (type == PlayerReloadingMessage::RELOAD_COMPLETE) {
        send(MapUsersViewMessage::REFILL_PLAYER_MAGAZINE, body->userId());
        return;
    }
    UserBodyUI* view = findUserUI(body->userId());
    if (!view) return;
    if (type == SufferingMessage::DAMAGED) {
        const UserBodyModel* attacker = body->sufferingImmutable().sufferedBy();
        // The argument tells whether the attacker stands at the smaller x. An attacker at 100 and
        // a victim at 250 give true; equal positions give false. Damage without a known attacker
        // does not reach the view.
        if (attacker) view->damaged(attacker->positionX() < body->positionX());
    } else if (type == AttackingMessage::UPDATE_FIRE_POINT) {
        // The order of these steps matters: the view first recomputes its fire point, the
        // attacking component then receives it, and the aim is worked out last from the values
        // read back from that component. Swapping them would aim from the previous point.
        view->updateFirePointGlobalPosition();
        const Attacking& attacking = body->attackableImmutable();
        attacking.updateFirePoint(view->firePointGlobalPosition(), view->firePointGlobalX(), view->firePointGlobalY());
        body->armedImmutable().updateAimPosition(*attacking.firePointGlobalPosition(), attacking.firePointGlobalX(),
                                                 attacking.firePointGlobalY());
    } else if (type == AttackingMessage::ATTACK) {
        view->attack();
    } else if (type == AttackingMessage::UNARMED_ATTACK) {
        view->unarmedAttack();
    } else if (type == ReloadingMessage::RELOAD) {
        view->reload();
    }
}

void MapUsersView::onConditionFlag(IMessage& message) {
    const auto* condition = dynamic_cast<const ConditionModel*>(message.target());
    // The condition has no user id of its own to use here, so the way to the view leads through
    // its parent, the room user's record. A condition with any other parent is ignored.
    const auto* record = condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
    if (!record) return;
    if (UserBodyUI* view = findUserUI(record->identityModelImmutable().id())) view->setHasFlag(condition->hasFlag());
}

void MapUsersView::onConditionStatus(IMessage& message) {
    const auto* condition = dynamic_cast<const ConditionModel*>(message.target());
    const auto* record = condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
    if (!record) return;
    UserBodyUI* view = findUserUI(record->identityModelImmutable().id());
    if (!view) return;
    const MessageType& type = message.type();
    if (type == ConditionModelMessage::ACTIVE_POWER_UP_ITEM_TIME_STARTED) {
        // The duration travels in the message; data that is not a number counts as 0 seconds.
        const int seconds = message.data().isNumber() ? toInt32(message.data().asNumber()) : 0;
        view->activatePowerUp(condition->activeItemType(), seconds);
    } else if (type == ConditionModelMessage::ACTIVE_POWER_UP_ITEM_TIME_FINISHED) {
        view->deactivatePowerUps();
    } else if (!condition->isDead()) {
        // Reached for IS_DEAD_CHANGED, which reports both directions. Only the change back to
        // alive acts here; a death passes through without effect.
        view->applyRespawnInvulnerability();
    }
}

void MapUsersView::onRespawnProtectionEnd(IMessage& message) {
    const auto* component = dynamic_cast<const AbstractUserControllable*>(message.target());
    const UserBodyModel* body = component ? component->userObjectImmutable() : nullptr;
    if (!body) return;
    if (UserBodyUI* view = findUserUI(body->userId())) view->respawnFlashComplete();
}

void MapUsersView::send(const MessageType& type, std::int32_t userId) {
    // The same JSON object serves each message. That works because userId is its only key and is
    // overwritten every time; an extra key set for one message would stay in the later ones.
    commandData_["userId"] = userId;
    notify(type, Value::fromJson(commandData_));
}

void MapUsersView::toBottomLayer() {
    // Each insert at index 0 pushes the earlier ones up, so the list handled last ends lowest.
    // Users U1, U2 and player P1 end as P1, U2, U1 from the bottom.
    for (const auto* list : {&userUIList_, &playerUIList_})
        for (const auto& view : *list)
            if (TimelineClip* clip = view->skinMovie()) mapObjectsContainer->addChildAt(clip->canvasPtr(), 0);
}

void MapUsersView::clear() {
    if (aimUI_) aimUI_->dispose();
    aimUI_.reset();
    mainPlayerModel_ = nullptr;
    for (auto* list : {&playerUIList_, &userUIList_}) {
        // The member list is emptied before its views are taken down, so a lookup made meanwhile
        // finds none of them, and the loop runs over a local list that nothing else can change.
        auto views = std::exchange(*list, {});
        for (const auto& view : views) {
            view->removeAllMessageListeners();
            if (DisplayObject* timer = view->powerUpTimerCanvas()) timer->removeFromParent();
            if (TimelineClip* clip = view->skinMovie()) clip->canvas().removeFromParent();
        }
    }
    AbstractMapView::clear();
}

} // namespace mrv
