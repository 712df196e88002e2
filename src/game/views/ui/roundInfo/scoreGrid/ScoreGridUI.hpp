#pragma once
// The score grid: six rows in two columns of three under two headers, each row one user's place (deathmatch
// only), level icon, nick, frags and deaths. Deathmatch follows the room's ranking; team games put the blue
// team on the left and the red team on the right. It takes no touches. Besides plain showing it can show itself
// for four and a half seconds, fading in and out, and then report `SHOW_TIMER_COMPLETE`.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/List.hpp"

#include <array>
#include <memory>
#include <string>

namespace mrv {

class Button;
class DelayedCall;
class Label;
class RoomUserModel;
class Team;
class TexturesNames;
class Tween;
class UserModel;
class WorldRoomModel;

struct ScoreGridUIMessage {
    static constexpr MessageType SHOW_TIMER_COMPLETE{"SHOW_TIMER_COMPLETE"};
};

/// One row of the grid. It only draws: nothing listens to its nick button. It is also the renderer of the
/// score-list look's list, which the grid fills itself.
class ScoreGridItemUI final : public LayoutGroup, public ItemRenderer {
public:
    /// `names` resolves the icons' table keys; without it the icons' paths are built from their folders.
    explicit ScoreGridItemUI(const TexturesNames* names);
    Control& control() override { return *this; }

    void setDmData(const RoomUserModel& user, bool isPlayer, int place);
    void setTdmData(const RoomUserModel& user, bool isPlayer) { setTeamData(user, isPlayer, false); }
    void setCtfData(const RoomUserModel& user, bool isPlayer) { setTeamData(user, isPlayer, false); }
    void setElmData(const RoomUserModel& user, bool isPlayer, bool checkDead) {
        setTeamData(user, isPlayer, checkDead);
    }
    void setEmptyData(const Team* team);

    const Label& placeLabel() const { return *place_; }
    const Button& nickButton() const { return *nick_; }
    const Label& fragsLabel() const { return *frags_; }
    const Label& deathsLabel() const { return *deaths_; }
    /// The icon's texture path while the row shows a user with a known icon; empty otherwise.
    const std::string& iconPath() const { return iconPath_; }

private:
    void setTeamData(const RoomUserModel& user, bool isPlayer, bool checkDead);
    void updateValues(bool isPlayer, const std::string& suffix, const RoomUserModel& user);
    void setIconKey(const std::string& key, const std::string& fallbackPath);
    static std::string getStyleSuffixFromTeam(const Team* team);

    const TexturesNames* names_;
    std::shared_ptr<Label> place_, frags_, deaths_;
    std::shared_ptr<Button> nick_;
    std::shared_ptr<LayoutGroup> icon_;
    std::string iconPath_;
};

class ScoreGridUI final : public AbstractGameUIComponent {
public:
    static constexpr int GRID_SIZE = 6;

    ScoreGridUI();
    ~ScoreGridUI() override;
    void init() override;
    AbstractUIComponent& update() override;
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;
    ScoreGridUI& showAndAutoHide();

    const ScoreGridItemUI& row(int index) const { return *rows_.at(index); }

protected:
    void localize() override;

private:
    std::shared_ptr<LayoutGroup> header(std::shared_ptr<Label>& label);
    void updateTeamScoreGrid();
    void delayedCallComplete();
    void disappearComplete();

    Autowired<const UserModel> userModel{this};
    Autowired<const WorldRoomModel> worldRoomModel{this};
    Autowired<const TexturesNames> texturesNames{this, orElse()};

    std::shared_ptr<Label> leftHeader_, rightHeader_;
    std::array<std::shared_ptr<ScoreGridItemUI>, GRID_SIZE> rows_;
    std::unique_ptr<DelayedCall> hideDelayedCall_;
    std::unique_ptr<Tween> appearTween_;
};
using IScoreGridUI = ScoreGridUI;

} // namespace mrv
