/*
 * Checks the overlay that leads a player through the tour: message steps that wait for OK, and
 * touch steps that show copies of real controls and pass a touch on to them. The overlay takes the
 * back key as long as a step shows, even from a popup above it. A touch step starts without copies
 * and makes them a moment later, so the tests advance the clock before they look for them, and
 * also remove the real controls on either side of that moment. The fixture puts the overlay in a
 * host container on the stage, separate from the popup layer, and the tests read its messages
 * through record.
 */
#include "devkit/timer/GlobalTimer.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/wizard/WizardView.hpp"
#include "game/views/popups/PopupFixture.hpp"
#include "game/views/ui/specialOffer/SpecialOfferPopupUI.hpp"
#include "game/views/ui/wizard/WizardUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/runtime/Log.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace mrv {
namespace {

class TourOverlay : public test::PopupFixture {
protected:
    void SetUp() override {
        test::PopupFixture::SetUp();
        auto catalogue = factory.get<GameItemsSpecModel>();
        // One catalogue under both the const and the plain type, so that whoever asks for either
        // gets the same object. The mappings come before the user model and the overlay are made
        // from the factory.
        factory.mapObject<const GameItemsSpecModel>(catalogue);
        factory.mapObject<GameItemsSpecModel>(catalogue);
        user = factory.get<UserModel>();
        // Gives the message texts a name to put in place of their username placeholder.
        user->setNickname("Rook");
        factory.mapObject<const UserModel>(user);
        overlay = factory.get<WizardUI>();
        // The lobby layer as the lobby has it: stage-sized, laying out none of its children.
        host = std::make_shared<LayoutGroup>();
        host->setSizeToStage(true);
        driver->stage().addChild(host);
        host->addChild(overlay->canvasPtr());
        record(*overlay, {&WizardUIMessage::OK_CLICKED, &WizardUIMessage::TRIGGER_COMPONENT_CLICKED});
    }
    static WizardStepModel step(Json json) { return WizardStepModel(WizardStepVo(std::move(json))); }

    std::shared_ptr<UserModel> user;
    std::shared_ptr<LayoutGroup> host;
    std::shared_ptr<WizardUI> overlay;
};

TEST_F(TourOverlay, AMessageStepSwallowsTheBackKeyUntilItsOk) {
    EXPECT_FALSE(overlay->isShown()) << "hidden once built";
    // Held in a local for the whole test, because the overlay keeps the step's address:
    // currentStep must return this very object.
    auto hello = step(Json{{"name", "hello_1"}, {"messageText", "wizard_hello_1"}, {"okButtonText", "wizard_got_it"}});
    // No trigger and no controls to lift, so this step can only be ended by its OK button.
    overlay->showStep(hello, nullptr, {});
    EXPECT_TRUE(overlay->isShown());
    EXPECT_EQ(overlay->currentStep(), &hello);
    EXPECT_TRUE(overlay->okButton().visible());
    EXPECT_EQ(overlay->okButton().label(), locale->get("wizard_got_it"));
    EXPECT_EQ(overlay->messageLabel().text().find("${username}"), std::string::npos);
    driver->press(keys::Escape);
    EXPECT_EQ(screenBackKeys, 0) << "neither popups nor screens hear the back key";
    EXPECT_TRUE(overlay->isShown());
    driver->advance(0.4);
    const Rect box = overlay->messageBox().bounds(nullptr);
    EXPECT_GE(box.x, 0) << "the message box lies on the stage, the overlay covering the whole layer";
    EXPECT_LE(box.right(), driver->stage().stageWidth());
    for (const char* code : {"de", "ru", "en"}) {
        setLocale(code);
        // Showing the step again while it is already open fetches its text in the new language.
        overlay->showStep(hello, nullptr, {});
        driver->advance(0.4);
        picture(std::string("tour_message_step_") + code);
    }
    EXPECT_TRUE(driver->tap(overlay->okButton()));
    EXPECT_EQ(messages, std::vector<std::string>{"OK_CLICKED"});
    EXPECT_FALSE(overlay->isShown());
    driver->press(keys::Escape);
    EXPECT_EQ(screenBackKeys, 1) << "after OK the keys work again";
}

TEST_F(TourOverlay, AnOfferOpenedOverAStepClosesByItsButtonWhileTheTourKeepsTheBackKey) {
    // As the app stacks them: the lobby layer, with the tour, under the main layer that holds the popups.
    driver->stage().setChildIndex(host.get(), driver->stage().childIndex(layer.get()));
    // SetUp added the host after the popup layer, which put the tour on top; moving it to the
    // layer's index turns that round.
    ASSERT_LT(driver->stage().childIndex(host.get()), driver->stage().childIndex(layer.get()));
    auto hello = step(Json{{"name", "hello_1"}, {"messageText", "wizard_hello_1"}, {"okButtonText", "wizard_got_it"}});
    overlay->showStep(hello, nullptr, {});
    auto timer = std::make_shared<GlobalTimer>();
    // Mapped before the item is injected, and the item is injected before init.
    factory.mapObject<GlobalTimer>(timer);
    auto item = std::make_shared<SpecialOfferItemModel>(SpecialOfferItemSpecVo(
        Json{{"id", "starter"}, {"durationSec", 172800}, {"uiClass", "x"}, {"bannerURL", "missing.png"}}));
    factory.injectDependencies(*item);
    item->init();
    item->setTimeLeft(3599);
    auto offer = make<StarterPackUI>();
    // The popup reads its pack while shown: it lives as long as the popup here, as the offer's pack does in the app.
    const PaymentProductModel pack(PaymentProductVo(Json{
        {"id", "starter"}, {"offlinePrice", 1.5}, {"offlineCurrency", "EUR"}, {"offlinePriceString", "1,50 EUR"}}));
    offer->set(*item, pack);
    int closes = 0;
    offer->addMessageListener(PopupUIMessage::CLOSE, [&](IMessage&) { ++closes; });
    offer->update();
    offer->show();
    driver->press(keys::Escape);
    EXPECT_EQ(closes, 0) << "still pending: the tour keeps the key";
    EXPECT_EQ(screenBackKeys, 0);
    driver->advance(0.4);
    ASSERT_TRUE(offer->isShown());
    picture("tour_step_under_an_offer");
    // Elsewhere a shown popup closes on Escape and sends CLOSE. Here the tour gets the key first,
    // so neither the offer nor the screen reacts, although the offer is drawn above.
    driver->press(keys::Escape);
    EXPECT_EQ(closes, 0) << "the tour keeps the key, also from a popup shown over it";
    EXPECT_EQ(screenBackKeys, 0);
    ASSERT_TRUE(offer->isShown());
    ASSERT_TRUE(driver->tap(offer->closeButton()));
    EXPECT_EQ(closes, 1) << "the offer closes by its own button";
    driver->advance(0.4);
    EXPECT_FALSE(offer->isShown());
    EXPECT_TRUE(overlay->isShown()) << "the tour step stays";
    driver->press(keys::Escape);
    EXPECT_EQ(screenBackKeys, 0) << "with the offer gone the tour takes the key again";
    EXPECT_TRUE(overlay->isShown());
    // Locals go in reverse order, so closes and pack would end before the offer; it is disposed
    // here while both still exist.
    offer->dispose();
}

TEST_F(TourOverlay, ItsCharacterIsFoundBesideTheApplicationFromAnyWorkingDirectory) {
    namespace fs = std::filesystem;
    if (!fs::exists(test::builtAssets() / "ui/wizard/wizard-char.png")) GTEST_SKIP() << "the asset build is off";
    std::vector<std::string> lines;
    setLogSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    const fs::path before = fs::current_path();
    // The overlay is built with the storage folder as working directory, so a picture path taken
    // relative to it would not lead to the assets. The old directory comes back at once, as it
    // belongs to the whole process.
    fs::current_path(driver->storageFolder());
    auto another = factory.get<WizardUI>();
    fs::current_path(before);
    // The picture may load over several frames. The wait ends at the first logged line, or after
    // 100 rounds of at least 5 ms each, about half a second, if nothing is logged.
    for (int i = 0; i < 100 && lines.empty(); ++i) {
        driver->frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The sink writes into the local lines by reference, so it is removed before the test can end.
    resetLogSink();
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Cannot load"), std::string::npos) << line;
    another->dispose();
}

TEST_F(TourOverlay, ATouchStepLiftsItsControlAndPassesTheTouchOn) {
    auto control = std::make_shared<Button>();
    control->setStyleName("POPUP_BLUE");
    control->setLabel("PLAY");
    control->setPosition(100, 120);
    // Placed at the bottom of the stage, under the overlay, so a player could not reach it without
    // the copy.
    driver->stage().addChildAt(control, 0);
    control->validate();
    int pressed = 0;
    auto pressListener = control->on(events::Triggered, [&](Event&) { ++pressed; });
    auto play = step(
        Json{{"name", "play"}, {"touchComponentId", "mainScreenView.playBtn"}, {"highlightComponentWithCircle", true}});
    overlay->showStep(play, control.get(), {nullptr});
    EXPECT_EQ(overlay->copies().numChildren(), 0) << "the copies are made a moment later";
    driver->advance(0.3);
    ASSERT_NE(overlay->triggerCopy(), nullptr);
    EXPECT_EQ(overlay->copies().numChildren(), 1) << "a null control gets no copy";
    EXPECT_EQ(overlay->cutOuts().numChildren(), 1) << "the trigger's circle";
    // The tap goes to the copy, yet it is the real button's listener that counts it; the overlay
    // then reports the touch and hides.
    ASSERT_TRUE(driver->tap(*overlay->triggerCopy()));
    EXPECT_EQ(pressed, 1) << "the real control acts";
    EXPECT_EQ(messages, std::vector<std::string>{"TRIGGER_COMPONENT_CLICKED"});
    EXPECT_FALSE(overlay->isShown());
}

TEST_F(TourOverlay, ControlsThatTheirScreenDropsWhileTheStepShowsAreNeitherLiftedNorPressed) {
    auto play = step(
        Json{{"name", "play"}, {"touchComponentId", "mainScreenView.playBtn"}, {"highlightComponentWithRect", true}});
    // The two passes drop the controls before and after the copies exist, since each moment leaves
    // the overlay something different to clean up.
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "dropped after the copies were made" : "dropped before the copies were made");
        // Both passes share one fixture, so what the first recorded must not count in the second.
        messages.clear();
        auto trigger = std::make_shared<Button>();
        auto neighbour = std::make_shared<Button>();
        // The pairs hold copies of the shared pointers, but the list goes with the loop and does
        // not keep the buttons alive below.
        for (const auto& [button, x] : {std::pair{trigger, 100.0}, {neighbour, 300.0}}) {
            button->setStyleName("POPUP_BLUE");
            button->setLabel("PLAY");
            button->setPosition(x, 120);
            driver->stage().addChildAt(button, 0);
            button->validate();
        }
        overlay->showStep(play, trigger.get(), {neighbour.get()});
        if (copied) {
            driver->advance(0.3);
            ASSERT_NE(overlay->triggerCopy(), nullptr);
            ASSERT_EQ(overlay->copies().numChildren(), 2);
        }
        // The screen rebuilt: its old controls leave the stage and go.
        const std::weak_ptr<DisplayObject> goneTrigger = trigger, goneNeighbour = neighbour;
        for (auto* button : {&trigger, &neighbour}) {
            driver->stage().removeChild(button->get());
            button->reset();
        }
        // Confirms that the stage and the overlay hold no owning pointer to the buttons; otherwise
        // the rest would run against controls that still exist.
        ASSERT_TRUE(goneTrigger.expired() && goneNeighbour.expired());
        driver->advance(0.3);
        if (copied) {
            ASSERT_TRUE(overlay->isShown()) << "the lifted copies stay until they are touched";
            // The copy is still there to be touched, but with its control gone the touch only
            // hides the overlay and sends no message.
            ASSERT_TRUE(driver->tap(*overlay->triggerCopy()));
        } else {
            EXPECT_EQ(overlay->copies().numChildren(), 0) << "nothing is left to lift";
        }
        EXPECT_FALSE(overlay->isShown()) << "no dim stays over a control that is gone";
        EXPECT_TRUE(messages.empty()) << "nothing was pressed: the step stays undone";
    }
}

TEST_F(TourOverlay, MalformedIdsAreRefused) {
    factory.mapObject<const AppModel>(app);
    factory.mapToValue(typeKey<const AppFactory>(), Value::ref(static_cast<const AppFactory&>(factory)), "uiFactory");
    // Within this test the name hides the fixture's popup layer; this one is the view container in
    // which screens are looked up.
    auto layer = factory.get<ContextViewContainer>();
    factory.mapObject<ContextViewContainer>(layer, "lobbyViewContainer");
    auto view = factory.get<WizardView>();
    // An id is a screen and a control joined by exactly one dot: the first of these has none and
    // the second has two.
    for (const char* id : {"nodot", "a.b.c"})
        EXPECT_THROW(view->resolve(id), std::invalid_argument) << id;
    // Well formed but naming an absent screen, which gives null instead of throwing, so a caller
    // can tell the two cases apart.
    EXPECT_EQ(view->resolve("profileScreenView.skillsBtn"), nullptr) << "a screen that is not there gives null";
}

} // namespace
} // namespace mrv
