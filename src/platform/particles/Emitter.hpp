#pragma once
// A particle emitter: a clock decides how many particles are born each step, initialisers give each new particle
// its position, velocity, life, size, colour and image, actions age and move the living ones, and a renderer draws
// them into a display container. Particles live in a buffer of fixed capacity made up front, so emitting, ageing
// and drawing allocate nothing.

#include "platform/display/DisplayObject.hpp"
#include "platform/particles/Zones.hpp"
#include "platform/runtime/Random.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mrv {

class Texture;
class Emitter;

struct Particle {
    double x = 0, y = 0;
    double velocityX = 0, velocityY = 0;
    double age = 0;
    double lifetime = 1;
    /// 1 at birth, falling to 0 at the end of life (by the ageing action's easing).
    double energy = 1;
    double scale = 1;
    double alpha = 1;
    std::uint32_t color = 0xFFFFFF;
    int image = 0;
    bool dead = false;
};

/// How many particles an emitter starts with and how many each step adds.
class EmitterClock {
public:
    virtual ~EmitterClock() = default;
    virtual int startCount(Random&) { return 0; }
    virtual int updateCount(double seconds, Random& random) = 0;
    virtual void restart() {}
};

/// A steady rate, particles per second (fractions carry over between steps).
class SteadyClock final : public EmitterClock {
public:
    explicit SteadyClock(double rate)
        : rate_(rate) {}
    int updateCount(double seconds, Random&) override;
    void restart() override { carry_ = 0; }

private:
    double rate_;
    double carry_ = 0;
};

/// One burst when the emitter starts, none after.
class BlastClock final : public EmitterClock {
public:
    explicit BlastClock(int count)
        : count_(count) {}
    int startCount(Random&) override { return count_; }
    int updateCount(double, Random&) override { return 0; }

private:
    int count_;
};

class Initializer {
public:
    virtual ~Initializer() = default;
    virtual void initialize(Emitter& emitter, Particle& particle, Random& random) = 0;
};

class Action {
public:
    virtual ~Action() = default;
    virtual void update(Emitter& emitter, Particle& particle, double seconds) = 0;
};

/// Places new particles in a zone, relative to the emitter's own position.
class PositionInitializer final : public Initializer {
public:
    explicit PositionInitializer(std::unique_ptr<Zone> zone)
        : zone_(std::move(zone)) {}
    void initialize(Emitter& emitter, Particle& particle, Random& random) override;
    Zone& zone() const { return *zone_; }

private:
    std::unique_ptr<Zone> zone_;
};

/// Gives new particles a velocity drawn from a zone (the point is the velocity, units per second).
class VelocityInitializer final : public Initializer {
public:
    explicit VelocityInitializer(std::unique_ptr<Zone> zone)
        : zone_(std::move(zone)) {}
    void initialize(Emitter& emitter, Particle& particle, Random& random) override;
    Zone& zone() const { return *zone_; }

private:
    std::unique_ptr<Zone> zone_;
};

/// A range initialiser: lifetime, scale or alpha uniformly between two values.
class RangeInitializer final : public Initializer {
public:
    enum class Target { Lifetime, Scale, Alpha };
    RangeInitializer(Target target, double min, double max)
        : target_(target)
        , min_(min)
        , max_(max) {}
    void initialize(Emitter& emitter, Particle& particle, Random& random) override;

private:
    Target target_;
    double min_, max_;
};

/// A colour between two colours, mixed per particle.
class ColorInitializer final : public Initializer {
public:
    ColorInitializer(std::uint32_t a, std::uint32_t b)
        : a_(a)
        , b_(b) {}
    void initialize(Emitter& emitter, Particle& particle, Random& random) override;

private:
    std::uint32_t a_, b_;
};

/// One of the renderer's images, chosen at random.
class ImageInitializer final : public Initializer {
public:
    void initialize(Emitter& emitter, Particle& particle, Random& random) override;
};

/// Ages particles; energy falls from 1 to 0 over the lifetime (linearly or eased out), then they die.
class AgeAction final : public Action {
public:
    explicit AgeAction(bool easeOut = false)
        : easeOut_(easeOut) {}
    void update(Emitter& emitter, Particle& particle, double seconds) override;

private:
    bool easeOut_;
};

class MoveAction final : public Action {
public:
    void update(Emitter&, Particle& particle, double seconds) override {
        particle.x += particle.velocityX * seconds;
        particle.y += particle.velocityY * seconds;
    }
};

/// A constant acceleration (gravity, buoyancy), units per second squared.
class AccelerateAction final : public Action {
public:
    AccelerateAction(double x, double y)
        : x_(x)
        , y_(y) {}
    void update(Emitter&, Particle& particle, double seconds) override {
        particle.velocityX += x_ * seconds;
        particle.velocityY += y_ * seconds;
    }

private:
    double x_, y_;
};

/// Velocity falls by a fraction per second.
class DragAction final : public Action {
public:
    explicit DragAction(double drag)
        : drag_(drag) {}
    void update(Emitter& emitter, Particle& particle, double seconds) override;

private:
    double drag_;
};

/// Alpha and scale follow energy between a value at birth and one at death.
class EnergyAction final : public Action {
public:
    enum class Target { Alpha, Scale };
    EnergyAction(Target target, double atBirth, double atDeath)
        : target_(target)
        , birth_(atBirth)
        , death_(atDeath) {}
    void update(Emitter& emitter, Particle& particle, double seconds) override;

private:
    Target target_;
    double birth_, death_;
};

/// When a particle dies, it gives birth to particles of a spawner emitter where it died (the emitter itself when
/// the spawner id is the emitter's own).
class SpawnAction final : public Action {
public:
    SpawnAction(std::string spawnerId, int count)
        : spawnerId_(std::move(spawnerId))
        , count_(count) {}
    void update(Emitter& emitter, Particle& particle, double seconds) override;
    const std::string& spawnerId() const { return spawnerId_; }
    void setSpawner(Emitter* spawner) { spawner_ = spawner; }

private:
    std::string spawnerId_;
    int count_;
    Emitter* spawner_ = nullptr;
};

class Emitter {
public:
    static constexpr int MAX_PARTICLES = 1000;

    explicit Emitter(std::string name, int capacity = MAX_PARTICLES, std::uint64_t seed = 1);
    ~Emitter();
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;

    const std::string& name() const { return name_; }
    void setClock(std::unique_ptr<EmitterClock> clock) { clock_ = std::move(clock); }
    void addInitializer(std::unique_ptr<Initializer> initializer) { initializers_.push_back(std::move(initializer)); }
    void addAction(std::unique_ptr<Action> action) { actions_.push_back(std::move(action)); }
    const std::vector<std::unique_ptr<Initializer>>& initializers() const { return initializers_; }
    const std::vector<std::unique_ptr<Action>>& actions() const { return actions_; }
    void removeAll();

    /// The emitter's own position: position zones are relative to it.
    Point position;
    bool active() const { return active_; }
    void setActive(bool active);
    /// Removes every particle and restarts the clock (the next step may burst again).
    void reset();
    /// One step: the clock's new particles (while active), then every action on every living particle.
    void update(double seconds);
    /// Adds particles at a point (a spawn action does this).
    void spawnAt(Point at, int count);

    /// The living particles.
    std::span<const Particle> particles() const { return {particles_.data(), size_t(live_)}; }
    int particleCount() const { return live_; }

    /// The images particles are drawn with, chosen by each particle's `image`.
    void setImages(std::vector<std::shared_ptr<Texture>> images) { images_ = std::move(images); }
    const std::vector<std::shared_ptr<Texture>>& images() const { return images_; }
    /// The display object that draws the particles; add it to a container.
    const std::shared_ptr<DisplayObject>& renderer() const { return renderer_; }

private:
    void emit(int count, std::optional<Point> at = std::nullopt);

    std::string name_;
    std::unique_ptr<EmitterClock> clock_;
    std::vector<std::unique_ptr<Initializer>> initializers_;
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<Particle> particles_;
    int live_ = 0;
    bool active_ = false;
    bool started_ = false;
    Random random_;
    std::vector<std::shared_ptr<Texture>> images_;
    std::shared_ptr<DisplayObject> renderer_;
};

} // namespace mrv
