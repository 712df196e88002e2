#pragma once
// AIs that change steps of the AI core rather than only its parameters: the alternative controls' auto-aim,
// which keeps the player's own gun on the nearest enemy in sight while the player decides when to fire,
// and the tutorial's bystanders, who chat on a fixed rhythm (one of them stays passive until hurt).

#include "game/bots/BotAIVariants.hpp"

namespace mrv {

class AutoAimAI final : public AbstractBotAI {
public:
    using AbstractBotAI::AbstractBotAI;

    void setAimToObjects(bool value) { aimToObjects_ = value; }
    /// A victim between 100 and 400 away (both excluded) and a grenade left.
    bool canThrowGrenade() const;

    int getSeldomUpdateDelayMilliSec() override { return 750; }
    void updateSeldom() override;
    void updateFrequent() override;

protected:
    std::shared_ptr<const BotChatVo> getChatVo() override { return nullptr; }
    bool getCanSmile() override { return false; }
    bool getCanCrouch() override { return false; }
    bool getAlwaysCrouch() override { return false; }
    bool getCanMove() override { return false; }
    bool getCanAttack() override { return false; }
    bool getUseRoutes() override { return false; }
    int getAttackMaxDistance() override { return 500; }
    double getAngleToVictim(int errorAngle) override;
    void resetAim() override;

private:
    bool aimToObjects_ = false;
    bool isRotatedLeft_ = false;
    BodyList enemyBehindSightList_;
};

/// A tutorial bystander: after `getChatStartDelay` seconds it says `getChatMessage` every 6 s while alive.
class AbstractTutorialChattingAI : public BaseBotAI {
public:
    using BaseBotAI::BaseBotAI;
    void init() override;
    void dispose() override;
    int getSeldomUpdateDelayMilliSec() override { return 1000 + randomInt(2000); }

protected:
    bool getUseRoutes() override { return false; }
    /// Unanswered, these throw "override".
    virtual double getChatStartDelay();
    virtual std::string getChatMessage();
    /// Stops the chat for good; a start still pending then does nothing.
    void resetChatTimer();

private:
    std::unique_ptr<Timer> chatTimer_;
    std::unique_ptr<DelayedCall> startChatDelayedCall_;
    Listener chatTick_;
};

/// Stands holstered to the left and grumbles until somebody hurts it; then it hunts for the rest of its life.
class TutorialAttackOnPlayerMoveAI final : public AbstractTutorialChattingAI {
public:
    using AbstractTutorialChattingAI::AbstractTutorialChattingAI;
    void updateFrequent() override;
    void updateSeldom() override;
    bool killVictim() const { return killVictim_; }

protected:
    double getChatStartDelay() override { return 5; }
    std::string getChatMessage() override;
    void onRespawn() override;
    void onDamaged() override;

private:
    bool killVictim_ = false;
};

/// Stands holstered to the right and makes small talk.
class TutorialStandAndChatAI final : public AbstractTutorialChattingAI {
public:
    using AbstractTutorialChattingAI::AbstractTutorialChattingAI;

protected:
    bool getCanAttack() override { return false; }
    bool getCanMove() override { return false; }
    double getChatStartDelay() override { return 1; }
    std::string getChatMessage() override;
    void onRespawn() override;
};

} // namespace mrv
