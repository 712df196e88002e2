/*
 * Makes the default snapshot throw, so a model lacking its own fails loudly.
 */
#include "game/models/base/AppModelBases.hpp"

#include <stdexcept>

namespace mrv {

Json AbstractSnapshotObjectModelImmutable::snapshot() const { throw std::logic_error("Override this method!"); }

} // namespace mrv
