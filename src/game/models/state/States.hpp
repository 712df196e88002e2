/*
 * Describes each screen state as a constant object that carries its name, fade length and fade
 * kind. AbstractState holds the two fade values, while MainState and LobbyState add their own sets
 * of constants. The classes only declare the constants; the definitions follow each class body,
 * because a constexpr object needs its class to be complete. All of them are built at compile
 * time, so other static initialisers can read them in any order.
 */
#pragma once
// The states of the two screen-state records: the app's three top-level states and the lobby screens. Each
// state carries the duration and kind of the fade its layer plays when it becomes current.

#include "core/common/Enum.hpp"

#include <string_view>

namespace mrv {

class TransitionType final : public Enum {
public:
    static const TransitionType FADE_IN;     ///< covers the layer and leaves it covered
    static const TransitionType FADE_OUT;    ///< uncovers it
    static const TransitionType FADE_IN_OUT; ///< covers it, then uncovers it over the same time

private:
    using Enum::Enum;
};

inline constexpr TransitionType TransitionType::FADE_IN{"FADE_IN"};
inline constexpr TransitionType TransitionType::FADE_OUT{"FADE_OUT"};
inline constexpr TransitionType TransitionType::FADE_IN_OUT{"FADE_IN_OUT"};

// Base of both state classes. It keeps a pointer to the transition, not a copy, so copies of a
// state refer to the same TransitionType object.
class AbstractState : public Enum {
public:
    double transitionTime() const { return transitionTime_; }
    const TransitionType& transitionType() const { return *transitionType_; }

protected:
    // The address of `type` is kept, so pass one of the static constants: a temporary would leave
    // the pointer dangling. Without a third argument the state fades in and out, as all the states
    // below do.
    constexpr AbstractState(const char* name, double transitionTime,
                            const TransitionType& type = TransitionType::FADE_IN_OUT)
        : Enum(name)
        , transitionTime_(transitionTime)
        , transitionType_(&type) {}

private:
    double transitionTime_;
    const TransitionType* transitionType_;
};

// The inherited constructor keeps the protected access it has in AbstractState, so a state cannot
// be built from a name and a time outside the class.
class MainState final : public AbstractState {
public:
    static const MainState LOBBY;
    static const MainState GAME;
    static const MainState PRELOADER;

private:
    using AbstractState::AbstractState;
};

// `inline` gives the program one object per state, with the same address in each source file that
// includes this header. A new state needs a declaration in the class and a definition here.
inline constexpr MainState MainState::LOBBY{"LOBBY", 0.75};
inline constexpr MainState MainState::GAME{"GAME", 0.75};
inline constexpr MainState MainState::PRELOADER{"PRELOADER", 0.3};

class LobbyState final : public AbstractState {
public:
    static const LobbyState MAIN_MENU;
    static const LobbyState ACHIEVEMENTS;
    static const LobbyState CHAT;
    static const LobbyState SETTINGS;
    static const LobbyState LEADERS;
    static const LobbyState PLAY;
    static const LobbyState CONTEST;
    static const LobbyState MAP_SELECTION;
    static const LobbyState MISSION_SELECTION;
    static const LobbyState PROFILE;
    static const LobbyState SKILLS;
    static const LobbyState WEAPONS;
    static const LobbyState CLOTHES;
    static const LobbyState SHOP_SILVER;
    static const LobbyState SHOP_GOLD;
    static const LobbyState CURRENCY;

    /// Throws "Invalid enum name: <name>" when no screen has that name.
    static const LobbyState& fromName(std::string_view name);

private:
    using AbstractState::AbstractState;
};

// The main menu fades for 1.0, the other lobby screens for 0.3.
inline constexpr LobbyState LobbyState::MAIN_MENU{"MAIN_MENU", 1.0};
inline constexpr LobbyState LobbyState::ACHIEVEMENTS{"ACHIEVEMENTS", 0.3};
inline constexpr LobbyState LobbyState::CHAT{"CHAT", 0.3};
inline constexpr LobbyState LobbyState::SETTINGS{"SETTINGS", 0.3};
inline constexpr LobbyState LobbyState::LEADERS{"LEADERS", 0.3};
inline constexpr LobbyState LobbyState::PLAY{"PLAY", 0.3};
inline constexpr LobbyState LobbyState::CONTEST{"CONTEST", 0.3};
inline constexpr LobbyState LobbyState::MAP_SELECTION{"MAP_SELECTION", 0.3};
inline constexpr LobbyState LobbyState::MISSION_SELECTION{"MISSION_SELECTION", 0.3};
inline constexpr LobbyState LobbyState::PROFILE{"PROFILE", 0.3};
inline constexpr LobbyState LobbyState::SKILLS{"SKILLS", 0.3};
inline constexpr LobbyState LobbyState::WEAPONS{"WEAPONS", 0.3};
inline constexpr LobbyState LobbyState::CLOTHES{"CLOTHES", 0.3};
inline constexpr LobbyState LobbyState::SHOP_SILVER{"SHOP_SILVER", 0.3};
inline constexpr LobbyState LobbyState::SHOP_GOLD{"SHOP_GOLD", 0.3};
inline constexpr LobbyState LobbyState::CURRENCY{"CURRENCY", 0.3};

} // namespace mrv
