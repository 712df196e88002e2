#pragma once
// A movie of an animation bundle: a display node whose children are its layers' symbols (each child
// named after its layer), shown frame by frame on a frame clock. A movie starts stopped at frame 0;
// play and the jumps move it, and advanceTime moves it and the movies nested in its current frame.

#include "platform/display/DisplayObjectContainer.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mrv {

struct TimelineLibraryData;
struct TimelineMovieData;
struct TimelineLabel;

class TimelineMovie final : public DisplayObjectContainer {
public:
    using SymbolCreator = std::function<std::shared_ptr<DisplayObject>(int symbol)>;
    using LabelListener = std::function<void(const std::string& label)>;

    TimelineMovie(std::shared_ptr<const TimelineLibraryData> data, int movieIndex, double frameRate,
                  const SymbolCreator& create);

    int currentFrame() const { return frame_; }
    int numFrames() const;
    bool isPlaying() const { return playing_; }
    double frameRate() const { return frameRate_; }
    const std::vector<TimelineLabel>& labels() const;
    bool hasLabel(const std::string& label) const;
    /// The frame of a label; throws TimelineError for a label the movie lacks.
    int frameOfLabel(const std::string& label) const;

    /// Jumps without changing the play state; throws TimelineError outside the movie.
    void gotoFrame(int frame);
    void gotoLabel(const std::string& label);
    /// Plays until the last frame and stops there.
    void play();
    /// Plays on (past the last frame to frame 0 when needed) until `frame` and stops there.
    void playTo(int frame);
    void playTo(const std::string& label);
    void stop();
    void advanceTime(double seconds);

    /// Told of every label reached, by a jump or by playing, in frame order.
    void setLabelListener(LabelListener listener) { labelListener_ = std::move(listener); }

    void dispose() override;

private:
    struct Instance {
        int symbol = -1;
        std::shared_ptr<DisplayObject> node;
        bool placed = false;    // its constant properties were written
        bool hiddenByUs = true; // out of the list by our doing (not yet shown, or an empty key)
    };
    struct LayerState {
        std::vector<Instance> instances;
        Instance* shown = nullptr;
    };

    const TimelineMovieData& movie() const;
    void applyFrame();
    void notifyLabels();
    Instance* instanceFor(LayerState& layer, int symbol);
    int insertionIndex(std::size_t layer) const;

    std::shared_ptr<const TimelineLibraryData> data_;
    int movieIndex_;
    double frameRate_;
    std::vector<LayerState> layers_;
    int frame_ = 0;
    int target_ = 0;
    bool playing_ = false;
    double elapsed_ = 0.0;
    unsigned jumps_ = 0;
    LabelListener labelListener_;
    /// The nested movies of the frame being advanced, kept between ticks so that a tick allocates nothing.
    std::vector<std::shared_ptr<TimelineMovie>> nested_;
};

} // namespace mrv
