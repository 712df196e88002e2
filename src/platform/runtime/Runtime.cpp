/*
 * Runs the game's main loop and joins the window, input, timers and stage. A frame waits on the
 * limiter, then takes input, queued tasks, wall timers and the frame clock in that order, and
 * draws last, so the picture shows what that frame's input changed. Callbacks run inside guarded,
 * which hands an exception to the current error handler instead of letting it end the loop. Real
 * and injected input meet in pollInput and reach the same stage calls, so a run without a window
 * can be driven like one with a window.
 */
#include "platform/runtime/Runtime.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/gl/GlContext.hpp"
#include "platform/gl/GlPainter.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/FrameLimiter.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Platform.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "platform/runtime/WallTimers.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mrv {

namespace {

// Several SDL keys may share one game code, as both Shift keys do, so the table reads in one
// direction only.
struct KeyRow {
    SDL_Keycode sdl;
    int code;
};
// Keys the game knows by name; letters and digits map by their ASCII codes.
constexpr KeyRow KeyTable[] = {
    {SDLK_BACKSPACE, keys::Backspace},
    {SDLK_TAB, keys::Tab},
    {SDLK_RETURN, keys::Enter},
    {SDLK_KP_ENTER, keys::Enter},
    {SDLK_LSHIFT, keys::Shift},
    {SDLK_RSHIFT, keys::Shift},
    {SDLK_LCTRL, keys::Control},
    {SDLK_RCTRL, keys::Control},
    {SDLK_LALT, keys::Alt},
    {SDLK_RALT, keys::Alt},
    {SDLK_ESCAPE, keys::Escape},
    {SDLK_SPACE, keys::Space},
    {SDLK_PAGEUP, keys::PageUp},
    {SDLK_PAGEDOWN, keys::PageDown},
    {SDLK_END, keys::End},
    {SDLK_HOME, keys::Home},
    {SDLK_LEFT, keys::Left},
    {SDLK_UP, keys::Up},
    {SDLK_RIGHT, keys::Right},
    {SDLK_DOWN, keys::Down},
    {SDLK_DELETE, keys::Delete},
    {SDLK_AC_BACK, keys::Back},
};

// Tries the three contiguous ranges before the table: SDLK_c becomes keys::A + 2. Returns 0 for a
// key the game does not know, which pollInput takes as the sign to drop the event.
int translateKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return keys::A + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return keys::Digit0 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return keys::F1 + (k - SDLK_F1);
    for (const KeyRow& r : KeyTable)
        if (r.sdl == k) return r.code;
    return 0;
}

// One queued input. The meaning of a and b depends on the kind: key code and down flag, touch id
// and phase, or width and height in pixels; x and y serve pointers only.
struct Injected {
    enum class Kind { Key, Pointer, Text, Resize } kind;
    int a = 0, b = 0;
    double x = 0, y = 0;
    std::string text;
};

} // namespace

std::string stackTrace() {
    void* frames[64];
    const int n = ::backtrace(frames, 64);
    char** names = ::backtrace_symbols(frames, n);
    std::string out;
    // Frame 0 is this function itself, so the listing starts at its caller.
    for (int i = 1; i < n; ++i) {
        out += names ? names[i] : "?";
        out += '\n';
    }
    // backtrace_symbols returns a single block holding the pointers and their strings, so one free
    // releases it all; when it returned null, each frame was written as "?" and free does nothing.
    std::free(names);
    return out;
}

// Members are destroyed in reverse order, so the limiter, which keeps a reference to the clock,
// goes before ownClock does.
struct Runtime::Impl {
    std::unique_ptr<SystemClock> ownClock;
    // Points at ownClock or at a clock the caller supplied, which then has to outlive the runtime.
    Clock* clock = nullptr;
    std::unique_ptr<Random> random;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<WallTimers> timers;
    TaskQueue tasks;
    std::shared_ptr<Stage> stage;
    FrameClock frameClock;
    std::unique_ptr<FrameLimiter> limiter;
    std::unique_ptr<GlContext> gl;
    std::unique_ptr<Painter> painter;
    bool sdlVideo = false;
    bool sdlEvents = false; ///< a windowless run that still hears the system's quit
    std::string clipboard;  ///< without a window
    // Input waiting for the next pollInput; injecting holds the batch being delivered.
    std::vector<Injected> injected;
    std::vector<Injected> injecting;
    UncaughtErrorHandler onError;
    // Only counts up, so a number once given out is not used again.
    std::uint64_t handlerInstallations = 0;
    std::uint64_t installedHandler = 0; ///< the installation that onError comes from; 0 for the runtime's own
    bool mouseDown = false;
    int windowW = 0, windowH = 0; ///< window coordinates, for mouse positions
    int pixelW = 0, pixelH = 0;
};

Runtime::Runtime(RuntimeOptions o)
    : impl_(std::make_unique<Impl>())
    , arguments_(std::move(o.arguments)) {
#if defined(__GLIBC__)
    // Decoded pictures are megabytes each and are freed once GL holds them. Blocks from a megabyte up are mapped on
    // their own, so that freeing one returns it; left to itself the allocator raises that bound after the first such
    // free and keeps the later pictures' memory in its heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The loading threads, the mixer and the renderer's threads would each be given a heap of their own, whose
    // freed memory no other thread reuses; two heaps in all keep a round about 1.5 MB smaller.
    mallopt(M_ARENA_MAX, 2);
#endif
    auto& m = *impl_;
    if (o.clock) {
        m.clock = o.clock;
    } else {
        m.ownClock = std::make_unique<SystemClock>();
        m.clock = m.ownClock.get();
    }
    m.random = o.seed ? std::make_unique<Random>(*o.seed) : std::make_unique<Random>();
    m.storage = std::make_unique<Storage>(o.storageFolder ? *o.storageFolder : defaultStorageFolder());
    m.timers = std::make_unique<WallTimers>(*m.clock);
    m.limiter = std::make_unique<FrameLimiter>(*m.clock, 60);
    m.stage = std::make_shared<Stage>(DesignWidth, DesignHeight);
    // Comes before anything that can call guarded, so that onError is set when the first failure
    // arrives.
    resetUncaughtErrorHandler();
    // Rethrowing inside guarded puts errors caught by the frame clock on the same path as the
    // others, with their message intact.
    m.frameClock.setErrorHandler([this](const std::exception_ptr& e) { guarded([&] { std::rethrow_exception(e); }); });
    if (!o.headless) {
        if (o.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The back key reaches the application, which decides whether it leaves (see keyDown).
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        GlContext::Options go;
        go.width = o.windowWidth;
        go.height = o.windowHeight;
        go.title = o.title;
        go.hidden = o.hiddenWindow;
        m.gl = GlContext::create(go);
        if (m.gl) {
            m.sdlVideo = true;
            try {
                m.painter = std::make_unique<GlPainter>();
            } catch (const std::exception& e) {
                log("Runtime", "no GL renderer: {}", e.what());
                m.gl.reset();
            }
        }
        if (!m.gl) {
            log("Runtime", "running without a window");
            // Without a window the system's quit (a terminating signal) is the one event there is.
            m.sdlEvents = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
        }
    }
    // Stands in whenever no GL painter was made, so render, screenshot and painter() need no null
    // check.
    if (!m.painter) m.painter = std::make_unique<NullPainter>();
    if (m.gl) {
        // Window coordinates and pixels differ on high-density displays, so both sizes are kept;
        // mouse positions are converted from one to the other.
        SDL_GetWindowSize(static_cast<SDL_Window*>(m.gl->window()), &m.windowW, &m.windowH);
        applyWindowSize(m.gl->pixelWidth(), m.gl->pixelHeight());
        // SDL may switch text input on by itself when video starts; this keeps text events from
        // arriving unasked.
        SDL_StopTextInput();
    } else {
        m.windowW = o.windowWidth;
        m.windowH = o.windowHeight;
        applyWindowSize(o.windowWidth, o.windowHeight);
    }
}

Runtime::~Runtime() {
    auto& m = *impl_;
    // Textures hold GL objects: the stage goes while the context still exists.
    m.stage->dispose();
    // The stage is shared, so this drops only the runtime's hold on it; the dispose above does not
    // depend on who else holds it.
    m.stage.reset();
    // The painter also works through the GL context, so it goes first.
    m.painter.reset();
    m.gl.reset();
    if (m.sdlEvents) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

Stage& Runtime::stage() const { return *impl_->stage; }
FrameClock& Runtime::frameClock() const { return impl_->frameClock; }
Clock& Runtime::clock() const { return *impl_->clock; }
Random& Runtime::random() const { return *impl_->random; }
Storage& Runtime::storage() const { return *impl_->storage; }
WallTimers& Runtime::timers() const { return *impl_->timers; }
TaskQueue& Runtime::tasks() const { return impl_->tasks; }
Painter& Runtime::painter() const { return *impl_->painter; }
bool Runtime::hasGl() const { return impl_->gl != nullptr; }
std::filesystem::path Runtime::storageFolder() const { return impl_->storage->folder(); }

// The limiter snaps the rate and the frame clock is given the snapped one, so the two agree: a
// request for 45 sets both to 40.
void Runtime::setFrameRate(int fps) {
    impl_->limiter->setFrameRate(fps);
    impl_->frameClock.setFrameRate(impl_->limiter->frameRate());
}

int Runtime::frameRate() const { return impl_->limiter->frameRate(); }

namespace {
/// The scale of a density's step: 120, 160, 240, 320, 480 or 640 dpi over 160, a density taking the nearer step.
double densityStepScale(double dpi) {
    constexpr double steps[] = {120, 160, 240, 320, 480, 640};
    // Written as a negated comparison so that NaN also lands on the lowest step, 120 / 160 = 0.75.
    if (!(dpi > steps[0])) return steps[0] / 160;
    // Finds the first step not below dpi and compares with the midpoint to the step before it. 300
    // lies above 280, the middle of 240 and 320, so it takes 320 and gives 2. A density exactly on
    // the midpoint takes the higher step: 200 gives 240 / 160 = 1.5.
    for (size_t i = 1; i < std::size(steps); ++i)
        if (dpi <= steps[i]) return (dpi < (steps[i] + steps[i - 1]) / 2 ? steps[i - 1] : steps[i]) / 160;
    return steps[std::size(steps) - 1] / 160;
}
} // namespace

void Runtime::setUiDensity(double dpi) {
    // Zero, negative and NaN densities are ignored, and an unchanged one causes no resize event.
    if (!(dpi > 0) || dpi == uiDensity_) return;
    uiDensity_ = dpi;
    // The window is as large as before, but the stage's scale depends on the density, so the last
    // pixel size is applied again.
    applyWindowSize(impl_->pixelW, impl_->pixelH);
}

// Sets the stage's size and scale from the window's pixels. The smaller of the two ratios is used,
// so the whole design area fits and the other axis gains stage units. With equal density steps, a
// window twice the design's width and three times its height gets scale 2 and a stage one design
// width wide and one and a half design heights high.
void Runtime::applyWindowSize(int pixelWidth, int pixelHeight) {
    auto& m = *impl_;
    // A size of zero would make the scale zero and the divisions below meaningless, so each side
    // counts as at least one pixel.
    m.pixelW = std::max(1, pixelWidth);
    m.pixelH = std::max(1, pixelHeight);
    const double scale = std::min(m.pixelW / DesignWidth, m.pixelH / DesignHeight) * densityStepScale(uiDensity_) /
                         densityStepScale(density());
    m.stage->resize(m.pixelW / scale, m.pixelH / scale, scale);
    // Listeners receive the size in stage units, read back from the stage, and not in pixels.
    ResizeEvent e(m.stage->stageWidth(), m.stage->stageHeight());
    events_.dispatch(e);
}

// Only sets the flag: the frame in progress runs to its end, and then frame returns false. If quit
// is called again before that, the later exit code wins.
void Runtime::quit(int exitCode) {
    quitting_ = true;
    exitCode_ = exitCode;
}

int Runtime::run() {
    while (frame()) {
    }
    return exitCode_;
}

bool Runtime::frame() {
    // Tested before the wait, so that a runtime that has already quit does not sleep for another
    // frame.
    if (quitting_) return false;
    const double dt = impl_->limiter->waitForFrame();
    frameFor(dt, true);
    return !quitting_;
}

// Runs one frame for a time the caller chooses, without waiting on the limiter. The steps are
// guarded separately, so a failure in the timers, for instance, does not keep the frame clock from
// advancing or the stage from being drawn.
void Runtime::frameFor(double seconds, bool draw) {
    auto& m = *impl_;
    pollInput();
    // Each task gets its own guard, so an exception in one does not escape into drain.
    m.tasks.drain([this](const std::function<void()>& task) { guarded(task); });
    guarded([&] { m.timers->poll(); });
    guarded([&] { m.frameClock.advanceTime(seconds); });
    if (draw) guarded([&] { render(); });
}

void Runtime::render() {
    auto& m = *impl_;
    m.painter->renderStage(*m.stage);
    if (m.gl) m.gl->swap();
}

// Draws the stage anew before reading, because a swap leaves the back buffer's contents undefined.
// No swap follows, so the window keeps the picture it shows.
PixelImage Runtime::screenshot() {
    auto& m = *impl_;
    m.painter->renderStage(*m.stage);
    return m.painter->readPixels();
}

// Runs f and reports what it throws to onError. Whatever is not a std::exception carries no
// readable message and gets a fixed text. An exception from onError itself is not caught here and
// passes to the caller.
void Runtime::guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The stack has unwound to this handler by now, so the trace lists the path that led into
        // guarded.
        const std::string stack = stackTrace();
        if (impl_->onError) impl_->onError(e.what(), stack);
    } catch (...) {
        const std::string stack = stackTrace();
        if (impl_->onError) impl_->onError("unknown exception", stack);
    }
}

// Replaces the handler and returns the number of this installation, from 1 upwards, for the caller
// to hand back when it wants the handler removed.
std::uint64_t Runtime::setUncaughtErrorHandler(UncaughtErrorHandler handler) {
    impl_->onError = std::move(handler);
    return impl_->installedHandler = ++impl_->handlerInstallations;
}

void Runtime::resetUncaughtErrorHandler() {
    // Without the application's handler nothing can show an error: it is logged and the run ends with a failure,
    // rather than leaving a window that draws nothing.
    impl_->onError = [this](const std::string& message, const std::string& stack) {
        log("Runtime", "Uncaught error: {}\n{}", message, stack);
        quit(1);
    };
    // Installations count from 1, so 0 matches no number a caller was given.
    impl_->installedHandler = 0;
}

// Removes a handler only while it is still the current one. If one owner installs as 1 and another
// then as 2, a late reset with 1 leaves the second handler in place.
void Runtime::resetUncaughtErrorHandler(std::uint64_t installation) {
    if (installation == impl_->installedHandler) resetUncaughtErrorHandler();
}

// The inject methods only queue. Delivery happens in the next pollInput, in the order queued and
// ahead of the window's own events.
void Runtime::injectKey(int keyCode, bool down) {
    impl_->injected.push_back(Injected{Injected::Kind::Key, keyCode, down ? 1 : 0});
}

// phase is the numeric value of a TouchPhase, and x and y are already in stage units: pollInput
// passes them on unscaled.
void Runtime::injectPointer(int touchId, int phase, double x, double y) {
    impl_->injected.push_back(Injected{Injected::Kind::Pointer, touchId, phase, x, y});
}

void Runtime::injectText(std::string text) {
    Injected i{Injected::Kind::Text};
    i.text = std::move(text);
    impl_->injected.push_back(std::move(i));
}

void Runtime::injectResize(int pixelWidth, int pixelHeight) {
    impl_->injected.push_back(Injected{Injected::Kind::Resize, pixelWidth, pixelHeight});
}

// Tells the runtime's listeners first and then the stage, which gets the key whether or not a
// listener prevented the default. On a phone, a listener that prevents the default of the back key
// keeps the run going; on the desktop that key does not quit by itself.
void Runtime::keyDown(int keyCode, bool shift, bool ctrl, bool alt, bool repeat) {
    KeyboardEvent e(events::KeyDown, keyCode, shift, ctrl, alt, repeat);
    events_.dispatch(e);
    impl_->stage->keyDown(keyCode, shift, ctrl, alt, repeat);
    // The phone's own action for its back key is to leave the application.
    if (keyCode == keys::Back && currentPlatform() != PlatformKind::Desktop && !e.isDefaultPrevented()) quit(0);
}

// Delivers the injected input first, then the window's events until SDL's queue is empty. Each
// item has a guard of its own, so a handler that throws loses one event and not the rest of the
// queue.
void Runtime::pollInput() {
    auto& m = *impl_;
    Stage& stage = *m.stage;
    if (!m.injected.empty()) {
        // Swapping first lets a handler inject more input without disturbing the loop over this
        // batch; what it adds waits for the next poll. Both vectors keep their capacity for reuse.
        m.injecting.swap(m.injected);
        for (const Injected& i : m.injecting) {
            guarded([&] {
                switch (i.kind) {
                case Injected::Kind::Key:
                    if (i.b)
                        keyDown(i.a);
                    else
                        stage.keyUp(i.a);
                    break;
                case Injected::Kind::Pointer: {
                    const auto phase = static_cast<TouchPhase>(i.b);
                    // The same rule as for real mouse motion below: no hover while mouseIsTouch
                    // holds.
                    if (phase == TouchPhase::Hover && mouseIsTouch()) break;
                    stage.touch(i.a, phase, {i.x, i.y});
                    break;
                }
                case Injected::Kind::Text:
                    stage.textInput(i.text);
                    break;
                case Injected::Kind::Resize:
                    // A window is resized as the player would: its size event, polled below, takes the stage there.
                    if (m.sdlVideo)
                        SDL_SetWindowSize(static_cast<SDL_Window*>(m.gl->window()), i.a, i.b);
                    else
                        applyWindowSize(i.a, i.b);
                    break;
                }
            });
        }
        m.injecting.clear();
    }
    if (!m.sdlVideo) {
        // SDL_QuitRequested pumps the events itself, so this path needs no polling loop.
        if (m.sdlEvents && SDL_QuitRequested()) quit(0);
        return;
    }

    const double scale = stage.contentScale();
    // Goes from window coordinates to pixels to stage units. In a window 800 wide with 1600 pixels
    // at scale 4, x = 100 becomes pixel 200 and stage position 50. An unknown window size counts
    // as one pixel per coordinate.
    const auto toStage = [&](int x, int y) {
        const double kx = m.windowW > 0 ? double(m.pixelW) / m.windowW : 1.0;
        const double ky = m.windowH > 0 ? double(m.pixelH) / m.windowH : 1.0;
        return Point{x * kx / scale, y * ky / scale};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        guarded([&] {
            switch (e.type) {
            case SDL_QUIT:
                quit(0);
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED comes both when the user resizes the window and when
                // SDL_SetWindowSize does, so an injected resize arrives here too.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GetWindowSize(static_cast<SDL_Window*>(m.gl->window()), &m.windowW, &m.windowH);
                    applyWindowSize(m.gl->pixelWidth(), m.gl->pixelHeight());
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    events_.dispatch(events::Activate);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The button may be released over another window, and that release need not
                    // arrive here. Ending the touches and clearing mouseDown keeps later motion
                    // from being taken for a drag.
                    stage.cancelTouches();
                    m.mouseDown = false;
                    events_.dispatch(events::Deactivate);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int code = translateKey(e.key.keysym.sym);
                if (code == 0) break;
                const Uint16 mod = e.key.keysym.mod;
                const bool shift = mod & KMOD_SHIFT, ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
                if (e.type == SDL_KEYDOWN)
                    keyDown(code, shift, ctrl, alt, e.key.repeat != 0);
                else
                    stage.keyUp(code, shift, ctrl, alt);
                break;
            }
            case SDL_TEXTINPUT:
                stage.textInput(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                // SDL can also report a finger as a mouse under this id. The finger events below
                // handle it, so it is skipped here and in the button cases, or one touch would
                // count twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (m.mouseDown)
                    stage.touch(0, TouchPhase::Moved, toStage(e.motion.x, e.motion.y));
                else if (!mouseIsTouch())
                    stage.touch(0, TouchPhase::Hover, toStage(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // Remembered so that motion until the release is sent as Moved and not as Hover.
                m.mouseDown = true;
                stage.touch(0, TouchPhase::Began, toStage(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                m.mouseDown = false;
                stage.touch(0, TouchPhase::Ended, toStage(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                stage.wheel(toStage(x, y), e.wheel.preciseX, e.wheel.preciseY);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Id 0 belongs to the mouse, so fingers take the low 16 bits plus one, 1 to 65536:
                // finger id 0x10002 becomes 3.
                const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
                // SDL gives finger positions as fractions of the window, so they are multiplied by
                // the stage size and skip toStage: 0.5 on a stage 1000 wide is 500.
                const Point p{e.tfinger.x * stage.stageWidth(), e.tfinger.y * stage.stageHeight()};
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                stage.touch(id, phase, p);
                break;
            }
            default:
                break;
            }
        });
    }
}

// Prefers the system's text; the kept copy also answers when the system clipboard holds no text.
std::string Runtime::clipboard() const {
    // Video drivers without a clipboard (offscreen) fall back to the copy kept here.
    if (!impl_->sdlVideo || !SDL_HasClipboardText()) return impl_->clipboard;
    char* text = SDL_GetClipboardText();
    // The text belongs to SDL, so it is copied before SDL_free; SDL_free accepts null.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void Runtime::setClipboard(const std::string& text) {
    // Kept even with a window, as the fallback that clipboard() reads.
    impl_->clipboard = text;
    if (impl_->sdlVideo) SDL_SetClipboardText(text.c_str());
}

// Accepts an address by its scheme, its length and the absence of blanks and control characters;
// it does not parse the host or path.
bool Runtime::isOpenableUrl(std::string_view url) {
    const auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return out;
    };
    const std::string head = lower(url.substr(0, 9));
    std::size_t rest = 0;
    if (head.starts_with("https://"))
        rest = 8;
    else if (head.starts_with("http://"))
        rest = 7;
    else if (head.starts_with("market://"))
        rest = 9; // the phone's store app
    else
        return false;
    if (url.size() <= rest || url.size() > 4096) return false;
    // The unsigned type matters: as a signed char, a byte from 0x80 up would be negative and be
    // refused along with the control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool Runtime::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        log("Runtime", "not opening '{}': only web and store addresses", url);
        return false;
    }
    // The view need not end in a zero byte, so a temporary string supplies one; it lives until the
    // call has returned.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        log("Runtime", "cannot open URL: {}", SDL_GetError());
        return false;
    }
    return true;
}

// Lists the user's languages in SDL's order of preference, such as "pt-BR", or just "pt" when no
// country is given. The result is not empty: "en" is added when SDL reports nothing.
std::vector<std::string> Runtime::preferredLanguages() const {
    std::vector<std::string> out;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The array ends with an entry whose language is null, and the single SDL_free below
        // releases all of it.
        for (SDL_Locale* l = locales; l->language; ++l)
            out.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
        SDL_free(locales);
    }
    if (out.empty()) out.push_back("en");
    return out;
}

std::filesystem::path Runtime::appFolder() {
    std::error_code ec;
    // On Linux this link names the running executable whatever folder it was started from. The
    // error code form does not throw when the link cannot be read, so SDL's answer can be tried
    // next.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path p(base);
        SDL_free(base);
        return p;
    }
    return std::filesystem::current_path(ec);
}

} // namespace mrv
