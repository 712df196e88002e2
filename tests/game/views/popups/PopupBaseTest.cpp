/*
 * Checks what popups share, through a one-button subclass, and then the alert built on the same
 * base. A test makes a popup from the fixture's factory, calls update and show, and moves the
 * driver's clock by hand; between show and the end of the delay the popup is on the layer but not
 * yet shown, and several tests probe that window. What a popup sends lands in its own journal or,
 * through record, in the fixture's messages, so order is checked by comparing whole vectors.
 * screenBackKeys counts the Escape presses that got past the popup to the screen.
 */
#include "game/models/alert/AlertVo.hpp"
#include "game/views/popups/PopupFixture.hpp"
#include "game/views/ui/popups/AlertUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

/// A popup with one bottom button, as the small popups of the screens are made.
class TestPopup : public AbstractPopupUI {
public:
    void init() override {
        AbstractPopupUI::init();
        yes = addButton([this] { journal.push_back("func"); }, std::string("alert_common_yes"));
        addMessageListener(PopupUIMessage::CLOSE, [this](IMessage&) { journal.push_back("CLOSE"); });
    }
    std::shared_ptr<Button> yes;
    // Shared by the button's function and the CLOSE listener, so the order of its entries tells
    // which ran first.
    std::vector<std::string> journal;
};

// With 70 a side instead of the 80 that TestPopup gets, the panel takes the stage width less 140
// rather than 160, which is the 20 more that the first test expects.
class NarrowMarginPopup final : public TestPopup {
protected:
    std::optional<double> paddingLeft() const override { return 70; }
    std::optional<double> paddingRight() const override { return 70; }
};

using PopupBase = test::PopupFixture;

TEST_F(PopupBase, AppearsAfterItsDelayWithAScaleInOverATintedCover) {
    auto popup = make<TestPopup>();
    EXPECT_EQ(popup->panel().parent(), nullptr) << "a new popup is hidden";
    popup->update();
    popup->show();
    ASSERT_EQ(popup->panel().parent(), layer.get());
    ASSERT_EQ(layer->numChildren(), 2);
    auto* cover = dynamic_cast<Quad*>(layer->childAt(0));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->color(), 0x0057B8u);
    EXPECT_DOUBLE_EQ(cover->alpha(), 0.5);
    EXPECT_FALSE(popup->isShown()) << "pending: on the layer, invisible";
    // 0.12 lands after the delay but inside the scale-in, so the popup is shown at less than full
    // size; the 0.3 below carries it to the end.
    driver->advance(0.12);
    EXPECT_TRUE(popup->isShown());
    EXPECT_LT(popup->panel().scaleX(), 1.0);
    driver->advance(0.3);
    EXPECT_DOUBLE_EQ(popup->panel().scaleX(), 1.0);
    EXPECT_EQ(popup->yes->label(), locale->get("alert_common_yes"));
    // Sized to the stage less its margins, and centred.
    const double stageWidth = driver->stage().stageWidth(), stageHeight = driver->stage().stageHeight();
    EXPECT_DOUBLE_EQ(popup->panel().actualWidth(), stageWidth - 160);
    EXPECT_DOUBLE_EQ(popup->panel().actualHeight(), stageHeight - 80);
    const Rect bounds = popup->panel().boundsInParent();
    EXPECT_NEAR(bounds.x, 80, 0.5);
    EXPECT_NEAR(bounds.y, 40, 0.5);

    auto narrow = make<NarrowMarginPopup>();
    showAndSettle(*narrow);
    EXPECT_DOUBLE_EQ(narrow->panel().actualWidth(), popup->panel().actualWidth() + 20);
}

TEST_F(PopupBase, BackKeyPassesWhilePendingThenClosesThePopupAlone) {
    auto popup = make<TestPopup>();
    popup->update();
    popup->show();
    // The key is pressed with no time advanced since show, so the popup is already on the layer
    // but must not react yet.
    driver->press(keys::Escape);
    EXPECT_EQ(screenBackKeys, 1) << "within the delay the key reaches the screen";
    EXPECT_TRUE(popup->journal.empty());
    driver->advance(0.4);
    driver->press(keys::Escape);
    EXPECT_EQ(screenBackKeys, 1) << "a shown popup takes the key";
    EXPECT_EQ(popup->journal, std::vector<std::string>{"CLOSE"});
    EXPECT_EQ(popup->panel().parent(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0) << "the cover goes with the panel";
    driver->press(keys::Escape);
    EXPECT_EQ(screenBackKeys, 2) << "a closed popup no longer listens";
}

TEST_F(PopupBase, BottomButtonRunsItsFunctionBeforeClosing) {
    auto popup = make<TestPopup>();
    showAndSettle(*popup);
    popup->yes->trigger();
    EXPECT_EQ(popup->journal, (std::vector<std::string>{"func", "CLOSE"}));
    EXPECT_FALSE(popup->isShown());
}

TEST_F(PopupBase, HideCancelsAPendingAppearanceAndResetsTheScale) {
    auto popup = make<TestPopup>();
    popup->update();
    popup->show();
    driver->advance(0.05);
    popup->hide();
    // Runs well past the delay, so an appearance still scheduled by the first show would have
    // happened by now.
    driver->advance(0.3);
    EXPECT_FALSE(popup->isShown()) << "the appearance was cancelled";
    EXPECT_EQ(popup->panel().parent(), nullptr);
    EXPECT_TRUE(popup->journal.empty()) << "hide sends nothing";

    popup->show();
    driver->advance(0.05);
    EXPECT_FALSE(popup->isShown()) << "a later show starts the delay again";
    // Makes 0.15 since the second show: past the delay, but early enough that the scale-in is
    // still running for the hide below.
    driver->advance(0.1);
    ASSERT_TRUE(popup->isShown());
    popup->hide(); // in the middle of the scale-in
    EXPECT_DOUBLE_EQ(popup->panel().scaleX(), 1.0);
    popup->show();
    driver->advance(0.12);
    EXPECT_LT(popup->panel().scaleX(), 1.0) << "the scale-in starts over";
}

// A label left as nullopt hides its button. The builder is returned unbuilt, so a test can still
// set the type, the OK button's style or hideCloseButton before it calls build().
AlertVoBuilder alertWith(std::optional<std::string> ok, std::optional<std::string> cancel) {
    AlertVoBuilder b;
    b.title = "Title";
    b.text = "Some text";
    b.okLabel = std::move(ok);
    b.cancelLabel = std::move(cancel);
    return b;
}

using AlertPopup = test::PopupFixture;

TEST_F(AlertPopup, ButtonsFollowTheLabelsAndReportWithoutClosing) {
    auto alert = make<AlertUI>();
    record(*alert, {&AlertUIMessage::OK, &AlertUIMessage::CANCEL, &PopupUIMessage::CLOSE});
    alert->setVo(*alertWith(std::nullopt, std::nullopt).build());
    showAndSettle(*alert);
    EXPECT_FALSE(alert->okButton().visible());
    EXPECT_FALSE(alert->cancelButton().visible());
    EXPECT_TRUE(alert->closeButton().visible());
    EXPECT_TRUE(alert->textLabel().visible()) << "the text shows once the panel has appeared";

    auto both = alertWith("OK", "Cancel");
    both.okButtonType = &AlertOkButtonType::HIGHLIGHTED;
    alert->hide();
    alert->setVo(*both.build());
    showAndSettle(*alert);
    EXPECT_TRUE(alert->okButton().visible());
    EXPECT_EQ(alert->okButton().label(), "OK");
    EXPECT_EQ(alert->okButton().styleName(), "POPUP_GREEN");
    // One showing serves all three taps: OK and Cancel must leave the alert up, or the taps after
    // them would find nothing to hit.
    EXPECT_TRUE(driver->tap(alert->okButton()));
    EXPECT_TRUE(driver->tap(alert->cancelButton()));
    EXPECT_TRUE(alert->isShown()) << "OK and Cancel leave the popup to the alert model";
    EXPECT_TRUE(driver->tap(alert->closeButton()));
    EXPECT_EQ(messages, (std::vector<std::string>{"OK", "CANCEL", "CLOSE"}));
    EXPECT_FALSE(alert->isShown());

    // The same alert had the highlighted style a moment ago; a new vo without okButtonType must
    // bring back the plain one, not keep what was set before.
    alert->setVo(*alertWith("OK", std::nullopt).build());
    EXPECT_EQ(alert->okButton().styleName(), "POPUP_BLUE") << "the next alert has the plain OK button";
}

TEST_F(AlertPopup, WithoutCloseButtonTheBackKeyIsSwallowed) {
    auto alert = make<AlertUI>();
    record(*alert, {&PopupUIMessage::CLOSE});
    auto b = alertWith(std::nullopt, std::nullopt);
    // Takes away the back key's effect along with the button: Escape then neither closes the alert
    // nor reaches the screen, so both the messages and the count stay empty.
    b.hideCloseButton = true;
    alert->setVo(*b.build());
    showAndSettle(*alert);
    EXPECT_FALSE(alert->closeButton().visible());
    driver->press(keys::Escape);
    EXPECT_TRUE(alert->isShown());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(screenBackKeys, 0) << "the screen behind never hears it";
}

TEST_F(AlertPopup, KindIconSwapsAndGoes) {
    auto alert = make<AlertUI>();
    auto info = alertWith("OK", std::nullopt);
    info.type = &AlertType::INFO;
    alert->setVo(*info.build());
    showAndSettle(*alert);
    // The icon is found by its place as the panel's last child, not by an accessor. The pointer is
    // taken once and read after each later setVo, so the checks rely on the alert restyling or
    // hiding this one object instead of making another.
    auto* icon = dynamic_cast<LayoutGroup*>(alert->panel().childAt(alert->panel().numChildren() - 1));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->styleName(), "Weapons/weapon-stat-info-btn.png");
    EXPECT_TRUE(icon->visible());
    auto warning = alertWith("OK", std::nullopt);
    warning.type = &AlertType::WARNING;
    alert->setVo(*warning.build());
    EXPECT_EQ(icon->styleName(), "Weapons/skill-alert-popup-icon.png");
    alert->setVo(*alertWith("OK", std::nullopt).build());
    EXPECT_FALSE(icon->visible());
}

TEST_F(AlertPopup, Pictures) {
    auto alert = make<AlertUI>();
    auto b = alertWith(locale->get("alert_common_ok"), locale->get("alert_common_cancel"));
    b.title = locale->get("alert_common_error_title");
    b.text = locale->get("alert_server_error");
    b.type = &AlertType::WARNING;
    for (const char* code : {"en", "ru"}) {
        // The builder holds finished strings, not keys, so after each change of locale all four
        // texts must be fetched again before build().
        setLocale(code);
        b.title = locale->get("alert_common_error_title");
        b.text = locale->get("alert_server_error");
        b.okLabel = locale->get("alert_common_ok");
        b.cancelLabel = locale->get("alert_common_cancel");
        alert->hide();
        alert->setVo(*b.build());
        showAndSettle(*alert);
        picture(std::string("popup_alert_") + code);
    }
}

} // namespace
} // namespace mrv
