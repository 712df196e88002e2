#pragma once
// A backdrop drawn only where the art in front of it lets it show. A level's sky and far layers fill the
// screen, yet most of a frame the back terrain's solid walls hide them; a software rasteriser still shades
// every hidden pixel. `OpaqueArea` finds where a subtree of pictures is wholly opaque, from the opaque cells
// their textures recorded as they went to the renderer; `Backdrop` draws a container's children below the
// occluder clipped to the screen rectangles outside that area, each pixel as it would have been.

#include "platform/display/Geometry.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class DisplayObject;
class DisplayObjectContainer;
class Image;
class Painter;

/// Where a subtree's pictures hide what lies below them: a grid of cells in the subtree's coordinates, each
/// wholly under one picture whose pixels there (and the neighbours that filtering reaches) are fully opaque.
class OpaqueArea {
public:
    /// Side of a cell in the subtree's units.
    static constexpr double cellSize = 16;

    OpaqueArea() = default;
    /// Reads those of `pictures` below `root` that draw opaquely (visible, full alpha, over or copied, upright,
    /// no mask or filter on the way up to `root`) and whose textures have recorded their opaque cells.
    static OpaqueArea of(const DisplayObject& root, const std::vector<std::weak_ptr<const Image>>& pictures);
    /// All the pictures below `root`, as the subtree stands.
    static std::vector<std::weak_ptr<const Image>> picturesOf(const DisplayObject& root);

    bool empty() const { return opaqueCells_ == 0; }
    /// Pictures that were left out because their textures had not yet gone to the renderer.
    int pending() const { return pending_; }
    /// Whether the rectangle, in the subtree's coordinates, lies wholly in the opaque area.
    bool covers(const Rect& local) const;
    /// The corners of the opaque pictures. Where pictures meet, each is placed by its own transform, and the
    /// rasteriser may leave a sample between them uncovered at a shared corner: what lies below shows there.
    const std::vector<Point>& corners() const { return corners_; }

private:
    void mark(const Image& image, const DisplayObject& root);
    void finish();

    double originX_ = 0, originY_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> cells_;       ///< 1 where opaque, row by row
    std::vector<std::uint32_t> summedArea_; ///< opaque cells above and left of each corner
    std::size_t opaqueCells_ = 0;
    int pending_ = 0;
    std::vector<Point> corners_;
};

/// Disjoint rectangles of pixels that take in every shown block of a grid, chosen for the least pixels drawn plus a
/// price a rectangle: bands of whole block rows, each with a rectangle a run of the columns any of its rows shows,
/// the gap between two runs drawn over where that costs less than a rectangle. The blocks' edges lie at whole pixels
/// anywhere; the working rows keep their capacity, so that a search in a steady frame allocates nothing.
class ClipSearch {
public:
    /// The most rectangles kept.
    static constexpr int maxClips = 16;

    /// A grid of `columns` x `rows` blocks, none shown, whose edges are to be set in `columnEdges` and `rowEdges`.
    void reset(int columns, int rows);
    /// The pixel columns at the blocks' edges, left to right (one more than the columns).
    std::vector<int>& columnEdges() { return xs_; }
    /// The pixel rows at the blocks' edges, top to bottom (one more than the rows).
    std::vector<int>& rowEdges() { return ys_; }
    void show(int column, int row) { shown_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)] = 1; }
    /// Finds the rectangles at `price` pixels a rectangle, or more where that needs more than maxClips: priced higher
    /// until they fit, and past `most` pixels a rectangle the fewest bands take in all.
    void find(double price, double most);
    int clipCount() const { return clipCount_; }
    const Rect& clip(int i) const { return clips_[std::size_t(i)]; }

private:
    bool findAt(double price);
    /// Adds to band_ the columns that the block rows from `top` to `end` show.
    void takeInRows(int top, int end);
    /// Hands `emit` the rectangles of the band of block rows from `top` to `end` over band_'s columns, and returns
    /// their cost.
    template <class Emit>
    double bandClips(int top, int end, double price, Emit&& emit) const;

    int columns_ = 0, rows_ = 0;
    std::vector<int> xs_, ys_;
    std::vector<std::uint8_t> shown_; ///< 1 for each block to be drawn, row by row
    std::vector<std::uint8_t> band_;  ///< the columns a band's rows show
    std::vector<std::uint8_t> cuts_;  ///< 1 at each block row that differs from the one above
    std::vector<double> leastCost_;   ///< the least cost of the rows above each block row
    std::vector<int> bandTop_;        ///< where the last band of that least cost begins
    std::vector<int> bandEnds_;
    std::array<Rect, maxClips> clips_{};
    int clipCount_ = 0;
};

/// How a container draws the children below its occluder's branch.
class Backdrop {
public:
    /// The most screen rectangles the children are drawn in; each costs their draw calls again.
    static constexpr int maxClips = ClipSearch::maxClips;
    /// The side in pixels of the blocks the clips are made of: the opaque area's cells at full scale.
    static constexpr int clipBlock = 16;
    /// What a clip costs, in pixels of it left undrawn. On the software rasteriser at 960 x 540 a clip's draw
    /// calls (one a layer, three in a level) took about 75 us of all its threads, a pixel under three layers
    /// about 0.11 us.
    static constexpr double clipPrice = 700;

    /// `occluder` lies in a later child of the container, drawn over the children before it. Its pictures are
    /// taken as they stand now; their opaque area is read once their textures have gone to the renderer.
    explicit Backdrop(const std::shared_ptr<const DisplayObject>& occluder);
    /// Draws `owner`'s children, those below the occluder's branch only where the occluder leaves the screen
    /// uncovered, or returns false while the occluder is not shown whole and opaque over some of it.
    bool render(Painter& painter, const DisplayObjectContainer& owner) const;

private:
    /// The occluder's coordinates to target pixels, or false while it is not shown whole and opaque.
    bool occluderToTarget(const DisplayObject& occluder, const DisplayObjectContainer& owner, const Painter& painter,
                          Matrix& out) const;
    /// Shows in the search the blocks the occluder leaves uncovered and those its pictures' corners touch.
    void findShown(const Matrix& toLocal, int width, int height) const;

    std::weak_ptr<const DisplayObject> occluder_;
    std::vector<std::weak_ptr<const Image>> pictures_;
    mutable OpaqueArea area_;
    mutable bool read_ = false;
    mutable std::uint64_t readAt_ = 0; ///< the textures' count of recorded opaque cells when the area was read
    mutable std::vector<Point> cornersInTarget_; ///< the area's corners on the target, kept at their capacity
    mutable ClipSearch search_;
};

} // namespace mrv
