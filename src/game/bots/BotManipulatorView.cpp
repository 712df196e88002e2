/*
 * Connects a bot's fighter to its AI and carries traffic both ways. Connecting creates the AI
 * through the class registry, listens to its messages and starts the seldom timer; from then on
 * world updates and timer ticks drive the AI. The AI answers by dispatching messages, which are
 * relayed outward with the bot's user id. Deaths in the world come back to the AI as its kills.
 * Disposal cuts these links before it disposes the AI.
 */
#include "game/bots/BotManipulatorView.hpp"

#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/bots/BotAI.hpp"
#include "game/enums/ManipulatorAction.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

BotManipulatorView::BotManipulatorView(std::string aiAlias)
    : aiAlias_(std::move(aiAlias)) {}

// Defined here because the header only forward-declares Timer, and destroying the unique_ptr needs
// the complete type.
BotManipulatorView::~BotManipulatorView() = default;

void BotManipulatorView::initialize() {
    AbstractManipulatorView::initialize();
    // The delay of 0 is a placeholder: the first tick replaces it with the period the AI chooses.
    seldomTimer_ = std::make_unique<Timer>(*clock, 0);
    seldomTick_ = seldomTimer_->on(TimerEvent::TIMER, [this](Event&) { onSeldomTick(); });
}

BotManipulatorView& BotManipulatorView::connectPlayerById(std::int32_t userId) {
    // Tested before anything is touched, so a refused second call leaves the running bot as it
    // was.
    if (ai_) throw std::logic_error("Player already linked!");
    AbstractManipulatorView::connectPlayerById(userId);
    ai_ = createAI(userId);
    ai_->addMessageListener(BotAIMessage::AI_ACTION, this, &BotManipulatorView::onAIAction);
    ai_->addMessageListener(BotAIMessage::RAY_CAST, this, &BotManipulatorView::onAIRayCast);
    // The timer doubles as the mark that initialize has run; without this test a connection made
    // earlier would start a null timer.
    if (!seldomTimer_) initialize();
    seldomTimer_->start();
    world->addMessageListener(DyingMessage::IS_DEAD_CHANGED, this, &BotManipulatorView::onDeadChanged);
    listening_ = true;
    return *this;
}

// Tries the requested alias, then the default. On fallback aiAlias_ is overwritten, so aiAlias()
// names the AI that really runs.
std::shared_ptr<IBotAI> BotManipulatorView::createAI(std::int32_t userId) {
    const ClassRegistry& registry = ClassRegistry::instance();
    // The registry holds commands, guards and extensions under aliases as well: only an AI will do.
    auto make = [&](std::string_view alias) -> std::shared_ptr<IBotAI> {
        const TypeKey type = registry.findByAlias(alias);
        if (type == nullptr || !type->complete) return nullptr;
        // A user missing from the list or without a profile still gets a bot; the AI then receives
        // an empty value in the profile's place.
        const UserModel* user = userListModel->getImmutable(userId);
        const ProfileModel* profile = user ? user->currentProfileImmutable() : nullptr;
        Value made;
        try {
            made = viewFactory->getInstance(
                type,
                {Value(userId), Value::of(std::static_pointer_cast<const WorldPhysicsModel>(world->shared_from_this())),
                 Value::of(std::static_pointer_cast<const WorldRoomModel>(worldRoom->shared_from_this())),
                 profile ? Value::of(std::static_pointer_cast<const ProfileModel>(profile->shared_from_this()))
                         : Value()});
        } catch (const std::invalid_argument&) {
            return nullptr;
        }
        if (!made.isObject()) return nullptr;
        const std::shared_ptr<void>& pointer = made.asObject().pointer;
        // The registry hands out an untyped pointer, so the cast is what proves the object is an
        // AI. The returned shared_ptr points at the IBotAI part but shares ownership with the
        // original pointer, which keeps the whole object alive.
        auto* ai = dynamic_cast<IBotAI*>(type->toInjectable(pointer.get()));
        return ai ? std::shared_ptr<IBotAI>(pointer, ai) : nullptr;
    };
    if (auto ai = make(aiAlias_)) return ai;
    log("BotManipulatorView", "No bot AI under the alias '{}': the bot runs '{}'", aiAlias_, DEFAULT_AI_ALIAS);
    aiAlias_ = DEFAULT_AI_ALIAS;
    auto ai = make(DEFAULT_AI_ALIAS);
    if (!ai) throw std::logic_error("The default bot AI is not registered");
    return ai;
}

void BotManipulatorView::onSeldomTick() {
    if (!ai_) return;
    // The period is asked for anew on each tick, so random spread and a risen level take effect
    // without restarting the timer.
    seldomTimer_->setDelay(ai_->getSeldomUpdateDelayMilliSec());
    ai_->updateSeldom();
}

void BotManipulatorView::onUpdateWorld() {
    if (ai_) ai_->updateFrequent();
}

void BotManipulatorView::onAIAction() {
    if (!player_ || !ai_ || ai_->lastAction() == nullptr) return;
    // The bot goes by the game table's guards, not by the app's lock. The AI's own object goes out, and keeps
    // whatever the table merges into it.
    Json& data = ai_->actionData();
    data["userId"] = player_->userId();
    // The data is moved out for the send and moved back afterwards, which avoids a copy and brings
    // the listeners' changes home.
    Value carried(std::move(data));
    notifyWith(ai_->lastAction()->message(), carried);
    // A listener may dispose this view during the send, so ai_ is tested again and the earlier
    // reference is not reused. A payload that is no longer JSON is replaced by an empty object.
    if (ai_) ai_->actionData() = carried.isJson() ? std::move(carried.asJson()) : Json::object();
}

void BotManipulatorView::onAIRayCast() {
    if (!player_) return;
    notify(BotManipulatorViewMessage::RAY_CAST, Json{{"userId", player_->userId()}, {"isCloseRay", false}});
}

// Listens to the whole world, so it hears other fighters' deaths too. The message also comes when
// a fighter stops being dead; that case, and deaths without a killer, are dropped.
void BotManipulatorView::onDeadChanged(IMessage& message) {
    if (!ai_) return;
    const auto* dying = dynamic_cast<const Dying*>(message.target());
    const UserBodyModel* victim = dying ? dying->userObjectImmutable() : nullptr;
    if (victim == nullptr || !victim->isDead()) return;
    const UserBodyModel* killer = dying->killedBy();
    if (killer != nullptr && killer->userId() == connectedPlayerId()) ai_->killedUser(*victim);
}

void BotManipulatorView::stopListening() {
    if (!listening_) return;
    listening_ = false;
    world->removeMessageListener(DyingMessage::IS_DEAD_CHANGED, this, &BotManipulatorView::onDeadChanged);
}

// The timer and the listeners go first, so neither a tick nor a message sent while the AI is
// disposed can reach a half-closed view.
void BotManipulatorView::dispose() {
    stopListening();
    seldomTick_.reset();
    seldomTimer_.reset();
    if (ai_) {
        ai_->removeMessageListener(BotAIMessage::AI_ACTION, this, &BotManipulatorView::onAIAction);
        ai_->removeMessageListener(BotAIMessage::RAY_CAST, this, &BotManipulatorView::onAIRayCast);
        ai_->dispose();
        ai_.reset();
    }
    AbstractManipulatorView::dispose();
}

} // namespace mrv
