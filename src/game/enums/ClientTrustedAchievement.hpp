#pragma once

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <cstdint>
#include <string_view>

namespace mrv {

/// The achievements that the client detects itself. `observerClass` is the class alias of the
/// observer that the game context creates while the achievement is locked.
class ClientTrustedAchievement final : public Enum {
public:
    static const ClientTrustedAchievement AV_JUMPS_PER_ROUND;
    static const ClientTrustedAchievement AV_LAST_BULLET_KILL;

    constexpr std::int32_t id() const { return id_; }
    constexpr std::string_view observerClass() const { return observerClass_; }

    /// Every member, for lookups.
    static const EnumRegistry<ClientTrustedAchievement>& all();
    /// Throws EnumError "Invalid client trusted achievement enum id: <id>".
    static const ClientTrustedAchievement& fromId(std::int32_t id);

private:
    constexpr ClientTrustedAchievement(std::string_view name, std::int32_t id, std::string_view observerClass)
        : Enum(name)
        , id_(id)
        , observerClass_(observerClass) {}

    std::int32_t id_;
    std::string_view observerClass_;
};

inline constexpr ClientTrustedAchievement ClientTrustedAchievement::AV_JUMPS_PER_ROUND{"av_jumps_per_round", 26,
                                                                                       "AvJumpsPerRound"};
inline constexpr ClientTrustedAchievement ClientTrustedAchievement::AV_LAST_BULLET_KILL{"av_last_bullet_kill", 28,
                                                                                        "AvLastBulletKill"};

} // namespace mrv
