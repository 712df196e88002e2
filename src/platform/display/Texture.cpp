/*
 * Holds pictures for drawing and cuts them into shareable regions. A TextureBase gets its pixels
 * from memory, from a row source, or from encoded bytes that a file source may load again; each
 * setter clears the other forms. pixels() makes the whole picture and keeps it, while readRows()
 * passes it on in bands and records which cells are opaque or clear. A Texture is a rectangle in
 * points on a shared base, with an optional layout that makes uv() speak of a different page.
 */
#include "platform/display/Texture.hpp"

#include "platform/data/FileBytes.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mrv {

TextureBase::TextureBase(int pixelWidth, int pixelHeight, double scale, bool renderTarget)
    : pixelWidth_(pixelWidth)
    , pixelHeight_(pixelHeight)
    , scale_(scale > 0 ? scale : 1.0)
    , renderTarget_(renderTarget) {}

// Fills its caches on demand, trying kept pixels, then the row source, then the encoded file.
// Returns null when none of them yields a picture.
const PixelImage* TextureBase::pixels() const {
    if (!pixels_ && rowSource_) {
        auto made = std::make_shared<PixelImage>(pixelWidth_, pixelHeight_);
        const std::size_t row = std::size_t(pixelWidth_) * 4u;
        // The rows are copied in bands of up to 64. The image is kept only if the source reports
        // success, so after a failure the next call tries again.
        if (rowSource_(64, [&](int first, int rows, const std::uint8_t* rgba) {
                std::copy(rgba, rgba + row * std::size_t(rows), made->at(0, first));
            }))
            pixels_ = std::move(made);
    }
    if (!pixels_ && haveFile()) {
        std::string error;
        auto decoded = decodeImage(*encoded_, &error);
        if (!holdsFile()) encoded_.reset();
        // The rest of the class relies on the size given at construction, so a picture that
        // decodes to another size counts as a failure.
        if (decoded && decoded->width == pixelWidth_ && decoded->height == pixelHeight_)
            pixels_ = std::make_shared<const PixelImage>(std::move(*decoded));
        else {
            // Dropping both the bytes and their source means the failure is logged once and not
            // repeated at later calls.
            encoded_.reset();
            fileSource_ = nullptr;
            log("Texture", "a picture kept encoded no longer decodes: {}", error.empty() ? "its size changed" : error);
        }
    }
    return pixels_.get();
}

namespace {
// One count for all textures, raised whenever a base stores a new cell record.
std::uint64_t opaqueCellsRecorded_ = 0;
} // namespace

// Rounds up, so a partly filled last column or row still gets its cells. Every cell starts as both
// opaque and clear, and addRow() only takes marks away; the result therefore holds only after
// every row of the picture has been added. An empty size gives an empty grid.
OpaqueCells OpaqueCells::sized(int width, int height) {
    OpaqueCells out;
    if (width <= 0 || height <= 0) return out;
    out.columns = (width + size - 1) / size;
    out.rows = (height + size - 1) / size;
    out.cells.assign(std::size_t(out.columns) * std::size_t(out.rows), 1);
    out.clear = out.cells;
    return out;
}

// Expects four bytes a pixel with alpha last. Rows may come in any order, since marks are only
// ever cleared.
void OpaqueCells::addRow(int y, const std::uint8_t* row, int width) {
    // A row's run over a cell and one pixel each side, clamped to the picture, takes back from the cells whose
    // rows, one pixel above and below included, hold that row what the run is not.
    const int firstCellRow = std::max(0, (y - 1) / size), lastCellRow = std::min(rows - 1, (y + 1) / size);
    for (int column = 0; column < columns; ++column) {
        // If size were 8, column 1 would read pixels 7 to 16: its own 8 to 15 and one neighbour on
        // each side.
        const int x0 = std::max(0, column * size - 1), x1 = std::min(width - 1, column * size + size);
        bool opaque = true, transparent = true;
        // Stops as soon as the run is known to be mixed, when neither mark can survive.
        for (int x = x0; x <= x1 && (opaque || transparent); ++x) {
            const std::uint8_t alpha = row[std::size_t(x) * 4u + 3u];
            opaque = opaque && alpha == 255;
            transparent = transparent && alpha == 0;
        }
        // Both can hold only for a run with no pixels, which says nothing about the cell.
        if (opaque && transparent) continue;
        // A row at a cell border counts for both neighbours: if size were 8, row 8 would affect
        // cell rows 0 and 1, but row 4 only cell row 0.
        for (int cellRow = firstCellRow; cellRow <= lastCellRow; ++cellRow)
            if (y >= cellRow * size - 1 && y <= cellRow * size + size) {
                const std::size_t at = std::size_t(cellRow) * std::size_t(columns) + std::size_t(column);
                if (!opaque) cells[at] = 0;
                if (!transparent) clear[at] = 0;
            }
    }
}

OpaqueCells OpaqueCells::of(const PixelImage& image) {
    OpaqueCells out = sized(image.width, image.height);
    if (out.cells.empty()) return out;
    for (int y = 0; y < image.height; ++y)
        out.addRow(y, image.at(0, y), image.width);
    return out;
}

// Both corners are inclusive. The answer is cautious: one pixel that is not opaque, in or just
// beside a touched cell, gives false even if it lies outside the rectangle. An empty grid covers
// nothing.
bool OpaqueCells::covers(int x0, int y0, int x1, int y1) const {
    if (x0 < 0 || y0 < 0 || x1 < x0 || y1 < y0) return false;
    const int c1 = x1 / size, r1 = y1 / size;
    if (c1 >= columns || r1 >= rows) return false;
    for (int r = y0 / size; r <= r1; ++r)
        for (int c = x0 / size; c <= c1; ++c)
            if (!cells[std::size_t(r) * std::size_t(columns) + std::size_t(c)]) return false;
    return true;
}

// Needs the whole picture in memory, unlike readRows(), which gathers the same record as rows
// pass. Without usable pixels the earlier record stays.
void TextureBase::recordOpaqueCells() const {
    const PixelImage* p = pixels();
    if (!p || p->width != pixelWidth_ || p->height != pixelHeight_) return;
    opaqueCells_ = std::make_unique<const OpaqueCells>(OpaqueCells::of(*p));
    ++opaqueCellsRecorded_;
}

// Hands the picture to `rows` band by band without keeping it decoded. False means the picture was
// missing, unreadable or of the wrong size; some bands may already have been delivered by then.
bool TextureBase::readRows(int band, const std::function<void(int, int, const std::uint8_t*)>& rows) const {
    // A band of zero would keep the loop over kept pixels from advancing.
    band = std::max(1, band);
    auto cells = std::make_unique<OpaqueCells>(OpaqueCells::sized(pixelWidth_, pixelHeight_));
    const auto take = [&](int first, int count, const std::uint8_t* rgba) {
        // Each row is recorded before the caller gets the band, so no second pass over the picture
        // is needed.
        for (int r = 0; r < count; ++r)
            cells->addRow(first + r, rgba + std::size_t(r) * std::size_t(pixelWidth_) * 4u, pixelWidth_);
        rows(first, count, rgba);
    };
    if (!pixels_ && rowSource_) {
        if (!rowSource_(band, take)) return false;
    } else if (pixels_ || !haveFile()) {
        // Also reached when there is no source at all; the pointer is then null and the call
        // fails.
        const PixelImage* p = pixels_.get();
        if (!p || p->width != pixelWidth_ || p->height != pixelHeight_) return false;
        // The last band may be shorter: 100 rows in bands of 64 arrive as 64 and 36.
        for (int first = 0; first < p->height; first += band)
            take(first, std::min(band, p->height - first), p->at(0, first));
    } else {
        // haveFile() has just made sure of the bytes. This local reference keeps them alive
        // through the decoding even when the member is released on the next line.
        const auto file = encoded_;
        if (!holdsFile()) encoded_.reset();
        std::string error;
        // Remembers whether the size check refused the picture, so that the log can name that
        // reason.
        bool fits = true;
        if (!decodeImageRows(
                file->data(), file->size(), band,
                [&](int w, int h) { return fits = w == pixelWidth_ && h == pixelHeight_; }, take, &error)) {
            encoded_.reset();
            fileSource_ = nullptr;
            log("Texture", "a picture kept encoded no longer decodes: {}",
                !fits || error.empty() ? "its size changed" : error);
            return false;
        }
    }
    // Stored only after every row has passed, because a partial record would still mark unseen
    // cells as opaque.
    opaqueCells_ = std::move(cells);
    ++opaqueCellsRecorded_;
    return true;
}

std::uint64_t TextureBase::opaqueCellsRecorded() { return opaqueCellsRecorded_; }

// May load the file: released bytes are fetched through the source if the file is to be kept.
bool TextureBase::haveFile() const {
    if (!encoded_ && keepFile_ && fileSource_) {
        encoded_ = fileSource_();
        // A file gone from where it was is not looked for again at every draw.
        if (!encoded_) fileSource_ = nullptr;
    }
    return encoded_ != nullptr;
}

void TextureBase::setFileSource(FileSource source) {
    // Takes effect only after setEncoded() with keepFile true. The order matters, as setEncoded()
    // clears any source set before it.
    if (!keepFile_) return;
    fileSource_ = std::move(source);
    // The bytes can go now, since haveFile() fetches them when next needed.
    encoded_.reset();
}

// Nothing is read here; the returned function owns the path and reads the file at each call. Its
// null result on failure makes haveFile() forget the source.
TextureBase::FileSource TextureBase::fileAt(std::filesystem::path path) {
    return [path = std::move(path)]() -> std::shared_ptr<const std::vector<std::uint8_t>> {
        std::string why;
        auto bytes = readFileBytes(path, &why);
        if (!bytes) {
            log("Texture", "a picture's file cannot be read again: {}", why);
            return nullptr;
        }
        return std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    };
}

void TextureBase::setPixels(std::shared_ptr<const PixelImage> p) {
    // The cell record described the old picture and could wrongly report areas of the new one as
    // opaque.
    opaqueCells_.reset();
    pixels_ = std::move(p);
    encoded_.reset();
    rowSource_ = nullptr;
    fileSource_ = nullptr;
    keepFile_ = false;
    markChanged();
}

// The source is only stored; its first run comes with pixels() or readRows().
void TextureBase::setRowSource(RowSource source) {
    opaqueCells_.reset();
    pixels_.reset();
    encoded_.reset();
    fileSource_ = nullptr;
    keepFile_ = false;
    rowSource_ = std::move(source);
    markChanged();
}

// Nothing is decoded yet, so bad bytes show up only at the first read.
void TextureBase::setEncoded(std::shared_ptr<const std::vector<std::uint8_t>> bytes, bool keepFile) {
    opaqueCells_.reset();
    pixels_.reset();
    encoded_ = std::move(bytes);
    rowSource_ = nullptr;
    fileSource_ = nullptr;
    keepFile_ = keepFile;
    markChanged();
}

// Releases every form of the picture and the GPU side. From then on pixels() gives null and
// readRows() fails, unless a setter supplies a new picture.
void TextureBase::dispose() {
    pixels_.reset();
    encoded_.reset();
    rowSource_ = nullptr;
    fileSource_ = nullptr;
    opaqueCells_.reset();
    gpu.reset();
    disposed_ = true;
}

std::shared_ptr<Texture> Texture::fromPixels(PixelImage pixels, double scale) {
    if (pixels.empty()) throw std::invalid_argument("Texture::fromPixels: empty image");
    // Written as a negation so that NaN also becomes 1.
    if (!(scale > 0)) scale = 1.0;
    auto base = std::make_shared<TextureBase>(pixels.width, pixels.height, scale, false);
    // Worked out before the pixels are moved away. An image 200 pixels wide at scale 2 is 100
    // points wide.
    const Rect r{0, 0, pixels.width / scale, pixels.height / scale};
    base->setPixels(std::make_shared<const PixelImage>(std::move(pixels)));
    return std::shared_ptr<Texture>(new Texture(std::move(base), r, std::nullopt));
}

std::shared_ptr<Texture> Texture::fromEncoded(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int pixelWidth,
                                              int pixelHeight, double scale, bool keepFile) {
    // The size must be known beforehand, as the bytes are not opened here; decoding later checks
    // it.
    if (!bytes || pixelWidth <= 0 || pixelHeight <= 0) throw std::invalid_argument("Texture::fromEncoded: empty image");
    if (!(scale > 0)) scale = 1.0;
    auto base = std::make_shared<TextureBase>(pixelWidth, pixelHeight, scale, false);
    const Rect r{0, 0, pixelWidth / scale, pixelHeight / scale};
    base->setEncoded(std::move(bytes), keepFile);
    return std::shared_ptr<Texture>(new Texture(std::move(base), r, std::nullopt));
}

std::shared_ptr<Texture> Texture::blank(double width, double height, double scale, bool renderTarget) {
    if (!(scale > 0)) scale = 1.0;
    // Rounds up to whole pixels: 50.2 points at scale 2 need 101. The small subtraction stops
    // rounding noise just above a whole number from adding a pixel, and an empty size still gets
    // one.
    const int pw = std::max(1, toInt32(std::ceil(width * scale - 1e-9)));
    const int ph = std::max(1, toInt32(std::ceil(height * scale - 1e-9)));
    auto base = std::make_shared<TextureBase>(pw, ph, scale, renderTarget);
    // The region is taken from the rounded pixels, so 101 pixels at scale 2 give 50.5 points and
    // the texture spans the whole base.
    return std::shared_ptr<Texture>(new Texture(std::move(base), Rect{0, 0, pw / scale, ph / scale}, std::nullopt));
}

std::shared_ptr<Texture> Texture::region(const std::shared_ptr<Texture>& parent, Rect region,
                                         std::optional<Rect> frame) {
    if (!parent) throw std::invalid_argument("Texture::region: no parent");
    // Regions are stored relative to the base, so nesting adds up: 5 within a parent at 10 is
    // stored as 15. The pixels are shared, not copied.
    const Rect r{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
    auto made = std::shared_ptr<Texture>(new Texture(parent->base_, r, frame));
    if (parent->layout_) {
        made->layout_ = parent->layout_;
        // A laid-out parent passes on its page size and sampling, and the region moves by the same
        // offset within the page.
        made->layout_->region = {parent->layout_->region.x + region.x, parent->layout_->region.y + region.y,
                                 region.width, region.height};
    }
    return made;
}

// Places a region of the base at `laidOut` on a page of another size. The new layout replaces one
// inherited from the parent.
std::shared_ptr<Texture> Texture::laidOutRegion(const std::shared_ptr<Texture>& parent, Rect region, Rect laidOut,
                                                double pageWidth, double pageHeight, std::optional<Rect> frame) {
    auto made = Texture::region(parent, region, frame);
    const TextureBase& base = *made->base_;
    // With a base 100 pixels wide at scale 1, a page 400 wide, and a region at 10 laid out at 250,
    // the factor is 4 and the shift 2.4. The page position 250 / 400 = 0.625, times 4 less 2.4,
    // gives 0.1, which is the region's place in the base.
    const double s = base.scale(), w = base.pixelWidth(), h = base.pixelHeight();
    // In texels: the page's sides over the base's, and the whole texels moved, over the base's sides.
    made->layout_ = Layout{laidOut, pageWidth, pageHeight,
                           Sampling{static_cast<float>(pageWidth * s / w), static_cast<float>(pageHeight * s / h),
                                    static_cast<float>(std::round((laidOut.x - made->region_.x) * s) / w),
                                    static_cast<float>(std::round((laidOut.y - made->region_.y) * s) / h)}};
    return made;
}

std::shared_ptr<Texture> Texture::laidOutPage(const std::shared_ptr<Texture>& page, int layoutWidth, int layoutHeight,
                                              int x, int y) {
    // Works on a new full-size region, so the page passed in keeps its own layout.
    auto made = Texture::region(page, {0, 0, page->region_.width, page->region_.height});
    const TextureBase& base = *made->base_;
    // The layout size and offset come in pixels; the layout's rectangles need points, hence the
    // division by the scale, while the sampling values are plain pixel ratios.
    const double s = base.scale(), w = base.pixelWidth(), h = base.pixelHeight();
    made->layout_ = Layout{Rect{0, 0, layoutWidth / s, layoutHeight / s}, layoutWidth / s, layoutHeight / s,
                           Sampling{static_cast<float>(layoutWidth / w), static_cast<float>(layoutHeight / h),
                                    static_cast<float>(x / w), static_cast<float>(y / h)}};
    return made;
}

Rect Texture::uv() const {
    // With a layout, the fractions are of the laid-out page, and the layout's sampling values
    // relate them to the base.
    if (layout_)
        return {layout_->region.x / layout_->pageWidth, layout_->region.y / layout_->pageHeight,
                layout_->region.width / layout_->pageWidth, layout_->region.height / layout_->pageHeight};
    // The region is in points, so the base's pixels are converted first: 25 points into a base of
    // 200 pixels at scale 2 is 0.25.
    const double pw = base_->pixelWidth() / base_->scale(), ph = base_->pixelHeight() / base_->scale();
    return {region_.x / pw, region_.y / ph, region_.width / pw, region_.height / ph};
}

} // namespace mrv
