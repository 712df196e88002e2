/*
 * Builds two scenes of themed controls offscreen and saves each as a PNG for people to look at.
 * The fixture brings up a GL driver, the game's fonts and the theme, in that order, and its
 * helpers name, place and attach controls. Each test fills the stage, lets the driver run frames
 * or time, and only then saves the picture. The automatic checks are coarse: nothing compares
 * pixels, so a changed look shows only to someone who opens the files.
 */
#include "game/views/ui/containers/ConstantSizeUIContainer.hpp"
#include "game/views/ui/disabler/DisablerUI.hpp"
#include "game/views/ui/system/SystemUI.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/controls/ToggleSwitch.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"
#include "platform/text/TextField.hpp"
#include "support/BundleLoading.hpp"
#include "support/UIFixture.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace mrv {
namespace {

class ThemePicture : public test::UIFixture {
protected:
    // A request, not a guarantee: the machine may have no GL to give, which is why SetUp asks
    // hasGl() afterwards.
    test::PlatformDriver::Options options() const override {
        test::PlatformDriver::Options o;
        o.gl = true;
        return o;
    }
    void SetUp() override {
        UIFixture::SetUp();
        // The skip returns from SetUp at once, so neither fonts nor theme are installed.
        // GoogleTest then leaves out the test body but still calls TearDown, which must cope with
        // that half-built state.
        if (!driver->hasGl()) GTEST_SKIP() << "no offscreen GL ES 3 context here";
        auto& fonts = TextEngine::shared().fonts();
        // The font registry is shared by the whole process, so a second test finds the fonts of
        // the first. One family stands for the full set here.
        if (!fonts.isRegistered("Futura PT Medium")) registerGameFaces(fonts);
        installTheme();
        driver->stage().setColor(0x0B2A5B);
    }
    void TearDown() override {
        UIFixture::TearDown();
        // These textures belong to TextField as a class and not to the fixture, so taking down the
        // fixture is followed by an explicit release.
        TextField::releasePageTextures();
    }
    template <typename T>
    std::shared_ptr<T> add(DisplayObjectContainer& parent, std::string_view style, double x, double y) {
        auto c = std::make_shared<T>();
        // The style name is set before addChild, so the control already carries it when it reaches
        // its parent.
        c->setStyleName(std::string(style));
        c->setPosition(x, y);
        parent.addChild(c);
        return c;
    }
    std::shared_ptr<Button> button(std::string_view style, std::string label, double x, double y) {
        auto b = add<Button>(driver->stage(), style, x, y);
        // Through this helper the text arrives when the button is already on the stage; the label
        // helper below works the same way.
        b->setLabel(std::move(label));
        return b;
    }
    std::shared_ptr<Label> label(std::string_view style, std::string text, double x, double y) {
        auto l = add<Label>(driver->stage(), style, x, y);
        l->setText(std::move(text));
        return l;
    }
};

TEST_F(ThemePicture, StyledControls) {
    // A white popup card with its plate buttons.
    auto card = add<LayoutGroup>(driver->stage(), LayoutGroupStyleName::POPUP, 16, 40);
    // The card covers y 40 to 190. Its title is a child and counts its position from the card's
    // corner, while the buttons hang on the stage and use stage coordinates: "Sell" at y 196
    // therefore starts below the card.
    card->setSize(300, 150);
    auto title = add<Label>(*card, LabelStyleName::POPUP_TITLE, 16, 10);
    title->setText("Buy the Tavor?");
    button(ButtonStyleName::POPUP_BLUE, "Play", 32, 90);
    button(ButtonStyleName::POPUP_GREEN, "Equip", 132, 90);
    button(ButtonStyleName::POPUP_GRAY, "Later", 232, 90);
    button(ButtonStyleName::WITH_COIN_PRICE, "1 500", 32, 140);
    button(ButtonStyleName::LOCKED_WITH_COIN_PRICE, "2 000", 150, 140);
    button(ButtonStyleName::SELL, "Sell", 32, 196);
    button(ButtonStyleName::SKIP, "Skip", 0, 250);

    // Tabs, switches and bars.
    auto tab = add<ToggleButton>(driver->stage(), ToggleButtonStyleName::WEAPONS_TITLE, 340, 40);
    tab->setLabel("Weapons");
    tab->setSelected(true);
    auto other = add<ToggleButton>(driver->stage(), ToggleButtonStyleName::WEAPONS_TITLE, 430, 43);
    other->setLabel("Clothes");
    auto on = add<ToggleSwitch>(driver->stage(), ToggleSwitchStyleName::SETTINGS_SWITCH_ON, 340, 92);
    on->setSelected(true);
    add<ToggleSwitch>(driver->stage(), ToggleSwitchStyleName::SETTINGS_SWITCH_OFF, 400, 92);
    auto kills = add<ProgressBar>(driver->stage(), ProgressBarStyleName::WEAPON_SPEC_KILLS, 340, 130);
    kills->setSize(200, 6);
    kills->setValue(0.6);
    auto armour = add<ProgressBar>(driver->stage(), ProgressBarStyleName::ARMOR_CONDITION_BAD, 340, 144);
    armour->setSize(200, 6);
    armour->setValue(0.25);
    auto plain = add<ProgressBar>(driver->stage(), "", 340, 158);
    plain->setSize(200, 6);
    plain->setValue(0.8);

    // Labels of several families, a score row plate and a missing picture's placeholder.
    label(LabelStyleName::GUI_SCREEN_TITLE, "Weapons", 340, 180);
    label(LabelStyleName::GUI_SCREEN_MONEY_AMOUNT, "12 345", 340, 215);
    label(LabelStyleName::ALERT_TEXT, "Съешь же ещё булок · Zażółć", 340, 245);
    auto row = button(ButtonStyleName::SCORE_LIST_BLUE_NICKNAME_SELECTED, "Player One", 340, 270);
    row->setSize(200, 24);
    // A picture path serves as the style name here. The last check of this test expects the theme
    // to have noted exactly this path as missing.
    add<LayoutGroup>(driver->stage(), "Main/arena-icon.png", 560, 270);

    // The restart bar across the top of the design area.
    auto bar = factory.get<SystemUI>();
    // The group gives the bar a fixed 640 by 360 frame to be anchored in, whatever the size of the
    // stage.
    auto top = std::make_shared<LayoutGroup>();
    top->setLayout(std::make_shared<AnchorLayout>());
    top->setSize(640, 360);
    top->addChild(bar->canvasPtr());
    driver->stage().addChild(top);
    bar->showTimer(125);

    driver->frames(3);
    auto path = test::PlatformDriver::picturesFolder() / "theme_styled_controls.png";
    std::filesystem::create_directories(path.parent_path());
    // An ASSERT, because file_size() throws when the file does not exist.
    ASSERT_TRUE(driver->savePng(path));
    // A rough sign that something was drawn, since a picture of one flat colour compresses to very
    // little.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    EXPECT_TRUE(theme->imageFromTexture().missing().contains("Main/arena-icon.png"));
}

TEST_F(ThemePicture, BusyOverlayAndRestartBarOverTheMainLayer) {
    std::ifstream in(MRV_BINARY_DIR "/assets/ui/hd/fla.zip", std::ios::binary);
    // A file that cannot be opened yields no bytes, so a missing bundle and an empty one both end
    // in the skip below.
    const std::vector<std::uint8_t> zip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (zip.empty()) GTEST_SKIP() << "the asset build made no interface bundle";
    auto bundle = factory.get<IClipBundle>();
    // The callback runs one driver frame at a time, so the frame loop keeps turning while the
    // bundle loads.
    const int loaded = test::loadBundleStepping(*bundle, zip, [&] { driver->frames(1); });
    ASSERT_TRUE(loaded);
    // Mapped before the overlay and the bar are created, so whatever asks the factory for
    // "uiBundle" from here on gets the loaded bundle.
    factory.mapObject<IClipBundle>(bundle, "uiBundle");

    // Something of the lobby below, the busy overlay's layer above it, the restart bar in the design area.
    button(ButtonStyleName::POPUP_GREEN, "Play", 270, 160);
    auto layer = std::make_shared<LayoutGroup>();
    layer->setLayout(std::make_shared<AnchorLayout>());
    layer->setSizeToStage(true);
    driver->stage().addChild(layer);
    auto disabler = std::make_shared<DisablerUI>(layer);
    // The disabler is built by hand, so its dependencies are injected separately, and this has to
    // come before init().
    factory.injectDependencies(*disabler);
    disabler->init();
    auto container = factory.get<ConstantSizeUIContainer>();
    layer->addChild(container->canvasPtr());
    auto bar = factory.get<SystemUI>();
    container->canvas().addChild(bar->canvasPtr());
    bar->showTimer(65);
    disabler->setOverlayVisible(true);
    disabler->show();
    // Lets time pass between show() and the picture. The next check insists that the animation is
    // visible by then, so a picture without it cannot pass.
    driver->advance(1.4);
    ASSERT_TRUE(disabler->animation()->canvas().visible());

    auto path = test::PlatformDriver::picturesFolder() / "theme_busy_overlay.png";
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(driver->savePng(path));
    // Done while the fixture's driver and theme still exist, ahead of TearDown.
    disabler->dispose();
}

} // namespace
} // namespace mrv
