#pragma once
// The bots' characters. Each answers the parameter hooks of the AI core and so sets its reaction time,
// engagement range, mobility, posture, use of weapons and chat; level data picks one by its alias. The
// arena default grows quicker and farther-sighted with the bot's level.

#include "game/bots/BotAI.hpp"

namespace mrv {

class ClassRegistry;

/// The defaults most variants build on: re-plans every 500 to 999 ms, engages from 500, walks routes,
/// crouches while it fights and smiles after a kill.
class BaseBotAI : public AbstractBotAI {
public:
    using AbstractBotAI::AbstractBotAI;
    int getSeldomUpdateDelayMilliSec() override { return 500 + randomInt(500); }

protected:
    std::shared_ptr<const BotChatVo> getChatVo() override { return nullptr; }
    bool getCanSmile() override { return true; }
    bool getCanCrouch() override { return true; }
    bool getAlwaysCrouch() override { return false; }
    bool getCanMove() override { return true; }
    bool getCanAttack() override { return true; }
    bool getUseRoutes() override { return true; }
    int getAttackMaxDistance() override { return 500; }
};

/// Walks, never fights.
class RouteExplorerBotAI : public BaseBotAI {
public:
    using BaseBotAI::BaseBotAI;

protected:
    bool getCanAttack() override { return false; }
};

class EasyBotAI : public BaseBotAI {
public:
    using BaseBotAI::BaseBotAI;

protected:
    bool getCanCrouch() override { return false; }
    int getAttackMaxDistance() override { return 300; }
};

class EasyStayingBotAI : public EasyBotAI {
public:
    using EasyBotAI::EasyBotAI;

protected:
    bool getCanMove() override { return false; }
};

class EasyAlwaysCrouchingBotAI : public EasyStayingBotAI {
public:
    using EasyStayingBotAI::EasyStayingBotAI;

protected:
    bool getAlwaysCrouch() override { return true; }
};

class MediumBotAI : public BaseBotAI {
public:
    using BaseBotAI::BaseBotAI;

protected:
    bool getCanCrouch() override { return true; }
    int getAttackMaxDistance() override { return 400; }
};

class MediumStayingBotAI : public MediumBotAI {
public:
    using MediumBotAI::MediumBotAI;

protected:
    bool getCanMove() override { return false; }
    int getAttackMaxDistance() override { return 500; }
};

class MediumAlwaysCrouchingBotAI : public MediumStayingBotAI {
public:
    using MediumStayingBotAI::MediumStayingBotAI;

protected:
    bool getAlwaysCrouch() override { return true; }
};

class MediumChatThreatAI : public MediumBotAI {
public:
    using MediumBotAI::MediumBotAI;

protected:
    std::shared_ptr<const BotChatVo> getChatVo() override;
};

class HardBotAI : public BaseBotAI {
public:
    using BaseBotAI::BaseBotAI;
    int getSeldomUpdateDelayMilliSec() override { return 250 + randomInt(250); }

protected:
    bool getCanCrouch() override { return true; }
};

/// Reacts at the medium rate, being a medium bot underneath, but engages from farther.
class HardStayingBotAI : public MediumBotAI {
public:
    using MediumBotAI::MediumBotAI;

protected:
    bool getCanMove() override { return false; }
    int getAttackMaxDistance() override { return 600; }
};

class HardChatThreatAI : public HardBotAI {
public:
    using HardBotAI::HardBotAI;

protected:
    std::shared_ptr<const BotChatVo> getChatVo() override;
};

/// The arena bot: its reaction time follows its level at every re-plan, its range is read once.
class MultiPlayerBotAI : public BaseBotAI {
public:
    using BaseBotAI::BaseBotAI;
    int getSeldomUpdateDelayMilliSec() override;

protected:
    int getAttackMaxDistance() override;
};

class TutorialHunterBotAI : public MultiPlayerBotAI {
public:
    using MultiPlayerBotAI::MultiPlayerBotAI;

protected:
    int getAttackMaxDistance() override { return 800; }
};

/// Enters every AI class under its alias, and the way the bot controller makes them.
void registerBotAIClasses(ClassRegistry& registry);

} // namespace mrv
