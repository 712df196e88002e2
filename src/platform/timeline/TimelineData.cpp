/*
 * Turns an animation bundle into checked plain data, or throws TimelineError at the first thing
 * that does not fit. The zip entry point only supplies a file reader; parseTimelineFiles() does
 * the work in a fixed order: library header, atlases, images, movies, nesting. Atlas regions are
 * collected by texture name and used up when images are read. Images and movies share one
 * numbering of symbols, and keys hold those numbers instead of names. Code that uses the result
 * can therefore index atlases, images, movies and symbols without checking the numbers again.
 */
#include "platform/timeline/TimelineData.hpp"

#include "platform/data/Json.hpp"
#include "platform/data/Numbers.hpp"

#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <pugixml.hpp>
#include <zip.h>

namespace mrv {
namespace {

constexpr int kMaxFrames = 100000;
constexpr double kDegrees = std::numbers::pi / 180.0;

// Never returns, which is why callers may use a pointer or optional right after testing it with
// fail().
[[noreturn]] void fail(const std::string& text) { throw TimelineError("Bad animation bundle: " + text); }

std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Width and height from a PNG's header, so that atlas regions can be checked without decoding.
std::pair<int, int> pngSize(const std::vector<std::uint8_t>& png, const std::string& file) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach exactly to the end of the height, which be32() reads from bytes 20 to 23.
    if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin()))
        fail(file + " is not a PNG image");
    auto be32 = [&](std::size_t at) {
        // Big-endian: the bytes 0, 0, 4, 0 give 1024. Each byte is widened to unsigned first, so
        // that shifting the top one cannot overflow a signed int.
        return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) | (std::uint32_t(png[at + 2]) << 8) |
               std::uint32_t(png[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) fail(file + " has an unusable size");
    return {static_cast<int>(w), static_cast<int>(h)};
}

// Where a named texture lies: the index of its page in data.atlases and its rectangle in pixels.
// Needed only while parsing; images copy the values.
struct AtlasRegion {
    int atlas = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

void readAtlas(const TimelineFileReader& readFile, const std::string& xmlFile, TimelineLibraryData& data,
               std::unordered_map<std::string, AtlasRegion>& regions) {
    const auto xml = readFile(xmlFile);
    if (!xml) fail("missing atlas " + xmlFile);
    pugi::xml_document doc;
    if (!doc.load_buffer(xml->data(), xml->size())) fail("atlas " + xmlFile + " is not XML");
    const pugi::xml_node root = doc.child("atlas");
    if (!root) fail("atlas " + xmlFile + " has no atlas element");
    TimelineAtlasPage page;
    page.file = root.attribute("image").as_string();
    page.scale = root.attribute("scale").as_double(1.5);
    // Written as a negated comparison so that NaN fails as well as zero and negative scales.
    if (!(page.scale > 0.0) || !std::isfinite(page.scale)) fail("atlas " + xmlFile + " has a bad scale");
    auto png = readFile(page.file);
    if (!png) fail("missing atlas image " + page.file);
    std::tie(page.width, page.height) = pngSize(*png, page.file);
    // The size is read before this move, which leaves the local buffer empty.
    page.png = std::move(*png);
    // The index this page will have once it is pushed at the end; every region read below carries
    // it.
    const int atlas = static_cast<int>(data.atlases.size());
    for (const pugi::xml_node sub : root.children("texture")) {
        // A missing attribute becomes -1 and is refused by the check below. So is a region running
        // over the edge, such as x 100 with width 30 on a page 128 wide.
        AtlasRegion r{atlas, sub.attribute("x").as_int(-1), sub.attribute("y").as_int(-1),
                      sub.attribute("width").as_int(-1), sub.attribute("height").as_int(-1)};
        const std::string name = sub.attribute("name").as_string();
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > page.width ||
            r.y + r.height > page.height)
            fail(fmt::format("texture {} lies outside its atlas page {}", name, page.file));
        // One map serves all pages, so a name must be unique across the whole bundle, not just
        // within its page.
        if (!regions.emplace(name, r).second) fail("texture " + name + " is in two atlases");
    }
    data.atlases.push_back(std::move(page));
}

TimelineKey readKey(const Json& json, const TimelineLibraryData& data, const std::string& where) {
    const JsonReader r(json);
    TimelineKey key;
    // A key without a frame gets -1, which the order check in readMovie() refuses.
    key.frame = r.int32("frame", -1);
    // Without a symbol the key keeps -1 and shows nothing. A named one must already be numbered,
    // so all symbols are registered before any movie is read.
    if (r.has("symbol")) {
        const std::string symbol = r.str("symbol");
        const auto found = data.symbolByName.find(symbol);
        if (found == data.symbolByName.end()) fail(where + " shows the unknown symbol " + symbol);
        key.symbol = found->second;
    }
    TimelineTransform& t = key.transform;
    t.x = r.num("x", 0.0);
    t.y = r.num("y", 0.0);
    // The file gives angles in degrees and the data holds radians: 90 becomes about 1.571. Skew is
    // converted the same way.
    t.rotation = r.num("rotation", 0.0) * kDegrees;
    t.scaleX = r.num("scaleX", 1.0);
    t.scaleY = r.num("scaleY", 1.0);
    t.skewX = r.num("skewX", 0.0) * kDegrees;
    t.alpha = r.num("alpha", 1.0);
    for (const double v : {t.x, t.y, t.rotation, t.scaleX, t.scaleY, t.skewX, t.alpha})
        if (!std::isfinite(v)) fail(where + " has a key with a number out of range");
    key.tween = r.boolean("tween", false);
    return key;
}

// Compares exactly, and both scale axes share one bit. Keys that differ in x and alpha give 1 | 32
// = 33.
std::uint8_t changedProperties(const TimelineTransform& a, const TimelineTransform& b) {
    std::uint8_t bits = 0;
    if (a.x != b.x) bits |= kTimelineX;
    if (a.y != b.y) bits |= kTimelineY;
    if (a.rotation != b.rotation) bits |= kTimelineRotation;
    if (a.scaleX != b.scaleX || a.scaleY != b.scaleY) bits |= kTimelineScale;
    if (a.skewX != b.skewX) bits |= kTimelineSkew;
    if (a.alpha != b.alpha) bits |= kTimelineAlpha;
    return bits;
}

// Fills one movie slot that the caller has already created. Symbols are only looked up in `data`,
// so movies not read yet can be referred to.
void readMovie(const std::string& name, const Json& json, const TimelineLibraryData& data, TimelineMovieData& movie) {
    const JsonReader r(json);
    movie.name = name;
    movie.frames = r.int32("frames", 1);
    if (movie.frames < 1 || movie.frames > kMaxFrames) fail("movie " + name + " has a bad frame count");
    for (const Json& label : r.at("labels").is_array() ? r.at("labels") : Json::array()) {
        const JsonReader l(label);
        // A label without a frame gets -1 and is refused with those past the end; in a movie of 10
        // frames the last allowed is 9.
        TimelineLabel out{l.str("name"), l.int32("frame", -1)};
        if (out.name.empty() || out.frame < 0 || out.frame >= movie.frames)
            fail("movie " + name + " has a label outside its frames");
        movie.labels.push_back(std::move(out));
    }
    // Several labels may share a frame; they keep the order in which the file lists them.
    std::vector<std::pair<std::size_t, TimelineLabel>> order;
    for (std::size_t n = 0; n < movie.labels.size(); ++n)
        order.emplace_back(n, std::move(movie.labels[n]));
    // std::sort does not keep equal elements in order, so the position in the file breaks ties.
    // Labels b at 5, a at 2 and c at 5 come out as a, b, c.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.second.frame != b.second.frame ? a.second.frame < b.second.frame : a.first < b.first;
    });
    movie.labels.clear();
    for (auto& entry : order)
        movie.labels.push_back(std::move(entry.second));
    for (const Json& layerJson : r.at("layers").is_array() ? r.at("layers") : Json::array()) {
        const JsonReader lr(layerJson);
        TimelineLayer layer;
        layer.name = lr.str("name");
        const std::string where = "movie " + name + ", layer " + layer.name + ",";
        for (const Json& keyJson : lr.at("keys").is_array() ? lr.at("keys") : Json::array()) {
            TimelineKey key = readKey(keyJson, data, where);
            // Starting from -1 lets the first key sit at frame 0 and refuses one with no frame.
            // After that frames must strictly rise, so two keys cannot share one.
            const int previous = layer.keys.empty() ? -1 : layer.keys.back().frame;
            if (key.frame <= previous || key.frame >= movie.frames) fail(where + " has keys out of frame order");
            // A linear search keeps the symbols in order of first appearance, which a set would
            // not.
            if (key.symbol >= 0 &&
                std::find(layer.symbols.begin(), layer.symbols.end(), key.symbol) == layer.symbols.end())
                layer.symbols.push_back(key.symbol);
            layer.keys.push_back(key);
        }
        if (layer.keys.empty() || layer.keys.front().frame != 0) {
            // A layer whose first key comes later is empty until then.
            layer.keys.insert(layer.keys.begin(), TimelineKey{});
        }
        // Keys that show nothing are left out, as their transforms place no child, but keys on
        // both sides of such a gap are compared. With one visible key the mask stays 0; with x at
        // 0, 0 and 5 it gains kTimelineX.
        for (std::size_t i = 1; i < layer.keys.size(); ++i)
            if (layer.keys[i].symbol >= 0)
                for (std::size_t j = 0; j < i; ++j)
                    if (layer.keys[j].symbol >= 0)
                        layer.animated |= changedProperties(layer.keys[j].transform, layer.keys[i].transform);
        movie.layers.push_back(std::move(layer));
    }
}

// A movie that contains itself, directly or deeper, would be created without end.
void checkNesting(const TimelineLibraryData& data) {
    // 0 is not visited, 1 is on the path now being walked, 2 is finished. If A holds B and B holds
    // A, the walk from A meets A again in state 1 and fails.
    std::vector<int> state(data.movies.size(), 0);
    std::function<void(int)> visit = [&](int movie) {
        // A movie used by several others is walked once; meeting it again here is no cycle.
        if (state[movie] == 2) return;
        if (state[movie] == 1) fail("movie " + data.movies[movie].name + " contains itself");
        state[movie] = 1;
        for (const TimelineLayer& layer : data.movies[movie].layers)
            for (const int symbol : layer.symbols)
                if (data.symbols[symbol].kind == TimelineSymbol::Kind::Movie) visit(data.symbols[symbol].index);
        state[movie] = 2;
    };
    // Starts from every movie, since a cycle may not be reachable from the first.
    for (std::size_t i = 0; i < data.movies.size(); ++i)
        visit(static_cast<int>(i));
}

} // namespace

TimelineLibraryData parseTimelineFiles(const TimelineFileReader& readFile) {
    const auto libraryBytes = readFile("library.json");
    if (!libraryBytes) fail("no library.json");
    const auto json = parseJson(asText(*libraryBytes));
    if (!json || !json->is_object()) fail("library.json is not a JSON object");
    const JsonReader root(*json);
    if (root.str("format") != "mrv-timeline") fail("library.json is not a timeline library");
    // A missing version reads as 0 and is refused too.
    if (root.int32("version", 0) != 1) fail("unsupported library version");

    TimelineLibraryData data;
    data.frameRate = root.num("frameRate", 30.0);
    data.baseScale = root.num("baseScale", 1.0);
    if (!(data.frameRate > 0.0 && data.frameRate <= 240.0)) fail("bad frame rate");
    if (!(data.baseScale > 0.0) || !std::isfinite(data.baseScale)) fail("bad base scale");

    std::unordered_map<std::string, AtlasRegion> regions;
    for (const Json& atlas : root.at("atlases").is_array() ? root.at("atlases") : Json::array())
        readAtlas(readFile, atlas.is_string() ? atlas.get<std::string>() : std::string(), data, regions);

    // Symbols are numbered first, so that keys may refer to movies defined later.
    auto addSymbol = [&](const std::string& name, TimelineSymbol symbol) {
        if (!data.symbolByName.emplace(name, static_cast<int>(data.symbols.size())).second)
            fail("symbol " + name + " is defined twice");
        data.symbolNames.push_back(name);
        data.symbols.push_back(symbol);
    };
    const Json& images = root.at("images");
    if (images.is_object())
        for (const auto& [name, value] : images.items()) {
            const JsonReader ir(value);
            // An image without a texture entry uses the region that bears its own name.
            const std::string texture = ir.str("texture", name);
            const auto region = regions.find(texture);
            if (region == regions.end()) fail("image " + name + " has no texture " + texture);
            const AtlasRegion& rg = region->second;
            TimelineImageData image{
                name, rg.atlas, rg.x, rg.y, rg.width, rg.height, ir.num("originX", 0.0), ir.num("originY", 0.0)};
            // Takes images.size() before the push below; the other way round the symbol would
            // point one past its image.
            addSymbol(name, {TimelineSymbol::Kind::Image, static_cast<int>(data.images.size())});
            data.images.push_back(std::move(image));
        }
    const Json& movies = root.at("movies");
    if (movies.is_object()) {
        for (const auto& [name, value] : movies.items()) {
            addSymbol(name, {TimelineSymbol::Kind::Movie, static_cast<int>(data.movies.size())});
            // Creates every slot first, so the vector does not grow while readMovie() holds a
            // reference into it.
            data.movies.emplace_back();
        }
        // The second pass visits the movies in the same order as the first, so slot i belongs to
        // the name registered with index i.
        std::size_t i = 0;
        for (const auto& [name, value] : movies.items())
            readMovie(name, value, data, data.movies[i++]);
    }
    // Has to wait until every movie's layers are read, because it follows their symbol lists.
    checkNesting(data);
    return data;
}

TimelineLibraryData parseTimelineBundle(std::span<const std::uint8_t> zipBytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: the caller keeps the bytes, which must stay valid
    // until parsing is done.
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    if (!source) fail("cannot read the archive");
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        // An open that fails leaves the source with the caller, so it is freed here. After a
        // successful open the archive owns it and releases it on closing.
        zip_source_free(source);
        zip_error_fini(&error);
        fail("not a zip archive");
    }
    // Closes the archive on every way out, including a TimelineError thrown in the middle of
    // parsing.
    const std::unique_ptr<zip_t, int (*)(zip_t*)> closer(archive, zip_close);
    // 64 MiB for one entry, compared with its stated size before any memory is taken for it.
    constexpr zip_uint64_t kMaxEntry = 64u << 20;
    auto readFile = [&](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        zip_stat_t st;
        zip_stat_init(&st);
        // A missing entry is not an error here; the parser decides and names the file in its
        // message.
        if (zip_stat(archive, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
        if (st.size > kMaxEntry) fail(name + " is too large");
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, name.c_str(), 0), zip_fclose);
        if (!file) fail("cannot open " + name);
        std::vector<std::uint8_t> bytes(st.size);
        // A read error (-1) and a short read both differ from the stated size, so neither gets
        // through as a full file.
        if (zip_fread(file.get(), bytes.data(), st.size) != static_cast<zip_int64_t>(st.size))
            fail("cannot read " + name);
        return bytes;
    };
    return parseTimelineFiles(readFile);
}

} // namespace mrv
