/*
 * Builds display objects from a parsed animation bundle and its page textures. The library cuts
 * one texture region per image up front; createSymbol() then makes an image from its region or a
 * movie that calls back for its nested symbols. fromBytes() does everything in one call and throws
 * on failure. The loader instead keeps its state in a shared Job and takes the pages strictly in
 * order, either through the delegate's decoder or as encoded files checked beforehand. It reports
 * bundle and page errors through the failure callback.
 */
#include "platform/timeline/TimelineLibrary.hpp"

#include "platform/display/ImageCodec.hpp"
#include "platform/timeline/TimelineData.hpp"
#include "platform/timeline/TimelineImage.hpp"
#include "platform/timeline/TimelineMovie.hpp"

#include <SDL.h>

#include <array>
#include <future>

namespace mrv {

TimelineLibrary::TimelineLibrary(std::shared_ptr<const TimelineLibraryData> data,
                                 std::vector<std::shared_ptr<Texture>> pages, double movieFrameRate)
    : data_(std::move(data))
    , pages_(std::move(pages))
    , movieFrameRate_(movieFrameRate) {
    // Makes one slot per atlas, however many textures were passed; empty slots are filled below.
    pages_.resize(data_->atlases.size());
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const TimelineAtlasPage& page = data_->atlases[i];
        const double scale = page.scale * data_->baseScale;
        if (!pages_[i]) pages_[i] = Texture::blank(page.width / scale, page.height / scale, scale);
    }
    regions_.reserve(data_->images.size());
    for (const TimelineImageData& image : data_->images) {
        const auto& page = pages_[static_cast<std::size_t>(image.atlas)];
        // Asks the texture for its scale, since the loader may have made the page without the base
        // scale. A region at pixel 300 on a page of scale 1.5 starts at point 200.
        const double s = page->scale();
        // Pushed in the order of data_->images, so an image symbol's index serves for both lists.
        regions_.push_back(Texture::region(page, Rect{image.x / s, image.y / s, image.width / s, image.height / s}));
    }
}

std::shared_ptr<TimelineLibrary> TimelineLibrary::fromBytes(std::span<const std::uint8_t> zipBytes, bool decodeImages) {
    auto data = std::make_shared<const TimelineLibraryData>(parseTimelineBundle(zipBytes));
    std::vector<std::shared_ptr<Texture>> pages;
    if (decodeImages)
        for (const TimelineAtlasPage& page : data->atlases) {
            auto pixels = decodeAtlasImage(page.png);
            if (!pixels) throw TimelineError("Bad animation bundle: cannot decode " + page.file);
            pages.push_back(Texture::fromPixels(std::move(*pixels), page.scale * data->baseScale));
        }
    // With decodeImages off the page list is empty here and the constructor supplies blank pages.
    return std::make_shared<TimelineLibrary>(std::move(data), std::move(pages));
}

double TimelineLibrary::baseScale() const { return data_->baseScale; }

// A rate of 0 or less means none was chosen, and the bundle's own applies.
double TimelineLibrary::frameRate() const { return movieFrameRate_ > 0.0 ? movieFrameRate_ : data_->frameRate; }

bool TimelineLibrary::hasSymbol(const std::string& symbol) const { return data_->symbolByName.contains(symbol); }

bool TimelineLibrary::hasMovie(const std::string& symbol) const {
    const auto it = data_->symbolByName.find(symbol);
    return it != data_->symbolByName.end() &&
           data_->symbols[static_cast<std::size_t>(it->second)].kind == TimelineSymbol::Kind::Movie;
}

// Throws for an unknown name, so the create functions report it, while hasSymbol() and
// imageTexture() answer quietly.
int TimelineLibrary::symbolIndex(const std::string& symbol) const {
    const auto it = data_->symbolByName.find(symbol);
    if (it == data_->symbolByName.end()) throw TimelineError("Animation bundle has no symbol " + symbol);
    return it->second;
}

std::shared_ptr<TimelineMovie> TimelineLibrary::createMovie(const std::string& symbol) const {
    const int index = symbolIndex(symbol);
    if (data_->symbols[static_cast<std::size_t>(index)].kind != TimelineSymbol::Kind::Movie)
        throw TimelineError("Symbol " + symbol + " is an image, not a movie");
    // The kind was checked above and createSymbol() makes exactly this type for it, so the static
    // cast holds.
    return std::static_pointer_cast<TimelineMovie>(createSymbol(index));
}

std::shared_ptr<TimelineImage> TimelineLibrary::createImage(const std::string& symbol) const {
    const int index = symbolIndex(symbol);
    if (data_->symbols[static_cast<std::size_t>(index)].kind != TimelineSymbol::Kind::Image)
        throw TimelineError("Symbol " + symbol + " is a movie, not an image");
    return std::static_pointer_cast<TimelineImage>(createSymbol(index));
}

std::shared_ptr<Texture> TimelineLibrary::imageTexture(const std::string& symbol) const {
    const auto it = data_->symbolByName.find(symbol);
    if (it == data_->symbolByName.end()) return nullptr;
    const TimelineSymbol& s = data_->symbols[static_cast<std::size_t>(it->second)];
    // Hands out the shared region itself, the same one that createImage() puts on screen; a movie
    // gives null.
    return s.kind == TimelineSymbol::Kind::Image ? regions_[static_cast<std::size_t>(s.index)] : nullptr;
}

std::shared_ptr<DisplayObject> TimelineLibrary::createSymbol(int symbol) const {
    // An empty key's symbol is -1 and ends here as null.
    if (symbol < 0 || static_cast<std::size_t>(symbol) >= data_->symbols.size()) return nullptr;
    const TimelineSymbol& s = data_->symbols[static_cast<std::size_t>(symbol)];
    if (s.kind == TimelineSymbol::Kind::Image) {
        const TimelineImageData& image = data_->images[static_cast<std::size_t>(s.index)];
        return std::make_shared<TimelineImage>(regions_[static_cast<std::size_t>(s.index)], image.name, image.originX,
                                               image.originY);
    }
    // The movie shares the parsed data and asks this library for its children by symbol number.
    // That recursion comes to an end because parsing refuses a movie that contains itself.
    return std::make_shared<TimelineMovie>(data_, s.index, frameRate(),
                                           [this](int nested) { return createSymbol(nested); });
}

void TimelineLibrary::dispose() {
    // The constructor filled every slot, so no page is null. The parsed data and the regions stay
    // in place.
    for (const auto& page : pages_)
        page->dispose();
}

std::optional<PixelImage> decodeAtlasImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    return decodeImage(bytes.data(), bytes.size());
}

namespace {

/// A page's size, learned by decoding it a band at a time to nowhere: its faults show without its pixels held.
std::optional<std::array<int, 2>> checkAtlasImage(std::span<const std::uint8_t> bytes) {
    // Stays 0 by 0 unless the decoder reports a size, and that counts as a failure below.
    std::array<int, 2> size{};
    const bool ok = !bytes.empty() && decodeImageRows(
                                          bytes.data(), bytes.size(), 64,
                                          [&](int width, int height) {
                                              size = {width, height};
                                              return true;
                                          },
                                          [](int, int, const std::uint8_t*) {});
    if (!ok || size[0] <= 0 || size[1] <= 0) return std::nullopt;
    return size;
}

} // namespace

// The state of one load, held by shared pointer so that a decoder's late answer still finds it.
// The number of pages made so far is also the index of the next one.
struct TimelineLibraryLoader::Job {
    std::shared_ptr<const TimelineLibraryData> data;
    std::vector<std::shared_ptr<Texture>> pages;
    Success success;
    Failure failure;
    Delegate delegate;
    bool scaleToOrigin = true;
    // Set before a callback is called; from then on further answers are ignored.
    bool finished = false;
    /// Without a decoding delegate: every page's size, each checked (side by side) by decoding it before the first
    /// is handed over. The pages are kept as their files, decoded again as the renderer takes them.
    std::vector<std::optional<std::array<int, 2>>> checked;
};

TimelineLibraryLoader::TimelineLibraryLoader(Delegate delegate)
    : delegate_(std::move(delegate)) {}

void TimelineLibraryLoader::load(std::span<const std::uint8_t> zipBytes, Success success, Failure failure) {
    auto job = std::make_shared<Job>();
    job->success = std::move(success);
    job->failure = std::move(failure);
    // Settings are copied into the job, so changing the loader afterwards does not touch a load
    // under way.
    job->scaleToOrigin = scaleToOrigin_;
    job->delegate = delegate_;
    try {
        job->data = std::make_shared<const TimelineLibraryData>(parseTimelineBundle(zipBytes));
    } catch (const TimelineError& error) {
        job->finished = true;
        if (job->failure) job->failure(error.what());
        return;
    }
    if (!job->delegate.decodeImage) {
        // The pages of a library are independent pictures: all but the first are checked on threads of their own
        // while the first is checked here.
        const auto& atlases = job->data->atlases;
        std::vector<std::future<std::optional<std::array<int, 2>>>> others;
        for (std::size_t i = 1; i < atlases.size(); ++i)
            others.push_back(std::async(std::launch::async, [&page = atlases[i]] {
                auto size = checkAtlasImage(page.png);
                // The image decoder's per-thread error text, on this thread of the loader's own only: the
                // caller's thread keeps its thread-local state (its current GL window among it).
                SDL_TLSCleanup();
                return size;
            }));
        // Page 0 goes in first and the others follow in the order they were started, so checked[i]
        // belongs to atlas i whichever thread ends first.
        if (!atlases.empty()) job->checked.push_back(checkAtlasImage(atlases.front().png));
        for (auto& other : others)
            job->checked.push_back(other.get());
    }
    // Without a decoding delegate all steps run inside this call, so the callback has been called
    // by the time load() returns.
    decodeNext(job);
}

void TimelineLibraryLoader::decodeNext(const std::shared_ptr<Job>& job) {
    const Delegate& delegate = job->delegate;
    if (job->finished) return;
    const std::size_t index = job->pages.size();
    // All pages are there. A bundle without atlases gets here on the first call.
    if (index == job->data->atlases.size()) {
        job->finished = true;
        // Without a delegate rate this passes 0, which makes the library fall back to the bundle's
        // rate.
        const double rate = delegate.movieFrameRate ? delegate.movieFrameRate(job->data->frameRate) : 0.0;
        auto library = std::make_shared<TimelineLibrary>(job->data, std::move(job->pages), rate);
        if (job->success) job->success(std::move(library));
        return;
    }
    const TimelineAtlasPage& page = job->data->atlases[index];
    // The delegate may call back later, after the loader is gone: the job holds all it needs.
    const auto fail = [job, index] {
        job->finished = true;
        if (job->failure) job->failure("Bad animation bundle: cannot decode " + job->data->atlases[index].file);
    };
    // Without scaleToOrigin the page keeps its own scale: 1.5 with a base scale of 2 gives 1.5
    // instead of 3.
    const double scale = job->scaleToOrigin ? page.scale * job->data->baseScale : page.scale;
    auto done = [job, index, fail, scale](std::optional<PixelImage> pixels) {
        // Each answer counts once and only for the page it was asked for. If page 0 is answered
        // twice, the second answer finds one page stored and is dropped.
        if (job->finished || job->pages.size() != index) return;
        if (!pixels || pixels->empty()) return fail();
        job->pages.push_back(Texture::fromPixels(std::move(*pixels), scale));
        // Asks for the next page only after this one is stored, so pages keep the atlas order
        // however long a decoder takes.
        decodeNext(job);
    };
    if (delegate.decodeImage) {
        delegate.decodeImage(page, done);
        return;
    }
    const auto& size = job->checked[index];
    // A page that failed its check is reported when its turn comes, so the first bad page in atlas
    // order is the one named.
    if (!size) return fail();
    // The texture gets its own copy of the encoded file and does not rely on the parsed data
    // staying alive.
    job->pages.push_back(Texture::fromEncoded(std::make_shared<const std::vector<std::uint8_t>>(page.png), (*size)[0],
                                              (*size)[1], scale));
    decodeNext(job);
}

} // namespace mrv
