/*
 * Defines two closed sets of named constants, one for the state of a round and one for the limit
 * that ends it. The members carry a name and no id.
 */
#pragma once
// The state of a round or sub-round, and what ends a round.

#include "core/common/Enum.hpp"

namespace mrv {

class RoundState final : public Enum {
public:
    static const RoundState STARTED;
    static const RoundState FINISHED;
    static const RoundState UNDEFINED;
    static const RoundState WARM_UP;

private:
    constexpr explicit RoundState(std::string_view name)
        : Enum(name) {}
};

inline constexpr RoundState RoundState::STARTED{"STARTED"};
inline constexpr RoundState RoundState::FINISHED{"FINISHED"};
// UNDEFINED is a full member with its own name, so an unknown state can be held without a null
// pointer.
inline constexpr RoundState RoundState::UNDEFINED{"UNDEFINED"};
inline constexpr RoundState RoundState::WARM_UP{"WARM_UP"};

class RoundLimitType final : public Enum {
public:
    static const RoundLimitType TIME;
    static const RoundLimitType SCORE;

private:
    constexpr explicit RoundLimitType(std::string_view name)
        : Enum(name) {}
};

inline constexpr RoundLimitType RoundLimitType::TIME{"TIME"};
inline constexpr RoundLimitType RoundLimitType::SCORE{"SCORE"};

} // namespace mrv
