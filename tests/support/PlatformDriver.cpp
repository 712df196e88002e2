/*
 * Runs the application's runtime offscreen, on a clock that is moved by hand. Input methods inject
 * an event and then run a frame, so its effect can be checked as soon as they return. Methods that
 * look at positions first bring the layout up to date. Tapping an object goes through the same hit
 * test as a real touch, and a tap that would land on something else is recorded and reported.
 */
#include "support/PlatformDriver.hpp"

#include "platform/controls/Control.hpp"
#include "platform/controls/List.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <typeinfo>
#include <unistd.h>

namespace mrv::test {

namespace {
// The process id keeps parallel test processes apart, and the counter keeps drivers within one
// process apart. A folder left by an earlier process with the same id is emptied first.
std::filesystem::path makeTempFolder() {
    static std::atomic<int> counter{0};
    auto p = std::filesystem::temp_directory_path() /
             ("mrv-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}
// The software GL driver is loaded and unloaded at run time; kept loaded, its process-lifetime allocations can be
// attributed to it at exit and the leak checker's suppressions match them.
void keepGlDriverLoaded() {
    // The static's initialiser runs once however many drivers are made. A library that is not
    // installed makes dlopen return null, which is ignored.
    static const bool done = [] {
        for (const char* library :
             {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libgbm.so.1",
              "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            ::dlopen(library, RTLD_LAZY | RTLD_NODELETE);
        return true;
    }();
    (void)done;
}
} // namespace

PlatformDriver::PlatformDriver()
    : PlatformDriver(Options{}) {}

PlatformDriver::PlatformDriver(Options o)
    : storage_(makeTempFolder()) {
    RuntimeOptions ro;
    ro.windowWidth = o.width;
    ro.windowHeight = o.height;
    ro.headless = !o.gl;
    ro.hiddenWindow = true;
    // The runtime takes its time from time_, so waiting in a test costs no real time.
    ro.clock = &time_;
    ro.seed = o.seed;
    ro.storageFolder = storage_ / "storage";
    ro.arguments = o.arguments;
    ro.offscreen = true;
    if (o.gl) keepGlDriverLoaded();
    runtime_ = std::make_unique<Runtime>(std::move(ro));
}

PlatformDriver::~PlatformDriver() {
    // The runtime goes first, as its storage lies in the folder removed next. The error code keeps
    // a failed removal from throwing out of the destructor.
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(storage_, ec);
}

Stage& PlatformDriver::stage() { return runtime_->stage(); }
FrameClock& PlatformDriver::clock() { return runtime_->frameClock(); }

void PlatformDriver::frames(int n) {
    // Whole microseconds, rounded down: at 60 frames a second a frame is 16666 us.
    const std::int64_t us = 1000000 / runtime_->frameRate();
    for (int i = 0; i < n; ++i) {
        // Time moves before the frame, so the frame sees the time at its own end.
        time_.advanceUs(us);
        runtime_->frameFor(static_cast<double>(us) / 1e6, false);
    }
}

// Runs whole frames until the time is reached, so it can overshoot by part of one. At 60 frames a
// second, 0.1 s takes 7 frames, since 6 give only 99996 us. Zero or less runs none.
void PlatformDriver::advance(double seconds) {
    const std::int64_t end = time_.sinceStartUs() + static_cast<std::int64_t>(seconds * 1e6);
    while (time_.sinceStartUs() < end)
        frames(1);
}

void PlatformDriver::keyDown(int key) {
    runtime_->injectKey(key, true);
    frames(1);
}

void PlatformDriver::keyUp(int key) {
    runtime_->injectKey(key, false);
    frames(1);
}

// Takes two frames, so the application sees the key held for one.
void PlatformDriver::press(int key) {
    keyDown(key);
    keyUp(key);
}

void PlatformDriver::pointer(TouchPhase phase, double x, double y, int touchId) {
    runtime_->injectPointer(touchId, static_cast<int>(phase), x, y);
    frames(1);
}

void PlatformDriver::tap(double x, double y) {
    pointer(TouchPhase::Began, x, y);
    pointer(TouchPhase::Ended, x, y);
}

void PlatformDriver::drag(Point from, Point to, int steps) {
    pointer(TouchPhase::Began, from.x, from.y);
    for (int step = 1; step <= steps; ++step) {
        // Four steps from x 0 to 100 move to 25, 50, 75 and 100. The whole drag takes steps + 2
        // frames; with 0 steps there is only the press and the release.
        const double k = static_cast<double>(step) / steps;
        pointer(TouchPhase::Moved, from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k);
    }
    pointer(TouchPhase::Ended, to.x, to.y);
}

Point PlatformDriver::centreOf(const DisplayObject& object) {
    // Where the player sees it: the controls laid out as the next frame draws them.
    ValidationQueue::shared().validateAll();
    // Bounds in stage coordinates, the same ones pointer() injects.
    const Rect r = object.bounds(&stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

Rect PlatformDriver::inkOf(const TextField& field) {
    ValidationQueue::shared().validateAll();
    const Matrix toStage = field.transformationMatrixTo(&stage());
    // Starting from infinities lets the first corner set all four edges. A field without glyphs
    // leaves left greater than right, which gives the empty rectangle below.
    const double inf = std::numeric_limits<double>::infinity();
    double left = inf, top = inf, right = -inf, bottom = -inf;
    for (const GlyphQuad& q : field.layout().quads)
        for (const Point corner : {Point{q.x, q.y}, Point{q.x + q.width, q.y + q.height}}) {
            const Point at = toStage.apply(corner);
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
    if (left > right) return {};
    return {left, top, right - left, bottom - top};
}

DisplayObject* PlatformDriver::hitAt(Point at) {
    ValidationQueue::shared().validateAll();
    return stage().hitTestStage(at);
}

std::string PlatformDriver::describe(const DisplayObject* object) {
    if (!object) return "nothing";
    const auto className = [](const DisplayObject& o) {
        const char* mangled = typeid(o).name();
        int status = 0;
        // __cxa_demangle allocates its result with malloc, hence the free below, which also
        // accepts null. If it fails, the raw name is used.
        char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : mangled;
        std::free(demangled);
        return name;
    };
    const auto one = [&](const DisplayObject& o) {
        std::string text = className(o);
        if (!o.name().empty()) text += " \"" + o.name() + "\"";
        if (const auto* c = dynamic_cast<const Control*>(&o); c && !c->styleName().empty())
            text += " [" + c->styleName() + "]";
        return text;
    };
    // The object, its nearest containers whatever they are, and the named ones further up.
    std::string text = one(*object);
    int depth = 0;
    // The depth counts every container, named or not: the first three are always listed, the
    // fourth and beyond only if they have a name. The stage itself ends the walk.
    for (const DisplayObject* at = object->parent(); at && !dynamic_cast<const Stage*>(at); at = at->parent())
        if (++depth <= 3 || !at->name().empty()) text += " in " + one(*at);
    return text;
}

// Empty means a tap at the centre would reach the object or something inside it; otherwise the
// text says what is there instead.
std::string PlatformDriver::tapMiss(const DisplayObject& object) {
    if (object.stage() != &stage()) return "not on the stage";
    const Point at = centreOf(object);
    const DisplayObject* hit = hitAt(at);
    if (hit && object.contains(hit)) return {};
    return describe(hit) + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
}

// False means only that the object is not on the stage. A miss still taps and returns true, but is
// kept in misses_ and fails the running test; outside a test it goes to stderr.
bool PlatformDriver::tap(const DisplayObject& object) {
    if (object.stage() != &stage()) return false;
    if (const std::string miss = tapMiss(object); !miss.empty()) {
        const std::string text = "tapping " + describe(&object) + " hit " + miss;
        misses_.push_back(text);
        if (::testing::UnitTest::GetInstance()->current_test_info())
            ADD_FAILURE() << text;
        else
            std::cerr << text << "\n";
    }
    const Point at = centreOf(object);
    tap(at.x, at.y);
    return true;
}

bool PlatformDriver::tap(const std::string& name) {
    DisplayObject* o = find(name);
    return o && tap(*o);
}

// Validated first so that the list's renderers match its current state. An item without a renderer
// gives false, and nothing is tapped.
bool PlatformDriver::tapItem(const List& list, int index) {
    ValidationQueue::shared().validateAll();
    ItemRenderer* renderer = list.rendererFor(index);
    return renderer && tap(renderer->control());
}

DisplayObject* PlatformDriver::find(const std::string& name) { return stage().findByName(name); }

// The whole text arrives in one frame, not one character at a time.
void PlatformDriver::type(const std::string& text) {
    runtime_->injectText(text);
    frames(1);
}

void PlatformDriver::resize(int width, int height) {
    runtime_->injectResize(width, height);
    frames(1);
}

// False without GL, before any screenshot is asked for. A failure to create the folder is not
// reported here; the result is that of writing the file.
bool PlatformDriver::savePng(const std::filesystem::path& path) {
    if (!hasGl()) return false;
    const PixelImage img = runtime_->screenshot();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return mrv::savePng(img, path.string());
}

std::filesystem::path PlatformDriver::picturesFolder() { return std::filesystem::path(MRV_BINARY_DIR) / "pictures"; }

} // namespace mrv::test
