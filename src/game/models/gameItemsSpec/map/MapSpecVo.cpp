/*
 * Turns the JSON record of a map into typed members, once, in the constructors; later calls only
 * look things up. The MapSpecVo constructor builds the point, item, object and bot group records
 * from the nested arrays and gives each bot group its range of spawn indexes or seconds. The two
 * getBotSpecBy lookups search those ranges and hand out a pointer to the map's own group, whose
 * cursor nextRespawnPointId() moves.
 */
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Team.hpp"
#include "platform/data/Numbers.hpp"

#include <stdexcept>

namespace mrv {

// Text is returned as it is, null becomes empty text, and a number takes its JSON spelling, so 12
// and "12" give the same id.
std::string idText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

namespace {

// Keeps a missing or non-text value apart from text that is present but empty.
std::optional<std::string> optionalText(const JsonReader& r, std::string_view key) {
    if (!r.at(key).is_string()) return std::nullopt;
    return r.str(key);
}

std::vector<std::string> textList(const Json& list) {
    std::vector<std::string> out;
    if (list.is_array())
        for (const Json& v : list)
            out.push_back(idText(v));
    return out;
}

void readItemTable(const Json& list, ItemSpecMap& table) {
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        auto item = std::make_shared<ItemSpecVo>(entry);
        // A later entry with the same point id replaces the earlier one. The move empties item
        // only inside the assignment, after pointId() has been read.
        table[item->pointId()] = std::move(item);
    }
}

// Falls back to the first group when no range matches, so the result is null only without groups.
// The pointer leads into the vector itself, so reset() or nextRespawnPointId() on it changes the
// stored group.
template <typename Range>
MapBotSpecVo* findGroup(std::vector<MapBotSpecVo>* groups, Range inRange) {
    if (!groups || groups->empty()) return nullptr;
    for (MapBotSpecVo& g : *groups)
        if (inRange(g)) return &g;
    return &groups->front();
}

} // namespace

RespawnSpecVo::RespawnSpecVo(Json json)
    : AbstractVo(std::move(json))
    , pointId_(reader().int32("pointId")) {}

AbstractItemSpecVo::AbstractItemSpecVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    pointId_ = r.int32("pointId");
    respawnTime_ = r.int32("respawnTime");
    initialDelay_ = r.int32("initialDelay");
}

ItemSpecVo::ItemSpecVo(Json json)
    : AbstractItemSpecVo(std::move(json)) {
    const JsonReader r = reader();
    if (r.at("types").is_array())
        for (const Json& id : r.at("types"))
            types_.push_back(&MapItemType::fromId(id.is_number() ? toInt32(id.get<double>()) : 0));
    weaponName_ = r.str("weaponName");
    weaponId_ = r.int32("weaponId");
    ammo_ = r.int32("ammo");
}

std::shared_ptr<ItemSpecVo> ItemSpecVo::flag(int pointId) {
    // Goes through the JSON constructor, so the omitted fields get the reader's values for missing
    // keys.
    return std::make_shared<ItemSpecVo>(Json{{"pointId", pointId}, {"types", Json::array({MapItemType::FLAG.id()})}});
}

bool ItemSpecVo::containsPowerUp() const {
    for (const MapItemType* t : types_)
        if (t->isPowerUpType()) return true;
    return false;
}

InteractiveObjectSpecVo::InteractiveObjectSpecVo(Json json)
    : AbstractItemSpecVo(std::move(json))
    , id_(idText(reader().at("id"))) {}

MapBotSpecVo::MapBotSpecVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    // Has to come before idText(), which would turn the null into an empty id.
    if (r.at("id").is_null()) throw std::runtime_error("A bot group of a map has no \"id\"");
    id_ = idText(r.at("id"));
    count_ = r.int32("count");
    durationSec_ = r.int32("durationSec");
    // An empty list counts as none: there is no point to hand out.
    const Json& points = r.at("respawnPoints");
    if (points.is_array() && !points.empty()) {
        // Set only for a list with points, so nextRespawnPointId() never divides by a size of
        // zero.
        respawnPoints_.emplace();
        for (const Json& p : points)
            respawnPoints_->push_back(p.is_number() ? toInt32(p.get<double>()) : 0);
    }
    aiAlias_ = r.str("aiAlias", "ai_mission_hunter_1");
}

// Hands out the points in turn: with points 4 and 9 the calls give 4, 9, 4 and so on, until
// reset() starts again at 4.
std::optional<int> MapBotSpecVo::nextRespawnPointId() {
    if (!respawnPoints_) return std::nullopt;
    if (cursor_ >= respawnPoints_->size()) cursor_ = 0;
    int id = (*respawnPoints_)[cursor_];
    cursor_ = (cursor_ + 1) % respawnPoints_->size();
    return id;
}

MapSpecVo::MapSpecVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    id_ = r.int32("id");
    listIndex_ = r.int32("listIndex");
    // Without the key the member keeps its initial 0; includeIntoList below likewise stays true.
    if (r.has("minLevel")) minLevel_ = r.int32("minLevel");
    resourceId_ = r.str("resourceId");
    bgResourcePath_ = optionalText(r, "bgResourcePath");
    chapterId_ = r.int32("chapterId");
    name_ = r.str("name");
    maxUsersDM_ = r.int32("maxUsersDM");
    maxUsersTDM_ = r.int32("maxUsersTDM");
    skinDisabled_ = r.boolean("skinDisabled");
    extensionClassAlias_ = optionalText(r, "extensionClassAlias");
    serverExtensionClassAlias_ = optionalText(r, "serverExtensionClassAlias");
    if (r.has("includeIntoList")) includeIntoList_ = r.boolean("includeIntoList", true);

    if (r.at("respawnPoints").is_array()) {
        for (const Json& entry : r.at("respawnPoints")) {
            auto point = std::make_shared<RespawnSpecVo>(entry);
            respawnPoints_.push_back(point);
            // The team is read from the raw entry because RespawnSpecVo keeps only the point id.
            // The team lists share the object already put in the common list; a point of neither
            // team is in the common list alone.
            const Team* team = Team::fromId(JsonReader(entry).int32("team"));
            if (team == &Team::RED) respawnRed_.push_back(point);
            if (team == &Team::BLUE) respawnBlue_.push_back(point);
        }
    }
    if (r.at("flagPoints").is_array()) {
        for (const Json& entry : r.at("flagPoints")) {
            auto point = std::make_shared<RespawnSpecVo>(entry);
            auto flag = ItemSpecVo::flag(point->pointId());
            const Team* team = Team::fromId(JsonReader(entry).int32("team"));
            // Each team has one flag base, so a later entry of the same team replaces the point
            // and its item together.
            if (team == &Team::RED) {
                flagPointRed_ = point;
                flagSpecRed_ = flag;
            } else if (team == &Team::BLUE) {
                flagPointBlue_ = point;
                flagSpecBlue_ = flag;
            }
        }
    }
    initialCommands_ = MapCommandVo::listFrom(r.at("initialCommandList"));

    readItemTable(r.at("mapItemsArena"), arenaItems_);
    readItemTable(r.at("mapItemsSlayer"), slayerItems_);
    readItemTable(r.at("mapItemsSingle"), singleItems_);

    disabledGroundShapes_ = textList(r.at("disableGroundShapes"));
    botsUseSpecificRoute_ = optionalText(r, "botsUseSpecificRoute");
    disabledInteractiveObjects_ = textList(r.at("disableInteractiveObjects"));
    // Must be read before the interactive objects and the bots: whether objects are counted, and
    // whether groups get index or time ranges, depends on it.
    missionType_ = MissionType::fromName(r.str("type"));

    if (r.at("interactiveObjects").is_array()) {
        for (const Json& entry : r.at("interactiveObjects")) {
            auto object = std::make_shared<InteractiveObjectSpecVo>(entry);
            interactiveObjects_[object->pointId()] = std::move(object);
            if (missionType_ == &MissionType::DESTROY) ++totalObjects_;
        }
    }
    maxBotsOnMap_ = r.int32("maxBotsOnMap");
    botRespawnIntervalSec_ = r.int32("botRespawnIntervalSec");
    playerLives_ = r.int32("playerLives");

    if (r.at("bots").is_array()) {
        // An empty array still creates the list, so botList() is then an empty list and not null;
        // findGroup() checks for both.
        bots_.emplace();
        const bool byCount = missionType_ == &MissionType::KILL_ALL || missionType_ == &MissionType::BOSS ||
                             missionType_ == &MissionType::DESTROY;
        const bool byTime = missionType_ == &MissionType::SURVIVE;
        for (const Json& entry : r.at("bots")) {
            MapBotSpecVo group(entry);
            // Ranges follow one another without gaps and include both ends. Counts of 3 and 2 give
            // 0 to 2 and 3 to 4, with totalBots_ at 5. A count of 0 gives a maximum below its
            // minimum, which no index matches.
            if (byCount) {
                group.minIndex_ = totalBots_;
                totalBots_ += group.count();
                group.maxIndex_ = totalBots_ - 1;
            } else if (byTime) {
                // The same in seconds: durations of 30 and 45 give 0 to 29 and 30 to 74, with
                // totalTime_ at 75. In other mission types both ranges stay 0 to 0.
                group.minTimePassed_ = totalTime_;
                totalTime_ += group.durationSec();
                group.maxTimePassed_ = totalTime_ - 1;
            }
            bots_->push_back(std::move(group));
        }
    }
}

// An index past the last range, such as 5 with groups of 3 and 2, gets the first group again.
MapBotSpecVo* MapSpecVo::getBotSpecByIndex(int index) {
    return findGroup(botList(), [&](const MapBotSpecVo& g) { return index >= g.minIndex() && index <= g.maxIndex(); });
}

MapBotSpecVo* MapSpecVo::getBotSpecByTimePassed(int timeSec) {
    return findGroup(
        botList(), [&](const MapBotSpecVo& g) { return timeSec >= g.minTimePassed() && timeSec <= g.maxTimePassed(); });
}

// Compares exact text; textList() has already turned numeric ids of the file into text.
bool MapSpecVo::isDisabledInteractiveObject(const std::string& id) const {
    for (const std::string& d : disabledInteractiveObjects_)
        if (d == id) return true;
    return false;
}

} // namespace mrv
