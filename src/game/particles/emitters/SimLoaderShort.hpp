#pragma once
// Reads the app's particle package (a zip: "descriptor.json", the texture atlas "atlas_0.png" + "atlas_0.xml",
// one emitter description per emitter) and builds independent emitters from it on request, each linked to its
// images in the atlas. It reports "complete" once the package is in.

#include "platform/display/EventDispatcher.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class Emitter;

class SimLoaderShort final : public EventDispatcher {
public:
    static constexpr std::string_view DESCRIPTOR_FILENAME = "descriptor.json";
    /// Emitter descriptions are the entries "emitter_<id>.xml"; their images the atlas textures
    /// "emitter_<id>_image_<n>".
    static constexpr std::string_view EMITTER_PREFIX = "emitter_";

    SimLoaderShort();
    ~SimLoaderShort() override;

    /// Loads a package; throws on a package without descriptor or atlas image. "complete" follows.
    void loadSim(std::vector<std::uint8_t> bytes);
    /// A new emitter from the description at that index (entry order), with its images.
    std::unique_ptr<Emitter> getNewEmitter(int index);
    int emitterCount() const { return int(rawEmitterDatas_.size()); }
    bool projectLoaded() const { return projectLoaded_; }
    void dispose();

private:
    struct RawEmitterData {
        std::string emitterID;
        std::string emitterXML;
        std::vector<std::uint8_t> snapshot;
    };

    bool projectLoaded_ = false;
    std::optional<TextureAtlas> atlas_;
    std::vector<RawEmitterData> rawEmitterDatas_;
    std::uint64_t nextSeed_ = 1;
};

} // namespace mrv
