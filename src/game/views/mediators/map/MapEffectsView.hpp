#pragma once
// Turns the world's combat events into short effects: a tracer with an impact flash for every bullet of a
// shot, a muzzle flash for every shot, a blood spray for every hit on a fighter or a ragdoll, an explosion for
// every explosion, and a view of every projectile in flight with its smoke trail. Each kind comes from its pool
// in the UI factory, in turn; taking one more takes over the oldest.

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

class MapEffectsView : public AbstractMapView {
public:
    MapEffectsView();
    ~MapEffectsView() override;

    void init() override;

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
    /// Whether the effect clips are there to draw with (they are not without the prop bundle).
    bool hasClips() const;
    ImpactBloodEffectUI* bloodFor(std::int32_t userId);
    void onDamaged(IMessage& message);
    void onFighterRemoved();
    void onAttack(IMessage& message);
    void onExplosiveExplode(IMessage& message);
    void onPropExplode(IMessage& message);
    void explosionAt(const BodyModel* body, const std::string& variant);
    void onUpdateWorld();

    // What the layer has taken from the pools this round; the pools own the items.
    std::vector<BulletUI*> bulletUIList_;
    std::vector<MuzzleClipEffect*> muzzleEffectUIList_;
    std::vector<ExplosionClipEffectUI*> explosionEffectUIList_;
    std::vector<ExplosiveUI*> explosiveUIList_;
    std::vector<ImpactBloodEffectUI*> bulletImpactBloodUIList_;
    std::vector<ExplosionSmokeEffectUI*> smokeEffectUIList_;
};

using IMapEffectsView = MapEffectsView;

} // namespace mrv
