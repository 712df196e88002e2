#pragma once
// The contest list: one card per open contest of the last room list, in the server's order, then the card that
// starts a new contest, in a horizontally scrolling row; help, refresh and create buttons along the bottom. A
// contest card shows the map, the places taken, the game type and the entry stake in coins or cash.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <vector>

namespace mrv {

class AppModel;
class GameType;
class LobbyRoomModel;
class LobbyRoomVo;
class ScrollContainer;
class TexturesNames;

struct ContestScreenUIMessage {
    static constexpr MessageType REFRESH_CLICKED{"REFRESH_CLICKED"};
    static constexpr MessageType CREATE_CLICKED{"CREATE_CLICKED"};
    static constexpr MessageType JOIN_CLICKED{"JOIN_CLICKED"};
    static constexpr MessageType HELP_CLICKED{"HELP_CLICKED"};
};

/// What a contest card shows, copied from the room record when the card is built: the list model disposes its
/// records on every new list, also while a confirmation is open.
struct ContestRoom {
    int id = 0;
    int mapId = 0;
    const GameType* gameType = nullptr;
    int userCount = 0;
    int maxUserCount = 0;
    int stakeSilver = 0;
    int stakeGold = 0;
    bool isGoldContest = false;
    std::shared_ptr<const LobbyRoomVo> data;

    static ContestRoom of(const LobbyRoomModel& room);
};

/// The label key of a contest's game type; empty for a type no contest is played in.
std::string contestGameTypeKey(const GameType* type);

/// A card of the row: a contest, or (without a room) the create card. Its content is built once.
class ContestListItem final : public LayoutGroup {
public:
    ContestListItem(const ContestRoom* room, const std::function<std::string(const std::string&)>& text,
                    const TexturesNames* textures);
    bool isCreateCard() const { return !room_; }
    const ContestRoom* room() const { return room_ ? &*room_ : nullptr; }
    Button& button() const { return *button_; }
    const std::string& stakeText() const;
    const std::string& countText() const;
    const std::string& gameTypeText() const;
    const std::string& stakeIcon() const { return stakeIcon_; }

private:
    std::optional<ContestRoom> room_;
    std::shared_ptr<Label> stake_, users_, maxUsers_, gameType_;
    std::string stakeIcon_;
    std::shared_ptr<Button> button_;
    std::vector<Listener> listeners_;
};

class ContestScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    ContestScreenUI();
    void init() override;
    void dispose() override;
    AbstractLobbyScreenUIComponent& update() override;

    /// Rebuilds every card from the rooms, in order, and the create card last.
    void updateList(const std::vector<std::shared_ptr<const LobbyRoomModel>>& rooms);
    /// The contest of the card touched last; null before the first touch.
    const ContestRoom* selectedRoomModel() const { return selected_ ? &*selected_ : nullptr; }
    const std::vector<std::shared_ptr<ContestListItem>>& cards() const { return cards_; }

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    void addCard(const ContestRoom* room);

    Autowired<const AppModel> appModel{this};
    Autowired<const TexturesNames> texturesNames{this, orElse()};

    std::shared_ptr<Label> subHeader_;
    std::shared_ptr<ScrollContainer> row_;
    std::vector<std::shared_ptr<ContestListItem>> cards_;
    std::optional<ContestRoom> selected_;
    std::shared_ptr<Button> help_, refresh_, create_;
    std::vector<Listener> listeners_;
    std::vector<Listener> cardListeners_;
};

using IContestScreenUI = ContestScreenUI;

} // namespace mrv
