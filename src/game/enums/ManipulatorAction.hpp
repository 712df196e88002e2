/*
 * Maps each fighter action to the one message type it is sent as. The constants are declared
 * inside the class and defined below it, since a constexpr object of a class needs that class to
 * be complete. Each one stores its name in the Enum base and the address of its message, so
 * sending code goes from action to message through message() without a switch. The private
 * constructor keeps the set closed.
 */
#pragma once

#include "core/common/Enum.hpp"
#include "game/views/manipulators/ManipulatorViewMessage.hpp"

namespace mrv {

/// A fighter's input action and the input message it travels as, so that keys, joysticks and bot
/// brains all end in the same commands.
class ManipulatorAction final : public Enum {
public:
    static const ManipulatorAction RUN_LEFT;
    static const ManipulatorAction RUN_RIGHT;
    static const ManipulatorAction JUMP;
    static const ManipulatorAction CLIMB_UP;
    static const ManipulatorAction CLIMB_DOWN;
    static const ManipulatorAction STOP_VERTICAL;
    static const ManipulatorAction STOP_HORIZONTAL;
    static const ManipulatorAction AIM;
    static const ManipulatorAction AIM_CHECK;
    static const ManipulatorAction ATTACK;
    static const ManipulatorAction RELOAD;
    static const ManipulatorAction THROW_GRENADE;
    static const ManipulatorAction CROUCH;
    static const ManipulatorAction STAY;
    static const ManipulatorAction AIM_START;
    static const ManipulatorAction AIM_STOP;
    static const ManipulatorAction CHAT;
    static const ManipulatorAction CHANGE_WEAPON;

    // Dereferences without a test, since the pointer is taken from a reference in the only
    // constructor shown and so is never null.
    constexpr const MessageType& message() const { return *message_; }

private:
    // Takes the message by reference but keeps its address, so the message must outlive the
    // action. A temporary passed here would leave a dangling pointer; the constants below pass
    // static members.
    constexpr ManipulatorAction(std::string_view name, const MessageType& message)
        : Enum(name)
        , message_(&message) {}

    const MessageType* message_;
};

// The message names don't always mirror the action names, so read each pair as written: JUMP
// travels as UP, while CLIMB_UP travels as LIGHTLY_UP.
inline constexpr ManipulatorAction ManipulatorAction::RUN_LEFT{"RUN_LEFT", ManipulatorViewMessage::LIGHTLY_LEFT};
inline constexpr ManipulatorAction ManipulatorAction::RUN_RIGHT{"RUN_RIGHT", ManipulatorViewMessage::LIGHTLY_RIGHT};
inline constexpr ManipulatorAction ManipulatorAction::JUMP{"JUMP", ManipulatorViewMessage::UP};
inline constexpr ManipulatorAction ManipulatorAction::CLIMB_UP{"CLIMB_UP", ManipulatorViewMessage::LIGHTLY_UP};
inline constexpr ManipulatorAction ManipulatorAction::CLIMB_DOWN{"CLIMB_DOWN", ManipulatorViewMessage::LIGHTLY_DOWN};
inline constexpr ManipulatorAction ManipulatorAction::STOP_VERTICAL{
    "STOP_VERTICAL", ManipulatorViewMessage::MOVEMENT_VERTICAL_BUTTON_RELEASED};
inline constexpr ManipulatorAction ManipulatorAction::STOP_HORIZONTAL{
    "STOP_HORIZONTAL", ManipulatorViewMessage::MOVEMENT_HORIZONTAL_BUTTON_RELEASED};
inline constexpr ManipulatorAction ManipulatorAction::AIM{"AIM", ManipulatorViewMessage::DRAG};
inline constexpr ManipulatorAction ManipulatorAction::AIM_CHECK{"AIM_CHECK", ManipulatorViewMessage::AIM_CHECK};
inline constexpr ManipulatorAction ManipulatorAction::ATTACK{"ATTACK", ManipulatorViewMessage::IS_PRESSING};
inline constexpr ManipulatorAction ManipulatorAction::RELOAD{"RELOAD", ManipulatorViewMessage::RELOAD_BUTTON};
inline constexpr ManipulatorAction ManipulatorAction::THROW_GRENADE{"THROW_GRENADE",
                                                                    ManipulatorViewMessage::THROW_GRENADE_BUTTON};
// CROUCH uses the heavy downward message and CLIMB_DOWN the light one, which keeps the two
// downward actions apart for the receiver.
inline constexpr ManipulatorAction ManipulatorAction::CROUCH{"CROUCH", ManipulatorViewMessage::HEAVILY_DOWN};
// STAY is the counterpart of CROUCH: it travels as the release of the crouch button.
inline constexpr ManipulatorAction ManipulatorAction::STAY{"STAY", ManipulatorViewMessage::CROUCH_BUTTON_RELEASE};
inline constexpr ManipulatorAction ManipulatorAction::AIM_START{"AIM_START", ManipulatorViewMessage::PRESS};
inline constexpr ManipulatorAction ManipulatorAction::AIM_STOP{"AIM_STOP", ManipulatorViewMessage::RELEASE};
inline constexpr ManipulatorAction ManipulatorAction::CHAT{"CHAT", ManipulatorViewMessage::CHAT_BUTTON};
inline constexpr ManipulatorAction ManipulatorAction::CHANGE_WEAPON{"CHANGE_WEAPON",
                                                                    ManipulatorViewMessage::WEAPON_BUTTON};

} // namespace mrv
