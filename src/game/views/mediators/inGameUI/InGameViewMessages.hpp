#pragma once
// The messages the two in-game mediators send: the HUD's buttons and clocks, and the round panels' buttons and
// their showing and hiding. Both bubble to the game context, which runs its table and then forwards them to its
// other views (the round-information mediator first, then the HUD mediator), so each mediator hears the other's
// messages before the send returns. Values with data carry the sender's one reusable mapping-data object; the
// keys below are the names the game context's table and commands read.

#include "core/common/Enum.hpp"

namespace mrv {

/// Sent by the HUD mediator.
struct InGameUIViewMessage {
    static constexpr MessageType CONTROLS_CLICKED{"CONTROLS_CLICKED"};
    static constexpr MessageType MUSIC_CLICKED{"MUSIC_CLICKED"};
    static constexpr MessageType SOUND_EFFECTS_CLICKED{"SOUND_EFFECTS_CLICKED"};
    static constexpr MessageType SFX_CLICKED{"SFX_CLICKED"};
    static constexpr MessageType EXIT_CLICKED{"EXIT_CLICKED"};
    /// Data: `userId`.
    static constexpr MessageType RELOAD_CLICKED{"RELOAD_CLICKED"};
    /// Data: `userId`.
    static constexpr MessageType GRENADE_CLICKED{"GRENADE_CLICKED"};
    /// Data: `userId`.
    static constexpr MessageType TOGGLE_CROUCH_CLICKED{"TOGGLE_CROUCH_CLICKED"};
    /// Data: `userId`.
    static constexpr MessageType SHOOT_BUTTON_CLICKED{"SHOOT_BUTTON_CLICKED"};
    /// Data: `userId`, `weaponId` (the weapon kind chosen in the carousel).
    static constexpr MessageType SELECTED_WEAPON_CHANGED{"SELECTED_WEAPON_CHANGED"};
    static constexpr MessageType ROUND_INFO_CLICKED{"ROUND_INFO_CLICKED"};
    /// Data: `userId`, `message` (the chat text or an emoji code).
    static constexpr MessageType CHAT{"CHAT"};
    static constexpr MessageType SUB_ROUND_TIMER_EXPIRED{"SUB_ROUND_TIMER_EXPIRED"};
};

/// Sent by the round-information mediator.
struct RoundInfoViewMessage {
    static constexpr MessageType SCORE_SHOWN{"SCORE_SHOWN"};
    static constexpr MessageType SCORE_HIDDEN{"SCORE_HIDDEN"};
    static constexpr MessageType WINNER_SHOWN{"WINNER_SHOWN"};
    static constexpr MessageType WINNER_HIDDEN{"WINNER_HIDDEN"};
    static constexpr MessageType DOUBLE_REWARD{"DOUBLE_REWARD"};
    static constexpr MessageType REPLAY_MISSION{"REPLAY_MISSION"};
    static constexpr MessageType OPEN_CAREER{"OPEN_CAREER"};
    static constexpr MessageType PLAY_NEXT_MISSION{"PLAY_NEXT_MISSION"};
    static constexpr MessageType EXIT{"EXIT"};
    /// Data: `changeModToCareer` (always true), `lobbyState` (the name of the lobby screen to open) and, only
    /// when that screen takes one, `stateData`.
    static constexpr MessageType OPEN_MY_ITEMS{"OPEN_MY_ITEMS"};
};

/// The data keys of the in-game view messages.
struct InGameViewMessageKey {
    static constexpr const char* USER_ID = "userId";
    static constexpr const char* WEAPON_ID = "weaponId";
    static constexpr const char* MESSAGE = "message";
    static constexpr const char* CHANGE_MOD_TO_CAREER = "changeModToCareer";
    static constexpr const char* LOBBY_STATE = "lobbyState";
    static constexpr const char* STATE_DATA = "stateData";
};

} // namespace mrv
