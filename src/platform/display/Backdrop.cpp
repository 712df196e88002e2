/*
 * Saves drawing what an opaque part of a scene hides: the children of a container that come before
 * the branch holding the occluder are painted only where the occluder lets them show.
 * Backdrop::render reads the occluder's opaque pictures into a grid, the OpaqueArea, and keeps it
 * between frames. For each frame findShown tests blocks of the target against that grid,
 * ClipSearch gathers the uncovered blocks into a few rectangles, and the backdrop is painted once
 * for each. Doubt counts as uncovered, so an error costs drawing time, not a hole. The grid is
 * read again only while textures are pending, so the occluder's pictures must otherwise keep their
 * place and look.
 */
#include "platform/display/Backdrop.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mrv {

namespace {

/// The largest grid kept: a level of 8000 x 8000 units.
constexpr std::size_t MaxCells = 250'000;

// Judges the object's own settings alone. Callers repeat it up the parents, since one ancestor at
// alpha 0.5 makes everything below it translucent.
bool drawsOpaquely(const DisplayObject& object) {
    return object.visible() && object.alpha() >= 1.0 && !object.mask() && !object.filter() &&
           object.blendMode() != BlendMode::Add;
}

/// Scale and offset only: the map keeps rectangles rectangles.
bool upright(const Matrix& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

/// Whether `first`, a child of the container drawn with `toTarget`, is a picture copied over all of the target.
bool copiesOverTarget(const DisplayObject& first, const Matrix& toTarget, int width, int height) {
    const auto* image = dynamic_cast<const Image*>(&first);
    // BlendMode::None is required because such a picture replaces the target's pixels, even where
    // it is transparent itself; any other mode could let the old contents through.
    if (!image || !image->texture() || !image->visible() || image->alpha() <= 0.0 || image->mask() || image->filter() ||
        image->blendMode() != BlendMode::None)
        return false;
    const Texture& t = *image->texture();
    if (!(t.width() > 0) || !(t.height() > 0)) return false;
    const Matrix m = Matrix::chain(image->transformationMatrix(), toTarget);
    if (m.b != 0 || m.c != 0) return false;
    // The quad Image::render draws.
    const double sx = image->imageWidth() / t.width(), sy = image->imageHeight() / t.height();
    const Point off = t.trimOffset();
    const Rect& r = t.regionRect();
    const Rect placed = m.mapRect({off.x * sx, off.y * sy, r.width * sx, r.height * sy});
    // The quad may reach past the target but not fall short of it: on a target 800 wide, one from
    // -10 to 810 passes and one from 0 to 799.5 does not.
    return placed.x <= 0 && placed.y <= 0 && placed.right() >= width && placed.bottom() >= height;
}

} // namespace

// Builds the grid in the root's own coordinates, so the root may move or scale on the target
// without a new reading. An area returned early has no cells and covers nothing.
OpaqueArea OpaqueArea::of(const DisplayObject& root, const std::vector<std::weak_ptr<const Image>>& pictures) {
    OpaqueArea area;
    const Rect b = root.bounds(&root);
    if (b.isEmpty() || !std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.width) ||
        !std::isfinite(b.height))
        return area;
    // The origin is rounded down to a whole cell and the far edge up. With cells of 16 units,
    // bounds from -5 to 40 start at -16 and take ceil(56 / 16) = 4 columns.
    area.originX_ = std::floor(b.x / cellSize) * cellSize;
    area.originY_ = std::floor(b.y / cellSize) * cellSize;
    const double columns = std::ceil((b.right() - area.originX_) / cellSize);
    const double rows = std::ceil((b.bottom() - area.originY_) / cellSize);
    // Compared as doubles before the conversion to int, so huge bounds cannot overflow the
    // product.
    if (columns * rows > double(MaxCells)) return area;
    area.columns_ = toInt32(columns);
    area.rows_ = toInt32(rows);
    area.cells_.assign(std::size_t(area.columns_) * std::size_t(area.rows_), 0);
    for (const auto& weak : pictures)
        if (const auto picture = weak.lock()) area.mark(*picture, root);
    // Runs after the last mark(), since it turns the marks into sums and then frees them.
    area.finish();
    return area;
}

// Walks the tree with its own stack and lists the images in drawing order; children are pushed
// last to first so that the first is popped next. Pictures added to the tree later are not in the
// list and so simply do not count as opaque.
std::vector<std::weak_ptr<const Image>> OpaqueArea::picturesOf(const DisplayObject& root) {
    std::vector<std::weak_ptr<const Image>> out;
    std::vector<const DisplayObject*> open{&root};
    while (!open.empty()) {
        const DisplayObject* o = open.back();
        open.pop_back();
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(o))
            for (auto it = container->children().rbegin(); it != container->children().rend(); ++it)
                open.push_back(it->get());
        else if (dynamic_cast<const Image*>(o))
            out.push_back(std::static_pointer_cast<const Image>(o->shared_from_this()));
    }
    return out;
}

void OpaqueArea::mark(const Image& image, const DisplayObject& root) {
    // Climbs from the image to just below the root. The root and what is above it are left out
    // because occluderToTarget judges them anew for each frame.
    const DisplayObject* below = &image;
    for (; below && below != &root; below = below->parent())
        if (!drawsOpaquely(*below)) return;
    if (below != &root) return; // no longer in the subtree
    if (!image.texture()) return;
    const Texture& texture = *image.texture();
    const OpaqueCells* opaque = texture.base().opaqueCells();
    if (!opaque) {
        // The texture has no record of its opaque cells yet. Counting it makes render() read the
        // area again once more records exist.
        ++pending_;
        return;
    }
    if (!(texture.width() > 0) || !(texture.height() > 0)) return;
    const Matrix toRoot = image.transformationMatrixTo(&root);
    if (!upright(toRoot)) return;

    // The quad the image draws, in its own coordinates, and the pixels of the base it shows.
    const double sx = image.imageWidth() / texture.width(), sy = image.imageHeight() / texture.height();
    // The trim offset is stretched along with the picture: a texture 100 wide shown at 200 has sx
    // = 2, so an offset of 10 starts the quad at 20.
    const Point offset = texture.trimOffset();
    const Rect& region = texture.regionRect();
    const Rect quad{offset.x * sx, offset.y * sy, region.width * sx, region.height * sy};
    const double scale = texture.scale();
    const int baseWidth = texture.base().pixelWidth(), baseHeight = texture.base().pixelHeight();
    // From points to pixels of the base: a region starting at 10 with scale 1.5 starts at pixel
    // 15. Clamping the far edge to no less than the near one keeps the span from going negative.
    const int px0 = std::clamp(roundHalfUp(region.x * scale), 0, baseWidth);
    const int py0 = std::clamp(roundHalfUp(region.y * scale), 0, baseHeight);
    const int px1 = std::clamp(roundHalfUp(region.right() * scale), px0, baseWidth);
    const int py1 = std::clamp(roundHalfUp(region.bottom() * scale), py0, baseHeight);
    if (px1 <= px0 || py1 <= py0 || !(quad.width > 0) || !(quad.height > 0)) return;
    // Texels for one unit of the root: 150 texels across a quad 100 wide, drawn at half size, give
    // 150 / (100 * 0.5) = 3.
    const double texelsPerUnitX = (px1 - px0) / (quad.width * toRoot.a);
    const double texelsPerUnitY = (py1 - py0) / (quad.height * toRoot.d);
    const Rect placed = toRoot.mapRect(quad);
    bool marked = false;

    // Cells wholly inside the quad.
    const int c0 = std::max(0, toInt32(std::ceil((placed.x - originX_) / cellSize)));
    const int c1 = std::min(columns_, toInt32(std::floor((placed.right() - originX_) / cellSize)));
    const int r0 = std::max(0, toInt32(std::ceil((placed.y - originY_) / cellSize)));
    const int r1 = std::min(rows_, toInt32(std::floor((placed.bottom() - originY_) / cellSize)));
    for (int row = r0; row < r1; ++row)
        for (int column = c0; column < c1; ++column) {
            std::uint8_t& cell = cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
            // Another picture already covers the cell. Marks are only added, so the order of the
            // pictures does not matter.
            if (cell) continue;
            // The texels under the cell; the recorded cells take in the one around, which a filtered sample at
            // its edge reaches. Past the region's edge the atlas repeats the edge's texels.
            const double x = originX_ + column * cellSize - placed.x, y = originY_ + row * cellSize - placed.y;
            // Both ends are inclusive, hence the -1. With cells of 16 units, 1.5 texels a unit and
            // x = 8, the span is floor(12) = 12 to ceil(36) - 1 = 35, counted from px0.
            const int tx0 = std::max(px0, px0 + toInt32(std::floor(x * texelsPerUnitX)));
            const int tx1 = std::min(px1 - 1, px0 + toInt32(std::ceil((x + cellSize) * texelsPerUnitX)) - 1);
            const int ty0 = std::max(py0, py0 + toInt32(std::floor(y * texelsPerUnitY)));
            const int ty1 = std::min(py1 - 1, py0 + toInt32(std::ceil((y + cellSize) * texelsPerUnitY)) - 1);
            const bool covered = opaque->covers(tx0, ty0, tx1, ty1);
            cell = covered ? 1 : 0;
            marked = marked || covered;
        }
    if (!marked) return;
    // Corners are kept only for pictures that marked something, and once where several pictures
    // meet, so a tiled floor gives one entry for each joint instead of four.
    for (const Point corner : {Point{placed.x, placed.y}, Point{placed.right(), placed.y},
                               Point{placed.x, placed.bottom()}, Point{placed.right(), placed.bottom()}})
        if (std::none_of(corners_.begin(), corners_.end(),
                         [&](Point p) { return std::abs(p.x - corner.x) < 1e-6 && std::abs(p.y - corner.y) < 1e-6; }))
            corners_.push_back(corner);
}

// Builds a table in which each entry is the count of marked cells above and to the left of it,
// with a leading row and column of zeros. Cells 1 1 over 0 1 give the rows 0 0 0, 0 1 2 and 0 1 3.
void OpaqueArea::finish() {
    const std::size_t stride = std::size_t(columns_) + 1;
    summedArea_.assign(stride * (std::size_t(rows_) + 1), 0);
    for (int row = 0; row < rows_; ++row) {
        std::uint32_t line = 0;
        for (int column = 0; column < columns_; ++column) {
            line += cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
            summedArea_[(std::size_t(row) + 1) * stride + std::size_t(column) + 1] =
                summedArea_[std::size_t(row) * stride + std::size_t(column) + 1] + line;
        }
    }
    opaqueCells_ = summedArea_.empty() ? 0 : summedArea_.back();
    cells_ = {};
}

// True only if each cell touched by the rectangle is marked. The rectangle is rounded outwards to
// whole cells, and any part outside the grid refuses it.
bool OpaqueArea::covers(const Rect& local) const {
    if (empty() || local.isEmpty()) return false;
    const double c0 = std::floor((local.x - originX_) / cellSize),
                 c1 = std::ceil((local.right() - originX_) / cellSize);
    const double r0 = std::floor((local.y - originY_) / cellSize),
                 r1 = std::ceil((local.bottom() - originY_) / cellSize);
    // Written as negated comparisons so that NaN is refused as well; the conversions to an index
    // below rely on that.
    if (!(c0 >= 0) || !(r0 >= 0) || !(c1 <= columns_) || !(r1 <= rows_)) return false;
    const std::size_t stride = std::size_t(columns_) + 1;
    const auto at = [&](double row, double column) {
        return summedArea_[std::size_t(row) * stride + std::size_t(column)];
    };
    // Four look-ups count the marks whatever the size of the rectangle. In a grid of cells 1 1
    // over 0 1, the right column gives 3 - 0 - 1 + 0 = 2, equal to its two cells, so it is
    // covered; the whole grid gives 3 of 4 and is not.
    const std::uint32_t count = at(r1, c1) - at(r0, c1) - at(r1, c0) + at(r0, c0);
    return double(count) == (c1 - c0) * (r1 - r0);
}

// Holds the occluder and its pictures weakly, so it does not keep them alive. A null occluder is
// allowed and makes render() return false.
Backdrop::Backdrop(const std::shared_ptr<const DisplayObject>& occluder)
    : occluder_(occluder)
    , pictures_(occluder ? OpaqueArea::picturesOf(*occluder) : std::vector<std::weak_ptr<const Image>>{}) {}

// Gives the map from the occluder's coordinates to target pixels, or false if the occluder cannot
// hide anything now. The painter's matrix must be the one the owner's children are drawn with.
bool Backdrop::occluderToTarget(const DisplayObject& occluder, const DisplayObjectContainer& owner,
                                const Painter& painter, Matrix& out) const {
    const DisplayObject* root = &occluder;
    // Goes on to the top of the tree, past the owner, because transparency or a mask on any
    // ancestor can let the backdrop show. The last object reached is the tree's root.
    for (const DisplayObject* o = &occluder; o; o = o->parent()) {
        if (!drawsOpaquely(*o)) return false;
        root = o;
    }
    const DisplayObject* ownRoot = &owner;
    while (ownRoot->parent())
        ownRoot = ownRoot->parent();
    // Both matrices to the top are only comparable within one tree.
    if (ownRoot != root) return false;
    // Leads from the root back into the owner and from there to the target; the occluder's own way
    // up to the root is put before it.
    const Matrix rootToTarget = Matrix::chain(owner.transformationMatrixTo(nullptr).inverted(), painter.matrix());
    out = Matrix::chain(occluder.transformationMatrixTo(nullptr), rootToTarget);
    // Turned or skewed maps would not keep blocks rectangular. Scales of zero are refused because
    // the caller inverts the matrix; mirrored ones pass.
    return out.b == 0 && out.c == 0 && out.a != 0 && out.d != 0;
}

void Backdrop::findShown(const Matrix& toLocal, int width, int height) const {
    // Rounded up so that the last block may be cut short: with blocks of 32 pixels a width of 100
    // gives 4 columns with the edges 0, 32, 64, 96 and 100.
    const int columns = (width + clipBlock - 1) / clipBlock, rows = (height + clipBlock - 1) / clipBlock;
    search_.reset(columns, rows);
    for (int column = 0; column <= columns; ++column)
        search_.columnEdges()[std::size_t(column)] = std::min(column * clipBlock, width);
    for (int row = 0; row <= rows; ++row)
        search_.rowEdges()[std::size_t(row)] = std::min(row * clipBlock, height);
    const auto pixelsOf = [&](int column, int row) {
        const int left = column * clipBlock, top = row * clipBlock;
        return Rect{double(left), double(top), double(std::min(clipBlock, width - left)),
                    double(std::min(clipBlock, height - top))};
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (!area_.covers(toLocal.mapRect(pixelsOf(column, row)))) search_.show(column, row);
    // A corner's stray samples lie in the pixels it touches: the blocks within a pixel and a half of it.
    for (const Point p : cornersInTarget_) {
        // Starts one block early because the test below counts touching as near. With blocks of 32
        // and a corner at 33.5, the division gives block 1, but block 0, widened to end at 33.5,
        // touches it too.
        const auto first = [](double at) { return toInt32(std::floor((at - 1.5) / clipBlock)) - 1; };
        const auto last = [](double at) { return toInt32(std::floor((at + 1.5) / clipBlock)); };
        for (int row = std::max(0, first(p.y)); row <= std::min(rows - 1, last(p.y)); ++row)
            for (int column = std::max(0, first(p.x)); column <= std::min(columns - 1, last(p.x)); ++column) {
                const Rect pixels = pixelsOf(column, row);
                const Rect near{pixels.x - 1.5, pixels.y - 1.5, pixels.width + 3, pixels.height + 3};
                if (!(p.x < near.x || p.y < near.y || p.x > near.right() || p.y > near.bottom()))
                    search_.show(column, row);
            }
    }
}

// Leaves the edges at zero and all blocks hidden; the caller has to fill in both edge lists and
// show its blocks before find(). The vectors keep their memory from frame to frame.
void ClipSearch::reset(int columns, int rows) {
    columns_ = std::max(0, columns);
    rows_ = std::max(0, rows);
    xs_.assign(std::size_t(columns_) + 1, 0);
    ys_.assign(std::size_t(rows_) + 1, 0);
    shown_.assign(std::size_t(columns_) * std::size_t(rows_), 0);
    clipCount_ = 0;
}

// Passes the clips for rows top to end to emit, from left to right, and returns their cost: for
// each clip the price plus its pixels. It reads the columns from band_, which must already hold
// those rows. A band with nothing shown emits nothing and costs 0.
template <class Emit>
double ClipSearch::bandClips(int top, int end, double price, Emit&& emit) const {
    // One clip a run of the band's shown columns; the gap between two runs is drawn over where that costs less
    // than a clip's draw calls.
    const int y = ys_[std::size_t(top)];
    const double height = double(ys_[std::size_t(end)] - y);
    double cost = 0;
    int runLeft = -1, runRight = 0;
    // One turn past the last column closes a run that reaches the right edge.
    for (int column = 0; column <= columns_; ++column) {
        if (column < columns_ && !band_[std::size_t(column)]) continue;
        const int left = xs_[std::size_t(column)];
        // At a price of 1000 and a height of 32, a gap of 20 pixels costs 640 and is drawn over,
        // while one of 40 costs 1280 and splits the run.
        if (runLeft >= 0 && (column == columns_ || double(left - runRight) * height >= price)) {
            emit(Rect{double(runLeft), double(y), double(runRight - runLeft), height});
            cost += price + double(runRight - runLeft) * height;
            runLeft = -1;
        }
        if (column == columns_) break;
        if (runLeft < 0) runLeft = left;
        runRight = xs_[std::size_t(column) + 1];
    }
    return cost;
}

// Adds rows to band_ without clearing it, so findAt can grow a band upwards one row at a time;
// whoever starts a new band clears it first.
void ClipSearch::takeInRows(int top, int end) {
    for (int row = top; row < end; ++row)
        for (int column = 0; column < columns_; ++column)
            band_[std::size_t(column)] |= shown_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
}

// Raises the price fourfold until the clips fit. Once it is above most, the target's pixel count,
// a second clip costs more than any area it could spare, so one is left and the loop ends with a
// full answer. The price must start above zero, since it only grows by multiplying.
void ClipSearch::find(double price, double most) {
    for (;; price *= 4)
        if (findAt(price) || price > most) break;
}

// Returns false when the runs exceed maxClips. The clips stored are then incomplete and must not
// be used, which is why find() tries again at a higher price.
bool ClipSearch::findAt(double price) {
    // Bands of whole block rows, chosen for the least cost over the grid: each band's clips span all of it and
    // take in the columns any of its rows shows. Bands begin and end only where the rows change.
    const auto rowAt = [&](int row) { return shown_.begin() + std::ptrdiff_t(row) * columns_; };
    cuts_.resize(std::size_t(rows_) + 1);
    for (int row = 0; row <= rows_; ++row)
        cuts_[std::size_t(row)] =
            row == 0 || row == rows_ || !std::equal(rowAt(row), rowAt(row) + columns_, rowAt(row - 1));
    const auto cut = [&](int row) { return cuts_[std::size_t(row)] != 0; };
    const auto none = [](const Rect&) {};
    leastCost_.assign(std::size_t(rows_) + 1, 0);
    bandTop_.assign(std::size_t(rows_) + 1, 0);
    for (int end = 1; end <= rows_; ++end) {
        if (!cut(end)) continue;
        // leastCost_ at an end row is the cheapest way to cover all rows above it. Each possible
        // top of the last band is tried, adding that band's cost to the best already known for the
        // rows over it.
        leastCost_[std::size_t(end)] = std::numeric_limits<double>::infinity();
        band_.assign(std::size_t(columns_), 0);
        for (int top = end - 1; top >= 0; --top) {
            // Comes before the test for a cut: a row where no band may begin still belongs to the
            // band being grown.
            takeInRows(top, top + 1);
            if (!cut(top)) continue;
            const double cost = leastCost_[std::size_t(top)] + bandClips(top, end, price, none);
            // Strictly less, so among equal costs the first one found, the shortest band, is kept.
            if (cost < leastCost_[std::size_t(end)]) {
                leastCost_[std::size_t(end)] = cost;
                bandTop_[std::size_t(end)] = top;
            }
        }
    }
    // The bands from the top down: bandTop_ links each band's end to its top.
    bandEnds_.clear();
    // Collected from the bottom up and taken from the back below, so the bands come out top first,
    // which the joining of clips needs.
    for (int end = rows_; end > 0; end = bandTop_[std::size_t(end)])
        bandEnds_.push_back(end);
    clipCount_ = 0;
    bool fits = true;
    for (int top = 0; !bandEnds_.empty(); bandEnds_.pop_back()) {
        const int end = bandEnds_.back();
        band_.assign(std::size_t(columns_), 0);
        takeInRows(top, end);
        bandClips(top, end, price, [&](const Rect& run) {
            // The same run under a clip of the band above lengthens it.
            for (int i = 0; i < clipCount_; ++i) {
                // Exact comparison works because both come from the same whole-numbered edges.
                // Joined runs take up one clip, a saving that the band costs above do not count.
                Rect& clip = clips_[std::size_t(i)];
                if (clip.x == run.x && clip.width == run.width && clip.bottom() == run.y) {
                    clip.height += run.height;
                    return;
                }
            }
            if (clipCount_ == maxClips)
                fits = false;
            else
                clips_[std::size_t(clipCount_++)] = run;
        });
        top = end;
    }
    return fits;
}

// Paints all of the owner's children and returns true, or paints nothing and returns false when
// there is no gain or the occluder cannot be used. The order matters: read the area, map it, find
// the clips, paint the backdrop, then the rest.
bool Backdrop::render(Painter& painter, const DisplayObjectContainer& owner) const {
    const auto occluder = occluder_.lock();
    if (!occluder) return false;
    // The child whose branch holds the occluder: those before it are the backdrop.
    const DisplayObject* branch = occluder.get();
    while (branch && branch->parent() != &owner)
        branch = branch->parent();
    // -1 when the occluder is not below this owner, 0 when no child comes before its branch;
    // either way there is no backdrop to save.
    const int backdropEnd = branch ? owner.childIndex(branch) : -1;
    if (backdropEnd <= 0) return false;
    // Pictures whose textures have not yet gone to the renderer are read when some more have.
    if (!read_ || (area_.pending() > 0 && readAt_ != TextureBase::opaqueCellsRecorded())) {
        readAt_ = TextureBase::opaqueCellsRecorded();
        area_ = OpaqueArea::of(*occluder, pictures_);
        read_ = true;
        cornersInTarget_.clear();
        cornersInTarget_.reserve(area_.corners().size());
    }
    Matrix toTarget;
    const int width = painter.targetWidth(), height = painter.targetHeight();
    if (area_.empty() || width <= 0 || height <= 0 || !occluderToTarget(*occluder, owner, painter, toTarget))
        return false;
    const Matrix toLocal = toTarget.inverted();
    cornersInTarget_.clear();
    for (const Point corner : area_.corners()) {
        const Point p = toTarget.apply(corner);
        // The margin of 2 pixels is a little more than the 1.5 within which findShown lets a
        // corner count, so a corner just outside the target still shows the blocks at its edge.
        if (p.x > -2 && p.y > -2 && p.x < width + 2 && p.y < height + 2) cornersInTarget_.push_back(p);
    }
    // More clips leave less drawn, but each costs the backdrop's draw calls again. Past the most clips kept, a
    // clip is priced higher until they fit: at a price over the screen's pixels one clip takes in all.
    findShown(toLocal, width, height);
    search_.find(clipPrice, double(width) * double(height));
    const int clipCount = search_.clipCount();
    // One clip over the whole target would hide nothing, so this saves no drawing.
    if (clipCount == 1 && search_.clip(0) == Rect{0, 0, double(width), double(height)}) return false;
    const auto& children = owner.children();
    // The occluder hides all but the clips, and there the first child copies its picture over everything: the
    // target's clear would show nowhere.
    if (clipCount == 0 || copiesOverTarget(*children.front(), painter.matrix(), width, height)) painter.leaveOutClear();
    // The clips do not overlap, so a translucent child is blended only once at each pixel. With no
    // clips the backdrop is left out altogether.
    for (int i = 0; i < clipCount; ++i) {
        painter.setClip(search_.clip(i));
        for (int c = 0; c < backdropEnd; ++c)
            painter.renderObject(*children[std::size_t(c)]);
    }
    // Lifted before the occluder's branch and the children after it, which are drawn whole.
    painter.setClip(std::nullopt);
    for (std::size_t c = std::size_t(backdropEnd); c < children.size(); ++c)
        painter.renderObject(*children[c]);
    return true;
}

} // namespace mrv
