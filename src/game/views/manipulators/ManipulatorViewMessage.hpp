/*
 * Gathers the input message types as compile-time constants, so that senders and listeners name
 * the same MessageType instead of repeating its text. The struct holds no state and needs no
 * instance: a caller writes ManipulatorViewMessage::PRESS.
 */
#pragma once

#include "core/common/Enum.hpp"

namespace mrv {

/// The input messages that the keyboard, mouse, joystick and bot input views send, bubbling, for
/// the fighter they control. Each name is its identifier.
struct ManipulatorViewMessage {
    // Static constexpr members are implicitly inline, so several sources can include this header
    // without duplicate definitions. A changed string changes the message's text for code that
    // uses the constant, but not for code that spells the text out.
    static constexpr MessageType UP{"UP"};
    static constexpr MessageType LIGHTLY_LEFT{"LIGHTLY_LEFT"};
    static constexpr MessageType LIGHTLY_RIGHT{"LIGHTLY_RIGHT"};
    static constexpr MessageType LIGHTLY_UP{"LIGHTLY_UP"};
    static constexpr MessageType LIGHTLY_DOWN{"LIGHTLY_DOWN"};
    static constexpr MessageType HEAVILY_DOWN{"HEAVILY_DOWN"};
    static constexpr MessageType PRESS{"PRESS"};
    static constexpr MessageType RELEASE{"RELEASE"};
    static constexpr MessageType CROUCH_BUTTON_RELEASE{"CROUCH_BUTTON_RELEASE"};
    static constexpr MessageType DRAG{"DRAG"};
    static constexpr MessageType AIM_CHECK{"AIM_CHECK"};
    static constexpr MessageType IS_PRESSING{"IS_PRESSING"};
    static constexpr MessageType RELOAD_BUTTON{"RELOAD_BUTTON"};
    static constexpr MessageType THROW_GRENADE_BUTTON{"THROW_GRENADE_BUTTON"};
    static constexpr MessageType MOVEMENT_HORIZONTAL_BUTTON_RELEASED{"MOVEMENT_HORIZONTAL_BUTTON_RELEASED"};
    static constexpr MessageType MOVEMENT_VERTICAL_BUTTON_RELEASED{"MOVEMENT_VERTICAL_BUTTON_RELEASED"};
    static constexpr MessageType CHAT_BUTTON{"CHAT_BUTTON"};
    static constexpr MessageType WEAPON_BUTTON{"WEAPON_BUTTON"};
    static constexpr MessageType RAY_CAST{"RAY_CAST"};
};

} // namespace mrv
