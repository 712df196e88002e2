/*
 * Offers the ways to play as a row of cards, along with a fast match button and a bots switch.
 * init creates every card once; update then shows, hides and locks them according to the selected
 * mod, the contest flag and the player's level, and localize writes their texts. A tap on a game
 * type card goes through choose, which stores the type and player count before sending
 * GAME_TYPE_SELECTED, so that the receiver can read them from the screen. Missions, tutorial and
 * fast match send messages of their own. init must run before update and localize.
 */
#include "game/views/ui/lobby/PlayScreenUI.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/round/RoundLimits.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/ToggleSwitch.hpp"

namespace mrv {

PlayScreenUI::PlayScreenUI() = default;

// Appends the new card to the row, so row_ must exist and the order of the calls in init is the
// order of the cards.
std::shared_ptr<GameTypeItem> PlayScreenUI::card(std::string style, std::string icon, std::string locked) {
    auto item = std::make_shared<GameTypeItem>(std::move(style), std::move(icon), std::move(locked));
    row_->addItem(item);
    return item;
}

void PlayScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    LayoutGroup& area = content();

    subHeader_ = addSubHeader(LayoutGroupStyleName::GUI_SCREEN_SUB_HEADER, LabelStyleName::GUI_SCREEN_SUB_HEADER);
    // Career offers five modes, wider than the stage: the row scrolls while it does not fit.
    row_ = addScrollingCardRow(56);
    // All seven cards are created whatever the mode; update decides which of them show. Hidden
    // cards keep their place in the order, so switching mode never rebuilds the row.
    versus_ = card(std::string(LayoutGroupStyleName::GAME_TYPE_VERSUS), "Play/time-icon-black.png", "");
    tutorial_ = card(std::string(LayoutGroupStyleName::GAME_TYPE_TUTORIAL), "", "");
    missions_ = card(std::string(LayoutGroupStyleName::GAME_TYPE_MISSIONS), "", "");
    dm_ = card(std::string(LayoutGroupStyleName::GAME_TYPE_DM), "Play/time-icon-black.png", "");
    tdm_ = card(std::string(LayoutGroupStyleName::GAME_TYPE_TDM), "Play/kill-icon-black.png",
                "Play/team-dm-card-locked.png");
    elm_ = card(std::string(LayoutGroupStyleName::GAME_TYPE_ELM), "Play/wins-icon-black.png",
                "Play/elimination-card-locked.png");
    ctf_ =
        card(std::string(LayoutGroupStyleName::GAME_TYPE_CTF), "Play/wins-icon-black.png", "Play/ctf-card-locked.png");

    // Names by which the cards are found, as a player finds them by their pictures.
    for (const auto& [item, name] : {std::pair{versus_.get(), "versus"},
                                     {tutorial_.get(), "tutorial"},
                                     {missions_.get(), "missions"},
                                     {dm_.get(), "deathmatch"},
                                     {tdm_.get(), "teamDeathmatch"},
                                     {elm_.get(), "elimination"},
                                     {ctf_.get(), "captureTheFlag"}})
        item->button().setName(std::string("playScreen.") + name);
    // Ties a card's tap to an action and keeps the listener in listeners_ until dispose. The
    // actions capture this, so they must not outlive the screen.
    auto on = [this](GameTypeItem& item, std::function<void()> act) {
        listeners_.push_back(item.on(events::Triggered, [act = std::move(act)](Event&) { act(); }));
    };
    // Versus is a deathmatch for two: it shares its game type with the deathmatch card, and only
    // the player count, 2 against 4, tells the two choices apart.
    on(*versus_, [this] { choose(GameType::DEATHMATCH, 2); });
    on(*dm_, [this] { choose(GameType::DEATHMATCH, 4); });
    on(*tdm_, [this] { choose(GameType::TEAM_DEATHMATCH, 4); });
    on(*elm_, [this] { choose(GameType::ELIMINATION, 4); });
    on(*ctf_, [this] { choose(GameType::CAPTURE_THE_FLAG, 4); });
    // These two do not go through choose, so the stored game type, player count and fast start
    // flag keep their earlier values.
    on(*missions_, [this] { dispatchMessage(PlayScreenUIMessage::PLAY_MISSIONS); });
    on(*tutorial_, [this] { dispatchMessage(PlayScreenUIMessage::PLAY_TUTORIAL); });

    fastMatch_ = std::make_shared<Button>();
    fastMatch_->setStyleName(std::string(ButtonStyleName::FAST_MATCH));
    auto fastData = anchored({}, {}, 10, {});
    fastData->horizontalCenter = 0;
    fastMatch_->setLayoutData(fastData);
    area.addChild(fastMatch_);
    listeners_.push_back(fastMatch_->on(events::Triggered, [this](Event&) {
        // Set before the message so that its receiver sees it. The flag stays true until choose
        // clears it, and the stored game type is left untouched.
        fastStart_ = true;
        dispatchMessage(PlayScreenUIMessage::FAST_START);
    }));

    bots_ = std::make_shared<ToggleSwitch>();
    bots_->setThumbStyleName(std::string(ButtonStyleName::TOGGLE_SWITCH_STYLE));
    bots_->setTrackStyleName(std::string(ButtonStyleName::TOGGLE_SWITCH_STYLE));
    bots_->setLayoutData(anchored({}, {}, 16, 16));
    area.addChild(bots_);
    listeners_.push_back(bots_->on(events::Change, [this](Event&) {
        // Only a change made by the player is reported. Without this test, update moving the thumb
        // could send ENABLE_BOTS_CHANGED for a value that was just read from the settings.
        if (!refreshingSwitch_) dispatchMessage(PlayScreenUIMessage::ENABLE_BOTS_CHANGED);
    }));
    botsLabel_ = std::make_shared<Label>();
    botsLabel_->setStyleName(std::string(LabelStyleName::ENABLE_BOTS));
    auto botsLabelData = anchored({}, {}, 20, 8);
    // The label's left edge is measured from the switch, not from the screen, so the switch must
    // be created first and must live as long as this layout data.
    botsLabelData->leftAnchor = bots_.get();
    botsLabel_->setLayoutData(botsLabelData);
    area.addChild(botsLabel_);
}

void PlayScreenUI::dispose() {
    // The handlers use the screen's members, so they are dropped before the base class is
    // disposed.
    listeners_.clear();
    AbstractLobbyScreenUIComponent::dispose();
}

void PlayScreenUI::choose(const GameType& type, int maxUsers) {
    // Only the address is kept, so the type must be a lasting object such as the GameType
    // constants passed in init.
    selectedGameType_ = &type;
    contestMaxUserCount_ = maxUsers;
    // Clears what an earlier fast match tap left behind; otherwise this choice would still read as
    // a fast start.
    fastStart_ = false;
    dispatchMessage(PlayScreenUIMessage::GAME_TYPE_SELECTED);
}

AbstractLobbyScreenUIComponent& PlayScreenUI::update() {
    AbstractLobbyScreenUIComponent::update();
    const bool bots = settingsModel->enableBots();
    // The style depends on the setting as well, so it is set here together with the thumb's
    // position.
    bots_->setStyleName(std::string(bots ? ToggleSwitchStyleName::SETTINGS_SWITCH_ON_SMALL
                                         : ToggleSwitchStyleName::SETTINGS_SWITCH_OFF_SMALL));
    // The thumb follows the setting without reporting a change of its own.
    refreshingSwitch_ = true;
    bots_->setSelected(bots);
    refreshingSwitch_ = false;

    const Mod* mod = appModel->selectedMod();
    const bool contest = appModel->isCreatingContest();
    // Mods are compared by address. With no mod selected this is false, so the cards are then
    // shown and locked as they are outside practice.
    const bool practice = mod == &Mod::ARENA_SP;
    // The deathmatch and team deathmatch cards are not handled here because they show in every
    // mode. Outside a contest, practice leaves tutorial, deathmatch and team deathmatch, while the
    // other mods show missions, deathmatch, team deathmatch, elimination and capture the flag.
    place(*bots_, !contest);
    place(*botsLabel_, !contest);
    place(*versus_, contest);
    place(*tutorial_, practice);
    place(*missions_, !contest && !practice);
    place(*fastMatch_, !contest && !practice);
    place(*elm_, !practice);
    place(*ctf_, !practice);
    // Here the chat button follows the mode alone, whether or not the socket is logged in.
    if (isShown()) showChatButton(mod && mod->isOnline());

    if (userModel) {
        // Without a user model or a current profile the level is unknown, and the locks stay as
        // they were last set.
        if (const ProfileModel* profile = userModel->currentProfileImmutable()) {
            const int level = profile->level();
            // A level equal to the minimum already opens the card. Practice ignores levels, so a
            // lock set in another mode is lifted on the next update.
            tdm_->lock(!practice && level < MIN_LEVEL_TDM);
            elm_->lock(!practice && level < MIN_LEVEL_ELM);
            ctf_->lock(!practice && level < MIN_LEVEL_CTF);
        }
    }
    return *this;
}

void PlayScreenUI::localize() {
    const Mod* mod = appModel->selectedMod();
    // With no mod selected nothing is written, so every text, the title included, keeps its last
    // value.
    if (!mod) return;
    botsLabel_->setText(text("enable_bots"));
    subHeader_->setText(text("play_screen_game_type_select"));
    fastMatch_->setLabel(text("play_screen_fast_label"));
    struct CardText {
        GameTypeItem* item;
        const char *top, *middle, *bottom;
        int number;
        int lockLevel;
    };
    // Online rounds are the game server's; the offline practice's come from the in-process server.
    const bool practice = mod == &Mod::ARENA_SP;
    // Whole-number division drops any part of a minute: a limit of 330 seconds would read as 5.
    const int minutes = (practice ? RoundLimits::DEATHMATCH_TIME_SEC : RoundLimits::ONLINE_DEATHMATCH_TIME_SEC) / 60;
    const int kills = practice ? RoundLimits::TEAM_DEATHMATCH_SCORE : RoundLimits::ONLINE_TEAM_DEATHMATCH_SCORE;
    // Each row names its own card, so the order here need not follow the row on screen. A number
    // of -1 means the middle text has no count, and a lockLevel of -1 means no lock text is
    // written.
    const CardText cards[] = {
        {versus_.get(), "play_screen_versus_label", "play_screen_min", "play_screen_dm_desc", minutes, 0},
        {tutorial_.get(), "play_screen_tutorial_label", "play_screen_tutorial", "play_screen_tut_desc", -1, -1},
        {missions_.get(), "missions_screen_title", "play_screen_mission_desc_1", "play_screen_mission_desc_2", -1, 0},
        {dm_.get(), "play_screen_dm_label", "play_screen_min", "play_screen_dm_desc", minutes, 0},
        {tdm_.get(), "play_screen_tdm_label", "play_screen_kills", "play_screen_tdm_desc", kills, MIN_LEVEL_TDM},
        {elm_.get(), "play_screen_elm_label", "play_screen_best", "play_screen_elm_desc", 5, MIN_LEVEL_ELM},
        {ctf_.get(), "play_screen_ctf_label", "play_screen_flags", "play_screen_ctf_desc", 5, MIN_LEVEL_CTF},
    };
    for (const CardText& c : cards) {
        c.item->setTopText(text(c.top));
        // With the number 5 the capture the flag card reads "5", a space and the translated word;
        // the tutorial and mission cards, at -1, show the translated text alone.
        c.item->setMiddleText(c.number >= 0 ? std::to_string(c.number) + " " + text(c.middle) : text(c.middle));
        c.item->setBottomText(text(c.bottom));
        // Only the text is set here; whether the lock shows is up to update. Both use the same
        // MIN_LEVEL constants, so the level named on the card is the one that opens it.
        if (c.lockLevel >= 0)
            c.item->setLockLabelText(
                replacePlaceholder(text("play_screen_lock_text"), "level", std::to_string(c.lockLevel)));
    }
    // A contest changes the title only under the career mod; practice and arena keep theirs. A mod
    // that is none of the three gets an empty title.
    if (mod == &Mod::ARENA_SP)
        titleLabel->setText(text("play_screen_title_practice"));
    else if (mod == &Mod::ARENA_MP)
        titleLabel->setText(text("play_screen_title_arena"));
    else if (mod == &Mod::CAREER)
        titleLabel->setText(text(appModel->isCreatingContest() ? "contest_screen_title" : "play_screen_title_career"));
    else
        titleLabel->setText(std::string());
}

} // namespace mrv
