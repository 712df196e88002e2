/*
 * Turns styled runs into positioned quads in four steps: characters become measured items, items
 * are cut into lines, lines that are too long or too many get an ellipsis, and what remains is
 * aligned and emitted. A bitmap font registered under the format's name takes over the whole text;
 * otherwise faces come from the font library and pictures from the atlas. Work is done in layout
 * units and divided back to points at the end. Because placing glyphs can restart the atlas, a
 * vector layout may be run twice and carries the generation it belongs to.
 */
#include "platform/text/TextEngine.hpp"

#include <cmath>

namespace mrv {

namespace {

constexpr char32_t ellipsisChar = U'\u2026';

// The no-break space is left out, so a line neither breaks after it nor drops it from its measured
// width.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
bool breaksAfter(char32_t c) { return isSpace(c) || c == U'-' || c == U'\u2014' || c == U'\u2013'; }

/// One character ready to place: its face (vector) or picture (bitmap), look and advance in layout units.
struct Item {
    // A newline item keeps the defaults here, with no face, bitmap or advance; it only marks where
    // a line ends.
    char32_t c = 0;
    FaceId face = -1;
    GlyphStyle synthetic;
    const BitmapGlyph* bitmap = nullptr;
    double advance = 0;
    double kernBefore = 0;
    std::uint32_t color = 0;
};

struct Line {
    std::vector<Item> items;
    double width = 0; ///< without trailing spaces
};

// Measures items from begin up to end without trailing spaces, and ignores the first item's
// kerning because nothing stands before it on the line.
double lineWidth(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    while (end > begin && isSpace(items[end - 1].c))
        --end;
    double w = 0;
    for (std::size_t i = begin; i < end; ++i)
        w += (i > begin ? items[i].kernBefore : 0) + items[i].advance;
    return w;
}

Line makeLine(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    Line line;
    line.items.assign(items.begin() + static_cast<std::ptrdiff_t>(begin),
                      items.begin() + static_cast<std::ptrdiff_t>(end));
    // The first item was kerned against a character that now sits on the previous line.
    if (!line.items.empty()) line.items.front().kernBefore = 0;
    line.width = lineWidth(line.items, 0, line.items.size());
    return line;
}

} // namespace

// The atlas keeps a reference to the font library, so the library must stay declared before it and
// be built first.
TextEngine::TextEngine()
    : atlas_(fonts_) {}

TextEngine& TextEngine::shared() {
    static TextEngine engine;
    return engine;
}

void TextEngine::addBitmapFont(std::shared_ptr<const BitmapFont> font) {
    if (!font) return;
    // A font added under a name already in use replaces the old one; layouts made with the old
    // font keep it alive through their shared pointer.
    std::erase_if(bitmapFonts_, [&](const auto& f) { return f->name() == font->name(); });
    bitmapFonts_.push_back(std::move(font));
}

std::shared_ptr<const BitmapFont> TextEngine::bitmapFont(std::string_view name) const {
    for (const auto& f : bitmapFonts_)
        if (f->name() == name) return f;
    return nullptr;
}

TextLayout TextEngine::layout(const std::vector<TextRun>& runs, const TextFormat& format, const TextBox& box) {
    // Rasterising may fill the atlas and start it over, which voids the glyphs placed before; one
    // more pass then lays the whole text out in the fresh atlas.
    auto before = atlas_.generation();
    TextLayout out = layoutOnce(runs, format, box);
    // Bitmap text takes nothing from the atlas, so it never needs the second pass.
    if (atlas_.generation() != before && !out.bitmapFont) out = layoutOnce(runs, format, box);
    return out;
}

TextLayout TextEngine::layoutOnce(const std::vector<TextRun>& runs, const TextFormat& format, const TextBox& box) {
    TextLayout out;
    out.bitmapFont = bitmapFont(format.font);
    const BitmapFont* bmp = out.bitmapFont.get();
    // A zero, negative or non-finite scale would spoil every division by the unit below, so it
    // falls back to 1.
    const double ppp = box.pixelsPerPoint > 0 && std::isfinite(box.pixelsPerPoint) ? box.pixelsPerPoint : 1.0;
    const double size = std::isfinite(format.size) && format.size > 0 ? format.size : 12.0;
    // Layout units: device pixels for vector text, points scaled from the page for bitmap text.
    const double unit = bmp ? 1.0 : ppp;
    // The size that vector glyphs are measured and rasterised at: 12 points at 2 pixels per point
    // gives 24.
    const double px = size * ppp;
    const double bmpScale = bmp ? size / bmp->size() : 1.0;

    FaceId primary = -1;
    FaceMetrics metrics;
    double lineHeight = 0;
    double ascender = 0;
    if (bmp) {
        lineHeight = bmp->lineHeight() * bmpScale;
        ascender = bmp->base() * bmpScale;
    } else {
        // Line height and ascender come from the format's own style, so a bold or fallback run
        // doesn't change the line spacing.
        auto r = fonts_.resolve(format.font, {format.bold, format.italic});
        primary = r.face;
        metrics = fonts_.metrics(primary, px);
        lineHeight = metrics.lineHeight;
        ascender = metrics.ascender;
    }
    lineHeight += format.leading * unit;
    const double spacing = format.letterSpacing * unit;

    // 1. Characters to items.
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        FaceId runFace = primary;
        GlyphStyle runSynthetic;
        if (!bmp) {
            auto r = fonts_.resolve(format.font, {run.bold, run.italic});
            runFace = r.face;
            runSynthetic = r.synthetic;
        }
        for (char32_t c : run.text) {
            // Dropping carriage returns makes "\r\n" count as one line break.
            if (c == U'\r') continue;
            Item it;
            it.c = c == U'\t' ? U' ' : c;
            it.color = run.color;
            if (c == U'\n') {
                items.push_back(it);
                continue;
            }
            if (bmp) {
                it.bitmap = bmp->glyph(it.c);
                if (!it.bitmap && it.c == U'\u00A0') it.bitmap = bmp->glyph(U' ');
                if (!it.bitmap) continue; // a bitmap font draws only what it has
                it.advance = it.bitmap->advance * bmpScale + spacing;
                // A preceding newline has no bitmap, so no kerning reaches across a line break.
                if (!items.empty() && items.back().bitmap)
                    it.kernBefore = bmp->kerning(items.back().c, it.c) * bmpScale;
            } else {
                it.face = fonts_.faceFor(runFace, it.c, {run.bold, run.italic});
                if (it.face == runFace) {
                    it.synthetic = runSynthetic;
                } else {
                    // The fallback face may already be bold or italic; only the styles it lacks
                    // are synthesised, so that none is applied twice.
                    GlyphStyle has = fonts_.faceStyle(it.face);
                    it.synthetic = {run.bold && !has.bold, run.italic && !has.italic};
                }
                it.advance = fonts_.advance(it.face, it.c, px, it.synthetic) + spacing;
                // Kerning pairs exist only within one face, so a change of face between two
                // characters leaves the gap unkerned.
                if (!items.empty() && items.back().face == it.face)
                    it.kernBefore = fonts_.kerning(it.face, items.back().c, it.c, px);
            }
            items.push_back(it);
        }
    }

    // 2. Lines.
    std::optional<double> limit = box.width;
    // When both are given the tighter one wins: a width of 200 with a maximum of 150 wraps at 150.
    // Alignment further down uses the width alone.
    if (box.maxWidth) limit = limit ? std::min(*limit, *box.maxWidth) : *box.maxWidth;
    std::optional<double> limitUnits;
    if (limit) limitUnits = std::max(0.0, *limit) * unit;
    std::vector<Line> lines;
    std::size_t start = 0;
    // Index of the first item after the latest break opportunity; equal to start while the current
    // line has none.
    std::size_t lastBreak = 0;
    double x = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.c == U'\n') {
            lines.push_back(makeLine(items, start, i));
            start = i + 1;
            lastBreak = start;
            x = 0;
            continue;
        }
        double w = (i > start ? it.kernBefore : 0) + it.advance;
        // Spaces never trigger a wrap, so they may hang past the limit, where the line's width
        // ignores them. Requiring i > start gives each wrapped line at least one item, even when a
        // single glyph is wider than the limit. The 0.01 absorbs floating-point error in text that
        // fits exactly.
        if (box.wordWrap && limitUnits && i > start && !isSpace(it.c) && x + w > *limitUnits + 0.01) {
            // With no break opportunity on the line, the word itself is cut before the current
            // item.
            std::size_t end = lastBreak > start ? lastBreak : i;
            lines.push_back(makeLine(items, start, end));
            start = end;
            // Spaces at the break are not carried to the start of the next line.
            while (start < i && isSpace(items[start].c))
                ++start;
            lastBreak = start;
            x = 0;
            // The part of the word already passed moves to the new line and is measured again.
            // With a limit of 100, if "two" in "one two" overflows at its "o", "one " is closed
            // and x restarts as the width of "tw".
            for (std::size_t k = start; k < i; ++k)
                x += (k > start ? items[k].kernBefore : 0) + items[k].advance;
            w = (i > start ? it.kernBefore : 0) + it.advance;
        }
        x += w;
        // The break lies behind the character, so a hyphen or dash stays at the end of its line.
        if (breaksAfter(it.c)) lastBreak = i + 1;
    }
    // Added unconditionally, so empty text still has one line and a line's height, and a final
    // newline yields an empty last line.
    lines.push_back(makeLine(items, start, items.size()));

    // 3. Ellipsis: a line wider than the limit, or the last line that fits the height when wrapping.
    auto ellipsisItems = [&](std::uint32_t color) {
        std::vector<Item> e;
        auto add = [&](char32_t c) {
            Item it;
            it.c = c;
            it.color = color;
            if (bmp) {
                it.bitmap = bmp->glyph(c);
                if (!it.bitmap) return false;
                it.advance = it.bitmap->advance * bmpScale + spacing;
            } else {
                if (!fonts_.hasChar(primary, c)) return false;
                it.face = primary;
                it.advance = fonts_.advance(primary, c, px, {}) + spacing;
            }
            e.push_back(it);
            return true;
        };
        // A font without the ellipsis character gets three full stops instead, and a bitmap font
        // that lacks those too gets an empty tail.
        if (!add(ellipsisChar)) {
            e.clear();
            for (int k = 0; k < 3; ++k)
                add(U'.');
        }
        return e;
    };
    auto truncate = [&](Line& line, bool force) {
        // Force is for text cut by height: the last line kept may fit the width and must still
        // show that more followed.
        if (!limitUnits || (!force && line.width <= *limitUnits + 0.01)) return;
        // Taken before items are removed, so the ellipsis has the colour of the line's original
        // last character.
        std::uint32_t color = line.items.empty() ? format.color : line.items.back().color;
        auto tail = ellipsisItems(color);
        double tailWidth = lineWidth(tail, 0, tail.size());
        // Items go until line and tail fit together, and then trailing spaces go too, so the
        // ellipsis follows a visible character. In a very narrow box the line can empty out and
        // leave the tail alone.
        while (!line.items.empty() && (lineWidth(line.items, 0, line.items.size()) + tailWidth > *limitUnits + 0.01 ||
                                       isSpace(line.items.back().c)))
            line.items.pop_back();
        line.items.insert(line.items.end(), tail.begin(), tail.end());
        line.width = lineWidth(line.items, 0, line.items.size());
        out.truncated = true;
    };
    if (box.ellipsis && box.wordWrap && box.height && lineHeight > 0) {
        // A height of 50 with lines of 20 gives 2.5, so two lines are kept; at least one stays
        // however low the box is.
        auto fit = static_cast<std::size_t>(std::max(1.0, std::floor((*box.height * unit + 0.01) / lineHeight)));
        if (lines.size() > fit) {
            lines.resize(fit);
            truncate(lines.back(), true);
        }
    }
    if (box.ellipsis && !box.wordWrap)
        for (Line& line : lines)
            truncate(line, false);

    // 4. Placement.
    double textWidth = 0;
    for (const Line& line : lines)
        textWidth = std::max(textWidth, line.width);
    const double textHeight = lineHeight * static_cast<double>(lines.size());
    out.textWidth = textWidth / unit;
    out.textHeight = textHeight / unit;
    out.lineCount = static_cast<int>(lines.size());
    // Without a set width the widest line serves as the box, so shorter lines are still aligned
    // against it.
    const double boxWidth = box.width ? *box.width * unit : textWidth;
    const double boxHeight = box.height ? *box.height * unit : textHeight;
    double top = (boxHeight - textHeight) * alignFactor(format.verticalAlign);
    // Vector text starts on whole device pixels, which keeps glyphs sharp; bitmap text is scaled
    // anyway and keeps its fraction.
    if (!bmp) top = std::round(top);
    // Held as a double so that the texture coordinates below don't become integer divisions: x 512
    // on a 1024 page gives 0.5.
    const double pageSize = atlas_.pageSize();
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        double pen = (boxWidth - line.width) * alignFactor(format.horizontalAlign);
        if (!bmp) pen = std::round(pen);
        const double lineTop = top + lineHeight * static_cast<double>(li);
        const double baseline = bmp ? lineTop + ascender : std::round(lineTop + ascender);
        for (std::size_t i = 0; i < line.items.size(); ++i) {
            const Item& it = line.items[i];
            if (i > 0) pen += it.kernBefore;
            if (bmp) {
                const BitmapGlyph& g = *it.bitmap;
                if (g.width > 0 && g.height > 0) {
                    GlyphQuad q;
                    q.page = g.page;
                    q.x = pen + g.offsetX * bmpScale;
                    q.y = lineTop + g.offsetY * bmpScale;
                    q.width = g.width * bmpScale;
                    q.height = g.height * bmpScale;
                    q.u0 = g.x / bmp->pageWidth();
                    q.v0 = g.y / bmp->pageHeight();
                    q.u1 = (g.x + g.width) / bmp->pageWidth();
                    q.v1 = (g.y + g.height) / bmp->pageHeight();
                    out.quads.push_back(q);
                }
            } else if (!isSpace(it.c)) {
                // The atlas entry is copied into the quad at once, because the next call may
                // restart the atlas and void the pointer.
                const AtlasGlyph* g = atlas_.glyph(it.face, fonts_.glyphIndex(it.face, it.c), px, it.synthetic);
                if (g && g->width > 0 && g->height > 0) {
                    GlyphQuad q;
                    q.page = g->page;
                    // Only the drawn position is rounded; the pen keeps its fraction, so rounding
                    // errors don't add up along the line. A pen at 10.4 with left 1 lands on pixel
                    // 11, which is 5.5 points at 2 pixels per point.
                    q.x = (std::round(pen) + g->left) / unit;
                    q.y = (baseline - g->top) / unit;
                    q.width = g->width / unit;
                    q.height = g->height / unit;
                    q.u0 = g->x / pageSize;
                    q.v0 = g->y / pageSize;
                    q.u1 = (g->x + g->width) / pageSize;
                    q.v1 = (g->y + g->height) / pageSize;
                    // Run colours carry no alpha, so it is set to opaque here. Bitmap quads keep
                    // the default white, which leaves their own colours as they are.
                    q.color = 0xFF000000u | (it.color & 0xFFFFFFu);
                    out.quads.push_back(q);
                }
            }
            pen += it.advance;
        }
    }
    // Read after the last glyph was fetched, so a caller can compare it with the atlas later and
    // lay the text out again when they differ.
    out.atlasGeneration = atlas_.generation();
    return out;
}

} // namespace mrv
