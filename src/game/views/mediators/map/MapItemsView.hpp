#pragma once
// Draws the pickups at the level's item points and, in capture-the-flag rooms, the two team flags at their
// bases: a pickup shows while its respawn time is not running and takes the look of its item type; a flag
// hides while somebody carries it (its carrier's view draws it then).

#include "game/views/mediators/map/AbstractMapView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mrv {

class DisplayObject;
class MapItemType;
class RoomFlagModel;
class RoomItemModel;
class TimelineClip;

/// One pickup point: a "map_item" clip showing the child of its item type.
class MapItemUI : public AbstractDisposable {
public:
    MapItemUI(std::shared_ptr<TimelineClip> clip, const RoomItemModel* item);
    ~MapItemUI() override;

    MapItemUI& setX(double x);
    MapItemUI& setY(double y);
    DisplayObject& skin() const;
    MapItemUI& setItemType(const MapItemType* type);
    int respawnPointId() const;
    const RoomItemModel* item() const { return roomModel_; }
    void dispose() override;

private:
    std::shared_ptr<TimelineClip> skinMovie_;
    const RoomItemModel* roomModel_;
    TimelineClip* animation_ = nullptr;
};

/// A team flag on its base.
class FlagItemUI : public AbstractDisposable {
public:
    FlagItemUI(std::shared_ptr<TimelineClip> clip, const RoomFlagModel* flag);
    ~FlagItemUI() override;

    FlagItemUI& setX(double x);
    FlagItemUI& setY(double y);
    DisplayObject& skin() const;
    void dispose() override;

private:
    void applyCarried();

    std::shared_ptr<TimelineClip> skinMovie_;
    const RoomFlagModel* roomFlagModel_;
    TimelineClip* currentFlag_ = nullptr;
    DisplayObject* stick_ = nullptr;
    std::optional<std::uint64_t> listener_;
};

class MapItemsView : public AbstractMapView {
public:
    MapItemsView();
    ~MapItemsView() override;

    void init() override;
    const std::vector<std::shared_ptr<MapItemUI>>& mapItemUIList() const { return mapItemUIList_; }
    const FlagItemUI* blueFlagUI() const { return blueFlagUI_.get(); }
    const FlagItemUI* redFlagUI() const { return redFlagUI_.get(); }

protected:
    void clear() override;

private:
    void onPopulated();
    void onItemsReset();
    void onItemMessage(IMessage& message);
    MapItemUI* find(int pointId) const;
    static void updateVisibility(MapItemUI& view);
    std::shared_ptr<FlagItemUI> makeFlag(const RoomFlagModel* flag, bool blue);

    std::shared_ptr<FlagItemUI> blueFlagUI_, redFlagUI_;
    std::vector<std::shared_ptr<MapItemUI>> mapItemUIList_;
};

using IMapItemsView = MapItemsView;
using IMapItemUI = MapItemUI;
using IFlagItemUI = FlagItemUI;

} // namespace mrv
