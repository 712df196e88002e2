// The long runs: the real application and its storage pushed for a long time, each ending in a verdict on
// stdout and exit code 1 on any fault. scripts/soak runs them long; CI's test run runs each briefly.
//
//   mrv_soak rounds N [seed]   N rounds over every practice map and mission, entered and left as a player does;
//                              no uncaught error, and from the eleventh round on the resident memory stays flat
//   mrv_soak chaos N [seed]    N random taps, keys, resizes and waits through the lobby and rounds; no uncaught
//                              error, no frame that hangs, and the game still plays a round afterwards
//   mrv_soak chaos-online N [seed]   the same against the loopback stand-in for the back end, the career
//                              logged in now and then
//   mrv_soak kills N [seed]    N kills of a child process in the middle of slot saves and asset-bundle unpacks;
//                              each time the old or the new state is whole
//   mrv_soak storage           saves to a full and to a read-only storage folder fail, are logged, and lose
//                              nothing stored before
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "platform/archive/ZipArchive.hpp"
#include "platform/archive/ZipUnpacker.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "support/DeadScreenWatch.hpp"
#include "support/GameRoad.hpp"
#include "support/LogWatch.hpp"
#include "support/TourSnapshot.hpp"
#include "support/ZipBuilder.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace mrv {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

int faults = 0;

void fault(const std::string& what) {
    std::printf("FAULT %s\n", what.c_str());
    std::fflush(stdout);
    ++faults;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Every uncaught error the application logs is a fault.
struct LogWatch : test::LogWatch {
    LogWatch()
        : test::LogWatch(fault) {}
};

class Player : public test::GameRoad {
public:
    /// `appFolder`: the configuration and assets to play from; empty means the build's own.
    explicit Player(std::uint64_t seed, const fs::path& appFolder = {})
        : GameRoad(driver_)
        , driver_(options(seed), appFolder) {
        returningPlayer();
    }
    test::GameDriver& driver() { return driver_; }

    /// Enters the map or mission `id` (below 100 a practice map); true once its round runs.
    bool enter(int id) { return id < 100 ? enterPractice(id) : enterMission(id); }

private:
    static test::PlatformDriver::Options options(std::uint64_t seed) {
        test::PlatformDriver::Options o;
        o.seed = seed;
        return o;
    }
    test::GameDriver driver_;
};

const std::vector<int>& everyMap() {
    static const std::vector<int> maps = [] {
        std::vector<int> ids{1, 2, 3, 4, 5};
        for (int mission = 101; mission <= 115; ++mission)
            ids.push_back(mission);
        return ids;
    }();
    return maps;
}

// ---- rounds ----

int rounds(int count, std::uint64_t seed) {
    LogWatch watch;
    Player player(seed);
    if (!player.startToMenu()) {
        fault("the main menu never came");
        return 1;
    }
    // Each map leaves caches of its own size behind, so each is measured against itself: its resident set on its
    // first visit after the tenth round, and the most it grew by on a later one.
    std::map<int, double> settled;
    double growth = 0;
    std::string grewOn;
    for (int i = 0; i < count; ++i) {
        const int id = everyMap()[std::size_t(i) % everyMap().size()];
        if (!player.enter(id)) {
            fault("round " + std::to_string(i) + " on map " + std::to_string(id) + " never ran");
            break;
        }
        player.driver().advance(8);
        if (!player.leaveRound()) {
            fault("round " + std::to_string(i) + " on map " + std::to_string(id) + " did not return to the menu");
            break;
        }
        const double rss = residentMegabytes();
        std::printf("round %d map %d resident %.1f MB\n", i, id, rss);
        std::fflush(stdout);
        if (i < 10) continue;
        const auto [first, fresh] = settled.try_emplace(id, rss);
        if (fresh) continue;
        growth = std::max(growth, rss - first->second);
        // Flat: past the tenth round a map's resident set grows by no more than a few pages of caches.
        if (grewOn.empty() && rss - first->second > std::max(24.0, first->second * 0.1))
            grewOn = "map " + std::to_string(id) + " from " + std::to_string(first->second) + " MB to " +
                     std::to_string(rss) + " MB in round " + std::to_string(i);
    }
    std::printf("most growth on one map after ten rounds: %.1f MB\n", growth);
    if (!grewOn.empty()) fault("memory grew on " + grewOn);
    return faults ? 1 : 0;
}

// ---- chaos ----

/// The texts and button labels the open popups show, each quoted.
std::string popupTexts() {
    std::string open;
    std::function<void(const DisplayObject&)> texts = [&](const DisplayObject& object) {
        if (!object.visible()) return;
        if (auto* label = dynamic_cast<const Label*>(&object); label && !label->text().empty())
            open += " \"" + label->text() + "\"";
        if (auto* button = dynamic_cast<const Button*>(&object); button && !button->label().empty())
            open += " [" + button->label() + "]";
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
            for (int i = 0; i < container->numChildren(); ++i)
                texts(*container->childAt(i));
    };
    if (DisplayObjectContainer* layer = PopUpManager::shared().root()) texts(*layer);
    return open;
}

/// The loopback stand-in for the back end in process, and an application folder whose configuration names it.
struct OnlineWorld {
    OnlineWorld() {
        const fs::path build(MRV_BINARY_DIR);
        server = std::make_unique<standin::StandInServer>(standin::StandInOptions{
            .assets = build / "assets", .enumerations = build / "assets/enums", .staticFiles = build / "static"});
        const auto deadline = Steady::now() + std::chrono::seconds(30);
        while (!server->ready() && Steady::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        appFolder = standin::makeAppFolder(build, server->httpUrl(), "chaos");
    }
    ~OnlineWorld() {
        std::error_code ignored;
        fs::remove_all(appFolder, ignored);
    }
    std::unique_ptr<standin::StandInServer> server;
    fs::path appFolder;
};

/// The last requests the stand-in received, the last frames it wrote and its last HTTP paths, for a fault's report;
/// empty offline.
std::string lastActions(const OnlineWorld* world) {
    if (!world) return {};
    std::string text;
    auto last = [&](const char* what, const std::vector<int>& actions) {
        text += what;
        for (std::size_t i = actions.size() > 8 ? actions.size() - 8 : 0; i < actions.size(); ++i)
            text.append(" ").append(std::to_string(actions[i]));
    };
    last(", last requests", world->server->receivedActions());
    last(", last answers", world->server->sentActions());
    const std::vector<std::string> paths = world->server->httpPaths();
    text += ", last HTTP";
    for (std::size_t i = paths.size() > 3 ? paths.size() - 3 : 0; i < paths.size(); ++i)
        text.append(" ").append(paths[i].substr(0, paths[i].find('?')));
    return text;
}

int chaos(int count, std::uint64_t seed, bool online) {
    LogWatch watch;
    std::unique_ptr<OnlineWorld> world = online ? std::make_unique<OnlineWorld>() : nullptr;
    if (world && !world->server->ready()) {
        fault("the stand-in never came up");
        return 1;
    }
    Player player(seed, world ? world->appFolder : fs::path());
    test::GameDriver& driver = player.driver();
    // Online, the guided tour is walked, so that the career opens on its profile and not on a tour of the lobby.
    if (online) driver.runtime().storage().write(test::kTourSlot, test::walkedTourSnapshot(MRV_BINARY_DIR));
    if (!player.startToMenu()) {
        fault("the main menu never came");
        return 1;
    }
    std::mt19937_64 random(seed);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    const int keys[] = {37, 38, 39, 40, 65, 68, 87, 83, 82, 69, 90, 88, 27, 13, 32, 8};
    // A dead screen: the app locked for half a minute of play on end, which no request to the stand-in takes (and ten
    // seconds of the machine's time, which no answer on its way takes). The log tells each event that took or
    // released the lock, which is the road to repeat.
    test::DeadScreenWatch lock;
    int lockedAt = 0;
    // As many events in rounds as in the lobby: once one side is ahead by a margin, the road goes to the other (a
    // round entered at most every hundred events, so that a way in that fails is not tried on every event).
    constexpr int kMargin = 500;
    int roundEvents = 0, lobbyEvents = 0, lastEntry = -kMargin, done = 0;
    double mostResident = 0;
    for (int i = 0; i < count; ++i, done = i) {
        const auto start = Steady::now();
        const double width = driver.stage().stageWidth(), height = driver.stage().stageHeight();
        const bool inLobby = player.inLobby();
        ++(inLobby ? lobbyEvents : roundEvents);
        const bool roundsBehind = inLobby && roundEvents + kMargin < lobbyEvents && i - lastEntry >= 100;
        const bool lobbyBehind = !inLobby && player.running() && lobbyEvents + kMargin < roundEvents;
        const double pick = roundsBehind ? 1.0 : uniform(0, 1);
        std::string what;
        if (lobbyBehind) {
            // Out of the round through its panel and back to the main menu, as a player goes.
            player.closePopups(4);
            const bool left = player.leaveRound();
            // Online the main menu passes through to the career, where the road's last step stops: the lobby is out.
            std::printf("event %d: out of the round: %s\n", i,
                        left               ? "back in the lobby"
                        : player.inLobby() ? "back in the lobby, off the main menu"
                                           : "still there");
            what = "out of the round";
        } else if (pick < 0.55) {
            // The height first: the seeded roads of the runs so far drew them in this order.
            const double y = uniform(0, height), x = uniform(0, width);
            driver.tap(x, y);
            what = "tap " + std::to_string(int(x)) + " " + std::to_string(int(y));
        } else if (pick < 0.85) {
            const int key = keys[std::size_t(uniform(0, std::size(keys)))];
            driver.keyDown(key);
            driver.frames(int(uniform(1, 20)));
            driver.keyUp(key);
            what = "key " + std::to_string(key);
        } else if (pick < 0.9) {
            driver.runtime().injectResize(int(uniform(480, 1920)), int(uniform(270, 1080)));
            driver.frames(1);
            what = "resize";
        } else if (pick < 0.98) {
            driver.advance(uniform(0, 1.5));
            what = "wait";
        } else if (online && player.inLobby()) {
            // Into an online round now and then, as a player gets there. A tap on the map screen's play may have
            // begun one: its join and its map's loads keep the app busy under a lobby still shown, and the player
            // waits for them, then plays that round.
            const double draw = uniform(0, 1);
            lastEntry = i;
            player.waitFor([&] { return !player.app()->locked(); }, 30);
            if (!player.inLobby()) {
                const bool entered = player.waitFor([&] { return player.running(); }, 30);
                std::printf("event %d: into online map %d: %s\n", i, player.app()->currentMapId(),
                            entered ? "playing, entered by a tap" : "no round, a tap's entry did not start one");
                what = "into the online round a tap entered";
            } else {
                // What is open closed, back to the main menu, the career's login (kept from the last time, if it
                // holds) and the mode and map screens, onto a map the player's level opens.
                player.closePopups(4);
                if (!player.app()->isLoggedInToSocket() && !player.backToMainMenu())
                    player.showLobby(LobbyState::MAIN_MENU);
                const bool in = player.loginToCareer();
                if (in && player.lobbyState() != &LobbyState::PROFILE) player.showLobby(LobbyState::PROFILE);
                const std::vector<int> open = player.openCareerMaps();
                const int map =
                    open.empty() ? 1 : open[std::min(open.size() - 1, std::size_t(draw * double(open.size())))];
                const bool entered = in && player.enterCareerRound(map);
                std::printf("event %d: into online map %d: %s\n", i, map,
                            entered ? "playing"
                            : in    ? "no round"
                                    : "not logged in");
                what = "into online map " + std::to_string(map);
            }
        } else if (!online && player.inLobby()) {
            // Into a round now and then, so that the taps reach the HUD and the round panels too: what is open
            // closed, back to the main menu (whose buttons stay in the lobby's tree under any other screen, where a
            // tap on them lands on that screen), then the practice's screens.
            const int map = everyMap()[std::size_t(uniform(0, 5))];
            lastEntry = i;
            player.closePopups(4);
            const bool atMenu = player.backToMainMenu();
            const bool entered = atMenu && player.enter(map);
            std::printf("event %d: into map %d: %s%s\n", i, map,
                        entered  ? "playing"
                        : atMenu ? "the round did not start; popups:"
                                 : "the main menu did not come; popups:",
                        entered ? "" : popupTexts().c_str());
            what = "into map " + std::to_string(map);
        }
        // A way into or out of a round waits for loads and answers as long as it must.
        if (what.rfind("into", 0) != 0 && what.rfind("out", 0) != 0 &&
            std::chrono::duration<double>(Steady::now() - start).count() > 20) {
            fault("event " + std::to_string(i) + " took more than 20 s");
            break;
        }
        const bool locked = player.app()->locked();
        if (lock.step(locked, driver.runtime().clock().sinceStartMs())) {
            const AbstractState* screen = player.inLobby() ? player.lobbyState() : nullptr;
            std::fprintf(stderr, "event %d (%s): %s on %s%s%s; popups:%s\n", i, what.c_str(),
                         locked ? "locked" : "unlocked", screen ? screen->toString().c_str() : "no lobby screen",
                         player.app()->isLoggedInToSocket() ? ", logged in" : "", lastActions(world.get()).c_str(),
                         popupTexts().c_str());
            lockedAt = i;
        } else if (lock.dead()) {
            const AbstractState* screen = player.inLobby() ? player.lobbyState() : nullptr;
            fault("the app stayed locked for half a minute (" + std::to_string(int(lock.machineSeconds())) +
                  " s of the machine's time) from event " + std::to_string(lockedAt) + " on " +
                  (screen ? screen->toString() : "no lobby screen") + lastActions(world.get()));
            break;
        }
        if (i % 1000 == 999) {
            const double resident = residentMegabytes();
            mostResident = std::max(mostResident, resident);
            std::printf("event %d resident %.1f MB, in rounds %d%%\n", i + 1, resident,
                        100 * roundEvents / std::max(1, roundEvents + lobbyEvents));
            std::fflush(stdout);
        }
    }
    const double resident = residentMegabytes();
    std::printf("events done %d, faults %d, most resident %.1f MB, last resident %.1f MB, in rounds %d%%\n", done,
                faults, std::max(mostResident, resident), resident,
                100 * roundEvents / std::max(1, roundEvents + lobbyEvents));
    std::fflush(stdout);
    // Still alive: back to a normal window, out of any round, and one more round played through.
    driver.runtime().injectResize(960, 540);
    driver.advance(1);
    // The labels read in English again; what the taps left open over a round would take the back key that opens
    // the round's panel.
    driver.game().contextFactory().get<ILocaleModel>()->setCurrentLocaleCode("en");
    const bool inRound = player.running();
    if (inRound) player.closePopups();
    if (inRound && !player.leaveRound() && !player.inLobby()) {
        std::printf("the round's panel did not lead out (%d popups%s); the map is left by force\n",
                    PopUpManager::shared().count(), player.app()->locked() ? ", locked" : "");
        player.app()->clearCurrentMap();
        player.waitFor([&] { return player.inLobby(); }, 30);
    }
    // A player closes what the taps left open: the back key, then the buttons that answer a popup or a step of the
    // guided tour (which keeps the back key to itself).
    driver.advance(1);
    player.closePopups();
    if (PopUpManager::shared().count() > 0) {
        // Named by the texts they show.
        const std::string open = popupTexts();
        // One that shows nothing and blocks nothing is told, not failed; the round below proves the screen alive.
        if (open.empty()) {
            std::string kinds;
            if (DisplayObjectContainer* layer = PopUpManager::shared().root())
                for (int i = 0; i < layer->numChildren(); ++i) {
                    const DisplayObject& child = *layer->childAt(i);
                    kinds += std::string(" ") + typeid(child).name() + (child.visible() ? "" : " (hidden)") + " '" +
                             child.name() + "'";
                }
            std::printf("%d popup(s) hidden but still managed:%s\n", PopUpManager::shared().count(), kinds.c_str());
        } else
            fault(std::to_string(PopUpManager::shared().count()) + " popups stay open:" + open);
    }
    // Then goes back to the main menu; a screen the back key does not leave is left by force.
    const AbstractState* left = player.lobbyState();
    const bool back = player.backToMainMenu();
    if (!back) {
        // As the back key would have left it: the connection of the screen's mode closed, then the main menu.
        if (player.app()->isLoggedInToSocket() || player.lobby()->stateModel().currentState() != &LobbyState::MAIN_MENU)
            player.lobby()->executeCommand(typeKey<DisconnectFromSocketServerCommand>(), Value(Json{{"silent", true}}));
        player.showLobby(LobbyState::MAIN_MENU);
    }
    const std::string where = std::string(" (from ") + (left ? left->toString() : "no screen") +
                              (back ? ", back by the back key" : ", back by force") +
                              (player.app()->isLoggedInToSocket() ? ", logged in" : "") + ", " +
                              std::to_string(PopUpManager::shared().count()) + " popups" +
                              (player.app()->locked() ? ", locked" : "") + lastActions(world.get()) + ")";
    if (online) {
        // Online the main menu passes through to the career by itself: a career round proves the game alive.
        const bool in = player.loginToCareer();
        if (in && player.lobbyState() != &LobbyState::PROFILE) player.showLobby(LobbyState::PROFILE);
        // What the login opens over the profile (an offer, a step of the guided tour) is closed as a player would.
        if (in) {
            driver.advance(1);
            player.closePopups();
        }
        if (!in)
            fault("the career did not log in after the chaos" + where);
        else if (!player.enterCareerRound(1))
            fault("no online round could be started after the chaos" + where);
        // Left as a player leaves it; the back key's last step, to a main menu that passes through to the career
        // again, is not asked for: back in the lobby and free to act (once that login is over) is enough.
        else if (!player.leaveRound() &&
                 !player.waitFor([&] { return player.inLobby() && !player.app()->locked(); }, 30))
            fault("the online round after the chaos could not be left" + where + ", popups:" + popupTexts());
    } else if (!player.waitFor([&] { return driver.find("mainScreen.practiceBtn") != nullptr; }, 30))
        fault("the main menu did not come back after the chaos" + where);
    else if (!player.enterPractice(1))
        fault("no round could be started after the chaos" + where);
    else if (!player.leaveRound())
        fault("the round after the chaos could not be left" + where);
    return faults ? 1 : 0;
}

// ---- kills ----

/// A slot whose value proves itself whole: `n` and a payload of n's length that repeats its digit.
Json slotValue(int n) {
    return Json{{"n", n}, {"payload", std::string(std::size_t(n % 97) * 700, char('0' + n % 10))}};
}

bool slotIsWhole(const Json& value) {
    if (!value.contains("n") || !value.contains("payload")) return false;
    const int n = value["n"].get<int>();
    return value["payload"].get<std::string>() == slotValue(n)["payload"].get<std::string>();
}

/// A bundle of version `n`: a version file and forty files that all name it.
std::vector<std::uint8_t> bundle(int n) {
    test::ZipBuilder zip;
    zip.add("version", std::to_string(n));
    for (int i = 0; i < 40; ++i)
        zip.add("data/file" + std::to_string(i) + ".txt", std::string(std::size_t(2000 + 37 * i), char('a' + n % 26)));
    return zip.build();
}

/// The version of an unpacked bundle when every file agrees with it, else -1.
int wholeVersion(const fs::path& folder) {
    std::ifstream versionFile(folder / "version");
    int n = -1;
    if (!(versionFile >> n)) return -1;
    for (int i = 0; i < 40; ++i) {
        std::ifstream in(folder / "data" / ("file" + std::to_string(i) + ".txt"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (text.str() != std::string(std::size_t(2000 + 37 * i), char('a' + n % 26))) return -1;
    }
    return n;
}

/// The child: saves the slot and unpacks the bundle over and over, reporting each finished step on the pipe
/// ("s n" for a save, "u n" for an unpack) until it is killed.
[[noreturn]] void saveAndUnpackForever(const fs::path& folder, int first, int out) {
    Storage storage(folder / "storage");
    std::vector<std::vector<std::uint8_t>> bundles{bundle(first), bundle(first + 1)};
    for (int n = first;; ++n) {
        if (storage.write("soak_slot", slotValue(n))) dprintf(out, "s %d\n", n);
        const auto& bytes = bundles[std::size_t(n - first) % 2];
        if (auto archive = ZipArchive::fromBytes(bytes, nullptr)) {
            if (unpackZip(*archive, folder / "assets").ok) dprintf(out, "u %d\n", first + (n - first) % 2);
        }
    }
}

int kills(int count, std::uint64_t seed) {
    const fs::path folder = fs::temp_directory_path() / ("mrv-soak-kills-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::mt19937_64 random(seed);
    int lastSaved = -1;
    bool unpackedOnce = false;
    for (int k = 0; k < count; ++k) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return 1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            // Counting on from the last whole save, so that any earlier value in the slot is a step back.
            saveAndUnpackForever(folder, lastSaved + 1, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        ::usleep(useconds_t(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // What the child finished before it died.
        std::string reported;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            reported.append(buffer, std::size_t(got));
        ::close(pipeFds[0]);
        std::istringstream lines(reported);
        char kind = 0;
        int n = 0;
        while (lines >> kind >> n) {
            if (kind == 's') lastSaved = n;
            if (kind == 'u') unpackedOnce = true;
        }
        const std::string at = "kill " + std::to_string(k) + ": ";

        // The slot holds the last whole save or the one after it, never less, never a torn one.
        const std::optional<Json> slot = Storage(folder / "storage").read("soak_slot");
        if (lastSaved >= 0 && !slot)
            fault(at + "the slot was lost (last whole save " + std::to_string(lastSaved) + ")");
        else if (slot && !slotIsWhole(*slot))
            fault(at + "the slot is not whole");
        else if (slot && (*slot)["n"].get<int>() < lastSaved)
            fault(at + "the slot went back from " + std::to_string(lastSaved));
        if (slot) lastSaved = (*slot)["n"].get<int>();

        // The bundle in place is always one that was unpacked whole.
        const bool present = fs::exists(folder / "assets");
        if (unpackedOnce && !present)
            fault(at + "the unpacked bundle is gone");
        else if (present && wholeVersion(folder / "assets") < 0)
            fault(at + "the bundle in place is not whole");
    }
    // Nothing half-written may pile up beside the folders forever: the unpacker's own leftovers are counted.
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("assets.", 0) == 0) ++leftovers;
    std::printf("kills %d, leftover unpack folders %d\n", count, leftovers);
    // Each unpack tidies what the one before it left: at most the last kill's leftover remains.
    if (leftovers > 1) fault(std::to_string(leftovers) + " unpack folders were left behind");
    fs::remove_all(folder);
    return faults ? 1 : 0;
}

// ---- storage ----

/// Saves under a file-size limit of a few bytes: the process's view of a full disk.
bool writeWhenFull(const Storage& storage, const Json& value) {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const rlimit tiny{64, old.rlim_max};
    ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool ok = storage.write("soak_keep", value);
    ::setrlimit(RLIMIT_FSIZE, &old);
    return ok;
}

int storage() {
    LogWatch watch;
    const fs::path folder = fs::temp_directory_path() / ("mrv-soak-storage-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const Json before{{"kept", std::string(500, 'k')}};
    const Json after{{"kept", std::string(900, 'n')}};

    // Full.
    {
        Storage storage(folder / "full");
        storage.write("soak_keep", before);
        if (writeWhenFull(storage, after)) fault("a save to a full storage folder reported success");
        if (storage.read("soak_keep") != before) fault("a save to a full storage folder lost the stored value");
        if (!watch.saw("soak_keep")) fault("a save to a full storage folder was not logged");
    }

    // Read-only: a read-only mount where the process may mount, else the folder's permissions.
    {
        const fs::path readOnly = folder / "readonly";
        fs::create_directories(readOnly);
        const bool mounted = ::geteuid() == 0 && ::mount("tmpfs", readOnly.c_str(), "tmpfs", 0, "size=1m") == 0;
        Storage storage(readOnly);
        storage.write("soak_keep", before);
        watch.lines.clear();
        bool sealed = false;
        if (mounted)
            sealed = ::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        else if (::geteuid() != 0)
            sealed = ::chmod(readOnly.c_str(), 0500) == 0;
        if (!sealed) {
            std::printf("read-only storage: skipped (cannot make a folder read-only here)\n");
        } else {
            if (storage.write("soak_keep", after)) fault("a save to a read-only storage folder reported success");
            if (storage.read("soak_keep") != before) fault("a save to a read-only storage folder lost the value");
            if (!watch.saw("soak_keep")) fault("a save to a read-only storage folder was not logged");
        }
        if (mounted) ::umount(readOnly.c_str());
        ::chmod(readOnly.c_str(), 0700);
    }

    // The whole game on a full disk: it starts, plays and quits, and what it had stored is still there.
    {
        Player player(1);
        Storage& stored = player.driver().runtime().storage();
        const auto settings = stored.read(std::string(SettingsModel::SLOT));
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        const rlimit tiny{64, old.rlim_max};
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        const bool menu = player.startToMenu();
        const bool played = menu && player.enterPractice(1) && player.leaveRound();
        ::setrlimit(RLIMIT_FSIZE, &old);
        if (!menu) fault("the game did not reach its menu on a full disk");
        if (!played) fault("the game did not play a round on a full disk");
        if (stored.read(std::string(SettingsModel::SLOT)) != settings) fault("the full disk lost the stored settings");
        if (watch.uncaught) fault("the full disk raised uncaught errors");
    }
    fs::remove_all(folder);
    return faults ? 1 : 0;
}

} // namespace
} // namespace mrv

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    int status = 2;
    if (mode == "rounds" && count > 0)
        status = mrv::rounds(count, seed);
    else if ((mode == "chaos" || mode == "chaos-online") && count > 0)
        status = mrv::chaos(count, seed, mode == "chaos-online");
    else if (mode == "kills" && count > 0)
        status = mrv::kills(count, seed);
    else if (mode == "storage")
        status = mrv::storage();
    else
        std::fprintf(stderr, "usage: mrv_soak rounds|chaos|chaos-online|kills N [seed] | mrv_soak storage\n");
    if (status != 2) std::printf("%s: %s\n", mode.c_str(), status == 0 ? "passed" : "FAILED");
    return status;
}
