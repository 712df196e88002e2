#pragma once

#include "core/mvc/model/Model.hpp"
#include "platform/runtime/Random.hpp"

#include <cstdint>
#include <functional>

namespace mrv {

/// The request stamp that some requests carry as the first field of their body: a random whole number below
/// 2,147,483,647 times the multiplier, which the lobby sets to the player's user id and the room data answer
/// to the room's id. Every read draws anew.
class SocketRequestPrefixModel final : public AbstractModel {
public:
    using RandomSource = std::function<double()>;

    SocketRequestPrefixModel& setPrefixPart(std::int32_t part) {
        prefixPart_ = part;
        return *this;
    }
    /// A new stamp: floor(r * 2,147,483,647) * multiplier in 64-bit floating point, r uniform in [0, 1).
    double prefix() const;
    /// Replaces the uniform [0, 1) draw (tests).
    void setRandomSource(RandomSource source) { override_ = std::move(source); }

private:
    /// The runtime's random source; a source of its own where none is mapped.
    Autowired<Random> random_{this, orElse()};
    mutable Random own_;
    RandomSource override_;
    std::int32_t prefixPart_ = 0;
};

using ISocketRequestPrefixModel = SocketRequestPrefixModel;
using ISocketRequestPrefixModelImmutable = const SocketRequestPrefixModel;

} // namespace mrv
