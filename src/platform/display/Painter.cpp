/*
 * Walks the display tree and gathers its quads and meshes into batches, which a derived painter
 * draws through hooks such as submit, setStencil and setScissor. renderObject composes matrix and
 * alpha into state_, the object's render calls back into the draw methods, and these fill the
 * vertex buffers until flush submits them. A batch is drawn under the target, stencil and scissor
 * in force when it is submitted, so a change to any of these has to follow a flush. targets_ is a
 * stack whose back is the current target. NullPainter, at the end, measures the filled area of
 * what it is given.
 */
#include "platform/display/Painter.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/display/Backdrop.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mrv {

RenderTexture::RenderTexture(double width, double height, double scale)
    : texture_(Texture::blank(width, height, scale, true)) {}

Painter::Painter()
    : clearSearch_(std::make_unique<ClipSearch>()) {
    // Room for 1024 quads, at 4 vertices and 6 indices each; larger batches make the buffers grow.
    vertices_.reserve(4096);
    indices_.reserve(6144);
    targets_.reserve(8);
}

Painter::~Painter() = default;

void Painter::renderStage(const Stage& stage) {
    drawCalls_ = 0;
    contentScale_ = stage.contentScale();
    targets_.clear();
    // The size in pixels is rounded and kept to at least 1: a stage 100.3 wide at a scale of 1.5
    // gives 150, and one without width still gives a target of one pixel.
    const Target screen{nullptr, std::max(1, roundHalfUp(stage.stageWidth() * contentScale_)),
                        std::max(1, roundHalfUp(stage.stageHeight() * contentScale_))};
    targets_.push_back(screen);
    stencilLevel_ = 0;
    clip_.reset();
    maskBox_.reset();
    // applyClip passes on only changes, and scissor_ has just been emptied, so the reset goes to
    // setScissor directly.
    scissor_.reset();
    setScissor(std::nullopt); // before the clear
    beginTarget(screen, true, stage.color(), 1.0);
    applyStencil(StencilOp::Off, 0);
    worldToTarget_ = Matrix::scaling(contentScale_, contentScale_);
    // The stage's own matrix comes first and the content scale after it, so state_.matrix leads
    // straight to target pixels, while worldToTarget_ holds the scale alone for masks placed
    // through the tree.
    state_ = State{Matrix::chain(stage.transformationMatrix(), worldToTarget_), 1.0, BlendMode::Normal};
    stage.render(*this);
    flush();
    applyClip(std::nullopt);
    endFrame();
}

void Painter::drawToTexture(RenderTexture& target, const DisplayObject& object, std::optional<Matrix> matrix,
                            bool clear) {
    // This may run in the middle of a frame: the vertices held so far belong to the old target and
    // have to go out before it changes. All the state overwritten below is saved here and put back
    // at the end.
    flush();
    const State savedState = state_;
    const Matrix savedWorld = worldToTarget_;
    const int savedLevel = stencilLevel_;
    const StencilOp savedOp = stencilOp_;
    const int savedRef = stencilRef_;
    const double savedScale = contentScale_;
    const std::optional<Rect> savedClip = clip_, savedMaskBox = maskBox_;
    // Cleared before applyClip, which would otherwise cut the new target's scissor to the box of a
    // mask on the old one.
    maskBox_.reset();
    applyClip(std::nullopt);

    TextureBase& base = target.texture()->base();
    const Target t{&base, base.pixelWidth(), base.pixelHeight()};
    targets_.push_back(t);
    beginTarget(t, clear, 0, 0.0);
    stencilLevel_ = 0;
    applyStencil(StencilOp::Off, 0);
    // The object's matrix, or the one given in its place, is followed by the texture's scale: with
    // an identity matrix and a scale of 2, the point (10, 5) lands on pixel (20, 10).
    contentScale_ = base.scale();
    const Matrix toPixels =
        Matrix::chain(matrix ? *matrix : object.transformationMatrix(), Matrix::scaling(base.scale(), base.scale()));
    // Masks elsewhere in the tree are placed relative to the object as it is drawn here.
    worldToTarget_ = Matrix::chain(object.transformationMatrixTo(nullptr).inverted(), toPixels);
    state_ = State{Matrix{}, 1.0, BlendMode::Normal};
    // Goes past renderObject, so the object is drawn even when it is not visible, and toPixels
    // stands in for its own placement. Its alpha, mask and filter still count.
    renderWith(object, toPixels);
    flush();

    targets_.pop_back();
    // With the stack empty, the drawing was asked for outside a target, and a default Target is
    // restored.
    restoreTarget(targets_.empty() ? Target{} : targets_.back());
    state_ = savedState;
    worldToTarget_ = savedWorld;
    stencilLevel_ = savedLevel;
    contentScale_ = savedScale;
    applyStencil(savedOp, savedRef);
    // The box has to be back before applyClip, which works the scissor out from both.
    maskBox_ = savedMaskBox;
    applyClip(savedClip);
}

// An object skipped here takes its children with it, as they are reached through its render. The
// order in the chain matters: first the object's own matrix, then its parent's.
void Painter::renderObject(const DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0.0) return;
    renderWith(object, Matrix::chain(object.transformationMatrix(), state_.matrix));
}

// Draws one object under a given matrix, in three steps: write its mask into the stencil, draw the
// object or its filtered layer, then undo the mask with the opposite passes. state_ is put back at
// the end, so renderFiltered may change it freely.
void Painter::renderWith(const DisplayObject& object, const Matrix& matrix) {
    const State saved = state_;
    state_.matrix = matrix;
    state_.alpha *= object.alpha();
    if (object.blendMode() != BlendMode::Auto) state_.blend = object.blendMode();

    // While a mask's shape is being written, masks further down are left out: their own stencil
    // passes would replace the one under way.
    const DisplayObject* mask = maskPass_ ? nullptr : object.mask().get();
    const bool inverted = object.maskInverted();
    if (mask) {
        flush();
        const int level = stencilLevel_ + 1;
        if (level == 1) {
            // The stencil passes only under the mask, so the outermost mask's box bounds all that the masked
            // object shows: the stencil is cleared there alone (a software rasteriser fills a multisampled
            // stencil sample by sample), and drawing is kept inside it.
            const Target& t = targets_.back();
            const Rect whole{0, 0, double(t.pixelWidth), double(t.pixelHeight)};
            // An inverted mask shows what lies outside its shape, so its box is the whole target.
            maskBox_ = inverted ? whole : maskPixels(*mask).intersected(whole);
            applyClip(clip_);
            clearStencil();
        }
        // Levels count nested masks: the outermost works from 0 to 1, one inside it from 1 to 2.
        // For an inverted mask the whole target is raised and the shape lowered again, which
        // leaves the level everywhere but under the shape.
        applyStencil(StencilOp::Increment, level - 1);
        if (inverted) {
            fullTargetQuad();
            applyStencil(StencilOp::Decrement, level);
        }
        drawMaskShape(object, *mask);
        stencilLevel_ = level;
        applyStencil(StencilOp::Test, level);
    }

    // In a mask pass the plain shape is drawn, because a filter's layer would set up a stencil and
    // target of its own.
    if (object.filter() && !maskPass_)
        renderFiltered(object);
    else
        object.render(*this);

    // The flush sends the object's last vertices while the test is still on. The passes then
    // mirror those above, with the same state_.matrix, so that they meet the same pixels and leave
    // the stencil as it was for the next mask at this level.
    if (mask) {
        flush();
        const int level = stencilLevel_;
        // Here the shape is raised first, which brings all of the target to one level, and the
        // full quad then lowers it together.
        if (inverted) {
            applyStencil(StencilOp::Increment, level - 1);
            drawMaskShape(object, *mask);
            applyStencil(StencilOp::Decrement, level);
            fullTargetQuad();
        } else {
            applyStencil(StencilOp::Decrement, level);
            drawMaskShape(object, *mask);
        }
        stencilLevel_ = level - 1;
        applyStencil(stencilLevel_ == 0 ? StencilOp::Off : StencilOp::Test, stencilLevel_);
        // The box belongs to the outermost mask alone, so it is dropped at level 0, and applyClip
        // widens the scissor back to the plain clip.
        if (stencilLevel_ == 0) {
            maskBox_.reset();
            applyClip(clip_);
        }
    }
    state_ = saved;
}

// Draws the object into a layer of its own and composites that through the filter. The layer is a
// target with its origin at (x0, y0), so the matrices are shifted to match. state_ is left changed
// on return; renderWith restores it.
void Painter::renderFiltered(const DisplayObject& object) {
    const FragmentFilter& filter = *object.filter();
    const Target& current = targets_.back();
    const double pad = filter.padding() * contentScale_;
    // The bounds in target pixels grow by the filter's padding on each side: 10 to 50 with a pad
    // of 4 becomes 6 to 54. The cut goes to the target widened by the same pad, as parts just
    // outside it can still reach in through the filter.
    Rect dest = state_.matrix.mapRect(object.bounds(&object));
    dest = {dest.x - pad, dest.y - pad, dest.width + 2 * pad, dest.height + 2 * pad};
    dest = dest.intersected({-pad, -pad, current.pixelWidth + 2 * pad, current.pixelHeight + 2 * pad});
    // Widened to whole pixels, so the layer lies on the target's grid: 6.3 to 20.2 starts at 6 and
    // is 15 wide. An empty result returns before any state has changed.
    const double x0 = std::floor(dest.x), y0 = std::floor(dest.y);
    const int w = toInt32(std::ceil(dest.right()) - x0), h = toInt32(std::ceil(dest.bottom()) - y0);
    if (w <= 0 || h <= 0) return;

    flush();
    const StencilOp savedOp = stencilOp_;
    const int savedRef = stencilRef_, savedLevel = stencilLevel_;
    const Matrix savedWorld = worldToTarget_;
    // Alpha and blend mode are set aside and applied once, to the finished layer. Used while
    // drawing into it, they would let overlapping children show through each other.
    const double alpha = state_.alpha;
    const BlendMode blend = state_.blend;
    const std::optional<Rect> savedClip = clip_, savedMaskBox = maskBox_;
    maskBox_.reset();
    applyClip(std::nullopt);
    beginLayer(w, h);
    targets_.push_back(Target{nullptr, w, h});
    stencilLevel_ = 0;
    applyStencil(StencilOp::Off, 0);
    const Matrix shift = Matrix::translation(-x0, -y0);
    // Masks placed through the tree use this matrix, so it needs the same shift as the object's.
    worldToTarget_ = Matrix::chain(worldToTarget_, shift);
    state_.matrix = Matrix::chain(state_.matrix, shift);
    state_.alpha = 1.0;
    state_.blend = BlendMode::Normal;
    object.render(*this);
    flush();
    targets_.pop_back();
    popLayer(targets_.back());
    worldToTarget_ = savedWorld;
    stencilLevel_ = savedLevel;
    applyStencil(savedOp, savedRef);
    maskBox_ = savedMaskBox;
    applyClip(savedClip);
    // Comes after the outer stencil and clip are back, so that they bound the filtered result as
    // they would the plain object.
    compositeLayer(filter, Rect{x0, y0, static_cast<double>(w), static_cast<double>(h)}, alpha, blend);
}

void Painter::applyStencil(StencilOp op, int ref) {
    stencilOp_ = op;
    stencilRef_ = ref;
    // Derived from the operation here, so putting a saved operation back also brings back the
    // right mask state.
    maskPass_ = op == StencilOp::Increment || op == StencilOp::Decrement;
    setStencil(op, ref);
}

// Takes effect on what is drawn from now on, hence the flush. The rectangle grows to whole pixels:
// 10.4 to 20.2 becomes 10 to 21, a width of 11. A negative size becomes 0.
void Painter::setClip(std::optional<Rect> pixels) {
    flush();
    if (pixels) {
        const double x0 = std::floor(pixels->x), y0 = std::floor(pixels->y);
        pixels = Rect{x0, y0, std::max(0.0, std::ceil(pixels->right()) - x0),
                      std::max(0.0, std::ceil(pixels->bottom()) - y0)};
    }
    applyClip(pixels);
}

// Does not flush, so callers do so first. clip_ keeps the clip as it was asked for, apart from the
// mask's box, so the scissor can be worked out again when a mask begins or ends. setScissor is
// called only when the result differs.
void Painter::applyClip(const std::optional<Rect>& pixels) {
    clip_ = pixels;
    std::optional<Rect> scissor = pixels;
    if (maskBox_) scissor = pixels ? pixels->intersected(*maskBox_) : *maskBox_;
    if (scissor_ == scissor) return;
    scissor_ = scissor;
    setScissor(scissor);
}

Rect Painter::maskPixels(const DisplayObject& mask) const {
    // A mask with a parent stands in the tree and is placed through the world; one without is
    // placed in the masked object's own coordinates. drawMaskShape must choose the same way, or
    // the box would miss the shape.
    const Matrix m = mask.parent() ? Matrix::chain(mask.transformationMatrixTo(nullptr), worldToTarget_)
                                   : Matrix::chain(mask.transformationMatrix(), state_.matrix);
    // Whole pixels and one more around them: the rasteriser's samples at the box's edge stay inside.
    const Rect r = m.mapRect(mask.bounds(&mask));
    // A shape from 10.2 to 20.5 gives a box from 9 to 22, so 13 wide.
    const double x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
    return {x0, y0, std::ceil(r.right()) + 1 - x0, std::ceil(r.bottom()) + 1 - y0};
}

void Painter::drawMaskShape(const DisplayObject& owner, const DisplayObject& mask) {
    (void)owner;
    const State saved = state_;
    const Matrix m = mask.parent() ? Matrix::chain(mask.transformationMatrixTo(nullptr), worldToTarget_)
                                   : Matrix::chain(mask.transformationMatrix(), state_.matrix);
    state_ = State{m, 1.0, BlendMode::Normal};
    // Calls render directly, so the mask's own visibility, alpha, mask and filter play no part.
    // The flush after it is needed because the caller switches the stencil operation next.
    mask.render(*this);
    flush();
    state_ = saved;
}

void Painter::fullTargetQuad() {
    const Target& t = targets_.back();
    const State saved = state_;
    // The identity matrix is used because vertices are in target pixels already.
    state_ = State{Matrix{}, 1.0, BlendMode::Normal};
    drawQuad(Rect{0, 0, static_cast<double>(t.pixelWidth), static_cast<double>(t.pixelHeight)}, 0xFFFFFF);
    flush();
    state_ = saved;
}

void Painter::leaveOutClear() {
    flush();
    dropHeldClear();
}

void Painter::flush() {
    if (!vertices_.empty()) {
        submit(std::span(batchTextures_.data(), static_cast<std::size_t>(batchTextureCount_)), batchBlend_, vertices_,
               indices_, maskPass_);
        countDrawCall();
        vertices_.clear();
        indices_.clear();
    }
    // Reset even when there was nothing to submit, so the slots start afresh with the next batch.
    batchTextureCount_ = 0;
}

// Has to be called before the vertices are added, with the count of the whole shape: a flush may
// empty the buffers, and a shape's indices must stay within one batch. It sets slot_, -1 for no
// texture, which the vertices then carry.
void Painter::reserveBatch(const TextureBase* texture, std::size_t count) {
    int slot = -1;
    for (int i = 0; texture && i < batchTextureCount_; ++i)
        if (batchTextures_[static_cast<std::size_t>(i)] == texture) slot = i;
    const bool full = texture && slot < 0 && batchTextureCount_ == batchTextureLimit_;
    // Indices are 16-bit, so a batch holds at most 65535 vertices: 16383 quads make 65532, and the
    // next one starts a new batch. After a flush the texture needs a new slot, even if it had one
    // before.
    if (full || state_.blend != batchBlend_ || vertices_.size() + count > 65535) {
        flush();
        batchBlend_ = state_.blend;
        slot = -1;
    }
    if (texture && slot < 0) {
        slot = batchTextureCount_++;
        batchTextures_[static_cast<std::size_t>(slot)] = texture;
    }
    slot_ = static_cast<float>(slot);
}

std::uint32_t Painter::premultiply(std::uint32_t rgb) const {
    const double a = std::clamp(state_.alpha, 0.0, 1.0);
    const auto ch = [a](std::uint32_t v) { return static_cast<std::uint32_t>(roundHalfUp(v * a)) & 0xFFu; };
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Red goes in the lowest byte and alpha in the highest: 0xFF6400 at an alpha of 0.2 gives
    // 0x33, 0x14, 0 and 0x33, packed as 0x33001433.
    return ch(r) | (ch(g) << 8) | (ch(b) << 16) | (static_cast<std::uint32_t>(roundHalfUp(255 * a)) << 24);
}

void Painter::pushVertex(double x, double y, double u, double v, std::uint32_t color) {
    // Positions are mapped here, on the CPU, so shapes with different matrices can share a batch.
    // slot_ and sampling_ must already be those of the shape being added.
    const Point p = state_.matrix.apply({x, y});
    vertices_.push_back(Vertex{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(u),
                               static_cast<float>(v), color, slot_, sampling_});
}

void Painter::drawQuad(const Rect& local, std::uint32_t color, const Texture* texture) {
    quad(local, texture, Rect{0, 0, 1, 1}, color);
}

void Painter::drawQuad(const Rect& local, std::uint32_t color, double alpha, const Texture* texture) {
    const double saved = state_.alpha;
    // The extra alpha is multiplied in just for this quad, as premultiply reads it from state_.
    state_.alpha *= alpha;
    quad(local, texture, Rect{0, 0, 1, 1}, color);
    state_.alpha = saved;
}

void Painter::drawTextureRect(const Rect& local, const Texture& texture, const Rect& uv, std::uint32_t color) {
    quad(local, &texture, uv, color);
}

void Painter::quad(const Rect& local, const Texture* tex, const Rect& uv, std::uint32_t color) {
    // The corners run top left, top right, bottom left, bottom right; pushQuad and placeUpright
    // depend on this order.
    const Point corners[4] = {state_.matrix.apply({local.x, local.y}), state_.matrix.apply({local.right(), local.y}),
                              state_.matrix.apply({local.x, local.bottom()}),
                              state_.matrix.apply({local.right(), local.bottom()})};
    // A quad wholly outside the target colours no pixel: the level's art runs far past the screen's edges, and the
    // rasteriser would still set up and clip every piece of it.
    if (!targets_.empty()) {
        const Target& target = targets_.back();
        const auto outside = [&](auto beyond) { return std::all_of(std::begin(corners), std::end(corners), beyond); };
        if (outside([](Point p) { return p.x <= 0; }) || outside([](Point p) { return p.y <= 0; }) ||
            outside([&](Point p) { return p.x >= target.pixelWidth; }) ||
            outside([&](Point p) { return p.y >= target.pixelHeight; }))
            return;
    }
    // The opaque way is tried first, then the clear one. True means the quad has been dealt with;
    // false has to mean that nothing was drawn, since the plain way then draws it whole.
    if (tex && byCells_ && (quadAroundOpaque(corners, *tex, uv, color) || quadAroundClear(corners, *tex, uv, color)))
        return;
    pushQuad(corners, tex, uv, color);
}

void Painter::pushQuad(const Point (&corners)[4], const Texture* tex, const Rect& uv, std::uint32_t color) {
    const TextureBase* base = tex ? &tex->base() : nullptr;
    reserveBatch(base, 4);
    Rect r{0, 0, 1, 1};
    if (tex) r = tex->uv();
    sampling_ = tex ? tex->sampling() : Sampling{};
    // uv is relative to the texture's region of its base: a region from 0.5 with width 0.25 and a
    // uv from 0.5 with width 0.5 give u from 0.625 to 0.75.
    const double u0 = r.x + uv.x * r.width, v0 = r.y + uv.y * r.height;
    const double u1 = u0 + uv.width * r.width, v1 = v0 + uv.height * r.height;
    const auto start = static_cast<std::uint16_t>(vertices_.size());
    const std::uint32_t c = premultiply(color);
    const double us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(Vertex{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y),
                                   static_cast<float>(us[i]), static_cast<float>(vs[i]), c, slot_, sampling_});
    // The triangles 0, 1, 2 and 1, 3, 2 share the diagonal between corners 1 and 2 and wind the
    // same way.
    for (std::uint16_t i : {0, 1, 2, 1, 3, 2})
        indices_.push_back(static_cast<std::uint16_t>(start + i));
}

namespace {

/// The cells of a texture under texel coordinates `t0` to `t1` along one side: `first` to `last` of `count`.
void cellsUnder(double t0, double t1, int count, int& first, int& last) {
    // The coordinates may run backwards on a flipped quad, hence min and max. The clamp keeps
    // coordinates past the texture's edge on its outermost cells.
    first = std::clamp(toInt32(std::floor(std::min(t0, t1) / OpaqueCells::size)), 0, count - 1);
    last = std::clamp(toInt32(std::floor(std::max(t0, t1) / OpaqueCells::size)), 0, count - 1);
}

/// The pixel edges, from `from` to `to`, of the blocks of pixels whose centres fall on the cells `first` to `last`
/// along a side where texel `a * pixel + b`, in the screen's order.
void blockEdges(std::vector<int>& out, int count, int from, int to, double a, double b, int first, int last) {
    out[0] = from;
    for (int i = 1; i < count; ++i) {
        // On a flipped side the cells run down: for cells 2 to 5, the first inner edge is the
        // start of cell 5, where cell 4 follows on the screen.
        const int cell = a > 0 ? first + i : last - i + 1;
        const double edge = (double(cell * OpaqueCells::size) - b) / a;
        // The first pixel whose centre is at or past the edge begins the block: an edge at 10.3
        // gives pixel 10, with its centre at 10.5, and one at 10.6 gives pixel 11. The clamp keeps
        // the edges in order, so a block can be empty.
        out[std::size_t(i)] = std::clamp(toInt32(std::ceil(edge - 0.5)), out[std::size_t(i) - 1], to);
    }
    out[std::size_t(count)] = to;
}

} // namespace

/// How the texel coordinates of an upright (or flipped) quad's texture run along the screen's sides, as the
/// rasteriser has its corners and coordinates: texel `ax * x + bx` across and `ay * y + by` down, and the pixels
/// [p0, p1) x [q0, q1) it may touch inside the target and the scissor.
struct Painter::Placement {
    double ax = 0, bx = 0, ay = 0, by = 0;
    int p0 = 0, p1 = 0, q0 = 0, q1 = 0;
};

bool Painter::placeUpright(const Point (&corners)[4], const Texture& texture, const Rect& uv, Placement& out) const {
    if (targets_.empty()) return false;
    double x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        // Rounded to float as the vertices are, so the edges worked out here are those of the
        // submitted quad.
        x[i] = static_cast<float>(corners[i].x);
        y[i] = static_cast<float>(corners[i].y);
    }
    // Exact comparisons turn away rotated or skewed quads and those without width or height, which
    // the divisions below could not take.
    if (y[0] != y[1] || y[2] != y[3] || x[0] != x[2] || x[1] != x[3] || x[0] == x[1] || y[0] == y[2]) return false;
    const TextureBase& base = texture.base();
    const Rect r = texture.uv();
    const Sampling& s = texture.sampling();
    const auto texel = [](double c, float scale, float shift, int size) {
        return (double(static_cast<float>(c)) * scale - shift) * size;
    };
    const double u0 = r.x + uv.x * r.width, v0 = r.y + uv.y * r.height;
    const double tu0 = texel(u0, s.scaleU, s.shiftU, base.pixelWidth());
    const double tu1 = texel(u0 + uv.width * r.width, s.scaleU, s.shiftU, base.pixelWidth());
    const double tv0 = texel(v0, s.scaleV, s.shiftV, base.pixelHeight());
    const double tv1 = texel(v0 + uv.height * r.height, s.scaleV, s.shiftV, base.pixelHeight());
    // A straight line through both ends: x from 100 to 300 over texels 0 to 100 gives ax 0.5 and
    // bx -50, so x 200 falls on texel 50. A flipped side has a negative slope.
    out.ax = (tu1 - tu0) / (x[1] - x[0]);
    out.bx = tu0 - out.ax * x[0];
    out.ay = (tv1 - tv0) / (y[2] - y[0]);
    out.by = tv0 - out.ay * y[0];
    // Written as a negated test so that NaN is turned away along with zero.
    if (!(std::abs(out.ax) > 0) || !(std::abs(out.ay) > 0)) return false;
    const Target& target = targets_.back();
    Rect area{0, 0, double(target.pixelWidth), double(target.pixelHeight)};
    if (scissor_) area = area.intersected(*scissor_);
    // The quad's edges are rounded outwards and the area's inwards, so partly covered pixels are
    // kept but none beyond the target or the scissor.
    out.p0 = toInt32(std::max(std::floor(std::min(x[0], x[1])), std::ceil(area.x)));
    out.p1 = toInt32(std::min(std::ceil(std::max(x[0], x[1])), std::floor(area.right())));
    out.q0 = toInt32(std::max(std::floor(std::min(y[0], y[2])), std::ceil(area.y)));
    out.q1 = toInt32(std::min(std::ceil(std::max(y[0], y[2])), std::floor(area.bottom())));
    return out.p1 > out.p0 && out.q1 > out.q0;
}

// Splits a quad into a core that is copied without blending and a frame around it that is blended.
// It works on blocks, the pixels under one cell of the texture, and gives up with false, before
// drawing anything, when the core does not pay for the added calls.
bool Painter::quadAroundOpaque(const Point (&corners)[4], const Texture& texture, const Rect& uv, std::uint32_t color) {
    // Where every texel a pixel's sample weighs is opaque, a blend over at full alpha writes what a copy does.
    if (maskPass_ || state_.blend != BlendMode::Normal || (premultiply(color) >> 24) != 255) return false;
    const TextureBase& base = texture.base();
    const OpaqueCells* cells = base.isRenderTarget() ? nullptr : base.opaqueCells();
    Placement at;
    if (!cells || !placeUpright(corners, texture, uv, at)) return false;
    const double ax = at.ax, bx = at.bx, ay = at.ay, by = at.by;
    if (std::abs(ax) >= 32 || std::abs(ay) >= 32) return false;
    const int reachX = std::abs(ax) > 1 ? 1 : 0, reachY = std::abs(ay) > 1 ? 1 : 0;
    // A quick bound before the cells are looked at: even with all its pixels copied, the quad must
    // save the price of two calls.
    if (double(at.p1 - at.p0) * double(at.q1 - at.q0) * copySaving < 2 * drawCallPrice) return false;
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    cellsUnder(ax * at.p0 + bx, ax * at.p1 + bx, cells->columns, firstColumn, lastColumn);
    cellsUnder(ay * at.q0 + by, ay * at.q1 + by, cells->rows, firstRow, lastRow);
    const int columns = lastColumn - firstColumn + 1, rows = lastRow - firstRow + 1;
    // A block is copied where its cell, and those a sample in its pixels may reach, are opaque.
    const auto copied = [&](int column, int row) {
        const int cx = ax > 0 ? firstColumn + column : lastColumn - column;
        const int cy = ay > 0 ? firstRow + row : lastRow - row;
        return cells->covers(
            std::max(firstColumn, cx - reachX) * OpaqueCells::size, std::max(firstRow, cy - reachY) * OpaqueCells::size,
            std::min(lastColumn, cx + reachX) * OpaqueCells::size, std::min(lastRow, cy + reachY) * OpaqueCells::size);
    };
    // The core of opaque blocks, the edges peeled off while they hold a block that is not; a core with a hole is
    // not copied.
    int c0 = 0, c1 = columns - 1, r0 = 0, r1 = rows - 1;
    const auto columnCopied = [&](int column) {
        for (int row = r0; row <= r1; ++row)
            if (!copied(column, row)) return false;
        return true;
    };
    const auto rowCopied = [&](int row) {
        for (int column = c0; column <= c1; ++column)
            if (!copied(column, row)) return false;
        return true;
    };
    // Each side is tested against the core as it now stands. In a grid of 4 by 3 where only the
    // left column is not opaque, c0 moves to 1, the other sides hold, and the core is 3 by 3 with
    // one strip beside it.
    for (bool peeled = true; peeled;) {
        peeled = false;
        if (c0 <= c1 && r0 <= r1 && !columnCopied(c0)) ++c0, peeled = true;
        if (c0 <= c1 && r0 <= r1 && !columnCopied(c1)) --c1, peeled = true;
        if (c0 <= c1 && r0 <= r1 && !rowCopied(r0)) ++r0, peeled = true;
        if (c0 <= c1 && r0 <= r1 && !rowCopied(r1)) --r1, peeled = true;
    }
    if (c0 > c1 || r0 > r1) return false;
    // Peeling looked at the borders alone, so the inside is tested here.
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column)
            if (!copied(column, row)) return false;
    // Serves here just for its edge buffers; quadAroundClear resets it before its own search.
    ClipSearch& search = *clearSearch_;
    search.reset(columns, rows);
    std::vector<int>& xs = search.columnEdges();
    std::vector<int>& ys = search.rowEdges();
    blockEdges(xs, columns, at.p0, at.p1, ax, bx, firstColumn, lastColumn);
    blockEdges(ys, rows, at.q0, at.q1, ay, by, firstRow, lastRow);
    const int left = xs[std::size_t(c0)], right = xs[std::size_t(c1) + 1];
    const int top = ys[std::size_t(r0)], bottom = ys[std::size_t(r1) + 1];
    const Rect core{double(left), double(top), double(right - left), double(bottom - top)};
    // The frame around the core, blended as before.
    const std::array<Rect, 4> frame{
        Rect{double(at.p0), double(at.q0), double(at.p1 - at.p0), double(top - at.q0)},
        Rect{double(at.p0), double(bottom), double(at.p1 - at.p0), double(at.q1 - bottom)},
        Rect{double(at.p0), double(top), double(left - at.p0), double(bottom - top)},
        Rect{double(right), double(top), double(at.p1 - right), double(bottom - top)},
    };
    const int framed = int(std::count_if(frame.begin(), frame.end(), [](const Rect& r) { return !r.isEmpty(); }));
    // The pixels copied have to outweigh one call for the core and one for each strip that is not
    // empty.
    if (core.isEmpty() || core.width * core.height * copySaving < drawCallPrice * (framed + 1)) return false;

    const BlendMode blend = state_.blend;
    if (framed == 0) {
        // The whole quad is copied, and batched with the copies beside it.
        state_.blend = BlendMode::None;
        pushQuad(corners, &texture, uv, color);
        state_.blend = blend;
        return true;
    }
    // Batched vertices must go out under the old scissor before it changes. The same whole quad is
    // then pushed for each part and only the scissor differs, so the texture coordinates agree
    // across the seams.
    flush();
    state_.blend = BlendMode::None;
    setScissor(core);
    pushQuad(corners, &texture, uv, color);
    flush();
    state_.blend = blend;
    for (const Rect& r : frame) {
        if (r.isEmpty()) continue;
        setScissor(r);
        pushQuad(corners, &texture, uv, color);
        flush();
    }
    // scissor_ was left alone above, so it still holds the one to return to. The parts lay inside
    // it already, as placeUpright cut the area to it.
    setScissor(scissor_);
    return true;
}

// Draws only the rectangles of a quad that can show something. Blocks that may touch a cell not
// clear are marked in the search, and the quad is drawn once for each clip it finds, if that costs
// less than drawing it whole.
bool Painter::quadAroundClear(const Point (&corners)[4], const Texture& texture, const Rect& uv, std::uint32_t color) {
    // Where every texel a pixel's sample weighs is clear, a blend over or an added one leaves the pixel as it was.
    if (maskPass_ || (state_.blend != BlendMode::Normal && state_.blend != BlendMode::Add)) return false;
    const TextureBase& base = texture.base();
    const OpaqueCells* cells = base.isRenderTarget() ? nullptr : base.opaqueCells();
    Placement at;
    if (!cells || cells->clear.empty() || !placeUpright(corners, texture, uv, at)) return false;
    const double ax = at.ax, bx = at.bx, ay = at.ay, by = at.by;
    const int p0 = at.p0, p1 = at.p1, q0 = at.q0, q1 = at.q1;
    // A recorded cell takes in the ring of texels around it, so a sample up to half a texel past it weighs its
    // texels alone. The rasteriser may take a pixel's coordinates anywhere in it, up to half a pixel from its
    // centre: where that is more than half a texel, the cells beside a shown one are drawn too, and past a cell's
    // width the cut is not made.
    if (std::abs(ax) >= 32 || std::abs(ay) >= 32) return false;
    const int reachX = std::abs(ax) > 1 ? 1 : 0, reachY = std::abs(ay) > 1 ? 1 : 0;
    const double whole = double(p1 - p0) * double(q1 - q0);
    // Small quads are turned away before the cells are walked.
    if (whole < 4 * drawCallPrice) return false;

    // The cells under those pixels, in the screen's order, each a block of the pixels whose centres fall on it.
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    cellsUnder(ax * p0 + bx, ax * p1 + bx, cells->columns, firstColumn, lastColumn);
    cellsUnder(ay * q0 + by, ay * q1 + by, cells->rows, firstRow, lastRow);
    const int columns = lastColumn - firstColumn + 1, rows = lastRow - firstRow + 1;
    ClipSearch& search = *clearSearch_;
    search.reset(columns, rows);
    blockEdges(search.columnEdges(), columns, p0, p1, ax, bx, firstColumn, lastColumn);
    blockEdges(search.rowEdges(), rows, q0, q1, ay, by, firstRow, lastRow);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int cx = ax > 0 ? firstColumn + column : lastColumn - column;
            const int cy = ay > 0 ? firstRow + row : lastRow - row;
            bool shown = false;
            // A block is marked when its own cell or one within reach is not clear, so doubtful
            // blocks are drawn.
            for (int ny = std::max(firstRow, cy - reachY); ny <= std::min(lastRow, cy + reachY) && !shown; ++ny)
                for (int nx = std::max(firstColumn, cx - reachX); nx <= std::min(lastColumn, cx + reachX); ++nx)
                    shown = shown || !cells->clearAt(nx, ny);
            if (shown) search.show(column, row);
        }
    search.find(drawCallPrice, whole);
    // Each rectangle a call, and the batch that follows another.
    double cost = drawCallPrice * double(search.clipCount() + 1);
    for (int i = 0; i < search.clipCount(); ++i)
        cost += search.clip(i).width * search.clip(i).height;
    // Costs are in pixels. With a call at P and a quad of 10P, clips of 2P and 3P cost 3P + 5P =
    // 8P, under 11P, and the cut is made; two clips of 4P reach 11P and it is not.
    if (cost >= whole + drawCallPrice) return false;

    flush();
    // With no clips the loop draws nothing, and the quad still counts as dealt with.
    for (int i = 0; i < search.clipCount(); ++i) {
        setScissor(search.clip(i));
        pushQuad(corners, &texture, uv, color);
        flush();
    }
    setScissor(scissor_);
    return true;
}

void Painter::drawMesh(const MeshVertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                       std::size_t indexCount, std::uint32_t color, const Texture* texture) {
    if (vertexCount == 0 || indexCount == 0 || vertexCount > 65535) return;
    // All indices are checked before the batch is touched, so a mesh is refused whole and not left
    // half added.
    for (std::size_t i = 0; i < indexCount; ++i)
        if (indices[i] >= vertexCount) return;
    reserveBatch(texture ? &texture->base() : nullptr, vertexCount);
    const auto start = static_cast<std::uint16_t>(vertices_.size());
    const std::uint32_t c = premultiply(color);
    const Rect r = texture ? texture->uv() : Rect{0, 0, 1, 1};
    sampling_ = texture ? texture->sampling() : Sampling{};
    for (std::size_t i = 0; i < vertexCount; ++i)
        pushVertex(vertices[i].x, vertices[i].y, r.x + vertices[i].u * r.width, r.y + vertices[i].v * r.height, c);
    // Indices count from the mesh's first vertex and are moved to its place in the batch: with 8
    // vertices there already, index 2 becomes 10. reserveBatch keeps the sum within 16 bits.
    for (std::size_t i = 0; i < indexCount; ++i)
        indices_.push_back(static_cast<std::uint16_t>(start + indices[i]));
}

namespace {

/// The area of a triangle inside a rectangle: the triangle clipped edge by edge.
double areaInside(Point a, Point b, Point c, const Rect& r) {
    // Each of the four cuts adds at most one corner to a convex shape, so a triangle ends with 7
    // at most and 8 places suffice.
    std::array<Point, 8> poly{a, b, c}, next{};
    std::size_t count = 3;
    const auto clip = [&](auto inside, auto cross) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Point p = poly[i], q = poly[(i + 1) % count];
            const bool pin = inside(p), qin = inside(q);
            if (pin) next[out++] = p;
            // A crossing is worked out only when the ends lie on different sides, so the division
            // in it is not by zero.
            if (pin != qin) next[out++] = cross(p, q);
        }
        poly = next;
        count = out;
    };
    const auto atX = [](double x) {
        return [x](Point p, Point q) { return Point{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    const auto atY = [](double y) {
        return [y](Point p, Point q) { return Point{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    const double x0 = r.x, x1 = r.right(), y0 = r.y, y1 = r.bottom();
    clip([x0](Point p) { return p.x >= x0; }, atX(x0));
    clip([x1](Point p) { return p.x <= x1; }, atX(x1));
    clip([y0](Point p) { return p.y >= y0; }, atY(y0));
    clip([y1](Point p) { return p.y <= y1; }, atY(y1));
    // The shoelace sum, halved and without its sign, so either winding counts. The triangle (0,0),
    // (10,0), (0,10) cut at x 5 becomes (0,0), (5,0), (5,5), (0,10), with a sum of 75 and an area
    // of 37.5.
    double twice = 0;
    for (std::size_t i = 0; i < count; ++i)
        twice += poly[i].x * poly[(i + 1) % count].y - poly[(i + 1) % count].x * poly[i].y;
    return std::abs(twice) / 2;
}

} // namespace

void NullPainter::submit(std::span<const TextureBase* const> textures, BlendMode blend, const std::vector<Vertex>& v,
                         const std::vector<std::uint16_t>& indices, bool) {
    // Each version of a picture is taken as a renderer takes it, its opaque cells recorded, so that what is drawn
    // here is what a renderer's frame draws.
    for (const TextureBase* texture : textures)
        if (texture && !texture->isRenderTarget() && texture->uploadedVersion != texture->version()) {
            texture->recordOpaqueCells();
            // Marks the version as taken, so the cells are recorded again only after the picture
            // changes.
            texture->uploadedVersion = texture->version();
        }
    vertexCount_ += v.size();
    const double w = currentTarget().pixelWidth, h = currentTarget().pixelHeight;
    const Rect area = scissor_ ? scissor_->intersected({0, 0, w, h}) : Rect{0, 0, w, h};
    const auto at = [&](std::size_t i) { return Point{v[indices[i]].x, v[indices[i]].y}; };
    double filled = 0;
    // Triangles are counted one by one, so pixels covered twice count twice.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        filled += areaInside(at(i), at(i + 1), at(i + 2), area);
    pixelsFilled_ += filled;
    // Copies made with BlendMode::None count as filled but not as blended, which shows what
    // quadAroundOpaque saves.
    if (blend != BlendMode::None) pixelsBlended_ += filled;
}

void NullPainter::compositeLayer(const FragmentFilter&, const Rect& dest, double, BlendMode) {
    countDrawCall();
    const Rect area{0, 0, double(currentTarget().pixelWidth), double(currentTarget().pixelHeight)};
    // The rectangle is measured as two triangles that share a diagonal, each cut to the target, so
    // together they give its visible area.
    const double filled =
        areaInside({dest.x, dest.y}, {dest.right(), dest.y}, {dest.x, dest.bottom()}, area) +
        areaInside({dest.right(), dest.y}, {dest.right(), dest.bottom()}, {dest.x, dest.bottom()}, area);
    pixelsFilled_ += filled;
    pixelsBlended_ += filled;
}

} // namespace mrv
