/*
 * Passes the texture to Image, then uses symbol as name and origin as pivot.
 */
#include "platform/timeline/TimelineImage.hpp"

namespace mrv {

TimelineImage::TimelineImage(std::shared_ptr<Texture> texture, std::string symbol, double originX, double originY)
    : Image(std::move(texture)) {
    setName(std::move(symbol));
    setPivot(originX, originY);
}

} // namespace mrv
