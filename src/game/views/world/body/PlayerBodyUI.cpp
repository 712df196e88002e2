/*
 * Adds two things to the fighter view: one hit message per punch, sent from the punch clip's
 * progress messages, and a muzzle point measured with gun and body held level.
 */
#include "game/views/world/body/PlayerBodyUI.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "platform/display/DisplayObject.hpp"

namespace mrv {

PlayerBodyUI::PlayerBodyUI() = default;
PlayerBodyUI::~PlayerBodyUI() = default;

void PlayerBodyUI::addedToStage() {
    UserBodyUI::addedToStage();
    if (TimelineClip* p = punch())
        p->addMessageListener(BundleClipMessage::PLAYBACK_PROGRESS, [this](IMessage&) { onPunchProgress(); });
}

void PlayerBodyUI::onPunchProgress() {
    TimelineClip* p = punch();
    // Progress may be reported more than once on the "hit" frame, so the flag keeps it to one
    // message until playUnarmedAnimation clears it.
    if (!p || unarmedHitDispatched_) return;
    const auto& label = p->currentLabel();
    if (!label || *label != "hit") return;
    unarmedHitDispatched_ = true;
    dispatchMessage(PlayerBodyUIMessage::UNARMED_HIT);
}

void PlayerBodyUI::playUnarmedAnimation() {
    UserBodyUI::playUnarmedAnimation();
    unarmedHitDispatched_ = false;
}

void PlayerBodyUI::calculateFirePointY() {
    TimelineClip* weapon = gun();
    TimelineClip* body = upperBody();
    if (!weapon || !body) return;
    const double gunRotation = weapon->canvas().rotation();
    const double bodyRotation = body->canvas().rotation();
    weapon->canvas().setRotation(0);
    body->canvas().setRotation(0);
    // Must be measured while both rotations are zero; they are put back below, so the pose drawn
    // is unchanged.
    if (auto p = muzzleInWorld()) {
        firePointX_ = p->x;
        firePointY_ = p->y;
    }
    weapon->canvas().setRotation(gunRotation);
    body->canvas().setRotation(bodyRotation);
}

} // namespace mrv
