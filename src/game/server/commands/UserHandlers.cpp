/*
 * Builds accounts from JSON records and turns them into users of the server's room. An account
 * command files a UserModel in the user list and maps its id as "userId"; the commands that follow
 * read that integer, so the account must come before the room user, and the room user before the
 * answers. An id of -1 travels the same way and tells them that nothing was built. The removal
 * commands and the leave answer take their id from the same name.
 */
#include "game/server/commands/UserHandlers.hpp"

#include "devkit/save/SaveModel.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/SkinModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/room/user/TransformModel.hpp"
#include "game/models/user/UserRecords.hpp"
#include "game/utils/PopulateUserUtils.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"

#include <stdexcept>

namespace mrv {

namespace {

constexpr const char* kOwner = "SocketServer";

/// The test the client's world view makes before it asks for a bot; missions take every bot.
bool acceptsBot(const WorldRoomModel& room) {
    // SINGLE skips both limits. Otherwise the bot must fit under the bot limit and still leave the
    // room within its user limit: with a maximum of 8 users, a room of 7 accepts (7 + 1 <= 8) and
    // a room of 8 refuses.
    if (room.selectedMod() == &Mod::SINGLE) return true;
    return room.botCount() < room.maxBotCount() && room.userCount() + 1 <= room.maxUserCount();
}

void mapUserId(AppFactory& factory, int id) { factory.mapToValue(typeKey<IntKind>(), Value(id), "userId"); }

} // namespace

// --- Accounts ----------------------------------------------------------------------------------------------------

void AbstractCreateUserModelCommand::completeProfile(Json& source) {
    if (source.contains("currentProfile"))
        PopulateUserUtils::populateWithMissingItems(&source["currentProfile"], *gameItemsSpecModel,
                                                    markExistingAsEquipped());
}

// The hooks run in a fixed order: the source comes first, and an id is asked for only once there
// is a source, so a refused bot uses up no id.
void AbstractCreateUserModelCommand::execute() {
    Json source = sourceObject();
    if (!source.is_object()) {
        // Mapping -1 replaces the id of an earlier run; otherwise the next commands would act on
        // that older user.
        mapUserId(*factory, -1);
        return;
    }
    completeProfile(source);
    const int id = userId();
    auto user = factory->get<UserModel>("user");
    // The nickname has to be read before the next line moves the source away.
    std::string nick = nickname(source);
    user->setData(UserVo(std::move(source)));
    user->setId(id);
    user->setNickname(std::move(nick));
    userListModel->add(user);
    mapUserId(*factory, id);
}

// The local save is tried first, then the "user" object of the default user file. Null is returned
// when neither holds a usable record, and execute() then maps -1.
Json CreateMainPlayerModelCommand::sourceObject() {
    if (localSaveModel) {
        localSaveModel->load(SAVE_SLOT);
        const Json& saved = localSaveModel->snapshot();
        // A save without a profile object cannot make a player; the default player stands in for it.
        if (saved.is_object() && saved.contains("currentProfile") && saved["currentProfile"].is_object()) return saved;
        // A null snapshot is passed over silently; only a save that has content but no profile
        // object is logged.
        if (!saved.is_null()) log(kOwner, "The saved player is unusable; the default player is used");
    }
    std::shared_ptr<const Json> defaults = assetManager ? assetManager->json("defaultUserJson") : nullptr;
    if (!defaults || !defaults->is_object() || !defaults->contains("user") || !(*defaults)["user"].is_object()) {
        log(kOwner, "No default player: user.json is missing or has no \"user\"");
        return Json();
    }
    return (*defaults)["user"];
}

std::string CreateMainPlayerModelCommand::nickname(const Json& source) { return JsonReader(source).str("nickname"); }

// The names must stay distinct: nickname() compares the number of names given with the size of
// this list, and a duplicate would keep the set from ever reaching it.
const std::vector<std::string>& CreateBotModelCommand::nicknames() {
    static const std::vector<std::string> names{
        "Pickles", "Bonkers", "Noodle",  "Scrappy",  "Wobbles",  "Gizmo",  "Rascal",    "Sprocket", "Mumbles",
        "Bubbles", "Crumpet", "Doodle",  "Fizzbang", "Grumble",  "Hiccup", "Jellybean", "Kaboom",   "Lumpy",
        "Muffin",  "Nugget",  "Oddball", "Pudding",  "Quackers", "Rumble", "Snickers",  "Toaster",  "Uproar",
        "Velcro",  "Waffles", "Yodel",   "Zigzag",   "Biscuit",  "Clanky", "Dynamo",    "Flapjack", "Goober"};
    return names;
}

// Returns null when the room takes no more bots or when neither the map's profile nor the default
// one can be read. The room is checked first, so a refused request does not ask for the next bot
// spec.
Json CreateBotModelCommand::sourceObject() {
    if (!acceptsBot(*roomModel)) return Json();
    std::string profileId = DEFAULT_PROFILE;
    if (roomModel->mapSpec() && roomModel->mapSpec()->botList())
        if (MapBotSpecVo* spec = roomModel->getNextBotSpec()) profileId = spec->id();
    // Returns a pointer into the cache, which stays valid because std::map does not move its
    // entries on insertion. A failed load is not cached, so the same id is looked up again at the
    // next request.
    auto load = [this](const std::string& id) -> const Json* {
        if (auto it = profileCache_.find(id); it != profileCache_.end()) return &it->second;
        std::shared_ptr<const Json> file = assetManager ? assetManager->json(id) : nullptr;
        if (!file || !file->is_object() || !file->contains("user") || !(*file)["user"].is_object()) return nullptr;
        // The loaded file is const and shared, so the profile is completed on a copy. This happens
        // before caching, which is why completeProfile() does nothing for bots.
        Json user = (*file)["user"];
        if (user.contains("currentProfile"))
            PopulateUserUtils::populateWithMissingItems(&user["currentProfile"], *gameItemsSpecModel, true);
        return &profileCache_.emplace(id, std::move(user)).first->second;
    };
    const Json* user = load(profileId);
    // The fallback is tried only for another id, since a second attempt at the default would fail
    // in the same way.
    if (!user && profileId != DEFAULT_PROFILE) {
        log(kOwner, "No bot profile \"{}\"; the practice bot stands in", profileId);
        user = load(DEFAULT_PROFILE);
    }
    if (!user) {
        log(kOwner, "No bot profile \"{}\"", DEFAULT_PROFILE);
        return Json();
    }
    // Hands out a copy: execute() moves the record into the account, and the cached one must
    // remain whole for the next bot.
    return *user;
}

// The counter is raised before it is read, so each bot gets a new id.
int CreateBotModelCommand::userId() {
    userIdModel->increaseUserId();
    return userIdModel->latestUserId();
}

// Draws at random until a name comes up that has not been given in this round of names. With 36
// names, the 36th draw fills the set and clears it, so the 37th bot may get any name again.
std::string CreateBotModelCommand::nickname(const Json&) {
    const auto& names = nicknames();
    // The loop below ends only if at least one name is free, so a full set must be emptied before
    // it.
    if (namesGiven_.size() >= names.size()) namesGiven_.clear();
    std::string name;
    do {
        name = names[static_cast<std::size_t>(random->nextInt(std::int64_t(names.size())))];
    } while (namesGiven_.count(name));
    namesGiven_.insert(name);
    if (namesGiven_.size() >= names.size()) namesGiven_.clear();
    return name;
}

// --- Room users --------------------------------------------------------------------------------------------------

void CreateRoomUserCommand::execute() {
    UserModel* user = userListModel->get(*userId);
    const ProfileModel* profile = user ? user->currentProfileImmutable() : nullptr;
    // An unknown id, -1 included, or an account without a profile adds nobody to the room; the
    // answer commands notice this by looking the user up there.
    if (!profile) return;
    IdentityVoBuilder identity;
    identity.id = user->id();
    identity.nick = user->nickname();
    ConditionVoBuilder condition;
    condition.exp = profile->exp();
    condition.silver = user->silver();
    condition.level = profile->level();
    // A damaged save may lack the selection: the first equipped weapon stands in.
    if (const ProfileWeaponModel* weapon = profile->selectedWeaponModelImmutable())
        condition.currentWeaponId = weapon->id();
    else if (auto equipped = profile->equippedWeaponListImmutable(); equipped && !equipped->empty())
        condition.currentWeaponId = equipped->front()->id();
    // The user enters dead although health is full; the respawn handler is what clears the flag.
    condition.isDead = true;
    condition.health = condition.maxHealth = profile->maxHealth();
    condition.armor = condition.maxArmor = profile->maxArmor();
    SkinVoBuilder skin;
    // An empty slot leaves the builder's own value for that skin id in place.
    auto equippedSkin = [&](const SkinType& type, int& id) {
        if (const ProfileSkinModel* s = profile->getEquippedSkinImmutable(type)) id = s->id();
    };
    equippedSkin(SkinType::HAT, skin.hatSkinId);
    equippedSkin(SkinType::HEAD, skin.headSkinId);
    equippedSkin(SkinType::TORSO, skin.torsoSkinId);
    equippedSkin(SkinType::LEGS, skin.legsSkinId);
    equippedSkin(SkinType::BOOTS, skin.bootsSkinId);
    RoomUserVoBuilder record;
    record.identityData = identity.build();
    record.conditionData = condition.build();
    record.skinData = skin.build();
    record.statsData = std::make_shared<const StatsVo>();
    record.transformData = std::make_shared<const TransformVo>();
    auto roomUser = std::make_shared<RoomUserModel>(record.build());
    // Dependencies go in before init(), and both are done before the room receives the user, so
    // the room never holds a half-prepared one.
    factory->injectDependencies(*roomUser);
    roomUser->init();
    roomModel->addUser(std::move(roomUser));
}

const SocketAction& HandleCreateBotRequestCommand::getAction() const { return SocketAction::CREATE_BOT; }

// Answers with the account's JSON, whereas BotJoinedCommand sends the room user's. The bot count,
// which acceptsBot() tests, goes up only here, after every check has passed.
void HandleCreateBotRequestCommand::writeResponse() {
    const int id = *createdUserId;
    // A refused bot was never built, nor one whose profile could not be read: nothing is answered.
    if (id <= UserIDModel::PLAYER_USER_ID || !roomModel->getUserByIdImmutable(id)) return;
    const UserModel* bot = userListModel->getImmutable(id);
    if (!bot) return;
    AbstractHandleJSONRequestCommand::writeResponse();
    responseJson["data"]["user"] = bot->json();
    roomModel->increaseBotCount();
}

const SocketAction& BotJoinedCommand::getAction() const { return SocketAction::BOT_JOINED; }

void BotJoinedCommand::writeResponse() {
    const int id = *createdUserId;
    // The comparison rules out both -1 and the player's own id, so a run that built no bot leaves
    // responseJson untouched.
    const RoomUserModel* bot = id <= UserIDModel::PLAYER_USER_ID ? nullptr : roomModel->getUserByIdImmutable(id);
    if (!bot) return;
    responseJson = Json{{"actionId", getAction().id()}, {"data", Json{{"user", bot->json()}}}};
}

void RemoveUserModelCommand::execute() { userListModel->remove(*userId); }

void RemoveRoomUserCommand::execute() {
    // An id that is not in the room removes nothing.
    if (auto user = roomModel->getUserById(*userId)) roomModel->removeUser(*user);
}

const SocketAction& BotLeftCommand::getAction() const { return SocketAction::BOT_LEFT; }

void BotLeftCommand::writeResponseData() {
    // The base part of the answer goes first; the id of the user who left follows as an int32.
    AbstractHandleBinaryRequestCommand::writeResponseData();
    helper.writeInt32(*leftUserId);
}

} // namespace mrv
