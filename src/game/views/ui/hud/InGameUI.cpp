/*
 * Builds the in-round HUD once in init and then refreshes it piece by piece from the room, user,
 * profile and settings models. Input flows outwards: controls report through send, and chat text
 * waits in latestChatMessage_ for the handler of CHAT. State flows inwards through small calls,
 * several of which just store a value until another call shows it. The apply...Rule methods decide
 * visibility from two shared flags, actionComponentsHidden_ and hideComponentsForSinglePlayer_, so
 * a flag must be set before its rules run. init has to come before the update and show calls,
 * which use the controls without checking them.
 */
#include "game/views/ui/hud/InGameUI.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "devkit/utils/TimeFormatUtils.hpp"
#include "game/controlkit/controls/ValueLabel.hpp"
#include "game/enums/Emoji.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Team.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/hud/ChatInputUI.hpp"
#include "game/views/ui/hud/ScorePlates.hpp"
#include "game/views/ui/hud/WeaponCarousel.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/controls/ToggleSwitch.hpp"
#include "platform/display/Stage.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// Height of the folded emoji strip. setEmojiStripExpanded sets it as an explicit height, since the
// folded strip has no bottom anchor to give it one.
constexpr double kCollapsedStripHeight = 75;

} // namespace

// One row of the emoji list. The icon is built once and travels with the entry, so moving the
// entry to the front needs no new picture; the name is what goes out as the chat text. The list
// holds entries as std::any around a shared_ptr<EmojiEntry>, and the casts below must name exactly
// that type.
struct InGameUI::EmojiEntry {
    std::shared_ptr<LayoutGroup> icon;
    std::string name;
};

InGameUI::InGameUI() = default;
InGameUI::~InGameUI() = default;

// Gives an empty string while no locale model is set.
std::string InGameUI::text(const std::string& key) const { return localeModel ? localeModel->get(key) : std::string(); }

// The order of construction matters. Several layouts point at a control made earlier, such as the
// crouch button at the grenade button and the chat button at the round info button, and reading
// such a pointer too early would give null. The calls at the end set the starting state and need
// the finished set of controls.
void InGameUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& canvas = layoutGroup();
    canvas.setLayout(std::make_shared<AnchorLayout>());
    canvas.setLayoutData(anchored(0, 0, 0, 0));

    // 1: the spectator marker has no picture of its own; it marks its place at the top right.
    spectateIcon_ = picture({});
    spectateIcon_->setLayoutData(anchored(20, 0, std::nullopt, std::nullopt));
    canvas.addChild(spectateIcon_);

    roundInfoBtn_ = styledButton(ButtonStyleName::INGAME_MENU);
    roundInfoBtn_->setLayoutData(anchored(5, std::nullopt, std::nullopt, 5));
    canvas.addChild(roundInfoBtn_);

    grenadeBtn_ = styledButton(ButtonStyleName::GRENADE);
    grenadeBtn_->setLayoutData(anchored(std::nullopt, 10, 5, std::nullopt));
    canvas.addChild(grenadeBtn_);

    // A badge over the button's bottom-right corner.
    grenadeCountLabel_ = label(LabelStyleName::GRENADE_COUNT);
    // Lets taps on the badge through to the grenade button beneath it.
    grenadeCountLabel_->setTouchable(false);
    {
        // The offsets count from the button's bottom and right edges; being negative, they pull
        // the badge 20 back over the button.
        auto data = anchored(-20, std::nullopt, std::nullopt, -20);
        data->topAnchor = grenadeBtn_.get();
        data->leftAnchor = grenadeBtn_.get();
        grenadeCountLabel_->setLayoutData(data);
    }
    canvas.addChild(grenadeCountLabel_);

    toggleCrouchBtn_ = styledButton(ButtonStyleName::CROUCH);
    {
        // With the grenade button as right anchor, the 5 is the gap between the two buttons and
        // not the distance to the screen's edge.
        auto data = anchored(std::nullopt, 5, 5, std::nullopt);
        data->rightAnchor = grenadeBtn_.get();
        toggleCrouchBtn_->setLayoutData(data);
    }
    canvas.addChild(toggleCrouchBtn_);

    weaponList_ = std::make_shared<InGameWeaponListUI>(&stage());
    weaponList_->setLayoutData(centredX(std::nullopt, -10));
    canvas.addChild(weaponList_);

    reloadBtn_ = styledButton(ButtonStyleName::RELOAD);
    {
        auto data = anchored(std::nullopt, std::nullopt, 15, std::nullopt);
        data->horizontalCenter = 75;
        reloadBtn_->setLayoutData(data);
    }
    canvas.addChild(reloadBtn_);

    // Takes the clock for its countdown, which updateMissionInfo starts for survival missions and
    // dispose stops.
    missionInfoGroup_ = std::make_shared<MissionInfoGroup>(&animationClock());
    canvas.addChild(missionInfoGroup_);
    dmScoreGroup_ = std::make_shared<DmGameScoreGroup>();
    tdmScoreGroup_ = std::make_shared<TdmGameScoreGroup>();
    elmScoreGroup_ = std::make_shared<ElmGameScoreGroup>();
    ctfScoreGroup_ = std::make_shared<CtfGameScoreGroup>();
    // The plates are built and added together whatever the game type; showLimits later leaves
    // visible the one that fits the room.
    for (AbstractScoreGroup* plate : std::initializer_list<AbstractScoreGroup*>{
             dmScoreGroup_.get(), tdmScoreGroup_.get(), elmScoreGroup_.get(), ctfScoreGroup_.get()}) {
        plate->build();
        canvas.addChild(plate->self());
    }

    // The two team rows flank the elimination plate: blue ends 5 before its left edge, red starts
    // 5 after its right edge. They follow the plate when its width changes, and showUsersGroup
    // switches them together.
    blueTeamUsersGroup_ = std::make_shared<UsersGroup>("right");
    {
        auto data = anchored(1, 5, std::nullopt, std::nullopt);
        data->rightAnchor = elmScoreGroup_.get();
        blueTeamUsersGroup_->setLayoutData(data);
    }
    canvas.addChild(blueTeamUsersGroup_);
    redTeamUsersGroup_ = std::make_shared<UsersGroup>("left");
    {
        auto data = anchored(1, std::nullopt, std::nullopt, 5);
        data->leftAnchor = elmScoreGroup_.get();
        redTeamUsersGroup_->setLayoutData(data);
    }
    canvas.addChild(redTeamUsersGroup_);

    matchPointLabel_ = label(LabelStyleName::MATCH_POINT);
    matchPointLabel_->setTouchable(false);
    matchPointLabel_->setLayoutData(centredX(30, std::nullopt));
    canvas.addChild(matchPointLabel_);

    // 16: the settings row, stretched between 40 px from either edge.
    settingsGroup_ = std::make_shared<LayoutGroup>();
    settingsGroup_->setLayout(std::make_shared<AnchorLayout>());
    settingsGroup_->setLayoutData(anchored(260, 40, std::nullopt, 40));
    controlsBtn_ = std::make_shared<ToggleSwitch>();
    controlsBtn_->setStyleName(std::string(ToggleSwitchStyleName::SETTINGS_SWITCH_OFF_SMALL));
    controlsBtn_->setThumbStyleName(std::string(ButtonStyleName::TOGGLE_SWITCH_STYLE));
    controlsBtn_->setTrackStyleName(std::string(ButtonStyleName::TOGGLE_SWITCH_STYLE));
    controlsBtn_->setPadding(5);
    controlsBtn_->setLayoutData(anchored(0, std::nullopt, std::nullopt, 0));
    settingsGroup_->addChild(controlsBtn_);
    controlsLabel_ = label(LabelStyleName::AIM_ASSIST);
    {
        auto data = anchored(0, std::nullopt, std::nullopt, 2);
        // The label follows the switch, so a wider switch pushes it along.
        data->leftAnchor = controlsBtn_.get();
        controlsLabel_->setLayoutData(data);
    }
    settingsGroup_->addChild(controlsLabel_);
    settingsButtonsGroup_ = std::make_shared<LayoutGroup>();
    {
        auto row = std::make_shared<HorizontalLayout>();
        row->gap = 5;
        settingsButtonsGroup_->setLayout(row);
    }
    settingsButtonsGroup_->setLayoutData(anchored(0, 0, std::nullopt, std::nullopt));
    soundEffectsBtn_ = styledButton(ButtonStyleName::INGAME_SCOREBOARD_MUSIC_ON);
    sfxBtn_ = styledButton(ButtonStyleName::INGAME_SFX_ON);
    exitBtn_ = styledButton(ButtonStyleName::INGAME_EXIT);
    exitBtn_->setName("inGame.exitBtn"); // for the test driver
    settingsButtonsGroup_->addChild(soundEffectsBtn_);
    settingsButtonsGroup_->addChild(sfxBtn_);
    settingsButtonsGroup_->addChild(exitBtn_);
    settingsGroup_->addChild(settingsButtonsGroup_);
    canvas.addChild(settingsGroup_);

    killStreakGroup_ = std::make_shared<LayoutGroup>();
    {
        auto row = std::make_shared<HorizontalLayout>();
        row->gap = 5;
        row->crossAlign = Align::Center;
        killStreakGroup_->setLayout(row);
    }
    killStreakGroup_->setTouchable(false);
    killStreakGroup_->setLayoutData(anchored(std::nullopt, std::nullopt, 5, 5));
    killStreakIcon_ = picture("Ingame/HUD/kill-streak-icon.png");
    killStreakLabel_ = label(LabelStyleName::INGAME_KILL_STREAK);
    killStreakGroup_->addChild(killStreakIcon_);
    killStreakGroup_->addChild(killStreakLabel_);
    canvas.addChild(killStreakGroup_);

    // Uses the same corner offsets as the kill streak row. It stays empty until updateLivesCount
    // fills it with icons.
    livesGroup_ = std::make_shared<LayoutGroup>();
    livesGroup_->setLayout(std::make_shared<HorizontalLayout>());
    livesGroup_->setTouchable(false);
    livesGroup_->setLayoutData(anchored(std::nullopt, std::nullopt, 5, 5));
    canvas.addChild(livesGroup_);

    // Builds one currency plate. The new amount label is handed back through the reference
    // parameter, so that setSilver and setGold can reach it later, while the plate itself is the
    // return value.
    auto moneyPlate = [this](std::string_view style, std::shared_ptr<ValueLabel>& amount) {
        auto plate = std::make_shared<LayoutGroup>();
        plate->setStyleName(std::string(style));
        plate->setLayout(std::make_shared<AnchorLayout>());
        plate->setTouchable(false);
        amount = std::make_shared<ValueLabel>(&animationClock());
        amount->setStyleName(std::string(LabelStyleName::GUI_SCREEN_MONEY_AMOUNT));
        auto data = anchored(std::nullopt, 5, std::nullopt, std::nullopt);
        data->verticalCenter = -2;
        amount->setLayoutData(data);
        plate->addChild(amount);
        return plate;
    };
    silverGroup_ = moneyPlate(LayoutGroupStyleName::GUI_INGAME_SILVER, silverLabel_);
    silverGroup_->setLayoutData(anchored(0, 0, std::nullopt, std::nullopt));
    canvas.addChild(silverGroup_);
    goldGroup_ = moneyPlate(LayoutGroupStyleName::GUI_INGAME_GOLD, goldLabel_);
    {
        // Gold hangs on the left edge of the silver plate, so it moves aside when that one grows.
        auto data = anchored(0, 5, std::nullopt, std::nullopt);
        data->rightAnchor = silverGroup_.get();
        goldGroup_->setLayoutData(data);
    }
    canvas.addChild(goldGroup_);

    chatBtn_ = styledButton(ButtonStyleName::INGAME_CHAT);
    {
        auto data = anchored(5, std::nullopt, std::nullopt, 5);
        data->topAnchor = roundInfoBtn_.get();
        chatBtn_->setLayoutData(data);
    }
    canvas.addChild(chatBtn_);

    // Has to wait for the chat button and the kill streak row, between which the opened strip is
    // stretched.
    createEmojiStrip();

    // The keyboard's height comes in device pixels, the field's offset is in stage units.
    ChatInputUI::KeyboardHeight keyboardHeight;
    // Without a keyboard service the function stays empty, and the chat input takes that as no
    // keyboard measuring. An unsupported phone gets a function that throws instead; the chat
    // input's first trial call catches it and turns the lifting off in the same way.
    if (softKeyboard)
        keyboardHeight = [keyboard = &*softKeyboard] {
            if (!keyboard->supported()) throw std::runtime_error("the phone measures no soft keyboard");
            return keyboard->height();
        };
    chatInput_ = std::make_shared<ChatInputUI>(
        &animationClock(), std::move(keyboardHeight),
        [this] {
            // A content scale of 3 makes one device pixel 1/3 of a stage unit. A scale of 0 or
            // less falls back to 1 and so avoids the division by zero.
            const double density = stage().contentScale();
            return density > 0 ? 1 / density : 1.0;
        },
        PlatformUtils::isMobile());
    chatInput_->setVisible(false);
    canvas.addChild(chatInput_);

    // The buttons report as the HUD's messages.
    const std::pair<Button*, const MessageType*> reports[] = {
        {roundInfoBtn_.get(), &InGameUIMessage::SCORE_GRID_CLICKED},
        {grenadeBtn_.get(), &InGameUIMessage::GRENADE_CLICKED},
        {toggleCrouchBtn_.get(), &InGameUIMessage::TOGGLE_CROUCH_CLICKED},
        {reloadBtn_.get(), &InGameUIMessage::RELOAD_CLICKED},
        {soundEffectsBtn_.get(), &InGameUIMessage::SOUND_EFFECTS_CLICKED},
        {sfxBtn_.get(), &InGameUIMessage::SFX_CLICKED},
        {exitBtn_.get(), &InGameUIMessage::EXIT_CLICKED},
    };
    // The table is local to init, so the lambda copies the message pointer out of it; a reference
    // to the table would dangle by the first tap. The message types themselves belong to
    // InGameUIMessage and outlive init.
    for (const auto& [b, type] : reports)
        listeners_ += b->on(events::Triggered, [this, type = type](Event&) { send(*type); });
    listeners_ += controlsBtn_->on(events::Change, [this](Event&) { send(InGameUIMessage::TOGGLE_CONTROLS_CLICKED); });
    listeners_ += weaponList_->on(InGameWeaponListUI::EVENT_SELECTED_ITEM_CHANGED,
                                  [this](Event&) { send(InGameUIMessage::SELECTED_WEAPON_CHANGED); });
    // Noted at the press, because the visibility may have changed by the time the button triggers;
    // onChatButton reads it.
    listeners_ += chatBtn_->on(events::ButtonDown, [this](Event&) { chatOpenAtPress_ = chatInput_->visible(); });
    listeners_ += chatBtn_->on(events::Triggered, [this](Event&) { onChatButton(); });
    // The text is copied here because the input sends EVENT_HIDE right after this event on Enter,
    // and hiding empties the field. The copy is made before CHAT goes out, so its handler finds
    // the new line.
    listeners_ += chatInput_->on(ChatInputUI::EVENT_SEND, [this](Event&) {
        latestChatMessage_ = chatInput_->message();
        send(InGameUIMessage::CHAT);
    });
    listeners_ += chatInput_->on(ChatInputUI::EVENT_HIDE, [this](Event&) { chatInput_->setVisible(false); });

    // Starting state: no grenades, the strip folded, the action controls shown and the settings
    // row hidden. The kill streak, match point and money controls stay hidden until later calls
    // show them.
    setTotalGrenades(0);
    setEmojiStripExpanded(false);
    showActionComponents();
    hideSettingGroup();
    updateKillStreakValue(0);
    killStreakLabel_->setText("x0");
    killStreakGroup_->setVisible(false);
    matchPointLabel_->setVisible(false);
    silverGroup_->setVisible(false);
    goldGroup_->setVisible(false);
}

// Builds the strip from two parts: the toggle at the bottom and the list in the space above it,
// whose bottom edge hangs on the toggle. The entries are created from Emoji::list() in its order,
// which onEmojiPicked then rearranges as emojis are used.
void InGameUI::createEmojiStrip() {
    smilesGroup_ = std::make_shared<LayoutGroup>();
    smilesGroup_->setStyleName("Ingame/Emoji/emoji-bg-0-50-96x2.png");
    smilesGroup_->setLayout(std::make_shared<AnchorLayout>());
    smilesToggle_ = std::make_shared<ToggleButton>();
    smilesToggle_->setStyleName(std::string(ToggleButtonStyleName::SMILES));
    smilesToggle_->setLayoutData(centredX(std::nullopt, 10));
    smilesList_ = std::make_shared<List>();
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 5;
    column->crossAlign = Align::Center;
    smilesList_->setLayout(column);
    {
        auto data = centredX(5, 5);
        data->bottomAnchor = smilesToggle_.get();
        smilesList_->setLayoutData(data);
    }
    smilesList_->setItemRendererFactory([] {
        auto renderer = std::make_shared<DefaultListItemRenderer>();
        // An empty label leaves the row with its icon alone.
        renderer->labelFunction = [](const std::any&) { return std::string(); };
        renderer->iconFunction = [](const std::any& item) -> std::shared_ptr<DisplayObject> {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // foreign item gets no icon.
            const auto* e = std::any_cast<std::shared_ptr<EmojiEntry>>(&item);
            return e && *e ? (*e)->icon : nullptr;
        };
        return renderer;
    });
    emojiEntries_ = std::make_shared<ListCollection>();
    for (const Emoji* emoji : Emoji::list())
        emojiEntries_->addItem(
            std::make_shared<EmojiEntry>(EmojiEntry{picture(emoji->iconStyleName()), std::string(emoji->name())}));
    smilesList_->setDataProvider(emojiEntries_);
    smilesGroup_->addChild(smilesList_);
    smilesGroup_->addChild(smilesToggle_);
    layoutGroup().addChild(smilesGroup_);

    // The strip opens and folds through the toggle's selection. Code that wants to fold it, such
    // as onEmojiPicked, deselects the toggle and lets this listener do the rest.
    listeners_ +=
        smilesToggle_->on(events::Change, [this](Event&) { setEmojiStripExpanded(smilesToggle_->isSelected()); });
    listeners_ += smilesList_->on(events::Change, [this](Event&) { onEmojiPicked(); });
}

// Builds fresh layout data for either state, so no anchor of the former state is left behind. The
// top hangs below the chat button in both.
void InGameUI::setEmojiStripExpanded(bool expanded) {
    auto data = anchored(5, std::nullopt, std::nullopt, 5);
    data->topAnchor = chatBtn_.get();
    if (expanded) {
        // Down to just above the bottom-left rows, which keep their place whether shown or not.
        data->bottom = 5;
        data->bottomAnchor = killStreakGroup_.get();
        // The fixed height is cleared so that the top and bottom anchors can decide it.
        smilesGroup_->setExplicitHeight(std::nullopt);
    } else {
        smilesGroup_->setExplicitHeight(kCollapsedStripHeight);
    }
    smilesGroup_->setLayoutData(data);
    // Folded, the list can't be scrolled. Going back to the top brings the first entries into
    // view, where onEmojiPicked puts the latest choice.
    smilesList_->setVerticalScrollPolicy(expanded ? ScrollPolicy::On : ScrollPolicy::Off);
    smilesList_->setVerticalScrollPosition(0);
}

// Sends the picked emoji as a chat message and moves it to the front. With the order A, B, C, D,
// picking C at index 2 gives C, A, B, D.
void InGameUI::onEmojiPicked() {
    // Moving the picked entry changes the list's selection again (to none); that change does nothing.
    if (pickingEmoji_) return;
    const int index = smilesList_->selectedIndex();
    const std::any* item = smilesList_->selectedItem();
    if (index < 0 || !item) return;
    // Copied out before the removal: `item` points to what the list holds, and the copy keeps the
    // entry alive while it is in no collection.
    const auto entry = std::any_cast<std::shared_ptr<EmojiEntry>>(*item);
    pickingEmoji_ = true;
    emojiEntries_->removeItemAt(index);
    emojiEntries_->addItemAt(entry, 0);
    // Clearing the selection lets the same emoji be picked again, since choosing an already
    // selected row would change nothing.
    smilesList_->setSelectedIndex(-1);
    pickingEmoji_ = false;
    // Deselecting the toggle folds the strip through its Change listener.
    if (smilesToggle_->isSelected()) smilesToggle_->setSelected(false);
    latestChatMessage_ = entry->name;
    send(InGameUIMessage::CHAT);
}

// The names from front to back, with the latest pick first.
std::vector<std::string> InGameUI::emojiOrder() const {
    std::vector<std::string> out;
    for (int i = 0; i < emojiEntries_->length(); ++i)
        if (const auto* e = std::any_cast<std::shared_ptr<EmojiEntry>>(emojiEntries_->itemAt(i)))
            out.push_back((*e)->name);
    return out;
}

// Traced for a tap while the input is open: the press stores true, the lost focus hides the input,
// and when the button triggers visible() is false but the stored flag is true, so the input stays
// closed. Going by visible() alone would open it again.
void InGameUI::onChatButton() {
    // A tap while the input was open closes it: the press itself may already have taken its focus away.
    const bool open = chatInput_->visible() || chatOpenAtPress_;
    // Used up here, so that one press can't influence the next.
    chatOpenAtPress_ = false;
    chatInput_->setVisible(!open);
}

// Listeners go first, so that tearing the controls down sends no messages. The weapon list is
// disposed and released on its own, after which selectedWeapon gives null. The null checks allow a
// call before init has built the controls.
void InGameUI::dispose() {
    listeners_.clear();
    if (weaponList_) {
        weaponList_->dispose();
        weaponList_.reset();
    }
    if (missionInfoGroup_) missionInfoGroup_->stopTimer();
    AbstractGameUIComponent::dispose();
}

// Brings plates, scores, sub-round number, crouch button and kill streak in line with the models.
// Weapons, times, score limits, lives, money and mission details are not covered and have calls of
// their own.
InGameUI& InGameUI::update() {
    AbstractGameUIComponent::update();
    showLimits();
    updateScoreValues();
    updateSubRoundNumber();
    updateToggleCrouchButton();
    updateKillStreakGroup();
    return *this;
}

void InGameUI::localize() {
    matchPointLabel_->setText(text("match_point"));
    controlsLabel_->setText(text("settings_controls_label"));
    const MapSpecVo* map = worldRoomModel ? worldRoomModel->mapSpec().get() : nullptr;
    // Boss missions label a growing percentage, the others a remaining amount. Without a room or a
    // map the label falls back to the remaining text.
    const bool boss = map && map->missionType() == &MissionType::BOSS;
    missionInfoGroup_->setBottomLabelText(text(boss ? "mission_progress" : "mission_remain"));
}

// ---- rules ----

void InGameUI::applyGrenadeRule() {
    // Goes by the hidden flag alone. It asks neither for the number of grenades nor whether the
    // user is a spectator, so a count of 0 leaves the button on screen.
    grenadeBtn_->setVisible(!actionComponentsHidden_);
    grenadeCountLabel_->setVisible(!actionComponentsHidden_);
}

// The button needs three things at once: the action controls shown, crouching not assigned to the
// joystick, and a user who is not a spectator. Missing settings or user models count as no
// objection.
void InGameUI::applyCrouchRule() {
    const bool joystick = settingsModel && settingsModel->crouchWithJoystick();
    const bool spectator = userModel && userModel->isSpectator();
    toggleCrouchBtn_->setVisible(!actionComponentsHidden_ && !joystick && !spectator);
}

// Enables or disables the button and leaves its visibility alone. With a capacity of 30, 12 in the
// magazine and 90 in total it is enabled. A total of 12 disables it, as the magazine already holds
// everything, and so does a magazine of 30, being full. Any missing link from user to weapon spec
// disables it too.
void InGameUI::applyReloadRule() {
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    const ProfileWeaponModel* weapon = profile ? profile->selectedWeaponModelImmutable() : nullptr;
    const bool canReload = weapon && weapon->spec() && weapon->totalAmmo() != weapon->ammoInMagazine() &&
                           weapon->ammoInMagazine() < weapon->spec()->capacity();
    reloadBtn_->setEnabled(canReload && !actionComponentsHidden_);
}

// This rule and the next one depend on the single-player flag alone. While the action controls are
// hidden they must not run, since they would show their control again.
void InGameUI::applyChatButtonRule() { chatBtn_->setVisible(!hideComponentsForSinglePlayer_); }
void InGameUI::applyEmojiStripRule() { smilesGroup_->setVisible(!hideComponentsForSinglePlayer_); }

void InGameUI::applyKillStreakRule() {
    // Needs a streak above 0, so the row vanishes by itself when the streak goes back to 0 and
    // updateKillStreakGroup runs.
    killStreakGroup_->setVisible(killStreak_ > 0 && !hideComponentsForSinglePlayer_);
}

// ---- weapons ----

InGameUI& InGameUI::refreshWeaponList() {
    // Hands over the list stored by setEquippedWeaponModelList, which therefore has to be called
    // first. The reload rule follows because the weapon data may have changed.
    weaponList_->refreshList(equippedWeaponModelList_);
    applyReloadRule();
    return *this;
}

// The model's weak pointer is typed for the base class Injectable, so the locked pointer is cast
// back to the weapon interface. The reload rule runs even when the model has no page, because it
// reads the profile's weapon and not the carousel's.
InGameUI& InGameUI::updateWeaponInList(const IProfileWeaponModelImmutable& weaponModel) {
    // The carousel keeps its entries by shared ownership; a model that nothing owns that way has no page.
    if (auto owned = std::const_pointer_cast<Injectable>(weaponModel.weak_from_this().lock()))
        weaponList_->updateWeapon(std::dynamic_pointer_cast<IProfileWeaponModelImmutable>(owned));
    applyReloadRule();
    return *this;
}

// The reload rule takes the weapon from the current profile and not from the argument, so the
// profile's selection should be changed before this call; otherwise the button reflects the former
// weapon.
InGameUI& InGameUI::setSelectedWeapon(const IProfileWeaponModelImmutable* weaponModel) {
    weaponList_->setSelectedWeapon(weaponModel);
    applyReloadRule();
    return *this;
}

// Null once dispose has released the carousel.
std::shared_ptr<IProfileWeaponModelImmutable> InGameUI::selectedWeapon() const {
    return weaponList_ ? weaponList_->selectedWeapon() : nullptr;
}

// Just stores the list; the carousel shows it after refreshWeaponList.
InGameUI& InGameUI::setEquippedWeaponModelList(WeaponList value) {
    equippedWeaponModelList_ = std::move(value);
    return *this;
}

// Weapons can be switched only while the player is alive. If the user or the room is missing, or
// the user isn't in the room, the arrows keep their state.
InGameUI& InGameUI::enableWeaponList() {
    const RoomUserModel* me =
        worldRoomModel && userModel ? worldRoomModel->getUserByIdImmutable(userModel->id()) : nullptr;
    if (!me) return *this;
    const bool alive = !me->conditionModelImmutable().isDead();
    weaponList_->leftButton().setEnabled(alive);
    weaponList_->rightButton().setEnabled(alive);
    return *this;
}

// Shows the number as given, without limits, and reapplies the visibility rule, so a count
// arriving while the action controls are hidden doesn't reveal the badge.
InGameUI& InGameUI::setTotalGrenades(int value) {
    applyGrenadeRule();
    grenadeCountLabel_->setText(std::to_string(value));
    return *this;
}

// ---- scores ----

InGameUI& InGameUI::updateScoreValues() {
    if (!worldRoomModel) return *this;
    const WorldRoomModel& room = *worldRoomModel;
    const GameType* type = room.gameType();
    // Game types are compared by address, each being one shared object. A type without a branch
    // here leaves the plates untouched.
    if (type == &GameType::DEATHMATCH) {
        // Deathmatch shows the player's own place instead of team scores, and 0 while no user
        // model is set.
        dmScoreGroup_->setPlayerPlace(userModel ? room.getPlayerPlace(userModel->id()) : 0);
    } else if (type == &GameType::TEAM_DEATHMATCH) {
        tdmScoreGroup_->setTeamScore(room.teamScore_1(), room.teamScore_2());
    } else if (type == &GameType::ELIMINATION) {
        elmScoreGroup_->setTeamScore(room.teamScore_1(), room.teamScore_2());
        // Elimination also shows how many of each team are still alive, as total and living count
        // for each row.
        blueTeamUsersGroup_->update(room.getTeamUserCount(Team::BLUE), room.getTeamAliveUserCount(Team::BLUE));
        redTeamUsersGroup_->update(room.getTeamUserCount(Team::RED), room.getTeamAliveUserCount(Team::RED));
    } else if (type == &GameType::CAPTURE_THE_FLAG) {
        ctfScoreGroup_->setTeamScore(room.teamScore_1(), room.teamScore_2());
    }
    return *this;
}

// Goes to the deathmatch plate whatever the game type; on other types that plate is hidden by
// showLimits.
InGameUI& InGameUI::updateRoundTime(int timeLeft) {
    dmScoreGroup_->setTimeLeft(timeLeft);
    return *this;
}

// Goes to the elimination plate, the one with a sub-round time.
InGameUI& InGameUI::updateSubRoundTime(int timeLeft) {
    elmScoreGroup_->setSubTimeLeft(timeLeft);
    return *this;
}

InGameUI& InGameUI::updateScoreLimit() {
    if (!worldRoomModel) return *this;
    const GameType* type = worldRoomModel->gameType();
    const int limit = worldRoomModel->roundModelImmutable().scoreLimit();
    // Deathmatch has no branch: its plate gets a place and a time from this class, but no score
    // limit.
    if (type == &GameType::TEAM_DEATHMATCH)
        tdmScoreGroup_->setScoreLimit(limit);
    else if (type == &GameType::ELIMINATION)
        elmScoreGroup_->setScoreLimit(limit);
    else if (type == &GameType::CAPTURE_THE_FLAG)
        ctfScoreGroup_->setScoreLimit(limit);
    return *this;
}

InGameUI& InGameUI::updateSubRoundNumber() {
    if (!worldRoomModel || worldRoomModel->gameType() != &GameType::ELIMINATION) return *this;
    // The room counts sub-rounds from 0 and players from 1, so number 0 is shown as 1. The number
    // replaces the placeholder "value" in the translated text.
    elmScoreGroup_->setRoundLabel(
        replacePlaceholder(text("sub_round_number"), "value", std::to_string(worldRoomModel->subRoundNumber() + 1)));
    return *this;
}

InGameUI& InGameUI::showUsersGroup(bool value) {
    blueTeamUsersGroup_->setVisible(value);
    redTeamUsersGroup_->setVisible(value);
    return *this;
}

// Shows the plate of the room's game type and hides the others. Without a room the type is null,
// matches nothing, and every plate goes. The mission group also needs a map with a mission type,
// since updateMissionInfo has nothing to fill it with otherwise.
InGameUI& InGameUI::showLimits() {
    const GameType* type = worldRoomModel ? worldRoomModel->gameType() : nullptr;
    dmScoreGroup_->setVisible(type == &GameType::DEATHMATCH);
    tdmScoreGroup_->setVisible(type == &GameType::TEAM_DEATHMATCH);
    elmScoreGroup_->setVisible(type == &GameType::ELIMINATION);
    ctfScoreGroup_->setVisible(type == &GameType::CAPTURE_THE_FLAG);
    showUsersGroup(type == &GameType::ELIMINATION);
    const MapSpecVo* map = worldRoomModel ? worldRoomModel->mapSpec().get() : nullptr;
    missionInfoGroup_->setVisible(type == &GameType::MISSION && map && map->missionType());
    return *this;
}

// Hides the plates without storing anything, so the next showLimits, which update also calls,
// brings the fitting one back.
InGameUI& InGameUI::hideLimits() {
    for (LayoutGroup* g :
         std::initializer_list<LayoutGroup*>{dmScoreGroup_.get(), tdmScoreGroup_.get(), elmScoreGroup_.get(),
                                             ctfScoreGroup_.get(), missionInfoGroup_.get()})
        g->setVisible(false);
    showUsersGroup(false);
    return *this;
}

// ---- visibility ----

InGameUI& InGameUI::showNonSpectatorComponents() {
    // Sets the visibility directly, without asking actionComponentsHidden_; the emoji strip alone
    // goes through its rule.
    weaponList_->setVisible(true);
    reloadBtn_->setVisible(true);
    grenadeBtn_->setVisible(true);
    grenadeCountLabel_->setVisible(true);
    roundInfoBtn_->setVisible(true);
    spectateIcon_->setVisible(false);
    applyEmojiStripRule();
    return *this;
}

// The crouch button is not in the list, because its own rule already keeps it from spectators. The
// controls are of different classes, hence the list of Control pointers.
InGameUI& InGameUI::showSpectatorComponents() {
    for (Control* c : std::initializer_list<Control*>{weaponList_.get(), reloadBtn_.get(), grenadeBtn_.get(),
                                                      grenadeCountLabel_.get(), roundInfoBtn_.get(), smilesGroup_.get(),
                                                      chatBtn_.get()})
        c->setVisible(false);
    spectateIcon_->setVisible(true);
    return *this;
}

// Undoes hideActionComponents. The flag is cleared before the rules run, since three of them read
// it and would otherwise keep their controls hidden or disabled. The money plates belong to the
// hidden state and go.
InGameUI& InGameUI::showActionComponents() {
    roundInfoBtn_->setStyleName(std::string(ButtonStyleName::INGAME_MENU));
    actionComponentsHidden_ = false;
    weaponList_->setVisible(true);
    reloadBtn_->setVisible(true);
    silverGroup_->setVisible(false);
    goldGroup_->setVisible(false);
    applyChatButtonRule();
    applyCrouchRule();
    applyGrenadeRule();
    applyReloadRule();
    applyEmojiStripRule();
    return *this;
}

// Clears the playing controls away and gives the round info button its selected look. The stored
// flag matters after this call: a grenade count or a weapon change arriving meanwhile reruns its
// rule, which then keeps the control hidden or disabled.
InGameUI& InGameUI::hideActionComponents() {
    roundInfoBtn_->setStyleName(std::string(ButtonStyleName::SCORE_GRID_SELECTED));
    actionComponentsHidden_ = true;
    for (Control* c : std::initializer_list<Control*>{weaponList_.get(), reloadBtn_.get(), grenadeBtn_.get(),
                                                      grenadeCountLabel_.get(), toggleCrouchBtn_.get(),
                                                      smilesGroup_.get(), chatBtn_.get()})
        c->setVisible(false);
    // The money plates appear in career mode alone; without a room they stay hidden.
    const bool career = worldRoomModel && worldRoomModel->selectedMod() == &Mod::CAREER;
    silverGroup_->setVisible(career);
    goldGroup_->setVisible(career);
    return *this;
}

InGameUI& InGameUI::showRoundInfoButton() {
    roundInfoBtn_->setVisible(true);
    return *this;
}

InGameUI& InGameUI::hideRoundInfoButton() {
    roundInfoBtn_->setVisible(false);
    return *this;
}

// Puts back the normal look but leaves the action controls and their flag as they are.
InGameUI& InGameUI::resetRoundInfoButton() {
    roundInfoBtn_->setStyleName(std::string(ButtonStyleName::INGAME_MENU));
    return *this;
}

InGameUI& InGameUI::setSoundEffects(bool value) {
    soundEffectsBtn_->setStyleName(std::string(value ? ButtonStyleName::INGAME_SCOREBOARD_MUSIC_ON
                                                     : ButtonStyleName::INGAME_SCOREBOARD_MUSIC_OFF));
    return *this;
}

InGameUI& InGameUI::setSfx(bool value) {
    sfxBtn_->setStyleName(std::string(value ? ButtonStyleName::INGAME_SFX_ON : ButtonStyleName::INGAME_SFX_OFF));
    return *this;
}

InGameUI& InGameUI::setAlternativeControls(bool value) {
    // The look follows the setting; the switch's own state is left alone, since setting it would report a tap.
    controlsBtn_->setStyleName(std::string(value ? ToggleSwitchStyleName::SETTINGS_SWITCH_ON_SMALL
                                                 : ToggleSwitchStyleName::SETTINGS_SWITCH_OFF_SMALL));
    return *this;
}

InGameUI& InGameUI::showMatchPoint() {
    matchPointLabel_->setVisible(true);
    return *this;
}

InGameUI& InGameUI::hideMatchPoint() {
    matchPointLabel_->setVisible(false);
    return *this;
}

// The count is kept, so the next updateKillStreakGroup, also through update, shows the row again
// if the streak is above 0.
InGameUI& InGameUI::hideKillStreak() {
    killStreakGroup_->setVisible(false);
    return *this;
}

InGameUI& InGameUI::updateToggleCrouchButton() {
    applyCrouchRule();
    return *this;
}

// Stores the flag and changes nothing on screen. The chat button and the emoji strip follow at the
// next showActionComponents, the kill streak at the next updateKillStreakGroup.
InGameUI& InGameUI::hideComponentsForSinglePlayer(bool hide) {
    hideComponentsForSinglePlayer_ = hide;
    return *this;
}

InGameUI& InGameUI::showSettingGroup() {
    settingsGroup_->setVisible(true);
    return *this;
}

InGameUI& InGameUI::hideSettingGroup() {
    settingsGroup_->setVisible(false);
    return *this;
}

// Stores the count; updateKillStreakGroup puts it on screen.
InGameUI& InGameUI::updateKillStreakValue(int value) {
    killStreak_ = value;
    return *this;
}

// Shows a stored count of 3 as "x3", then lets the rule decide whether the row is visible.
InGameUI& InGameUI::updateKillStreakGroup() {
    std::string streak = "x";
    streak += std::to_string(killStreak_);
    killStreakLabel_->setText(std::move(streak));
    applyKillStreakRule();
    return *this;
}

// Changes the amount alone; whether the plate is seen is decided by showActionComponents and
// hideActionComponents.
InGameUI& InGameUI::setSilver(int value) {
    silverLabel_->setValue(value);
    return *this;
}

InGameUI& InGameUI::setGold(int value) {
    goldLabel_->setValue(value);
    return *this;
}

// ---- lives and missions ----

InGameUI& InGameUI::updateLivesCount() {
    const int lives = worldRoomModel ? worldRoomModel->playerLives() : 0;
    livesGroup_->setVisible(lives > 0);
    // The row is rebuilt from nothing, which also replaces icons that lifeLost has marked as lost.
    // Removing index 0 repeatedly is enough, since the others move up.
    while (livesGroup_->numChildren() > 0)
        livesGroup_->removeChild(livesGroup_->childAt(0), true);
    // Adds one icon for each remaining life; a count of 0 or less adds none, and the row is hidden
    // above.
    for (int i = 0; i < lives; ++i) {
        auto icon = picture("Ingame/Missions/life-icon.png");
        livesGroup_->addChild(icon);
        icon->validate();
    }
    return *this;
}

InGameUI& InGameUI::lifeLost() {
    if (!worldRoomModel) return *this;
    const int lives = worldRoomModel->playerLives();
    const MapSpecVo* map = worldRoomModel->mapSpec().get();
    // A negative count would become a negative child index below.
    if (lives < 0 || !map) return *this;
    // Marks the icons from the remaining count up to the map's full number. With 3 lives on the
    // map and 2 left, the icon at index 2 changes. The second bound guards a row with fewer icons
    // than the map has lives. The row must have been filled by updateLivesCount beforehand, as no
    // icon is added here.
    for (int i = lives; i < map->playerLives() && i < livesGroup_->numChildren(); ++i)
        if (auto* icon = dynamic_cast<LayoutGroup*>(livesGroup_->childAt(i))) {
            icon->setStyleName("Ingame/Missions/no-life-icon.png");
            icon->validate();
        }
    return *this;
}

// Sets icon, top label and info text for the room's mission type. Other game types return before
// anything is touched.
InGameUI& InGameUI::updateMissionInfo() {
    if (!worldRoomModel || worldRoomModel->gameType() != &GameType::MISSION) return *this;
    // Stopped before the type is known, so that a countdown from an earlier survival mission can't
    // write over the new top label.
    missionInfoGroup_->stopTimer();
    const MapSpecVo* map = worldRoomModel->mapSpec().get();
    const MissionType* type = map ? map->missionType() : nullptr;
    if (!type) return *this;
    if (type == &MissionType::KILL_ALL) {
        missionInfoGroup_->setIconStyleName("Ingame/HUD/kill-icon.png");
        updateBotCount();
        missionInfoGroup_->setInfoLabelText(text("mission_kill_all"));
    } else if (type == &MissionType::SURVIVE) {
        missionInfoGroup_->setIconStyleName("");
        const int total = worldRoomModel->totalTime();
        // The full time is written before the countdown starts, so the label is right even before
        // the first tick.
        missionInfoGroup_->setTopLabelText(TimeFormatUtils::formatSeconds(total, TimeFormatUtils::MMSS));
        missionInfoGroup_->startTimer(total);
        missionInfoGroup_->setInfoLabelText(text("mission_survive"));
    } else if (type == &MissionType::DESTROY) {
        missionInfoGroup_->setIconStyleName("Ingame/HUD/explosion-icon.png");
        updateObjectCount();
        missionInfoGroup_->setInfoLabelText(text("mission_destroy"));
    } else if (type == &MissionType::BOSS) {
        missionInfoGroup_->setIconStyleName("Ingame/HUD/kill-icon.png");
        // Starts at 0%; later values come in through updateBossProgress.
        updateBossProgress(0);
        missionInfoGroup_->setInfoLabelText(text("mission_boss"));
    }
    return *this;
}

InGameUI& InGameUI::updateBotCount() {
    const MapSpecVo* map = worldRoomModel ? worldRoomModel->mapSpec().get() : nullptr;
    // The top label is shared by the mission types, so a changed bot count is shown only where the
    // mission is about killing all of them.
    if (map && map->missionType() == &MissionType::KILL_ALL)
        missionInfoGroup_->setTopLabelText(std::to_string(worldRoomModel->totalBots()));
    return *this;
}

InGameUI& InGameUI::updateObjectCount() {
    const MapSpecVo* map = worldRoomModel ? worldRoomModel->mapSpec().get() : nullptr;
    // The same guard for objects: in other missions the label means something else and is left
    // alone.
    if (map && map->missionType() == &MissionType::DESTROY)
        missionInfoGroup_->setTopLabelText(std::to_string(worldRoomModel->totalObjects()));
    return *this;
}

// Unlike the two counts above it doesn't check the mission type, so it should be called for boss
// missions only. The value is shown as given, 40 as "40%", without being limited to 100.
InGameUI& InGameUI::updateBossProgress(int value) {
    missionInfoGroup_->setTopLabelText(std::to_string(value) + "%");
    return *this;
}

} // namespace mrv
