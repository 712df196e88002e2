#pragma once
// The drawing interface between the display tree and a renderer. The tree is walked here, with no
// GPU: transforms, inherited alpha, blend modes, masks, filters and render targets become a stream
// of triangle batches and stencil steps that a back end (GL, or the counting null one) carries out.
// Sprites of one blend mode share a batch, which samples up to a few base textures (atlas pages, text
// pages), until a mask, a filter or another blend mode intervenes; plain fills join any batch. The
// buffers keep their capacity, so an unchanged frame allocates nothing.

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace mrv {

class Stage;
class FragmentFilter;
class ClipSearch;

/// A vertex in target pixels with a premultiplied RGBA8 colour (bytes r, g, b, a in memory), which of its
/// batch's textures it samples (-1 for a plain fill, drawn in the vertex colour alone), and how its texture
/// coordinates map to that texture's (those of a texture laid out as another page's are that page's).
struct Vertex {
    float x, y, u, v;
    std::uint32_t color;
    float slot;
    Sampling sampling;
};

/// The most textures one batch samples; a back end may allow fewer.
inline constexpr int MaxBatchTextures = 8;

/// A vertex of a mesh in its object's coordinates.
struct MeshVertex {
    double x, y, u, v;
};

/// A texture that objects can be drawn into. Its pixels live on the GPU; without a GPU renderer
/// drawing into it does nothing and reading it gives an empty image.
class RenderTexture {
public:
    RenderTexture(double width, double height, double scale = 1.0);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    double width() const { return texture_->width(); }
    double height() const { return texture_->height(); }

private:
    std::shared_ptr<Texture> texture_;
};

class Painter {
public:
    Painter();
    virtual ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws the stage: clears to its colour and renders every child.
    void renderStage(const Stage& stage);
    /// Draws `object` into `target`. By default the object keeps its own transform relative to its
    /// parent; `matrix` maps the object's coordinates to the texture's points instead.
    void drawToTexture(RenderTexture& target, const DisplayObject& object, std::optional<Matrix> matrix = std::nullopt,
                       bool clear = true);
    /// The pixels of the last stage drawn (screen) or of a render texture; empty without a GPU.
    virtual PixelImage readPixels(const RenderTexture* target = nullptr) = 0;

    /// Renders one object with its transform, alpha, blend mode, mask and filter. Containers call
    /// it for their children.
    void renderObject(const DisplayObject& object);

    // For objects' render(): draw in the current object's coordinates.
    /// A rectangle of colour 0xRRGGBB, or of `texture` (its whole region) tinted by the colour.
    void drawQuad(const Rect& local, std::uint32_t color, const Texture* texture = nullptr);
    /// The same with its own opacity, multiplied by the object's (particles fade one by one).
    void drawQuad(const Rect& local, std::uint32_t color, double alpha, const Texture* texture);
    /// A rectangle showing the part `uv` (0..1 of the texture's own region) of the texture.
    void drawTextureRect(const Rect& local, const Texture& texture, const Rect& uv, std::uint32_t color = 0xFFFFFF);
    /// Triangles; each vertex's u, v are 0..1 of the texture's region (ignored without a texture).
    void drawMesh(const MeshVertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                  std::size_t indexCount, std::uint32_t color, const Texture* texture = nullptr);

    const Matrix& matrix() const { return state_.matrix; }
    double alpha() const { return state_.alpha; }
    /// Device pixels per point of the stage being drawn.
    double contentScale() const { return contentScale_; }
    /// The size in pixels of what is being drawn into (the screen, a texture or a filter's layer).
    int targetWidth() const { return targets_.empty() ? 0 : targets_.back().pixelWidth; }
    int targetHeight() const { return targets_.empty() ? 0 : targets_.back().pixelHeight; }
    /// Draws only inside a rectangle of the target's whole pixels from here on; nullopt draws everywhere
    /// again. Render targets and filter layers drawn meanwhile are not clipped.
    void setClip(std::optional<Rect> pixels);

    /// What is drawn from here on writes every pixel of the target over whatever lies below: the target's clear,
    /// if the back end still holds it back, is left out. What is batched so far is drawn first.
    void leaveOutClear();

    /// Whether a large upright picture blended over what lies below is drawn by what the cells of its texture hold
    /// (on by default): only in rectangles around the cells that are not wholly clear, the pixels left out being
    /// those it would leave as they were and every other one drawn at the coordinates the whole picture gives it;
    /// and copied, not blended, over the cells that are opaque where it is drawn at full alpha.
    void setDrawsByCells(bool on) { byCells_ = on; }
    /// What a draw call costs, in pixels of a picture left undrawn: on the software rasteriser at 960 x 540 a call
    /// took about 25 us of all its threads, a blended pixel about 0.037 us.
    static constexpr double drawCallPrice = 700;
    /// What copying a pixel saves of blending it there, as a share of its cost: an opaque wall over a round's screen
    /// took about 14 % less of the rasteriser's time copied.
    static constexpr double copySaving = 0.14;

    /// Draw calls since the last renderStage began (including render targets drawn meanwhile).
    int drawCalls() const { return drawCalls_; }
    /// How many textures one draw call of this back end samples.
    int batchTextureLimit() const { return batchTextureLimit_; }

protected:
    enum class StencilOp {
        Off,       ///< no stencil test
        Test,      ///< draw where the stencil equals ref
        Increment, ///< colour off; where stencil equals ref, increment
        Decrement, ///< colour off; where stencil equals ref, decrement
    };
    struct Target {
        TextureBase* texture = nullptr; ///< null = the screen, or a filter layer the back end keeps
        int pixelWidth = 0;
        int pixelHeight = 0;
    };

    // The back end's part.
    virtual void beginTarget(const Target& target, bool clear, std::uint32_t clearColor, double clearAlpha) = 0;
    /// Ends the newest render target and returns to the one below (passed; empty outside a frame).
    virtual void restoreTarget(const Target& target) = 0;
    /// One draw call of the pending batch; a vertex's slot indexes `textures`.
    virtual void submit(std::span<const TextureBase* const> textures, BlendMode blend,
                        const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices,
                        bool maskPass) = 0;
    virtual void setStencil(StencilOp op, int ref) = 0;
    /// Sets the stencil to 0 inside the current scissor (everywhere without one).
    virtual void clearStencil() = 0;
    /// Limits drawing to whole pixels of the current target (top-left origin), or lifts the limit.
    virtual void setScissor(const std::optional<Rect>& pixels) = 0;
    /// A filter layer: `beginLayer` redirects drawing into an off-screen target of that pixel size,
    /// `popLayer` ends it and `compositeLayer` draws it through the filter.
    virtual void beginLayer(int pixelWidth, int pixelHeight) = 0;
    /// Stops drawing into the newest layer and returns to `below`, keeping the layer for compositing.
    virtual void popLayer(const Target& below) = 0;
    /// Draws the popped layer through the filter at `dest` (pixels of the current target).
    virtual void compositeLayer(const FragmentFilter& filter, const Rect& dest, double alpha, BlendMode blend) = 0;
    virtual void endFrame() {}
    /// Leaves out the clear of the target if it is still held back (see leaveOutClear).
    virtual void dropHeldClear() {}

    void countDrawCall() { ++drawCalls_; }
    /// How many textures the back end samples in one draw call (1 to MaxBatchTextures).
    void setBatchTextureLimit(int limit) { batchTextureLimit_ = std::clamp(limit, 1, MaxBatchTextures); }
    const Target& currentTarget() const { return targets_.back(); }

private:
    struct State {
        Matrix matrix;
        double alpha = 1.0;
        BlendMode blend = BlendMode::Normal;
    };
    void flush();
    void reserveBatch(const TextureBase* texture, std::size_t vertices);
    void quad(const Rect& local, const Texture* texture, const Rect& uv, std::uint32_t color);
    void pushQuad(const Point (&corners)[4], const Texture* texture, const Rect& uv, std::uint32_t color);
    /// Draws the quad in rectangles around its texture's cells that are not wholly clear, or returns false where that
    /// does not pay or cannot be done exactly.
    bool quadAroundClear(const Point (&corners)[4], const Texture& texture, const Rect& uv, std::uint32_t color);
    /// Draws the quad, blended over at full alpha, copied over the core of opaque cells of its texture under it and
    /// blended around that core, or returns false where that does not pay or cannot be done exactly.
    bool quadAroundOpaque(const Point (&corners)[4], const Texture& texture, const Rect& uv, std::uint32_t color);
    struct Placement;
    bool placeUpright(const Point (&corners)[4], const Texture& texture, const Rect& uv, Placement& out) const;
    void pushVertex(double x, double y, double u, double v, std::uint32_t premultiplied);
    std::uint32_t premultiply(std::uint32_t rgb) const;
    void drawMaskShape(const DisplayObject& owner, const DisplayObject& mask);
    void fullTargetQuad();
    void renderWith(const DisplayObject& object, const Matrix& matrix);
    void renderFiltered(const DisplayObject& object);
    void applyStencil(StencilOp op, int ref);
    void applyClip(const std::optional<Rect>& pixels);
    Rect maskPixels(const DisplayObject& mask) const;

    State state_;
    Matrix worldToTarget_; ///< the tree's root coordinates to target pixels
    double contentScale_ = 1.0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::array<const TextureBase*, MaxBatchTextures> batchTextures_{};
    int batchTextureCount_ = 0;
    int batchTextureLimit_ = MaxBatchTextures;
    float slot_ = -1;     ///< the batch slot of the texture being drawn
    Sampling sampling_{}; ///< how that texture's coordinates map to its base's
    BlendMode batchBlend_ = BlendMode::Normal;
    bool maskPass_ = false;
    int stencilLevel_ = 0;
    StencilOp stencilOp_ = StencilOp::Off;
    int stencilRef_ = 0;
    std::optional<Rect> clip_;
    /// While a mask is drawn, the pixels its outermost mask can show: drawing stays inside them, and the stencil
    /// is cleared there alone.
    std::optional<Rect> maskBox_;
    std::optional<Rect> scissor_; ///< what the back end was last told
    bool byCells_ = true;
    std::unique_ptr<ClipSearch> clearSearch_;
    int drawCalls_ = 0;
    std::vector<Target> targets_;
};

/// The back end for tests and headless runs: walks and batches like the GPU one and counts the
/// draw calls, but draws nothing.
class NullPainter final : public Painter {
public:
    PixelImage readPixels(const RenderTexture*) override { return {}; }
    /// Vertices submitted since the frame began.
    std::size_t vertexCount() const { return vertexCount_; }
    /// Pixels the submitted triangles cover since the frame began, each inside its target, counted once for every
    /// triangle over them: what a rasteriser shades, blended and opaque.
    double pixelsFilled() const { return pixelsFilled_; }
    double pixelsBlended() const { return pixelsBlended_; }

protected:
    void beginTarget(const Target& t, bool, std::uint32_t, double) override {
        if (t.texture) return;
        vertexCount_ = 0;
        pixelsFilled_ = pixelsBlended_ = 0;
    }
    void restoreTarget(const Target&) override {}
    void submit(std::span<const TextureBase* const>, BlendMode blend, const std::vector<Vertex>& v,
                const std::vector<std::uint16_t>& indices, bool) override;
    void setStencil(StencilOp, int) override {}
    void clearStencil() override {}
    void setScissor(const std::optional<Rect>& pixels) override { scissor_ = pixels; }
    void beginLayer(int, int) override {}
    void popLayer(const Target&) override {}
    void compositeLayer(const FragmentFilter&, const Rect& dest, double, BlendMode) override;

private:
    std::size_t vertexCount_ = 0;
    double pixelsFilled_ = 0, pixelsBlended_ = 0;
    std::optional<Rect> scissor_;
};

} // namespace mrv
