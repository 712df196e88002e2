/*
 * Sets up the server's factory, starts the loading of its resources, and builds the models and the
 * command table once those resources report ready. Request frames go to the request model; frames
 * sent before it exists wait in a list that createModels hands over as its last step. Answers
 * travel the other way: messages of the response model are dispatched again as messages of this
 * context. A round that reaches STARTED brings a room extension, and clearing the room takes it
 * away, so the next round can get a different one.
 */
#include "game/server/socket/SocketServerContext.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/commands/guards/mod/ModGuards.hpp"
#include "game/commands/guards/round/RoundGuards.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/server/commands/CombatHandlers.hpp"
#include "game/server/commands/ItemHandlers.hpp"
#include "game/server/commands/LoginHandlers.hpp"
#include "game/server/commands/RoomHandlers.hpp"
#include "game/server/commands/RoundHandlers.hpp"
#include "game/server/commands/UserHandlers.hpp"
#include "game/server/commands/WeaponHandlers.hpp"
#include "game/server/guards/RequestGuards.hpp"
#include "game/server/socket/LoadServerResourcesCommand.hpp"
#include "game/server/socket/RoomExtensions.hpp"
#include "game/server/socket/ServerModels.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {
constexpr const char* kOwner = "SocketServerContext";
}

// The request rows share one message, so the message itself does not tell which handler is meant;
// the guard named after each request kind does. A new request needs a row with such a guard, or
// its command would answer to frames of other kinds.
class SocketServerContextMessagesToCommandsMapping final : public AbstractMessagesToCommandsMapping {
public:
    using AbstractMessagesToCommandsMapping::AbstractMessagesToCommandsMapping;

    void mapMessagesToCommands() override {
        const MessageType& request = RequestModelMessage::BYTES_UPDATED;
        // Goes with the rows for login, catalogue, personal data and entering a room; the rows for
        // actions during play are mapped without it.
        const Json player{{"userId", UserIDModel::PLAYER_USER_ID}};
        using Round = RoundStartedOrWarmUpGuards;

        // clang-format off
        map<HandleBulletShotMissRequestCommand>(request).addGuards<BulletShotMissRequestGuards, Round, IsOnMapGuards>();
        // As in the row above, recognising the request is not enough: the round and map guards
        // have to pass as well before the handler runs.
        map<HandleBulletShotHitRequestCommand>(request).addGuards<BulletShotHitRequestGuards, Round, IsOnMapGuards>();
        map<HandleReloadRequestCommand>(request).addGuards<ReloadRequestGuards, Round, IsOnMapGuards>();
        map<HandleRespawnRequestCommand>(request).addGuards<RespawnRequestGuards, Round, IsOnMapGuards>();
        map<HandleRespawnSpecificRequestCommand>(request).addGuards<RespawnSpecificRequestGuards, Round, IsOnMapGuards>();
        map<HandleChangeWeaponRequestCommand>(request).addGuards<ChangeWeaponRequestGuards, Round, IsOnMapGuards>();
        map<HandleMapItemPickedRequestCommand>(request).addGuards<MapItemPickedRequestGuards, Round, IsOnMapGuards>();
        map<HandleSelectTeamRequestCommand>(request).addGuards<SelectTeamRequestGuards, Round, IsOnMapGuards>();
        map<HandleExplosiveAttackStartRequestCommand>(request).addGuards<ExplosiveAttackStartRequestGuards, Round, IsOnMapGuards>();
        map<HandleExplosiveAttackFinishRequestCommand>(request).addGuards<ExplosiveAttackFinishRequestGuards, Round, IsOnMapGuards>();
        map<HandleUnarmedAttackStartRequestCommand>(request).addGuards<UnarmedAttackStartRequestGuards, Round, IsOnMapGuards>();
        map<HandleUnarmedAttackFinishRequestCommand>(request).addGuards<UnarmedAttackFinishRequestGuards, Round, IsOnMapGuards>();

        map1<RemoveUserModelCommand, RemoveRoomUserCommand, BotLeftCommand>(RoomExtensionMessage::REMOVE_USER).addGuards<IsOnMapGuards, SelectedGameModIsSingleGuards>();
        map<RespawnUserCommand>(RoomExtensionMessage::RESPAWN_USER).addGuards<IsOnMapGuards>();
        map<RespawnUserToSpecificPointCommand>(RoomExtensionMessage::RESPAWN_USER_TO_SPECIFIC_POINT).addGuards<IsOnMapGuards>();
        // The time limit and the score limit lead to the same finish command, in arena mode;
        // single mode ends through the mission row below.
        map<GameFinishCommand>(RoomExtensionMessage::TIME_LIMIT_REACHED).addGuards<SelectedGameModIsArenaGuards, IsOnMapGuards>();
        map<GameFinishCommand>(RoomExtensionMessage::SCORE_LIMIT_REACHED).addGuards<SelectedGameModIsArenaGuards, IsOnMapGuards>();
        map<MissionFinishCommand>(MissionRoomExtensionMessage::MISSION_FINISHED).addGuards<SelectedGameModIsSingleGuards, IsOnMapGuards>();

        map1<CreateBotModelCommand, CreateRoomUserCommand, HandleCreateBotRequestCommand, BotJoinedCommand>(request).addGuards<CreateBotRequestGuards, IsOnMapGuards, Round>();
        map<HandleLoginRequestCommand>(request, player).addGuards<LoginRequestGuards>();
        map<HandleGameItemsRequestCommand>(request, player).addGuards<GameItemsRequestGuards>();
        map1<CreateMainPlayerModelCommand, HandlePersonalDataRequestCommand>(request, player).addGuards<PersonalDataRequestGuards>();
        map<HandleJoinOrCreateRequestCommand>(request, player).addGuards<JoinOrCreateRequestGuards>();
        map<HandleCreateRequestCommand>(request, player).addGuards<CreateRequestGuards>();
        map<HandleJoinRoomRequestCommand>(request, player).addGuards<JoinRequestGuards>();
        // A room data request runs the game start handler too; the next row runs that same handler
        // for a start request that comes by itself.
        map1<HandleRoomDataRequestCommand, HandleGameStartRequestCommand>(request, player).addGuards<RoomDataRequestGuards>();
        map<HandleGameStartRequestCommand>(request).addGuards<GameStartRequestGuards>();
        // From here to the physics row the request's own guard is the sole condition, so the table
        // does not tie these requests to a round state or to being on a map.
        map<HandleQuitRequestCommand>(request).addGuards<QuitRequestGuards>();
        map<HandleExplodeInteractiveObjectRequestCommand>(request).addGuards<ExplodeInteractiveObjectRequestGuards>();
        map<HandleRemoveInteractiveObjectRequestCommand>(request).addGuards<RemoveInteractiveObjectRequestGuards>();
        map<HandleUnequipWeaponRequestCommand>(request).addGuards<WeaponUnequipRequestGuards>();
        map<HandleEnableOrDisableInteractiveObjectRequestCommand>(request).addGuards<EnableOrDisableInteractiveObjectRequestGuards>();
        map<HandleUpdateInteractiveObjectPhysicsRequestCommand>(request).addGuards<UpdateInteractiveObjectPhysicsRequestGuards>();
        map<HandleChatRequestCommand>(request).addGuards<Round, ChatRequestGuards>();
        // clang-format on
    }
};

SocketServerContext::SocketServerContext()
    : AbstractSocketServerContext(ContextConfigVo(false, false, true, false)) {}

// Defined here because the header just forward-declares the type that table_ owns, and a
// unique_ptr needs the complete type to delete it.
SocketServerContext::~SocketServerContext() = default;

// The order matters: factory mappings first, then listeners, then the load command. A load that
// finished at once would otherwise announce INITIALIZED before anybody listened, and the models
// would not be built.
void SocketServerContext::init() {
    AbstractSocketServerContext::init();
    AppFactory& own = ownFactory();
    resourceModel_ = std::make_shared<SocketServerResourceModel>();
    addModel(resourceModel_);
    own.mapToValue(typeKey<ICommandMapper>(), Value::ref(static_cast<ICommandMapper&>(*this)));
    // One factory under two names: models and views of the server are both drawn from it, through
    // a read-only type.
    own.mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref(static_cast<const AppFactory&>(own)), "modelFactory");
    own.mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref(static_cast<const AppFactory&>(own)), "viewFactory");
    own.mapObject<SocketServerResourceModel>(resourceModel_);
    own.mapToValue(typeKey<TaskQueue>(), Value::ref(tasks_), "serverTasks");
    // Rented items of the accounts count down on the shared one-second tick.
    if (!own.hasValueMappingForType(typeKey<GlobalTimer>())) {
        // A failure to get the timer is logged and swallowed, so the server still starts, just
        // without the GlobalTimer mapping.
        try {
            own.mapObject<GlobalTimer>(Timer::globalPtr());
        } catch (const std::exception& e) {
            log(kOwner, "No one-second timer: {}", e.what());
        }
    }

    addMessageListener(ResourcesModelMessage::INITIALIZED, this, &SocketServerContext::resourcesInitialized);
    addMessageListener(ResponseModelMessage::BYTES_UPDATED, this, &SocketServerContext::onResponseBytes);
    addMessageListener(ResponseModelMessage::JSON_UPDATED, this, &SocketServerContext::onResponseJson);
    addMessageListener(RoundModelMessage::STATE_CHANGED, this, &SocketServerContext::onRoundStateChanged);
    addMessageListener(WorldRoomModelMessage::CLEARED, this, &SocketServerContext::onRoomCleared);

    // The clock is optional. Without it the task queue moves on solely when someone drains it
    // through tasks().
    if (frameClock_)
        frameListener_ = frameClock_->onFrame([this](double) { tasks_.drain(); });
    else
        log(kOwner, "No frame clock: the server's files never finish loading and requests wait");
    executeCommand(classKey<LoadServerResourcesCommand>());
}

void SocketServerContext::resourcesInitialized() {
    // A repeated INITIALIZED must not replace models that already hold users, a room and queued
    // requests.
    if (loaded()) return;
    createModels();
}

// Creates the models, maps them under the types others ask for, adds them to the context and then
// releases the waiting frames. loaded() turns true in the middle of this method, when
// requestModel_ is assigned, not at its end.
void SocketServerContext::createModels() {
    AppFactory& own = ownFactory();
    if (AssetManager* assets = resourceModel_->assetManager())
        own.mapToValue(typeKey<AssetManager>(), Value::ref(*assets), "assetManager");
    roundModel_ = own.get<RoundModel>();
    userIdModel_ = std::make_shared<UserIDModel>();
    userListModel_ = own.get<UserListModel>();
    gameItemsSpecModel_ = own.get<GameItemsSpecModel>();
    requestModel_ = own.get<RequestModel>();
    responseModel_ = std::make_shared<ResponseModel>();
    // The lookup goes by type, so the round is mapped as mutable and as const; both lead to the
    // same object.
    own.mapObject<RoundModel>(roundModel_);
    own.mapObject<const RoundModel>(roundModel_);
    own.mapObject<IUserIDModel>(userIdModel_);
    own.mapObject<IGameItemsSpecModel>(gameItemsSpecModel_);
    own.mapObject<IGameItemsSpecModelImmutable>(gameItemsSpecModel_);
    // Fetched after the round is mapped, because the room holds the round: it has to be the same
    // one that onRoundStateChanged compares against.
    roomModel_ = own.get<WorldRoomModel>();
    own.mapObject<IWorldRoomModel>(roomModel_);
    own.mapObject<IUserListModel>(userListModel_);
    own.mapObject<IRequestModel>(requestModel_);
    own.mapObject<IResponseModel>(responseModel_);
    addModel(roomModel_);
    // The room holds the round without adopting it until its first clear; its messages must reach this context.
    if (!roundModel_->parent()) addModel(roundModel_);
    addModel(userIdModel_);
    addModel(userListModel_);
    addModel(gameItemsSpecModel_);
    addModel(requestModel_);
    addModel(responseModel_);
    own.mapObject<IWorldRoomModelImmutable>(roomModel_);
    own.mapObject<IUserListModelImmutable>(userListModel_);
    // The rows have to exist before the waiting frames are passed on below, or a frame could be
    // announced with no row to take it.
    table_ = AbstractMessagesToCommandsMapping::build<SocketServerContextMessagesToCommandsMapping>(*this);
    std::vector<std::shared_ptr<ByteArrayEx>> pending;
    // Swapping empties the member before the loop, so queuedRequests() does not count a frame
    // twice. Three frames sent during loading reach the request model in the order 1, 2, 3.
    pending.swap(pendingRequestList_);
    for (auto& frame : pending)
        requestModel_->setRequestBytes(std::move(frame));
}

// Announces the connection without waiting for the resources; what the client then sends too early
// is kept by send().
SocketServerContext& SocketServerContext::connect() {
    dispatchMessage(SocketServerContextMessage::CONNECT);
    return *this;
}

SocketServerContext& SocketServerContext::send(std::shared_ptr<ByteArrayEx> request) {
    // A null frame is ignored and does not count as a queued request.
    if (!request) return *this;
    if (!loaded())
        pendingRequestList_.push_back(std::move(request));
    else
        requestModel_->setRequestBytes(std::move(request));
    return *this;
}

SocketServerContext& SocketServerContext::disconnect() {
    // The queue keeps what was sent before the close: each request is still taken in its turn and passes only
    // the rows that allow it with the cleared room. Before the models exist there is nothing to clear.
    if (!loaded()) return *this;
    userListModel_->clear();
    // The room's CLEARED message leads to onRoomCleared, so the round rules leave together with
    // the room.
    roomModel_->clear();
    userIdModel_->reset();
    return *this;
}

void SocketServerContext::dropQueuedRequests() {
    // Frames can wait in two places, here before loading and in the request model after it, so
    // both are emptied.
    pendingRequestList_.clear();
    if (requestModel_) requestModel_->clearQueue();
}

int SocketServerContext::queuedRequests() const {
    // Two frames sent during loading give 2 + 0; after createModels the list is empty and the
    // request model's queue supplies the number.
    return int(pendingRequestList_.size()) + (requestModel_ ? requestModel_->queued() : 0);
}

// The result is a reference, so a member stands in while there is no response; a local buffer
// would be gone when the caller read it.
ByteArrayEx& SocketServerContext::responseBytes() {
    ByteArrayEx* bytes = responseModel_ ? responseModel_->bytes() : nullptr;
    return bytes ? *bytes : emptyBytes_;
}

std::shared_ptr<const Json> SocketServerContext::sharedResponseJson() const {
    return responseModel_ ? responseModel_->sharedJson() : nullptr;
}

void SocketServerContext::onResponseBytes() { dispatchMessage(SocketServerContextMessage::RESPONSE); }

void SocketServerContext::onResponseJson() { dispatchMessage(SocketServerContextMessage::JSON_RESPONSE); }

void SocketServerContext::onRoundStateChanged(IMessage& message) {
    // An extension that is still present means this round already has its rules, so a second
    // STARTED before the room is cleared adds nothing. The cast brings both pointers to the same
    // base type before they are compared.
    if (extension_ || !roomModel_ || message.target() != static_cast<MessageDispatcher*>(roundModel_.get())) return;
    // Round states are compared by address: STARTED is one shared object, not a value.
    if (roundModel_->currentState() != &RoundState::STARTED) return;
    // The multiplayer rules are the default. A map's alias replaces them if the class registry
    // knows it; a map without an alias, or with an unknown one, keeps the default.
    TypeKey type = classKey<MultiPlayerRoomExtension>();
    const MapSpecVo* spec = roomModel_->mapSpec().get();
    if (spec && spec->serverExtensionClassAlias()) {
        if (TypeKey found = ClassRegistry::instance().findByAlias(*spec->serverExtensionClassAlias()))
            type = found;
        else
            log(kOwner, "Unknown room rules \"{}\": the arena rules stand in", *spec->serverExtensionClassAlias());
    }
    // Mapped again at each start, since the next map may name another class.
    ownFactory().mapToType(typeKey<IRoomExtension>(), type);
    // Stored before the view is added, so a state change raised while it attaches stops at the
    // first check above.
    extension_ = ownFactory().get<IRoomExtension>();
    addView(extension_);
}

void SocketServerContext::onRoomCleared() {
    if (!extension_) return;
    // Moving empties the member first: a CLEARED raised during the removal returns early, while
    // the local pointer keeps the extension alive until the removal is done.
    std::shared_ptr<AbstractRoomExtension> extension = std::move(extension_);
    removeView(*extension, true);
}

void SocketServerContext::dispose() {
    if (isDisposed()) return;
    // The frame callback captures this context, so it is dropped before anything it could reach is
    // torn down.
    frameListener_ = Listener();
    pendingRequestList_.clear();
    extension_.reset();
    table_.reset();
    AbstractSocketServerContext::dispose();
}

} // namespace mrv
