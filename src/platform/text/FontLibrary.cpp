/*
 * Resolves font names to faces, finds other faces for missing characters, and measures and
 * rasterizes glyphs with FreeType. A name leads to a registered face or goes through fontconfig;
 * both ways end in Impl::open, which keeps the faces in one list, and a FaceId is an index into
 * it. Faces stay in the list until the library is destroyed, so ids and the caches keyed by them
 * remain valid. A face has one current size and one glyph slot, so setSize must come before a
 * sized load and the result must be copied out before the next one. Lookups fill caches without a
 * lock, so calls must not overlap.
 */
#include "platform/text/FontLibrary.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/text/Utf8.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <array>
#include <cmath>
#include <map>
#include <strings.h>
#include <tuple>

namespace mrv {

namespace {

constexpr std::string_view owner = "FontLibrary";

/// Sized entries a face keeps before it starts them afresh: every window size brings sizes of its own, and a
/// window resized again and again would otherwise grow the caches without end.
constexpr std::size_t kMaxSizedEntries = 16384;

/// Pixel sizes are kept in a sane range: FreeType refuses 0 and huge sizes only waste memory.
double clampPixels(double px) {
    // Written as a negation so that NaN, for which every comparison is false, also ends up as 1.
    if (!(px > 1.0)) return 1.0;
    return px > 512.0 ? 512.0 : px;
}

// Gives the slot in a four-variant array: regular 0, italic 1, bold 2, bold italic 3.
int variantIndex(GlyphStyle s) { return (s.bold ? 2 : 0) + (s.italic ? 1 : 0); }

std::string trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return std::string(s);
}

/// The fontconfig family for the runtime's generic device-font names.
std::string genericFamily(const std::string& name) {
    if (name == "_sans") return "sans-serif";
    if (name == "_serif") return "serif";
    if (name == "_typewriter") return "monospace";
    return name;
}

struct FcPatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

} // namespace

// Owns the library handles, the open faces and the lookup caches. Either library may fail to
// start; its handle is then null, and open or match gives nullopt.
struct FontLibrary::Impl {
    // One opened font and what has been measured from it. Moving a Face just passes the raw `ft`
    // pointer along, so the struct does not free it; ~Impl does.
    struct Face {
        FT_Face ft = nullptr;
        std::string path;
        int index = 0;
        std::string family;
        bool bold = false;
        bool italic = false;
        int weight = FC_WEIGHT_REGULAR; ///< fontconfig weight, used to pick fallback faces alike
        // The clamped pixel size last set on `ft`, 0 before the first; setSize skips FreeType when
        // it is unchanged.
        double size = 0;
        std::map<char32_t, std::uint32_t> glyphIndices;
        // Sizes in the keys are pixels times 64, rounded, so 12.5 px is 800. The bool is synthetic
        // bold, which widens the advance.
        std::map<std::tuple<char32_t, std::int64_t, bool>, double> advances;
        std::map<std::int64_t, FaceMetrics> metrics;
    };

    FT_Library ft = nullptr;
    FcConfig* fc = nullptr;
    // Opening a face may reallocate this list, so a pointer from get() must not be used after a
    // call that can reach open().
    std::vector<Face> faces;
    // Slots follow variantIndex; -1 marks a variant that is not registered.
    std::map<std::string, std::array<FaceId, 4>, std::less<>> registered;
    // Keyed by the whole name list as asked for, plus the style.
    std::map<std::pair<std::string, int>, Resolved, std::less<>> deviceCache;
    std::map<std::tuple<FaceId, char32_t, int>, FaceId> fallbackCache;

    Impl() {
        if (FT_Init_FreeType(&ft) != 0) {
            log(owner, "FreeType could not start");
            ft = nullptr;
        }
        fc = FcInitLoadConfigAndFonts();
    }

    ~Impl() {
        // Faces go first: FT_Done_FreeType also frees faces that are still open, and FT_Done_Face
        // would then touch freed memory.
        for (auto& f : faces)
            if (f.ft) FT_Done_Face(f.ft);
        if (ft) FT_Done_FreeType(ft);
        if (fc) FcConfigDestroy(fc);
    }

    std::optional<FaceId> open(const std::string& path, int index) {
        // The same path and index give the same id, so a font reached through several names is
        // opened once and shares its caches.
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i].path == path && faces[i].index == index) return static_cast<FaceId>(i);
        if (!ft) return std::nullopt;
        FT_Face face = nullptr;
        if (FT_New_Face(ft, path.c_str(), index, &face) != 0 || !face) {
            log(owner, "Cannot open font file {}", path);
            return std::nullopt;
        }
        // metrics() divides by units_per_EM, which has a meaning for scalable faces only.
        if (!FT_IS_SCALABLE(face)) {
            log(owner, "Font file {} is not a vector font", path);
            FT_Done_Face(face);
            return std::nullopt;
        }
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        Face f;
        f.ft = face;
        f.path = path;
        f.index = index;
        f.family = face->family_name ? face->family_name : "";
        f.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
        f.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        // The OS/2 weight is finer than the bold flag: class 600 becomes demibold whatever the
        // flag says. The flag decides when the table is absent or holds 0.
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->usWeightClass > 0)
            f.weight = FcWeightFromOpenType(os2->usWeightClass);
        else
            f.weight = f.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
        faces.push_back(std::move(f));
        return static_cast<FaceId>(faces.size() - 1);
    }

    // An id out of range, -1 included, gives null, so the public methods accept the face of a
    // failed resolve.
    Face* get(FaceId id) {
        if (id < 0 || static_cast<std::size_t>(id) >= faces.size()) return nullptr;
        return &faces[static_cast<std::size_t>(id)];
    }

    bool setSize(Face& f, double px) {
        px = clampPixels(px);
        if (f.size == px) return true;
        // FreeType takes 1/64 points, and at 72 dpi a point is a pixel: 12.5 px is passed as 800.
        // `size` is updated after success, so a refused size is tried again next time.
        if (FT_Set_Char_Size(f.ft, 0, toInt32(std::round(px * 64.0)), 72, 72) != 0) return false;
        f.size = px;
        return true;
    }

    /// Runs a fontconfig match; returns the face file and whether its family is the one asked for.
    struct Match {
        FaceId face = -1;
        bool exactFamily = false;
        bool bold = false;
        bool italic = false;
    };
    std::optional<Match> match(const std::string& family, int weight, bool italic, std::optional<char32_t> need) {
        if (!fc) return std::nullopt;
        PatternPtr pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
        FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
        FcCharSet* charset = nullptr;
        if (need) {
            charset = FcCharSetCreate();
            FcCharSetAddChar(charset, static_cast<FcChar32>(*need));
            FcPatternAddCharSet(pattern.get(), FC_CHARSET, charset);
        }
        // Both substitutions must come before matching: the first applies the configured rules and
        // aliases, the second fills in the properties still unset.
        FcConfigSubstitute(fc, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        std::optional<Match> found;
        if (need) {
            // A sorted list, because the best match by family and weight may still lack the character.
            FcFontSet* set = FcFontSort(fc, pattern.get(), FcTrue, nullptr, &result);
            // Candidates come best first. The loop ends at the first one that has the character
            // and whose file opens; otherwise `found` stays empty and the next is tried.
            for (int i = 0; set && i < set->nfont && !found; ++i) {
                FcCharSet* cs = nullptr;
                if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch ||
                    !FcCharSetHasChar(cs, static_cast<FcChar32>(*need)))
                    continue;
                PatternPtr rendered(FcFontRenderPrepare(fc, pattern.get(), set->fonts[i]));
                found = fromPattern(rendered.get(), family);
            }
            if (set) FcFontSetDestroy(set);
        } else {
            PatternPtr matched(FcFontMatch(fc, pattern.get(), &result));
            if (matched) found = fromPattern(matched.get(), family);
        }
        // The pattern holds its own reference to the set, so this one is released separately.
        if (charset) FcCharSetDestroy(charset);
        return found;
    }

    std::optional<Match> fromPattern(FcPattern* p, const std::string& family) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
        FcPatternGetInteger(p, FC_INDEX, 0, &index);
        auto id = open(reinterpret_cast<const char*>(file), index);
        if (!id) return std::nullopt;
        Match m;
        m.face = *id;
        FcChar8* fam = nullptr;
        // A font can carry several family names, and a match with any of them, ignoring case,
        // counts. Fontconfig offers a near font for an unknown family, so this flag tells a real
        // hit from a substitute.
        for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
            if (strcasecmp(reinterpret_cast<const char*>(fam), family.c_str()) == 0) m.exactFamily = true;
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(p, FC_SLANT, 0, &slant);
        // Demibold counts as bold and oblique as italic, so such faces are not emboldened or
        // slanted a second time.
        m.bold = weight >= FC_WEIGHT_DEMIBOLD;
        m.italic = slant != FC_SLANT_ROMAN;
        return m;
    }

    Resolved resolveRegistered(const std::array<FaceId, 4>& v, GlyphStyle style) {
        // The closest registered variant; whatever style it lacks is synthesised.
        const GlyphStyle order[] = {style,         {style.bold, false}, {false, style.italic}, {false, false},
                                    {true, false}, {false, true},       {true, true}};
        // With regular and bold registered, a request for bold italic finds slot 3 empty, takes
        // bold from slot 2 and asks for synthetic italic. With bold alone registered, plain text
        // gets the bold face, since a style cannot be taken away.
        for (GlyphStyle s : order) {
            FaceId id = v[static_cast<std::size_t>(variantIndex(s))];
            if (id < 0) continue;
            return {id, {style.bold && !s.bold, style.italic && !s.italic}};
        }
        return {};
    }

    // Tries the comma-separated entries from left to right until one gives a face. An entry may be
    // a registered name, a generic name or an installed family.
    Resolved resolveDevice(const std::string& list, GlyphStyle style) {
        auto key = std::make_pair(list, variantIndex(style));
        if (auto it = deviceCache.find(key); it != deviceCache.end()) return it->second;
        Resolved r;
        std::string_view rest = list;
        while (r.face < 0 && !rest.empty()) {
            auto comma = rest.find(',');
            std::string entry = trim(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            if (entry.empty()) continue;
            if (auto reg = registered.find(entry); reg != registered.end()) {
                r = resolveRegistered(reg->second, style);
                continue;
            }
            std::string family = genericFamily(entry);
            bool generic = family != entry;
            auto m = match(family, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, style.italic, std::nullopt);
            // A plain name must match exactly, or the next entry gets its turn. A generic name
            // such as _serif is an alias, so the family found for it normally has another name and
            // is accepted as it is.
            if (m && (m->exactFamily || generic)) r = {m->face, {style.bold && !m->bold, style.italic && !m->italic}};
        }
        if (r.face < 0) {
            // Nothing in the list is installed: the generic sans-serif face draws it.
            if (auto m =
                    match("sans-serif", style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, style.italic, std::nullopt))
                r = {m->face, {style.bold && !m->bold, style.italic && !m->italic}};
        }
        // A list that gave no face is stored too, so fontconfig is not asked again until a
        // registration clears the cache.
        deviceCache.emplace(key, r);
        return r;
    }

    // Index 0 means the face lacks the character; it is cached like the others, and callers
    // compare with 0.
    std::uint32_t glyphIndex(Face& f, char32_t c) {
        auto it = f.glyphIndices.find(c);
        if (it != f.glyphIndices.end()) return it->second;
        auto idx = static_cast<std::uint32_t>(FT_Get_Char_Index(f.ft, static_cast<FT_ULong>(c)));
        f.glyphIndices.emplace(c, idx);
        return idx;
    }
};

FontLibrary::FontLibrary()
    : impl_(std::make_unique<Impl>()) {}

FontLibrary::~FontLibrary() = default;

// The file is opened first, so a failure leaves earlier registrations alone. Registering the same
// name and variant again replaces that slot and keeps the other three.
bool FontLibrary::registerFile(const std::string& name, const std::string& path, GlyphStyle variant) {
    auto id = impl_->open(path, 0);
    if (!id) return false;
    auto [it, added] = impl_->registered.try_emplace(name, std::array<FaceId, 4>{-1, -1, -1, -1});
    it->second[static_cast<std::size_t>(variantIndex(variant))] = *id;
    // A cached name list may contain this name and have been resolved without it.
    impl_->deviceCache.clear();
    return true;
}

bool FontLibrary::registerInstalled(const std::string& name, const std::string& pattern, GlyphStyle variant) {
    if (!impl_->fc) return false;
    PatternPtr p(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!p) return false;
    FcChar8* family = nullptr;
    if (FcPatternGetString(p.get(), FC_FAMILY, 0, &family) != FcResultMatch) return false;
    // Copied before the substitutions, because `family` points into the pattern that they change
    // and other families may be added to it.
    std::string wanted = reinterpret_cast<const char*>(family);
    FcConfigSubstitute(impl_->fc, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    FcResult result = FcResultNoMatch;
    PatternPtr matched(FcFontMatch(impl_->fc, p.get(), &result));
    if (!matched) return false;
    auto m = impl_->fromPattern(matched.get(), wanted);
    if (!m || !m->exactFamily) {
        log(owner, "No installed font matches {}", pattern);
        return false;
    }
    auto [it, added] = impl_->registered.try_emplace(name, std::array<FaceId, 4>{-1, -1, -1, -1});
    it->second[static_cast<std::size_t>(variantIndex(variant))] = m->face;
    impl_->deviceCache.clear();
    return true;
}

bool FontLibrary::isRegistered(std::string_view name) const { return impl_->registered.contains(name); }

FontLibrary::Resolved FontLibrary::resolve(std::string_view name, GlyphStyle style) {
    // The full name is looked up before any splitting, so a registered name may itself contain a
    // comma.
    if (auto it = impl_->registered.find(name); it != impl_->registered.end())
        return impl_->resolveRegistered(it->second, style);
    return impl_->resolveDevice(std::string(name), style);
}

bool FontLibrary::hasGlyphs(std::string_view name, std::string_view text) {
    auto it = impl_->registered.find(name);
    if (it == impl_->registered.end()) return false;
    // Tests the face used for the regular style, without fallback faces. Control characters such
    // as newline need no glyph, and empty text passes for a registered name.
    FaceId face = impl_->resolveRegistered(it->second, {}).face;
    for (char32_t c : decodeUtf8(text))
        if (c >= 0x20 && !hasChar(face, c)) return false;
    return true;
}

bool FontLibrary::hasChar(FaceId face, char32_t c) {
    auto* f = impl_->get(face);
    return f && impl_->glyphIndex(*f, c) != 0;
}

FaceId FontLibrary::faceFor(FaceId primary, char32_t c, GlyphStyle style) {
    auto* f = impl_->get(primary);
    if (!f) return primary;
    if (impl_->glyphIndex(*f, c) != 0) return primary;
    auto key = std::make_tuple(primary, c, variantIndex(style));
    if (auto it = impl_->fallbackCache.find(key); it != impl_->fallbackCache.end()) return it->second;
    // The fallback should look like the primary face: a black face (210) asked for bold (200)
    // stays at 210, and an italic face gets an italic fallback.
    int weight = style.bold ? std::max(f->weight, static_cast<int>(FC_WEIGHT_BOLD)) : f->weight;
    bool italic = style.italic || f->italic;
    FaceId chosen = primary;
    // match() may open a face and move the list, so `f` must not be used from here on. hasChar
    // confirms that the opened face really maps the character.
    if (auto m = impl_->match("sans-serif", weight, italic, c); m && hasChar(m->face, c)) chosen = m->face;
    // A failed search is stored as the primary face, which spares a repeated fontconfig sort for
    // the same character.
    impl_->fallbackCache.emplace(key, chosen);
    return chosen;
}

FaceMetrics FontLibrary::metrics(FaceId face, double pixelSize) {
    auto* f = impl_->get(face);
    if (!f) return {};
    pixelSize = clampPixels(pixelSize);
    auto key = static_cast<std::int64_t>(std::llround(pixelSize * 64.0));
    if (auto it = f->metrics.find(key); it != f->metrics.end()) return it->second;
    // Design units scaled by hand: the sized metrics of FreeType are rounded to whole pixels.
    double scale = pixelSize / static_cast<double>(f->ft->units_per_EM);
    FaceMetrics m;
    m.ascender = f->ft->ascender * scale;
    // FreeType's descender is negative below the baseline, so the sign is turned. With 1000 units
    // per em, ascender 800, descender -200 and height 900, 20 px gives 16 and 4, and the line
    // height is raised from 18 to 20 so that lines do not overlap.
    m.descender = -f->ft->descender * scale;
    m.lineHeight = std::max(f->ft->height * scale, m.ascender + m.descender);
    if (f->metrics.size() >= kMaxSizedEntries) f->metrics.clear();
    f->metrics.emplace(key, m);
    return m;
}

double FontLibrary::advance(FaceId face, char32_t c, double pixelSize, GlyphStyle synthetic) {
    auto* f = impl_->get(face);
    if (!f) return 0;
    pixelSize = clampPixels(pixelSize);
    // Synthetic italic is left out of the key because it does not change the advance computed
    // here.
    auto key = std::make_tuple(c, static_cast<std::int64_t>(std::llround(pixelSize * 64.0)), synthetic.bold);
    if (auto it = f->advances.find(key); it != f->advances.end()) return it->second;
    double adv = 0;
    if (impl_->setSize(*f, pixelSize) &&
        FT_Load_Glyph(f->ft, impl_->glyphIndex(*f, c), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        // linearHoriAdvance is in 1/65536 pixel and unhinted, so fractions survive: 688128 is 10.5
        // px. Synthetic bold adds 1/24 of the size, the same amount by which rasterize thickens
        // the outline. A glyph that fails to load is cached with advance 0.
        adv = static_cast<double>(f->ft->glyph->linearHoriAdvance) / 65536.0;
        if (synthetic.bold) adv += pixelSize / 24.0;
    }
    if (f->advances.size() >= kMaxSizedEntries) f->advances.clear();
    f->advances.emplace(key, adv);
    return adv;
}

double FontLibrary::kerning(FaceId face, char32_t left, char32_t right, double pixelSize) {
    auto* f = impl_->get(face);
    if (!f || !FT_HAS_KERNING(f->ft) || !impl_->setSize(*f, pixelSize)) return 0;
    FT_Vector k{};
    // Kerning is scaled to the face's current size, hence setSize above. Unfitted values keep
    // fractions of a pixel: -32 becomes -0.5.
    if (FT_Get_Kerning(f->ft, impl_->glyphIndex(*f, left), impl_->glyphIndex(*f, right), FT_KERNING_UNFITTED, &k) != 0)
        return 0;
    return static_cast<double>(k.x) / 64.0;
}

std::uint32_t FontLibrary::glyphIndex(FaceId face, char32_t c) {
    auto* f = impl_->get(face);
    return f ? impl_->glyphIndex(*f, c) : 0;
}

// The index must come from glyphIndex for the same face, as indices differ between fonts.
std::optional<GlyphBitmap> FontLibrary::rasterize(FaceId face, std::uint32_t glyphIndex, double pixelSize,
                                                  GlyphStyle synthetic) {
    auto* f = impl_->get(face);
    if (!f || !impl_->setSize(*f, pixelSize)) return std::nullopt;
    // Light hinting sharpens small UI text vertically and keeps the unhinted advances.
    if (FT_Load_Glyph(f->ft, glyphIndex, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    FT_GlyphSlot slot = f->ft->glyph;
    // Slant and weight change the outline, so they must be applied before FT_Render_Glyph turns it
    // into a bitmap. At 24 px the bold strength is 64 units, one pixel.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (synthetic.italic) FT_GlyphSlot_Oblique(slot);
        if (synthetic.bold)
            FT_Outline_Embolden(&slot->outline, toInt32(std::round(clampPixels(pixelSize) * 64.0 / 24.0)));
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& bm = slot->bitmap;
    GlyphBitmap out;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    // `left` runs from the pen to the bitmap's left edge, `top` from the baseline up to its top
    // row.
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // FreeType's rows may be padded, so they are stepped by pitch and packed to the plain
        // width. A space has no rows, and its result is an empty bitmap, not nullopt.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::copy(row, row + out.width, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

GlyphStyle FontLibrary::faceStyle(FaceId face) {
    auto* f = impl_->get(face);
    // Goes by weight and not by the bold flag, with the same demibold limit as fromPattern.
    return f ? GlyphStyle{f->weight >= FC_WEIGHT_DEMIBOLD, f->italic} : GlyphStyle{};
}

} // namespace mrv
