#include "game/models/pool/PoolManagerModel.hpp"

#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/world/WorldPhysicsDataVo.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/BodyDataVo.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/models/world/container/PhysicsContainerDataVo.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"

#include <array>
#include <filesystem>
#include <stdexcept>

namespace mrv {

namespace {

constexpr std::array<const char*, PoolManagerModel::SOUND_PACKS> kSoundFolders = {"sounds/death", "sounds/impact",
                                                                                  "sounds/misc"};

/// The first entry of `list` in the templates whose "id" is `id`.
const Json* findTemplate(const Json& templates, const char* list, const char* id) {
    if (!templates.is_object()) return nullptr;
    auto it = templates.find(list);
    if (it == templates.end() || !it->is_array()) return nullptr;
    for (const Json& entry : *it)
        if (entry.is_object() && JsonReader(entry).str("id") == id) return &entry;
    return nullptr;
}

const Json& requireTemplate(const Json& templates, const char* list, const char* id) {
    if (const Json* t = findTemplate(templates, list, id)) return *t;
    throw std::runtime_error(std::string("Body '") + id + "' missing in 'interObjectsPhysJson'!");
}

/// Pooled bodies and ragdolls are busy while they are attached to a parent.
bool attached(const Injectable& item) {
    auto* object = dynamic_cast<const AbstractHierarchyObject*>(&item);
    return object && object->parent() != nullptr;
}

} // namespace

PoolManagerModel::PoolManagerModel() = default;
PoolManagerModel::~PoolManagerModel() = default;

PoolManagerModel& PoolManagerModel::createModels(AppFactory& factory) {
    const Json& templates = *interObjectsPhysJson;
    // Every record first, so that a missing template registers no pool at all.
    auto explosive = std::make_shared<const BodyDataVo>(requireTemplate(templates, "bodies", "explosive"));
    auto world = std::make_shared<const WorldPhysicsDataVo>(Json{{"gravity", {{"x", 0}, {"y", 980}}}});
    auto fighter = std::make_shared<const BodyDataVo>(requireTemplate(templates, "bodies", "char"));
    auto ragdoll = std::make_shared<const PhysicsContainerDataVo>(requireTemplate(templates, "compounds", "ragdoll"));

    factory.registerPool(classKey<IExplosiveBodyModel>(), EXPLOSIVE_BODIES, true,
                         {Value::of<const BodyDataVo>(explosive)});
    factory.registerPool(classKey<IWorldPhysicsModel>(), 1, true, {Value::of<const WorldPhysicsDataVo>(world)});
    factory.registerPool(classKey<IPlayerBodyModel>(), FIGHTERS, true, {Value::of<const BodyDataVo>(fighter)},
                         attached);
    factory.registerPool(classKey<IUserBodyModel>(), FIGHTERS, true, {Value::of<const BodyDataVo>(fighter)}, attached);
    factory.registerPool(classKey<IRagdollCompound>(), FIGHTERS, true,
                         {Value::of<const PhysicsContainerDataVo>(ragdoll)}, attached);
    // The chat's entries are made by its answers as they come; these pools give the chat its caps.
    factory.registerPool(classKey<IChatUnitModel>(), CHAT_UNITS);
    factory.registerPool(classKey<IShortUserModel>(), SHORT_USERS);
    notify(PoolManagerModelMessage::MODELS_CREATED);
    return *this;
}

PoolManagerModel& PoolManagerModel::createVo(AppFactory&) {
    notify(PoolManagerModelMessage::VO_CREATED);
    return *this;
}

PoolManagerModel& PoolManagerModel::createUI(AppFactory&) {
    notify(PoolManagerModelMessage::UI_CREATED);
    return *this;
}

PoolManagerModel& PoolManagerModel::createParticles(AppFactory&) { return *this; }

PoolManagerModel& PoolManagerModel::createUserSkinsUI(AppFactory& factory) {
    if (totalUserSkinsCreated_ >= FIGHTERS) {
        notify(PoolManagerModelMessage::ALL_USER_SKINS_CREATED);
        return *this;
    }
    if (!frameClock) {
        // Without a frame clock (headless tools) the skins are made at once.
        while (totalUserSkinsCreated_ < FIGHTERS)
            createNextUserSkin(factory);
        return *this;
    }
    // One skin a frame: a skin clip is costly to build, and the preloader keeps drawing meanwhile.
    AppFactory* target = &factory;
    skinFrames_ = frameClock->onFrame([this, target](double) { createNextUserSkin(*target); });
    return *this;
}

void PoolManagerModel::createNextUserSkin(AppFactory&) {
    if (interObjectsSkinsBundle) {
        try {
            userSkins_.push_back(interObjectsSkinsBundle->getNewClip("char"));
        } catch (const std::exception& e) {
            log("PoolManagerModel", "No fighter skin clip: {}", e.what());
        }
    }
    if (++totalUserSkinsCreated_ < FIGHTERS) return;
    skinFrames_.reset();
    if (preloaderModel) preloaderModel->setProgress(1);
    notify(PoolManagerModelMessage::ALL_USER_SKINS_CREATED);
}

PoolManagerModel& PoolManagerModel::createInGameSounds(AssetManager*) {
    loadedBundleCount_ = 0;
    if (preloaderModel) preloaderModel->setProgress(0);
    loadNextSoundPack();
    return *this;
}

void PoolManagerModel::loadNextSoundPack() {
    if (loadedBundleCount_ >= SOUND_PACKS || !assetManager) {
        if (!assetManager) log("PoolManagerModel", "No main asset manager: the in-game sounds are not loaded");
        notify(PoolManagerModelMessage::ALL_SOUNDS_COMPLETE);
        return;
    }
    const std::filesystem::path folder = appModel->getFilePath(*baseAssetsPath + kSoundFolders[loadedBundleCount_]);
    auto next = [this] {
        ++loadedBundleCount_;
        if (preloaderModel) preloaderModel->setProgress(double(loadedBundleCount_) / (SOUND_PACKS + 1));
        loadNextSoundPack();
    };
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        // A missing folder counts as an empty one: the round has no such sounds, but the loading goes on.
        log("PoolManagerModel", "Sound folder missing: {}", folder.string());
        next();
        return;
    }
    assetManager->enqueueFolder(folder);
    AssetManager::Callbacks callbacks;
    callbacks.onError = [](const std::string& name, const std::string& error) {
        log("PoolManagerModel", "Sound {} could not be loaded: {}", name, error);
    };
    callbacks.onComplete = next;
    soundLoad_ = assetManager->load(std::move(callbacks));
}

void PoolManagerModel::dispose() {
    soundLoad_.cancel();
    skinFrames_.reset();
    AbstractModel::dispose();
}

} // namespace mrv
