#pragma once

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <cstdint>

namespace mrv {

/// The four play modes: practice and missions answered in process, arena and career online.
class Mod final : public Enum {
public:
    static const Mod ARENA_SP;
    static const Mod ARENA_MP;
    static const Mod CAREER;
    static const Mod SINGLE;

    constexpr std::int32_t id() const { return id_; }
    constexpr bool isOnline() const { return isOnline_; }
    constexpr bool isArena() const { return this == &ARENA_MP || this == &ARENA_SP; }
    constexpr bool isCareer() const { return this == &CAREER; }
    constexpr bool isSingle() const { return this == &SINGLE; }

    /// Every member, for lookups.
    static const EnumRegistry<Mod>& all();
    /// Throws EnumError "Invalid enum id: <id>" for an id of no mode (0 is none: practice is -1).
    static const Mod& fromId(std::int32_t id);

private:
    constexpr Mod(std::string_view name, std::int32_t id, bool isOnline)
        : Enum(name)
        , id_(id)
        , isOnline_(isOnline) {}

    std::int32_t id_;
    bool isOnline_;
};

inline constexpr Mod Mod::ARENA_SP{"ARENA_SP", -1, false};
inline constexpr Mod Mod::ARENA_MP{"ARENA_MP", 1, true};
inline constexpr Mod Mod::CAREER{"CAREER", 2, true};
inline constexpr Mod Mod::SINGLE{"SINGLE", 3, false};

} // namespace mrv
