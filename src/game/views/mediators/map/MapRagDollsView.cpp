/*
 * Binds a pooled ragdoll view to each fighter body that the physics world adds, updates the bound
 * views on every world update and releases them with the body or on clear. Being on a layer is
 * what marks a view as taken, so placing and removing the body parts also claims and frees the
 * view. The list therefore holds plain pointers to views it does not own.
 */
#include "game/views/mediators/map/MapRagDollsView.hpp"

#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/world/body/RagdollUI.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

MapRagDollsView::MapRagDollsView() = default;
MapRagDollsView::~MapRagDollsView() = default;

void MapRagDollsView::init() {
    AbstractMapView::init();
    addMessageListener(WorldPhysicsModelMessage::PLAYER_ADDED,
                       [this](IMessage&) { onAdded(worldPhysicsModel->latestPlayerAdded().get()); });
    addMessageListener(WorldPhysicsModelMessage::USER_ADDED,
                       [this](IMessage&) { onAdded(worldPhysicsModel->latestUserAdded().get()); });
    addMessageListener(WorldPhysicsModelMessage::PLAYER_REMOVED,
                       [this](IMessage&) { onRemoved(worldPhysicsModel->latestPlayerRemoved().get()); });
    addMessageListener(WorldPhysicsModelMessage::USER_REMOVED,
                       [this](IMessage&) { onRemoved(worldPhysicsModel->latestUserRemoved().get()); });
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &MapRagDollsView::onUpdateWorld);
}

// Each part goes in at index 0 and pushes the earlier ones up, so parts A, B, C end as C, B, A
// from the bottom.
void MapRagDollsView::place(RagdollUI& view) {
    for (const auto& skin : view.bodyPartSkinList())
        mapObjectsContainer->addChildAt(skin, 0);
}

void MapRagDollsView::onAdded(const UserBodyModel* body) {
    if (!body) return;
    auto ragdoll = worldPhysicsModel->ragDollCompoundByUserId(body->userId());
    if (!ragdoll) {
        // Without bodies to follow its parts would stand in a heap at the world's origin.
        log("MapRagDollsView", "User {} has no ragdoll", body->userId());
        return;
    }
    // A ragdoll view is free while its parts are on no layer.
    RagdollUI* view = takeFromPool<RagdollUI>().get();
    if (!view) {
        log("MapRagDollsView", "No free ragdoll view for user {}", body->userId());
        return;
    }
    // A fighter without a room record still gets its ragdoll, with a null skin.
    const RoomUserModel* record = worldRoomModel ? worldRoomModel->getUserByIdImmutable(body->userId()) : nullptr;
    view->setModel(ragdoll.get());
    view->setDyingComponent(&body->dyingImmutable());
    view->setSkin(record ? &record->skinModelImmutable() : nullptr);
    list_.push_back(view);
    // Until its parts are on the layer the view still counts as free, and another fighter could be
    // given it.
    place(*view);
}

void MapRagDollsView::onRemoved(const UserBodyModel* body) {
    if (!body) return;
    // The view is matched by the user id of its ragdoll model, since the list keeps no ids. A
    // fighter that got no view is simply not found.
    auto it = std::find_if(list_.begin(), list_.end(),
                           [body](const RagdollUI* v) { return v->model() && v->model()->userId() == body->userId(); });
    if (it == list_.end()) return;
    for (const auto& skin : (*it)->bodyPartSkinList())
        skin->removeFromParent();
    list_.erase(it);
}

// Goes from oldest to newest, so each later ragdoll lands beneath the one before it.
void MapRagDollsView::toBottomLayer() {
    for (RagdollUI* view : list_)
        place(*view);
}

void MapRagDollsView::onUpdateWorld() {
    for (std::size_t i = 0; i < list_.size(); ++i)
        list_[i]->update();
}

void MapRagDollsView::clear() {
    // Taking the parts off the layer hands the views back to the pool for the next round.
    for (RagdollUI* view : list_)
        for (const auto& skin : view->bodyPartSkinList())
            skin->removeFromParent();
    list_.clear();
    AbstractMapView::clear();
}

} // namespace mrv
