#pragma once
// The two effects drawn by particles rather than clips: the blood spray at a hit and the smoke trail behind a
// rocket or launcher grenade in flight. Each wraps one emitter of the particle package, built once and reused
// for the whole run; the effects layer steps them once a frame with one nominal frame's time.

#include "core/common/Disposable.hpp"
#include "platform/runtime/Random.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class CircleZone;
class DelayedCall;
class DisplayObjectContainer;
class Emitter;
class ExplosiveBodyModel;
class FrameClock;
class LineZone;

class AbstractParticleEffectUI : public AbstractDisposable {
public:
    explicit AbstractParticleEffectUI(std::shared_ptr<Emitter> emitter);
    ~AbstractParticleEffectUI() override;

    /// Steps the emitter by `seconds` while it is active.
    virtual void update(double seconds);
    /// Draws into `container`, on top of what is there.
    AbstractParticleEffectUI& setContainer(DisplayObjectContainer& container);
    virtual AbstractParticleEffectUI& reset();
    void dispose() override;

    Emitter& emitter() const { return *emitter_; }
    bool active() const;

protected:
    /// Turns emission on or off; turned off, every particle goes and the clock restarts.
    virtual void setActive(bool value);

    std::shared_ptr<Emitter> emitter_;
};

class ImpactBloodEffectUI final : public AbstractParticleEffectUI {
public:
    /// How long a spray emits.
    static constexpr double SPRAY_SECONDS = 1;

    /// Needs an animated position and a velocity initialiser, each over a line zone. The stop runs on `clock`,
    /// or on the display framework's shared clock when none is given.
    ImpactBloodEffectUI(std::shared_ptr<Emitter> emitter, Random* random = nullptr, FrameClock* clock = nullptr);
    ~ImpactBloodEffectUI() override;

    ImpactBloodEffectUI& setUserId(std::int32_t id) {
        userId_ = id;
        return *this;
    }
    std::int32_t userId() const { return userId_; }
    /// Every droplet starts at the hit and flies up and to the side the attacker faces.
    ImpactBloodEffectUI& setPosition(double x, double y, bool leftDirection);
    /// Emits for one second from now; a spray already running only keeps running (from its new place).
    ImpactBloodEffectUI& play();
    ImpactBloodEffectUI& reset() override;
    void dispose() override;

private:
    FrameClock& animationClock() const;

    LineZone* emitterPos_ = nullptr;
    LineZone* emitterVel_ = nullptr;
    std::int32_t userId_ = 0;
    std::unique_ptr<DelayedCall> stopEffectDelay_;
    Random* random_;
    Random ownRandom_{7};
    FrameClock* clock_;
};

class ExplosionSmokeEffectUI final : public AbstractParticleEffectUI {
public:
    /// Needs an animated position initialiser over a circle zone.
    explicit ExplosionSmokeEffectUI(std::shared_ptr<Emitter> emitter);
    ~ExplosionSmokeEffectUI() override;

    ExplosionSmokeEffectUI& setModel(const ExplosiveBodyModel* model) {
        model_ = model;
        return *this;
    }
    const ExplosiveBodyModel* model() const { return model_; }
    /// Emits while the body flies with a weapon that trails smoke; the puffs already out live on either way.
    void update(double seconds) override;
    void dispose() override;

protected:
    /// Stopping only stops the emission: the puffs already out fade by themselves.
    void setActive(bool value) override;

private:
    void moveZone();

    CircleZone* emitterPos_ = nullptr;
    const ExplosiveBodyModel* model_ = nullptr;
};

using IParticleEffectUI = AbstractParticleEffectUI;
using IImpactBloodEffectUI = ImpactBloodEffectUI;
using IExplosionSmokeEffectUI = ExplosionSmokeEffectUI;

} // namespace mrv
