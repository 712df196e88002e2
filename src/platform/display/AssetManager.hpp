#pragma once
// Loads named assets in the background: image files become textures, PNG+XML pairs atlases, JSON
// (recognised by its content, whatever the file is called) parsed values, and anything else bytes.
// A queue is filled with files, folders and atlas pairs and then loaded; files are read and decoded
// on a few worker threads at once and handed over on the event thread in queue order, with progress,
// errors and completion.
// Other kinds (sounds) and sources (URLs) plug in through decoders and source loaders.

#include "platform/data/Json.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class TaskQueue;
class Texture;
class TextureAtlas;

class AssetManager {
public:
    /// Reads the bytes of a source (a path, or e.g. a URL for a loader registered for its scheme).
    /// Runs on the worker thread; nullopt with a reason on failure.
    using SourceLoader =
        std::function<std::optional<std::vector<std::uint8_t>>(const std::string& source, std::string* error)>;
    /// Turns bytes into an object of a kind the platform does not know (a sound). Runs on the
    /// worker thread; null with a reason on failure.
    using Decoder = std::function<std::shared_ptr<void>(std::vector<std::uint8_t> bytes, std::string* error)>;

    struct Callbacks {
        /// 0..1 after each item.
        std::function<void(double progress)> onProgress;
        /// An item that failed (the others still load).
        std::function<void(const std::string& name, const std::string& error)> onError;
        /// After the last item, errors or not.
        std::function<void()> onComplete;
    };

    /// A running load; dropping it or calling cancel stops further items and callbacks.
    class Load {
    public:
        Load() = default;
        Load(Load&&) noexcept = default;
        Load& operator=(Load&& o) noexcept {
            cancel();
            state_ = std::move(o.state_);
            return *this;
        }
        ~Load() { cancel(); }
        void cancel();
        bool isDone() const;

    private:
        friend class AssetManager;
        std::shared_ptr<struct AssetLoadState> state_;
    };

    /// Completion and results arrive through `eventThread`, which must outlive the manager; textures are made at
    /// `scale` pixels per point (atlases may name their own).
    explicit AssetManager(TaskQueue& eventThread, double scale = 1.5);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    /// Whether a picture or an atlas page keeps its file once drawn.
    enum class PictureFile {
        Dropped, ///< let go once the renderer has the picture
        /// Kept, so the renderer can give back its copy while the picture goes undrawn and upload it again when it
        /// is next drawn: for pictures a screen shows and a round does not (the lobby's backgrounds). Not for a
        /// picture drawn now and then through a round (a font's page), which would be decoded again each time.
        /// A file read from disk is not held but read again for each upload.
        Kept,
    };

    /// A file, named by its file name without extension unless `name` is given.
    void enqueueFile(const std::string& source, std::string name = {}, PictureFile picture = PictureFile::Dropped);
    /// Every file below the folder; an XML atlas and its image become one atlas asset.
    void enqueueFolder(const std::filesystem::path& folder);
    /// An atlas from its image and description; a page kept as its file is given back by the renderer while
    /// none of its textures is drawn (the lobby's interface pages through a round).
    void enqueueAtlas(const std::string& image, const std::string& xml, std::string name = {},
                      PictureFile picture = PictureFile::Dropped);
    int queued() const { return static_cast<int>(queue_.size()); }

    /// Starts loading everything queued so far (the queue is emptied).
    [[nodiscard]] Load load(Callbacks callbacks);

    /// The value of a file that reads as JSON by its content (its first character past white space opens an object
    /// or a list) and parses; none for any other file, which loads as bytes.
    static std::optional<Json> jsonOf(std::span<const std::uint8_t> data);

    void setSourceLoader(const std::string& scheme, SourceLoader loader);
    void setDecoder(const std::string& extension, Decoder decoder);

    std::shared_ptr<Texture> texture(std::string_view name) const;
    std::shared_ptr<TextureAtlas> atlas(std::string_view name) const;
    /// A texture from any loaded atlas, by region name.
    std::shared_ptr<Texture> atlasTexture(std::string_view region) const;
    std::shared_ptr<const Json> json(std::string_view name) const;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes(std::string_view name) const;
    /// What a registered decoder made.
    std::shared_ptr<void> decoded(std::string_view name) const;
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;
    /// Forgets (and disposes) one asset, or all.
    void remove(std::string_view name);
    void clear();

private:
    struct Item;   ///< a queued file or atlas pair
    struct Loaded; ///< what an item became
    struct Core;
    std::shared_ptr<Core> core_;
    std::vector<std::shared_ptr<const Item>> queue_;
};

} // namespace mrv
