#pragma once
// The application runtime: one event thread that, each frame, sleeps until the frame is due, reads
// the input that arrived meanwhile, runs posted work and wall-clock timers, advances the frame
// clock and draws the stage. It owns the window (SDL, GL ES 3) or runs headless with the counting
// painter, and offers the platform services the game needs: clipboard, URLs, languages, folders,
// storage slots, clocks and randomness. An exception escaping any event, task or frame is handed
// to the uncaught-error handler and the application runs on.

#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Platform.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class Clock;
class FrameClock;
class Painter;
class Random;
class Stage;
class Storage;
class TaskQueue;
class WallTimers;

struct RuntimeOptions {
    int windowWidth = 960;
    int windowHeight = 540;
    std::string title = "MRV";
    /// No window and no GL: the stage is walked by the counting painter.
    bool headless = false;
    /// A GL window that is never shown (with SDL_VIDEODRIVER=offscreen, no display at all).
    bool hiddenWindow = false;
    /// Use the offscreen video driver whatever SDL_VIDEODRIVER says: GL without a display.
    bool offscreen = false;
    /// The clock to use; the system clock when null. Must outlive the runtime.
    Clock* clock = nullptr;
    /// Seeds the random source; system entropy when absent.
    std::optional<std::uint64_t> seed;
    /// The storage folder; $XDG_DATA_HOME/mrv when absent.
    std::optional<std::filesystem::path> storageFolder;
    /// The positional arguments after the program name.
    std::vector<std::string> arguments;
};

/// Receives what escaped: the exception's message and the stack where it was caught.
using UncaughtErrorHandler = std::function<void(const std::string& message, const std::string& stack)>;

class Runtime {
public:
    /// The UI stage in points at the design window size; other windows extend it.
    static constexpr double DesignWidth = 640;
    static constexpr double DesignHeight = 360;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Stage& stage() const;
    FrameClock& frameClock() const;
    Clock& clock() const;
    Random& random() const;
    Storage& storage() const;
    WallTimers& timers() const;
    /// Work for the event thread, from any thread.
    TaskQueue& tasks() const;
    Painter& painter() const;
    bool hasGl() const;

    /// Desktop, or Android when MRV_PLATFORM=android (then the mouse acts as a touch screen).
    PlatformKind platform() const { return currentPlatform(); }
    bool mouseIsTouch() const { return currentPlatform() == PlatformKind::Android; }
    const std::vector<std::string>& arguments() const { return arguments_; }
    /// The device's screen density in dots per inch: 214 on desktop.
    double density() const { return 214.0; }
    /// The density the UI is scaled for (the device's until set). The stage's scale follows the window as the
    /// design size fits it, times the density's step over the device's: 160 dpi on a 214 dpi screen draws the UI
    /// at two thirds of its size, with the spare room extending the stage.
    void setUiDensity(double dpi);
    double uiDensity() const { return uiDensity_; }

    /// 60, 40 or 30 frames a second.
    void setFrameRate(int fps);
    int frameRate() const;

    /// Runs frames until quit (or the window closes); returns the exit code.
    int run();
    /// Ends the loop after the current frame.
    void quit(int exitCode = 0);
    bool isQuitting() const { return quitting_; }
    /// One frame: wait (per the frame limiter, on the runtime's clock), input, tasks, timers,
    /// clock, draw. False once quitting.
    bool frame();
    /// One frame of exactly `seconds` without waiting, for test drivers; `draw` renders too.
    void frameFor(double seconds, bool draw);
    /// Draws the stage now and returns its pixels (empty without GL).
    PixelImage screenshot();

    /// Activate / Deactivate (window focus), Resize and key-down events. A phone's back key leaves the
    /// application unless a key-down listener here prevents that default.
    const EventDispatcher& events() const { return events_; }

    /// Input as the window would deliver it, queued for the next frame. Positions are stage points.
    void injectKey(int keyCode, bool down);
    void injectPointer(int touchId, int phase, double x, double y);
    void injectText(std::string text);
    /// A window size in pixels, as on a resize: the window (when there is one) takes that size and its size event
    /// resizes the stage, both in the next frame.
    void injectResize(int pixelWidth, int pixelHeight);

    std::string clipboard() const;
    void setClipboard(const std::string& text);
    /// Opens an http, https or market (store app) address in the system's opener (no shell is involved); false for
    /// anything else.
    bool openUrl(std::string_view url);
    /// Whether `url` is one openUrl accepts.
    static bool isOpenableUrl(std::string_view url);
    /// Language tags in order of preference ("ru-RU", "en").
    std::vector<std::string> preferredLanguages() const;
    /// The executable's folder, whatever the working directory.
    static std::filesystem::path appFolder();
    std::filesystem::path storageFolder() const;

    /// Installs `handler` in place of the one before; the number returned names this installation.
    std::uint64_t setUncaughtErrorHandler(UncaughtErrorHandler handler);
    /// Puts back the runtime's own handler, which logs the error and ends the run with a failure; the one that
    /// an application installs goes with it.
    void resetUncaughtErrorHandler();
    /// The same, only while the handler of that installation is the one installed: a handler installed after it
    /// stays.
    void resetUncaughtErrorHandler(std::uint64_t installation);
    /// Runs `f`, handing any exception to the uncaught-error handler.
    void guarded(const std::function<void()>& f);

private:
    struct Impl;
    void pollInput();
    void keyDown(int keyCode, bool shift = false, bool ctrl = false, bool alt = false, bool repeat = false);
    void applyWindowSize(int pixelWidth, int pixelHeight);
    void render();
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> arguments_;
    bool quitting_ = false;
    int exitCode_ = 0;
    double uiDensity_ = 214.0;
    EventDispatcher events_;
};

/// The current call stack as text, one frame a line.
std::string stackTrace();

} // namespace mrv
