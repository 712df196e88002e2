/*
 * Builds the grid's controls once in `init` and afterwards rewrites them from the room and user
 * models. `show` runs `update`, which hands the ranked users to the rows: straight down both
 * columns in deathmatch, or through `updateTeamScoreGrid` in the three team modes. The timed
 * showing adds a fade-in, a hold and a fade-out that ends in `hide` and the message. Both fades
 * share one tween, and `hide` stops it together with the hold timer.
 */
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/roundInfo/RoundInfoTextures.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"

namespace mrv {

namespace {

constexpr double kFadeSeconds = 0.5;
// Counted from the start of the fade-in, as both go on the clock together: the grid is opaque at
// 0.5 s, starts to fade at 4 s and is gone at 4.5 s.
constexpr double kHoldSeconds = 4;
constexpr int kColumnRows = ScoreGridUI::GRID_SIZE / 2;

/// A 40 px column holding one picture in its middle.
std::shared_ptr<LayoutGroup> iconHolder(const char* texture) {
    auto holder = std::make_shared<LayoutGroup>();
    auto line = std::make_shared<HorizontalLayout>();
    line->mainAlign = Align::Center;
    line->crossAlign = Align::Center;
    holder->setLayout(line);
    holder->setExplicitWidth(40);
    auto icon = std::make_shared<LayoutGroup>();
    icon->setStyleName(texture);
    holder->addChild(icon);
    return holder;
}

} // namespace

// --- ScoreGridItemUI

ScoreGridItemUI::ScoreGridItemUI(const TexturesNames* names)
    : names_(names) {
    auto line = std::make_shared<HorizontalLayout>();
    line->gap = 2;
    line->crossAlign = Align::Center;
    setLayout(line);
    setMinHeight(41);
    place_ = label(LabelStyleName::SCORE_LIST_PLACE_DISABLED);
    nick_ = std::make_shared<Button>();
    nick_->setStyleName(std::string(ButtonStyleName::SCORE_LIST_DEFAULT_NICKNAME_DISABLED));
    nick_->setTouchable(false);
    frags_ = label(LabelStyleName::SCORE_LIST_DEFAULT_DISABLED);
    deaths_ = label(LabelStyleName::SCORE_LIST_DEFAULT_DISABLED);
    // The icon is not added as a child of the row: `updateValues` hands it to the nick button, and
    // `setEmptyData` takes it off again.
    icon_ = std::make_shared<LayoutGroup>();
    // The row owns its icon's half scale: the nick look scales only an icon it already shows, and two
    // refills before a draw hand it the icon unshown, which then stood at full size over the rows.
    icon_->setScale(0.5);
    addChild(place_);
    addChild(nick_);
    addChild(frags_);
    addChild(deaths_);
    ::mrv::place(*place_, false);
}

// Gives the middle part of the style names. A null team and NOT_SPECIFIED both become DEFAULT;
// another team's own name is used as it is, so the theme needs styles under that name.
std::string ScoreGridItemUI::getStyleSuffixFromTeam(const Team* team) {
    if (!team || team == &Team::NOT_SPECIFIED) return "DEFAULT";
    return std::string(team->name());
}

void ScoreGridItemUI::setIconKey(const std::string& key, const std::string& fallbackPath) {
    // A key without a picture shows none, so that no other user's icon stays behind.
    const auto path = roundInfoTexturePath(names_, key, fallbackPath);
    iconPath_ = path.value_or("");
    icon_->setStyleName(iconPath_);
    icon_->setVisible(path.has_value());
}

// Here `place` is the user's rank counted from 1. The parameter hides the helper function of the
// same name, hence the qualified call.
void ScoreGridItemUI::setDmData(const RoomUserModel& user, bool isPlayer, int place) {
    ::mrv::place(*place_, true);
    place_->setText(std::to_string(place));
    const int level = user.conditionModelImmutable().level();
    setIconKey("INGAME_LEVEL_ICONS_X128_SB_LEVEL_" + std::to_string(level),
               "Ingame/Level_icons_x128/sb-level-" + std::to_string(level) + ".png");
    updateValues(isPlayer, "DEFAULT", user);
}

// Shared by the three team modes. The dead icon replaces the level icon when the caller asks for
// the check and the user is dead and has a team. A teamless user keeps the level icon, since the
// dead icon is chosen by team.
void ScoreGridItemUI::setTeamData(const RoomUserModel& user, bool isPlayer, bool checkDead) {
    ::mrv::place(*place_, false);
    const std::string suffix = getStyleSuffixFromTeam(user.identityModelImmutable().team());
    if (checkDead && user.conditionModelImmutable().isDead() && suffix != "DEFAULT") {
        std::string lower = suffix == "BLUE" ? "blue" : "red";
        setIconKey("INGAME_ELIMINATION_SCORES_" + suffix + "_DEAD_ICON",
                   "Ingame/Elimination/scores-" + lower + "-dead-icon.png");
    } else {
        const int level = user.conditionModelImmutable().level();
        setIconKey("INGAME_LEVEL_ICONS_X128_SB_LEVEL_" + std::to_string(level),
                   "Ingame/Level_icons_x128/sb-level-" + std::to_string(level) + ".png");
    }
    updateValues(isPlayer, suffix, user);
}

// Expects `setIconKey` to have prepared the icon. Style names are put together from parts: with
// suffix BLUE the local player's nick gets SCORE_LIST_BLUE_NICKNAME_SELECTED and both numbers
// SCORE_LIST_BLUE_SELECTED; for another user the last part drops off.
void ScoreGridItemUI::updateValues(bool isPlayer, const std::string& suffix, const RoomUserModel& user) {
    // The icon first, and in place: the nick looks scale the icon the button shows.
    nick_->setIcon(icon_);
    nick_->validate();
    const std::string own = isPlayer ? "_SELECTED" : "";
    place_->setStyleName(std::string(LabelStyleName::SCORE_LIST_PLACE) + own);
    nick_->setStyleName("SCORE_LIST_" + suffix + "_NICKNAME" + own);
    frags_->setStyleName("SCORE_LIST_" + suffix + own);
    deaths_->setStyleName("SCORE_LIST_" + suffix + own);
    nick_->setLabel(user.identityModelImmutable().nick().value_or(""));
    frags_->setText(std::to_string(user.statsModelImmutable().frags()));
    deaths_->setText(std::to_string(user.statsModelImmutable().deaths()));
}

// Rows are reused between updates, so whatever an earlier user left has to go: icon, path, texts
// and styles. A null team gives the DEFAULT look.
void ScoreGridItemUI::setEmptyData(const Team* team) {
    nick_->setIcon(nullptr);
    iconPath_.clear();
    ::mrv::place(*place_, false);
    const std::string suffix = getStyleSuffixFromTeam(team);
    place_->setStyleName(std::string(LabelStyleName::SCORE_LIST_PLACE_DISABLED));
    nick_->setStyleName("SCORE_LIST_" + suffix + "_NICKNAME_DISABLED");
    frags_->setStyleName("SCORE_LIST_" + suffix + "_DISABLED");
    deaths_->setStyleName("SCORE_LIST_" + suffix + "_DISABLED");
    nick_->setLabel("");
    frags_->setText("");
    deaths_->setText("");
}

// --- ScoreGridUI

ScoreGridUI::ScoreGridUI() = default;
// Defined here because the header just declares DelayedCall and Tween, and a unique_ptr needs the
// full type to delete its object.
ScoreGridUI::~ScoreGridUI() = default;

// Hands the new label back through `label`, so that `localize` can set its text later. The label
// takes the width left over by the three 40 px picture columns.
std::shared_ptr<LayoutGroup> ScoreGridUI::header(std::shared_ptr<Label>& label) {
    auto group = std::make_shared<LayoutGroup>();
    auto line = std::make_shared<HorizontalLayout>();
    line->crossAlign = Align::Center;
    group->setLayout(line);
    label = ::mrv::label(LabelStyleName::SCORE_LIST_HEADER);
    auto rest = std::make_shared<LinearLayoutData>();
    rest->percentWidth = 100;
    label->setLayoutData(rest);
    group->addChild(iconHolder("Ingame/Scoreboard/scoreboard-place.png"));
    group->addChild(label);
    group->addChild(iconHolder("Ingame/Scoreboard/scoreboard-kills.png"));
    group->addChild(iconHolder("Ingame/Scoreboard/scoreboard-death.png"));
    return group;
}

void ScoreGridUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setTouchable(false);
    root.setStyleName(std::string(LayoutGroupStyleName::SCORE_LIST_CONTAINER));
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = 70;
    data->left = data->right = 40;
    root.setLayoutData(data);
    auto tiles = std::make_shared<TiledColumnsLayout>();
    tiles->rows = kColumnRows + 1;
    // The two filled columns share the width.
    tiles->maxColumns = 0;
    tiles->horizontalGap = tiles->verticalGap = 2;
    tiles->padding = Padding{0, 4, 4, 5};
    root.setLayout(tiles);

    const TexturesNames* names = roundInfoTextureNames(texturesNames.get());
    root.addChild(header(leftHeader_));
    // The order of adding decides the place, as the tiles fill column by column with four cells
    // each: left header, rows 0 to 2, right header, rows 3 to 5.
    for (int i = 0; i < GRID_SIZE; ++i) {
        if (i == kColumnRows) root.addChild(header(rightHeader_));
        rows_[i] = std::make_shared<ScoreGridItemUI>(names);
        root.addChild(rows_[i]);
    }
    hideDelayedCall_ = std::make_unique<DelayedCall>(kHoldSeconds, [this] { delayedCallComplete(); });
    appearTween_ = std::make_unique<Tween>(canvasPtr(), kFadeSeconds);
    hide();
}

void ScoreGridUI::localize() {
    const std::string player = localeModel ? localeModel->get("score_grid_player") : "";
    leftHeader_->setText(player);
    rightHeader_->setText(player);
}

// In deathmatch the index in the ranked list is also the row: places 1 to 3 stand on the left and
// 4 to 6 on the right. With four users the last two rows go blank; a seventh user is not shown. A
// game type outside the four named here leaves the rows as they were.
AbstractUIComponent& ScoreGridUI::update() {
    localize();
    const WorldRoomModel& room = *worldRoomModel;
    const GameType* type = room.gameType();
    if (type == &GameType::DEATHMATCH) {
        const auto users = room.sortUserListImmutable();
        const int me = userModel->id();
        for (int i = 0; i < GRID_SIZE; ++i) {
            if (i < static_cast<int>(users.size()) && users[i]) {
                const RoomUserModel& user = *users[i];
                rows_[i]->setDmData(user, user.identityModelImmutable().id() == me, i + 1);
            } else {
                rows_[i]->setEmptyData(nullptr);
            }
        }
    } else if (type == &GameType::TEAM_DEATHMATCH || type == &GameType::ELIMINATION ||
               type == &GameType::CAPTURE_THE_FLAG) {
        updateTeamScoreGrid();
    }
    return *this;
}

void ScoreGridUI::updateTeamScoreGrid() {
    const WorldRoomModel& room = *worldRoomModel;
    const GameType* type = room.gameType();
    // Once the round is finished, elimination rows show level icons again, even for the dead.
    const bool finished = room.roundModelImmutable().currentState() == &RoundState::FINISHED;
    const int me = userModel->id();
    // Each column takes the first three of its own team, so a fourth member or a teamless user cannot push
    // the other team out of its column.
    const auto users = room.sortUserListImmutable();
    for (int column = 0; column < 2; ++column) {
        const Team& team = column == 0 ? Team::BLUE : Team::RED;
        // Column 0 covers rows 0 to 2, column 1 rows 3 to 5. With four blue users and one red,
        // blue stops after its third, the red user gets row 3, and rows 4 and 5 are blanked.
        int row = column * kColumnRows;
        for (const auto& user : users) {
            if (row == (column + 1) * kColumnRows) break;
            if (!user || user->identityModelImmutable().team() != &team) continue;
            const bool isPlayer = user->identityModelImmutable().id() == me;
            ScoreGridItemUI& item = *rows_[row++];
            if (type == &GameType::ELIMINATION)
                item.setElmData(*user, isPlayer, !finished);
            else if (type == &GameType::CAPTURE_THE_FLAG)
                item.setCtfData(*user, isPlayer);
            else
                item.setTdmData(*user, isPlayer);
        }
        for (; row < (column + 1) * kColumnRows; ++row)
            rows_[row]->setEmptyData(nullptr);
    }
}

AbstractUIComponent& ScoreGridUI::show() {
    // A finished fade-out leaves the canvas at alpha 0, so a plain show has to restore it.
    canvas().setAlpha(1);
    update();
    AbstractGameUIComponent::show();
    return *this;
}

// The null checks allow a call before `init` has made the timer and the tween. Hiding during a
// timed showing cancels the rest of it, so SHOW_TIMER_COMPLETE is not sent then.
AbstractUIComponent& ScoreGridUI::hide() {
    if (hideDelayedCall_) hideDelayedCall_->stop();
    if (appearTween_) appearTween_->stop();
    AbstractGameUIComponent::hide();
    return *this;
}

ScoreGridUI& ScoreGridUI::showAndAutoHide() {
    show();
    // Must follow `show`, which sets alpha to 1. A second call during a showing starts over: the
    // same tween is reset and the same timer gets its full 4 s again.
    canvas().setAlpha(0);
    appearTween_->reset(canvasPtr(), kFadeSeconds).fadeTo(1);
    animationClock().add(*appearTween_);
    hideDelayedCall_->rearm(kHoldSeconds);
    animationClock().add(*hideDelayedCall_);
    return *this;
}

void ScoreGridUI::delayedCallComplete() {
    appearTween_->reset(canvasPtr(), kFadeSeconds).fadeTo(0).onComplete([this] { disappearComplete(); });
    animationClock().add(*appearTween_);
}

// Hides before reporting, so that a listener that shows the grid again in reply is not undone by
// the hide.
void ScoreGridUI::disappearComplete() {
    hide();
    dispatchMessage(ScoreGridUIMessage::SHOW_TIMER_COMPLETE);
}

} // namespace mrv
