#pragma once
// A still picture of an animation bundle: one atlas region, placed by its registration point
// (the image's pivot).

#include "platform/display/Image.hpp"

namespace mrv {

class TimelineImage final : public Image {
public:
    TimelineImage(std::shared_ptr<Texture> texture, std::string symbol, double originX, double originY);
};

} // namespace mrv
