/*
 * Loads the selected room's level in asynchronous steps, keeping what they share in members.
 * execute checks the map and its paths and queues art, background and physics; filesLoaded checks
 * the results and queues the sounds; soundsLoaded gives the art to a clip bundle; bundleLoaded
 * maps the results and injects them into the level's resource holder. The steps run in that order,
 * each started by the callback or message of the one before. A failed check goes to fail, which
 * undoes the partial work and returns to the lobby if a map is still open.
 */
#include "game/commands/game/LoadGameResourcesCommand.hpp"

#include "core/mvc/context/AbstractContext.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

#include <filesystem>
#include <stdexcept>

namespace mrv {

// Wraps the load handle in a type the header can forward-declare, which it could not do with the
// nested AssetManager::Load.
struct LevelLoadHolder {
    AssetManager::Load load;
};

namespace {
constexpr const char* kOwner = "LoadGameResourcesCommand";
}

// Constructor and destructor are defined here because the unique_ptr member needs LevelLoadHolder
// to be complete when it is destroyed.
LoadGameResourcesCommand::LoadGameResourcesCommand() = default;
LoadGameResourcesCommand::~LoadGameResourcesCommand() = default;

// Normalises first and judges afterwards, so harmless detours pass: "a/../b" becomes "b" and is
// accepted, while "a/../../b" becomes "../b" and is refused.
std::optional<std::string> LoadGameResourcesCommand::containedPath(const std::string& path) {
    // A backslash separates folders on Windows but is an ordinary character elsewhere, and a NUL
    // would cut the path short in C file calls.
    if (path.empty() || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return std::nullopt;
    const std::filesystem::path p(path);
    // The three tests differ on Windows, where "C:x" and "/x" are not absolute and yet do not
    // start from the given folder.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return std::nullopt;
    const std::filesystem::path normal = p.lexically_normal();
    // Normalising a relative path moves unmatched ".." parts to the front, so looking at the first
    // part is enough.
    if (normal.empty() || *normal.begin() == "..") return std::nullopt;
    return normal.generic_string();
}

void LoadGameResourcesCommand::execute() {
    models_ = modelFactory.get();
    app_ = appModel.get();
    mapper_ = commandMapper.get();
    // Shared ownership keeps the holder's memory valid through the asynchronous steps. It can
    // still be disposed meanwhile, which is why the later steps ask isDisposed.
    holder_ = std::static_pointer_cast<GameResourcesModel>(levelResourcesModel->shared_from_this());
    clipBundle_.reset();
    levelPhysJson_.reset();

    TaskQueue* events = tasks_ ? tasks_.get() : (stage_ ? &stage_->tasks() : nullptr);
    if (!events) {
        fail("there is no event thread to load on");
        return;
    }
    const Mod* mod = app_->selectedMod();
    const int mapId = selectedRoomModel->mapId();
    // Without a selected mod there is no catalogue to ask, so that case ends in the same failure
    // as an unknown map.
    mapSpec_ = mod ? gameItemsSpecModel->getMapSpecById(mapId, *mod) : nullptr;
    if (!mapSpec_) {
        fail("the catalogue has no map " + std::to_string(mapId));
        return;
    }
    const std::optional<std::string> resource = containedPath(mapSpec_->resourceId());
    if (!resource) {
        fail("the level name '" + mapSpec_->resourceId() + "' of map " + std::to_string(mapId) + " is refused");
        return;
    }
    std::string background;
    levelFolder_ = *baseAssetsPath + "levels/" + *resource;
    // An override is used without the assets prefix or the level folder, whereas the default lies
    // in that folder: for a level "x" with the default assets path it is
    // "./assets/levels/x/bg.jpg".
    if (const auto& override = mapSpec_->bgResourcePath()) {
        const std::optional<std::string> safe = containedPath(*override);
        if (!safe) {
            fail("the background path '" + *override + "' of map " + std::to_string(mapId) + " is refused");
            return;
        }
        background = *safe;
    } else {
        background = levelFolder_ + "/bg.jpg";
    }

    assetManager_ = std::make_shared<AssetManager>(*events);
    addSoundDecoders(*assetManager_);
    assetManager_->enqueueFile(app_->getFilePath(levelFolder_ + "/hd/fla.zip").string(), "levelSkins");
    assetManager_->enqueueFile(app_->getFilePath(background).string(), "levelBg");
    assetManager_->enqueueFile(app_->getFilePath(levelFolder_ + "/phys.json").string(), "levelPhys");
    load_ = std::make_unique<LevelLoadHolder>();
    AssetManager::Callbacks callbacks;
    // A failed file is only logged here. filesLoaded decides which ones the level cannot do
    // without: physics and art, but not the background.
    callbacks.onError = [](const std::string& name, const std::string& error) {
        log(kOwner, "Level file '{}' failed: {}", name, error);
    };
    callbacks.onComplete = [this] { filesLoaded(); };
    load_->load = assetManager_->load(std::move(callbacks));
}

void LoadGameResourcesCommand::filesLoaded() {
    std::shared_ptr<const Json> phys = assetManager_->json("levelPhys");
    if (!phys || !phys->is_object()) {
        fail("the level's physics file is missing or unreadable");
        return;
    }
    if (!assetManager_->bytes("levelSkins")) {
        fail("the level's art bundle is missing");
        return;
    }
    levelPhysJson_ = std::move(phys);
    const std::filesystem::path sounds = app_->getFilePath(levelFolder_ + "/sounds");
    // The error_code overload gives false instead of throwing, so a level without a sounds folder
    // goes on. The second load is started even then, because its completion leads to soundsLoaded.
    std::error_code ec;
    if (std::filesystem::is_directory(sounds, ec)) assetManager_->enqueueFolder(sounds);
    AssetManager::Callbacks callbacks;
    callbacks.onError = [](const std::string& name, const std::string& error) {
        log(kOwner, "Level sound '{}' failed: {}", name, error);
    };
    callbacks.onComplete = [this] { soundsLoaded(); };
    load_->load = assetManager_->load(std::move(callbacks));
}

void LoadGameResourcesCommand::soundsLoaded() {
    clipBundle_ = models_->get<IClipBundle>();
    if (!clipBundle_) {
        fail("no clip bundle could be made");
        return;
    }
    // Listening starts before loadBundle, so a bundle that finishes inside that call is heard too.
    clipBundle_->addMessageListener(ClipBundleMessage::BUNDLE_LOADED, this, &LoadGameResourcesCommand::bundleLoaded);
    std::shared_ptr<const std::vector<std::uint8_t>> bytes = assetManager_->bytes("levelSkins");
    try {
        clipBundle_->loadBundle(*bytes);
    } catch (const std::exception& e) {
        fail(std::string("the level's art bundle cannot be read: ") + e.what());
    }
}

void LoadGameResourcesCommand::bundleLoaded() {
    clipBundle_->removeMessageListener(ClipBundleMessage::BUNDLE_LOADED, this, &LoadGameResourcesCommand::bundleLoaded);
    AppFactory& models = *models_;
    // The mappings are made before the holder is injected, so that its injection can find them.
    models.mapObject<IClipBundle>(clipBundle_, "assetsBundle");
    models.mapObject<AssetManager>(assetManager_, "assetManager");
    models.mapToValue(typeKey<JsonKind>(), levelPhysJson_ ? *levelPhysJson_ : Json(), "levelPhysJson");
    models.mapToValue(typeKey<std::string>(), mapSpec_->resourceId(), "mapResourceId");
    // Moving the pointer out leaves holder_ empty, so a later fail has no holder to dispose. A
    // holder disposed during the load is not injected.
    std::shared_ptr<GameResourcesModel> holder = std::move(holder_);
    if (holder && !holder->isDisposed()) models.injectDependencies(*holder);
}

// Can be called from each step, so it tests what exists before undoing it. The listener goes
// before the bundle is disposed, and the holder is moved out first so that a nested call finds
// none.
void LoadGameResourcesCommand::fail(const std::string& why) {
    log(kOwner, "The level cannot be loaded: {}; back to the lobby", why);
    if (clipBundle_) {
        clipBundle_->removeMessageListener(ClipBundleMessage::BUNDLE_LOADED, this,
                                           &LoadGameResourcesCommand::bundleLoaded);
        clipBundle_->dispose();
        clipBundle_.reset();
    }
    std::shared_ptr<GameResourcesModel> holder = std::move(holder_);
    if (holder && !holder->isDisposed()) {
        if (auto* context = dynamic_cast<AbstractContext*>(holder->parent()))
            context->removeModel(*holder, true);
        else
            holder->disposeWithAllChildren();
    }
    assetManager_.reset();
    // Map id 0 means the map was left while the level was loading; the player then gets neither
    // the alert nor a second trip to the lobby.
    if (app_ && app_->currentMapId() != 0 && mapper_) {
        showMapErrorAlert(*mapper_, localeModel.get());
        mapper_->execute<GotoLobbyCommand>();
    }
}

} // namespace mrv
