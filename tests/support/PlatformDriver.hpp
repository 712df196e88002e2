#pragma once
// The platform half of the test driver: a real Runtime in process on a virtual clock with a seed
// and a temporary storage folder. It runs frames faster than real time, injects keys, pointer
// input and text, taps objects where they are drawn as a player would, and saves pictures of the
// stage when made with GL (an offscreen GL ES context; no display needed).

#include "platform/display/InputEvents.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Runtime.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mrv {
class DisplayObject;
class FrameClock;
class List;
class Stage;
class TextField;
} // namespace mrv

namespace mrv::test {

class PlatformDriver {
public:
    struct Options {
        /// Draw with offscreen GL (pictures) instead of the counting painter (fast).
        bool gl = false;
        std::uint64_t seed = 1;
        int width = 960;
        int height = 540;
        std::vector<std::string> arguments;
    };
    PlatformDriver();
    explicit PlatformDriver(Options options);
    ~PlatformDriver();

    Runtime& runtime() { return *runtime_; }
    Stage& stage();
    FrameClock& clock();
    ManualClock& time() { return time_; }
    bool hasGl() const { return runtime_->hasGl(); }
    const std::filesystem::path& storageFolder() const { return storage_; }

    /// Runs `n` frames at the runtime's frame rate, the virtual clock moving with them.
    void frames(int n = 1);
    /// Runs frames until at least `seconds` of virtual time have passed.
    void advance(double seconds);

    void keyDown(int key);
    void keyUp(int key);
    /// Down, a frame, up, a frame.
    void press(int key);
    void pointer(TouchPhase phase, double x, double y, int touchId = 0);
    /// Began and ended at a stage point, a frame each.
    void tap(double x, double y);
    /// A press at `from`, `steps` moves in a straight line to `to` and the release there, a frame each.
    void drag(Point from, Point to, int steps = 10);
    /// Taps the centre of an object's stage bounds as a player would: through the stage's pointer input,
    /// whatever is drawn there. False when it is not on the stage. When the topmost touchable object at that
    /// point is neither the object nor inside it, the tap still happens and the test fails, naming what was hit.
    bool tap(const DisplayObject& object);
    /// Taps the first object of that name below the stage, as above; false when there is none.
    bool tap(const std::string& name);
    /// Taps the renderer of a list's item, as above; false when no renderer shows it (it is out of view).
    bool tapItem(const List& list, int index);
    DisplayObject* find(const std::string& name);

    /// The centre of an object's stage bounds, where `tap` touches it.
    Point centreOf(const DisplayObject& object);
    /// Where a text field's glyphs are drawn, in stage points (an empty rectangle when it draws none), with the
    /// controls laid out as the next frame draws them.
    Rect inkOf(const TextField& field);
    /// The topmost touchable object at a stage point, or null when only the stage is there.
    DisplayObject* hitAt(Point at);
    /// Why a tap on the object would not reach it: empty when it is on the stage and the topmost touchable
    /// object at its centre is the object or lies inside it; otherwise what the tap would hit instead.
    std::string tapMiss(const DisplayObject& object);
    /// An object for messages: its class, its name and the names of its named ancestors.
    static std::string describe(const DisplayObject* object);
    /// The misses that `tap` has reported, oldest first.
    const std::vector<std::string>& tapMisses() const { return misses_; }
    void type(const std::string& text);
    /// Resizes the window to `width` by `height` pixels as a player drags its frame, and runs the frame in which
    /// the stage takes the new size.
    void resize(int width, int height);

    /// Renders the stage and writes it as PNG; false without GL or when writing fails.
    bool savePng(const std::filesystem::path& path);
    /// Where tests put pictures for people to look at: <build>/pictures.
    static std::filesystem::path picturesFolder();

private:
    ManualClock time_;
    std::filesystem::path storage_;
    std::unique_ptr<Runtime> runtime_;
    std::vector<std::string> misses_;
};

} // namespace mrv::test
