#include "platform/gl/GlContext.hpp"

#include "platform/runtime/Log.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace mrv {

std::unique_ptr<GlContext> GlContext::create(const Options& o) {
    // Video is counted: each context holds it once and lets go of it when destroyed.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("GlContext", "no video: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<GlContext> ctx(new GlContext());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Multisampling first; drivers without it get a plain context.
    for (int samples : {4, 0}) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        SDL_Window* w =
            SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
        if (!w) continue;
        SDL_GLContext c = SDL_GL_CreateContext(w);
        if (!c) {
            SDL_DestroyWindow(w);
            continue;
        }
        ctx->window_ = w;
        ctx->context_ = c;
        ctx->samples_ = samples;
        break;
    }
    if (!ctx->context_) {
        log("GlContext", "no GL ES 3 context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    return ctx;
}

GlContext::~GlContext() {
    if (lastFrame_) glDeleteSync(static_cast<GLsync>(lastFrame_));
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // Closing video also ends the EGL display, so the driver frees what it holds.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::swap() {
    // One frame may be drawn while the next is built; the one before that must be done.
    if (lastFrame_) {
        auto fence = static_cast<GLsync>(lastFrame_);
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(fence);
    }
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

int GlContext::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return w;
}

int GlContext::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return h;
}

} // namespace mrv
