#pragma once
// Shows the ragdolls of the round's fighters on the map objects layer: a ragdoll view for each fighter body
// the world adds, moved on every world update, taken away with the body. Six views are made once and reused.

#include "game/views/mediators/map/AbstractMapView.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class RagdollUI;
class UserBodyModel;

class MapRagDollsView : public AbstractMapView {
public:
    static constexpr int poolSize = 6;

    MapRagDollsView();
    ~MapRagDollsView() override;

    void init() override;
    /// Puts every ragdoll below the other objects of the layer, the newest lowest.
    void toBottomLayer();
    const std::vector<RagdollUI*>& ragdollUIList() const { return list_; }
    void dispose() override;

protected:
    void clear() override;

private:
    void onAdded(const UserBodyModel* body);
    void onRemoved(const UserBodyModel* body);
    void onUpdateWorld();
    void place(RagdollUI& view);
    RagdollUI* freeView();

    std::vector<std::unique_ptr<RagdollUI>> pool_;
    std::vector<RagdollUI*> list_;
};

using IMapRagDollsView = MapRagDollsView;

} // namespace mrv
