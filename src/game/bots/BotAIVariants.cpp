/*
 * Gives the bot characters the answers that need more than a constant, and enters every character
 * in the class registry. The arena bot looks up its delay and range in a level table, and two
 * chatty variants hand out shared phrase lists. Registration stores a creator lambda for each
 * class, which checks and unpacks the arguments the bot controller passes. The controller later
 * finds a class by alias and runs that lambda, so registration has to come before the first bot is
 * connected.
 */
#include "game/bots/BotAIVariants.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/bots/TutorialBotAIs.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "platform/display/FrameClock.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// A re-plan delay is delayBase plus a random 0 to delaySpread - 1, so the row {0, 750, 500, 400}
// gives 750 to 1249 ms and a base range of 400.
struct LevelRow {
    int fromLevel;
    int delayBase;
    int delaySpread;
    int attackMaxDistance;
};

// The arena bot by its level: the highest row whose level it has reached applies.
constexpr LevelRow multiPlayerRows[] = {
    // from level, delay base (ms), delay spread (ms), base range
    {0, 750, 500, 400},  //
    {4, 500, 500, 450},  //
    {8, 250, 300, 500},  //
    {12, 150, 250, 550}, //
    {15, 100, 250, 600}, //
    {20, 100, 250, 700}, //
};

// The loop keeps overwriting its match instead of stopping at the first, so the rows must stay
// sorted by rising fromLevel. Level 13 passes the rows for 0, 4, 8 and 12, fails 15 and gets the
// row for 12. A level below 0 matches nothing and keeps the first row.
const LevelRow& rowFor(int level) {
    const LevelRow* row = &multiPlayerRows[0];
    for (const LevelRow& r : multiPlayerRows) {
        if (level >= r.fromLevel) row = &r;
    }
    return *row;
}

// One immutable list is shared by all bots of the variant. The trailing 5 is the frequency in
// seconds, which makes the gap between phrases 5 to 9 s.
const std::shared_ptr<const BotChatVo> threats = std::make_shared<const BotChatVo>(
    std::vector<std::string>{"You're next!", "Run while you can!", "I've got you in my sights.",
                             "Is that all you've got?", "You can't hide from me!", "Say goodbye!",
                             "My grandma shoots better than you.", "Nowhere left to run!", "Too slow!",
                             "This arena is mine.", "Come out and fight!"},
    5);

const std::shared_ptr<const BotChatVo> grannyTaunts = std::make_shared<const BotChatVo>(
    std::vector<std::string>{
        "Ready or not, here granny comes!", "I can hear you breathing, dearie.", "Found you! Well, almost.",
        "Granny counted to ten, you know.", "Behind the crates again? So predictable.", "Come to granny, sweetie!",
        "My knees are old, my aim is not.", "No cookies for hiding, dear.", "Peekaboo! I see your hat.",
        "You hide like your grandpa did.", "Olly olly oxen free... or not!"},
    5);

// AI must be constructible from user id, world, room and profile, in that order. The lambda runs
// once per bot made, not at registration, and needs the name just for its error texts.
template <typename AI>
void addAI(ClassRegistry& registry, const char* qualifiedName, std::string_view alias) {
    registry.add<AI>(qualifiedName).createWithArgs = [qualifiedName](const ConstructorArgs& args) {
        // This and the check below throw std::invalid_argument, the one exception type the
        // controller's createAI catches before it falls back to the default alias.
        if (args.size() < 4 || !args[0].isNumber())
            throw std::invalid_argument(std::string(qualifiedName) + " is made with (user id, world, "
                                                                     "room, profile)");
        auto world = args[1].get<const WorldPhysicsModel>();
        auto room = args[2].get<const WorldRoomModel>();
        if (!world || !room) throw std::invalid_argument(std::string(qualifiedName) + " needs the world and room");
        // The profile is passed on unchecked: the controller sends an empty value for a user
        // without one, and that alone must not stop the bot from being made.
        return std::make_shared<AI>(static_cast<std::int32_t>(args[0].asNumber()), std::move(world), std::move(room),
                                    args[3].get<const ProfileModel>());
    };
    // With an empty alias the class is entered under its qualified name only.
    if (!alias.empty()) registry.alias<AI>(alias);
}

} // namespace

std::shared_ptr<const BotChatVo> MediumChatThreatAI::getChatVo() { return threats; }

std::shared_ptr<const BotChatVo> HardChatThreatAI::getChatVo() { return grannyTaunts; }

// A fresh random part is drawn on every call, so the bot has no fixed rhythm. At level 13 the
// result is 150 + 0 to 249, that is 150 to 399 ms.
int MultiPlayerBotAI::getSeldomUpdateDelayMilliSec() {
    const LevelRow& row = rowFor(playerLevel());
    return row.delayBase + randomInt(row.delaySpread);
}

// Level 13 gives 550. TutorialHunterBotAI replaces this answer with 800 but keeps the delay by
// level above.
int MultiPlayerBotAI::getAttackMaxDistance() { return rowFor(playerLevel()).attackMaxDistance; }

void registerBotAIClasses(ClassRegistry& registry) {
    const std::string package = "com.tarvo.mrv.views.mediators.manipulator.ai.";
    // The qualified names outlive the registry's lambdas: keep them in static storage.
    static const std::vector<std::string> names = [&] {
        // Built on the first call only and not changed afterwards, so the c_str() pointers taken
        // below stay valid.
        std::vector<std::string> n;
        for (const char* simple :
             {"BaseBotAI", "multiplayer.RouteExplorerBotAI", "missions.EasyBotAI", "missions.EasyStayingBotAI",
              "missions.EasyAlwaysCrouchingBotAI", "missions.MediumBotAI", "missions.MediumStayingBotAI",
              "missions.MediumAlwaysCrouchingBotAI", "missions.MediumChatThreatAI", "missions.HardBotAI",
              "missions.HardStayingBotAI", "missions.HardChatThreatAI", "multiplayer.MultiPlayerBotAI",
              "tutorial.TutorialHunterBotAI", "tutorial.TutorialAttackOnPlayerMoveAI",
              "tutorial.TutorialStandAndChatAI", "AutoAimAI"})
            n.push_back(package + simple);
        return n;
    }();
    // Class and name are paired by position alone. A name inserted in the middle of the list
    // shifts all later ones, so add new names at the end or renumber these calls.
    addAI<BaseBotAI>(registry, names[0].c_str(), "ai_base");
    addAI<RouteExplorerBotAI>(registry, names[1].c_str(), "ai_explorer");
    addAI<EasyBotAI>(registry, names[2].c_str(), "ai_easy");
    addAI<EasyStayingBotAI>(registry, names[3].c_str(), "ai_easy_stay");
    addAI<EasyAlwaysCrouchingBotAI>(registry, names[4].c_str(), "ai_easy_always_crouch");
    addAI<MediumBotAI>(registry, names[5].c_str(), "ai_medium");
    addAI<MediumStayingBotAI>(registry, names[6].c_str(), "ai_medium_stay");
    addAI<MediumAlwaysCrouchingBotAI>(registry, names[7].c_str(), "ai_medium_always_crouch");
    addAI<MediumChatThreatAI>(registry, names[8].c_str(), "ai_medium_chat_threat");
    addAI<HardBotAI>(registry, names[9].c_str(), "ai_hard");
    addAI<HardStayingBotAI>(registry, names[10].c_str(), "ai_hard_stay");
    addAI<HardChatThreatAI>(registry, names[11].c_str(), "ai_hard_chat_threat");
    addAI<MultiPlayerBotAI>(registry, names[12].c_str(), "ai_multiplayer");
    addAI<TutorialHunterBotAI>(registry, names[13].c_str(), "ai_tutorial_hunter");
    addAI<TutorialAttackOnPlayerMoveAI>(registry, names[14].c_str(), "ai_tutorial_shoot_on_player_move");
    addAI<TutorialStandAndChatAI>(registry, names[15].c_str(), "ai_tutorial_stay_chat");
    // Having no alias, this class cannot be picked by the controller, which looks AIs up by alias.
    addAI<AutoAimAI>(registry, names[16].c_str(), "");
}

} // namespace mrv
