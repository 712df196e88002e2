#include "game/models/pool/PoolManagerModel.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/world/WorldPhysicsDataVo.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/BodyDataVo.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/models/world/container/PhysicsContainerDataVo.hpp"
#include "game/particles/emitters/SimLoaderShort.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/particles/Emitter.hpp"
#include "platform/runtime/Log.hpp"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <utility>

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

// The display components that the UI factory pools, by the names they are registered under.
constexpr const char* kExplosiveUI = "com.tarvo.mrv.views.world.effects.IExplosiveUI";
constexpr const char* kImpactBloodEffectUI = "com.tarvo.mrv.views.world.effects.IImpactBloodEffectUI";
constexpr const char* kExplosionSmokeEffectUI = "com.tarvo.mrv.views.world.effects.IExplosionSmokeEffectUI";
constexpr const char* kBulletUI = "com.tarvo.mrv.views.world.effects.IBulletUI";
constexpr const char* kExplosionClipEffectUI = "com.tarvo.mrv.views.world.effects.IExplosionClipEffectUI";
constexpr const char* kMuzzleClipEffect = "com.tarvo.mrv.views.world.effects.IMuzzleClipEffect";
constexpr const char* kRagdollUI = "com.tarvo.mrv.views.world.body.IRagdollUI";
constexpr const char* kUserIDUI = "com.tarvo.mrv.views.world.labels.IUserIDUI";
constexpr const char* kJumpingTextUI = "com.tarvo.mrv.views.world.labels.IJumpingTextUI";
constexpr const char* kFlyingLabelUI = "com.tarvo.mrv.views.world.labels.IFlyingLabelUI";
constexpr const char* kChatCloudUI = "com.tarvo.mrv.views.world.labels.IChatCloudUI";
constexpr const char* kUserSkinMovieUI = "com.tarvo.mrv.views.world.body.IUserSkinMovieUI";
constexpr const char* kUserBodyUI = "com.tarvo.mrv.views.world.body.IUserBodyUI";
constexpr const char* kPlayerBodyUI = "com.tarvo.mrv.views.world.body.IPlayerBodyUI";

TypeKey uiType(const char* name) { return ClassRegistry::instance().byName(name); }

/// The registered busy getter of a pooled component.
BusyGetter busyGetterOf(TypeKey type) {
    if (!type->entry || !type->entry->isBusy) throw std::logic_error(type->displayName() + " has no busy getter");
    return type->entry->isBusy;
}

/// Asks the factory `count` times for `name`, each time with a new clip of `symbol`. A symbol that the bundle
/// lacks raises the bundle's error to the caller.
void fillWithClips(AppFactory& factory, const TimelineClipBundle& bundle, const char* name, int count,
                   const char* symbol) {
    const TypeKey type = uiType(name);
    for (int i = 0; i < count; ++i)
        factory.getInstance(type, {Value::of<TimelineClip>(bundle.getNewClip(symbol))});
}

/// A dependency that the step cannot go without: its absence raises an error, as any other failure of the step.
template <typename T>
T& mapped(T* dependency, const char* name) {
    if (!dependency) throw std::logic_error(std::string("PoolManagerModel: no '") + name + "' is mapped");
    return *dependency;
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
    // These pools also give the chat its caps; an entry that a list of the chat holds is not handed out again.
    factory.registerPool(classKey<IChatUnitModel>(), CHAT_UNITS, true, {}, &ChatModel::isListed);
    factory.registerPool(classKey<IShortUserModel>(), SHORT_USERS, true, {}, &ChatModel::isListed);
    notify(PoolManagerModelMessage::MODELS_CREATED);
    return *this;
}

PoolManagerModel& PoolManagerModel::createVo(AppFactory& factory) {
    factory.registerPool(classKey<ExplosionHitVo>(), EXPLOSION_HITS, true);
    factory.registerPool(classKey<ShotVo>(), SHOTS, true);
    factory.registerPool(classKey<ChatUnitVo>(), CHAT_UNITS, true);
    factory.registerPool(classKey<ShortUserVo>(), SHORT_USERS, true);
    notify(PoolManagerModelMessage::VO_CREATED);
    return *this;
}

PoolManagerModel& PoolManagerModel::createUI(AppFactory& factory) {
    const TimelineClipBundle* bundle = interObjectsSkinsBundle ? interObjectsSkinsBundle.get() : nullptr;
    factory.registerPool(uiType(kExplosiveUI), EXPLOSIVE_BODIES, true);
    factory.registerPool(uiType(kImpactBloodEffectUI), BLOOD_IMPACTS);
    factory.registerPool(uiType(kExplosionSmokeEffectUI), EXPLOSIVE_BODIES);
    factory.registerPool(uiType(kBulletUI), BULLETS);
    factory.registerPool(uiType(kExplosionClipEffectUI), EXPLOSION_CLIPS);
    factory.registerPool(uiType(kMuzzleClipEffect), FIGHTERS);
    // A ragdoll view is built from the prop bundle's part clips; without the bundle the pool stays empty.
    const TypeKey ragdoll = uiType(kRagdollUI);
    if (bundle)
        factory.registerPool(ragdoll, FIGHTERS, true, {Value::ref(std::as_const(*bundle))}, busyGetterOf(ragdoll));
    else
        factory.registerPool(ragdoll, FIGHTERS, false, {}, busyGetterOf(ragdoll));
    struct Row {
        const char* name;
        int capacity;
        bool busyTest;
    };
    for (const Row& row : {Row{kUserIDUI, FIGHTERS, true}, Row{kJumpingTextUI, JUMPING_TEXTS, false},
                           Row{kFlyingLabelUI, FLYING_LABELS, false}, Row{kChatCloudUI, CHAT_CLOUDS, false}}) {
        const TypeKey type = uiType(row.name);
        factory.registerPool(type, unsigned(row.capacity), true, {}, row.busyTest ? busyGetterOf(type) : BusyGetter());
    }
    const TypeKey skins = uiType(kUserSkinMovieUI);
    factory.registerPool(skins, FIGHTERS, false, {}, busyGetterOf(skins));
    const TypeKey users = uiType(kUserBodyUI), players = uiType(kPlayerBodyUI);
    factory.registerPool(users, FIGHTERS, true, {}, busyGetterOf(users));
    factory.registerPool(players, FIGHTERS, true, {}, busyGetterOf(players));

    const TimelineClipBundle& clips = mapped(bundle, "interObjectsSkinsBundle");
    fillWithClips(factory, clips, kBulletUI, BULLETS, "bullet_skin");
    fillWithClips(factory, clips, kExplosionClipEffectUI, EXPLOSION_CLIPS, "explosion");
    fillWithClips(factory, clips, kMuzzleClipEffect, FIGHTERS, "muzzle_flash");
    notify(PoolManagerModelMessage::UI_CREATED);
    return *this;
}

PoolManagerModel& PoolManagerModel::createParticles(AppFactory& factory) {
    SimLoaderShort& particles = mapped(particleSystem.get(), "particleSystem");
    for (int i = 0; i < EXPLOSIVE_BODIES; ++i)
        factory.getInstance(uiType(kExplosionSmokeEffectUI),
                            {Value::of<Emitter>(std::shared_ptr<Emitter>(particles.getNewEmitter(1)))});
    for (int i = 0; i < BLOOD_IMPACTS; ++i)
        factory.getInstance(uiType(kImpactBloodEffectUI),
                            {Value::of<Emitter>(std::shared_ptr<Emitter>(particles.getNewEmitter(0)))});
    return *this;
}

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

void PoolManagerModel::createNextUserSkin(AppFactory& factory) {
    // A clip that cannot be made raises to the frame's caller and is not counted.
    const TimelineClipBundle& clips = mapped(interObjectsSkinsBundle.get(), "interObjectsSkinsBundle");
    factory.getInstance(uiType(kUserSkinMovieUI), {Value::of<TimelineClip>(clips.getNewClip("char"))});
    if (++totalUserSkinsCreated_ < FIGHTERS) return;
    skinFrames_.reset();
    if (preloaderModel) preloaderModel->setProgress(1);
    notify(PoolManagerModelMessage::ALL_USER_SKINS_CREATED);
}

PoolManagerModel& PoolManagerModel::createInGameSounds(AssetManager*) {
    loadedBundleCount_ = 0;
    allSoundsReported_ = false;
    if (preloaderModel) preloaderModel->setProgress(0);
    AssetManager& assets = mapped(assetManager.get(), "assetManager");
    // The packs are read and decoded side by side; each counts as loaded once it and those before it are in.
    for (int pack = 0; pack < SOUND_PACKS; ++pack) {
        soundPackIn_[std::size_t(pack)] = false;
        const std::filesystem::path folder = appModel->getFilePath(*baseAssetsPath + kSoundFolders[std::size_t(pack)]);
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
            // A missing folder counts as an empty one: the round has no such sounds, but the loading goes on.
            log("PoolManagerModel", "Sound folder missing: {}", folder.string());
            soundPackIn_[std::size_t(pack)] = true;
            continue;
        }
        assets.enqueueFolder(folder);
        AssetManager::Callbacks callbacks;
        callbacks.onError = [](const std::string& name, const std::string& error) {
            log("PoolManagerModel", "Sound {} could not be loaded: {}", name, error);
        };
        callbacks.onComplete = [this, pack] {
            soundPackIn_[std::size_t(pack)] = true;
            countLoadedSoundPacks();
        };
        soundLoads_[std::size_t(pack)] = assets.load(std::move(callbacks));
    }
    countLoadedSoundPacks();
    return *this;
}

void PoolManagerModel::countLoadedSoundPacks() {
    while (loadedBundleCount_ < SOUND_PACKS && soundPackIn_[std::size_t(loadedBundleCount_)]) {
        ++loadedBundleCount_;
        if (preloaderModel) preloaderModel->setProgress(double(loadedBundleCount_) / (SOUND_PACKS + 1));
    }
    if (loadedBundleCount_ < SOUND_PACKS || allSoundsReported_) return;
    allSoundsReported_ = true;
    notify(PoolManagerModelMessage::ALL_SOUNDS_COMPLETE);
}

void PoolManagerModel::dispose() {
    for (AssetManager::Load& load : soundLoads_)
        load.cancel();
    skinFrames_.reset();
    AbstractModel::dispose();
}

} // namespace mrv
