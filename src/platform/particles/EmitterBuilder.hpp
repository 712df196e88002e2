#pragma once
// Builds emitters from their descriptions: a small XML document whose elements, in order, are the emitter's
// clock, initialisers and actions (the format is described in docs/formats.md).

#include "platform/particles/Emitter.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace mrv {

/// A new emitter named `id`, or null with `error` set when the description is not one.
std::unique_ptr<Emitter> buildEmitter(std::string_view xml, std::string id, std::uint64_t seed = 1,
                                      std::string* error = nullptr);

} // namespace mrv
