/*
 * Dresses a fighter clip by moving its named part clips to the frame labelled with a skin's name.
 * The constructor picks the clip to animate, and both playback and part lookup go through that
 * one, while the whole clip is what the control displays. Each setter covers a fixed group of
 * parts, so the five skins can be set in any order without touching each other's parts.
 */
#include "game/views/ui/charSkin/CharSkinUI.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "game/enums/Skin.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

namespace {
// These strings are lookup keys and must match the part names inside the clip exactly; a mismatch
// is only logged and leaves that part undressed.
constexpr const char* kTorsoParts[] = {"neck",        "arm 1 part1", "arm 1 part2", "arm 1 part3", "arm 2 part1",
                                       "arm 2 part2", "arm 2 part3", "torso 1",     "torso 2"};
// The third torso part changes with the legs skin, not with the torso skin.
constexpr const char* kLegsParts[] = {"torso 3", "leg 1 p 1", "leg 1 p 2", "leg 2 p 1", "leg 2 p 2"};
constexpr const char* kBootsParts[] = {"leg 1 p 3", "leg 2 p 3"};
} // namespace

CharSkinUI::CharSkinUI(std::shared_ptr<TimelineClip> clip)
    : clip_(std::move(clip)) {
    if (!clip_) throw std::invalid_argument("CharSkinUI needs a clip");
    setTouchable(false);
    TimelineClip* anim = clip_->getClipByName("anim");
    // This raw pointer comes from clip_, which the control holds for its whole life so that the
    // pointer stays usable.
    movie_ = anim ? anim : clip_.get();
    setKeepAspectRatio(true);
    setDisplayObject(clip_->canvasPtr());
}

CharSkinUI::~CharSkinUI() = default;

void CharSkinUI::updateSize() {
    // Skipping the base call is what leaves the clip's scale and place alone while resizing is
    // off.
    if (resize_) DisplayObjectControl::updateSize();
}

void CharSkinUI::play() { movie_->play(true); }

void CharSkinUI::stop() { movie_->stop(); }

void CharSkinUI::updateSkinFor(const char* part, const Skin& skin, TimelineClip* in) {
    TimelineClip* clip = (in ? in : movie_)->getClipByName(part);
    if (!clip) {
        // A preview clip without the part shows the rest of the fighter dressed.
        logd("CharSkinUI", "Preview clip has no part '{}'", part);
        return;
    }
    const std::string name(skin.name());
    // A part labelled only "default" lands there for a skin it lacks; with neither label it keeps
    // its current frame and the gap is logged.
    if (clip->hasLabel(name))
        clip->gotoAndStopFrameLabel(name);
    else if (clip->hasLabel("default"))
        clip->gotoAndStopFrameLabel("default");
    else
        logd("CharSkinUI", "Part '{}' has neither '{}' nor 'default'", part, name);
}

CharSkinUI& CharSkinUI::setHatSkin(const Skin& skin) {
    // The hat is looked up inside the "head" clip, not directly in the movie. Without a head clip
    // the call does nothing and logs nothing.
    if (TimelineClip* head = movie_->getClipByName("head")) updateSkinFor("hat", skin, head);
    return *this;
}

CharSkinUI& CharSkinUI::setHeadSkin(const Skin& skin) {
    // Two levels share one name: the part dressed here is the "head" clip nested in the outer
    // "head" clip.
    if (TimelineClip* head = movie_->getClipByName("head")) updateSkinFor("head", skin, head);
    return *this;
}

CharSkinUI& CharSkinUI::setTorsoSkin(const Skin& skin) {
    for (const char* part : kTorsoParts)
        updateSkinFor(part, skin);
    return *this;
}

CharSkinUI& CharSkinUI::setLegsSkin(const Skin& skin) {
    for (const char* part : kLegsParts)
        updateSkinFor(part, skin);
    return *this;
}

CharSkinUI& CharSkinUI::setBootsSkin(const Skin& skin) {
    for (const char* part : kBootsParts)
        updateSkinFor(part, skin);
    return *this;
}

} // namespace mrv
