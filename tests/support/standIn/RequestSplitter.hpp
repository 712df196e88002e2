#pragma once
// Client requests carry no length: the game server finds where one ends from its action's body layout. This
// reads those layouts, so that a stream of requests received in arbitrary pieces can be cut into whole frames.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

namespace mrv::standin {

/// Thrown for an action whose body layout is unknown: the stream cannot be cut after it.
struct UnknownRequestLayout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The length of the first whole request (action id and body) at the start of `bytes`, or nothing while it is
/// incomplete.
std::optional<std::size_t> requestLength(std::span<const std::uint8_t> bytes);

} // namespace mrv::standin
