#pragma once
// A loaded animation bundle: makes new movies and images by symbol name. Every image is a region of
// one of the bundle's atlas pages; the pages are textures with pixels when decoded, or blank
// textures of the right size when the library is used without pictures (gameplay and tests).

#include "platform/display/Texture.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mrv {

struct TimelineLibraryData;
struct TimelineAtlasPage;
class TimelineMovie;
class TimelineImage;
class DisplayObject;

class TimelineLibrary {
public:
    /// `pages` holds one texture per atlas page of `data`; missing ones are made blank.
    TimelineLibrary(std::shared_ptr<const TimelineLibraryData> data, std::vector<std::shared_ptr<Texture>> pages,
                    double movieFrameRate = 0.0);
    /// Reads a bundle ("fla.zip") and decodes its atlas images; throws TimelineError when it is
    /// damaged. Without `decodeImages` the pages are blank.
    static std::shared_ptr<TimelineLibrary> fromBytes(std::span<const std::uint8_t> zipBytes, bool decodeImages = true);

    const TimelineLibraryData& data() const { return *data_; }
    double baseScale() const;
    /// The frame rate that new movies play at: the description's unless overridden.
    double frameRate() const;

    bool hasSymbol(const std::string& symbol) const;
    bool hasMovie(const std::string& symbol) const;
    /// A new movie, or a new image, of that symbol; throws TimelineError for a name the library
    /// lacks or that names the other kind.
    std::shared_ptr<TimelineMovie> createMovie(const std::string& symbol) const;
    std::shared_ptr<TimelineImage> createImage(const std::string& symbol) const;
    std::shared_ptr<DisplayObject> createSymbol(int symbol) const;
    /// The texture of an image symbol, or null.
    std::shared_ptr<Texture> imageTexture(const std::string& symbol) const;

    /// Releases the atlas textures; movies made earlier keep their structure but show nothing.
    void dispose();

private:
    int symbolIndex(const std::string& symbol) const;

    std::shared_ptr<const TimelineLibraryData> data_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<std::shared_ptr<Texture>> regions_; // by image index
    double movieFrameRate_ = 0.0;
};

/// Decodes an atlas page image (PNG or JPEG) into RGBA pixels; nullopt when it is not an image.
std::optional<PixelImage> decodeAtlasImage(std::span<const std::uint8_t> bytes);

/// Loads a library in steps that may finish later: the caller's delegate decodes the atlas images
/// (on whatever thread or frame it likes) and reports back; the loader then builds the library.
class TimelineLibraryLoader {
public:
    struct Delegate {
        /// Decodes one page and calls `done` with the pixels, or with nullopt on failure. Called
        /// once per page, in page order; unset, the pages are decoded at once (side by side) with
        /// decodeAtlasImage.
        std::function<void(const TimelineAtlasPage& page, std::function<void(std::optional<PixelImage>)> done)>
            decodeImage;
        /// The frame rate that the library's movies should play at, given the description's.
        std::function<double(double libraryRate)> movieFrameRate;
    };
    using Success = std::function<void(std::shared_ptr<TimelineLibrary>)>;
    using Failure = std::function<void(const std::string& error)>;

    explicit TimelineLibraryLoader(Delegate delegate = {});
    /// With the switch on (the default), every texture's scale is its atlas's scale times the
    /// library's base scale, so pictures show at the size they were drawn; off, the atlas's alone.
    void setScaleToOrigin(bool on) { scaleToOrigin_ = on; }
    /// Starts loading; `success` or `failure` is called exactly once, possibly before this returns.
    void load(std::span<const std::uint8_t> zipBytes, Success success, Failure failure);

private:
    struct Job;
    static void decodeNext(const std::shared_ptr<Job>& job);

    Delegate delegate_;
    bool scaleToOrigin_ = true;
};

} // namespace mrv
