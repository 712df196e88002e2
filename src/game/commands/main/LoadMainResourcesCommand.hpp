#pragma once
// Loads everything the lobby needs from the asset folder, once at start-up: it checks the stored assets against
// the configured latest version, downloads and unpacks a newer bundle into the storage folder when needed, then
// loads in a fixed order (enumerations, command list, fonts, theme atlases, main files) while driving the
// preloader's bar, and hands the results to the main resource holder, whose first injection starts the rest of
// the start-up.

#include "game/commands/AbstractAppCommand.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class AppModel;
class AppFactory;
class AssetManager;
class HttpClient;
class HttpHandle;
class MainResourceModel;
class PermissionCheckerModel;
class PreloaderModel;
class Runtime;
class SettingsModel;
class TexturesNames;
class REVuzav;
class TimelineClipBundle;
class TaskQueue;
class CommandDataListVo;
class GameItemsSpecModel;
struct HttpResponse;

/// Base of the commands that load game items: a fresh main asset manager on every run.
class AbstractLoadGameItemsCommand : public AbstractAppCommand {
public:
    AbstractLoadGameItemsCommand();
    ~AbstractLoadGameItemsCommand() override;
    void execute() override;

protected:
    /// The item and map catalogue files, in their order.
    void enqueueGameItems();
    std::string assetPath(const std::string& file) const;
    TaskQueue* eventThread() const;

    Autowired<AppModel> appModel{this, orElse()};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<TaskQueue> tasks_{this, orElse()};
    Autowired<Runtime> stage_{this, "nativeStage", orElse()};
    std::shared_ptr<AssetManager> assetManager_;
};

class LoadMainResourcesCommand final : public AbstractLoadGameItemsCommand {
public:
    /// The most a bundle may weigh, downloaded and unpacked.
    static constexpr std::size_t MAX_BUNDLE_BYTES = 256u * 1024u * 1024u;
    static constexpr std::string_view DOWNLOAD_TEXT = "DOWNLOADING NEW BATTLE STUFF!! ";

    /// The loading's steps, in the order they take their files over.
    static constexpr std::size_t kEnumStep = 0, kCommandListStep = 1, kFontStep = 2, kThemeStep = 3, kMainFilesStep = 4,
                                 kLoadSteps = 5;

    LoadMainResourcesCommand();
    ~LoadMainResourcesCommand() override;
    void execute() override;

private:
    void checkVersion();
    void download();
    void onDownloaded(HttpResponse& response);
    void onPermissionGranted();
    void onPermissionRefused();
    void stopPermissionWait();
    void unpack();
    void bundleFailed();
    /// Starts the loads of every step, from the enumerations to the main files.
    void loadEnums();
    void loadFonts();
    void loadMainFiles();
    /// Loads what is queued in `assets` as the files of `step`.
    void loadStep(AssetManager& assets, std::size_t step);
    /// Runs, in order, the steps whose files and those of every step before are in.
    void takeOverLoadedSteps();
    void enumsLoaded();
    void commandListLoaded();
    void fontsLoaded();
    void themeLoaded();
    void mainFilesLoaded();
    void createTheme();
    void loadBundles();
    void loadBundle(const char* bytesName, std::shared_ptr<TimelineClipBundle>& into, std::function<void()> next);
    void handOver();
    void reportMissing(const std::string& name, const std::string& error);
    /// The parsed file loaded under `name`, or null when it could not be loaded (logged then); a file that loaded
    /// but is not JSON throws, naming `file`.
    std::shared_ptr<const Json> parsed(const std::string& name, const std::string& file) const;
    std::optional<std::filesystem::path> assetsFolderIn(const std::filesystem::path& root) const;

    Autowired<PermissionCheckerModel> permissionCheckerModel{this, orElse()};
    Autowired<std::string> latestAssetsVersion{this, "latestAssetsVersion"};
    Autowired<std::string> engineStaticBaseURL{this, "engineStaticBaseURL", orElse(std::string())};
    Autowired<PreloaderModel> preloaderModel{this};
    Autowired<SettingsModel> settingsModel{this};
    Autowired<GameItemsSpecModel> gameItemsSpecModel{this, orElse()};
    Autowired<AppFactory> modelFactory{this, "modelFactory"};
    Autowired<MainResourceModel> mainResourceModel{this};
    Autowired<HttpClient> http_{this, orElse()};

    // Copied at the start of the run: the command is re-injected when it runs again.
    std::string latest_, staticBase_, basePath_;
    AppModel* app_ = nullptr;
    PreloaderModel* preloader_ = nullptr;
    PermissionCheckerModel* permissions_ = nullptr;
    std::unique_ptr<AssetManager> uiAssetManager_;
    std::unique_ptr<HttpHandle> download_;
    std::shared_ptr<const std::vector<std::uint8_t>> bundle_;
    std::shared_ptr<CommandDataListVo> commandList_;
    std::vector<std::string> fontFiles_;
    std::unique_ptr<struct AssetLoadHolder> load_;
    bool waitingForPermission_ = false;
    // The theme and its texture table live as long as the app; the bundles go to the main resource holder.
    std::unique_ptr<TexturesNames> texturesNames_;
    std::unique_ptr<REVuzav> theme_;
    std::shared_ptr<TimelineClipBundle> uiBundle_, skinsBundle_;
};

} // namespace mrv

namespace mrv {

class SimLoaderShort;
class Listener;

/// Loads the particle project before the first round: the main resource holder's second injection then hands
/// the particle loader to the pools.
class LoadAdditionalMainResourcesCommand final : public AbstractAppCommand {
public:
    LoadAdditionalMainResourcesCommand();
    ~LoadAdditionalMainResourcesCommand() override;
    void execute() override;

private:
    void particlesLoaded(const std::string& path);
    void handOver();

    Autowired<AppModel> appModel{this};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<AppFactory> modelFactory{this, "modelFactory"};
    Autowired<MainResourceModel> mainResourceModel{this};

    AppFactory* models_ = nullptr;
    MainResourceModel* holder_ = nullptr;
    std::shared_ptr<SimLoaderShort> loader_;
    std::unique_ptr<Listener> complete_;
    std::unique_ptr<struct AssetLoadHolder> load_;
};

} // namespace mrv
