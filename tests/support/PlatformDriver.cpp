#include "support/PlatformDriver.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Stage.hpp"

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

namespace mrv::test {

namespace {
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
    ro.clock = &time_;
    ro.seed = o.seed;
    ro.storageFolder = storage_ / "storage";
    ro.arguments = o.arguments;
    ro.offscreen = true;
    if (o.gl) keepGlDriverLoaded();
    runtime_ = std::make_unique<Runtime>(std::move(ro));
}

PlatformDriver::~PlatformDriver() {
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(storage_, ec);
}

Stage& PlatformDriver::stage() { return runtime_->stage(); }
FrameClock& PlatformDriver::clock() { return runtime_->frameClock(); }

void PlatformDriver::frames(int n) {
    const std::int64_t us = 1000000 / runtime_->frameRate();
    for (int i = 0; i < n; ++i) {
        time_.advanceUs(us);
        runtime_->frameFor(static_cast<double>(us) / 1e6, false);
    }
}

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

bool PlatformDriver::tap(const DisplayObject& object) {
    if (object.stage() != &stage()) return false;
    const Rect r = object.bounds(&stage());
    tap(r.x + r.width / 2, r.y + r.height / 2);
    return true;
}

bool PlatformDriver::tap(const std::string& name) {
    DisplayObject* o = find(name);
    return o && tap(*o);
}

DisplayObject* PlatformDriver::find(const std::string& name) { return stage().findByName(name); }

void PlatformDriver::type(const std::string& text) {
    runtime_->injectText(text);
    frames(1);
}

bool PlatformDriver::savePng(const std::filesystem::path& path) {
    if (!hasGl()) return false;
    const PixelImage img = runtime_->screenshot();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return mrv::savePng(img, path.string());
}

std::filesystem::path PlatformDriver::picturesFolder() { return std::filesystem::path(MRV_BINARY_DIR) / "pictures"; }

} // namespace mrv::test
