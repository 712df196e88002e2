/*
 * Each render copies the emitter's particles into a buffer of quads, then passes those quads one
 * by one to the painter. The buffers belong to the process, not to a renderer, so a call to init
 * with new sizes affects every renderer. A renderer keeps only a reference to its emitter, which
 * must outlive it.
 */
#include "platform/particles/ParticleRenderer.hpp"

#include "platform/display/Painter.hpp"
#include "platform/display/Texture.hpp"
#include "platform/particles/Emitter.hpp"

#include <algorithm>
#include <vector>

namespace mrv {

namespace {

/// One particle as the painter draws it, in the renderer's coordinates.
struct ParticleQuad {
    Rect rect;
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;
    const Texture* texture = nullptr;
};

/// The renderers' ring of buffers: one display thread draws, so one ring serves the process.
struct BufferRing {
    std::vector<std::vector<ParticleQuad>> buffers;
    // The drawing limit is kept here because a vector's capacity may exceed what was reserved.
    int maxParticles = 0;
    std::size_t next = 0;
};

BufferRing& ring() {
    static BufferRing instance;
    return instance;
}

} // namespace

void ParticleRenderer::init(int bufferCount, int maxParticlesPerBuffer) {
    BufferRing& r = ring();
    const int count = std::max(bufferCount, 1);
    const int size = std::max(maxParticlesPerBuffer, 1);
    // Compares the sizes after raising them to 1, so init(0, 0) following init(1, 1) changes
    // nothing.
    if (int(r.buffers.size()) == count && r.maxParticles == size) return;
    // Copying an empty vector does not carry over reserved space, so each buffer reserves its own
    // afterwards.
    r.buffers.assign(std::size_t(count), {});
    for (auto& buffer : r.buffers)
        buffer.reserve(std::size_t(size));
    r.maxParticles = size;
    // The old index could lie beyond a smaller ring.
    r.next = 0;
}

int ParticleRenderer::bufferCount() { return int(ring().buffers.size()); }

int ParticleRenderer::maxParticlesPerBuffer() { return ring().maxParticles; }

ParticleRenderer::ParticleRenderer(const Emitter& emitter)
    : emitter_(emitter) {
    setTouchable(false);
}

void ParticleRenderer::render(Painter& painter) const {
    BufferRing& r = ring();
    // Without this return, the index and the modulo below would work on a ring of size 0.
    if (r.buffers.empty()) return;
    std::vector<ParticleQuad>& buffer = r.buffers[r.next];
    r.next = (r.next + 1) % r.buffers.size();
    // Clearing keeps the reserved space, so refilling up to the limit does not reallocate.
    buffer.clear();
    const auto& images = emitter_.images();
    for (const Particle& p : emitter_.particles()) {
        if (int(buffer.size()) == r.maxParticles) break;
        // Out-of-range image numbers take the nearest image: of three images, 7 picks index 2 and
        // -1 picks index 0.
        const Texture* texture =
            images.empty() ? nullptr : images[size_t(std::clamp<int>(p.image, 0, int(images.size()) - 1))].get();
        // Without a texture the quad is 4 units wide before scaling. A 32-wide texture at scale
        // 0.5 gives 16, so a particle at x 100 starts at 92.
        const double w = (texture ? texture->width() : 4) * p.scale;
        const double h = (texture ? texture->height() : 4) * p.scale;
        buffer.push_back({Rect{p.x - w / 2, p.y - h / 2, w, h}, p.color, std::clamp(p.alpha, 0.0, 1.0), texture});
    }
    for (const ParticleQuad& q : buffer)
        painter.drawQuad(q.rect, q.color, q.alpha, q.texture);
}

Rect ParticleRenderer::localBounds() const {
    auto live = emitter_.particles();
    if (live.empty()) return {};
    // Starts from the first particle, as starting from 0 would pull the origin into the bounds.
    // Centres at (2, 3) and (6, 1) give {2, 1, 4, 2}.
    double x0 = live[0].x, y0 = live[0].y, x1 = x0, y1 = y0;
    for (const Particle& p : live) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace mrv
