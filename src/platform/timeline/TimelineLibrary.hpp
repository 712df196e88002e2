#pragma once
// A loaded animation bundle: makes new movies and images by symbol name. Movies, images and the
// library share the parsed data, so a movie stays valid after the library is gone.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace mrv {

struct TimelineLibraryData;
class TimelineMovie;
class TimelineImage;
class TimelineNode;

class TimelineLibrary {
public:
    explicit TimelineLibrary(std::shared_ptr<const TimelineLibraryData> data);
    /// Reads a bundle ("fla.zip"); throws TimelineError when it is damaged.
    static std::shared_ptr<TimelineLibrary> fromBytes(std::span<const std::uint8_t> zipBytes);

    const TimelineLibraryData& data() const { return *data_; }
    double baseScale() const;
    /// The frame rate of the library description, unless overridden for new movies.
    double frameRate() const;
    void setMovieFrameRate(double framesPerSecond) { movieFrameRate_ = framesPerSecond; }

    bool hasSymbol(const std::string& symbol) const;
    bool hasMovie(const std::string& symbol) const;
    /// A new movie, or a new image, of that symbol; throws TimelineError for a name the library
    /// lacks or that names the other kind.
    std::shared_ptr<TimelineMovie> createMovie(const std::string& symbol) const;
    std::shared_ptr<TimelineImage> createImage(const std::string& symbol) const;
    std::shared_ptr<TimelineNode> createSymbol(int symbol) const;

private:
    int symbolIndex(const std::string& symbol) const;

    std::shared_ptr<const TimelineLibraryData> data_;
    double movieFrameRate_ = 0.0;
};

} // namespace mrv
