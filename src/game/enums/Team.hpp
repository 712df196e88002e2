#pragma once

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <cstdint>

namespace mrv {

/// The sides of a round; NOT_SPECIFIED for rounds without sides.
class Team final : public Enum {
public:
    static const Team NOT_SPECIFIED;
    static const Team BLUE;
    static const Team RED;

    constexpr std::int32_t id() const { return id_; }

    /// Every member, for lookups.
    static const EnumRegistry<Team>& all();
    /// The side with that id, or null (logged on the debug channel): ids come from peers, so an
    /// unknown one is no error.
    static const Team* fromId(std::int32_t id);

private:
    constexpr Team(std::string_view name, std::int32_t id)
        : Enum(name)
        , id_(id) {}

    std::int32_t id_;
};

inline constexpr Team Team::NOT_SPECIFIED{"NOT_SPECIFIED", 0};
inline constexpr Team Team::BLUE{"BLUE", 1};
inline constexpr Team Team::RED{"RED", 2};

} // namespace mrv
