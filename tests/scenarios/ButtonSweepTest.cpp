// Every button a player can reach answers a tap. The sweep walks the screens, tabs and popups of the lobby, offline
// and in the career against the loopback stand-in, taps each shown, enabled, touchable button where it is drawn,
// and asks for an effect: a request on the wire, a change of screen, popup, selection or look, a stored value, a
// page opened, a round begun. What is seen before the tap is kept beside what is seen after it; what changes by
// itself over the same time (a timer, a running animation) does not count. A popup a tap opens is swept in its
// turn. A button that answers nothing by design stands in `kAnswersNothing` with its reason.
#include "game/contexts/lobby/LobbyContext.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/state/States.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/ShopScreenView.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/lobby/ArtifactItemUI.hpp"
#include "game/views/ui/lobby/ClothesScreenUI.hpp"
#include "game/views/ui/lobby/SkillsScreenUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "support/CareerFixture.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace mrv {
namespace {

/// Buttons that answer nothing on a desktop by design, one a row: the button as the driver describes it, and why.
const std::map<std::string, std::string> kAnswersNothing = {
    {"mrv::Button [GRENADE]", "throws only while the fighter holds grenades; a round starts with none (they are "
                              "picked up on the map), and a count of 0 still shows the button"},
    {"mrv::Button [CHAT_ENTER_BUTTON]", "sends the line typed in the chat field; the sweep types none, and an empty "
                                        "line is not sent"},
};

/// The screens' messages that the lobby hears and answers with nothing a desktop shows: a pack is bought through
/// the phone's store, and a rewarded video plays through the phone's ad service, which a desktop has neither of.
/// A button that sends one has answered all the same; a button that sends nothing has not.
const MessageType* const kReported[] = {&ShopScreenViewMessage::BUY, &ShopScreenViewMessage::SHOW_VIDEO,
                                        &ProfileScreenViewMessage::REWARDED_VIDEO_CLICKED};

/// What a player or the servers can tell about the game at one moment.
struct Observed {
    const AbstractState* screen = nullptr;
    int popups = 0;
    bool running = false;
    bool quitting = false;
    std::size_t actions = 0;
    std::size_t httpRequests = 0;
    std::size_t pagesOpened = 0;
    /// The messages of `kReported` the lobby has heard so far.
    std::size_t reports = 0;
    std::map<std::string, std::string> stored;
    /// Per shown object (by its place in the tree): where it is, what it reads, whether it is selected or enabled.
    std::map<std::string, std::string> look;
};

std::string rounded(double v) { return std::to_string(std::lround(v)); }

void lookOf(const DisplayObject& object, const Stage& stage, const std::string& path,
            std::map<std::string, std::string>& out) {
    if (!object.visible() || object.alpha() <= 0) return;
    std::string what;
    const Rect r = object.bounds(&stage);
    what = rounded(r.x) + "," + rounded(r.y) + " " + rounded(r.width) + "x" + rounded(r.height) + " a" +
           rounded(object.alpha() * 10);
    if (auto* field = dynamic_cast<const TextField*>(&object)) what += " '" + field->text() + "'";
    if (auto* label = dynamic_cast<const Label*>(&object)) what += " '" + label->text() + "'";
    if (auto* control = dynamic_cast<const Control*>(&object))
        what += std::string(control->enabled() ? "" : " disabled") + " [" + control->styleName() + "]";
    if (auto* toggle = dynamic_cast<const ToggleButton*>(&object)) what += toggle->isSelected() ? " selected" : "";
    out[path] = what;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (int i = 0; i < container->numChildren(); ++i) {
            const DisplayObject& child = *container->childAt(i);
            lookOf(child, stage, path + "/" + std::to_string(i) + child.name(), out);
        }
}

/// A button's key without the count that tells apart buttons of one name.
std::string withoutCount(const std::string& key) { return key.substr(0, key.rfind(" #")); }

/// One tap of the sweep: where, which button, what it did.
struct Row {
    std::string place, button, label, effect;
};

/// The sweep over the application of a fixture: its driver and road, and the stand-in when there is one.
class Sweep {
public:
    Sweep(test::GameDriver& driver, test::GameRoad& road, standin::StandInServer* standIn)
        : driver_(driver)
        , road_(road)
        , standIn_(standIn) {
        // The desktop opens a web page through the system's opener: here one that only writes the address down.
        browser_ = driver_.storageFolder() / "browser";
        std::filesystem::create_directories(browser_);
        {
            std::ofstream script(browser_ / "xdg-open");
            script << "#!/bin/sh\necho \"$1\" >> '" << (browser_ / "opened").string() << "'\n";
        }
        std::filesystem::permissions(browser_ / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (browser_.string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
        if (const LobbyContext* lobby = road_.lobby())
            for (const MessageType* type : kReported)
                heard_.push_back(lobby->addMessageListener(*type, [this, type](IMessage& m) {
                    std::string text(type->name());
                    if (m.data().isJson()) text.append(" ").append(m.data().asJson().dump());
                    reports_.push_back(std::move(text));
                }));
    }
    ~Sweep() {
        if (const LobbyContext* lobby = road_.lobby())
            for (ListenerToken token : heard_)
                lobby->removeMessageListener(token);
    }

    /// A place to sweep: its name and how to reach it from anywhere in the lobby; true once it is there.
    struct Place {
        std::string name;
        std::function<bool()> enter;
    };

    /// Taps every tappable button of the place, and of each popup kind those taps open for the first time.
    void sweep(const Place& place, int depth = 0) {
        if (!place.enter()) {
            // A popup that its opener no longer opens the same way (a quick match under way) is left.
            if (depth > 0) return (void)std::printf("%s is not reached again\n", place.name.c_str());
            ADD_FAILURE() << "the sweep could not reach " << place.name;
            return;
        }
        // What a tap on the way there loads (a screen's data behind the busy overlay) is waited for, as a player
        // waits; a busy machine makes that take longer than the frames the way gives it.
        road_.waitFor([&] { return !road_.app()->locked(); }, 20);
        if (depth == 0) {
            // The game's own rhythm (the socket's ping, the status poll) is learnt before the taps.
            const Observed start = observe();
            driver_.advance(12);
            background(start, observe());
        }
        std::set<std::string> done;
        for (int guard = 0; guard < 80; ++guard) {
            std::string key;
            Button* button = nullptr;
            for (auto& [k, b] : tappable())
                if (!done.count(k)) {
                    key = k;
                    button = b;
                    break;
                }
            if (!button) break;
            done.insert(key);
            const std::string label = button->label();
            const bool selected = alreadySelected(*button);
            // What changes by itself over the time a tap is given is not the tap's.
            const Observed before = observe();
            settle();
            const Observed idle = observe();
            // Over the whole sweep: an animation slower than the tap's time moves in one window and not another.
            std::set<std::string>& moving = moving_;
            background(before, idle);
            for (const auto& [path, what] : idle.look)
                if (auto it = before.look.find(path); it == before.look.end() || it->second != what)
                    moving.insert(path);
            const std::size_t misses = driver_.tapMisses().size();
            driver_.tap(*button);
            settle();
            Observed after = observe();
            // The system's opener runs as a process of its own: on a busy machine the page it was given is written
            // down after the frames the tap is given.
            for (int wait = 0;
                 wait < 200 && after.pagesOpened == idle.pagesOpened && changes(idle, after, moving).empty(); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                after.pagesOpened = pagesOpened();
            }
            const std::string effect = driver_.tapMisses().size() > misses ? "missed" : changes(idle, after, moving);
            // A tap on the card or tab that is selected already keeps it so.
            rows_.push_back({place.name, key, label, effect.empty() && selected ? "(selected already)" : effect});
            if (effect.empty() && !selected && !kAnswersNothing.count(withoutCount(key)))
                ADD_FAILURE() << "tapping " << key << " (\"" << label << "\") in " << place.name << " changed nothing";
            if (after.quitting) return;
            const bool opened = after.popups > idle.popups;
            if (opened && depth < 2) {
                const std::string kind = topPopupKind();
                if (!kind.empty() && popupsSwept_.insert(kind).second) {
                    const Place parent = place;
                    sweep(Place{place.name + " > " + kind,
                                [this, parent, key] {
                                    return parent.enter() && road_.waitFor([&] { return tapKey(key); }, 5) && settled();
                                }},
                          depth + 1);
                }
            }
            if (after.screen != idle.screen || after.popups != idle.popups || after.running || opened) {
                if (!leave() || !place.enter()) {
                    // A popup whose opener the tap used up (a bought item's price) is not reached again.
                    if (depth > 0 && leave()) return;
                    std::printf("left %s: %s; popup %s\n", place.name.c_str(), changes(idle, observe(), {}).c_str(),
                                topPopupKind().c_str());
                    for (auto& [k, b] : tappable())
                        std::printf("  shown: %s '%s'\n", k.c_str(), b->label().c_str());
                    ADD_FAILURE() << "the sweep could not come back to " << place.name << " after " << key;
                    return;
                }
            }
        }
    }

    /// Back to the lobby without a popup: out of a round, then the popups closed.
    bool leave() {
        if (!road_.inLobby()) {
            // The round's panel opens once its start has faded in.
            if (!road_.waitFor([&] { return road_.running(); }, 60)) return false;
            driver_.advance(3);
            if (!leaveRound()) return false;
            // What the lobby shows while it fetches the account after a round goes by itself.
            road_.waitFor([&] { return !road_.app()->locked() && !PopUpManager::shared().hasVisiblePopUp(); }, 15);
        }
        road_.waitFor([&] { return !road_.app()->locked(); }, 20);
        for (int i = 0; i < 8 && (PopUpManager::shared().hasVisiblePopUp() || road_.shown("dailyBonus.panel")); ++i)
            road_.closePopups(1);
        return !PopUpManager::shared().hasVisiblePopUp();
    }

    /// The round panel's exit and its warning, as `GameRoad::leaveRound`; where something lies over the exit (the
    /// tutorial's), the way back is set-up, not the sweep, and the exit is fired.
    bool leaveRound() {
        const InGameUIView* view = road_.game() ? road_.game()->inGameUIView() : nullptr;
        if (!view) return false;
        if (!road_.shown("inGame.exitBtn")) {
            driver_.press(27);
            driver_.advance(0.8);
        }
        Button& exit = view->inGameUI().exitBtn();
        if (const std::string miss = driver_.tapMiss(exit); miss.empty()) {
            driver_.tap(exit);
        } else {
            std::printf("the round's exit lies under %s\n", miss.c_str());
            exit.trigger();
        }
        road_.tapWhenShown("alert.okBtn", 3);
        if (!road_.waitFor([&] { return road_.inLobby(); }, 30)) return false;
        driver_.advance(1);
        return true;
    }

    const std::vector<Row>& rows() const { return rows_; }

    /// The sweep's table on the test's output.
    void print() const {
        std::printf("%-34s | %-70s | %-14s | %s\n", "place", "button", "label", "effect");
        for (const Row& r : rows_)
            std::printf("%-34s | %-70s | %-14s | %s\n", r.place.c_str(), r.button.c_str(),
                        r.label.substr(0, 14).c_str(), r.effect.empty() ? "(none)" : r.effect.c_str());
        std::fflush(stdout);
    }

private:
    /// The shown, enabled, touchable buttons whose centre a tap reaches, in the tree's order, each under a key
    /// that names it again after the place is entered anew.
    std::vector<std::pair<std::string, Button*>> tappable() {
        std::vector<std::pair<std::string, Button*>> out;
        std::map<std::string, int> seen;
        ValidationQueue::shared().validateAll();
        const Rect stage{0, 0, driver_.stage().stageWidth(), driver_.stage().stageHeight()};
        std::function<void(DisplayObject&)> walk = [&](DisplayObject& object) {
            if (!object.visible() || !object.touchable() || object.alpha() <= 0) return;
            if (auto* button = dynamic_cast<Button*>(&object); button && button->enabled()) {
                std::string name = ownName(*button);
                // An unnamed button is known by what it belongs to.
                if (button->name().empty())
                    for (const DisplayObject* at = button->parent(); at && at != &driver_.stage(); at = at->parent())
                        if (std::string owner = ownName(*at).substr(0, ownName(*at).find(" ["));
                            owner.rfind("mrv::Sprite", 0) && owner.rfind("mrv::LayoutGroup", 0)) {
                            name += " of " + owner;
                            break;
                        }
                const std::string key = name + " #" + std::to_string(seen[name]++);
                const Point at = driver_.centreOf(*button);
                if (stage.contains(at) && driver_.tapMiss(*button).empty()) out.emplace_back(key, button);
            }
            if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
                for (int i = 0; i < container->numChildren(); ++i)
                    walk(*container->childAt(i));
        };
        walk(driver_.stage());
        return out;
    }

    bool tapKey(const std::string& key) {
        for (auto& [k, b] : tappable())
            if (k == key) return driver_.tap(*b);
        return false;
    }

    /// An object's class, name and style, without its containers.
    static std::string ownName(const DisplayObject& object) {
        const std::string text = test::PlatformDriver::describe(&object);
        return text.substr(0, text.find(" in mrv::"));
    }

    /// Whether the button, or the card or tab it belongs to, shows itself selected.
    static bool alreadySelected(const Button& button) {
        for (const DisplayObject* at = &button; at; at = at->parent()) {
            if (auto* toggle = dynamic_cast<const ToggleButton*>(at); toggle && toggle->isSelected()) return true;
            if (auto* item = dynamic_cast<const ItemRenderer*>(at); item && item->itemSelected()) return true;
            if (auto* card = dynamic_cast<const ArtifactItemUI*>(at); card && card->isSelected()) return true;
            if (auto* skill = dynamic_cast<const SkillItemGroup*>(at); skill && skill->isSelected()) return true;
            if (auto* block = dynamic_cast<const CategoryButton*>(at); block && block->isSelected()) return true;
            if (auto* control = dynamic_cast<const Control*>(at);
                control && control->styleName().find("SELECTED") != std::string::npos)
                return true;
        }
        return false;
    }

    /// The time a tap is given: a second of frames, then until the app is free again.
    void settle() {
        driver_.advance(1);
        road_.waitFor([&] { return !road_.app()->locked(); }, 10);
        // A round that is loading is waited for.
        if (!road_.inLobby() && road_.waitFor([&] { return road_.running(); }, 60)) driver_.advance(1);
    }
    bool settled() {
        settle();
        return true;
    }

    static int visiblePopups() {
        int n = 0;
        DisplayObjectContainer* root = PopUpManager::shared().root();
        for (int i = 0; root && i < root->numChildren(); ++i)
            n += PopUpManager::shared().isPopUp(root->childAt(i)) && root->childAt(i)->visible();
        return n;
    }

    std::string topPopupKind() {
        DisplayObjectContainer* root = PopUpManager::shared().root();
        for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i)
            if (PopUpManager::shared().isPopUp(root->childAt(i)) && root->childAt(i)->visible())
                return test::PlatformDriver::describe(root->childAt(i));
        return {};
    }

    /// The requests the game makes by itself (a status poll, a keep-alive) are not a tap's.
    void background(const Observed& a, const Observed& b) {
        if (!standIn_) return;
        const auto actions = standIn_->receivedActions();
        for (std::size_t i = a.actions; i < b.actions && i < actions.size(); ++i)
            backgroundActions_.insert(actions[i]);
        const auto paths = standIn_->httpPaths();
        for (std::size_t i = a.httpRequests; i < b.httpRequests && i < paths.size(); ++i)
            backgroundPaths_.insert(paths[i]);
    }

    /// The pages the system's opener was given so far.
    std::size_t pagesOpened() const {
        std::size_t n = 0;
        std::ifstream in(browser_ / "opened");
        for (std::string line; std::getline(in, line);)
            ++n;
        return n;
    }

    Observed observe() {
        Observed o;
        o.screen = road_.lobbyState();
        o.popups = visiblePopups();
        o.running = !road_.inLobby() || road_.running();
        o.quitting = driver_.runtime().isQuitting();
        o.pagesOpened = pagesOpened();
        o.reports = reports_.size();
        if (standIn_) {
            o.actions = standIn_->receivedActions().size();
            o.httpRequests = standIn_->httpPaths().size();
        }
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(driver_.runtime().storage().folder(), ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            o.stored[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        lookOf(driver_.stage(), driver_.stage(), "", o.look);
        return o;
    }

    /// What differs between two observations, in words; empty when nothing does.
    std::string changes(const Observed& a, const Observed& b, const std::set<std::string>& moving) const {
        std::vector<std::string> seen;
        if (a.screen != b.screen)
            seen.push_back("screen " + std::string(a.screen ? a.screen->name() : "-") + " > " +
                           std::string(b.screen ? b.screen->name() : "-"));
        if (a.popups != b.popups)
            seen.push_back("popups " + std::to_string(a.popups) + " > " + std::to_string(b.popups));
        if (a.running != b.running) seen.push_back(b.running ? "round began" : "round ended");
        if (a.quitting != b.quitting) seen.push_back("quit");
        if (standIn_) {
            const auto actions = standIn_->receivedActions();
            std::string ids;
            for (std::size_t i = a.actions; i < b.actions && i < actions.size(); ++i)
                if (!backgroundActions_.count(actions[i]) && ids.find(std::to_string(actions[i])) == std::string::npos)
                    ids.append(ids.empty() ? "" : ",").append(std::to_string(actions[i]));
            if (!ids.empty()) seen.push_back("request " + ids);
            const auto paths = standIn_->httpPaths();
            for (std::size_t i = a.httpRequests; i < b.httpRequests && i < paths.size(); ++i)
                if (!backgroundPaths_.count(paths[i])) {
                    seen.push_back("http " + paths[i]);
                    break;
                }
        }
        if (a.pagesOpened != b.pagesOpened) seen.push_back("page opened");
        for (std::size_t i = a.reports; i < b.reports && i < reports_.size(); ++i)
            seen.push_back("sent " + reports_[i]);
        for (const auto& [slot, text] : b.stored)
            if (auto it = a.stored.find(slot); it == a.stored.end() || it->second != text)
                seen.push_back("stored " + slot);
        int looks = 0;
        std::string first;
        for (const auto& [path, what] : b.look) {
            if (moving.count(path)) continue;
            auto it = a.look.find(path);
            if (it != a.look.end() && it->second == what) continue;
            if (!looks++) first = what;
        }
        for (const auto& [path, what] : a.look)
            if (!moving.count(path) && !b.look.count(path) && !looks++) first = "gone: " + what;
        if (looks) seen.push_back("look (" + std::to_string(looks) + ": " + first.substr(0, 40) + ")");
        std::string text;
        for (const std::string& s : seen)
            text.append(text.empty() ? "" : "; ").append(s);
        return text;
    }

    test::GameDriver& driver_;
    test::GameRoad& road_;
    standin::StandInServer* standIn_;
    std::filesystem::path browser_;
    std::set<std::string> moving_;
    /// The socket's keep-alive comes on its own clock, whatever is tapped.
    std::set<int> backgroundActions_{SocketAction::PING.id()};
    std::set<std::string> backgroundPaths_;
    std::set<std::string> popupsSwept_;
    std::vector<Row> rows_;
    std::vector<ListenerToken> heard_;
    std::vector<std::string> reports_;
};

class OfflineSweep : public test::AppFixture {
protected:
    void SetUp() override {
        // A returning player who has walked the guided tour: no step covers a screen.
        makeDriver();
        road->returningPlayer();
        driver->runtime().storage().write(test::kTourSlot, test::walkedTourSnapshot(MRV_BINARY_DIR));
        ASSERT_TRUE(road->startToMenu()) << "the main menu never showed";
        app = road->app();
        sweep = std::make_unique<Sweep>(*driver, *road, nullptr);
    }
    void TearDown() override {
        if (sweep) sweep->print();
        sweep.reset();
        test::AppFixture::TearDown();
    }
    /// A lobby screen reached from the main menu through these taps.
    Sweep::Place screen(std::string name, std::vector<std::string> taps) {
        return {name, [this, taps] {
                    if (!sweep->leave() || !road->backToMainMenu()) return false;
                    for (const std::string& name : taps) {
                        if (!road->tapWhenShown(name)) return false;
                        driver->advance(1.5);
                    }
                    return true;
                }};
    }
    std::unique_ptr<Sweep> sweep;
};

TEST_F(OfflineSweep, EveryButtonOfTheMenuAndTheMissionsAnswers) {
    sweep->sweep(screen("missions", {"mainScreen.missionsBtn"}));
    sweep->sweep(screen("main menu", {}));
    // The exit prompt of the back key; its confirmation ends the application, so it comes last.
    sweep->sweep(Sweep::Place{"exit prompt", [this] {
                                  if (!sweep->leave() || !road->backToMainMenu()) return false;
                                  driver->press(27);
                                  return waitFor([&] { return road->shown("alert.okBtn"); }, 5);
                              }});
}

TEST_F(OfflineSweep, EveryButtonOfPracticeAndTheSettingsAnswers) {
    sweep->sweep(screen("practice", {"mainScreen.practiceBtn"}));
    sweep->sweep(screen("practice maps", {"mainScreen.practiceBtn", "playScreen.deathmatch"}));
    sweep->sweep(Sweep::Place{"settings", [this] {
                                  if (!sweep->leave()) return false;
                                  road->showLobby(LobbyState::SETTINGS);
                                  return true;
                              }});
}

/// A logged-in career player with a second weapon to sell and a worn armour to repair, so that those popups are
/// reached too.
class CareerSweep : public test::CareerShop {
protected:
    CareerSweep() {
        account = Json{{"silver", 5000},
                       {"currentProfile",
                        {{"weaponsSlots", 4},
                         {"weapons", Json::array({Json{{"weaponId", 20}, {"equipped", true}, {"rentForever", true}},
                                                  Json{{"weaponId", 50}, {"equipped", false}, {"rentForever", true}}})},
                         {"armors", Json::array({Json{{"armorId", 2},
                                                      {"equipped", true},
                                                      {"rentForever", true},
                                                      {"currentArmorPoints", 7},
                                                      {"currentHealth", 0.5},
                                                      {"repairFee", 150}}})}}}};
    }
    void SetUp() override {
        CareerShop::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(closeDailyBonus());
        sweep = std::make_unique<Sweep>(*driver, *road, standIn.get());
    }
    void TearDown() override {
        if (sweep) sweep->print();
        sweep.reset();
        CareerShop::TearDown();
    }
    /// A career screen, logged in again when a tap has left the career, and one of its tabs.
    Sweep::Place screen(std::string name, const LobbyState& state, std::string tab = {}) {
        return {name, [this, &state, tab] {
                    // Signed out, the menu may open the login form by itself: the login goes through it.
                    const bool left = sweep->leave();
                    if (!app->isLoggedInToSocket()) {
                        // The menu's fade in is over before its career button is tapped.
                        waitFor(
                            [&] {
                                const DisplayObject* career = driver->find("mainScreen.careerBtn");
                                return shown("register.loginBtn") ||
                                       (career && shown("mainScreen.careerBtn") && driver->tapMiss(*career).empty());
                            },
                            20);
                        if (!road->loginToCareer(60) || !closeDailyBonus() || !sweep->leave()) return false;
                    } else if (!left) {
                        return false;
                    }
                    if (road->tapDailyBonusClose()) driver->advance(1);
                    road->showLobby(state);
                    if (!waitFor([&] { return !app->locked(); }, 10)) return false;
                    driver->advance(0.5);
                    if (!tab.empty() && !tapWhenShown(tab)) return false;
                    driver->advance(1);
                    return true;
                }};
    }
    std::unique_ptr<Sweep> sweep;
};

TEST_F(CareerSweep, EveryButtonOfTheProfilePlayChatAndSettingsAnswers) {
    sweep->sweep(screen("career profile", LobbyState::PROFILE));
    sweep->sweep(screen("career play", LobbyState::PLAY));
    sweep->sweep(screen("career maps", LobbyState::MAP_SELECTION));
    sweep->sweep(screen("career chat", LobbyState::CHAT));
    sweep->sweep(screen("career settings", LobbyState::SETTINGS));
}

TEST_F(CareerSweep, EveryButtonOfTheSkillsAndWeaponsAnswers) {
    sweep->sweep(screen("skills", LobbyState::SKILLS));
    sweep->sweep(screen("skills artifacts", LobbyState::SKILLS, "skillsScreen.artifactsTab"));
    sweep->sweep(screen("weapons shop", LobbyState::WEAPONS, "weaponsScreen.shopTab"));
    sweep->sweep(screen("weapons mine", LobbyState::WEAPONS, "weaponsScreen.myWeaponsTab"));
}

TEST_F(CareerSweep, EveryButtonOfTheClothesShopsAchievementsAndContestsAnswers) {
    sweep->sweep(screen("clothes shop", LobbyState::CLOTHES));
    sweep->sweep(screen("clothes inventory", LobbyState::CLOTHES, "clothesScreen.inventoryTab"));
    sweep->sweep(screen("shop coins", LobbyState::SHOP_SILVER));
    sweep->sweep(screen("shop cash", LobbyState::SHOP_GOLD));
    sweep->sweep(screen("achievements", LobbyState::ACHIEVEMENTS));
    sweep->sweep(screen("contests", LobbyState::CONTEST));
    sweep->sweep(screen("contest stake", LobbyState::CURRENCY));
}

/// The same player at the first level, to whom the starter pack is offered: the profile shows the offer's icon.
class CareerSweepWithOffer : public CareerSweep {
protected:
    CareerSweepWithOffer() { account["currentProfile"]["level"] = 1; }
};

TEST_F(CareerSweepWithOffer, EveryButtonOfTheOfferAnswers) {
    sweep->sweep(screen("career profile", LobbyState::PROFILE));
    // The icon's tap opened the offer, and the offer's own buttons were tapped in their turn.
    const std::vector<Row>& rows = sweep->rows();
    const auto icon = std::find_if(rows.begin(), rows.end(), [](const Row& r) {
        return r.place == "career profile" && r.button.find("SpecialOfferIconUI") != std::string::npos;
    });
    ASSERT_NE(icon, rows.end()) << "the profile shows no offer's icon";
    std::set<std::string> offerButtons;
    for (auto row = icon + 1; row != rows.end() && row->place != "career profile"; ++row)
        offerButtons.insert(withoutCount(row->button));
    EXPECT_TRUE(offerButtons.count("mrv::Button \"specialOffer.buyBtn\" [SPECIAL_OFFER_BUY]"));
    EXPECT_TRUE(offerButtons.count("mrv::Button \"popup.closeBtn\" [POPUP_CLOSE]"));
}

} // namespace
} // namespace mrv
