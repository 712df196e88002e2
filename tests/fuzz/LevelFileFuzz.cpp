// Feeds arbitrary level files to the game's level loader: each input becomes the physics file of practice map 1
// in the storage folder's copy of the assets (the one a downloaded asset update puts there, which the game then
// reads in place of its own), and the map is entered from the lobby. The level is then built, played for a quarter
// of a second and left, or refused and reported; nothing may crash, raise an uncaught error or leave the game short
// of its lobby.
//
// The game stays up from one input to the next. The first entry goes through the lobby's screens as a player
// goes; each input then leaves the last round, puts its level in place of the last one and enters again with the
// map selection's play: a file that reads as a level is built into the world from the level's files the game
// kept (its art bundle, background and sounds, which no input changes, are read once); any other is read by the
// game's loader, with the rest of the level's files, and refused. A finding still replays alone, as the first
// input of a fresh process.
//
// A byte changed at random often leaves a level file JSON no more, and the game refuses it before any of its world
// is built: of a file that is a JSON object, seven mutations in eight change the parsed level instead (one of its
// numbers, texts or truth values, or an entry of one of its lists or objects) and write it back, so that about
// half of the inputs reach the readers and the world building behind the parser; the eighth and every file that
// is not an object have their bytes changed.

#include "FuzzGame.hpp"

#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/data/Json.hpp"
#include "support/StorageAssets.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

mrv::fuzz::FuzzGame& game() {
    static mrv::fuzz::FuzzGame* session = new mrv::fuzz::FuzzGame(mrv::test::mirrorAssets);
    return *session;
}

/// The physics file of practice map 1 in the storage folder's assets.
const fs::path& levelFile() {
    static const fs::path file = [] {
        auto spec = game().driver().game().contextFactory().get<mrv::IGameItemsSpecModel>()->getMapSpecById(
            1, mrv::Mod::ARENA_SP);
        if (!spec) {
            std::fprintf(stderr, "The catalogue has no practice map 1\n");
            std::exit(2);
        }
        if (!game().road().app()->loadAssetsFromStorage()) {
            std::fprintf(stderr, "The game does not read the storage folder's assets\n");
            std::exit(2);
        }
        return game().driver().runtime().storage().folder() / "assets/levels" / spec->resourceId() / "phys.json";
    }();
    return file;
}

void valuesOf(mrv::Json& value, std::vector<mrv::Json*>& out) {
    out.push_back(&value);
    if (value.is_structured())
        for (mrv::Json& child : value)
            valuesOf(child, out);
}

/// One change to one value of a parsed level; false when the value offers none.
bool changeValue(mrv::Json& value, const std::vector<mrv::Json*>& all, std::mt19937& random) {
    using mrv::Json;
    auto pick = [&](std::size_t n) { return std::size_t(random() % n); };
    if (value.is_number()) {
        const double x = value.get<double>();
        const double changed[] = {-x, x * 2, x / 2, x + 1, x - 1, 0, 1e9, -1e9, 1e-9, x + 0.5, double(random())};
        const double to = changed[pick(std::size(changed))];
        if (value.is_number_integer() && to == double(std::int64_t(to)) && std::abs(to) < 9e15)
            value = std::int64_t(to);
        else
            value = to;
        return true;
    }
    if (value.is_boolean()) {
        value = !value.get<bool>();
        return true;
    }
    if (value.is_string()) {
        // Another text of the level (an id of another record), or this one cut or changed by a character.
        std::string text = value.get<std::string>();
        if (const Json& other = *all[pick(all.size())]; other.is_string() && pick(2) == 0)
            text = other.get<std::string>();
        else if (!text.empty() && pick(2) == 0)
            text.resize(pick(text.size()));
        else if (!text.empty())
            text[pick(text.size())] = char(' ' + pick(95));
        else
            text = "0";
        value = text;
        return true;
    }
    if (value.is_array() && !value.empty()) {
        const std::size_t at = pick(value.size());
        switch (pick(3)) {
        case 0:
            value.erase(at);
            break;
        case 1:
            value.insert(value.begin() + std::ptrdiff_t(pick(value.size() + 1)), Json(value[at]));
            break;
        default:
            value[at] = Json();
            break;
        }
        return true;
    }
    if (value.is_object() && !value.empty()) {
        auto it = value.begin();
        std::advance(it, std::ptrdiff_t(pick(value.size())));
        value.erase(it);
        return true;
    }
    return false;
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::mt19937 random(seed);
    std::optional<mrv::Json> level;
    if (random() % 8 != 0) level = mrv::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!level || !level->is_object()) return LLVMFuzzerMutate(data, size, maxSize);
    bool changed = false;
    for (unsigned i = 0, n = 1 + random() % 3; i < n; ++i) {
        // Gathered again after each change, which may have moved or dropped the values inside a list or object.
        std::vector<mrv::Json*> values;
        valuesOf(*level, values);
        changed = changeValue(*values[random() % values.size()], values, random) || changed;
    }
    const std::string text = level->dump();
    if (!changed || text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)levelFile();
    if (!game().enterRound()) {
        std::fprintf(stderr, "The practice round never started\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    fuzz::FuzzGame& session = game();
    test::GameRoad& road = session.road();
    // A refused level is already on its way back to the lobby, as the game takes it there: waited for rather than
    // left a second time, which would bring the lobby up once more.
    const bool refused = road.app()->currentMapId() == 0;
    if (!(refused ? session.waitFor([&] { return road.inLobby(); }) : session.toLobby())) {
        std::fprintf(stderr, "The last level could not be left\n");
        std::abort();
    }
    // An alert is a pop-up: with none up, the display tree is not searched for its button.
    if (PopUpManager::shared().hasVisiblePopUp()) session.closeAlerts();
    // The game keeps a level's files for its next entry into the same map, which would hide every later input. A
    // file that reads as a level (a JSON object, as the game's loader reads it) takes the place of what the game
    // took from the last one, and the next entry builds its world from it, with the art bundle, background and
    // sounds the game read once, which no input changes; any other file goes as a failed load drops the level,
    // and the game reads every file of it again and refuses it.
    if (GameContext* context = road.game()) {
        if (const GameResourcesModel* level = context->levelResourcesModel(); level && !level->isDisposed()) {
            std::optional<Json> read = parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
            if (read && read->is_object())
                context->ownFactory().mapToValue(typeKey<JsonKind>(), std::move(*read), "levelPhysJson");
            else
                context->removeModel(*level, true);
        }
    }
    {
        const fs::path file = levelFile();
        fs::remove(file);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    session.heard.clear();
    session.playAgain();
    const bool settled = session.waitFor(
        [&] {
            return road.running() || session.logged("The level cannot be loaded") || session.logged("is refused") ||
                   session.logged("The map cannot be played");
        },
        30);
    if (!settled) {
        std::fprintf(stderr, "The level neither ran nor was refused\n");
        std::abort();
    }
    // A level's faults show in building its world and props and in the physics' first steps. Replayed from the
    // same inputs, four frames of play reach as much of the code as ten, twenty or forty (a second) do, and none
    // reaches more, where no frame at all misses some 8 % of it: ten leave a margin, at a quarter of what forty cost.
    if (road.running()) session.driver().advance(0.25);
    return 0;
}
