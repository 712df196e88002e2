#pragma once
// Reads the files of the selected room's level (its art bundle, background, physics description and sound
// effects) into one asset manager and one clip bundle, and hands them to the level's resource holder, whose
// injection tells the game context that the level is in. A level that cannot be read takes the player back to
// the lobby and leaves no half-filled holder behind.

#include "core/factory/AppFactory.hpp"
#include "game/commands/AbstractAppCommand.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class AppModel;
class AssetManager;
class GameItemsSpecModel;
class GameResourcesModel;
class LobbyRoomModel;
class LocaleModel;
class MapSpecVo;
class Runtime;
class TaskQueue;
class TimelineClipBundle;

class LoadGameResourcesCommand final : public AbstractAppCommand {
public:
    LoadGameResourcesCommand();
    ~LoadGameResourcesCommand() override;
    void execute() override;

    /// A path from the catalogue, made safe: relative, normalised and never climbing out of its root; none
    /// otherwise (the catalogue can be downloaded, so its paths are outside data).
    static std::optional<std::string> containedPath(const std::string& path);

private:
    void filesLoaded();
    void soundsLoaded();
    void bundleLoaded();
    void fail(const std::string& why);

    Autowired<GameItemsSpecModel> gameItemsSpecModel{this};
    Autowired<AppModel> appModel{this};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    Autowired<LobbyRoomModel> selectedRoomModel{this};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
    Autowired<GameResourcesModel> levelResourcesModel{this};
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<TaskQueue> tasks_{this, orElse()};
    Autowired<LocaleModel> localeModel{this, orElse()};
    Autowired<Runtime> stage_{this, "nativeStage", orElse()};

    // The run's progress, kept between the asynchronous steps.
    std::shared_ptr<AssetManager> assetManager_;
    std::shared_ptr<TimelineClipBundle> clipBundle_;
    std::shared_ptr<MapSpecVo> mapSpec_;
    std::string levelFolder_;
    /// The physics description as the asset manager parsed it, shared rather than copied until it is mapped.
    std::shared_ptr<const Json> levelPhysJson_;
    std::shared_ptr<GameResourcesModel> holder_;
    AppFactory* models_ = nullptr;
    AppModel* app_ = nullptr;
    ICommandMapper* mapper_ = nullptr;
    std::unique_ptr<struct LevelLoadHolder> load_;
};

} // namespace mrv
