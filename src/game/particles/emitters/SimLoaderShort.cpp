/*
 * Unpacks a zip package into emitter descriptions and a texture atlas, then builds emitters from
 * them on demand. loadSim() has to succeed before getNewEmitter() is called; it keeps the XML as
 * text, and each request parses that text afresh, so emitters do not share parsed state. Failures
 * are reported by exceptions, apart from single emitter entries that cannot be read, which are
 * passed over.
 */
#include "game/particles/emitters/SimLoaderShort.hpp"

#include "platform/archive/ZipArchive.hpp"
#include "platform/data/Json.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/particles/EmitterBuilder.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace mrv {

namespace {
// A particle package is a few hundred kilobytes; far larger entries are not ours.
constexpr std::uint64_t kMaxEntryBytes = 16u * 1024u * 1024u;

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
} // namespace

SimLoaderShort::SimLoaderShort() = default;
SimLoaderShort::~SimLoaderShort() = default;

void SimLoaderShort::loadSim(std::vector<std::uint8_t> bytes) {
    // Cleared first and set again only at the very end, so a load that throws leaves
    // projectLoaded() false.
    projectLoaded_ = false;
    rawEmitterDatas_.clear();
    std::string why;
    auto zip = ZipArchive::fromBytes(std::move(bytes), &why);
    if (!zip) throw std::runtime_error("descriptor.json not found.");

    auto descriptorBytes = zip->read(DESCRIPTOR_FILENAME, kMaxEntryBytes);
    std::optional<Json> descriptor = descriptorBytes ? parseJson(text(*descriptorBytes)) : std::nullopt;
    if (!descriptor || descriptor->is_null()) throw std::runtime_error("descriptor.json not found.");
    JsonReader reader(*descriptor);
    const Json& version = reader.at("version");
    std::optional<double> number;
    if (version.is_number())
        number = version.get<double>();
    else if (version.is_string()) {
        const std::string v = version.get<std::string>();
        char* end = nullptr;
        double d = std::strtod(v.c_str(), &end);
        // strtod takes the leading number and ignores the rest: "2.0b" gives 2.0 and is warned
        // about below, while a text without a number leaves `end` at the start and gives no
        // warning. The warning does not stop the load.
        if (end != v.c_str()) number = d;
    }
    if (number && *number < 2.1)
        log("SimLoaderShort", "The particle package was made with an older version of the editor and might not run");

    const ZipEntry* atlasImage = zip->find("atlas_0.png");
    if (!atlasImage) throw std::runtime_error("atlas_0.png not found, cannot load this file");

    for (const ZipEntry& entry : zip->entries()) {
        const std::string& name = entry.name;
        // The underscore in the prefix matters: it keeps out the "emitterSnapshot_" entries.
        if (name.rfind(EMITTER_PREFIX, 0) != 0 || !name.ends_with(".xml")) continue;
        std::string id = name.substr(EMITTER_PREFIX.size());
        // "emitter_smoke.xml" has become "smoke.xml" by now and is cut at its first dot to
        // "smoke". The id leads to the snapshot entry here and to the atlas images later.
        id = id.substr(0, id.find('.'));
        auto xml = zip->read(entry, kMaxEntryBytes);
        // A skipped entry takes no index, so indices count the kept descriptions, not the matching
        // entries.
        if (!xml) continue;
        RawEmitterData raw{id, text(*xml), {}};
        if (auto snapshot = zip->read("emitterSnapshot_" + id + ".bytearray", kMaxEntryBytes))
            raw.snapshot = std::move(*snapshot);
        rawEmitterDatas_.push_back(std::move(raw));
    }

    auto png = zip->read(*atlasImage, kMaxEntryBytes);
    auto image = png ? decodeImage(*png) : std::nullopt;
    auto atlasXml = zip->read("atlas_0.xml", kMaxEntryBytes);
    if (!image || !atlasXml) throw std::runtime_error("atlas_0.png not found, cannot load this file");
    atlas_ = TextureAtlas::parse(Texture::fromPixels(std::move(*image)), text(*atlasXml), &why);
    if (!atlas_) throw std::runtime_error("Particle atlas unreadable: " + why);
    // Set before the event goes out, so that a listener already sees the package as loaded and can
    // ask for emitters.
    projectLoaded_ = true;
    dispatch(events::Complete);
}

std::unique_ptr<Emitter> SimLoaderShort::getNewEmitter(int index) {
    if (index < 0 || index >= emitterCount()) throw std::out_of_range("No particle emitter " + std::to_string(index));
    const RawEmitterData& raw = rawEmitterDatas_[size_t(index)];
    std::string why;
    // The counter moves on with each call, so two emitters built from the same description get
    // different seeds.
    auto emitter = buildEmitter(raw.emitterXML, raw.emitterID, nextSeed_++, &why);
    if (!emitter) throw std::runtime_error("Particle emitter " + raw.emitterID + ": " + why);
    // Texture names are zero-padded, so name order is image order.
    std::vector<std::string> names = atlas_->names("emitter_" + raw.emitterID + "_image_");
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<Texture>> images;
    for (const std::string& n : names)
        images.push_back(atlas_->texture(n));
    emitter->setImages(std::move(images));
    // A spawn action that names this emitter's own id is pointed at the new instance. The raw
    // pointer stays valid after the return, since moving the unique_ptr does not move the emitter.
    // Actions naming another id are left as they are.
    for (const auto& action : emitter->actions())
        if (auto* spawn = dynamic_cast<SpawnAction*>(action.get()); spawn && spawn->spawnerId() == raw.emitterID)
            spawn->setSpawner(emitter.get());
    return emitter;
}

void SimLoaderShort::dispose() {
    // With the descriptions gone the count is zero, so getNewEmitter() throws for any index until
    // another package is loaded. The seed counter is not reset.
    projectLoaded_ = false;
    if (atlas_) atlas_->dispose();
    atlas_.reset();
    rawEmitterDatas_.clear();
}

} // namespace mrv
