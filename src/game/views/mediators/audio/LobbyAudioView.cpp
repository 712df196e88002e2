/*
 * Gives the lobby its sounds and its music. A table pairs messages of the lobby's screens and
 * models with sound methods, and initView() turns each row into a listener. Money and chat notices
 * are registered apart from the table, because their handlers look at the data before deciding to
 * play. The music follows the lobby layer instead: the track is asked for when the layer is shown,
 * and changes of the music setting are left alone while a map is being played.
 */
#include "game/views/mediators/audio/LobbyAudioView.hpp"

#include "game/models/alert/AlertModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/dailyBonus/DailyBonusView.hpp"
#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"
#include "game/views/mediators/lobby/ClothesScreenView.hpp"
#include "game/views/mediators/lobby/ContestCurrencyScreenView.hpp"
#include "game/views/mediators/lobby/ContestScreenView.hpp"
#include "game/views/mediators/lobby/MainScreenView.hpp"
#include "game/views/mediators/lobby/MissionSelectionScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "game/views/mediators/wizard/WizardView.hpp"

namespace mrv {

namespace {

using SoundOf = void (LobbyAudioView::*)();

// One pairing of a message with the method that sounds it. The row keeps the message's address,
// which is followed only when initView() registers the listener. The method takes no argument, so
// a sound that depends on what the message carries, such as the money sound, cannot be a row and
// needs its own registration.
struct SoundRow {
    const MessageType* message;
    SoundOf sound;
};

// One row a message; a user action that sends several of them plays several sounds.
const SoundRow kSoundRows[] = {
    {&MainScreenViewMessage::PLAY_ARENA_MP_CLICKED, &LobbyAudioView::playClickSound},
    {&MainScreenViewMessage::PLAY_ARENA_SP_CLICKED, &LobbyAudioView::playClickSound},
    {&MainScreenViewMessage::PLAY_CAREER_CLICKED, &LobbyAudioView::playClickSound},
    {&MainScreenViewMessage::PLAY_MISSIONS_CLICKED, &LobbyAudioView::playClickSound},
    {&MainScreenViewMessage::SETTINGS_CLICKED, &LobbyAudioView::playClickSound},
    {&MainScreenViewMessage::RATE_CLICKED, &LobbyAudioView::playClickSound},
    {&MainScreenViewMessage::SHARE_CLICKED, &LobbyAudioView::playClickSound},
    {&MainScreenViewMessage::VK_CLICKED, &LobbyAudioView::playClickSound},
    {&MainScreenViewMessage::FB_CLICKED, &LobbyAudioView::playClickSound},
    {&MapSelectionViewMessage::PLAY_CLICKED, &LobbyAudioView::playClickSound},
    {&MissionSelectionViewMessage::MISSION_SELECTED, &LobbyAudioView::playClickSound},
    {&PlayScreenViewMessage::ENABLE_BOTS_CHANGED, &LobbyAudioView::playClickSound},
    {&LobbyStateViewMessage::SHOW_PREV_STATE, &LobbyAudioView::playClickSound},
    {&LobbyStateViewMessage::ADD_SILVER_CLICKED, &LobbyAudioView::playClickSound},
    {&LobbyStateViewMessage::ADD_GOLD_CLICKED, &LobbyAudioView::playClickSound},
    {&LobbyStateViewMessage::CHAT_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::CLOTHES_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::EQUIPPED_WEAPON_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::SETTINGS_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::ACHIEVEMENTS_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::LEADERS_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::PLAY_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::CONTEST_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::SKILLS_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::WEAPONS_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::SHARE_CLICKED, &LobbyAudioView::playClickSound},
    {&ProfileScreenViewMessage::REWARDED_VIDEO_CLICKED, &LobbyAudioView::playClickSound},
    {&WeaponsScreenViewMessage::EQUIP_CLICKED, &LobbyAudioView::playClickSound},
    {&WeaponsScreenViewMessage::UNEQUIP_CLICKED, &LobbyAudioView::playClickSound},
    {&WeaponsScreenViewMessage::SELL_CLICKED, &LobbyAudioView::playClickSound},
    {&WeaponsScreenViewMessage::INCREASE_SKILL, &LobbyAudioView::playClickSound},
    {&WeaponsScreenViewMessage::RENT_CLICKED, &LobbyAudioView::playClickSound},
    {&WeaponsScreenViewMessage::TITLE_BUTTON_CLICKED, &LobbyAudioView::playClickSound},
    {&WeaponsScreenViewMessage::CATEGORY_BUTTON_CLICKED, &LobbyAudioView::playClickSound},
    {&WeaponsScreenViewMessage::LIST_ITEM_CLICKED, &LobbyAudioView::playClickSound},
    {&SkillsScreenViewMessage::ARMORS_CLICKED, &LobbyAudioView::playClickSound},
    {&SkillsScreenViewMessage::WEAPONS_CLICKED, &LobbyAudioView::playClickSound},
    {&SkillsScreenViewMessage::TITLE_BUTTON_CLICKED, &LobbyAudioView::playClickSound},
    {&ClothesScreenViewMessage::TITLE_BUTTON_CLICKED, &LobbyAudioView::playClickSound},
    {&ClothesScreenViewMessage::CATEGORY_BUTTON_CLICKED, &LobbyAudioView::playClickSound},
    {&ClothesScreenViewMessage::NO_ITEMS_BUTTON_CLICKED, &LobbyAudioView::playClickSound},
    {&ContestCurrencyScreenViewMessage::GOLD_CLICKED, &LobbyAudioView::playClickSound},
    {&ContestCurrencyScreenViewMessage::SILVER_CLICKED, &LobbyAudioView::playClickSound},
    {&ContestCurrencyScreenViewMessage::CREATE_CONTEST, &LobbyAudioView::playClickSound},

    {&MapSelectionViewMessage::MAP_SELECTED, &LobbyAudioView::playClickSound2},
    {&MissionSelectionViewMessage::PLAY_CLICKED, &LobbyAudioView::playClickSound2},
    {&PlayScreenViewMessage::GAME_TYPE_SELECTED, &LobbyAudioView::playClickSound2},
    {&PlayScreenViewMessage::FAST_START, &LobbyAudioView::playClickSound2},
    {&PlayScreenViewMessage::PLAY_TUTORIAL, &LobbyAudioView::playClickSound2},
    {&PlayScreenViewMessage::PLAY_MISSIONS, &LobbyAudioView::playClickSound2},
    {&WizardViewMessage::OK_CLICKED, &LobbyAudioView::playClickSound2},
    {&ContestCurrencyScreenViewMessage::CONFIRM_CONTEST_POPUP, &LobbyAudioView::playAlertShowSound},
    {&ContestScreenViewMessage::CONFIRM_CONTEST_POPUP, &LobbyAudioView::playAlertShowSound},

    {&AlertModelMessage::ALERT_SHOWN, &LobbyAudioView::playAlertShowSound},
    {&WeaponsScreenViewMessage::WEAPON_SKILLS_INFO_SHOWN, &LobbyAudioView::playAlertShowSound},
    {&WeaponsScreenViewMessage::SELL_ALERT_SHOWN, &LobbyAudioView::playAlertShowSound},
    {&SkillsScreenViewMessage::SELL_ALERT_SHOWN, &LobbyAudioView::playAlertShowSound},
    {&SkillsScreenViewMessage::BUY_ALERT_SHOWN, &LobbyAudioView::playAlertShowSound},
    {&SkillsScreenViewMessage::SHOW_INFO, &LobbyAudioView::playAlertShowSound},
    {&ClothesScreenViewMessage::ARMOR_SKILLS_INFO_SHOWN, &LobbyAudioView::playAlertShowSound},
    {&ClothesScreenViewMessage::SELL_ARMOR_CLICKED, &LobbyAudioView::playAlertShowSound},
    {&ClothesScreenViewMessage::SELL_ALERT_SHOWN, &LobbyAudioView::playAlertShowSound},
    {&ProfileScreenViewMessage::SPECIAL_OFFER_CLICKED, &LobbyAudioView::playAlertShowSound},

    {&ClothesScreenViewMessage::LIST_ITEM_CLICKED, &LobbyAudioView::playClothesItemSound},

    {&ProfileModelMessage::WEAPON_ADDED_TO_INVENTORY, &LobbyAudioView::playBuySound},
    {&ProfileModelMessage::SKIN_ADDED_TO_INVENTORY, &LobbyAudioView::playBuySound},
    {&ProfileModelMessage::WEAPON_REMOVED_FROM_INVENTORY, &LobbyAudioView::playSellSound},
    {&ProfileWeaponModelMessage::UPGRADE_POINTS_CHANGED, &LobbyAudioView::playUpgradeWeaponSound},
    {&DailyBonusViewMessage::IS_SHOWN, &LobbyAudioView::playDailyBonusSounds},
};

} // namespace

// The name ties the view to the lobby's display layer, whose showing starts the lobby track.
LobbyAudioView::LobbyAudioView()
    : AudioView("lobbyViewContainer") {}

LobbyAudioView::~LobbyAudioView() = default;

// The base is set up before the presentation-mode test, so its part runs in either mode. The early
// return skips the table as well as the money and chat listeners below it, so a new event sound
// belongs after that test and anything the music needs belongs before it.
void LobbyAudioView::initView() {
    AudioView::initView();
    // In presentation mode the lobby makes no event sounds; its music still plays.
    if (lobbyAppModel_ && lobbyAppModel_->isPresentationMode()) return;
    for (const SoundRow& row : kSoundRows) {
        // The member pointer is copied into the listener, so every listener keeps the method of
        // its own row after the loop has moved on.
        const SoundOf sound = row.sound;
        addMessageListener(*row.message, [this, sound](IMessage&) { (this->*sound)(); });
    }
    // Both currencies share one handler, which decides from the message's data whether anything is
    // heard.
    addMessageListener(UserModelMessage::SILVER_AMOUNT_CHANGED, this, &LobbyAudioView::playGotMoneySound);
    addMessageListener(UserModelMessage::GOLD_AMOUNT_CHANGED, this, &LobbyAudioView::playGotMoneySound);
    addMessageListener(ChatModelMessage::HAS_DIRECT_MESSAGES_CHANGED, this, &LobbyAudioView::playChatNotification);
}

// The message tells only that the state changed, so the chat model is asked for the current one.
// It rings when direct messages are waiting and stays silent when the state goes back to none or
// there is no chat model.
void LobbyAudioView::playChatNotification() {
    if (chatModel_ && chatModel_->hasDirectMessages()) playSound("ring");
}

// Both sounds are asked for back to back; nothing here waits for the first to end before the
// second is requested.
void LobbyAudioView::playDailyBonusSounds() {
    playSound("got_money");
    playSound("yeah");
}

// Silver that is spent arrives as a negative change and is silent, so a purchase does not sound
// like a gain.
void LobbyAudioView::playGotMoneySound(IMessage& message) {
    // Only a rise: the silver message carries the change; the gold message carries none and plays nothing.
    const Value& data = message.data();
    // The type is tested first, so that the value is read as a number only when it is one. The
    // last comparison accepts whole amounts only: 50 plays the sound, -50 and 0 fail the sign
    // test, and 2.5 fails because its whole part 2 differs from it.
    if (data.isNumber() && data.asNumber() > 0 && data.asNumber() == double(std::int64_t(data.asNumber())))
        playSound("got_money");
}

// Map id 0 stands for being in the lobby; with any other id the change is dropped here. The lobby
// and the game share one music stream, so if both answered the setting during a round, the lobby
// could bring its own track into the game. Without an app model the view acts as if in the lobby.
void LobbyAudioView::musicChanged() {
    // During a round the game layer's audio view alone answers the setting.
    if (!lobbyAppModel_ || lobbyAppModel_->currentMapId() == 0) AudioView::musicChanged();
}

// The track is asked for on each showing of the layer rather than once in initView(), because the
// base falls silent when the layer is hidden and a return from a round has to start the music
// again. This also runs in presentation mode, as it does not depend on the listeners that
// initView() skips there.
void LobbyAudioView::onContextViewContainerShown() { playMusic(LOBBY_TRACK); }

} // namespace mrv
