#pragma once
// An animated clip of a bundle: it wraps one movie, plays it on the frame clock, reports progress and completion
// as messages, jumps by frame number or label, and gives the movie's children by instance name as nested clips,
// images and live text fields. Every movie of a clip tree starts stopped.

#include "devkit/assets/bundles/BundleObjects.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mrv {

class TimelineMovie;

struct BundleClipMessage {
    static constexpr MessageType PLAYBACK_COMPLETE{"PLAYBACK_COMPLETE"};
    static constexpr MessageType PLAYBACK_PROGRESS{"PLAYBACK_PROGRESS"};
};

class TimelineClip final : public BundleDisplayObject, public Animatable {
public:
    using FramePosition = std::variant<int, std::string>;

    explicit TimelineClip(std::shared_ptr<TimelineMovie> movie);
    ~TimelineClip() override;

    TimelineMovie& movie() const { return *movie_; }

    TimelineClip& play(bool loop = true);
    TimelineClip& stop();
    TimelineClip& gotoAndStopFrameNumber(int frame);
    TimelineClip& gotoAndStopFrameLabel(const std::string& label);
    TimelineClip& gotoAndPlayFrameNumber(int frame);
    TimelineClip& gotoAndPlayFrameLabel(const std::string& label);
    /// Plays on until that frame or label and stops there.
    TimelineClip& stopAt(const FramePosition& position);
    TimelineClip& nextFrame();
    TimelineClip& prevFrame();

    int currentFrame() const;
    int numFrames() const;
    bool hasLabel(const std::string& label) const;
    const std::optional<std::string>& currentLabel() const { return currentLabel_; }
    bool playing() const;

    TimelineClip* getClipByName(const std::string& name) const;
    BundleTextField* getTextFieldByName(const std::string& name) const;
    BundleDisplayObject* getImageByName(const std::string& name) const;
    /// The nested clips by name, or null when the clip has none.
    const std::map<std::string, std::shared_ptr<TimelineClip>>* allClips() const;
    DisplayObject* getChildAt(int index) const;
    int numChildren() const;
    /// All display children, from the last index to the first.
    std::vector<std::shared_ptr<DisplayObject>> allChildren() const;
    /// Files a bundle object under its display name and adds it on top; a name already filed throws.
    TimelineClip& addChild(std::shared_ptr<BundleDisplayObject> child);

    void advanceTime(double seconds) override;
    void dispose() override;

private:
    void joinClock();
    void hideTextPlaceholders();

    std::shared_ptr<TimelineMovie> movie_;
    std::unique_ptr<std::map<std::string, std::shared_ptr<TimelineClip>>> clips_;
    std::unique_ptr<std::map<std::string, std::shared_ptr<BundleTextField>>> textFields_;
    std::unique_ptr<std::map<std::string, std::shared_ptr<BundleDisplayObject>>> images_;
    std::optional<std::string> currentLabel_;
    bool loop_ = false;
    Listener removedFromStage_;
};

using IBundleClip = TimelineClip;

} // namespace mrv
