/*
 * Bytes pass through a loader whose success callback stores the library and dispatches the loaded
 * message. Clips and images are then made from that stored pointer, which is empty before the load
 * finishes and again after disposal, and both factories throw while it is empty.
 */
#include "devkit/assets/bundles/TimelineClipBundle.hpp"

#include "platform/controls/Control.hpp"
#include "platform/timeline/TimelineImage.hpp"
#include "platform/timeline/TimelineLibrary.hpp"
#include "platform/timeline/TimelineMovie.hpp"

#include <stdexcept>

namespace mrv {

TimelineClipBundle::TimelineClipBundle() = default;
TimelineClipBundle::~TimelineClipBundle() = default;

void TimelineClipBundle::loadBundle(std::span<const std::uint8_t> bytes) {
    TimelineLibraryLoader::Delegate delegate;
    if (*useNativeStageFrameRate)
        delegate.movieFrameRate = [](double libraryRate) {
            // The clock is looked up when the loader asks for a rate, not when loading starts;
            // with no clock the library's own rate stands.
            const FrameClock* clock = uiClock();
            return clock ? double(clock->frameRate()) : libraryRate;
        };
    TimelineLibraryLoader loader(std::move(delegate));
    loader.setScaleToOrigin(true);
    // The library may finish after this returns; a bundle gone or disposed by then takes nothing.
    std::weak_ptr<Injectable> self = weak_from_this();
    // An object not held by a shared_ptr has an empty weak pointer that looks expired from the
    // start. Remembering this lets such a bundle still take its library.
    const bool owned = !self.expired();
    loader.load(
        bytes,
        [this, self, owned](std::shared_ptr<TimelineLibrary> library) {
            // Expiry is tested first because isDisposed() reads the bundle through `this`, which
            // must still exist.
            if ((owned && self.expired()) || isDisposed()) return;
            library_ = std::move(library);
            dispatchMessage(ClipBundleMessage::BUNDLE_LOADED);
        },
        [](const std::string& error) { throw std::runtime_error("Animation bundle not loaded: " + error); });
}

std::shared_ptr<TimelineClip> TimelineClipBundle::getNewClip(const std::string& symbol) const {
    if (!library_) throw std::logic_error("Animation bundle not loaded: no clip " + symbol);
    return std::make_shared<TimelineClip>(library_->createMovie(symbol));
}

std::shared_ptr<BundleImage> TimelineClipBundle::getNewImage(const std::string& symbol) const {
    if (!library_) throw std::logic_error("Animation bundle not loaded: no image " + symbol);
    std::shared_ptr<TimelineImage> image = library_->createImage(symbol);
    return std::make_shared<BundleImage>(image, image->texture());
}

// Before loading and after disposal the scale is the neutral 1.0, so this getter does not throw as
// the factories do.
double TimelineClipBundle::baseScale() const { return library_ ? library_->baseScale() : 1.0; }

void TimelineClipBundle::dispose() {
    if (library_) library_->dispose();
    library_.reset();
    MessageDispatcher::dispose();
}

} // namespace mrv
