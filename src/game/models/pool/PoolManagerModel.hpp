#pragma once
// Registers and fills the pools that a round draws from again and again (the world, fighters' bodies and
// ragdolls, explosive props), loads the in-game sound packs into the main asset manager, and reports each
// stage by message. A pool belongs to the factory it is registered in: once registered, every request of that
// type through the factory takes an item of the pool.

#include "core/factory/AppFactory.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/data/Json.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/EventDispatcher.hpp"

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
    /// The lobby chat's messages and users; the chat keeps at most this many of each.
    static constexpr int CHAT_UNITS = 40;
    static constexpr int SHORT_USERS = 100;
    static constexpr int SOUND_PACKS = 3;

    PoolManagerModel();
    ~PoolManagerModel() override;

    PoolManagerModel& createModels(AppFactory& factory);
    PoolManagerModel& createVo(AppFactory& factory);
    PoolManagerModel& createUI(AppFactory& factory);
    PoolManagerModel& createUserSkinsUI(AppFactory& factory);
    PoolManagerModel& createParticles(AppFactory& factory);
    /// Loads the three sound folders into the injected main asset manager (the argument is not used).
    PoolManagerModel& createInGameSounds(AssetManager* ignored = nullptr);

    int totalUserSkinsCreated() const { return totalUserSkinsCreated_; }
    void dispose() override;

private:
    void loadNextSoundPack();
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
    AssetManager::Load soundLoad_;
    Listener skinFrames_;
    /// The fighters' skin clips, made once per run.
    std::vector<std::shared_ptr<TimelineClip>> userSkins_;
};

using IPoolManagerModel = PoolManagerModel;
using IPoolManagerModelImmutable = const PoolManagerModel;

} // namespace mrv
