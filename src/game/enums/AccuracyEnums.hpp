#pragma once
// How a weapon category's accuracy moves with each attack, and the stance it is measured in.

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

namespace mrv {

/// MAX_TO_MIN: each attack lowers accuracy a step towards the minimum and restoring brings it back
/// to the maximum; MIN_TO_MAX the other way round; MIN and MAX do not move.
class AccuracyType final : public Enum {
public:
    static const AccuracyType MAX_TO_MIN;
    static const AccuracyType MIN_TO_MAX;
    static const AccuracyType MIN;
    static const AccuracyType MAX;

    static const EnumRegistry<AccuracyType>& all();
    /// The type of that name, or null; the weapon-category file names them.
    static const AccuracyType* fromName(std::string_view name);

private:
    constexpr explicit AccuracyType(std::string_view name)
        : Enum(name) {}
};

inline constexpr AccuracyType AccuracyType::MAX_TO_MIN{"MAX_TO_MIN"};
inline constexpr AccuracyType AccuracyType::MIN_TO_MAX{"MIN_TO_MAX"};
inline constexpr AccuracyType AccuracyType::MIN{"MIN"};
inline constexpr AccuracyType AccuracyType::MAX{"MAX"};

class AccuracyFactor final : public Enum {
public:
    static const AccuracyFactor STAY;
    static const AccuracyFactor CROUCH;

private:
    constexpr explicit AccuracyFactor(std::string_view name)
        : Enum(name) {}
};

inline constexpr AccuracyFactor AccuracyFactor::STAY{"STAY"};
inline constexpr AccuracyFactor AccuracyFactor::CROUCH{"CROUCH"};

} // namespace mrv
