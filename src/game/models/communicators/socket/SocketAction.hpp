/*
 * Defines the action table as compile-time constants and declares the look-ups over it. An
 * incoming id becomes a row through `fromId`, and the row's properties then tell how to treat the
 * frame; an outgoing room request starts from a game type and gets its row from one of the three
 * game type look-ups. Rows are shared by reference or pointer and hold no changing state. Because
 * one id belongs to two rows, the address of a row identifies it and the id alone does not.
 */
#pragma once
// The actions of the game socket protocol. Every request the client writes and every frame the game server
// sends begins with the int32 id of one row; the row also says in which form the server's frames with that id
// carry their body, whether sending it locks the app and whether a failed JSON answer is shown as an error.
// The ids are wire values shared with the game server, 999 and the shared 126 included.

#include "core/common/Enum.hpp"
#include "game/enums/ResponseType.hpp"

#include <cstdint>
#include <vector>

namespace mrv {

// A forward declaration is enough, as the look-ups take only pointers to it.
class GameType;

// The private constructor keeps the set of rows closed. A new row takes three edits: the
// declaration here, the definition below the class and an entry in the list that `all` returns.
// Without the last one the row can be sent by name, but a frame carrying its id resolves to
// UNKNOWN. Pick an id no other row has, since the look-up by id keeps just the first row of each
// id.
class SocketAction final : public Enum {
public:
    // Declared `const` here and defined `constexpr` after the class, because a class is still
    // incomplete inside its own body and cannot hold initialised constants of its own type there.
    // The definitions are `inline`, so each source file that includes this header shares the same
    // objects and comparing addresses works across them.
    static const SocketAction LOGIN;
    static const SocketAction PERSONAL_DATA;
    static const SocketAction ROOM_LIST;
    static const SocketAction UI_ROOM_USERS;
    static const SocketAction JOIN_DM;
    static const SocketAction CREATE_DM;
    static const SocketAction ROOM_DATA;
    static const SocketAction QUIT;
    static const SocketAction OTHER_USER_JOINED;
    static const SocketAction OTHER_USER_LEFT;
    static const SocketAction RESPAWN;
    static const SocketAction NOTIFY;
    static const SocketAction STAY;
    static const SocketAction JUMP;
    static const SocketAction RUN_LEFT;
    static const SocketAction RUN_RIGHT;
    static const SocketAction CROUCH;
    static const SocketAction CROUCH_LEFT;
    static const SocketAction CROUCH_RIGHT;
    static const SocketAction BULLET_SHOT;
    static const SocketAction BULLET_SHOT_MISS;
    static const SocketAction ATTACK_START;
    static const SocketAction ATTACK_FINISH;
    static const SocketAction MAP_ITEM_PICKED;
    static const SocketAction CHANGE_WEAPON;
    static const SocketAction GAME_ITEMS;
    static const SocketAction RELOAD;
    static const SocketAction JOIN_OR_CREATE_CTF;
    static const SocketAction CHAT;
    static const SocketAction GAME_START;
    static const SocketAction GAME_FINISH;
    static const SocketAction GAME_CONTINUE;
    static const SocketAction EQUIP_SKIN;
    static const SocketAction SESSION_CLOSE_ALERT;
    static const SocketAction PING;
    static const SocketAction GAME_PREPARE_START;
    static const SocketAction LEVEL_UP;
    static const SocketAction GOT_MONEY;
    static const SocketAction MELEE_ATTACK_START;
    static const SocketAction MELEE_ATTACK_FINISH;
    static const SocketAction CHAT_HISTORY;
    static const SocketAction UNARMED_ATTACK_START;
    static const SocketAction UNARMED_ATTACK_FINISH;
    static const SocketAction JOIN_TDM;
    static const SocketAction CREATE_TDM;
    static const SocketAction UPGRADE_WEAPON;
    static const SocketAction SELECT_TEAM;
    static const SocketAction RENT_WEAPON;
    static const SocketAction EQUIP_WEAPON;
    static const SocketAction EQUIP_ARMOR;
    static const SocketAction GET_MISSION_REWARD;
    static const SocketAction HEALTH_UPDATE;
    // The fallback of `getJoinOrCreateAction`, and the one join-or-create row not tied to a game
    // type.
    static const SocketAction JOIN_OR_CREATE_RANDOM;
    static const SocketAction GOOGLE_REGISTER;
    static const SocketAction SELECT_PROFILE;
    static const SocketAction CHOOSE_FIRST_PROFILE;
    static const SocketAction SPECTATE;
    static const SocketAction ACHIEVEMENTS_UPDATE;
    static const SocketAction GAME_ITEMS_UPDATE;
    static const SocketAction RENT_ARMOR;
    static const SocketAction DAILY_BONUS;
    static const SocketAction ENEMY_FLAG_LOST;
    static const SocketAction ENEMY_FLAG_DELIVERED;
    static const SocketAction ENEMY_FLAG_PICKED;
    static const SocketAction REPAIR_ARMOR;
    static const SocketAction JOIN_CTF;
    static const SocketAction CREATE_CTF;
    static const SocketAction SHARE_REWARD;
    // The contest rows are chosen by the `isContest` flag of the join and create look-ups. There
    // is no contest form of the join-or-create rows, so that look-up takes no flag.
    static const SocketAction CREATE_CONTEST_DM;
    static const SocketAction CREATE_CONTEST_TDM;
    static const SocketAction CREATE_CONTEST_CTF;
    static const SocketAction JOIN_CONTEST_DM;
    static const SocketAction JOIN_CONTEST_TDM;
    static const SocketAction JOIN_CONTEST_CTF;
    static const SocketAction SELL_WEAPON;
    static const SocketAction SELL_ARMOR;
    static const SocketAction JOIN_ELM;
    static const SocketAction CREATE_ELM;
    static const SocketAction JOIN_CONTEST_ELM;
    static const SocketAction CREATE_CONTEST_ELM;
    static const SocketAction SUB_ROUND_START;
    static const SocketAction SUB_ROUND_FINISH;
    static const SocketAction CLIMB;
    static const SocketAction CLIMB_UP;
    static const SocketAction CLIMB_DOWN;
    static const SocketAction JOIN_OR_CREATE_DM;
    static const SocketAction INCREASE_SKILL;
    static const SocketAction DECREASE_SKILL;
    static const SocketAction JOIN_OR_CREATE_TDM;
    static const SocketAction RENT_SKIN;
    static const SocketAction CREATE_BOT;
    static const SocketAction BOT_JOINED;
    static const SocketAction BOT_LEFT;
    static const SocketAction CREATE_MISSION;
    static const SocketAction REMOVE_INTERACTIVE_OBJECT;
    static const SocketAction EXPLODE_INTERACTIVE_OBJECT;
    static const SocketAction RESPAWN_ON_SPECIFIC_POINT;
    static const SocketAction INGAME_WEAPON_UNEQUIP;
    static const SocketAction ENABLE_OR_DISABLE_INTERACTIVE_OBJECT;
    static const SocketAction VIDEO_REWARD;
    static const SocketAction JOIN_OR_CREATE_ELM;
    // Cannot be reached through `fromId`, because its id 126 resolves to JOIN_OR_CREATE_ELM. Code
    // that needs this row has to name it.
    static const SocketAction CREATE_USER_ACHIEVEMENTS;
    static const SocketAction UNLOCK_ACHIEVEMENT;
    static const SocketAction ACHIEVEMENT_GET_REWARD;
    static const SocketAction GAME_FINISHED_VIDEO_REWARD;
    static const SocketAction PREPARE_FOR_MAINTENANCE;
    static const SocketAction RENT_ARTIFACT;
    static const SocketAction SELL_ARTIFACT;
    static const SocketAction MAINTENANCE_CANCELLED;
    // Stands in for an id without a row, so `fromId` can return a reference and its callers need
    // no null test.
    static const SocketAction UNKNOWN;
    static const SocketAction UPDATE_INTERACTIVE_OBJECT_PHYSICS;

    // Not a unique key: two different rows return 126. Compare addresses where the two must be
    // told apart.
    constexpr std::int32_t id() const { return id_; }
    // Dereferenced without a test, which holds because each row below is given J or B and never
    // null.
    constexpr const ResponseType& responseType() const { return *responseType_; }
    // True only for rows with JSON answers; no binary row in the table locks the app.
    constexpr bool lockApp() const { return lockApp_; }
    // False for just four rows: GET_MISSION_REWARD, DAILY_BONUS, PREPARE_FOR_MAINTENANCE and
    // MAINTENANCE_CANCELLED.
    constexpr bool throwErrorOnFail() const { return throwErrorOnFail_; }
    /// No action is handled out of turn: movement is sent as it happens and the in-process server queues all.
    constexpr bool handlesImmediately() const { return false; }

    /// Every row in table order (111 rows; 126 appears twice).
    static const std::vector<const SocketAction*>& all();
    /// The row with that id; 126 gives JOIN_OR_CREATE_ELM and an id of no row gives UNKNOWN. Never throws.
    static const SocketAction& fromId(std::int32_t id);
    /// The join-or-create request of a game type; JOIN_OR_CREATE_RANDOM for any other type or none.
    static const SocketAction& getJoinOrCreateAction(const GameType* type);
    /// Throws std::invalid_argument "Invalid game type: <name>" for a type without join rows (MISSION, none).
    static const SocketAction& getJoinAction(const GameType* type, bool isContest = false);
    /// As getJoinAction with the create rows; MISSION gives CREATE_MISSION whatever the contest flag says.
    static const SocketAction& getCreateAction(const GameType* type, bool isContest = false);

private:
    // Short names keep the table below in columns. They are private, yet the definitions may use
    // them because the initialiser of a static member is in the scope of its class.
    static constexpr const ResponseType* J = &ResponseType::JSON;
    static constexpr const ResponseType* B = &ResponseType::BINARY;
    // LOCK and FREE are for the fourth column, ALERT and QUIET for the fifth. All four are plain
    // `bool`, so the compiler accepts them in the wrong column: ALERT in place of LOCK would
    // silently lock the app.
    static constexpr bool LOCK = true;
    static constexpr bool FREE = false;
    static constexpr bool ALERT = true;
    static constexpr bool QUIET = false;

    // `constexpr` lets the rows be built at compile time, so they are ready before any static
    // object's constructor runs in another source file. The defaults equal B, FREE, ALERT; the
    // table spells them out all the same, and a shortened row would mean a binary action that
    // neither locks nor hides a failure.
    constexpr SocketAction(std::string_view name, std::int32_t id, const ResponseType* type = B, bool lockApp = false,
                           bool throwErrorOnFail = true)
        : Enum(name)
        , id_(id)
        , responseType_(type)
        , lockApp_(lockApp)
        , throwErrorOnFail_(throwErrorOnFail) {}

    std::int32_t id_;
    // Points to one of the shared `ResponseType` constants; the row does not own it.
    const ResponseType* responseType_;
    bool lockApp_;
    bool throwErrorOnFail_;
};

// clang-format off
inline constexpr SocketAction SocketAction::LOGIN                               {"LOGIN", 1, J, LOCK, ALERT};
// Reads as: id 2, body in JSON, sending it locks the app, and a failed answer is shown as an
// error. The first column is the name given to `Enum`; only the number goes on the wire.
inline constexpr SocketAction SocketAction::PERSONAL_DATA                       {"PERSONAL_DATA", 2, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::ROOM_LIST                           {"ROOM_LIST", 3, J, LOCK, ALERT};
// JSON does not imply a lock: this row has the same body form as its neighbours but leaves the app
// free. Take the two properties from the row separately, never one from the other.
inline constexpr SocketAction SocketAction::UI_ROOM_USERS                       {"UI_ROOM_USERS", 4, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::JOIN_DM                             {"JOIN_DM", 5, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CREATE_DM                           {"CREATE_DM", 6, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::ROOM_DATA                           {"ROOM_DATA", 7, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::QUIT                                {"QUIT", 8, J, LOCK, ALERT};
// Joining comes as JSON and leaving, on the next row, as binary. BOT_JOINED (117) and BOT_LEFT
// (118) split the same way, so a handler for such a pair needs both ways of reading.
inline constexpr SocketAction SocketAction::OTHER_USER_JOINED                   {"OTHER_USER_JOINED", 9, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::OTHER_USER_LEFT                     {"OTHER_USER_LEFT", 10, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::RESPAWN                             {"RESPAWN", 11, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::NOTIFY                              {"NOTIFY", 12, B, FREE, ALERT};
// Ids 13 to 19 run without a gap from STAY to CROUCH_RIGHT, but the CLIMB rows sit at 108 to 110.
// A range test on the id would therefore miss them.
inline constexpr SocketAction SocketAction::STAY                                {"STAY", 13, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::JUMP                                {"JUMP", 14, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::RUN_LEFT                            {"RUN_LEFT", 15, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::RUN_RIGHT                           {"RUN_RIGHT", 16, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::CROUCH                              {"CROUCH", 17, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::CROUCH_LEFT                         {"CROUCH_LEFT", 18, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::CROUCH_RIGHT                        {"CROUCH_RIGHT", 19, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::BULLET_SHOT                         {"BULLET_SHOT", 20, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::BULLET_SHOT_MISS                    {"BULLET_SHOT_MISS", 21, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::ATTACK_START                        {"ATTACK_START", 22, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::ATTACK_FINISH                       {"ATTACK_FINISH", 23, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::MAP_ITEM_PICKED                     {"MAP_ITEM_PICKED", 24, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::CHANGE_WEAPON                       {"CHANGE_WEAPON", 25, B, FREE, ALERT};
// The full GAME_ITEMS answer is JSON and locks the app, while GAME_ITEMS_UPDATE (64) is binary and
// does not. The two cannot share a reader.
inline constexpr SocketAction SocketAction::GAME_ITEMS                          {"GAME_ITEMS", 26, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::RELOAD                              {"RELOAD", 27, B, FREE, ALERT};
// The join-or-create ids are scattered: 28 here, then 58, 111, 114 and 126. No arithmetic leads
// from one to another, which is why the look-up names each row.
inline constexpr SocketAction SocketAction::JOIN_OR_CREATE_CTF                  {"JOIN_OR_CREATE_CTF", 28, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CHAT                                {"CHAT", 29, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::GAME_START                          {"GAME_START", 30, B, FREE, ALERT};
// Start and finish differ in form: GAME_START is binary, this one JSON. SUB_ROUND_START (95) and
// SUB_ROUND_FINISH (96) follow the same pattern.
inline constexpr SocketAction SocketAction::GAME_FINISH                         {"GAME_FINISH", 31, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::GAME_CONTINUE                       {"GAME_CONTINUE", 32, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::EQUIP_SKIN                          {"EQUIP_SKIN", 33, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::SESSION_CLOSE_ALERT                 {"SESSION_CLOSE_ALERT", 34, J, FREE, ALERT};
// Ids are not contiguous. 35 has no row, nor have 38, 40 and 41 just below, so neither the row
// count nor a position in the list can serve as an id.
inline constexpr SocketAction SocketAction::PING                                {"PING", 36, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::GAME_PREPARE_START                  {"GAME_PREPARE_START", 37, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::LEVEL_UP                            {"LEVEL_UP", 39, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::GOT_MONEY                           {"GOT_MONEY", 42, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::MELEE_ATTACK_START                  {"MELEE_ATTACK_START", 43, B, FREE, ALERT};
// The name given to `Enum` is MELEE_ATTACK, without the constant's _FINISH. Frames are matched by
// the id 44, which this does not touch.
inline constexpr SocketAction SocketAction::MELEE_ATTACK_FINISH                 {"MELEE_ATTACK", 44, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::CHAT_HISTORY                        {"CHAT_HISTORY", 45, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::UNARMED_ATTACK_START                {"UNARMED_ATTACK_START", 46, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::UNARMED_ATTACK_FINISH               {"UNARMED_ATTACK_FINISH", 47, B, FREE, ALERT};
// For the four game types with both rows, the plain create id is the join id plus one: 5 and 6, 48
// and 49, 75 and 76, 91 and 92. The look-ups do not rely on this.
inline constexpr SocketAction SocketAction::JOIN_TDM                            {"JOIN_TDM", 48, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CREATE_TDM                          {"CREATE_TDM", 49, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::UPGRADE_WEAPON                      {"UPGRADE_WEAPON", 50, J, LOCK, ALERT};
// Leaves the app free although the rows on either side, UPGRADE_WEAPON and RENT_WEAPON, lock it.
inline constexpr SocketAction SocketAction::SELECT_TEAM                         {"SELECT_TEAM", 51, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::RENT_WEAPON                         {"RENT_WEAPON", 52, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::EQUIP_WEAPON                        {"EQUIP_WEAPON", 53, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::EQUIP_ARMOR                         {"EQUIP_ARMOR", 54, J, LOCK, ALERT};
// The first QUIET row: a failed answer is not shown as an error. All QUIET rows are also JSON and
// FREE, so a failure here neither raises an alert nor concerns a lock taken by sending.
inline constexpr SocketAction SocketAction::GET_MISSION_REWARD                  {"GET_MISSION_REWARD", 56, J, FREE, QUIET};
inline constexpr SocketAction SocketAction::HEALTH_UPDATE                       {"HEALTH_UPDATE", 57, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::JOIN_OR_CREATE_RANDOM               {"JOIN_OR_CREATE_RANDOM", 58, J, LOCK, ALERT};
// Does not lock, unlike SELECT_PROFILE and CHOOSE_FIRST_PROFILE right after it.
inline constexpr SocketAction SocketAction::GOOGLE_REGISTER                     {"GOOGLE_REGISTER", 59, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::SELECT_PROFILE                      {"SELECT_PROFILE", 60, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CHOOSE_FIRST_PROFILE                {"CHOOSE_FIRST_PROFILE", 61, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::SPECTATE                            {"SPECTATE", 62, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::ACHIEVEMENTS_UPDATE                 {"ACHIEVEMENTS_UPDATE", 63, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::GAME_ITEMS_UPDATE                   {"GAME_ITEMS_UPDATE", 64, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::RENT_ARMOR                          {"RENT_ARMOR", 68, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::DAILY_BONUS                         {"DAILY_BONUS", 69, J, FREE, QUIET};
// The three ENEMY_FLAG rows use 70, 72 and 73. A frame with 71 has no row and resolves to UNKNOWN.
inline constexpr SocketAction SocketAction::ENEMY_FLAG_LOST                     {"ENEMY_FLAG_LOST", 70, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::ENEMY_FLAG_DELIVERED                {"ENEMY_FLAG_DELIVERED", 72, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::ENEMY_FLAG_PICKED                   {"ENEMY_FLAG_PICKED", 73, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::REPAIR_ARMOR                        {"REPAIR_ARMOR", 74, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::JOIN_CTF                            {"JOIN_CTF", 75, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CREATE_CTF                          {"CREATE_CTF", 76, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::SHARE_REWARD                        {"SHARE_REWARD", 78, J, LOCK, ALERT};
// Create comes before join in this block: 82 to 84 create and 85 to 87 join, each in the order DM,
// TDM, CTF. The elimination pair further down is the other way round, 93 to join and 94 to create,
// so a fixed offset between contest ids fails for it.
inline constexpr SocketAction SocketAction::CREATE_CONTEST_DM                   {"CREATE_CONTEST_DM", 82, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CREATE_CONTEST_TDM                  {"CREATE_CONTEST_TDM", 83, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CREATE_CONTEST_CTF                  {"CREATE_CONTEST_CTF", 84, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::JOIN_CONTEST_DM                     {"JOIN_CONTEST_DM", 85, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::JOIN_CONTEST_TDM                    {"JOIN_CONTEST_TDM", 86, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::JOIN_CONTEST_CTF                    {"JOIN_CONTEST_CTF", 87, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::SELL_WEAPON                         {"SELL_WEAPON", 89, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::SELL_ARMOR                          {"SELL_ARMOR", 90, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::JOIN_ELM                            {"JOIN_ELM", 91, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CREATE_ELM                          {"CREATE_ELM", 92, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::JOIN_CONTEST_ELM                    {"JOIN_CONTEST_ELM", 93, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CREATE_CONTEST_ELM                  {"CREATE_CONTEST_ELM", 94, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::SUB_ROUND_START                     {"SUB_ROUND_START", 95, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::SUB_ROUND_FINISH                    {"SUB_ROUND_FINISH", 96, J, FREE, ALERT};
// The ids jump from 96 to 108 here; anything from 97 to 107 resolves to UNKNOWN.
inline constexpr SocketAction SocketAction::CLIMB                               {"CLIMB", 108, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::CLIMB_UP                            {"CLIMB_UP", 109, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::CLIMB_DOWN                          {"CLIMB_DOWN", 110, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::JOIN_OR_CREATE_DM                   {"JOIN_OR_CREATE_DM", 111, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::INCREASE_SKILL                      {"INCREASE_SKILL", 112, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::DECREASE_SKILL                      {"DECREASE_SKILL", 113, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::JOIN_OR_CREATE_TDM                  {"JOIN_OR_CREATE_TDM", 114, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::RENT_SKIN                           {"RENT_SKIN", 115, J, LOCK, ALERT};
// Leaves the app free, unlike the create rows for rooms and missions, which all lock it.
inline constexpr SocketAction SocketAction::CREATE_BOT                          {"CREATE_BOT", 116, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::BOT_JOINED                          {"BOT_JOINED", 117, J, FREE, ALERT};
inline constexpr SocketAction SocketAction::BOT_LEFT                            {"BOT_LEFT", 118, B, FREE, ALERT};
// The one create row of a game type that has no join row: `getJoinAction` throws for MISSION, and
// `getJoinOrCreateAction` gives the random row.
inline constexpr SocketAction SocketAction::CREATE_MISSION                      {"CREATE_MISSION", 119, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::REMOVE_INTERACTIVE_OBJECT           {"REMOVE_INTERACTIVE_OBJECT", 120, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::EXPLODE_INTERACTIVE_OBJECT          {"EXPLODE_INTERACTIVE_OBJECT", 121, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::RESPAWN_ON_SPECIFIC_POINT           {"RESPAWN_ON_SPECIFIC_POINT", 122, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::INGAME_WEAPON_UNEQUIP               {"INGAME_WEAPON_UNEQUIP", 123, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::ENABLE_OR_DISABLE_INTERACTIVE_OBJECT{"ENABLE_OR_DISABLE_INTERACTIVE_OBJECT", 124, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::VIDEO_REWARD                        {"VIDEO_REWARD", 125, J, LOCK, ALERT};
// Shares 126 with the next row. A frame with that id is treated by this row's properties, and
// since both rows are JSON and ALERT its body is read the same way for either meaning. Only the
// lock differs: LOCK here, FREE there.
inline constexpr SocketAction SocketAction::JOIN_OR_CREATE_ELM                  {"JOIN_OR_CREATE_ELM", 126, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::CREATE_USER_ACHIEVEMENTS            {"CREATE_USER_ACHIEVEMENTS", 126, J, FREE, ALERT};
// The only binary row between 125 and 133, so it needs a different reader from the achievement
// rows around it.
inline constexpr SocketAction SocketAction::UNLOCK_ACHIEVEMENT                  {"UNLOCK_ACHIEVEMENT", 127, B, FREE, ALERT};
inline constexpr SocketAction SocketAction::ACHIEVEMENT_GET_REWARD              {"ACHIEVEMENT_GET_REWARD", 128, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::GAME_FINISHED_VIDEO_REWARD          {"GAME_FINISHED_VIDEO_REWARD", 129, J, LOCK, ALERT};
// Together with MAINTENANCE_CANCELLED (133) it is JSON, lock-free and quiet, so the two can be
// handled alike as far as the row's properties go.
inline constexpr SocketAction SocketAction::PREPARE_FOR_MAINTENANCE             {"PREPARE_FOR_MAINTENANCE", 130, J, FREE, QUIET};
inline constexpr SocketAction SocketAction::RENT_ARTIFACT                       {"RENT_ARTIFACT", 131, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::SELL_ARTIFACT                       {"SELL_ARTIFACT", 132, J, LOCK, ALERT};
inline constexpr SocketAction SocketAction::MAINTENANCE_CANCELLED               {"MAINTENANCE_CANCELLED", 133, J, FREE, QUIET};
// A real row with an id of its own, not a null marker. Being B and FREE, an unrecognised frame is
// classed as binary and never as a locking action. Giving 200 to another action would leave the
// two indistinguishable by id.
inline constexpr SocketAction SocketAction::UNKNOWN                             {"UNKNOWN", 200, B, FREE, ALERT};
// Far above the other ids, which is harmless because `fromId` looks ids up in a hash map; an array
// indexed by id would need 1,000 slots for these rows. It follows UNKNOWN in the table, so UNKNOWN
// does not mark the end of the list.
inline constexpr SocketAction SocketAction::UPDATE_INTERACTIVE_OBJECT_PHYSICS   {"UPDATE_INTERACTIVE_OBJECT_PHYSICS", 999, B, FREE, ALERT};
// clang-format on

} // namespace mrv
