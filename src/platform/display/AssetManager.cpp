/*
 * Turns a queue of sources into named assets: load() moves the queue into a block shared by a few
 * threads, each claims the next item, decodes it through Core and stores the result, and finished
 * results are posted to the event queue in order. Only those posted tasks write the asset table,
 * so the table needs no lock as long as lookups and removals stay on the event thread. The loader
 * and decoder tables are read by the workers and are guarded by a mutex. Workers and tasks hold
 * Core weakly and check the load's cancelled flag, so results that arrive after a cancel or after
 * the manager's end are dropped.
 */
#include "platform/display/AssetManager.hpp"

#include "platform/data/FileBytes.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/TaskQueue.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace mrv {

namespace fs = std::filesystem;

namespace {

/// The most threads one load reads and decodes on.
constexpr std::size_t kMaxLoadThreads = 4;

} // namespace

// One queued entry, shared as const between the worker that decodes it and the event task that
// reports it, so it needs no lock.
struct AssetManager::Item {
    std::string name;
    std::string source;
    std::string atlasXml; ///< set for atlases: the description's source
    PictureFile picture = PictureFile::Dropped;
};

// An atlas sets both atlas and texture, the latter being its page. Every other item sets exactly
// one field, and the lookups hand out null for the rest.
struct AssetManager::Loaded {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<TextureAtlas> atlas;
    std::shared_ptr<const Json> json;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::shared_ptr<void> decoded;
};

// Shared by the load's handle, its workers and its posted tasks. The cancelled flag may be raised
// while workers read it, hence the atomic; done is written and read on one thread only and needs
// none.
struct AssetLoadState {
    std::atomic<bool> cancelled{false};
    std::atomic<int> running{0}; ///< the load's worker threads that have not ended
    bool done = false;           ///< event thread only
};

struct AssetManager::Core {
    TaskQueue& events;
    double scale;
    std::map<std::string, Loaded, std::less<>> assets; ///< event thread only
    mutable std::mutex mutex;                          ///< guards the two tables below
    std::map<std::string, SourceLoader> loaders;
    std::map<std::string, Decoder> decoders;
    struct Worker {
        std::shared_ptr<AssetLoadState> state;
        std::thread thread;
    };
    // Filled and pruned by load() and joined by the destructor, with no lock, so both belong on
    // the thread that owns the manager.
    std::vector<Worker> workers;

    Core(TaskQueue& e, double s)
        : events(e)
        , scale(s) {}

    // Chooses by the scheme before "://": a registered loader comes first, even for "file", then
    // the disk for "file" and for sources without a scheme. Any other scheme fails with a reason.
    std::optional<std::vector<std::uint8_t>> read(const std::string& source, std::string* error) const {
        if (const auto colon = source.find("://"); colon != std::string::npos) {
            const std::string scheme = source.substr(0, colon);
            SourceLoader loader;
            {
                // The loader is copied out under the lock and called after it is released, so a
                // slow download neither holds up the other workers nor blocks a registration.
                std::lock_guard lock(mutex);
                if (auto it = loaders.find(scheme); it != loaders.end()) loader = it->second;
            }
            if (loader) return loader(source, error);
            if (scheme != "file") {
                if (error) *error = "no loader for '" + scheme + "' addresses";
                return std::nullopt;
            }
            return readFile(source.substr(colon + 3), error);
        }
        return readFile(source, error);
    }

    static std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::string* error) {
        return readFileBytes(path, error);
    }

    /// The path of a source read from disk, empty for one a loader reads (a URL).
    std::string localPath(const std::string& source) const {
        const auto colon = source.find("://");
        if (colon == std::string::npos) return source;
        // Has to agree with read(): where a loader serves "file", the source does not count as a
        // disk file and its bytes must be held instead of read again.
        if (source.compare(0, colon, "file") != 0) return {};
        std::lock_guard lock(mutex);
        return loaders.contains("file") ? std::string() : source.substr(colon + 3);
    }

    // Lower-cases ASCII letters only and drops the dot, so "Art/Logo.PNG" gives "png". Decoders
    // are looked up by this form, so they must be registered as "mp3", not ".MP3".
    static std::string extensionOf(const std::string& source) {
        std::string ext = fs::path(source).extension().string();
        if (!ext.empty()) ext.erase(0, 1);
        for (char& c : ext)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return ext;
    }

    /// A picture decoded here to learn its size and its faults, then kept as its file until it is first drawn:
    /// many of the lobby's pictures are not drawn for as long as a round lasts, and pages drawn later are not
    /// held decoded all at once while the first ones go to the renderer.
    /// A picture that keeps its file and was read from disk does not hold it: it reads it again for each upload.
    std::shared_ptr<Texture> encoded(std::vector<std::uint8_t> file, const PixelImage& decoded, double scale,
                                     const Item& item) const {
        // Only the width and height of the decoded pixels go into the texture; the pixels
        // themselves are freed when the caller returns.
        const bool keepFile = item.picture == PictureFile::Kept;
        auto texture = Texture::fromEncoded(std::make_shared<const std::vector<std::uint8_t>>(std::move(file)),
                                            decoded.width, decoded.height, scale, keepFile);
        if (keepFile)
            if (std::string path = localPath(item.source); !path.empty())
                texture->base().setFileSource(TextureBase::fileAt(std::move(path)));
        return texture;
    }

    /// The completion of a load, after its last item.
    static void postComplete(const std::weak_ptr<Core>& weakCore, const std::shared_ptr<AssetLoadState>& state,
                             const std::shared_ptr<Callbacks>& cbs, TaskQueue& events) {
        // The cancelled flag is tested when the task runs, not when it is posted, so a cancel made
        // in between still silences the completion. done is set first, so isDone() is already true
        // inside onComplete.
        events.post([weakCore, state, cbs] {
            if (!weakCore.lock() || state->cancelled) return;
            state->done = true;
            if (cbs->onComplete) cbs->onComplete();
        });
    }

    /// Worker thread: bytes to a finished asset.
    std::optional<Loaded> decode(const Item& item, std::string* error) const {
        auto data = read(item.source, error);
        if (!data) return std::nullopt;
        Loaded out;
        // The description's header is read before the texture is made, because the texture takes
        // its scale from there and not from the manager. The page is decoded before its bytes are
        // moved away, and text points into xml, which therefore has to live until parse has
        // returned.
        if (!item.atlasXml.empty()) {
            auto xml = read(item.atlasXml, error);
            if (!xml) return std::nullopt;
            const std::string_view text(reinterpret_cast<const char*>(xml->data()), xml->size());
            const auto header = TextureAtlas::readHeader(text, error);
            if (!header) return std::nullopt;
            auto pixels = decodeImage(*data, error);
            if (!pixels) return std::nullopt;
            auto atlas = TextureAtlas::parse(encoded(std::move(*data), *pixels, header->scale, item), text, error);
            if (!atlas) return std::nullopt;
            out.atlas = std::make_shared<TextureAtlas>(std::move(*atlas));
            out.texture = out.atlas->baseTexture();
            return out;
        }
        const std::string ext = extensionOf(item.source);
        Decoder decoder;
        {
            std::lock_guard lock(mutex);
            if (auto it = decoders.find(ext); it != decoders.end()) decoder = it->second;
        }
        // A registered decoder is picked by extension and goes before the checks of the content,
        // so one registered for "png" would take over those pictures. If it fails the item fails;
        // the bytes are not tried as another kind.
        if (decoder) {
            out.decoded = decoder(std::move(*data), error);
            if (!out.decoded) return std::nullopt;
            return out;
        }
        // Pictures are known by their leading bytes, whatever their extension, so a JPEG named
        // "bg.png" still loads as a picture.
        const bool png = data->size() >= 8 && (*data)[0] == 0x89 && (*data)[1] == 'P';
        const bool jpeg = data->size() >= 3 && (*data)[0] == 0xFF && (*data)[1] == 0xD8 && (*data)[2] == 0xFF;
        if (png || jpeg) {
            auto pixels = decodeImage(*data, error);
            if (!pixels) return std::nullopt;
            out.texture = encoded(std::move(*data), *pixels, scale, item);
            return out;
        }
        // Text that opens like JSON but does not parse is no error: it falls through and is kept
        // as bytes.
        if (auto value = jsonOf(*data)) {
            out.json = std::make_shared<const Json>(std::move(*value));
            return out;
        }
        out.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*data));
        return out;
    }
};

// Only the first character that is not white space decides whether to parse: " [1]" is tried,
// while "12" and "\"a\"" are refused though they are valid JSON. Empty or blank data gives
// nullopt.
std::optional<Json> AssetManager::jsonOf(std::span<const std::uint8_t> data) {
    for (std::uint8_t c : data) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c != '{' && c != '[') return std::nullopt;
        return parseJson(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    }
    return std::nullopt;
}

void AssetManager::Load::cancel() {
    // Workers see the flag before they claim another item; one already decoding finishes that item
    // first, and its result is dropped on the event thread. Letting go of the state makes isDone()
    // false from here on, even for a load that had completed.
    if (state_) state_->cancelled = true;
    state_.reset();
}

bool AssetManager::Load::isDone() const { return state_ && state_->done; }

// A scale of zero, below zero or NaN fails the comparison and becomes 1.5.
AssetManager::AssetManager(TaskQueue& eventThread, double scale)
    : core_(std::make_shared<Core>(eventThread, scale > 0 ? scale : 1.5)) {}

AssetManager::~AssetManager() {
    // All loads are cancelled before the first join, so the workers wind down together and the
    // wait is for the items in hand, not for the whole queue. core_ is still held during the
    // joins, so a worker's temporary reference is never the last one, which would destroy the
    // thread list from one of its own threads.
    for (auto& w : core_->workers)
        w.state->cancelled = true;
    for (auto& w : core_->workers)
        if (w.thread.joinable()) w.thread.join();
}

void AssetManager::enqueueFile(const std::string& source, std::string name, PictureFile picture) {
    // stem() drops only the last extension: "img/bg.main.png" is named "bg.main". Items that share
    // a name replace each other in the table, and the later one in the queue wins.
    if (name.empty()) name = fs::path(source).stem().string();
    queue_.push_back(std::make_shared<const Item>(Item{std::move(name), source, {}, picture}));
}

void AssetManager::enqueueAtlas(const std::string& image, const std::string& xml, std::string name,
                                PictureFile picture) {
    if (name.empty()) name = fs::path(xml).stem().string();
    queue_.push_back(std::make_shared<const Item>(Item{std::move(name), image, xml, picture}));
}

void AssetManager::enqueueFolder(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) log("AssetManager", "cannot list {}: {}", folder.string(), ec.message());
    // Directory order is unspecified; sorting makes the queue, and with it progress and the winner
    // among equal names, the same on each run.
    std::sort(files.begin(), files.end());
    // An XML file whose image of the same stem sits beside it is an atlas; the image goes with it.
    std::vector<bool> taken(files.size(), false);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (Core::extensionOf(files[i].string()) != "xml") continue;
        // Extensions are tried in this order, so with both "ui.png" and "ui.jpg" beside "ui.xml"
        // the PNG becomes the page and the JPEG is queued as a file of its own. An XML file
        // without a picture is queued as a plain file too.
        for (const char* ext : {".png", ".jpg", ".jpeg"}) {
            fs::path image = files[i];
            image.replace_extension(ext);
            auto it = std::find(files.begin(), files.end(), image);
            if (it == files.end()) continue;
            enqueueAtlas(image.string(), files[i].string());
            taken[i] = true;
            taken[static_cast<std::size_t>(it - files.begin())] = true;
            break;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!taken[i]) enqueueFile(files[i].string());
}

AssetManager::Load AssetManager::load(Callbacks callbacks) {
    Load handle;
    auto state = std::make_shared<AssetLoadState>();
    handle.state_ = state;
    auto items = std::move(queue_);
    queue_.clear();
    std::weak_ptr<Core> weakCore = core_;
    auto cbs = std::make_shared<Callbacks>(std::move(callbacks));
    TaskQueue& events = core_->events;
    // Threads of earlier loads are collected here. A load's running count reaches zero only as its
    // last worker ends, so these joins hardly wait; loads still running are left alone.
    std::erase_if(core_->workers, [](Core::Worker& w) {
        if (w.state->running > 0) return false;
        w.thread.join();
        return true;
    });

    // Items are read and decoded on several threads at once and handed over in queue order, each as soon as it and
    // those before it are done, so that progress, errors and completion come as they would from one thread.
    struct Shared {
        std::vector<std::shared_ptr<const Item>> items;
        std::atomic<std::size_t> next{0};
        std::mutex mutex; ///< guards the two below
        std::vector<std::optional<std::pair<std::optional<Loaded>, std::string>>> results;
        std::size_t handedOver = 0;
    };
    auto shared = std::make_shared<Shared>();
    shared->items = std::move(items);
    shared->results.resize(shared->items.size());
    const std::size_t total = shared->items.size();
    // At least one thread, and no more than there are items, cores or kMaxLoadThreads: 10 items on
    // 8 cores take 4 threads, on 2 cores 2. hardware_concurrency() may answer 0, which counts as
    // one core. An empty queue still gets a thread, which posts the completion.
    const std::size_t threads = std::clamp<std::size_t>(std::min<std::size_t>(total, kMaxLoadThreads), 1,
                                                        std::max(1u, std::thread::hardware_concurrency()));
    // Set before the first thread starts, since each worker counts itself down as it ends.
    state->running = static_cast<int>(threads);
    auto work = [weakCore, state, shared, cbs, &events, total] {
        // A destructor does this so that it happens on each way out, the early return included.
        // The count goes down last, after the thread's SDL storage is released.
        struct Finish {
            AssetLoadState& s;
            ~Finish() {
                SDL_TLSCleanup(); // the image decoder's per-thread error text
                --s.running;
            }
        } finish{*state};
        // The atomic increment gives each index to exactly one worker, so no item is decoded
        // twice. Indices may run past total once the queue is used up; those end the loop.
        for (std::size_t i = shared->next++; i < total && !state->cancelled; i = shared->next++) {
            auto core = weakCore.lock();
            if (!core) return;
            std::string error;
            auto loaded = core->decode(*shared->items[i], &error);
            core.reset();
            // Held through the posting as well, or two workers could post their results out of
            // order.
            std::lock_guard lock(shared->mutex);
            shared->results[i].emplace(std::move(loaded), std::move(error));
            // Posts the unbroken run of finished results. If item 1 is ready before item 0 it only
            // waits in its slot; when item 0 arrives, both are posted, 0 first. A posted slot
            // stays engaged, and handedOver keeps it from being posted again.
            for (; shared->handedOver < total && shared->results[shared->handedOver]; ++shared->handedOver) {
                const std::size_t at = shared->handedOver;
                const double progress = double(at + 1) / double(total);
                auto item = shared->items[at];
                auto result =
                    std::make_shared<std::pair<std::optional<Loaded>, std::string>>(std::move(*shared->results[at]));
                events.post([weakCore, state, item, result, progress, cbs] {
                    auto core = weakCore.lock();
                    // A cancel made after the posting still counts, so neither the asset nor a
                    // callback comes through.
                    if (!core || state->cancelled) return;
                    if (result->first)
                        core->assets[item->name] = std::move(*result->first);
                    else if (cbs->onError)
                        cbs->onError(item->name, result->second);
                    else
                        log("AssetManager", "cannot load '{}': {}", item->name, result->second);
                    // Failed items move the progress on too: after the third of four it is 0.75,
                    // whether or not that one loaded.
                    if (cbs->onProgress) cbs->onProgress(progress);
                });
            }
            // Reached once, by the worker that fills the last gap, after all item tasks are
            // posted; so onComplete comes after them when the queue runs in order.
            if (shared->handedOver == total) Core::postComplete(weakCore, state, cbs, events);
        }
        // An empty queue: the one thread completes it.
        if (total == 0) Core::postComplete(weakCore, state, cbs, events);
    };
    for (std::size_t t = 0; t < threads; ++t)
        core_->workers.push_back(Core::Worker{state, std::thread(work)});
    return handle;
}

// The scheme is given without "://", as "https". Workers of one load may call the loader at the
// same moment, so it must stand concurrent calls; the same holds for decoders.
void AssetManager::setSourceLoader(const std::string& scheme, SourceLoader loader) {
    std::lock_guard lock(core_->mutex);
    core_->loaders[scheme] = std::move(loader);
}

void AssetManager::setDecoder(const std::string& extension, Decoder decoder) {
    std::lock_guard lock(core_->mutex);
    core_->decoders[extension] = std::move(decoder);
}

// Null both for an unknown name and for an asset of another kind; has() tells the two apart. For
// an atlas this gives its page.
std::shared_ptr<Texture> AssetManager::texture(std::string_view name) const {
    auto it = core_->assets.find(name);
    return it == core_->assets.end() ? nullptr : it->second.texture;
}

std::shared_ptr<TextureAtlas> AssetManager::atlas(std::string_view name) const {
    auto it = core_->assets.find(name);
    return it == core_->assets.end() ? nullptr : it->second.atlas;
}

// Atlases are searched in the order of their asset names, so where two hold the same region the
// one with the name that sorts first supplies it.
std::shared_ptr<Texture> AssetManager::atlasTexture(std::string_view region) const {
    for (const auto& [name, a] : core_->assets)
        if (a.atlas)
            if (auto t = a.atlas->texture(region)) return t;
    return nullptr;
}

std::shared_ptr<const Json> AssetManager::json(std::string_view name) const {
    auto it = core_->assets.find(name);
    return it == core_->assets.end() ? nullptr : it->second.json;
}

std::shared_ptr<const std::vector<std::uint8_t>> AssetManager::bytes(std::string_view name) const {
    auto it = core_->assets.find(name);
    return it == core_->assets.end() ? nullptr : it->second.bytes;
}

std::shared_ptr<void> AssetManager::decoded(std::string_view name) const {
    auto it = core_->assets.find(name);
    return it == core_->assets.end() ? nullptr : it->second.decoded;
}

bool AssetManager::has(std::string_view name) const { return core_->assets.find(name) != core_->assets.end(); }

std::vector<std::string> AssetManager::names() const {
    std::vector<std::string> out;
    for (const auto& [name, a] : core_->assets)
        out.push_back(name);
    return out;
}

void AssetManager::remove(std::string_view name) {
    auto it = core_->assets.find(name);
    if (it == core_->assets.end()) return;
    // Disposal acts on the shared object: whoever still holds this pointer keeps a disposed
    // texture, so drop such uses first.
    if (it->second.atlas) it->second.atlas->dispose();
    if (it->second.texture) it->second.texture->dispose();
    core_->assets.erase(it);
}

void AssetManager::clear() {
    // The name passed is a view of the key that remove() erases, which works because remove() does
    // not read it after the lookup.
    while (!core_->assets.empty())
        remove(core_->assets.begin()->first);
}

} // namespace mrv
