#pragma once
// The four moments the object pools are filled: the common pools once the main resources are in, the particle
// effects and sound packs before the first round, and the fighters' skins before every round; and the chat's caps,
// which follow its pools.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/pool/PoolManagerModel.hpp"

namespace mrv {

class CreateCommonObjectsPoolsCommand final : public AbstractAppCommand {
public:
    void execute() override {
        PoolManagerModel& pools = *poolManagerModel;
        AppFactory& models = *modelFactory;
        pools.createUI(*uiFactory);
        pools.createVo(models);
        pools.createModels(models);
    }

private:
    Autowired<IPoolManagerModel> poolManagerModel{this};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
    Autowired<IAppFactory> uiFactory{this, "uiFactory"};
};

class AddParticlesToPoolCommand final : public AbstractAppCommand {
public:
    void execute() override { poolManagerModel->createParticles(*uiFactory); }

private:
    Autowired<IPoolManagerModel> poolManagerModel{this};
    Autowired<IAppFactory> uiFactory{this, "uiFactory"};
};

class AddUserSkinsToPoolCommand final : public AbstractAppCommand {
public:
    void execute() override { poolManagerModel->createUserSkinsUI(*uiFactory); }

private:
    Autowired<IPoolManagerModel> poolManagerModel{this};
    Autowired<IAppFactory> uiFactory{this, "uiFactory"};
};

class LoadInGameSoundPacksToPoolCommand final : public AbstractAppCommand {
public:
    void execute() override { poolManagerModel->createInGameSounds(); }

private:
    Autowired<IPoolManagerModel> poolManagerModel{this};
};

/// The chat keeps as many messages as its pool holds.
class SetMaxChatUnitCountCommand final : public AbstractAppCommand {
public:
    void execute() override { chatModel->setMaxUnitCount(modelFactory->getPoolCapacity(classKey<IChatUnitModel>())); }

private:
    Autowired<IChatModel> chatModel{this};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
};

/// The chat keeps as many lobby users as their pool holds.
class SetMaxShortUserCountCommand final : public AbstractAppCommand {
public:
    void execute() override {
        chatModel->setMaxShortUserCount(modelFactory->getPoolCapacity(classKey<IShortUserModel>()));
    }

private:
    Autowired<IChatModel> chatModel{this};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
};

} // namespace mrv
