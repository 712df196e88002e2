/*
 * Draws a number and scales it into a request stamp.
 */
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"

#include <cmath>

namespace mrv {

double SocketRequestPrefixModel::prefix() const {
    double r = override_ ? override_() : random_ ? random_->next() : own_.next();
    // The negated test also catches NaN, which becomes 0 like any out-of-range draw.
    if (!(r >= 0.0) || r >= 1.0) r = 0.0;
    return std::floor(r * 2147483647.0) * static_cast<double>(prefixPart_);
}

} // namespace mrv
