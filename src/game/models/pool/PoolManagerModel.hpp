#pragma once
// Registers and fills the pools that a round draws from again and again (the world, fighters' bodies and
// ragdolls, explosive props in the model factory; the display components of fighters, labels and effects in the
// UI factory), loads the in-game sound packs into the main asset manager, and reports each stage by message. A
// pool belongs to the factory it is registered in: once registered, every request of that type through the
// factory takes an item of the pool. The display components are known here by their registered names only, so
// that this model includes no view.

#include "core/factory/AppFactory.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/data/Json.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace mrv {

class AppModel;
class AssetManager;
class FrameClock;
class PreloaderModel;
class SimLoaderShort;
class TimelineClip;
class TimelineClipBundle;

struct PoolManagerModelMessage {
    static constexpr MessageType MODELS_CREATED{"MODELS_CREATED"};
    static constexpr MessageType VO_CREATED{"VO_CREATED"};
    static constexpr MessageType UI_CREATED{"UI_CREATED"};
    static constexpr MessageType ALL_USER_SKINS_CREATED{"ALL_USER_SKINS_CREATED"};
    static constexpr MessageType ALL_SOUNDS_COMPLETE{"ALL_SOUNDS_COMPLETE"};
};

class PoolManagerModel final : public AbstractModel {
public:
    static constexpr int FIGHTERS = 6;
    static constexpr int EXPLOSIVE_BODIES = 6;
    /// Request records of a round: explosion hits and shots.
    static constexpr int EXPLOSION_HITS = 20;
    static constexpr int SHOTS = 50;
    /// The lobby chat's messages and users; the chat keeps at most this many of each.
    static constexpr int CHAT_UNITS = 40;
    static constexpr int SHORT_USERS = 100;
    static constexpr int SOUND_PACKS = 3;
    static constexpr int JUMPING_TEXTS = 5;
    static constexpr int FLYING_LABELS = 5;
    static constexpr int CHAT_CLOUDS = 5;
    static constexpr int BULLETS = 10;
    static constexpr int BLOOD_IMPACTS = 5;
    static constexpr int EXPLOSION_CLIPS = 3;

    PoolManagerModel();
    ~PoolManagerModel() override;

    PoolManagerModel& createModels(AppFactory& factory);
    /// Only reports: the request records are plain values (see the definition).
    PoolManagerModel& createVo(AppFactory& factory);
    /// Registers the UI factory's pools and fills the clip pools from the prop bundle.
    PoolManagerModel& createUI(AppFactory& factory);
    /// Fills the skin pool with six fighter clips, one a frame.
    PoolManagerModel& createUserSkinsUI(AppFactory& factory);
    /// Fills the smoke and blood pools from the particle project.
    PoolManagerModel& createParticles(AppFactory& factory);
    /// Loads the three sound folders into the injected main asset manager (the argument is not used), side by side.
    PoolManagerModel& createInGameSounds(AssetManager* ignored = nullptr);

    int totalUserSkinsCreated() const { return totalUserSkinsCreated_; }
    void dispose() override;

private:
    /// Counts in the packs loaded in order, each with its step of the preloader's bar, and reports when all are.
    void countLoadedSoundPacks();
    void createNextUserSkin(AppFactory& factory);

    Autowired<const AppModel> appModel{this};
    Autowired<PreloaderModel> preloaderModel{this};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    Autowired<AssetManager> assetManager{this, "assetManager", orElse()};
    Autowired<Json> interObjectsPhysJson{this, "interObjectsPhysJson", orElse(Json())};
    Autowired<TimelineClipBundle> interObjectsSkinsBundle{this, "interObjectsSkinsBundle", orElse()};
    Autowired<SimLoaderShort> particleSystem{this, "particleSystem", orElse()};
    Autowired<FrameClock> frameClock{this, orElse()};

    int totalUserSkinsCreated_ = 0;
    int loadedBundleCount_ = 0;
    std::array<AssetManager::Load, SOUND_PACKS> soundLoads_;
    std::array<bool, SOUND_PACKS> soundPackIn_{};
    bool allSoundsReported_ = false;
    Listener skinFrames_;
};

using IPoolManagerModel = PoolManagerModel;
using IPoolManagerModelImmutable = const PoolManagerModel;

} // namespace mrv
