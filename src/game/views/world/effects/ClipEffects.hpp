#pragma once
// The effects drawn from clips of the shared prop bundle: a bullet tracer with its impact flash, a clip that
// plays once and hides, the muzzle flash and the explosion with its normal and snow variants. They are
// pooled and reused for the whole run; their tweens, delayed calls and clips run on the shared clock.

#include "core/common/Disposable.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Random.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mrv {

class DisplayObject;
class ExplosiveBodyModel;
class TimelineClip;
class Weapon;

class BulletUI : public AbstractDisposable {
public:
    static constexpr double speed = 2000;
    static constexpr double speedSpread = 100;
    static constexpr double traceTime = 0.05;

    explicit BulletUI(std::shared_ptr<TimelineClip> clip, Random* random = nullptr);
    ~BulletUI() override;

    /// Flies from the start point to the hit point, then closes the trace and flashes the impact.
    BulletUI& animate();
    TimelineClip& skinMovie() const { return *skinMovie_; }
    BulletUI& setInitX(double v) { return set(initX_, v); }
    BulletUI& setInitY(double v) { return set(initY_, v); }
    BulletUI& setHitX(double v) { return set(hitX_, v); }
    BulletUI& setHitY(double v) { return set(hitY_, v); }
    BulletUI& setAngle(double v) { return set(angle_, v); }
    BulletUI& setCritical(bool critical);
    double flyTime() const { return flyTime_; }
    void dispose() override;

private:
    BulletUI& set(double& field, double v) {
        field = v;
        return *this;
    }
    void restoreLook();
    void stopTweens();
    void close();
    void flash();

    std::shared_ptr<TimelineClip> skinMovie_;
    TimelineClip* traceSkin_ = nullptr;
    std::shared_ptr<DisplayObject> impactSkin_;
    double traceSkinInitialScale_ = 1;
    double flyTime_ = 0;
    double initX_ = 0, initY_ = 0, hitX_ = 0, hitY_ = 0, angle_ = 0;
    Tween moveTween_{0}, scaleTween_{0}, impactTween_{0};
    Listener removedListener_;
    Random ownRandom_;
    Random* random_;
};

/// A clip that plays once from its first frame and hides at its last.
class ClipEffectUI : public AbstractDisposable {
public:
    explicit ClipEffectUI(std::shared_ptr<TimelineClip> clip);
    ~ClipEffectUI() override;

    void init() override;
    virtual void play();
    virtual void stop();
    void setPosition(double x, double y);
    DisplayObject& canvas() const;
    TimelineClip& clip() const { return *clip_; }
    void dispose() override;

protected:
    std::shared_ptr<TimelineClip> clip_;

private:
    std::optional<std::uint64_t> completeListener_;
};

/// The flash at a muzzle: a random frame of the clip, shown for a twentieth of a second.
class MuzzleClipEffect : public ClipEffectUI {
public:
    static constexpr double showTime = 0.05;

    explicit MuzzleClipEffect(std::shared_ptr<TimelineClip> clip, Random* random = nullptr);
    ~MuzzleClipEffect() override;

    void init() override;
    void show();
    void hide();
    void setAngle(double radians);
    void dispose() override;

private:
    DelayedCall delayedCall_;
    Random ownRandom_;
    Random* random_;
};

/// An explosion in one of its looks ("normal", the default, or "snow").
class ExplosionClipEffectUI : public AbstractDisposable {
public:
    explicit ExplosionClipEffectUI(std::shared_ptr<TimelineClip> clip);
    ~ExplosionClipEffectUI() override;

    void init() override;
    ExplosionClipEffectUI& play(const std::string& variant = {});
    ExplosionClipEffectUI& stop();
    void setPosition(double x, double y);
    DisplayObject& canvas() const;
    const ClipEffectUI* normal() const { return normal_.get(); }
    const ClipEffectUI* snow() const { return snow_.get(); }
    void dispose() override;

private:
    std::shared_ptr<TimelineClip> clip_;
    std::unique_ptr<ClipEffectUI> normal_, snow_;
};

/// A projectile in flight (a grenade, a launcher grenade, a rocket): its clip shows the frame of the weapon
/// that threw it and follows the body while it is in the physics space.
class ExplosiveUI : public AbstractDisposable {
public:
    ExplosiveUI();
    ~ExplosiveUI() override;

    TimelineClip* skin() const { return skin_.get(); }
    ExplosiveUI& setSkin(std::shared_ptr<TimelineClip> clip);
    ExplosiveUI& setBodyModel(const ExplosiveBodyModel* body);
    void update(double seconds);
    void dispose() override;

private:
    std::shared_ptr<TimelineClip> skin_;
    const ExplosiveBodyModel* body_ = nullptr;
    const Weapon* weapon_ = nullptr;
};

using IBulletUI = BulletUI;
using IExplosiveUI = ExplosiveUI;
using IClipEffectUI = ClipEffectUI;
using IMuzzleClipEffect = MuzzleClipEffect;
using IExplosionClipEffectUI = ExplosionClipEffectUI;

} // namespace mrv
