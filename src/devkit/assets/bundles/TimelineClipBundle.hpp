#pragma once
// A bundle of animations: it loads one zipped animation library (atlases plus a library description) and then
// makes clips and images by symbol. The app holds one for the UI and one for the skins of fighters, items and
// effects; the game loads one per level.

#include "core/mvc/message/MessageDispatcher.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace mrv {

class TimelineLibrary;

struct ClipBundleMessage {
    static constexpr MessageType BUNDLE_LOADED{"BUNDLE_LOADED"};
};

class TimelineClipBundle final : public MessageDispatcher {
public:
    TimelineClipBundle();
    ~TimelineClipBundle() override;

    /// Starts loading; `BUNDLE_LOADED` follows once the library is in (listen before calling). A damaged library
    /// throws from here, or from the frame that finishes decoding it.
    void loadBundle(std::span<const std::uint8_t> bytes);
    bool loaded() const { return library_ != nullptr; }
    /// A new clip of that symbol; an unknown symbol or a bundle not loaded yet throws.
    std::shared_ptr<TimelineClip> getNewClip(const std::string& symbol) const;
    std::shared_ptr<BundleImage> getNewImage(const std::string& symbol) const;
    double baseScale() const;
    void dispose() override;

private:
    Autowired<bool> useNativeStageFrameRate{this, "useNativeStageFrameRate", orElse(false)};
    std::shared_ptr<TimelineLibrary> library_;
};

using IClipBundle = TimelineClipBundle;

} // namespace mrv
