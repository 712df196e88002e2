#include "platform/gl/GlPainter.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/runtime/Log.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace mrv {

namespace {

const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
layout(location = 4) in vec4 aSampling;
uniform vec4 uProj;
out vec2 vUv;
out vec4 vColor;
flat out int vSlot;
flat out vec4 vSampling;
void main() {
    vUv = aUv;
    vColor = aColor;
    vSlot = int(aSlot);
    vSampling = aSampling;
    gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
}
)";

// The sprite program samples as many textures as its batch holds: a rasteriser that runs every branch of the chain
// for every fragment would otherwise fetch eight texels where one is drawn. Only a mask's program discards (what is
// under half alpha stays out of the stencil): a software rasteriser pays for a possible discard in every fragment,
// about a tenth of its time per pixel, even where none is dropped.
std::string spriteShader(int textures, bool alphaTest) {
    std::string s = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in int vSlot;
flat in highp vec4 vSampling;
uniform sampler2D uTex[)" +
                    std::to_string(textures) +
                    R"(];
out vec4 outColor;
// Samplers are indexed by constants only, hence the chain. A plain fill (slot -1) samples nothing. The coordinates
// of a texture laid out as another page's are that page's, taken to its own exactly (scaled by a power of two, a
// whole number of texels taken off) at full precision: at half, the texel's fraction would be lost. Any other
// texture has the mapping (1, 1, 0, 0), under which its coordinates come out as they went in, to the bit; one
// fetch for every texture, as a software rasteriser would run both sides of a choice between two.
vec4 texel() {
    if (vSlot < 0) return vec4(1.0);
    highp vec2 uv = vUv * vSampling.xy;
    uv -= vSampling.zw;
)";
    for (int i = 0; i + 1 < textures; ++i)
        s += "    if (vSlot == " + std::to_string(i) + ") return texture(uTex[" + std::to_string(i) + "], uv);\n";
    s += "    return texture(uTex[" + std::to_string(textures - 1) + "], uv);\n}\n";
    s += R"(void main() {
    vec4 c = texel() * vColor;
)";
    if (alphaTest) s += "    if (c.a < 0.5) discard;\n";
    s += R"(    outColor = c;
}
)";
    return s;
}

// One direction of a Gaussian blur of the alpha channel.
const char* BlurShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uStep;
uniform float uRadius;
out vec4 outColor;
void main() {
    float sigma = max(uRadius * 0.5, 0.5);
    int r = int(ceil(uRadius));
    float sum = 0.0, weights = 0.0;
    for (int i = -r; i <= r; ++i) {
        float w = exp(-float(i * i) / (2.0 * sigma * sigma));
        sum += texture(uTex, vUv + uStep * float(i)).a * w;
        weights += w;
    }
    outColor = vec4(0.0, 0.0, 0.0, sum / weights);
}
)";

const char* GlowShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTex;
uniform sampler2D uBlur;
uniform vec3 uColor;
uniform float uGain;
uniform float uAlpha;
out vec4 outColor;
void main() {
    vec4 content = texture(uTex, vUv);
    float coverage = clamp(texture(uBlur, vUv).a * uGain, 0.0, 1.0);
    vec4 glow = vec4(uColor * coverage, coverage);
    outColor = (content + glow * (1.0 - content.a)) * uAlpha;
}
)";

const char* ColorShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTex;
uniform float uBrightness;
uniform float uContrast;
uniform float uAlpha;
out vec4 outColor;
void main() {
    vec4 c = texture(uTex, vUv);
    if (c.a <= 0.0) { outColor = vec4(0.0); return; }
    vec3 rgb = clamp((c.rgb / c.a - 0.5) * (1.0 + uContrast) + 0.5 + uBrightness, 0.0, 1.0);
    outColor = vec4(rgb * c.a, c.a) * uAlpha;
}
)";

GLuint compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader: ") + info);
    }
    return s;
}

GLuint link(const char* fragment) {
    const GLuint v = compile(GL_VERTEX_SHADER, VertexShader), f = compile(GL_FRAGMENT_SHADER, fragment);
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        glDeleteProgram(p);
        throw std::runtime_error(std::string("program: ") + info);
    }
    return p;
}

/// Rows [first, first + rows) of the image with their colours multiplied by alpha, into `out`.
void premultiplyRows(const std::uint8_t* in, int width, int rows, std::vector<std::uint8_t>& out) {
    out.resize(static_cast<std::size_t>(width) * 4u * static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        const unsigned a = in[i + 3];
        out[i] = static_cast<std::uint8_t>((in[i] * a + 127) / 255);
        out[i + 1] = static_cast<std::uint8_t>((in[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<std::uint8_t>((in[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<std::uint8_t>(a);
    }
}

/// A picture whose GL copy may be given back while it goes undrawn, as its texture keeps its file to upload it
/// again: which texture, and the frame it was last drawn in.
struct Undrawn {
    const TextureBase* base = nullptr; ///< null once the GL copy is gone
    std::uint64_t lastDrawn = 0;
};

/// Frames a picture kept as its file may go undrawn before its GL copy is given back: what the lobby shows is not
/// held through a round, and a picture hidden for a moment stays.
constexpr std::uint64_t UndrawnFrames = 30;

/// A GL texture, optionally with a framebuffer and stencil buffer to draw into it.
struct GlTexture final : GpuTexture {
    GLuint texture = 0, framebuffer = 0, stencil = 0;
    int width = 0, height = 0;
    std::shared_ptr<Undrawn> undrawn; ///< set for a picture that can be uploaded again from its file
    bool alphaOnly = false;           ///< one byte a texel, read as the premultiplied white of that alpha
    GlTexture(int w, int h, bool target, const void* pixels, bool alpha = false)
        : width(w)
        , height(h)
        , alphaOnly(alpha) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (alphaOnly) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
            for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            return;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        if (!target) return;
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log("GlPainter", "incomplete framebuffer {}x{}", w, h);
    }
    /// Uploads a band of straight-alpha rows premultiplied, through `staging`: a whole page premultiplied at once
    /// would be another copy of it in memory while GL takes its own.
    void upload(int first, int rows, const std::uint8_t* rgba, std::vector<std::uint8_t>& staging) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (alphaOnly) {
            staging.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
            for (std::size_t i = 0; i < staging.size(); ++i)
                staging[i] = rgba[i * 4u + 3u];
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, GL_RED, GL_UNSIGNED_BYTE, staging.data());
            return;
        }
        premultiplyRows(rgba, width, rows, staging);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, staging.data());
    }
    ~GlTexture() override {
        if (undrawn) undrawn->base = nullptr;
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (stencil) glDeleteRenderbuffers(1, &stencil);
        if (texture) glDeleteTextures(1, &texture);
    }
};

void unpremultiply(PixelImage& img) {
    for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        const unsigned a = img.rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c)
            img.rgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (img.rgba[i + c] * 255u + a / 2) / a));
    }
}

} // namespace

struct GlPainter::Impl {
    struct Bound {
        GLuint framebuffer;
        int width, height;
        bool flip; ///< the screen is drawn upside down relative to textures
    };
    /// A sprite program for a number of textures, linked the first time a batch needs it.
    struct Sprite {
        GLuint program = 0;
        GLint proj = -1;
    };
    std::array<Sprite, MaxBatchTextures> sprites{}, maskSprites{};
    /// The filters' programs, linked the first time a filter needs them: a round may draw none.
    GLuint blur = 0, glow = 0, color = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::unique_ptr<GlTexture> white;
    std::vector<Bound> bound;
    std::vector<std::unique_ptr<GlTexture>> layers; ///< layers being drawn
    std::unique_ptr<GlTexture> popped;              ///< the layer waiting to be composited
    std::vector<std::unique_ptr<GlTexture>> spare;  ///< framebuffers kept for reuse
    std::vector<std::uint8_t> staging;              ///< a band of premultiplied rows on its way to GL
    std::vector<std::shared_ptr<Undrawn>> undrawn;  ///< the uploaded pictures that keep their files
    std::uint64_t frames = 0;
    /// The renderer draws on the CPU: each frame it has yet to finish holds the triangles and states sorted for it.
    bool software = false;
    Bound screen{0, 1, 1, true};
    StencilOp stencilOp = StencilOp::Off;
    int stencilRef = 0;
    std::optional<Rect> scissor; ///< in the pixels of the target bound when it was set, top-left origin
    /// The screen's clear colour, held back until the frame's first draw: a picture copied over the whole screen
    /// (an opaque sky), or a backdrop that says the frame covers every pixel, leaves nothing of it, and a software
    /// rasteriser would write every sample for nothing.
    std::optional<std::array<float, 4>> pendingClear;

    std::unique_ptr<GlTexture> acquire(int w, int h) {
        for (auto it = spare.begin(); it != spare.end(); ++it)
            if ((*it)->width == w && (*it)->height == h) {
                auto t = std::move(*it);
                spare.erase(it);
                return t;
            }
        if (spare.size() > 8) spare.erase(spare.begin());
        return std::make_unique<GlTexture>(w, h, true, nullptr);
    }
    void release(std::unique_ptr<GlTexture> t) {
        if (t) spare.push_back(std::move(t));
    }

    static GLuint linked(GLuint& program, const char* fragment) {
        if (!program) program = link(fragment);
        return program;
    }

    const Sprite& sprite(std::size_t textures, bool mask) {
        auto& programs = mask ? maskSprites : sprites;
        const std::size_t index = std::clamp<std::size_t>(textures, 1, MaxBatchTextures) - 1;
        Sprite& p = programs[index];
        if (p.program) return p;
        const int count = static_cast<int>(index) + 1;
        p.program = link(spriteShader(count, mask).c_str());
        p.proj = glGetUniformLocation(p.program, "uProj");
        glUseProgram(p.program);
        for (int i = 0; i < count; ++i)
            glUniform1i(glGetUniformLocation(p.program, ("uTex[" + std::to_string(i) + "]").c_str()), i);
        return p;
    }

    void bind(const Bound& b) {
        glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
        glViewport(0, 0, b.width, b.height);
    }
    void applyScissor(const Bound& b) {
        if (!scissor) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const auto x = toInt32(scissor->x), y = toInt32(scissor->y);
        const auto w = toInt32(scissor->width), h = toInt32(scissor->height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, b.flip ? b.height - y - h : y, w, h);
    }
    void projection(GLuint program, const Bound& b) {
        const float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
        glUniform4f(glGetUniformLocation(program, "uProj"), 2.0f / w, b.flip ? -2.0f / h : 2.0f / h, -1.0f,
                    b.flip ? 1.0f : -1.0f);
    }
    void applyStencil() {
        switch (stencilOp) {
        case StencilOp::Off:
            glDisable(GL_STENCIL_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            break;
        case StencilOp::Test:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, stencilRef, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            break;
        case StencilOp::Increment:
        case StencilOp::Decrement:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, stencilRef, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, stencilOp == StencilOp::Increment ? GL_INCR : GL_DECR);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            break;
        }
    }
    static void blend(BlendMode m) {
        switch (m) {
        case BlendMode::None:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Add:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        default:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        }
    }
    /// Draws one rectangle in the bound target's pixels with the given program.
    void rect(const Rect& r) {
        const Vertex v[4] = {
            {float(r.x), float(r.y), 0, 0, 0xFFFFFFFFu, 0},
            {float(r.right()), float(r.y), 1, 0, 0xFFFFFFFFu, 0},
            {float(r.x), float(r.bottom()), 0, 1, 0xFFFFFFFFu, 0},
            {float(r.right()), float(r.bottom()), 1, 1, 0xFFFFFFFFu, 0},
        };
        const std::uint16_t idx[6] = {0, 1, 2, 1, 3, 2};
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    }
    /// Clears the screen now if its clear was held back; call before anything that draws or binds elsewhere.
    void applyPendingClear() {
        if (!pendingClear) return;
        const auto c = *pendingClear;
        pendingClear.reset();
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(c[0], c[1], c[2], c[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        if (!bound.empty()) applyScissor(bound.back());
        applyStencil();
    }
    /// Whether the draw replaces every sample of the bound target: one upright quad over all of it, copied.
    bool coversTarget(BlendMode blend, const std::vector<Vertex>& v, const std::vector<std::uint16_t>& idx,
                      bool maskPass) const {
        if (blend != BlendMode::None || maskPass || stencilOp != StencilOp::Off || scissor || bound.empty())
            return false;
        // Corners 0 and 3 opposite, the two triangles sharing the diagonal through 1 and 2.
        static constexpr std::uint16_t quad[6] = {0, 1, 2, 1, 3, 2};
        if (v.size() != 4 || idx.size() != 6 || !std::equal(idx.begin(), idx.end(), quad)) return false;
        const float x0 = std::min(v[0].x, v[3].x), x1 = std::max(v[0].x, v[3].x);
        const float y0 = std::min(v[0].y, v[3].y), y1 = std::max(v[0].y, v[3].y);
        const bool corners = v[1].x == v[3].x && v[1].y == v[0].y && v[2].x == v[0].x && v[2].y == v[3].y;
        const bool corners2 = v[1].x == v[0].x && v[1].y == v[3].y && v[2].x == v[3].x && v[2].y == v[0].y;
        const auto& b = bound.back();
        return (corners || corners2) && x0 <= 0 && y0 <= 0 && x1 >= float(b.width) && y1 >= float(b.height);
    }
    const GlTexture& ensure(const TextureBase& base) {
        auto* t = dynamic_cast<GlTexture*>(base.gpu.get());
        if (base.isRenderTarget()) {
            if (!t) {
                auto made = std::make_unique<GlTexture>(base.pixelWidth(), base.pixelHeight(), true, nullptr);
                t = made.get();
                base.gpu = std::move(made);
                base.uploadedVersion = base.version();
            }
            return *t;
        }
        if (t && base.uploadedVersion == base.version()) {
            if (t->undrawn) t->undrawn->lastDrawn = frames;
            return *t;
        }
        const bool reloadable = base.isReloadable();
        if (!t) {
            auto made =
                std::make_unique<GlTexture>(base.pixelWidth(), base.pixelHeight(), false, nullptr, base.isAlphaOnly());
            t = made.get();
            base.gpu = std::move(made);
        }
        // A picture kept as its file is decoded a band at a time straight into GL's copy. The opaque cells are
        // recorded on the way: what the cull of hidden backdrops reads once the pixels are gone.
        constexpr int Band = 64;
        const bool usable = base.readRows(
            Band, [&](int first, int rows, const std::uint8_t* rgba) { t->upload(first, rows, rgba, staging); });
        // A band of the widest page is half a megabyte; it is not held through the round for the next upload.
        staging = {};
        if (reloadable && usable && !t->undrawn) {
            t->undrawn = std::make_shared<Undrawn>(Undrawn{&base, frames});
            undrawn.push_back(t->undrawn);
        }
        if (t->undrawn) t->undrawn->lastDrawn = frames;
        base.uploadedVersion = base.version();
        // GL holds the pixels now; a second copy in memory would double every picture's cost.
        if (usable) base.releasePixels();
        return *t;
    }
};

GlPainter::GlPainter()
    : impl_(std::make_unique<Impl>()) {
    auto& m = *impl_;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, slot)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, sampling)));
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    // A software rasteriser runs every branch of the sampler chain for every fragment, so each texture a batch
    // adds is paid for in every pixel it covers: there a batch holds one. A round frame then takes about twice
    // the draw calls of two textures a batch (23 against 14) and a tenth less of the rasteriser's time.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
    setBatchTextureLimit(software ? 1 : units);
    m.software = software;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    m.white = std::make_unique<GlTexture>(1, 1, false, white);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

GlPainter::~GlPainter() {
    auto& m = *impl_;
    for (const auto* programs : {&m.sprites, &m.maskSprites})
        for (const auto& p : *programs)
            if (p.program) glDeleteProgram(p.program);
    for (GLuint program : {m.blur, m.glow, m.color})
        if (program) glDeleteProgram(program);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
}

void GlPainter::beginTarget(const Target& target, bool clear, std::uint32_t clearColor, double clearAlpha) {
    auto& m = *impl_;
    m.applyPendingClear();
    Impl::Bound b{0, target.pixelWidth, target.pixelHeight, true};
    if (target.texture) {
        const GlTexture& t = m.ensure(*target.texture);
        b = {t.framebuffer, t.width, t.height, false};
    } else {
        // A software rasteriser still drawing the last frame holds the triangles and states it sorted for it, tens of
        // kilobytes a draw call: the next frame is begun after it, not beside it. A round's peak resident memory is
        // about 3 MB lower, its CPU time the same.
        if (m.software) glFinish();
        m.bound.clear();
        m.screen = b;
    }
    m.bound.push_back(b);
    m.bind(b);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The stencil is cleared under each mask as it is drawn (clearStencil).
    if (clear) {
        const double a = std::clamp(clearAlpha, 0.0, 1.0);
        const std::array<float, 4> c{float(((clearColor >> 16) & 0xFF) / 255.0 * a),
                                     float(((clearColor >> 8) & 0xFF) / 255.0 * a),
                                     float((clearColor & 0xFF) / 255.0 * a), float(a)};
        if (!target.texture) {
            m.pendingClear = c;
            return;
        }
        glClearColor(c[0], c[1], c[2], c[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlPainter::endFrame() {
    auto& m = *impl_;
    m.applyPendingClear();
    // Gives back the GL copies of pictures that have gone undrawn for a while and can be uploaded again from their
    // files; the next draw of one decodes and uploads it before it is drawn.
    ++m.frames;
    std::erase_if(m.undrawn, [&](const std::shared_ptr<Undrawn>& u) {
        if (!u->base) return true;
        if (m.frames - u->lastDrawn <= UndrawnFrames || !u->base->isReloadable()) return false;
        const TextureBase* base = u->base;
        base->gpu.reset();
        base->uploadedVersion = 0;
        return true;
    });
}

void GlPainter::dropHeldClear() { impl_->pendingClear.reset(); }

void GlPainter::restoreTarget(const Target&) {
    auto& m = *impl_;
    if (m.bound.size() > 1) m.bound.pop_back();
    if (!m.bound.empty()) m.bind(m.bound.back());
}

void GlPainter::submit(std::span<const TextureBase* const> textures, BlendMode blend,
                       const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices, bool maskPass) {
    auto& m = *impl_;
    if (m.bound.empty()) return;
    if (m.pendingClear && m.coversTarget(blend, vertices, indices, maskPass))
        m.pendingClear.reset();
    else
        m.applyPendingClear();
    const Impl::Sprite& program = m.sprite(textures.size(), maskPass);
    glUseProgram(program.program);
    const auto& b = m.bound.back();
    const float w = float(b.width), h = float(b.height);
    glUniform4f(program.proj, 2.0f / w, b.flip ? -2.0f / h : 2.0f / h, -1.0f, b.flip ? 1.0f : -1.0f);
    // Uploads first: they bind on the active unit.
    std::array<GLuint, MaxBatchTextures> names{};
    for (std::size_t i = 0; i < textures.size(); ++i)
        names[i] = m.ensure(*textures[i]).texture;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + i));
        glBindTexture(GL_TEXTURE_2D, names[i]);
    }
    glActiveTexture(GL_TEXTURE0);
    if (textures.empty()) glBindTexture(GL_TEXTURE_2D, m.white->texture);
    Impl::blend(blend);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
}

void GlPainter::setStencil(StencilOp op, int ref) {
    impl_->stencilOp = op;
    impl_->stencilRef = ref;
    impl_->applyStencil();
}

void GlPainter::clearStencil() {
    impl_->applyPendingClear();
    // Depth is cleared with it, though nothing tests it: the combined buffer is then filled whole, where a
    // stencil alone is written around the depth bits of every sample.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlPainter::setScissor(const std::optional<Rect>& pixels) {
    auto& m = *impl_;
    m.scissor = pixels;
    if (m.bound.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    m.applyScissor(m.bound.back());
}

void GlPainter::beginLayer(int pixelWidth, int pixelHeight) {
    auto& m = *impl_;
    m.applyPendingClear();
    auto layer = m.acquire(pixelWidth, pixelHeight);
    const Impl::Bound b{layer->framebuffer, pixelWidth, pixelHeight, false};
    m.layers.push_back(std::move(layer));
    m.bound.push_back(b);
    m.bind(b);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlPainter::popLayer(const Target&) {
    auto& m = *impl_;
    if (m.layers.empty()) return;
    m.release(std::move(m.popped));
    m.popped = std::move(m.layers.back());
    m.layers.pop_back();
    if (m.bound.size() > 1) m.bound.pop_back();
    m.bind(m.bound.back());
}

void GlPainter::compositeLayer(const FragmentFilter& filter, const Rect& dest, double alpha, BlendMode blend) {
    auto& m = *impl_;
    m.applyPendingClear();
    if (!m.popped) return;
    std::unique_ptr<GlTexture> layer = std::move(m.popped);
    const Impl::Bound& below = m.bound.back();
    glActiveTexture(GL_TEXTURE0);
    if (filter.kind() == FragmentFilter::Kind::Glow) {
        const auto& g = static_cast<const GlowFilter&>(filter);
        const float radius = float(std::min(30.0, g.radius() * contentScale()));
        auto a = m.acquire(layer->width, layer->height), b = m.acquire(layer->width, layer->height);
        glDisable(GL_SCISSOR_TEST); // the blur fills its own buffers whole
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_BLEND);
        glUseProgram(Impl::linked(m.blur, BlurShader));
        glUniform1i(glGetUniformLocation(m.blur, "uTex"), 0);
        glUniform1f(glGetUniformLocation(m.blur, "uRadius"), radius);
        const Rect whole{0, 0, double(layer->width), double(layer->height)};
        const GLuint passes[2][2] = {{layer->texture, a->framebuffer}, {a->texture, b->framebuffer}};
        for (int pass = 0; pass < 2; ++pass) {
            const Impl::Bound t{passes[pass][1], layer->width, layer->height, false};
            m.bind(t);
            m.projection(m.blur, t);
            glUniform2f(glGetUniformLocation(m.blur, "uStep"), pass == 0 ? 1.0f / float(layer->width) : 0.0f,
                        pass == 1 ? 1.0f / float(layer->height) : 0.0f);
            glBindTexture(GL_TEXTURE_2D, passes[pass][0]);
            m.rect(whole);
            countDrawCall();
        }
        m.bind(below);
        m.applyScissor(below);
        m.applyStencil();
        Impl::blend(blend);
        glUseProgram(Impl::linked(m.glow, GlowShader));
        m.projection(m.glow, below);
        glUniform1i(glGetUniformLocation(m.glow, "uTex"), 0);
        glUniform1i(glGetUniformLocation(m.glow, "uBlur"), 1);
        glUniform3f(glGetUniformLocation(m.glow, "uColor"), float(((g.color() >> 16) & 0xFF) / 255.0),
                    float(((g.color() >> 8) & 0xFF) / 255.0), float((g.color() & 0xFF) / 255.0));
        glUniform1f(glGetUniformLocation(m.glow, "uGain"), float(std::max(0.0, g.alpha())));
        glUniform1f(glGetUniformLocation(m.glow, "uAlpha"), float(alpha));
        glBindTexture(GL_TEXTURE_2D, layer->texture);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, b->texture);
        m.rect(dest);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        m.release(std::move(a));
        m.release(std::move(b));
    } else {
        const auto& c = static_cast<const ColorFilter&>(filter);
        m.applyStencil();
        Impl::blend(blend);
        glUseProgram(Impl::linked(m.color, ColorShader));
        m.projection(m.color, below);
        glUniform1i(glGetUniformLocation(m.color, "uTex"), 0);
        glUniform1f(glGetUniformLocation(m.color, "uBrightness"), float(c.brightness()));
        glUniform1f(glGetUniformLocation(m.color, "uContrast"), float(c.contrast()));
        glUniform1f(glGetUniformLocation(m.color, "uAlpha"), float(alpha));
        glBindTexture(GL_TEXTURE_2D, layer->texture);
        m.rect(dest);
    }
    countDrawCall();
    m.release(std::move(layer));
}

PixelImage GlPainter::readPixels(const RenderTexture* target) {
    auto& m = *impl_;
    m.applyPendingClear();
    Impl::Bound b = m.screen;
    if (target) {
        const GlTexture& t = m.ensure(target->texture()->base());
        b = {t.framebuffer, t.width, t.height, false};
    }
    PixelImage img(b.width, b.height);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, b.width, b.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    if (b.flip) {
        const std::size_t row = static_cast<std::size_t>(b.width) * 4u;
        std::vector<std::uint8_t> tmp(row);
        for (int y = 0; y < b.height / 2; ++y) {
            std::uint8_t* top = img.rgba.data() + row * static_cast<std::size_t>(y);
            std::uint8_t* bottom = img.rgba.data() + row * static_cast<std::size_t>(b.height - 1 - y);
            std::copy(top, top + row, tmp.data());
            std::copy(bottom, bottom + row, top);
            std::copy(tmp.data(), tmp.data() + row, bottom);
        }
    }
    unpremultiply(img);
    if (!m.bound.empty()) m.bind(m.bound.back());
    return img;
}

} // namespace mrv
