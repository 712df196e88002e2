#pragma once
// Turns the world's combat events into short effects: a tracer with an impact flash for every bullet of a
// shot, a muzzle flash for every shot, a blood spray for every hit on a fighter or a ragdoll, an explosion for
// every explosion, and a view of every projectile in flight with its smoke trail. Each kind comes from a fixed
// ring made once; taking one more takes over the oldest.

#include "game/views/mediators/map/AbstractMapView.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class BodyModel;
class BulletUI;
class ExplosionClipEffectUI;
class ExplosionSmokeEffectUI;
class ExplosiveUI;
class ImpactBloodEffectUI;
class MuzzleClipEffect;
class SimLoaderShort;

class MapEffectsView : public AbstractMapView {
public:
    static constexpr int tracerCount = 10;
    static constexpr int muzzleFlashCount = 6;
    static constexpr int explosionCount = 3;
    static constexpr int explosiveViewCount = 6;
    static constexpr int bloodSprayCount = 5;
    static constexpr int smokeTrailCount = 6;

    MapEffectsView();
    ~MapEffectsView() override;

    void init() override;
    void dispose() override;

    const std::vector<BulletUI*>& bulletUIList() const { return bulletUIList_; }
    const std::vector<MuzzleClipEffect*>& muzzleEffectUIList() const { return muzzleEffectUIList_; }
    const std::vector<ExplosionClipEffectUI*>& explosionEffectUIList() const { return explosionEffectUIList_; }
    const std::vector<ExplosiveUI*>& explosiveUIList() const { return explosiveUIList_; }
    const std::vector<ImpactBloodEffectUI*>& bulletImpactBloodUIList() const { return bulletImpactBloodUIList_; }
    const std::vector<ExplosionSmokeEffectUI*>& smokeEffectUIList() const { return smokeEffectUIList_; }

protected:
    void onContextViewContainerShown() override;
    void clear() override;

private:
    /// Makes the rings the first time they are needed, so nothing is made during play after that.
    bool fill();
    /// Builds the sprays and trails once the particle package is in; without it rounds run without them.
    void fillParticles();
    ImpactBloodEffectUI* bloodFor(std::int32_t userId);
    void onDamaged(IMessage& message);
    void onFighterRemoved();
    void onAttack(IMessage& message);
    void onExplosiveExplode(IMessage& message);
    void onPropExplode(IMessage& message);
    void explosionAt(const BodyModel* body, const std::string& variant);
    void onUpdateWorld();
    template <typename T>
    T* next(std::vector<std::unique_ptr<T>>& ring, std::size_t& cursor);

    std::vector<std::unique_ptr<BulletUI>> tracers_;
    std::vector<std::unique_ptr<MuzzleClipEffect>> flashes_;
    std::vector<std::unique_ptr<ExplosionClipEffectUI>> explosions_;
    std::vector<std::unique_ptr<ExplosiveUI>> explosives_;
    std::vector<std::unique_ptr<ImpactBloodEffectUI>> sprays_;
    std::vector<std::unique_ptr<ExplosionSmokeEffectUI>> trails_;
    bool particlesTried_ = false;
    std::size_t nextTracer_ = 0, nextFlash_ = 0, nextExplosion_ = 0, nextExplosive_ = 0, nextSpray_ = 0, nextTrail_ = 0;
    std::vector<BulletUI*> bulletUIList_;
    std::vector<MuzzleClipEffect*> muzzleEffectUIList_;
    std::vector<ExplosionClipEffectUI*> explosionEffectUIList_;
    std::vector<ExplosiveUI*> explosiveUIList_;
    std::vector<ImpactBloodEffectUI*> bulletImpactBloodUIList_;
    std::vector<ExplosionSmokeEffectUI*> smokeEffectUIList_;
};

using IMapEffectsView = MapEffectsView;

} // namespace mrv
