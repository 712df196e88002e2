#pragma once
// The map selection screen: the all-maps card first, then one card per listed multiplayer map, and the play
// button. One card is always checked; the all-maps card stands for every listed map. While a contest is being
// created the screen picks the contest's single map: no check buttons, no all-maps card, no play button.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"

#include <vector>

namespace mrv {

class ScrollContainer;

class AppModel;
class GameItemsSpecModel;
class MapListItem;
class TexturesNames;

struct MapSelectionScreenUIMessage {
    static constexpr MessageType PLAY_CLICKED{"PLAY_CLICKED"};
    static constexpr MessageType MAP_SELECTED{"MAP_SELECTED"};
};

class MapSelectionScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    MapSelectionScreenUI();
    void init() override;
    void dispose() override;
    AbstractLobbyScreenUIComponent& update() override;

    /// The maps the selection stands for, in row order.
    std::vector<int> mapIdList() const;
    MapListItem& allMapsBtn() const { return *allMaps_; }
    Button& playBtn() const { return *play_; }
    const std::vector<std::shared_ptr<MapListItem>>& mapItemList() const { return items_; }
    void showContestComponents(bool contest);
    /// The next refresh starts afresh with the all-maps card checked (a new visit of the screen).
    void resetSelection() { resetNext_ = true; }

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    std::shared_ptr<MapListItem> makeCard(int id, int minLevel);
    void listen(MapListItem& card);
    void thumbClicked(MapListItem& card);
    void checkClicked(MapListItem& card);

    Autowired<const AppModel> appModel{this};
    Autowired<const GameItemsSpecModel> gameItemsSpecModel{this, orElse()};
    Autowired<const TexturesNames> texturesNames{this, orElse()};

    std::shared_ptr<ScrollContainer> row_;
    std::shared_ptr<Label> subHeader_;
    std::shared_ptr<MapListItem> allMaps_;
    std::vector<std::shared_ptr<MapListItem>> items_;
    std::shared_ptr<Button> play_;
    bool contest_ = false;
    bool resetNext_ = true;
    std::vector<Listener> listeners_;
    std::vector<Listener> cardListeners_;
};

using IMapSelectionScreenUI = MapSelectionScreenUI;

} // namespace mrv
