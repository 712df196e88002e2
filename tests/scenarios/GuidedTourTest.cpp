// The real application logged in to career against the loopback stand-in, over real HTTP and TCP. The opening
// chain of the guided tour is walked as a player walks it (OK, OK, then a touch on the lifted copy of each step's
// control, which acts as a touch on the control itself); then every other step of the shipped tour is shown on its
// own screen, and every control it names must be a real, visible control of that screen, ringed whole where the
// step rings it, under a title banner that fits its own title, whatever the title before it.
#include "game/contexts/MainContext.hpp"
#include "game/contexts/lobby/LobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/enums/WizardStep.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/user/UserRecords.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/mediators/wizard/WizardView.hpp"
#include "game/views/ui/hud/OverlayWidgets.hpp"
#include "game/views/ui/lobby/ArtifactItemUI.hpp"
#include "game/views/ui/lobby/SkillsScreenUI.hpp"
#include "game/views/ui/popups/BuySellUI.hpp"
#include "game/views/ui/wizard/WizardUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/AppFixture.hpp"
#include "support/TourSnapshot.hpp"
#include "support/standIn/StandInAppFolder.hpp"
#include "support/standIn/StandInServer.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;

/// A player of level 5 with points to spend and a weapon to upgrade, so that the tour's controls are on its screens.
Json accountWithEverythingToShow() {
    Json weapon = {{"weaponId", 20}, {"equipped", true},   {"rentForever", true}, {"rentDuration", 0},
                   {"level", 1},     {"upgradePoints", 2}, {"kills", 40},         {"unlockedTimePassed", 0}};
    return Json{
        {"silver", 5000},
        {"gold", 50},
        {"currentProfile",
         {{"level", 5}, {"exp", 120}, {"nextLevelExp", 300}, {"skillPoints", 3}, {"weapons", Json::array({weapon})}}}};
}

/// Every step of the shipped tour, by the screen that asks for it.
const std::pair<const LobbyState*, std::vector<const char*>> kTourScreens[] = {
    {&LobbyState::PROFILE,
     {"hello_1", "hello_2", "play", "skill_point_info", "skill_point_button", "weapon_upgrade", "weapon_upgrade_select",
      "weapon_unlock", "weapon_unlock_open", "achievement_unlock", "achievement_unlock_open", "armor_unlock",
      "armor_unlock_open", "contest_info", "contest_open"}},
    {&LobbyState::PLAY, {"play_dm"}},
    {&LobbyState::MAP_SELECTION, {"play_dm_all"}},
    {&LobbyState::SKILLS, {"skill_screen_info", "skill_screen_inc_info", "artifacts_screen_info"}},
    {&LobbyState::WEAPONS, {"weapon_upgrade_desc", "weapon_unlock_equip", "weapon_unlock_browse"}},
    {&LobbyState::ACHIEVEMENTS, {"achievement_unlock_get"}},
    {&LobbyState::CLOTHES, {"armor_screen_info", "armor_defence_info"}},
    {&LobbyState::CONTEST, {"contest_desc_info", "contest_desc_info_2", "contest_desc_info_3"}},
};

class GuidedTour : public test::AppFixture {
protected:
    void SetUp() override {
        const fs::path assets = fs::path(MRV_BINARY_DIR) / "assets";
        if (!fs::exists(assets / "levels/ship/phys.json")) GTEST_SKIP() << "the asset build is off";
        standin::StandInOptions options;
        options.assets = assets;
        options.enumerations = assets / "enums";
        options.account = account;
        standIn = std::make_unique<standin::StandInServer>(options);
        folder = standin::makeAppFolder(MRV_BINARY_DIR, standIn->httpUrl(), "tour", false);
        // Drawn with GL, so that the tour's lifted copies are real pictures of the controls.
        test::PlatformDriver::Options gl;
        gl.gl = true;
        makeDriver(gl, folder);
        driver->runtime().storage().write(std::string(SettingsModel::SLOT),
                                          Json{{"snapshot", {{"initialLaunch", false}, {"localeCode", "en"}}}});
    }
    /// Starts the game on the main menu; `tourDone`: a player who has walked the whole tour before.
    void start(bool tourDone = false) {
        if (tourDone) driver->runtime().storage().write(test::kTourSlot, test::walkedTourSnapshot(MRV_BINARY_DIR));
        driver->start();
        ASSERT_TRUE(waitFor([&] { return driver->find("mainScreen.careerBtn") != nullptr; }, 60));
    }
    void TearDown() override {
        test::AppFixture::TearDown();
        standIn.reset();
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }

    LobbyContext& lobby() {
        auto* context = dynamic_cast<LobbyContext*>(driver->game().engine()->mainContext()->lobbyContext());
        EXPECT_NE(context, nullptr);
        return *context;
    }
    template <class T>
    T* lobbyView() {
        for (const auto& view : lobby().viewList())
            if (auto* found = dynamic_cast<T*>(view.get())) return found;
        return nullptr;
    }
    StateModel& lobbyState() {
        for (const auto& model : lobby().modelList())
            if (auto* found = dynamic_cast<StateModel*>(model.get())) return *found;
        throw std::logic_error("the lobby has no state model");
    }
    /// The main menu's career button, then the login form's button: the career road ends on the profile.
    void logIn() {
        // The career button waits for the network monitor's first answer; it opens the login form.
        ASSERT_TRUE(waitFor(
            [&] {
                if (loginForm()) return true;
                auto* career = dynamic_cast<Control*>(driver->find("mainScreen.careerBtn"));
                // Once nothing lies over it (the menu fades in under a veil).
                if (career && career->enabled() && visibleOnStage(*career) && driver->tapMiss(*career).empty())
                    driver->tap(*career);
                return false;
            },
            20))
            << "the login form never opened";
        driver->advance(0.5);
        ASSERT_TRUE(driver->tap(*loginForm()));
        ASSERT_TRUE(waitFor([&] { return state() == &LobbyState::PROFILE; }, 30)) << "the career login never ended";
        closePopups();
    }
    /// The last visible object of that name below `from`: the one drawn on top.
    DisplayObject* findShownOnTop(const DisplayObject& from, const std::string& name) {
        if (!from.visible()) return nullptr;
        DisplayObject* found = from.name() == name ? const_cast<DisplayObject*>(&from) : nullptr;
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&from))
            for (const auto& child : container->children())
                if (DisplayObject* inner = findShownOnTop(*child, name)) found = inner;
        return found;
    }
    /// Closes the popups that opened of their own accord (the daily bonus after the login), as a player would,
    /// the topmost first: until none has come for two seconds.
    void closePopups() {
        for (int quiet = 0, i = 0; quiet < 4 && i < 40; ++i) {
            driver->advance(0.5);
            DisplayObject* close = findShownOnTop(driver->stage(), "popup.closeBtn");
            if (!close) {
                ++quiet;
                continue;
            }
            quiet = 0;
            driver->tap(*close);
        }
    }
    /// A player's tap, a moment after the last.
    bool tapLater(const DisplayObject& object) {
        driver->advance(0.5);
        return driver->tap(object);
    }
    bool tapLater(const std::string& name) {
        DisplayObject* object = driver->find(name);
        return object && tapLater(*object);
    }
    DisplayObject* loginForm() {
        DisplayObject* button = driver->find("register.loginBtn");
        return button && visibleOnStage(*button) ? button : nullptr;
    }
    const AbstractState* state() { return lobby().stateModel().currentState(); }
    WizardUI& overlay() { return lobbyView<WizardView>()->overlay(); }
    /// The overlay shows `step`, its copies made.
    bool showing(std::string_view step) {
        const WizardStepModel* shown = overlay().currentStep();
        return overlay().isShown() && shown && &shown->wizardStep() == &WizardStep::fromName(step) &&
               (!shown->touchComponentId() || overlay().triggerCopy());
    }
    bool visibleOnStage(const DisplayObject& object) {
        for (const DisplayObject* o = &object; o; o = o->parent())
            if (!o->visible()) return false;
        return object.stage() != nullptr;
    }

    /// Written to the stand-in before it starts.
    Json account = accountWithEverythingToShow();
    std::unique_ptr<standin::StandInServer> standIn;
    fs::path folder;
};

/// The tour of a player who has walked all of it but the achievement's three steps, as six rounds leave it; the
/// player's Grasshopper, far down the user's list, waits to be claimed.
class AchievementTour : public GuidedTour {
protected:
    static constexpr int kGrasshopper = 26;
    void SetUp() override {
        Json list = Json::array();
        for (int id : {1, 4, 6, 9, 16, 19, 22, kGrasshopper, 28}) {
            Json record = {{"id", int(list.size()) + 1}, {"achievementId", id}, {"progressValue", 0}};
            if (id == kGrasshopper)
                record.update({{"progressValue", 50}, {"unlockedDate", 1.8e12}, {"rewardReceived", false}});
            list.push_back(record);
        }
        account = {{"silver", 600},
                   {"gold", 10},
                   {"achievements", list},
                   {"currentProfile", {{"level", 3}, {"exp", 20}, {"nextLevelExp", 300}}}};
        GuidedTour::SetUp();
    }
    /// Stores the walked tour with the achievement's steps from `from` on still to do.
    void storeTourUpTo(std::string_view from) {
        Json tour = test::walkedTourSnapshot(MRV_BINARY_DIR);
        bool todo = false;
        for (Json& step : tour["snapshot"]["stepList"]) {
            todo = todo || step["name"] == from;
            if (todo && std::string(step["name"]).starts_with("achievement_unlock")) step["isComplete"] = false;
        }
        driver->runtime().storage().write(test::kTourSlot, tour);
    }
    int silver() { return driver->game().contextFactory().get<IUserModel>()->silver(); }
    /// On the achievements screen with the claim step up: the claim's copy claims, and back leaves the screen.
    void claimAndLeave() {
        ASSERT_TRUE(waitFor([&] { return state() == &LobbyState::ACHIEVEMENTS; }, 5));
        ASSERT_TRUE(waitFor([&] { return showing("achievement_unlock_get"); }, 5))
            << "the claim step shows its lifted claim button";
        driver->advance(2 * WizardUI::kCopyDelay);
        driver->savePng(test::PlatformDriver::picturesFolder() / "tour_achievement_claim.png");
        const int before = silver();
        ASSERT_TRUE(tapLater(*overlay().triggerCopy()));
        ASSERT_TRUE(waitFor([&] { return silver() > before; }, 10)) << "the claim reached the stand-in";
        EXPECT_FALSE(overlay().isShown());
        EXPECT_TRUE(driver->game()
                        .contextFactory()
                        .get<IWizardModel>()
                        ->getStepModelImmutable(WizardStep::ACHIEVEMENT_UNLOCK_GET)
                        .isComplete());
        driver->advance(0.5);
        driver->press(27);
        ASSERT_TRUE(waitFor([&] { return state() != &LobbyState::ACHIEVEMENTS; }, 5)) << "back leaves the screen";
    }
};

TEST_F(AchievementTour, TheAnnouncedRewardIsClaimedThroughTheTourAndBackLeaves) {
    storeTourUpTo("achievement_unlock");
    start();
    logIn();
    ASSERT_TRUE(waitFor([&] { return showing("achievement_unlock"); }, 10));
    ASSERT_TRUE(tapLater("wizard.okBtn"));
    ASSERT_TRUE(waitFor([&] { return showing("achievement_unlock_open"); }, 5));
    ASSERT_TRUE(tapLater(*overlay().triggerCopy()));
    claimAndLeave();
}

TEST_F(AchievementTour, AStoredClaimStepDoesNotLockTheScreenAfterARestart) {
    // The tour was left on the claim step: the screen is opened from the profile's medal by a plain tap.
    storeTourUpTo("achievement_unlock_get");
    start();
    logIn();
    driver->advance(1);
    ASSERT_FALSE(overlay().isShown());
    ASSERT_TRUE(tapLater(*lobbyView<ProfileScreenView>()->achievementsBtn())) << "the medal is on the profile";
    claimAndLeave();
}

TEST_F(GuidedTour, EveryStepFindsItsControlsOnItsScreenAndTheOpeningChainPlaysByTouch) {
    start();
    logIn();

    // The opening chain, as a player walks it.
    ASSERT_TRUE(waitFor([&] { return showing("hello_1"); }, 10));
    ASSERT_TRUE(tapLater("wizard.okBtn"));
    ASSERT_TRUE(waitFor([&] { return showing("hello_2"); }, 5));
    ASSERT_TRUE(tapLater("wizard.okBtn"));
    ASSERT_TRUE(waitFor([&] { return showing("play"); }, 5));
    EXPECT_EQ(overlay().copies().numChildren(), 4) << "the play button and its three neighbours are lifted";
    driver->savePng(test::PlatformDriver::picturesFolder() / "tour_play_step.png");
    ASSERT_TRUE(tapLater(*overlay().triggerCopy()));
    ASSERT_TRUE(waitFor([&] { return state() == &LobbyState::PLAY; }, 5)) << "the touch did not reach the button";
    ASSERT_TRUE(waitFor([&] { return showing("play_dm"); }, 5));
    ASSERT_TRUE(tapLater(*overlay().triggerCopy()));
    ASSERT_TRUE(waitFor([&] { return state() == &LobbyState::MAP_SELECTION; }, 5));
    ASSERT_TRUE(waitFor([&] { return showing("play_dm_all"); }, 5));
    driver->savePng(test::PlatformDriver::picturesFolder() / "tour_play_dm_all_step.png");
    EXPECT_EQ(overlay().copies().numChildren(), 2);
    auto* wizard = driver->game().contextFactory().get<IWizardModel>().get();
    for (const char* done : {"hello_1", "hello_2", "play", "play_dm"})
        EXPECT_TRUE(wizard->getStepModelImmutable(WizardStep::fromName(done)).isComplete()) << done;

    WizardView& view = *lobbyView<WizardView>();
    int walked = 0, titles = 0;
    for (const auto& [tourScreen, steps] : kTourScreens) {
        const auto* screen = tourScreen;
        if (screen == &LobbyState::ACHIEVEMENTS) {
            // The stand-in's round server keeps no achievements: one is unlocked here as a personal-data answer
            // would unlock it, before the screen builds its rows.
            auto user = driver->game().contextFactory().get<IUserModel>();
            ASSERT_FALSE(user->achievementList().empty());
            user->achievementList().front()->update(UserAchievementVo(
                Json{{"id", 1}, {"achievementId", 1}, {"progressValue", 3}, {"unlockedDate", 1.8e12}}));
            ASSERT_TRUE(user->hasPendingAchievementsRewards());
        }
        lobbyState().setCurrentState(*screen);
        ASSERT_TRUE(waitFor([&] { return state() == screen; }, 5));
        driver->advance(1.5);
        for (const char* name : steps) {
            SCOPED_TRACE(name);
            ++walked;
            wizard->showStep(name);
            ASSERT_TRUE(waitFor([&] { return showing(name); }, 5));
            driver->advance(2 * WizardUI::kCopyDelay);
            const WizardStepModel& step = *wizard->currentStepImmutable();
            std::vector<std::string> ids = step.highlightComponentIdList();
            if (step.touchComponentId()) ids.push_back(*step.touchComponentId());
            for (const std::string& id : ids) {
                DisplayObject* control = view.resolve(id);
                ASSERT_NE(control, nullptr) << id << " names nothing on its screen";
                EXPECT_TRUE(visibleOnStage(*control)) << id << " is not on the screen";
            }
            EXPECT_EQ(overlay().copies().numChildren(), int(ids.size())) << "each control is lifted out once";
            if (step.highlightComponentWithCircle()) {
                // The ring around the control is whole between the screen's sides. (The top bar's buttons stand
                // nearer the top edge than the ring's radius, so a ring there is cut by the edge above.)
                const DisplayObjectContainer& holes = overlay().cutOuts();
                ASSERT_EQ(holes.numChildren(), 1);
                const Rect ring = holes.childAt(0)->bounds(&driver->stage());
                EXPECT_GE(ring.x, 0) << *step.touchComponentId();
                EXPECT_LE(ring.right(), driver->stage().stageWidth()) << *step.touchComponentId();
            }
            if (step.titleText()) {
                // The banner is sized to this title and centred on the stage, not left as wide as a longer one.
                const HintUI& title = overlay().titleBanner();
                ASSERT_TRUE(title.isShown());
                const Rect banner = title.canvas().bounds(&driver->stage());
                EXPECT_NEAR(banner.width, title.label().actualWidth(), 0.5) << title.label().text();
                EXPECT_NEAR(banner.x + banner.width / 2, driver->stage().stageWidth() / 2, 0.5);
                ++titles;
            }
        }
    }
    EXPECT_EQ(walked, 29);
    EXPECT_GT(titles, 1);
}

TEST_F(GuidedTour, AnArtifactIsBoughtFromTheSkillsScreenThroughItsConfirmation) {
    start(true);
    logIn();
    // The way the mission reward panel leads to the player's artifacts.
    lobbyState().setCurrentState(LobbyState::SKILLS, Value(Json{{"artifactId", 0}}));
    ASSERT_TRUE(waitFor([&] { return state() == &LobbyState::SKILLS; }, 5));
    driver->advance(1.5);
    ASSERT_FALSE(overlay().isShown()) << "the tour is done";
    auto* skills = lobbyView<SkillsScreenView>();
    ASSERT_TRUE(skills->isArtifactsOpened());
    ArtifactItemUI* card = skills->screen().selectedCard();
    ASSERT_NE(card, nullptr) << "the selected skill's first artifact card";
    const int artifactId = card->model()->id();
    ASSERT_TRUE(tapLater(card->buyButton())) << "the card's price button is on the screen";
    driver->advance(0.5);
    ASSERT_TRUE(skills->buyUI().isShown()) << "the price button opens the purchase's confirmation";
    ASSERT_TRUE(driver->tap(skills->buyUI().actionButton()));
    const ProfileModel* profile = driver->game().contextFactory().get<IUserModel>()->currentProfileImmutable();
    ASSERT_TRUE(waitFor(
        [&] {
            const auto* artifact = profile->getArtifactByIdImmutable(artifactId);
            return artifact && artifact->isRented();
        },
        10))
        << "the stand-in sold the artifact and the profile holds it";
}

TEST_F(AchievementTour, AClaimButtonOffTheStageEndsTheDimAndLeavesTheScreenFree) {
    storeTourUpTo("achievement_unlock_get");
    start();
    logIn();
    ASSERT_TRUE(tapLater(*lobbyView<ProfileScreenView>()->achievementsBtn()));
    ASSERT_TRUE(waitFor([&] { return showing("achievement_unlock_get"); }, 5));
    // Set-up: the claim button moved below the stage, then its step shown again.
    DisplayObject* claim =
        lobbyView<WizardView>()->resolve("achievementsScreenView.unlockedAchievementGetRewardButton");
    ASSERT_NE(claim, nullptr);
    claim->setY(claim->y() + 4 * driver->stage().stageHeight());
    driver->game().contextFactory().get<IWizardModel>()->showStep("achievement_unlock_get");
    driver->advance(2 * WizardUI::kCopyDelay);
    EXPECT_FALSE(overlay().isShown()) << "no dim stays over a step that cannot be touched";
    EXPECT_FALSE(driver->game()
                     .contextFactory()
                     .get<IWizardModel>()
                     ->getStepModelImmutable(WizardStep::ACHIEVEMENT_UNLOCK_GET)
                     .isComplete());
    driver->press(27);
    ASSERT_TRUE(waitFor([&] { return state() != &LobbyState::ACHIEVEMENTS; }, 5)) << "back leaves the screen";
}

} // namespace
} // namespace mrv
