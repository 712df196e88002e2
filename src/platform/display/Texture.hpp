#pragma once
// Textures: pixel data with a scale (pixels per point), regions of it (atlas entries, optionally
// trimmed), and render targets. Pixels stay in memory so that everything works without GL; a
// renderer uploads a base texture the first time it draws it and again after `markChanged`, and
// may then free the copy in memory (`releasePixels`): new pixels come with `setPixels`. A loaded picture may
// stay encoded until it is first drawn or read (`setEncoded`), or keep its file for good, so that a renderer may
// also give back its own copy while the picture goes undrawn and upload it again from the file (`isReloadable`). A
// kept file that can be read again from where it came (`setFileSource`) is held only while it is decoded.

#include "platform/display/Geometry.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

/// RGBA8 pixels, rows top to bottom, straight (not premultiplied) alpha.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    PixelImage() = default;
    PixelImage(int w, int h)
        : width(w)
        , height(h)
        , rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* at(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4u; }
    const std::uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4u; }
};

/// Which cells of a picture are wholly opaque, and which wholly clear: a grid of `size` x `size` pixel cells, each
/// opaque where its pixels and the ring of pixels around it that a linear filter at its edge reaches (the edge's own
/// past the picture's edge) are all of alpha 255, and clear where they are all of alpha 0.
struct OpaqueCells {
    static constexpr int size = 16;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> cells; ///< 1 where opaque, row by row
    std::vector<std::uint8_t> clear; ///< 1 where clear, row by row

    static OpaqueCells of(const PixelImage& image);
    /// All cells of a picture of that size opaque and clear, for `addRow` to take back row by row.
    static OpaqueCells sized(int width, int height);
    /// Takes back what row `y` of a picture `width` pixels wide shows a cell not to be, opaque or clear.
    void addRow(int y, const std::uint8_t* rgba, int width);
    /// Whether every cell over the pixels [x0, x1] x [y0, y1] is opaque.
    bool covers(int x0, int y0, int x1, int y1) const;
    bool clearAt(int column, int row) const {
        return clear[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
    }
};

/// What a renderer keeps for a base texture (a GL name, say). Released with the texture.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

/// The pixels shared by all regions of one image.
class TextureBase {
public:
    TextureBase(int pixelWidth, int pixelHeight, double scale, bool renderTarget);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    double scale() const { return scale_; }
    bool isRenderTarget() const { return renderTarget_; }
    /// The pixels, null for render targets, after `dispose` and once released to a renderer. Pixels kept
    /// encoded are decoded here, the first time they are asked for.
    const PixelImage* pixels() const;
    void setPixels(std::shared_ptr<const PixelImage> p);
    /// Keeps the pixels as a PNG or JPEG of this texture's size until they are first asked for: a picture that
    /// is never drawn then costs its file's size, not its pixels'. With `keepFile` the file stays after that, and
    /// the pixels are decoded from it again whenever they are asked for once released.
    void setEncoded(std::shared_ptr<const std::vector<std::uint8_t>> bytes, bool keepFile = false);
    /// Reads a kept file again from where it came (a file on disk); null with a reason logged when it cannot.
    using FileSource = std::function<std::shared_ptr<const std::vector<std::uint8_t>>()>;
    /// For a picture kept as its file whose file can be had again: the file is let go now, read by `source`
    /// whenever the pixels are asked for, and let go again once they are taken (by the renderer, say), so that a
    /// picture not drawn or given back by the renderer holds nothing in memory (the lobby's pages through a round).
    /// A picture set encoded without `keepFile` ignores it; new pixels of any kind forget it.
    void setFileSource(FileSource source);
    /// The file at `path`, read again as it is asked for.
    static FileSource fileAt(std::filesystem::path path);
    /// Pixels made when asked for, a band of rows at a time, by `source`: it hands bands of at most `band` rows
    /// to `rows`, top to bottom, and says false when it has none. For pictures made from data kept elsewhere
    /// anyway, so that nothing of them is held beside the renderer's copy. Counts as a change of the pixels.
    using RowSource =
        std::function<bool(int band, const std::function<void(int first, int rows, const std::uint8_t* rgba)>& rows)>;
    void setRowSource(RowSource source);
    /// Marks a picture as white throughout, its alpha alone telling it apart (a page of glyphs), so that a
    /// renderer may keep only the alpha: a quarter of the memory. Its colour channels are then taken as white.
    void setAlphaOnly(bool on) { alphaOnly_ = on; }
    bool isAlphaOnly() const { return alphaOnly_; }
    /// Whether the pixels can always be had again from a kept file, so that a renderer may free its copy.
    bool isReloadable() const { return (encoded_ || fileSource_) && keepFile_; }
    /// The size of the picture's file held in memory, 0 where none is.
    std::size_t heldFileBytes() const { return encoded_ ? encoded_->size() : 0; }
    /// Bumped whenever the pixels change, so a renderer knows to upload them again.
    std::uint64_t version() const { return version_; }
    void markChanged() { ++version_; }
    /// Frees the pixels and what the renderer holds.
    void dispose();
    bool isDisposed() const { return disposed_; }

    // The renderer's own data; only the renderer reads or writes it (also for const textures).
    mutable std::unique_ptr<GpuTexture> gpu;
    mutable std::uint64_t uploadedVersion = 0;
    /// Frees the pixels once the renderer holds its own copy of this version; `pixels` is null after.
    /// Where the pixels are opaque, as they were when the renderer took them; null before. It outlives the pixels.
    const OpaqueCells* opaqueCells() const { return opaqueCells_.get(); }
    /// Records `opaqueCells` from the pixels in memory (the renderer does, as it takes them).
    void recordOpaqueCells() const;
    /// Hands the pixels over as `band` rows at a time, top to bottom, recording `opaqueCells` from them as they
    /// go; false, handing nothing, where there are none. Pixels kept encoded are decoded band by band for this
    /// and not kept, so that a renderer takes a picture without the whole of it decoded beside its own copy; the
    /// file is then let go as `releasePixels` lets it go. A row source makes them band by band.
    bool readRows(int band, const std::function<void(int first, int rows, const std::uint8_t* rgba)>& rows) const;
    /// Bumped whenever a texture records its opaque cells.
    static std::uint64_t opaqueCellsRecorded();
    void releasePixels() const {
        pixels_.reset();
        if (!holdsFile()) encoded_.reset();
    }

private:
    int pixelWidth_, pixelHeight_;
    double scale_;
    bool renderTarget_;
    bool disposed_ = false;
    bool keepFile_ = false;
    bool alphaOnly_ = false;
    std::uint64_t version_ = 1;
    mutable std::shared_ptr<const PixelImage> pixels_;
    mutable std::shared_ptr<const std::vector<std::uint8_t>> encoded_;
    RowSource rowSource_;
    mutable FileSource fileSource_;
    /// Whether a kept file stays in memory once its pixels are taken: when it cannot be read again.
    bool holdsFile() const { return keepFile_ && !fileSource_; }
    /// The kept file, read again from its source where it was let go; false where there is none.
    bool haveFile() const;
    mutable std::unique_ptr<const OpaqueCells> opaqueCells_;
};

/// How a texture is sampled at the coordinates it has on another page, the page it is laid out as: the renderer
/// takes each interpolated coordinate `c` of that page to `c * scale - shift` on its own. Scaling by the ratio of a
/// side of that page to the power-of-two side of its own is exact in floating point, and so is taking off the
/// whole number of texels the texture moved up or left, a fraction of that side: every texel the sampler reads,
/// and every fraction between two, is the one it read on that page, and the picture is the same to the last bit.
struct Sampling {
    float scaleU = 1, scaleV = 1, shiftU = 0, shiftV = 0;
    bool operator==(const Sampling&) const = default;
};

/// A rectangle of a base texture, measured in points.
class Texture {
public:
    /// A texture over the whole image; `scale` pixels per point.
    static std::shared_ptr<Texture> fromPixels(PixelImage pixels, double scale = 1.0);
    /// A texture over a PNG or JPEG of that pixel size, decoded when its pixels are first needed; with `keepFile`
    /// the file stays for the renderer to upload the picture again after it has given its copy back.
    static std::shared_ptr<Texture> fromEncoded(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int pixelWidth,
                                                int pixelHeight, double scale = 1.0, bool keepFile = false);
    /// A texture of that point size and no pixels (for tests and render targets).
    static std::shared_ptr<Texture> blank(double width, double height, double scale = 1.0, bool renderTarget = false);
    /// A region of `parent` in its points. `frame`, when trimmed, is the untrimmed rectangle
    /// relative to the region: frame.x/y are minus the offset at which the region sits in it.
    static std::shared_ptr<Texture> region(const std::shared_ptr<Texture>& parent, Rect region,
                                           std::optional<Rect> frame = std::nullopt);
    /// A region of `parent` drawn at the coordinates it has at `laidOut` on a page of `pageWidth` x `pageHeight`
    /// points, the page it is laid out as (see `Sampling`). `parent`'s base must have power-of-two sides, and the
    /// region must lie no further right and no lower on it than there.
    static std::shared_ptr<Texture> laidOutRegion(const std::shared_ptr<Texture>& parent, Rect region, Rect laidOut,
                                                  double pageWidth, double pageHeight,
                                                  std::optional<Rect> frame = std::nullopt);

    /// The whole of `page`, a picture of the part from texel (`x`, `y`) of a page of `layoutWidth` x
    /// `layoutHeight` texels, drawn at the texture coordinates of that page (see `Sampling`): its texture
    /// coordinates are those of the whole page. `page`'s sides must be powers of two.
    static std::shared_ptr<Texture> laidOutPage(const std::shared_ptr<Texture>& page, int layoutWidth, int layoutHeight,
                                                int x, int y);

    /// The size in points (the untrimmed frame's, if any).
    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    double scale() const { return base_->scale(); }
    /// Where the pixels lie in the base, in points.
    const Rect& regionRect() const { return region_; }
    const std::optional<Rect>& frame() const { return frame_; }
    /// Where the region's pixels sit inside the texture's own rectangle (non-zero when trimmed).
    Point trimOffset() const { return frame_ ? Point{-frame_->x, -frame_->y} : Point{}; }
    /// The region in texture coordinates (0..1) of the base, or of the page it is laid out as.
    Rect uv() const;
    /// How the renderer maps `uv`'s coordinates to the base's: as they are, but for a laid-out region.
    const Sampling& sampling() const { return layout_ ? layout_->sampling : identity_; }
    TextureBase& base() const { return *base_; }
    const std::shared_ptr<TextureBase>& sharedBase() const { return base_; }

    /// Releases the base's pixels and GPU data (for all regions sharing it).
    void dispose() { base_->dispose(); }

private:
    Texture(std::shared_ptr<TextureBase> base, Rect region, std::optional<Rect> frame)
        : base_(std::move(base))
        , region_(region)
        , frame_(frame) {}
    /// Where a laid-out region sits on the page it is laid out as, in that page's points.
    struct Layout {
        Rect region;
        double pageWidth, pageHeight;
        Sampling sampling;
    };
    static constexpr Sampling identity_{};
    std::shared_ptr<TextureBase> base_;
    Rect region_;
    std::optional<Rect> frame_;
    std::optional<Layout> layout_;
};

} // namespace mrv
