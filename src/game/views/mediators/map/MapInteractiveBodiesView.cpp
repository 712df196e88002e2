/*
 * Draws the world's interactive bodies: a view with a skin is made when the physics model
 * announces a body, updated with the world, and dropped on removal, on a round reset or when the
 * game layer hides. The views are kept in order of arrival, and their skins sit in the shared map
 * objects container. The add and remove handlers read the body from the model's latest-added and
 * latest-removed values, so they have to run while those still hold the announced body.
 */
#include "game/views/mediators/map/MapInteractiveBodiesView.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/views/mediators/debug/PhysDebugUtils.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

// Sets both pointers to the same body: onRemoved finds a view by model(), and sortSkins reads
// interactiveModel().
void InteractiveBodyUI::setInteractiveModel(const InteractiveBodyModel* model) {
    setModel(model);
    interactiveModel_ = model;
}

void InteractiveBodyUI::dispose() {
    interactiveModel_ = nullptr;
    BodyUI::dispose();
}

MapInteractiveBodiesView::MapInteractiveBodiesView() = default;
MapInteractiveBodiesView::~MapInteractiveBodiesView() = default;

void MapInteractiveBodiesView::init() {
    AbstractMapView::init();
    addMessageListener(WorldPhysicsModelMessage::INTERACTIVE_OBJECT_ADDED, this, &MapInteractiveBodiesView::onAdded);
    addMessageListener(WorldPhysicsModelMessage::INTERACTIVE_OBJECT_REMOVED, this,
                       &MapInteractiveBodiesView::onRemoved);
    addMessageListener(RoundModelMessage::RESETED, [this](IMessage&) { clear(); });
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &MapInteractiveBodiesView::onUpdateWorld);
}

void MapInteractiveBodiesView::onAdded() {
    auto body = worldPhysicsModel->latestInteractiveObjectAdded();
    if (!body) return;
    std::shared_ptr<DisplayObject> skin;
    // A body without a skin id still gets a view, so onRemoved can find it: its physics shapes are
    // drawn if the map spec disables skins, otherwise an empty container stands in.
    if (body->skinId().empty()) {
        const auto* spec = worldRoomModel ? worldRoomModel->mapSpec().get() : nullptr;
        if (spec && spec->skinDisabled())
            skin = PhysDebugUtils::getSkin(body->shapeObjectListImmutable(), shapeColor);
        else
            skin = std::make_shared<DisplayObjectContainer>(); // tracked, but nothing to draw
    } else {
        std::shared_ptr<TimelineClip> clip;
        // A failure here is not logged, because the level's own bundle is still to be tried.
        try {
            if (interObjectsSkinsBundle) clip = interObjectsSkinsBundle->getNewClip(body->skinId());
        } catch (const std::exception&) {
            clip.reset();
        }
        // A skin that neither bundle holds leaves the body without a view: a level file (one an asset update
        // brings, too) naming an unknown skin must not end the whole game through the uncaught-error report.
        if (!clip) {
            try {
                if (levelAssetBundle_) clip = levelAssetBundle_->getNewClip(body->skinId());
            } catch (const std::exception& e) {
                log("MapInteractiveBodiesView", "No skin {} for prop {}: {}", body->skinId(), body->id(), e.what());
                return;
            }
        }
        // Reached when no bundle threw but none gave a clip, which includes having no bundle at
        // all.
        if (!clip) {
            log("MapInteractiveBodiesView", "No skin {} for prop {}", body->skinId(), body->id());
            return;
        }
        skin = clip->canvasPtr();
    }
    // The view is made only once the skin is settled, so the early returns above have nothing to
    // undo.
    auto view = uiFactory->getInstance(classKey<IInteractiveBodyUI>()).get<IInteractiveBodyUI>();
    view->setInteractiveModel(body.get());
    view->setSkin(skin);
    // Each new skin goes beneath the earlier ones: bodies added as A, B, C lie C, B, A from the
    // bottom up.
    mapObjectsContainer->addChildAt(skin, 0);
    bodyUIList_.push_back(std::move(view));
}

void MapInteractiveBodiesView::onRemoved() {
    auto body = worldPhysicsModel->latestInteractiveObjectRemoved();
    if (!body) return;
    // Matches by address, not by id. Finding none is normal for a body that was left without a
    // view or whose view clear() already took down.
    auto it =
        std::find_if(bodyUIList_.begin(), bodyUIList_.end(), [&](const auto& v) { return v->model() == body.get(); });
    if (it == bodyUIList_.end()) return;
    // Moved out before the erase, so the view lives on until it is disposed below.
    std::shared_ptr<InteractiveBodyUI> view = std::move(*it);
    bodyUIList_.erase(it);
    if (DisplayObject* skin = view->skin()) skin->removeFromParent();
    view->dispose();
}

// Puts the marked skins at the bottom one after another, so the last marked one in the list ends
// lowest: A then B leaves B beneath A.
void MapInteractiveBodiesView::sortSkins() {
    for (const auto& view : bodyUIList_)
        if (view->interactiveModel() && view->interactiveModel()->skinToBottom())
            if (DisplayObject* skin = view->skin()) mapObjectsContainer->addChildAt(skin->shared_from_this(), 0);
}

void MapInteractiveBodiesView::onUpdateWorld() {
    // The size is read on each pass and no iterator is held, so a view added during update() does
    // not break the loop.
    for (std::size_t i = 0; i < bodyUIList_.size(); ++i)
        bodyUIList_[i]->update();
}

void MapInteractiveBodiesView::clear() {
    // The list is emptied first, so a removal arriving during the teardown finds nothing to
    // dispose twice, and a repeated clear() has no views to handle.
    auto views = std::exchange(bodyUIList_, {});
    for (auto& view : views) {
        if (DisplayObject* skin = view->skin()) {
            // Leaving the parent may drop the last other reference, so this one keeps the skin
            // alive until it is disposed.
            auto keep = skin->shared_from_this();
            skin->removeFromParent();
            keep->dispose();
        }
        view->dispose();
    }
    AbstractMapView::clear();
}

} // namespace mrv
