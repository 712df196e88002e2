/*
 * Steps particles through birth, change and death in one fixed buffer whose first live_ slots are
 * in use. Emitter::update asks the clock for a count, emit fills slots and runs the initialisers
 * on them, the actions then change each particle in the order they were added, and the dead are
 * squeezed out last. Actions communicate through the particle: AgeAction sets energy and dead,
 * which EnergyAction and SpawnAction read, so it belongs before them in the list.
 */
#include "platform/particles/Emitter.hpp"

#include "platform/particles/ParticleRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

namespace {

// Blends red, green and blue separately and drops the top byte. Halfway from 0x000000 to 0xFF0000
// the red is 127.5, which rounds to 0x80.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int shift) {
        const double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
        return std::uint32_t(std::lround(va + (vb - va) * t)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

} // namespace

// At 25 per second and steps of 0.1 s, the first step makes 2 and carries 0.5, and the second
// makes 3. A negative step adds nothing.
int SteadyClock::updateCount(double seconds, Random&) {
    carry_ += rate_ * std::max(0.0, seconds);
    // A hair of tolerance, so that ten steps of a tenth of a particle make one.
    const double whole = std::floor(carry_ + 1e-9);
    carry_ -= whole;
    return int(whole);
}

void PositionInitializer::initialize(Emitter& emitter, Particle& particle, Random& random) {
    const Point p = zone_->randomPoint(random);
    particle.x = emitter.position.x + p.x;
    particle.y = emitter.position.y + p.y;
}

void VelocityInitializer::initialize(Emitter&, Particle& particle, Random& random) {
    const Point v = zone_->randomPoint(random);
    particle.velocityX = v.x;
    particle.velocityY = v.y;
}

void RangeInitializer::initialize(Emitter&, Particle& particle, Random& random) {
    const double value = random.range(min_, max_);
    switch (target_) {
    case Target::Lifetime:
        // The floor keeps the lifetime positive, so a step of zero seconds cannot kill a newborn
        // particle.
        particle.lifetime = std::max(value, 1e-3);
        break;
    case Target::Scale:
        particle.scale = value;
        break;
    case Target::Alpha:
        particle.alpha = value;
        break;
    }
}

void ColorInitializer::initialize(Emitter&, Particle& particle, Random& random) {
    particle.color = mix(a_, b_, random.next());
}

void ImageInitializer::initialize(Emitter& emitter, Particle& particle, Random& random) {
    // With no images, the index stays 0 and no random number is drawn.
    particle.image = emitter.images().empty() ? 0 : int(random.nextInt(std::int64_t(emitter.images().size())));
}

void AgeAction::update(Emitter&, Particle& particle, double seconds) {
    particle.age += seconds;
    if (particle.age >= particle.lifetime) {
        particle.energy = 0;
        particle.dead = true;
        return;
    }
    const double t = particle.age / particle.lifetime;
    // Halfway through its life a particle has energy 0.5, or 0.75 when eased, which falls slowly
    // at first and faster towards the end.
    particle.energy = easeOut_ ? 1 - t * t : 1 - t;
}

void DragAction::update(Emitter&, Particle& particle, double seconds) {
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. The floor at zero stops a long step from
    // reversing the motion.
    const double keep = std::max(0.0, 1 - drag_ * seconds);
    particle.velocityX *= keep;
    particle.velocityY *= keep;
}

void EnergyAction::update(Emitter&, Particle& particle, double) {
    // From 2 at birth to 0.5 at death, energy 0.5 gives 1.25.
    const double value = death_ + (birth_ - death_) * particle.energy;
    if (target_ == Target::Alpha)
        particle.alpha = value;
    else
        particle.scale = value;
}

// Sees a death only in the step in which it happens, since update() removes the dead at its end.
void SpawnAction::update(Emitter&, Particle& particle, double) {
    if (particle.dead && spawner_) spawner_->spawnAt({particle.x, particle.y}, count_);
}

Emitter::Emitter(std::string name, int capacity, std::uint64_t seed)
    : name_(std::move(name))
    , particles_(size_t(std::max(capacity, 1)))
    , random_(seed)
    , renderer_(std::make_shared<ParticleRenderer>(*this)) {}

Emitter::~Emitter() {
    // A container may still share the renderer, which was built on this emitter, so it is taken
    // off the display before the emitter goes.
    if (renderer_) renderer_->removeFromParent();
}

void Emitter::removeAll() {
    initializers_.clear();
    actions_.clear();
    live_ = 0;
}

void Emitter::setActive(bool active) { active_ = active; }

void Emitter::reset() {
    live_ = 0;
    started_ = false;
    if (clock_) clock_->restart();
}

// Births beyond the capacity are dropped, not postponed.
void Emitter::emit(int count, std::optional<Point> at) {
    for (int i = 0; i < count && live_ < int(particles_.size()); ++i) {
        Particle& p = particles_[size_t(live_++)];
        // The slot may hold a former particle, whose age and dead flag must not carry over.
        p = Particle{};
        for (auto& init : initializers_)
            init->initialize(*this, p, random_);
        // Applied after the initialisers, so that it overrides the position they chose.
        if (at) {
            p.x = at->x;
            p.y = at->y;
        }
    }
}

void Emitter::spawnAt(Point at, int count) { emit(count, at); }

void Emitter::update(double seconds) {
    if (active_ && clock_) {
        if (!started_) {
            started_ = true;
            emit(clock_->startCount(random_));
        }
        emit(clock_->updateCount(seconds, random_));
    }
    // Particles born during this step (spawned by dying ones) wait for the next step.
    const int existing = live_;
    // The dying still occupy their slots here, so an emitter spawning into its own full buffer
    // gains nothing.
    for (int i = 0; i < existing; ++i) {
        Particle& p = particles_[size_t(i)];
        for (auto& action : actions_)
            action->update(*this, p, seconds);
    }
    // Compact in place: the buffer never reallocates.
    int kept = 0;
    // Runs to live_, not existing, to keep the newly spawned too. Survivors keep their order:
    // dead, B, C becomes B, C.
    for (int i = 0; i < live_; ++i) {
        if (particles_[size_t(i)].dead) continue;
        if (kept != i) particles_[size_t(kept)] = particles_[size_t(i)];
        ++kept;
    }
    live_ = kept;
}

} // namespace mrv
