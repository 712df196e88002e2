#pragma once

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <cstdint>

namespace mrv {

/// The multi-kill level that the server reports with a kill, as one byte.
class MultiKill final : public Enum {
public:
    static const MultiKill NONE;
    static const MultiKill SINGLE;
    static const MultiKill DOUBLE;
    static const MultiKill MULTI;
    static const MultiKill MEGA;
    static const MultiKill ULTRA;
    static const MultiKill MONSTER;

    constexpr std::int32_t id() const { return id_; }

    /// Every member, for lookups.
    static const EnumRegistry<MultiKill>& all();
    /// Throws EnumError "Invalid enum id: <id>".
    static const MultiKill& fromId(std::int32_t id);

private:
    constexpr MultiKill(std::string_view name, std::int32_t id)
        : Enum(name)
        , id_(id) {}

    std::int32_t id_;
};

inline constexpr MultiKill MultiKill::NONE{"NONE", 0};
inline constexpr MultiKill MultiKill::SINGLE{"SINGLE", 1};
inline constexpr MultiKill MultiKill::DOUBLE{"DOUBLE", 2};
inline constexpr MultiKill MultiKill::MULTI{"MULTI", 3};
inline constexpr MultiKill MultiKill::MEGA{"MEGA", 4};
inline constexpr MultiKill MultiKill::ULTRA{"ULTRA", 5};
inline constexpr MultiKill MultiKill::MONSTER{"MONSTER", 6};

} // namespace mrv
