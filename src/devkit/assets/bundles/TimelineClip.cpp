/*
 * Plays a movie on the frame clock and files its children by name and kind. The constructor wraps
 * nested movies recursively, so one clip builds a whole tree. Play and jump calls set the movie's
 * position and join or leave the clock; the clock then calls advanceTime(), which moves the movie
 * and sends progress or completion messages. Leaving the stage takes the clip off the clock, and a
 * play call is needed to join it again.
 */
#include "devkit/assets/bundles/TimelineClip.hpp"

#include "platform/controls/Control.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/timeline/TimelineImage.hpp"
#include "platform/timeline/TimelineMovie.hpp"
#include "platform/timeline/TimelinePlaceholders.hpp"

#include <cmath>
#include <stdexcept>

namespace mrv {

namespace {
/// The clock clips play on: the runtime's frame clock once the game runs.
FrameClock* clipClock() { return uiClock(); }

// Gives a raw pointer that the map still owns, or null for an unknown name or a map not yet
// created.
template <typename Map>
typename Map::mapped_type::element_type* lookup(const std::unique_ptr<Map>& map, const std::string& name) {
    if (!map) return nullptr;
    auto it = map->find(name);
    return it == map->end() ? nullptr : it->second.get();
}

// Creates the map on first use, so a null map means that nothing of that kind was filed.
template <typename Map, typename T>
void file(std::unique_ptr<Map>& map, const std::string& name, std::shared_ptr<T> object) {
    if (!map) map = std::make_unique<Map>();
    (*map)[name] = std::move(object);
}
} // namespace

TimelineClip::TimelineClip(std::shared_ptr<TimelineMovie> movie)
    : BundleDisplayObject(movie)
    , movie_(std::move(movie)) {
    TimelineMovie& m = *movie_;
    // A position that is NaN or infinite becomes 0.
    if (!std::isfinite(m.x())) m.setX(0);
    if (!std::isfinite(m.y())) m.setY(0);
    m.setTouchable(false);
    m.stop();
    m.setLabelListener([this](const std::string& label) { currentLabel_ = label; });
    // Children from the last index down; a later one of the same name replaces the earlier.
    for (int i = m.numChildren() - 1; i >= 0; --i) {
        std::shared_ptr<DisplayObject> child = m.childAt(i)->self();
        if (auto nested = std::dynamic_pointer_cast<TimelineMovie>(child)) {
            file(clips_, child->name(), std::make_shared<TimelineClip>(nested));
        } else if (auto image = std::dynamic_pointer_cast<TimelineImage>(child)) {
            if (isTextFieldPlaceholder(child->name())) {
                // The new field is appended to this same movie while the loop runs. Counting down
                // keeps that harmless: with three children and a placeholder at index 2, the field
                // lands at index 3 and the loop goes on with 1 and 0.
                auto field = std::make_shared<BundleTextField>(child);
                file(textFields_, field->name(), field);
            } else {
                file(images_, child->name(), std::make_shared<BundleImage>(child, image->texture()));
            }
        }
    }
    takePivotLayer(m);
    // The callback captures this, so dispose() releases the listener.
    removedFromStage_ = m.on(events::RemovedFromStage, [this](Event&) { Animatable::stop(); });
}

TimelineClip::~TimelineClip() = default;

// Without a frame clock the clip does not join, and it moves only if something else calls
// advanceTime().
void TimelineClip::joinClock() {
    if (FrameClock* clock = clipClock()) clock->add(*this);
}

void TimelineClip::hideTextPlaceholders() {
    if (textFields_)
        for (auto& [name, field] : *textFields_)
            field->hideInitialAssets();
}

TimelineClip& TimelineClip::play(bool loop) {
    // The jump methods leave this value alone. A clip started by gotoAndPlayFrameNumber() without
    // an earlier play() has loop_ false and plays through once.
    loop_ = loop;
    movie_->play();
    joinClock();
    return *this;
}

TimelineClip& TimelineClip::stop() {
    movie_->stop();
    Animatable::stop();
    return *this;
}

TimelineClip& TimelineClip::gotoAndStopFrameNumber(int frame) {
    movie_->gotoFrame(frame);
    // Hidden again after the jump, so that a frame which turns a placeholder visible does not show
    // it along with the live text.
    hideTextPlaceholders();
    Animatable::stop();
    return *this;
}

TimelineClip& TimelineClip::gotoAndStopFrameLabel(const std::string& label) {
    movie_->gotoLabel(label);
    // Set here directly, so currentLabel() is right after the jump whether or not the movie
    // reports the label to the listener.
    currentLabel_ = label;
    hideTextPlaceholders();
    Animatable::stop();
    return *this;
}

TimelineClip& TimelineClip::gotoAndPlayFrameNumber(int frame) {
    movie_->gotoFrame(frame);
    hideTextPlaceholders();
    movie_->play();
    joinClock();
    return *this;
}

TimelineClip& TimelineClip::gotoAndPlayFrameLabel(const std::string& label) {
    movie_->gotoLabel(label);
    currentLabel_ = label;
    hideTextPlaceholders();
    movie_->play();
    joinClock();
    return *this;
}

TimelineClip& TimelineClip::stopAt(const FramePosition& position) {
    if (const int* frame = std::get_if<int>(&position))
        movie_->playTo(*frame);
    else
        movie_->playTo(std::get<std::string>(position));
    joinClock();
    return *this;
}

// Wraps at the end: in a clip of 10 frames, 9 is followed by 0. prevFrame() mirrors this and goes
// from 0 to 9.
TimelineClip& TimelineClip::nextFrame() {
    const int next = currentFrame() + 1;
    return gotoAndStopFrameNumber(next >= numFrames() ? 0 : next);
}

TimelineClip& TimelineClip::prevFrame() {
    const int prev = currentFrame() - 1;
    return gotoAndStopFrameNumber(prev < 0 ? numFrames() - 1 : prev);
}

int TimelineClip::currentFrame() const { return movie_->currentFrame(); }
int TimelineClip::numFrames() const { return movie_->numFrames(); }
bool TimelineClip::hasLabel(const std::string& label) const { return movie_->hasLabel(label); }
bool TimelineClip::playing() const { return movie_->isPlaying(); }

TimelineClip* TimelineClip::getClipByName(const std::string& name) const { return lookup(clips_, name); }
BundleTextField* TimelineClip::getTextFieldByName(const std::string& name) const { return lookup(textFields_, name); }
BundleDisplayObject* TimelineClip::getImageByName(const std::string& name) const { return lookup(images_, name); }

const std::map<std::string, std::shared_ptr<TimelineClip>>* TimelineClip::allClips() const { return clips_.get(); }

DisplayObject* TimelineClip::getChildAt(int index) const { return movie_->childAt(index); }
int TimelineClip::numChildren() const { return movie_->numChildren(); }

// These are raw display objects, so a hidden placeholder and its live field both appear.
std::vector<std::shared_ptr<DisplayObject>> TimelineClip::allChildren() const {
    std::vector<std::shared_ptr<DisplayObject>> children;
    for (int i = movie_->numChildren() - 1; i >= 0; --i)
        children.push_back(movie_->childAt(i)->self());
    return children;
}

// Names must be unique within a kind only: a clip and an image may share one, as they are filed in
// separate maps. The check comes before filing and display, so a clash leaves the clip unchanged.
TimelineClip& TimelineClip::addChild(std::shared_ptr<BundleDisplayObject> child) {
    const std::string& name = child->canvas().name();
    auto clash = [&] { throw std::invalid_argument("Clip already contains child with the same name: " + name); };
    if (auto clip = std::dynamic_pointer_cast<TimelineClip>(child)) {
        if (getClipByName(name)) clash();
        file(clips_, name, clip);
    } else if (auto field = std::dynamic_pointer_cast<BundleTextField>(child)) {
        if (getTextFieldByName(name)) clash();
        file(textFields_, name, field);
    } else {
        if (getImageByName(name)) clash();
        file(images_, name, child);
    }
    movie_->addChild(child->canvasPtr());
    return *this;
}

void TimelineClip::advanceTime(double seconds) {
    // Off stage no time passes and no message is sent.
    if (!movie_->isOnStage()) return;
    movie_->advanceTime(seconds);
    // Frames count from 0, so 10 frames are complete at frame 9. A movie of one frame completes on
    // every step.
    if (movie_->currentFrame() == movie_->numFrames() - 1) {
        dispatchMessage(BundleClipMessage::PLAYBACK_COMPLETE);
        // A listener may have disposed the clip during the message; stopping or restarting it
        // would then act on a disposed movie.
        if (isDisposed()) return;
        if (!loop_)
            stop();
        else
            gotoAndPlayFrameNumber(0);
    } else {
        dispatchMessage(BundleClipMessage::PLAYBACK_PROGRESS);
    }
}

void TimelineClip::dispose() {
    // The clock and the callbacks that capture this are detached before anything is taken apart.
    Animatable::stop();
    movie_->setLabelListener({});
    removedFromStage_.reset();
    // Children go before this clip's own movie, so that each can still remove its display object
    // from its parent. Once the maps are reset, the lookups by name return null.
    if (clips_)
        for (auto& [name, clip] : *clips_)
            clip->dispose();
    if (textFields_)
        for (auto& [name, field] : *textFields_)
            field->dispose();
    if (images_)
        for (auto& [name, image] : *images_)
            image->dispose();
    clips_.reset();
    textFields_.reset();
    images_.reset();
    BundleDisplayObject::dispose();
}

} // namespace mrv
