#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"

#include <cmath>
#include <memory>
#include <random>

namespace mrv {

SocketRequestPrefixModel::SocketRequestPrefixModel() {
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    random_ = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

double SocketRequestPrefixModel::prefix() const {
    double r = random_();
    if (!(r >= 0.0) || r >= 1.0) r = 0.0;
    return std::floor(r * 2147483647.0) * static_cast<double>(prefixPart_);
}

} // namespace mrv
