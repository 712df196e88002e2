#pragma once
// Shows the ragdolls of the round's fighters on the map objects layer: a ragdoll view for each fighter body
// the world adds, moved on every world update, taken away with the body. The views come from the UI factory's
// pool, which makes six once for the run.

#include "game/views/mediators/map/AbstractMapView.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class RagdollUI;
class UserBodyModel;

class MapRagDollsView : public AbstractMapView {
public:
    MapRagDollsView();
    ~MapRagDollsView() override;

    void init() override;
    /// Puts every ragdoll below the other objects of the layer, the newest lowest.
    void toBottomLayer();
    const std::vector<RagdollUI*>& ragdollUIList() const { return list_; }

protected:
    void clear() override;

private:
    void onAdded(const UserBodyModel* body);
    void onRemoved(const UserBodyModel* body);
    void onUpdateWorld();
    void place(RagdollUI& view);

    std::vector<RagdollUI*> list_;
};

using IMapRagDollsView = MapRagDollsView;

} // namespace mrv
