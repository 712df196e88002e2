#pragma once
// Draws the level's props (crates, barrels, targets) that the world adds and removes during a round: one
// body view a prop, its skin a clip of the shared prop bundle or, failing that, of the level's own bundle.

#include "game/views/mediators/map/AbstractMapView.hpp"
#include "game/views/world/body/BodyUI.hpp"

#include <memory>
#include <vector>

namespace mrv {

class InteractiveBodyModel;

/// The view of one prop: the body view that also keeps the prop's own model.
class InteractiveBodyUI : public BodyUI {
public:
    void setInteractiveModel(const InteractiveBodyModel* model);
    const InteractiveBodyModel* interactiveModel() const { return interactiveModel_; }
    void dispose() override;

private:
    const InteractiveBodyModel* interactiveModel_ = nullptr;
};

class MapInteractiveBodiesView : public AbstractMapView {
public:
    /// The colour of props drawn from their shapes on levels without skins.
    static constexpr std::uint32_t shapeColor = 0x00CC00;

    MapInteractiveBodiesView();
    ~MapInteractiveBodiesView() override;

    void init() override;
    /// The level's clip bundle, set before the first prop is added.
    void assetsBundle(const TimelineClipBundle* bundle) { levelAssetBundle_ = bundle; }
    /// Moves the skins of the props that belong beneath the fighters to the bottom of the layer.
    void sortSkins();
    const std::vector<std::shared_ptr<InteractiveBodyUI>>& bodyUIList() const { return bodyUIList_; }

protected:
    void clear() override;

private:
    void onAdded();
    void onRemoved();
    void onUpdateWorld();

    const TimelineClipBundle* levelAssetBundle_ = nullptr;
    std::vector<std::shared_ptr<InteractiveBodyUI>> bodyUIList_;
};

using IMapInteractiveBodiesView = MapInteractiveBodiesView;
using IInteractiveBodyUI = InteractiveBodyUI;

} // namespace mrv
