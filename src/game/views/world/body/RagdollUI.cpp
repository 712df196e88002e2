/*
 * Builds the part clips once from a table and then reuses them for one ragdoll after another.
 * setModel looks up the body for each part by name, the skin setters choose the frames, and update
 * copies each body's position and rotation to its clip. The table, the parts and the skin names
 * are matched by index, while the list handed to layers holds the same clips in reverse.
 */
#include "game/views/world/body/RagdollUI.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/Skin.hpp"
#include "game/models/room/user/SkinModel.hpp"
#include "game/models/world/body/BodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "platform/display/DisplayObject.hpp"

#include <algorithm>

namespace mrv {

namespace {

// Tells which of the fighter's skin names dresses a part; the head row takes the hat name and a
// fixed "dead" face.
enum class Slot { Hat, Torso, Legs, Boots, Head };

// One part: the clip's symbol in the bundle, the name of the ragdoll body it follows, and its skin
// slot. Row i describes parts_[i], so the two must keep the same order.
struct PartRow {
    const char* symbol;
    const char* body;
    Slot slot;
};

// Back to front: the stacking order inside one ragdoll.
constexpr PartRow partTable[RagdollUI::partCount] = {
    {"ragdollarm1p3", "arm1_p3", Slot::Torso},   {"ragdollarm1p2", "arm1_p2", Slot::Torso},
    {"ragdollarm1p1", "arm1_p1", Slot::Torso},   {"ragdollleg1p1", "leg1_p1", Slot::Legs},
    {"ragdollleg1p2", "leg1_p2", Slot::Legs},    {"ragdollleg1p3", "leg1_p3", Slot::Boots},
    {"ragdollneck", "neck", Slot::Torso},        {"ragdollhead", "head", Slot::Head},
    {"ragdollleg2p1", "leg2_p1", Slot::Legs},    {"ragdollleg2p2", "leg2_p2", Slot::Legs},
    {"ragdollleg2p3", "leg2_p3", Slot::Boots},   {"ragdolltorsop3", "torso_p3", Slot::Legs},
    {"ragdolltorsop2", "torso_p2", Slot::Torso}, {"ragdolltorsop1", "torso_p1", Slot::Torso},
    {"ragdollarm2p3", "arm2_p3", Slot::Torso},   {"ragdollarm2p2", "arm2_p2", Slot::Torso},
    {"ragdollarm2p1", "arm2_p1", Slot::Torso},
};

// Falls back to "default" when the name is empty or the clip lacks that label; a clip without
// "default" as well keeps its frame.
void setFrame(TimelineClip* clip, const std::string& name) {
    if (!clip) return;
    if (!name.empty() && clip->hasLabel(name))
        clip->gotoAndStopFrameLabel(name);
    else if (clip->hasLabel("default"))
        clip->gotoAndStopFrameLabel("default");
}

std::string nameOf(const Skin* skin) { return skin ? std::string(skin->name()) : std::string(); }

} // namespace

RagdollUI::RagdollUI(const TimelineClipBundle& bundle) {
    parts_.reserve(partCount);
    for (const PartRow& row : partTable) {
        auto clip = bundle.getNewClip(row.symbol);
        skinList_.push_back(clip->canvasPtr());
        parts_.push_back({std::move(clip), nullptr, row.body});
    }
    // The table runs back to front and this list front first, so the last row, "arm2_p1", ends up
    // at index 0.
    std::reverse(skinList_.begin(), skinList_.end());
}

RagdollUI::~RagdollUI() = default;

// Asks only the first part, which relies on the layer adding and removing all parts together.
// After dispose the list is empty and the view counts as free.
bool RagdollUI::isBusy() const { return !skinList_.empty() && skinList_.front()->parent() != nullptr; }

RagdollUI& RagdollUI::setModel(const RagdollCompound* ragdoll) {
    ragdoll_ = ragdoll;
    // Plain pointers into the ragdoll are kept, so it must outlive their use or be replaced
    // through setModel first. A null ragdoll clears every part's body.
    for (RagdollBodyPart& part : parts_)
        part.body = ragdoll ? ragdoll->bodyObjectByIdImmutable(part.bodyName).get() : nullptr;
    return *this;
}

RagdollUI& RagdollUI::setSkin(const SkinModel* skins) {
    if (!skins) return setSkinNames({}, {}, {}, {});
    return setSkinNames(nameOf(skins->hat()), nameOf(skins->torso()), nameOf(skins->legs()), nameOf(skins->boots()));
}

RagdollUI& RagdollUI::setSkinNames(const std::string& hat, const std::string& torso, const std::string& legs,
                                   const std::string& boots) {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // The frames to choose from sit on a nested "skin" clip; a part without one is left as it
        // is.
        TimelineClip* skin = parts_[i].skin->getClipByName("skin");
        if (!skin) continue;
        switch (partTable[i].slot) {
        case Slot::Head:
            setFrame(skin->getClipByName("hat"), hat);
            setFrame(skin->getClipByName("head"), "dead");
            break;
        case Slot::Torso:
            setFrame(skin, torso);
            break;
        case Slot::Legs:
            setFrame(skin, legs);
            break;
        case Slot::Boots:
            setFrame(skin, boots);
            break;
        case Slot::Hat:
            setFrame(skin, hat);
            break;
        }
    }
    return *this;
}

RagdollUI& RagdollUI::update() {
    // Parts are made visible on the first update only, so later updates do not undo a change of
    // visibility made elsewhere.
    if (!shown_) {
        for (auto& skin : skinList_)
            skin->setVisible(true);
        shown_ = true;
    }
    const double sign = ragdoll_ && ragdoll_->directionIsLeft() ? -1 : 1;
    for (RagdollBodyPart& part : parts_) {
        if (!part.body) continue;
        DisplayObject& canvas = part.skin->canvas();
        canvas.setPosition(part.body->positionX(), part.body->positionY());
        canvas.setRotation(part.body->rotation());
        // Only the child is mirrored, which leaves the canvas free to carry the body's position
        // and rotation. The size is taken from scaleY: with both scales at 0.5, facing left gives
        // a scaleX of -0.5 and turning back gives 0.5.
        if (DisplayObject* child = part.skin->getChildAt(0)) {
            if (sign < 0 && child->scaleX() > 0)
                child->setScaleX(-child->scaleY());
            else if (sign > 0 && child->scaleX() < 0)
                child->setScaleX(child->scaleY());
        }
    }
    return *this;
}

RagdollUI& RagdollUI::setDyingComponent(const Dying* dying) {
    dying_ = dying;
    return *this;
}

void RagdollUI::dispose() {
    // A clip may have been disposed already by another owner, so each is asked first. The parts go
    // before the lists are emptied, since they are reached through them.
    for (RagdollBodyPart& part : parts_)
        if (!part.skin->isDisposed()) part.skin->dispose();
    parts_.clear();
    skinList_.clear();
    ragdoll_ = nullptr;
    dying_ = nullptr;
    AbstractDisposable::dispose();
}

} // namespace mrv
