/*
 * Turns the keyed layer data of one movie into a live child list. Construction makes a node for
 * each layer symbol up front, and later frames reuse those nodes. The frame changes in two places,
 * gotoFrame and the tick loop in advanceTime; both set frame_, call applyFrame and then
 * notifyLabels, so a listener finds the new frame already in place. jumps_ ties them together:
 * gotoFrame counts it up, and a loop that was running when a listener jumped compares it and gives
 * way.
 */
#include "platform/timeline/TimelineMovie.hpp"

#include "platform/timeline/TimelineData.hpp"

#include <algorithm>

namespace mrv {
namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Holds the key's own transform unless it tweens into a following key of the same symbol.
// Otherwise the blend is linear: keys at frames 10 and 14 with x 0 and 8 give t = 0.25 and x = 2
// at frame 11. Rotation is blended as a plain number too, so it does not look for the shorter way
// round.
TimelineTransform keyTransform(const TimelineLayer& layer, std::size_t k, int frame) {
    const TimelineKey& key = layer.keys[k];
    if (!key.tween || k + 1 >= layer.keys.size() || layer.keys[k + 1].symbol != key.symbol) return key.transform;
    const TimelineKey& next = layer.keys[k + 1];
    const double t = static_cast<double>(frame - key.frame) / static_cast<double>(next.frame - key.frame);
    const TimelineTransform& a = key.transform;
    const TimelineTransform& b = next.transform;
    return {lerp(a.x, b.x, t),           lerp(a.y, b.y, t),           lerp(a.rotation, b.rotation, t),
            lerp(a.scaleX, b.scaleX, t), lerp(a.scaleY, b.scaleY, t), lerp(a.skewX, b.skewX, t),
            lerp(a.alpha, b.alpha, t)};
}

// A property whose bit is clear keeps the value the node already has.
void write(DisplayObject& node, const TimelineTransform& t, std::uint8_t bits) {
    if (bits & kTimelineX) node.setX(t.x);
    if (bits & kTimelineY) node.setY(t.y);
    if (bits & kTimelineRotation) node.setRotation(t.rotation);
    if (bits & kTimelineScale) {
        node.setScaleX(t.scaleX);
        node.setScaleY(t.scaleY);
    }
    if (bits & kTimelineSkew) node.setSkewX(t.skewX);
    if (bits & kTimelineAlpha) node.setAlpha(t.alpha);
}

constexpr std::uint8_t kAllProperties = 0x3f;

} // namespace

// The instance lists must be complete before applyFrame runs, since LayerState::shown points into
// them and growth would leave it dangling. An instance for which `create` gave null shows nothing.
// A frame rate of zero or less becomes 30, which keeps the division in advanceTime valid.
TimelineMovie::TimelineMovie(std::shared_ptr<const TimelineLibraryData> data, int movieIndex, double frameRate,
                             const SymbolCreator& create)
    : data_(std::move(data))
    , movieIndex_(movieIndex)
    , frameRate_(frameRate > 0.0 ? frameRate : 30.0) {
    const TimelineMovieData& m = movie();
    setName(m.name);
    layers_.resize(m.layers.size());
    for (std::size_t i = 0; i < m.layers.size(); ++i) {
        for (const int symbol : m.layers[i].symbols) {
            Instance instance{symbol, create(symbol)};
            if (instance.node) instance.node->setName(m.layers[i].name);
            layers_[i].instances.push_back(std::move(instance));
        }
    }
    applyFrame();
}

const TimelineMovieData& TimelineMovie::movie() const { return data_->movies[static_cast<std::size_t>(movieIndex_)]; }

int TimelineMovie::numFrames() const { return movie().frames; }

const std::vector<TimelineLabel>& TimelineMovie::labels() const { return movie().labels; }

bool TimelineMovie::hasLabel(const std::string& label) const {
    const auto& all = labels();
    return std::any_of(all.begin(), all.end(), [&](const TimelineLabel& l) { return l.name == label; });
}

int TimelineMovie::frameOfLabel(const std::string& label) const {
    for (const TimelineLabel& l : labels())
        if (l.name == label) return l.frame;
    throw TimelineError("Movie " + movie().name + " has no label " + label);
}

void TimelineMovie::gotoFrame(int frame) {
    if (frame < 0 || frame >= numFrames())
        throw TimelineError("Movie " + movie().name + " has no frame " + std::to_string(frame));
    frame_ = frame;
    elapsed_ = 0.0;
    // Counted before the listener runs, so that an advanceTime or notifyLabels further up the call
    // stack notices the jump and ends its own loop.
    ++jumps_;
    applyFrame();
    notifyLabels();
}

void TimelineMovie::gotoLabel(const std::string& label) { gotoFrame(frameOfLabel(label)); }

void TimelineMovie::play() { playTo(numFrames() - 1); }

// Sets only the goal; advanceTime does the moving. In a 10-frame movie standing at 7, playTo(2)
// passes 8, 9, 0 and 1 and stops at 2.
void TimelineMovie::playTo(int frame) {
    if (frame < 0 || frame >= numFrames())
        throw TimelineError("Movie " + movie().name + " has no frame " + std::to_string(frame));
    target_ = frame;
    playing_ = true;
}

void TimelineMovie::playTo(const std::string& label) { playTo(frameOfLabel(label)); }

void TimelineMovie::stop() {
    playing_ = false;
    elapsed_ = 0.0;
}

void TimelineMovie::advanceTime(double seconds) {
    const auto keep = weak_from_this().lock(); // a listener may drop the last other owner
    // Told to play to where it already stands: it stops there at the next tick without moving.
    if (playing_ && seconds > 0.0 && frame_ == target_) stop();
    if (playing_ && seconds > 0.0) {
        elapsed_ += seconds;
        const double step = 1.0 / frameRate_;
        // Small slack, so that 1/60 s ticks add up to whole frames at 30 frames per second.
        while (playing_ && elapsed_ + 1e-9 >= step) {
            elapsed_ -= step;
            frame_ = frame_ + 1 < numFrames() ? frame_ + 1 : 0;
            const unsigned jumps = jumps_;
            // Stops before the listener is called, so a listener on the target label can start
            // play again without being overruled. The leftover time is dropped with the stop.
            if (frame_ == target_) stop();
            applyFrame();
            notifyLabels();
            if (jumps != jumps_) break; // a listener jumped: the new position holds
        }
    }
    // A listener that advances this movie again finds the kept list taken and makes its own.
    std::vector<std::shared_ptr<TimelineMovie>> nested = std::move(nested_);
    nested.clear();
    // Owning pointers are gathered first, because advancing a nested movie can run listeners that
    // change these layers. This happens even while this movie is stopped, and a nested movie that
    // appeared during this tick still gets the full `seconds`.
    for (const LayerState& layer : layers_)
        if (layer.shown && layer.shown->node && layer.shown->node->parent() == this)
            if (auto m = std::dynamic_pointer_cast<TimelineMovie>(layer.shown->node)) nested.push_back(std::move(m));
    for (const auto& m : nested)
        m->advanceTime(seconds);
    nested.clear();
    nested_ = std::move(nested);
}

void TimelineMovie::notifyLabels() {
    if (!labelListener_) return;
    // Copied because a listener may advance this movie, which moves frame_ without counting a
    // jump.
    const int frame = frame_;
    const unsigned jumps = jumps_;
    for (const TimelineLabel& label : labels()) {
        if (label.frame != frame) continue;
        labelListener_(label.name);
        if (jumps != jumps_) return;
    }
}

// Gives null both for a symbol the layer lacks and for one whose node was given up or never made.
TimelineMovie::Instance* TimelineMovie::instanceFor(LayerState& layer, int symbol) {
    for (Instance& instance : layer.instances)
        if (instance.symbol == symbol) return instance.node ? &instance : nullptr;
    return nullptr;
}

// Finds the nearest lower layer with a child on show and goes right above it, by its real index,
// so children added by other code are counted. With layer 0's child at index 2 and layer 1 empty,
// layer 2 inserts at 3. applyFrame works from layer 0 up, so the lower layers are already settled.
int TimelineMovie::insertionIndex(std::size_t layer) const {
    for (std::size_t i = layer; i-- > 0;) {
        const Instance* shown = layers_[i].shown;
        if (shown && shown->node && shown->node->parent() == this) return childIndex(shown->node.get()) + 1;
    }
    return 0;
}

void TimelineMovie::applyFrame() {
    const TimelineMovieData& m = movie();
    for (std::size_t i = 0; i < m.layers.size(); ++i) {
        const TimelineLayer& layer = m.layers[i];
        LayerState& state = layers_[i];
        std::size_t k = 0;
        // Picks the last key at or before the frame: keys at 0, 5 and 9 give k = 1 on frame 6. The
        // keys must be in frame order, and there must be at least one.
        while (k + 1 < layer.keys.size() && layer.keys[k + 1].frame <= frame_)
            ++k;
        const TimelineKey& key = layer.keys[k];

        // A child that someone else took away or removed is theirs from then on.
        auto release = [this](Instance* instance) {
            // A missing parent alone is ambiguous. hiddenByUs tells a node parked by a key change,
            // which stays ours, from one that other code removed, which is forgotten and not shown
            // again.
            if (instance && instance->node && instance->node->parent() != this &&
                !(instance->hiddenByUs && instance->node->parent() == nullptr))
                instance->node.reset();
        };
        release(state.shown);
        Instance* wanted = key.symbol >= 0 ? instanceFor(state, key.symbol) : nullptr;
        if (wanted && wanted != state.shown) release(wanted);
        if (wanted && !wanted->node) wanted = nullptr;

        if (state.shown != wanted) {
            if (state.shown && state.shown->node && state.shown->node->parent() == this) {
                state.shown->hiddenByUs = true;
                removeChild(state.shown->node.get());
            }
            state.shown = wanted;
            if (wanted) {
                wanted->hiddenByUs = false;
                if (wanted->node->parent() != this) addChildAt(wanted->node, insertionIndex(i));
            }
        }
        if (wanted) {
            // The first placement writes everything, later ones only what the layer animates, so a
            // constant property changed by other code survives, even across hiding.
            write(*wanted->node, keyTransform(layer, k, frame_), wanted->placed ? layer.animated : kAllProperties);
            wanted->placed = true;
        }
    }
}

void TimelineMovie::dispose() {
    stop();
    labelListener_ = nullptr;
    for (LayerState& layer : layers_) {
        for (Instance& instance : layer.instances)
            if (instance.node && instance.node->parent() == nullptr && instance.hiddenByUs) instance.node->dispose();
        layer.instances.clear();
        layer.shown = nullptr;
    }
    DisplayObjectContainer::dispose();
}

} // namespace mrv
