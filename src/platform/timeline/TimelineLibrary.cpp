#include "platform/timeline/TimelineLibrary.hpp"

#include "platform/timeline/TimelineData.hpp"
#include "platform/timeline/TimelineImage.hpp"
#include "platform/timeline/TimelineMovie.hpp"

namespace mrv {

TimelineLibrary::TimelineLibrary(std::shared_ptr<const TimelineLibraryData> data)
    : data_(std::move(data)) {}

std::shared_ptr<TimelineLibrary> TimelineLibrary::fromBytes(std::span<const std::uint8_t> zipBytes) {
    return std::make_shared<TimelineLibrary>(
        std::make_shared<const TimelineLibraryData>(parseTimelineBundle(zipBytes)));
}

double TimelineLibrary::baseScale() const { return data_->baseScale; }

double TimelineLibrary::frameRate() const { return movieFrameRate_ > 0.0 ? movieFrameRate_ : data_->frameRate; }

bool TimelineLibrary::hasSymbol(const std::string& symbol) const { return data_->symbolByName.contains(symbol); }

bool TimelineLibrary::hasMovie(const std::string& symbol) const {
    const auto it = data_->symbolByName.find(symbol);
    return it != data_->symbolByName.end() &&
           data_->symbols[static_cast<std::size_t>(it->second)].kind == TimelineSymbol::Kind::Movie;
}

int TimelineLibrary::symbolIndex(const std::string& symbol) const {
    const auto it = data_->symbolByName.find(symbol);
    if (it == data_->symbolByName.end()) throw TimelineError("Animation bundle has no symbol " + symbol);
    return it->second;
}

std::shared_ptr<TimelineMovie> TimelineLibrary::createMovie(const std::string& symbol) const {
    const int index = symbolIndex(symbol);
    if (data_->symbols[static_cast<std::size_t>(index)].kind != TimelineSymbol::Kind::Movie)
        throw TimelineError("Symbol " + symbol + " is an image, not a movie");
    return std::static_pointer_cast<TimelineMovie>(createSymbol(index));
}

std::shared_ptr<TimelineImage> TimelineLibrary::createImage(const std::string& symbol) const {
    const int index = symbolIndex(symbol);
    if (data_->symbols[static_cast<std::size_t>(index)].kind != TimelineSymbol::Kind::Image)
        throw TimelineError("Symbol " + symbol + " is a movie, not an image");
    return std::static_pointer_cast<TimelineImage>(createSymbol(index));
}

std::shared_ptr<TimelineNode> TimelineLibrary::createSymbol(int symbol) const {
    if (symbol < 0 || static_cast<std::size_t>(symbol) >= data_->symbols.size()) return nullptr;
    const TimelineSymbol& s = data_->symbols[static_cast<std::size_t>(symbol)];
    if (s.kind == TimelineSymbol::Kind::Image) return std::make_shared<TimelineImage>(data_, s.index);
    return std::make_shared<TimelineMovie>(data_, s.index, frameRate(),
                                           [this](int nested) { return createSymbol(nested); });
}

} // namespace mrv
