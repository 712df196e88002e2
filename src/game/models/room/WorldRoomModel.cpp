/*
 * Keeps the live state of one room: users, the players among them, items, interactive objects,
 * flags, scores, mission counters and the two round models. init has to fetch the round models
 * before clear, setData, reset or json use them, and setSelectedMod has to precede setData,
 * because the mod decides which map is found. setData empties the room and refills it from a
 * record; afterwards setters, add and remove methods and resets change it, many of them sending a
 * message. Users, players and items are held in writable and read-only collections that must
 * change together. json writes the room back under the record's keys.
 */
#include "game/models/room/WorldRoomModel.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/item/RoomItemRecords.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"

#include <algorithm>
#include <stdexcept>

namespace mrv {

namespace {

/// Score order: negative when a comes first, positive when b does, 0 when they compare equal.
int compareScore(const RoomUserModel& a, const RoomUserModel& b) {
    const Team* ta = a.identityModelImmutable().team();
    const Team* tb = b.identityModelImmutable().team();
    // Blue goes before red whatever the frags are. For other pairs more frags win, then fewer
    // deaths: 10 frags with 5 deaths come before 10 frags with 7.
    if (ta == &Team::RED && tb == &Team::BLUE) return 1;
    if (ta == &Team::BLUE && tb == &Team::RED) return -1;
    const StatsModel& sa = a.statsModelImmutable();
    const StatsModel& sb = b.statsModelImmutable();
    if (sa.frags() != sb.frags()) return sa.frags() > sb.frags() ? -1 : 1;
    if (sa.deaths() != sb.deaths()) return sa.deaths() < sb.deaths() ? -1 : 1;
    return 0;
}

// A missing key gives a null pointer and adds no entry. The pointer comes back by value, so a
// caller that takes get() from it relies on the map still holding its own reference.
template <typename M, typename K>
auto findIn(const M& map, const K& key) -> decltype(map.begin()->second) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

bool onTeam(const RoomUserModel& user, const Team& team) { return user.identityModelImmutable().team() == &team; }

} // namespace

WorldRoomModel::WorldRoomModel() = default;
WorldRoomModel::~WorldRoomModel() = default;

void WorldRoomModel::init() {
    AppObjectModel::init();
    // Later code dereferences both models without a null check, so a factory that lacks one of
    // them has to stop the room here.
    roundModel_ = modelFactory->get<RoundModel>();
    subRoundModel_ = modelFactory->get<SubRoundModel>();
    if (!roundModel_ || !subRoundModel_) throw std::logic_error("The room's model factory gives no round model");
}

// Whole seconds, rounded down: 1999 ms after the start is still second 1.
std::int64_t WorldRoomModel::nowSec() const { return clock_->sinceStartMs() / 1000; }

// --- Lookups -----------------------------------------------------------------------------------------------------

const RoomItemModel* WorldRoomModel::getItemByPointIdImmutable(int pointId) const {
    return findIn(itemMapImmutable_, pointId).get();
}

const RoomFlagModel* WorldRoomModel::getFlagByPointIdImmutable(int pointId) const {
    // Flags are not in the item map, so the point is compared with each flag in turn. In a room
    // without flags both pointers are null and so is the answer.
    if (flagBlue_ && flagBlue_->pointId() == pointId) return flagBlue_.get();
    if (flagRed_ && flagRed_->pointId() == pointId) return flagRed_.get();
    return nullptr;
}

const RoomInteractiveObjectModel* WorldRoomModel::getInterObjectByPointIdImmutable(int pointId) const {
    return findIn(interactiveObjectMap_, pointId).get();
}

// Searches the players only: a user who joined through addUser gives null here, though
// getUserByIdImmutable finds him.
const RoomUserModel* WorldRoomModel::getPlayerByIdImmutable(int id) const { return findIn(playerMap_, id).get(); }

const RoomUserModel* WorldRoomModel::getUserByIdImmutable(int id) const { return findIn(userMap_, id).get(); }

const RoomUserModel* WorldRoomModel::getUserByIndexImmutable(int index) const {
    // The sign is tested before the cast to an unsigned index, so the -1 that getUserIndexById
    // returns for an unknown id gives null.
    return index >= 0 && index < userCount() ? userList_[std::size_t(index)].get() : nullptr;
}

int WorldRoomModel::getUserIndexById(int userId) const {
    for (std::size_t i = 0; i < userList_.size(); ++i)
        if (userList_[i]->identityModelImmutable().id() == userId) return int(i);
    return -1;
}

std::shared_ptr<RoomUserModel> WorldRoomModel::getPlayerById(int id) { return findIn(playerMap_, id); }
std::shared_ptr<RoomUserModel> WorldRoomModel::getUserById(int id) { return findIn(userMap_, id); }
std::shared_ptr<RoomItemModel> WorldRoomModel::getItemByPointId(int pointId) { return findIn(itemMap_, pointId); }

std::shared_ptr<RoomInteractiveObjectModel> WorldRoomModel::getInterObjectByPointId(int pointId) {
    return findIn(interactiveObjectMap_, pointId);
}

std::shared_ptr<RoomFlagModel> WorldRoomModel::getFlagByPointId(int pointId) {
    if (flagBlue_ && flagBlue_->pointId() == pointId) return flagBlue_;
    if (flagRed_ && flagRed_->pointId() == pointId) return flagRed_;
    return nullptr;
}

std::shared_ptr<RoomFlagModel> WorldRoomModel::getFlagByTeam(const Team* team) {
    if (!hasFlags()) return nullptr;
    // This is the flag the team goes after, not its own: BLUE gets the red one, and RED or any
    // other value, null included, gets the blue one.
    return team == &Team::BLUE ? flagRed_ : flagBlue_;
}

// --- Counts and score order ----------------------------------------------------------------------------------------

int WorldRoomModel::aliveUserCount() const {
    return int(std::count_if(userList_.begin(), userList_.end(),
                             [](const auto& u) { return !u->conditionModelImmutable().isDead(); }));
}

int WorldRoomModel::getTeamUserCount(const Team& team) const {
    return int(std::count_if(userList_.begin(), userList_.end(), [&](const auto& u) { return onTeam(*u, team); }));
}

int WorldRoomModel::getTeamAliveUserCount(const Team& team) const {
    return int(std::count_if(userList_.begin(), userList_.end(), [&](const auto& u) {
        return onTeam(*u, team) && !u->conditionModelImmutable().isDead();
    }));
}

const RoomUserModel* WorldRoomModel::getAliveUserModelImmutable(const Team& team, int exceptUserId) const {
    for (const auto& u : userList_)
        if (u->identityModelImmutable().id() != exceptUserId && !u->conditionModelImmutable().isDead() &&
            onTeam(*u, team))
            return u.get();
    return nullptr;
}

// Users without a team, or with NOT_SPECIFIED, are enemies of nobody. A user who has no side
// himself has an enemy as soon as somebody else is on red or blue. Dead users count as well.
bool WorldRoomModel::hasEnemiesFor(const RoomUserModel& user) const {
    const Team* own = user.identityModelImmutable().team();
    for (const auto& u : userList_) {
        const Team* other = u->identityModelImmutable().team();
        if (u.get() != &user && other && other != own && other != &Team::NOT_SPECIFIED) return true;
    }
    return false;
}

RoomUserListImmutable WorldRoomModel::sortUserListImmutable() const {
    // An insertion sort by hand, because compareScore is not a consistent order once users without
    // a team are present, and std::sort requires one. Take blue with 3 frags, red with 9 and a
    // teamless user with 5: blue precedes red by team, red precedes the teamless user by frags,
    // and he precedes blue. This loop still ends with every user in the list. Equal users keep
    // their joining order.
    RoomUserListImmutable sorted = userListImmutable_;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        std::shared_ptr<const RoomUserModel> moving = std::move(sorted[i]);
        std::size_t j = i;
        for (; j > 0 && compareScore(*moving, *sorted[j - 1]) < 0; --j)
            sorted[j] = std::move(sorted[j - 1]);
        sorted[j] = std::move(moving);
    }
    return sorted;
}

int WorldRoomModel::getPlayerPlace(int id) const {
    // An id that is not a player's gives 0. Equal scores share a place: two users level at the top
    // are both 1 and the next one is 3. As blue sorts before red, the best red player facing three
    // blue users is at least fourth.
    const RoomUserModel* player = getPlayerByIdImmutable(id);
    if (!player) return 0;
    // Every user that comes strictly before the player counts, wherever the sorted list put it: with users
    // without a team among both sides the order has cycles, and the list alone would miss some of them.
    return 1 + int(std::count_if(userList_.begin(), userList_.end(),
                                 [&](const auto& u) { return compareScore(*u, *player) < 0; }));
}

// --- Users -----------------------------------------------------------------------------------------------------------

void WorldRoomModel::appendUser(const std::shared_ptr<RoomUserModel>& user) {
    const int id = user->identityModelImmutable().id();
    // A second user with an id already present stands in the lists beside the first but takes over
    // the map entries, so lookups by id find the later one.
    userList_.push_back(user);
    userListImmutable_.push_back(user);
    userMap_[id] = user;
    userMapImmutable_[id] = user;
    addModel(user);
    // Set before addUser or addPlayer sends its message, so a listener can read here who has
    // joined.
    latestUserAdded_ = user;
}

WorldRoomModel& WorldRoomModel::addUser(std::shared_ptr<RoomUserModel> user) {
    if (!user) return *this;
    appendUser(user);
    if (dispatch_) notify(WorldRoomModelMessage::USER_ADDED);
    return *this;
}

WorldRoomModel& WorldRoomModel::addPlayer(std::shared_ptr<RoomUserModel> user) {
    if (!user) return *this;
    // A player is also a user, so addUser enters him in the user collections, with USER_ADDED held
    // back by the flag. PLAYER_ADDED follows once the player collections hold him too, so a
    // listener finds him in both sets.
    dispatch_ = false;
    addUser(user);
    dispatch_ = true;
    const int id = user->identityModelImmutable().id();
    playerList_.push_back(user);
    playerListImmutable_.push_back(user);
    playerMap_[id] = user;
    playerMapImmutable_[id] = user;
    notify(WorldRoomModelMessage::PLAYER_ADDED);
    return *this;
}

void WorldRoomModel::takeOutUser(RoomUserModel& user) {
    // The user must be in the list, since the iterator is dereferenced unchecked; removeUser tests
    // this first.
    auto it = std::find_if(userList_.begin(), userList_.end(), [&](const auto& u) { return u.get() == &user; });
    // Holds a reference while the collections let go of theirs. Without it the erasures could
    // destroy the user that the parameter still refers to.
    std::shared_ptr<RoomUserModel> keep = *it;
    userList_.erase(it);
    std::erase_if(userListImmutable_, [&](const auto& u) { return u.get() == &user; });
    const int id = user.identityModelImmutable().id();
    // The entry goes only if it points to this very user. Where a later user with the same id has
    // replaced it, that user must stay reachable.
    if (findIn(userMap_, id).get() == &user) {
        userMap_.erase(id);
        userMapImmutable_.erase(id);
    }
    removeModel(user, true);
    latestUserRemoved_ = std::move(keep);
}

WorldRoomModel& WorldRoomModel::removeUser(RoomUserModel& user) {
    // Compares addresses, not ids: an object that is not in this room is ignored without a
    // message, even if its id matches a user here.
    if (std::none_of(userList_.begin(), userList_.end(), [&](const auto& u) { return u.get() == &user; })) return *this;
    takeOutUser(user);
    if (dispatch_) notify(WorldRoomModelMessage::USER_REMOVED);
    return *this;
}

WorldRoomModel& WorldRoomModel::removePlayer(RoomUserModel& user) {
    if (std::none_of(playerList_.begin(), playerList_.end(), [&](const auto& u) { return u.get() == &user; }))
        return *this;
    // Only one message is wanted, so USER_REMOVED is held back. The user stays alive through the
    // lines below, because latestUserRemoved_ keeps him after the player collections have dropped
    // him.
    dispatch_ = false;
    removeUser(user);
    dispatch_ = true;
    std::erase_if(playerList_, [&](const auto& u) { return u.get() == &user; });
    std::erase_if(playerListImmutable_, [&](const auto& u) { return u.get() == &user; });
    const int id = user.identityModelImmutable().id();
    if (findIn(playerMap_, id).get() == &user) {
        playerMap_.erase(id);
        playerMapImmutable_.erase(id);
    }
    notify(WorldRoomModelMessage::PLAYER_REMOVED);
    return *this;
}

// --- Life cycle ------------------------------------------------------------------------------------------------------

WorldRoomModel& WorldRoomModel::setSelectedMod(const Mod* mod) {
    selectedMod_ = mod;
    return *this;
}

WorldRoomModel& WorldRoomModel::clear() {
    // The selected mod is left alone on purpose of order: setData clears first and then needs the
    // mod to look up the map. Id, name and scores also stay until setData or a setter overwrites
    // them.
    mapSpec_.reset();
    pendingBotAIList_.clear();
    populated_ = false;
    latestUserAdded_.reset();
    latestUserRemoved_.reset();

    roundModel_->setCurrentState(nullptr);
    subRoundModel_->setCurrentState(nullptr);
    // Removing a child changes the model list, so the loop walks a copy. The round models are
    // spared because they serve the room again after the next setData.
    const ChildList children = modelList();
    for (const Child& child : children)
        if (child.get() != roundModel_.get() && child.get() != subRoundModel_.get()) removeModel(*child, true);
    // Out of the hierarchy and back, which also clears the previous states.
    removeModel(*roundModel_).addModel(roundModel_);
    removeModel(*subRoundModel_).addModel(subRoundModel_);

    playerList_.clear();
    playerListImmutable_.clear();
    playerMap_.clear();
    playerMapImmutable_.clear();
    userList_.clear();
    userListImmutable_.clear();
    userMap_.clear();
    userMapImmutable_.clear();
    itemMap_.clear();
    itemMapImmutable_.clear();
    interactiveObjectMap_.clear();

    // createFlags does not add the flags as children, so the loop over the child models has not
    // reached them and they are disposed of here.
    for (auto* flag : {&flagBlue_, &flagRed_})
        if (*flag) {
            (*flag)->disposeWithAllChildren();
            flag->reset();
        }
    botCount_ = 0;
    notify(WorldRoomModelMessage::CLEARED);
    return *this;
}

void WorldRoomModel::createFlags() {
    const GameItemsSpecModel& catalogue = *gameItemsSpecModel_;
    auto make = [&](const std::shared_ptr<RespawnSpecVo>& point, std::shared_ptr<ItemSpecVo> spec,
                    const Team& team) -> std::shared_ptr<RoomFlagModel> {
        // Both the respawn point on the map and the catalogue's item are needed; if either is
        // absent this flag stays null.
        if (!point || !spec) {
            log("WorldRoomModel", "Map {} has no {} flag base: the room has no flags", mapSpec_->id(), team.name());
            return nullptr;
        }
        return createModel<RoomFlagModel>(std::make_shared<const FlagItemVo>(point->pointId()), std::move(spec), team);
    };
    flagBlue_ = make(mapSpec_->flagRespawnPointBlue(), catalogue.getFlagBlueSpec(*mapSpec_), Team::BLUE);
    flagRed_ = make(mapSpec_->flagRespawnPointRed(), catalogue.getFlagRedSpec(*mapSpec_), Team::RED);
    // A room has both flags or neither. If only one could be made it is disposed of again, so code
    // that has found flags may use either pointer.
    if (!flagBlue_ || !flagRed_) {
        for (auto* flag : {&flagBlue_, &flagRed_})
            if (*flag) (*flag)->disposeWithAllChildren();
        flagBlue_.reset();
        flagRed_.reset();
    }
}

WorldRoomModel& WorldRoomModel::setData(const WorldRoomVo& record, int userId) {
    // The order matters from here on: clear drops the old map, setMapId finds the new one, and
    // flags, users and items rely on the map or the game type. Scores and counts are written
    // straight to the fields, so they send no change messages.
    clear();
    setId(record.id());
    setName(record.name());
    setMapId(record.mapId());
    // An unknown map does not stop the filling: users and rounds are still set, while flags, items
    // and interactive objects are left out.
    if (!mapSpec_)
        log("WorldRoomModel", "Room {}: map {} is not in the catalogue of the room's mode", record.id(),
            record.mapId());
    gameType_ = &record.gameType();
    maxUserCount_ = record.maxUserCount();
    botCount_ = record.botCount();
    maxBotCount_ = record.maxBotCount();
    teamScore_1_ = record.teamScore_1();
    teamScore_2_ = record.teamScore_2();
    subRoundNumber_ = startSubRoundNumber_ = record.subRoundNumber();
    isContest_ = record.isContest();
    stakeSilver_ = record.stakeSilver();
    stakeGold_ = record.stakeGold();
    bankSilver_ = record.bankSilver();
    bankGold_ = record.bankGold();

    // Runs before the users are created, because a user whose record says he carries a flag is
    // tied to it in the loop below.
    if (gameType_ == &GameType::CAPTURE_THE_FLAG && mapSpec_) createFlags();

    for (const auto& userRecord : record.userList()) {
        auto user = createModel<RoomUserModel>(userRecord);
        // Done before the user is added, so a listener to the joining message already sees the
        // final skin.
        if (selectedMod_ && selectedMod_->isArena()) user->randomizeSkin();
        if (user->conditionModelImmutable().hasFlag() && hasFlags()) {
            const Team* team = user->identityModelImmutable().team();
            // A carrier holds the other side's flag: a red user is set on the blue flag and a blue
            // user on the red one. A carrier on neither side is tied to no flag.
            if (team == &Team::RED)
                flagBlue_->setCollectedBy(user);
            else if (team == &Team::BLUE)
                flagRed_->setCollectedBy(user);
        }
        // The user whose id equals the argument becomes a player; the others are plain users.
        if (user->identityModelImmutable().id() == userId)
            addPlayer(std::move(user));
        else
            addUser(std::move(user));
    }
    createRoomItems(record.itemList());
    createRoomInteractiveObjects(record.interactiveObjectsList());

    if (record.roundVo()) roundModel_->setData(*record.roundVo(), isContest_);
    if (record.subRoundVo()) subRoundModel_->setData(*record.subRoundVo());
    // The joining messages above go out while this is still false. It turns true just before
    // POPULATED, when users, map content and rounds are all in place.
    populated_ = true;
    notify(WorldRoomModelMessage::POPULATED);
    return *this;
}

WorldRoomModel& WorldRoomModel::resetUsers() {
    // Walks a copy of the list, so a reset that makes some listener add or remove a user does not
    // invalidate the loop.
    for (const auto& user : RoomUserList(userList_))
        user->reset();
    return *this;
}

WorldRoomModel& WorldRoomModel::resetItems() {
    // Both maps are copied for the loops, and ITEMS_RESETED goes out once, after the last item and
    // object.
    for (const auto& [point, item] : RoomItemMap(itemMap_))
        item->reset();
    for (const auto& [point, object] : RoomInteractiveObjectMap(interactiveObjectMap_))
        object->reset();
    notify(WorldRoomModelMessage::ITEMS_RESETED);
    return *this;
}

WorldRoomModel& WorldRoomModel::reset() {
    teamScore_1_ = teamScore_2_ = 0;
    subRoundNumber_ = startSubRoundNumber_ = 0;
    resetUsers();
    resetItems();
    // With the cursors empty, the next getNextRespawnPointId of each team starts again at the
    // first point of its list.
    for (auto& cursor : respawnCursor_)
        cursor.reset();
    if (mapSpec_ && mapSpec_->botList())
        for (MapBotSpecVo& bot : *mapSpec_->botList())
            bot.reset();
    // The mission counters come from the map, so reset has to follow setData for a new map;
    // setData does not load them. Without a map they are 0.
    playerLives_ = mapSpec_ ? mapSpec_->playerLives() : 0;
    totalBots_ = mapSpec_ ? mapSpec_->totalBots() : 0;
    totalObjects_ = mapSpec_ ? mapSpec_->totalObjects() : 0;
    totalTime_ = mapSpec_ ? mapSpec_->totalTime() : 0;
    timePassed_ = 0;
    // Taken together with the zeroed sum: timePassed adds the seconds since this mark, so an old
    // mark would count time from before the reset.
    lastTimePassedUpdateTime_ = nowSec();
    botIndex_ = 0;
    missionCompleteData_.reset();
    roundModel_->reset();
    return *this;
}

WorldRoomModel& WorldRoomModel::resetSubRound() {
    // Scores, mission counters and the main round carry over from one sub-round to the next;
    // users, map content and the sub-round model start afresh.
    resetUsers();
    resetItems();
    subRoundModel_->reset();
    return *this;
}

void WorldRoomModel::disposeWithAllChildren() {
    // clear puts both round models back among the children, so the base call that follows covers
    // them too. CLEARED is sent before that disposal.
    clear();
    AppObjectModel::disposeWithAllChildren();
}

// --- Map content -----------------------------------------------------------------------------------------------------

WorldRoomModel& WorldRoomModel::setMapId(int value) {
    // Without a selected mod there is no catalogue to search, so the map becomes null even for a
    // valid id.
    mapSpec_ = selectedMod_ ? gameItemsSpecModel_->getMapSpecById(value, *selectedMod_) : nullptr;
    return *this;
}

WorldRoomModel& WorldRoomModel::createRoomItems(const std::vector<std::shared_ptr<const RoomItemVo>>& records) {
    if (records.empty()) return *this;
    if (!mapSpec_ || !selectedMod_) {
        log("WorldRoomModel", "Room {}: {} items left out, the room has no map", id_, records.size());
        return *this;
    }
    for (const auto& record : records) {
        std::shared_ptr<ItemSpecVo> spec;
        // A point the catalogue cannot resolve costs only its own item: the exception is logged
        // and the loop continues.
        try {
            spec = gameItemsSpecModel_->getItemSpecByMapPointId(*mapSpec_, record->pointId(), *selectedMod_);
        } catch (const std::out_of_range& e) {
            log("WorldRoomModel", "Room {}: item left out, {}", id_, e.what());
            continue;
        }
        // Elimination rooms have no power-ups. The item is skipped before a model exists, so it
        // appears neither in the maps nor in the room's JSON.
        if (gameType_ == &GameType::ELIMINATION && spec->containsPowerUp()) continue;
        auto item = createModel<RoomItemModel>(record, spec);
        itemMap_[item->pointId()] = item;
        itemMapImmutable_[item->pointId()] = item;
        addModel(item);
    }
    return *this;
}

WorldRoomModel& WorldRoomModel::createRoomInteractiveObjects(
    const std::vector<std::shared_ptr<const RoomInteractiveObjectVo>>& records) {
    if (records.empty()) return *this;
    if (!mapSpec_) {
        log("WorldRoomModel", "Room {}: {} interactive objects left out, the room has no map", id_, records.size());
        return *this;
    }
    for (const auto& record : records) {
        auto spec = gameItemsSpecModel_->getInteractiveObjectSpecByMapPointId(*mapSpec_, record->pointId());
        // Here a missing spec is reported by null, not by an exception as for items, and again
        // only this object is left out.
        if (!spec) {
            log("WorldRoomModel", "Room {}: interactive object at point {} left out, map {} has none there", id_,
                record->pointId(), mapSpec_->id());
            continue;
        }
        auto object = createModel<RoomInteractiveObjectModel>(record);
        // The spec is linked before the object enters the map and the hierarchy, so it is never
        // found there without one.
        object->setInterObjectSpec(std::move(spec));
        interactiveObjectMap_[object->pointId()] = object;
        addModel(object);
    }
    return *this;
}

// --- Plain setters ---------------------------------------------------------------------------------------------------

WorldRoomModel& WorldRoomModel::setTeamScore_1(int value) {
    // An unchanged score sends nothing, so a listener hears TEAM_SCORE_CHANGED only for real
    // changes.
    if (value == teamScore_1_) return *this;
    teamScore_1_ = value;
    notify(WorldRoomModelMessage::TEAM_SCORE_CHANGED);
    return *this;
}

WorldRoomModel& WorldRoomModel::setTeamScore_2(int value) {
    if (value == teamScore_2_) return *this;
    teamScore_2_ = value;
    notify(WorldRoomModelMessage::TEAM_SCORE_CHANGED);
    return *this;
}

WorldRoomModel& WorldRoomModel::setSubRoundNumber(int value) {
    if (value == subRoundNumber_) return *this;
    subRoundNumber_ = value;
    notify(WorldRoomModelMessage::SUB_ROUND_NUMBER_CHANGED);
    return *this;
}

WorldRoomModel& WorldRoomModel::setStartSubRoundNumber(int value) {
    startSubRoundNumber_ = value;
    return *this;
}

WorldRoomModel& WorldRoomModel::setLastSubRound(bool lastSubRound) {
    lastSubRound_ = lastSubRound;
    return *this;
}

WorldRoomModel& WorldRoomModel::enemyFlagDelivered() {
    notify(WorldRoomModelMessage::ENEMY_FLAG_DELIVERED);
    return *this;
}

WorldRoomModel& WorldRoomModel::setGameType(const GameType* value) {
    gameType_ = value;
    return *this;
}

WorldRoomModel& WorldRoomModel::setName(std::optional<std::string> value) {
    name_ = std::move(value);
    return *this;
}

WorldRoomModel& WorldRoomModel::setId(int value) {
    id_ = value;
    return *this;
}

WorldRoomModel& WorldRoomModel::setMaxUserCount(int value) {
    maxUserCount_ = value;
    return *this;
}

WorldRoomModel& WorldRoomModel::setMaxBotCount(int value) {
    maxBotCount_ = value;
    return *this;
}

WorldRoomModel& WorldRoomModel::setBotCount(int value) {
    botCount_ = value;
    return *this;
}

WorldRoomModel& WorldRoomModel::increaseBotCount() {
    ++botCount_;
    notify(WorldRoomModelMessage::BOT_ADDED);
    return *this;
}

WorldRoomModel& WorldRoomModel::decreaseBotCount() {
    // A bot that left uncounted (one that joined before the room was filled) leaves the count at 0, not below.
    if (botCount_ > 0) --botCount_;
    notify(WorldRoomModelMessage::BOT_REMOVED);
    return *this;
}

WorldRoomModel& WorldRoomModel::addPendingBotAI(std::string aiAlias) {
    pendingBotAIList_.push_back(std::move(aiAlias));
    return *this;
}

std::optional<std::string> WorldRoomModel::shiftPendingBotAI() {
    // The aliases form a queue: the one added first comes out first, and an empty queue gives no
    // value. clear drops whatever is still waiting.
    if (pendingBotAIList_.empty()) return std::nullopt;
    std::string alias = std::move(pendingBotAIList_.front());
    pendingBotAIList_.pop_front();
    return alias;
}

// --- Respawn points --------------------------------------------------------------------------------------------------

const std::vector<std::shared_ptr<RespawnSpecVo>>* WorldRoomModel::respawnListFor(const Team* team) const {
    // Null means there is no map. A team other than blue or red, null included, gets the common
    // list, which may itself be empty, so callers check for both.
    if (!mapSpec_) return nullptr;
    if (team == &Team::BLUE) return &mapSpec_->respawnPointBlueList();
    if (team == &Team::RED) return &mapSpec_->respawnPointRedList();
    return &mapSpec_->respawnPointList();
}

int WorldRoomModel::getNextRespawnPointId(const Team* team) {
    if (!team) return 0;
    const auto* list = respawnListFor(team);
    if (!list || list->empty()) {
        log("WorldRoomModel", "Room {}: no respawn point for team {}, point 0", id_, team->name());
        return 0;
    }
    // Blue, red and the common list each have a cursor, so one team's respawns do not move the
    // other's.
    std::shared_ptr<RespawnSpecVo>& cursor = respawnCursor_[team == &Team::BLUE ? 1 : team == &Team::RED ? 2 : 0];
    auto at = std::find(list->begin(), list->end(), cursor);
    // Goes round the list: points 4, 7 and 9 are given as 4, 7, 9 and then 4 again. A cursor left
    // from another map is not found in this list and also starts at the front.
    cursor = (!cursor || at == list->end() || at + 1 == list->end()) ? list->front() : *(at + 1);
    return cursor->pointId();
}

int WorldRoomModel::getRandomRespawnPointId(const Team* team) {
    const auto* list = respawnListFor(team);
    // Unlike getNextRespawnPointId, a null team draws from the common list here, and the cursors
    // stay where they are. Point 0 stands for no point.
    if (!list || list->empty()) return 0;
    return (*list)[std::size_t(random_->nextInt(std::int64_t(list->size())))]->pointId();
}

// --- Mission counters ------------------------------------------------------------------------------------------------

WorldRoomModel& WorldRoomModel::setMissionCompleteData(std::shared_ptr<const MissionCompleteVo> result) {
    missionCompleteData_ = std::move(result);
    notify(WorldRoomModelMessage::MISSION_COMPLETE_DATA_UPDATED);
    return *this;
}

WorldRoomModel& WorldRoomModel::decreasePlayerLives() {
    --playerLives_;
    notify(WorldRoomModelMessage::PLAYER_LIVES_DECREASED);
    return *this;
}

WorldRoomModel& WorldRoomModel::decreaseTotalBots() {
    // At 0 the count stays and no message goes out, so a late or repeated call does not upset
    // missionProgress.
    if (totalBots_ <= 0) return *this;
    --totalBots_;
    notify(WorldRoomModelMessage::TOTAL_BOT_COUNT_DECREASED);
    return *this;
}

WorldRoomModel& WorldRoomModel::decreaseTotalObjects() {
    if (totalObjects_ <= 0) return *this;
    --totalObjects_;
    notify(WorldRoomModelMessage::TOTAL_OBJECT_COUNT_DECREASED);
    return *this;
}

int WorldRoomModel::timePassed() const {
    // Each call adds the whole seconds since the previous one, so rare or frequent calls lead to
    // the same sum. After a reset at 12.9 s, a call at 13.1 s gives 1 and one at 13.8 s still
    // gives 1. The method is const but moves the mark and the sum.
    const std::int64_t now = nowSec();
    timePassed_ += int(now - lastTimePassedUpdateTime_);
    lastTimePassedUpdateTime_ = now;
    // Time stops at the map's limit: 310 seconds in a 300-second mission read as 300. Without a
    // map the limit, and so the result, is 0.
    const int cap = mapSpec_ ? mapSpec_->totalTime() : 0;
    if (timePassed_ > cap) timePassed_ = cap;
    return timePassed_;
}

double WorldRoomModel::missionProgress() const {
    if (gameType_ != &GameType::MISSION || !mapSpec_) return 0;
    // A total of 0 (or no boss) leaves nothing to divide by: the progress is 0, never NaN on the HUD or the wire.
    auto ratio = [](double done, double total) { return total > 0 ? done / total : 0.0; };
    const MissionType* type = mapSpec_->missionType();
    // A share from 0 to 1 of the mission's goal. For SURVIVE that is time: 150 of 300 seconds give
    // 0.5.
    if (type == &MissionType::SURVIVE) return ratio(timePassed(), mapSpec_->totalTime());
    if (type == &MissionType::DESTROY) return ratio(mapSpec_->totalObjects() - totalObjects_, mapSpec_->totalObjects());
    if (type == &MissionType::BOSS) {
        // The first user in the list whose id is not 1 is taken as the boss. With 200 maximum
        // health and 50 left the progress is 0.75.
        for (const auto& u : userList_)
            if (u->identityModelImmutable().id() != 1) {
                const ConditionModel& c = u->conditionModelImmutable();
                // A killing hit takes the health below 0: the boss is then done, not more than done.
                return ratio(c.maxHealth() - std::max(0, c.health()), c.maxHealth());
            }
        return 0;
    }
    // The remaining mission types count bots: 20 on the map and 5 still to come give 0.75.
    return ratio(mapSpec_->totalBots() - totalBots_, mapSpec_->totalBots());
}

MapBotSpecVo* WorldRoomModel::getNextBotSpec() const {
    if (!mapSpec_) return nullptr;
    const MissionType* type = mapSpec_->missionType();
    if (type == &MissionType::KILL_ALL || type == &MissionType::BOSS || type == &MissionType::DESTROY) {
        // Hands out the specs in order and advances the index at each call, though the method is
        // const. With a total of 3 the indices run 0, 1, 2, 0; reset starts them at 0 again.
        MapBotSpecVo* spec = mapSpec_->getBotSpecByIndex(botIndex_);
        if (++botIndex_ >= mapSpec_->totalBots()) botIndex_ = 0;
        return spec;
    }
    // Here the time chooses the spec, so botIndex_ is neither read nor moved.
    if (type == &MissionType::SURVIVE) return mapSpec_->getBotSpecByTimePassed(timePassed());
    return nullptr;
}

// --- Record ----------------------------------------------------------------------------------------------------------

Json WorldRoomModel::json() const {
    Json users = Json::array(), items = Json::array(), objects = Json::array();
    // Users come from the list and keep their joining order; items and objects come from the maps,
    // so they hold one entry for each point.
    for (const auto& u : userList_)
        users.push_back(u->json());
    for (const auto& [point, item] : itemMap_)
        items.push_back(item->json());
    for (const auto& [point, object] : interactiveObjectMap_)
        objects.push_back(object->json());
    Json out;
    out["id"] = id_;
    out["mapId"] = mapSpec_ ? mapSpec_->id() : 0;
    // A room without a name writes null, which LobbyRoomVo reads back as no name.
    out["name"] = name_ ? Json(*name_) : Json();
    out["userCount"] = users.size();
    out["maxUserCount"] = maxUserCount_;
    out["botCount"] = botCount_;
    out["maxBotCount"] = maxBotCount_;
    out["gameType"] = gameType_ ? gameType_->id() : 0;
    // The round's figures lie flat in the room object, where LobbyRoomVo looks for them. This
    // "timePassed" is the round model's, not the mission time that timePassed() keeps.
    out["timeLimit"] = roundModel_->timeLimit();
    out["scoreLimit"] = roundModel_->scoreLimit();
    out["timePassed"] = roundModel_->timePassed();
    out["teamScore1"] = teamScore_1_;
    out["teamScore2"] = teamScore_2_;
    // True only in the STARTED state; any other state, or none, reads as not started.
    out["started"] = roundModel_->currentState() == &RoundState::STARTED;
    out["roomUsers"] = std::move(users);
    out["roomItems"] = std::move(items);
    out["interactiveObjects"] = std::move(objects);
    return out;
}

} // namespace mrv
