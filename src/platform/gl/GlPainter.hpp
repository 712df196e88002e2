#pragma once
// The OpenGL ES 3 back end of the painter: one sprite program fed by one streamed vertex buffer,
// stencil masks, framebuffer render targets and layers, the glow and colour filters and read-back.
// It needs a current GL ES 3 context (see GlContext) for its whole life.

#include "platform/display/Painter.hpp"

#include <memory>

namespace mrv {

class GlPainter final : public Painter {
public:
    GlPainter();
    ~GlPainter() override;
    PixelImage readPixels(const RenderTexture* target = nullptr) override;

protected:
    void beginTarget(const Target& target, bool clear, std::uint32_t clearColor, double clearAlpha) override;
    void restoreTarget(const Target& target) override;
    void submit(std::span<const TextureBase* const> textures, BlendMode blend, const std::vector<Vertex>& vertices,
                const std::vector<std::uint16_t>& indices, bool maskPass) override;
    void setStencil(StencilOp op, int ref) override;
    void clearStencil() override;
    void setScissor(const std::optional<Rect>& pixels) override;
    void beginLayer(int pixelWidth, int pixelHeight) override;
    void popLayer(const Target& below) override;
    void compositeLayer(const FragmentFilter& filter, const Rect& dest, double alpha, BlendMode blend) override;
    void endFrame() override;
    void dropHeldClear() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace mrv
