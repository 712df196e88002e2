#pragma once
// The parsed form of an animation bundle ("fla.zip"): texture atlases and the library description
// of images and movies. The format is described in docs/formats.md.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace mrv {

/// Raised for a bundle that cannot be read, a symbol the library lacks, or a jump outside a movie.
class TimelineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Which transform properties a layer's keys change; only those are written after a child's first
/// placement, so that code may own the others (a holder's facing or a kick's rotation).
enum TimelineProperty : std::uint8_t {
    kTimelineX = 1,
    kTimelineY = 2,
    kTimelineRotation = 4,
    kTimelineScale = 8,
    kTimelineSkew = 16,
    kTimelineAlpha = 32,
};

struct TimelineTransform {
    double x = 0.0;
    double y = 0.0;
    double rotation = 0.0; // radians
    double scaleX = 1.0;
    double scaleY = 1.0;
    double skewX = 0.0; // radians: leans the vertical axis
    double alpha = 1.0;
};

/// A keyframe: from `frame` until the next key the layer shows `symbol` (none: nothing).
struct TimelineKey {
    int frame = 0;
    int symbol = -1;
    TimelineTransform transform;
    bool tween = false; // interpolate towards the next key when it shows the same symbol
};

struct TimelineLayer {
    std::string name;
    std::vector<TimelineKey> keys; // frame order, first at frame 0
    std::uint8_t animated = 0;     // TimelineProperty bits
    std::vector<int> symbols;      // the distinct symbols of the keys, in order of appearance
};

struct TimelineLabel {
    std::string name;
    int frame = 0;
};

struct TimelineMovieData {
    std::string name;
    int frames = 1;
    std::vector<TimelineLabel> labels; // frame order
    std::vector<TimelineLayer> layers; // back to front
};

struct TimelineImageData {
    std::string name;
    int atlas = 0;
    int x = 0, y = 0, width = 0, height = 0; // pixels in the atlas page
    double originX = 0.0, originY = 0.0;     // the image's registration point, in points
};

struct TimelineAtlasPage {
    std::string file; // the page's PNG inside the bundle
    double scale = 1.0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> png;
};

struct TimelineSymbol {
    enum class Kind { Image, Movie } kind = Kind::Image;
    int index = 0; // into images or movies
};

struct TimelineLibraryData {
    double frameRate = 30.0;
    double baseScale = 1.0;
    std::vector<TimelineAtlasPage> atlases;
    std::vector<TimelineImageData> images;
    std::vector<TimelineMovieData> movies;
    std::vector<std::string> symbolNames; // by symbol number
    std::vector<TimelineSymbol> symbols;  // by symbol number
    std::unordered_map<std::string, int> symbolByName;
};

/// Reads a bundle from the bytes of its zip; throws TimelineError with the reason when the bundle
/// is damaged or inconsistent (a missing atlas, an unknown symbol, a movie that nests itself).
TimelineLibraryData parseTimelineBundle(std::span<const std::uint8_t> zipBytes);

/// Reads a bundle whose files come from `readFile` (nullopt for a missing file).
using TimelineFileReader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& name)>;
TimelineLibraryData parseTimelineFiles(const TimelineFileReader& readFile);

} // namespace mrv
