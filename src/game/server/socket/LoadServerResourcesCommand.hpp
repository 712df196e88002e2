#pragma once
// Loads the in-process server's data files (the catalogue, both map lists, the default player and every bot
// profile) into an asset manager of its own, in the background, and hands it to the resource holder when all
// are in. A file that is missing or unreadable is logged; the handlers that need it then refuse their requests.

#include "core/factory/AppFactory.hpp"
#include "game/commands/AbstractAppCommand.hpp"

#include <memory>
#include <string>

namespace mrv {

class AssetManager;
class SocketServerResourceModel;
class TaskQueue;

class LoadServerResourcesCommand final : public AbstractAppCommand {
public:
    LoadServerResourcesCommand();
    ~LoadServerResourcesCommand() override;

    void execute() override;

private:
    std::string assetPath(const std::string& file) const;

    Autowired<bool> loadAssetsFromStorage{this, "loadAssetsFromStorage", orElse(false)};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    Autowired<std::string> applicationFolder{this, "applicationFolder", orElse(std::string())};
    Autowired<std::string> storageFolder{this, "storageFolder", orElse(std::string())};
    Autowired<IAppFactory> factory{this};
    Autowired<SocketServerResourceModel> resourceModel{this};
    Autowired<TaskQueue> tasks{this, "serverTasks"};

    std::shared_ptr<AssetManager> assetManager_;
    std::shared_ptr<struct ServerAssetLoad> load_;
};

} // namespace mrv
