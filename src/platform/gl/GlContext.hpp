#pragma once
// A window with a current OpenGL ES 3 context (stencil buffer, 4x multisampling when the driver
// offers it). With SDL_VIDEODRIVER=offscreen it renders without any display.

#include <memory>
#include <string>

namespace mrv {

class GlContext {
public:
    struct Options {
        int width = 960;
        int height = 540;
        std::string title = "MRV";
        bool hidden = false;
        bool resizable = true;
        bool vsync = false;
    };
    /// Null (with the reason logged) when no GL ES 3 context can be had.
    static std::unique_ptr<GlContext> create(const Options& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Shows the frame. The driver may still be drawing the frame before; `swap` waits for it first, so that the
    /// frames queued for drawing never pile up (a software renderer holds a large record of work for each).
    void swap();
    /// The drawable size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    /// The SDL window, for the runtime's event handling (an SDL_Window*).
    void* window() const { return window_; }
    /// The samples per pixel actually obtained.
    int samples() const { return samples_; }

private:
    GlContext() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    void* lastFrame_ = nullptr; ///< the fence (a GLsync) after the frame last shown
    int samples_ = 0;
};

} // namespace mrv
