/*
 * Places a view at each item point once the room is populated, then keeps the views in step with
 * the room's messages. Respawn messages and item resets switch a pickup's visibility, while a type
 * change picks another child of its clip. Pickups are driven from the map view, which finds them
 * by point id; a flag view instead listens to its own flag model. Both kinds hold plain pointers
 * to room models, so those models must outlive the views' use of them. Clearing takes the skins
 * off the layer and disposes the views.
 */
#include "game/views/mediators/map/MapItemsView.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/shape/mapItem/MapItemShapeModel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

MapItemUI::MapItemUI(std::shared_ptr<TimelineClip> clip, const RoomItemModel* item)
    : skinMovie_(std::move(clip))
    , roomModel_(item) {
    // Rejecting null here lets the other methods use the clip and the item unchecked until
    // dispose() drops both.
    if (!skinMovie_ || !roomModel_) throw std::invalid_argument("A pickup view is made with its clip and its item");
}

MapItemUI::~MapItemUI() = default;

MapItemUI& MapItemUI::setX(double x) {
    skinMovie_->canvas().setX(x);
    return *this;
}

MapItemUI& MapItemUI::setY(double y) {
    skinMovie_->canvas().setY(y);
    return *this;
}

DisplayObject& MapItemUI::skin() const { return skinMovie_->canvas(); }

// Reads through the item, so it must not be called after dispose().
int MapItemUI::respawnPointId() const { return roomModel_->pointId(); }

// Shows the one child clip named after the type and hides its siblings. A null type, or one whose
// name matches no child, leaves them all hidden with no animation playing. The old animation is
// stopped first, because its child may be about to disappear.
MapItemUI& MapItemUI::setItemType(const MapItemType* type) {
    if (animation_) animation_->stop();
    animation_ = nullptr;
    TimelineClip* chosen = nullptr;
    if (const auto* clips = skinMovie_->allClips())
        for (const auto& [name, child] : *clips) {
            const bool shown = type && name == type->name();
            child->canvas().setVisible(shown);
            if (shown) {
                chosen = child.get();
                animation_ = child->getClipByName("anim");
            }
        }
    // Weapon pickups share one child clip, which has a frame label for each weapon look. The label
    // is looked up by the weapon's name, and the clip stays on its current frame if there is no
    // such label.
    if (chosen && type == &MapItemType::WEAPON) {
        const auto* spec = dynamic_cast<const ItemSpecVo*>(roomModel_->itemSpec().get());
        const Weapon* weapon = spec ? Weapon::fromId(spec->weaponId()) : nullptr;
        // A weapon id the server knows and the client does not shows the plain weapon look.
        if (weapon && chosen->hasLabel(std::string(weapon->name())))
            chosen->gotoAndStopFrameLabel(std::string(weapon->name()));
    }
    if (animation_) animation_->play(true);
    return *this;
}

void MapItemUI::dispose() {
    if (animation_) animation_->stop();
    // This points into the clip tree, so it is dropped before the tree itself is released.
    animation_ = nullptr;
    roomModel_ = nullptr;
    skinMovie_.reset();
    AbstractDisposable::dispose();
}

FlagItemUI::FlagItemUI(std::shared_ptr<TimelineClip> clip, const RoomFlagModel* flag)
    : skinMovie_(std::move(clip))
    , roomFlagModel_(flag) {
    if (!skinMovie_ || !roomFlagModel_) throw std::invalid_argument("A flag view is made with its clip and its flag");
    // The flag parts are all optional: a missing child leaves a null pointer that later code
    // checks for.
    TimelineClip* skin = skinMovie_->getClipByName("skin");
    TimelineClip* red = skin ? skin->getClipByName("flag_red") : nullptr;
    TimelineClip* blue = skin ? skin->getClipByName("flag_blue") : nullptr;
    if (BundleDisplayObject* stick = skin ? skin->getImageByName("stick") : nullptr) stick_ = &stick->canvas();
    // Teams are compared by address, and a flag of any team but Team::BLUE takes the red look.
    // Only the other colour is hidden here; the chosen one is left to applyCarried().
    const bool isBlue = &roomFlagModel_->team() == &Team::BLUE;
    if (TimelineClip* other = isBlue ? red : blue) other->canvas().setVisible(false);
    currentFlag_ = isBlue ? blue : red;
    if (currentFlag_) currentFlag_->play(true);
    // The message reports later changes only, so a flag already carried when its view is made
    // needs this first call.
    applyCarried();
    // The callback captures this view, so it must be removed before the view goes, either in
    // dispose() or in the destructor.
    listener_ = roomFlagModel_->addMessageListener(RoomFlagModelMessage::COLLECTED_BY_UPDATED,
                                                   [this](IMessage&) { applyCarried(); });
}

FlagItemUI::~FlagItemUI() {
    // After dispose() both are empty, so the listener is not removed twice.
    if (listener_ && roomFlagModel_) roomFlagModel_->removeMessageListener(*listener_);
}

// Cloth and pole show only while the flag model names no carrier. A disposed view has no model and
// counts as not at base.
void FlagItemUI::applyCarried() {
    const bool atBase = roomFlagModel_ && !roomFlagModel_->collectedByImmutable();
    if (currentFlag_) currentFlag_->canvas().setVisible(atBase);
    if (stick_) stick_->setVisible(atBase);
}

FlagItemUI& FlagItemUI::setX(double x) {
    skinMovie_->canvas().setX(x);
    return *this;
}

FlagItemUI& FlagItemUI::setY(double y) {
    skinMovie_->canvas().setY(y);
    return *this;
}

DisplayObject& FlagItemUI::skin() const { return skinMovie_->canvas(); }

void FlagItemUI::dispose() {
    if (listener_ && roomFlagModel_) roomFlagModel_->removeMessageListener(*listener_);
    listener_.reset();
    roomFlagModel_ = nullptr;
    AbstractDisposable::dispose();
}

MapItemsView::MapItemsView() = default;
MapItemsView::~MapItemsView() = default;

void MapItemsView::init() {
    AbstractMapView::init();
    addMessageListener(WorldRoomModelMessage::POPULATED, this, &MapItemsView::onPopulated);
    addMessageListener(WorldRoomModelMessage::ITEMS_RESETED, this, &MapItemsView::onItemsReset);
    // One handler serves the three item messages and tells them apart by type.
    for (const MessageType* type :
         {&RoomItemModelMessage::RESPAWN_TIME_CHANGED, &RoomItemModelMessage::RESPAWN_TIMEOUT_COMPLETE,
          &RoomItemModelMessage::ITEM_TYPE_CHANGED})
        addMessageListener(*type, this, &MapItemsView::onItemMessage);
}

void MapItemsView::onPopulated() {
    // Without the skins bundle there is nothing to make clips from, so neither pickups nor flags
    // appear.
    if (!worldRoomModel || !interObjectsSkinsBundle) return;
    const auto& ground = worldPhysicsModel->groundBodyObject();
    for (const auto& [pointId, item] : worldRoomModel->itemMapImmutable()) {
        if (!item) continue;
        const ConstructorArgs args{Value::of<TimelineClip>(interObjectsSkinsBundle->getNewClip("map_item")),
                                   Value::ref(*item)};
        auto view = uiFactory->getInstance(classKey<IMapItemUI>(), args).get<IMapItemUI>();
        view->setItemType(item->itemType());
        // A pickup whose point has no shape in the level is still made and listed, only without a
        // position, so that later messages for its id find a view.
        if (auto shape = ground ? ground->getMapItemShapeByPointId(pointId) : nullptr)
            view->setX(shape->x()).setY(shape->y());
        else
            log("MapItemsView", "The level has no item point {}", pointId);
        mapItemsContainer->addChild(view->skin().shared_from_this());
        updateVisibility(*view);
        mapItemUIList_.push_back(std::move(view));
    }
    // makeFlag() uses the ground body unchecked, so this test has to come first.
    if (worldRoomModel->hasFlags() && ground) {
        blueFlagUI_ = makeFlag(worldRoomModel->flagBlueModelImmutable(), true);
        redFlagUI_ = makeFlag(worldRoomModel->flagRedModelImmutable(), false);
    }
}

std::shared_ptr<FlagItemUI> MapItemsView::makeFlag(const RoomFlagModel* flag, bool blue) {
    const auto& ground = worldPhysicsModel->groundBodyObject();
    auto shape = blue ? ground->blueFlagShape() : ground->redFlagShape();
    const ConstructorArgs args{Value::of<TimelineClip>(interObjectsSkinsBundle->getNewClip("flag_mapskin")),
                               flag ? Value::ref(*flag) : Value()};
    auto view = uiFactory->getInstance(classKey<IFlagItemUI>(), args).get<IFlagItemUI>();
    if (shape) view->setX(shape->x()).setY(shape->y());
    mapItemsContainer->addChild(view->skin().shared_from_this());
    return view;
}

void MapItemsView::updateVisibility(MapItemUI& view) {
    // Only a remaining time of exactly 0 counts as present: with 5 left the pickup is hidden, and
    // the message that brings it to 0 shows it again.
    const bool present = view.item() && view.item()->respawnTimeLeft() == 0;
    if (view.skin().visible() != present) view.skin().setVisible(present);
}

void MapItemsView::onItemsReset() {
    for (auto& view : mapItemUIList_)
        updateVisibility(*view);
}

MapItemUI* MapItemsView::find(int pointId) const {
    for (const auto& view : mapItemUIList_)
        if (view->respawnPointId() == pointId) return view.get();
    return nullptr;
}

void MapItemsView::onItemMessage(IMessage& message) {
    const auto* item = dynamic_cast<const RoomItemModel*>(message.target());
    // Flags are passed over because they have no entry in the pickup list and follow their own
    // model.
    if (!item || dynamic_cast<const RoomFlagModel*>(item)) return;
    MapItemUI* view = find(item->pointId());
    // Each non-null item got a view in onPopulated(), so a miss means the views and the room
    // disagree.
    if (!view) throw std::logic_error("mapItemUI not found for point id: " + std::to_string(item->pointId()));
    if (message.type() == RoomItemModelMessage::ITEM_TYPE_CHANGED)
        view->setItemType(item->itemType());
    else
        updateVisibility(*view);
}

void MapItemsView::clear() {
    for (auto& view : mapItemUIList_) {
        // The skin is fetched before dispose(), which releases the clip that skin() reads. The
        // shared pointer keeps it alive while it leaves its parent.
        auto skin = view->skin().shared_from_this();
        skin->removeFromParent();
        view->dispose();
    }
    mapItemUIList_.clear();
    for (auto* flag : {&blueFlagUI_, &redFlagUI_})
        if (*flag) {
            (*flag)->skin().removeFromParent();
            (*flag)->dispose();
            flag->reset();
        }
    AbstractMapView::clear();
}

} // namespace mrv
