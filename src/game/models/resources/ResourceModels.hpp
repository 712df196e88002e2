#pragma once
// Holders of a context's loaded resources. A loader maps what it loaded into the model factory by name and
// injects the holder, which announces that it is filled. The main holder is injected twice: at start-up (asset
// manager, bundles, prop templates, locale, command list, guided tour) and before the first round (particles).

#include "core/factory/InPlaceJson.hpp"
#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/data/Json.hpp"

namespace mrv {

class AssetManager;
class TimelineClipBundle;
class SimLoaderShort;
class WizardModel;
class LocaleModel;
class CommandDataListVo;

struct ResourcesModelMessage {
    static constexpr MessageType INITIALIZED{"INITIALIZED"};
};

struct MainResourceModelMessage {
    static constexpr MessageType SECOND_INJECTION{"SECOND_INJECTION"};
};

class ContextResourcesModel : public ModelContainer {
public:
    TimelineClipBundle* assetsBundle() const { return assetsBundle_.get(); }
    AssetManager* assetManager() const { return assetManager_.get(); }

    /// Disposes of the clip bundle and, when there is one, of the asset manager's assets, then of itself and
    /// its children: the resources go with the holder, although the factory may still map their objects.
    void disposeWithAllChildren() override;

private:
    Autowired<TimelineClipBundle> assetsBundle_{this, "assetsBundle", orElse()};
    Autowired<AssetManager> assetManager_{this, "assetManager", orElse()};
};

using IContextResourceModel = ContextResourcesModel;
using IAssetsResourceModel = ContextResourcesModel;

class MainResourceModel final : public ContextResourcesModel {
public:
    const CommandDataListVo* commandDataListVo() const { return commandDataListVo_.get(); }
    TimelineClipBundle* uiBundle() const { return uiBundle_.get(); }
    SimLoaderShort* particleSystem() const { return particleSystem_.get(); }
    const Json& interObjectsPhysJson() const { return *interObjectsPhysJson_; }
    bool allDependenciesInjected() const { return particleSystem_.get() != nullptr; }
    WizardModel* wizardModel() const { return wizardModel_.get(); }
    LocaleModel* localeModel() const { return localeModel_.get(); }

    /// The first injection adds the locale model as a child and sends INITIALIZED; every later one sends
    /// SECOND_INJECTION.
    void onInjected() override;
    /// Disposes of the UI bundle and the particle loader first, clearing both fields.
    void disposeWithAllChildren() override;

private:
    Autowired<Json> interObjectsPhysJson_{this, "interObjectsPhysJson", orElse(Json())};
    Autowired<SimLoaderShort> particleSystem_{this, "particleSystem", orElse()};
    Autowired<TimelineClipBundle> uiBundle_{this, "uiBundle", orElse()};
    Autowired<const CommandDataListVo> commandDataListVo_{this, "commandDataListVo", orElse()};
    Autowired<LocaleModel> localeModel_{this, "localeModel", orElse()};
    Autowired<WizardModel> wizardModel_{this, "wizardModel", orElse()};
    bool firstInjection_ = true;
};

using IMainResourceModel = MainResourceModel;
using IMainResourceModelImmutable = const MainResourceModel;

class GameResourcesModel final : public ContextResourcesModel {
public:
    const Json& levelPhysJson() const { return *levelPhysJson_; }
    const std::string& mapResourceId() const { return *mapResourceId_; }

    /// Every injection sends INITIALIZED.
    void onInjected() override;

private:
    /// Read where the factory maps it: the level's description is not copied at the injection.
    Autowired<const Json> levelPhysJson_{this, "levelPhysJson", orElse(Json())};
    Autowired<std::string> mapResourceId_{this, "mapResourceId", orElse(std::string())};
};

using IGameResourcesModel = GameResourcesModel;

} // namespace mrv
