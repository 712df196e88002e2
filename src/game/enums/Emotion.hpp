#pragma once

#include "core/common/Enum.hpp"

namespace mrv {

/// The face of a fighter's head; the name is the frame label that the head clip shows.
class Emotion final : public Enum {
public:
    static const Emotion DEFAULT;
    static const Emotion DEAD;
    static const Emotion ATTACKING;
    static const Emotion CRITICAL_HIT;

private:
    constexpr explicit Emotion(std::string_view name)
        : Enum(name) {}
};

inline constexpr Emotion Emotion::DEFAULT{"default"};
inline constexpr Emotion Emotion::DEAD{"dead"};
inline constexpr Emotion Emotion::ATTACKING{"attack"};
inline constexpr Emotion Emotion::CRITICAL_HIT{"critical"};

} // namespace mrv
