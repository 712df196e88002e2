#include "platform/timeline/TimelineImage.hpp"

#include "platform/timeline/TimelineData.hpp"

namespace mrv {

TimelineImage::TimelineImage(std::shared_ptr<const TimelineLibraryData> data, int imageIndex)
    : data_(std::move(data))
    , imageIndex_(imageIndex) {
    const TimelineImageData& img = image();
    name = img.name;
    pivotX = img.originX;
    pivotY = img.originY;
}

const TimelineImageData& TimelineImage::image() const { return data_->images[static_cast<std::size_t>(imageIndex_)]; }

const TimelineAtlasPage& TimelineImage::atlas() const {
    return data_->atlases[static_cast<std::size_t>(image().atlas)];
}

double TimelineImage::textureScale() const { return atlas().scale * data_->baseScale; }

double TimelineImage::width() const { return image().width / textureScale(); }

double TimelineImage::height() const { return image().height / textureScale(); }

} // namespace mrv
