#pragma once
// A still picture of an animation bundle: one atlas region, placed by its registration point.

#include "platform/timeline/TimelineNode.hpp"

#include <memory>

namespace mrv {

struct TimelineLibraryData;
struct TimelineImageData;
struct TimelineAtlasPage;

class TimelineImage final : public TimelineNode {
public:
    TimelineImage(std::shared_ptr<const TimelineLibraryData> data, int imageIndex);

    const TimelineImageData& image() const;
    const TimelineAtlasPage& atlas() const;
    /// Pixels of the atlas per point on screen: the atlas's scale times the library's base scale.
    double textureScale() const;
    /// Size in points, unscaled.
    double width() const;
    double height() const;

private:
    std::shared_ptr<const TimelineLibraryData> data_;
    int imageIndex_;
};

} // namespace mrv
