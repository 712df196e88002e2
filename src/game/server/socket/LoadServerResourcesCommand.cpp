/*
 * Queues the data files, starts a background load and, on completion, maps the asset manager and
 * injects it into the resource holder.
 */
#include "game/server/socket/LoadServerResourcesCommand.hpp"

#include "core/factory/AppFactory.hpp"
#include "game/server/socket/ServerModels.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

#include <filesystem>

namespace mrv {

// Wraps the load handle so that the header needs only a forward declaration.
struct ServerAssetLoad {
    AssetManager::Load load;
};

LoadServerResourcesCommand::LoadServerResourcesCommand() = default;
LoadServerResourcesCommand::~LoadServerResourcesCommand() = default;

// The assets path and file name are joined as plain text, so the path must end in a slash: folder
// "/srv" with "./assets/" and "maps.json" gives "/srv/assets/maps.json". An empty folder setting
// means the application's folder.
std::string LoadServerResourcesCommand::assetPath(const std::string& file) const {
    const std::string& folder = *loadAssetsFromStorage ? *storageFolder : *applicationFolder;
    std::filesystem::path base = folder.empty() ? Runtime::appFolder() : std::filesystem::path(folder);
    return (base / (*baseAssetsPath + file)).lexically_normal().string();
}

void LoadServerResourcesCommand::execute() {
    assetManager_ = std::make_shared<AssetManager>(*tasks);
    assetManager_->enqueueFile(assetPath("offline_maps.json"), "offlineMapsJson");
    assetManager_->enqueueFile(assetPath("maps.json"), "mapsJson");
    assetManager_->enqueueFile(assetPath("data.json"), "dataJson");
    assetManager_->enqueueFile(assetPath("user.json"), "defaultUserJson");
    const std::filesystem::path bots = assetPath("bots");
    std::error_code error;
    // With the error_code overload, a missing folder yields false instead of an exception.
    if (std::filesystem::is_directory(bots, error))
        assetManager_->enqueueFolder(bots);
    else
        log("SocketServer", "No bot profiles: {} is not a folder", bots.string());

    AssetManager::Callbacks callbacks;
    callbacks.onError = [](const std::string& name, const std::string& why) {
        log("SocketServer", "Cannot load {}: {}", name, why);
    };
    // The callback holds the manager weakly, so it does not keep it alive; the two raw pointers
    // must outlive the load.
    std::weak_ptr<AssetManager> weak = assetManager_;
    AppFactory* own = factory.get();
    SocketServerResourceModel* holder = resourceModel.get();
    callbacks.onComplete = [weak, own, holder] {
        auto assets = weak.lock();
        if (!assets) return;
        // Mapping comes first, so that the injection can find the manager.
        own->mapObject<AssetManager>(assets, "assetManager");
        own->injectDependencies(*holder);
    };
    load_ = std::make_shared<ServerAssetLoad>();
    load_->load = assetManager_->load(std::move(callbacks));
}

} // namespace mrv
