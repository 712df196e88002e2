/*
 * Wraps particle emitters as effects that can be switched on, placed and reused. The base class
 * owns the emitter and passes on its updates only while it is active. The blood effect is a timed
 * burst: setPosition() aims it, play() starts it and a delayed call resets it. The smoke effect
 * has no play call; its update() compares the followed body with the emitter's state and switches
 * it to match. Both steer the emitter by writing into zones found once at construction.
 */
#include "game/views/world/effects/ParticleEffects.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/particles/Emitter.hpp"

#include <cmath>
#include <stdexcept>

namespace mrv {

namespace {

/// The zone of the last initialiser of that kind whose zone has the wanted shape.
template <typename Init, typename Shape>
Shape* lastZone(const Emitter& emitter) {
    Shape* found = nullptr;
    for (const auto& initializer : emitter.initializers())
        if (auto* init = dynamic_cast<Init*>(initializer.get()))
            if (auto* shape = dynamic_cast<Shape*>(&init->zone())) found = shape;
    return found;
}

// Takes the first match where lastZone() takes the last, which matters when an emitter has several
// such initialisers. The returned pointer belongs to the emitter's initialiser and must not be
// kept past it.
template <typename Init, typename Shape>
Shape* firstZone(const Emitter& emitter) {
    for (const auto& initializer : emitter.initializers())
        if (auto* init = dynamic_cast<Init*>(initializer.get()))
            if (auto* shape = dynamic_cast<Shape*>(&init->zone())) return shape;
    return nullptr;
}

} // namespace

AbstractParticleEffectUI::AbstractParticleEffectUI(std::shared_ptr<Emitter> emitter)
    : emitter_(std::move(emitter)) {
    if (!emitter_) throw std::invalid_argument("A particle effect needs an emitter");
}

AbstractParticleEffectUI::~AbstractParticleEffectUI() = default;

bool AbstractParticleEffectUI::active() const { return emitter_ && emitter_->active(); }

void AbstractParticleEffectUI::update(double seconds) {
    if (active()) emitter_->update(seconds);
}

AbstractParticleEffectUI& AbstractParticleEffectUI::setContainer(DisplayObjectContainer& container) {
    // Added again, the renderer moves to the top.
    container.addChild(emitter_->renderer());
    return *this;
}

void AbstractParticleEffectUI::setActive(bool value) {
    if (emitter_->active() != value) emitter_->setActive(value);
    // Runs even if the emitter was already off, so switching off also resets an emitter that
    // stopped by itself.
    if (!emitter_->active()) emitter_->reset();
}

AbstractParticleEffectUI& AbstractParticleEffectUI::reset() {
    setActive(false);
    return *this;
}

void AbstractParticleEffectUI::dispose() {
    if (emitter_) {
        // The emitter is stopped and emptied before its renderer leaves the display tree. Once
        // emitter_ is null, active() gives false and the base update() does nothing.
        emitter_->setActive(false);
        emitter_->reset();
        emitter_->removeAll();
        if (const auto& renderer = emitter_->renderer()) renderer->removeFromParent();
        emitter_.reset();
    }
    AbstractDisposable::dispose();
}

ImpactBloodEffectUI::ImpactBloodEffectUI(std::shared_ptr<Emitter> emitter, Random* random, FrameClock* clock)
    : AbstractParticleEffectUI(std::move(emitter))
    , random_(random ? random : &ownRandom_)
    , clock_(clock) {
    emitterPos_ = lastZone<PositionInitializer, LineZone>(*emitter_);
    emitterVel_ = lastZone<VelocityInitializer, LineZone>(*emitter_);
    if (!emitterPos_ || !emitterVel_)
        throw std::runtime_error("The blood emitter needs line zones for its position and its velocity");
    stopEffectDelay_ = std::make_unique<DelayedCall>(SPRAY_SECONDS, [this] { reset(); });
}

ImpactBloodEffectUI::~ImpactBloodEffectUI() = default;

// The clock given at construction wins. The UI clock is looked up at each call, so it may be set
// up after the effect is made, but one of the two must exist by the time play() runs.
FrameClock& ImpactBloodEffectUI::animationClock() const {
    if (clock_) return *clock_;
    if (FrameClock* ui = uiClock()) return *ui;
    throw std::logic_error("ImpactBloodEffectUI has no frame clock");
}

ImpactBloodEffectUI& ImpactBloodEffectUI::setPosition(double x, double y, bool leftDirection) {
    // Equal ends shrink the line to a single point, so the spray starts exactly at the hit.
    emitterPos_->start = {x, y};
    emitterPos_->end = {x, y};
    // Velocities lie on a line from (0, -50) to a sideways end whose height varies. A draw of 0.5
    // to the left gives the end (-200, -75).
    const double rise = -50 - std::floor(random_->next() * 50);
    emitterVel_->start = {0, -50};
    emitterVel_->end = {leftDirection ? -200.0 : 200.0, rise};
    return *this;
}

ImpactBloodEffectUI& ImpactBloodEffectUI::play() {
    // A hit during a running spray is ignored and does not prolong it.
    if (active()) return *this;
    stopEffectDelay_->rearm(SPRAY_SECONDS);
    emitter_->reset();
    setActive(true);
    animationClock().add(*stopEffectDelay_);
    return *this;
}

ImpactBloodEffectUI& ImpactBloodEffectUI::reset() {
    // A reset before the time is up also cancels the pending stop, which could otherwise cut short
    // the next spray.
    if (stopEffectDelay_) stopEffectDelay_->stop();
    AbstractParticleEffectUI::reset();
    return *this;
}

void ImpactBloodEffectUI::dispose() {
    stopEffectDelay_.reset();
    // The zones live in the emitter's initialisers, which the base dispose() removes, so the
    // pointers are cleared first.
    emitterPos_ = emitterVel_ = nullptr;
    AbstractParticleEffectUI::dispose();
}

ExplosionSmokeEffectUI::ExplosionSmokeEffectUI(std::shared_ptr<Emitter> emitter)
    : AbstractParticleEffectUI(std::move(emitter)) {
    emitterPos_ = firstZone<PositionInitializer, CircleZone>(*emitter_);
    if (!emitterPos_) throw std::runtime_error("The smoke emitter needs a circle zone for its position");
}

ExplosionSmokeEffectUI::~ExplosionSmokeEffectUI() = default;

// Unlike the base version, this does not reset the emitter on switching off. As update() keeps
// driving it, smoke already in the air can run out by itself.
void ExplosionSmokeEffectUI::setActive(bool value) {
    if (emitter_->active() != value) emitter_->setActive(value);
}

void ExplosionSmokeEffectUI::moveZone() {
    if (model_) emitterPos_->centre = {model_->positionX(), model_->positionY()};
}

void ExplosionSmokeEffectUI::update(double seconds) {
    const AttackType* const handGrenade = AttackType::fromKey("HAND_GRENADE");
    const AttackType* const snowGrenade = AttackType::fromKey("SNOW_BLASTER_GRENADE");
    const Weapon* weapon = model_ ? model_->weapon() : nullptr;
    const AttackType* kind = weapon ? weapon->attackType() : nullptr;
    // No smoke without a body or weapon, nor for these two grenade kinds. A weapon with no attack
    // type still smokes.
    if (!weapon || (kind && (kind == handGrenade || kind == snowGrenade))) {
        setActive(false);
    } else if (!model_->isInSpace() && active()) {
        setActive(false);
    } else if (model_->isInSpace() && !active()) {
        setActive(true);
        // Placed before the emitter's update, so a reused effect's first particles do not appear
        // where the last body was.
        moveZone();
    }
    emitter_->update(seconds);
    // Moved again after the update, so the zone keeps up with the body on every active step.
    if (active()) moveZone();
}

void ExplosionSmokeEffectUI::dispose() {
    emitterPos_ = nullptr;
    model_ = nullptr;
    AbstractParticleEffectUI::dispose();
}

} // namespace mrv
