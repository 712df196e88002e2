#pragma once
// A backdrop drawn only where the art in front of it lets it show. A level's sky and far layers fill the
// screen, yet most of a frame the back terrain's solid walls hide them; a software rasteriser still shades
// every hidden pixel. `OpaqueArea` finds, once, where a subtree of pictures is wholly opaque; `Backdrop`
// draws its children clipped to the screen rectangles outside that area, each pixel as it would have been.

#include "platform/display/DisplayObjectContainer.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

/// Where a subtree's pictures hide what lies below them: a grid of cells in the subtree's coordinates, each
/// wholly under one picture whose pixels there (and the neighbours that filtering reaches) are fully opaque.
class OpaqueArea {
public:
    /// Side of a cell in the subtree's units.
    static constexpr double cellSize = 16;

    OpaqueArea() = default;
    /// Reads the pictures of `root` that draw opaquely (visible, full alpha, over or copied, upright, no
    /// mask or filter on the way) and still have their pixels in memory.
    static OpaqueArea of(const DisplayObject& root);

    bool empty() const { return opaqueCells_ == 0; }
    /// Whether the rectangle, in the subtree's coordinates, lies wholly in the opaque area.
    bool covers(const Rect& local) const;
    /// The corners of the opaque pictures. Where pictures meet, each is placed by its own transform, and the
    /// rasteriser may leave a sample between them uncovered at a shared corner: what lies below shows there.
    const std::vector<Point>& corners() const { return corners_; }

private:
    void mark(const DisplayObject& object, const DisplayObject& root);
    void finish();

    double originX_ = 0, originY_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> cells_;       ///< 1 where opaque, row by row
    std::vector<std::uint32_t> summedArea_; ///< opaque cells above and left of each corner
    std::size_t opaqueCells_ = 0;
    std::vector<Point> corners_;
};

class Backdrop final : public DisplayObjectContainer {
public:
    /// The most screen rectangles the children are drawn in; each costs their draw calls again.
    static constexpr int maxClips = 6;

    /// `occluder` is drawn after the backdrop, over it, with `area` its opaque part. While it is shown
    /// whole (visible, opaque, upright), the children are drawn only where it leaves the screen uncovered.
    void setOccluder(std::weak_ptr<const DisplayObject> occluder, OpaqueArea area);
    void render(Painter& painter) const override;

private:
    /// The occluder's coordinates to target pixels, or false while it is not shown whole and opaque.
    bool occluderToTarget(const Painter& painter, Matrix& out) const;
    /// Fills clips_ with disjoint pixel rectangles, in blocks of `block` pixels, covering all that the
    /// occluder leaves uncovered and its pictures' corners; false if more than maxClips are needed.
    bool findClips(const Matrix& toLocal, int width, int height, int block) const;

    std::weak_ptr<const DisplayObject> occluder_;
    OpaqueArea area_;
    mutable std::array<Rect, maxClips> clips_{};
    mutable int clipCount_ = 0;
    mutable std::vector<Point> cornersInTarget_; ///< the area's corners on the target, kept at their capacity
};

} // namespace mrv
