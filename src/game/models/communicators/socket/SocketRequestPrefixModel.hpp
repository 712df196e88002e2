#pragma once

#include "core/mvc/model/Model.hpp"

#include <cstdint>
#include <functional>

namespace mrv {

/// The request stamp that some requests carry as the first field of their body: a random whole number below
/// 2,147,483,647 times the multiplier, which the lobby sets to the player's user id and the room data answer
/// to the room's id. Every read draws anew.
class SocketRequestPrefixModel final : public AbstractModel {
public:
    using RandomSource = std::function<double()>;

    SocketRequestPrefixModel();

    SocketRequestPrefixModel& setPrefixPart(std::int32_t part) {
        prefixPart_ = part;
        return *this;
    }
    std::int32_t prefixPart() const { return prefixPart_; }
    /// A new stamp: floor(r * 2,147,483,647) * multiplier in 64-bit floating point, r uniform in [0, 1).
    double prefix() const;
    /// Replaces the uniform [0, 1) source (tests).
    void setRandomSource(RandomSource source) { random_ = std::move(source); }

private:
    std::int32_t prefixPart_ = 0;
    RandomSource random_;
};

using ISocketRequestPrefixModel = SocketRequestPrefixModel;
using ISocketRequestPrefixModelImmutable = const SocketRequestPrefixModel;

} // namespace mrv
