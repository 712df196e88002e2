#pragma once
// The display object that draws an emitter's living particles, as quads of its images centred on each particle.
// The renderers draw through a ring of buffers that the application sets up once with the GPU stage: each buffer
// holds the quads of a fixed number of particles. A renderer that draws takes the next buffer of the ring, writes its
// particles into it, the excess beyond the buffer's size left out, and hands the buffer to the painter, so drawing
// particles allocates nothing. Until the set-up no particle is drawn.

#include "platform/display/DisplayObject.hpp"

#include <cstdint>

namespace mrv {

class Emitter;

class ParticleRenderer final : public DisplayObject {
public:
    /// Makes the ring: `bufferCount` buffers of `maxParticlesPerBuffer` particles each (both at least 1). A second
    /// set-up with the same sizes keeps the buffers it has.
    static void init(int bufferCount, int maxParticlesPerBuffer);
    /// The ring's size and each buffer's, 0 before the set-up.
    static int bufferCount();
    static int maxParticlesPerBuffer();

    explicit ParticleRenderer(const Emitter& emitter);
    void render(Painter& painter) const override;

protected:
    Rect localBounds() const override;
    DisplayObject* hitTest(Point) override { return nullptr; }

private:
    const Emitter& emitter_;
};

} // namespace mrv
