#pragma once
// A small room world for the room tests: the item enumerations and catalogue of the player tests, a few maps of
// both tables, and a model factory with a manual clock, a frame clock and a seeded random source.

#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/item/RoomItemRecords.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/SkinModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/room/user/TransformModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Random.hpp"

#include <string>
#include <vector>

namespace mrv::testing_room {

using testing_player::parse;

// Map 1 has team respawn points, both flag bases, a plain and a power-up item point and one object; map 2 has
// nothing at all. The single-player maps are one of each mission kind.
inline const char* const multiPlayerMaps = R"([
  {"id": 1, "name": "yard",
   "respawnPoints": [{"pointId": 1, "team": 0}, {"pointId": 2, "team": 1}, {"pointId": 3, "team": 1},
                     {"pointId": 4, "team": 1}, {"pointId": 5, "team": 2}, {"pointId": 6, "team": 2}],
   "flagPoints": [{"pointId": 20, "team": 1}, {"pointId": 21, "team": 2}],
   "mapItemsArena": [{"pointId": 10, "types": [2], "respawnTime": 5000},
                     {"pointId": 11, "types": [2, 9], "respawnTime": 8000, "initialDelay": 3000}],
   "mapItemsSlayer": [{"pointId": 10, "types": [1], "respawnTime": 5000}],
   "interactiveObjects": [{"pointId": 30, "id": "barrel", "respawnTime": 10000}]},
  {"id": 2, "name": "bare"}
])";

inline const char* const singlePlayerMaps = R"([
  {"id": 101, "name": "kill", "type": "kill_all", "playerLives": 3,
   "bots": [{"id": "grunt", "count": 2}, {"id": "brute", "count": 3}]},
  {"id": 102, "name": "destroy", "type": "destroy",
   "interactiveObjects": [{"pointId": 1, "id": "a"}, {"pointId": 2, "id": "b"}, {"pointId": 3, "id": "c"},
                          {"pointId": 4, "id": "d"}],
   "bots": [{"id": "grunt", "count": 1}]},
  {"id": 103, "name": "survive", "type": "survive", "bots": [{"id": "early", "durationSec": 20},
                                                             {"id": "late", "durationSec": 40}]},
  {"id": 104, "name": "boss", "type": "boss", "bots": [{"id": "boss", "count": 1}]},
  {"id": 105, "name": "empty", "type": "kill_all"}
])";

/// A room-user record of the room record's form.
inline Json userRecord(int id, int team = 0, int frags = 0, int deaths = 0) {
    std::string nick = std::to_string(id);
    nick.insert(nick.begin(), 'u');
    return Json{{"id", id},           {"nickname", nick},    {"team", team},       {"hatSkinId", 1},
                {"headSkinId", 1001}, {"torsoSkinId", 2001}, {"legsSkinId", 3001}, {"bootsSkinId", 4001},
                {"health", 100},      {"maxHealth", 100},    {"frags", frags},     {"deaths", deaths}};
}

/// Counts the messages of the given types that reach a dispatcher, in order.
struct Recorder {
    std::vector<std::string> seen;
    std::vector<Value> data;
    std::vector<const MessageDispatcher*> targets;

    void listen(const MessageDispatcher& on, std::initializer_list<const MessageType*> types) {
        for (const MessageType* type : types)
            on.addMessageListener(*type, [this, type](IMessage& m) {
                seen.emplace_back(type->name());
                data.push_back(m.data());
                targets.push_back(m.target());
            });
    }
    int count(std::string_view name) const { return int(std::count(seen.begin(), seen.end(), name)); }
};

class RoomFixture : public testing_player::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        factory->mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(clock)));
        factory->mapToValue(typeKey<FrameClock>(), Value::ref(frameClock));
        factory->mapToValue(typeKey<Random>(), Value::ref(random));
        catalogue->populateMultiPlayerMapsMap(parse(multiPlayerMaps));
        catalogue->populateSinglePlayerMapsMap(parse(singlePlayerMaps));
    }

    std::shared_ptr<RoomUserModel> user(Json record) {
        return build<RoomUserModel>(std::make_shared<const RoomUserVo>(std::move(record)));
    }

    std::shared_ptr<WorldRoomModel> room(const Mod& mod = Mod::ARENA_MP) {
        auto r = build<WorldRoomModel>();
        r->setSelectedMod(&mod);
        return r;
    }

    /// Advances the frame clock in frames of 100 ms.
    void runMs(int ms) {
        for (int t = 0; t < ms; t += 100)
            frameClock.advanceTime(0.1);
    }

    ManualClock clock;
    FrameClock frameClock;
    Random random{7};
};

} // namespace mrv::testing_room
