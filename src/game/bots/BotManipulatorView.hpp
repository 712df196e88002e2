#pragma once
// Drives one bot of this client: it owns the bot's AI, runs its frequent update on every world update and
// its seldom update on a timer whose period the AI chooses, and relays the AI's decisions as the same input
// messages the player's views send, with the bot's user id, so the same guards and commands act on the
// bot. It also carries the AI's ray casts to the game table and tells the AI whom its bot killed.

#include "game/views/manipulators/AbstractManipulatorView.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <string>

namespace mrv {

class AppFactory;
class FrameClock;
class IBotAI;
class Timer;
class UserListModel;

struct BotManipulatorViewMessage {
    /// Data: "userId" (the bot's) and "isCloseRay" false.
    static constexpr MessageType RAY_CAST{"BOT_RAY_CAST"};
};

class BotManipulatorView final : public AbstractManipulatorView {
public:
    /// The alias the bot's AI is registered under; an unknown one runs the arena bot.
    static constexpr std::string_view DEFAULT_AI_ALIAS = "ai_multiplayer";

    explicit BotManipulatorView(std::string aiAlias);
    ~BotManipulatorView() override;

    /// Connects the bot and creates its AI; a second call throws "Player already linked!".
    BotManipulatorView& connectPlayerById(std::int32_t userId) override;
    const IBotAI* ai() const { return ai_.get(); }
    const std::string& aiAlias() const { return aiAlias_; }

    void dispose() override;

protected:
    void initialize() override;
    void onUpdateWorld() override;

private:
    std::shared_ptr<IBotAI> createAI(std::int32_t userId);
    void onAIAction();
    void onAIRayCast();
    void onSeldomTick();
    void onDeadChanged(IMessage& message);
    void stopListening();

    std::string aiAlias_;
    std::shared_ptr<IBotAI> ai_;
    std::unique_ptr<Timer> seldomTimer_;
    Listener seldomTick_;
    bool listening_ = false;

    Autowired<const UserListModel> userListModel{this};
    Autowired<AppFactory> viewFactory{this, "viewFactory"};
    Autowired<FrameClock> clock{this};
};

} // namespace mrv
