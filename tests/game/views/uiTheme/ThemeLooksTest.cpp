/*
 * Checks the theme from the outside: a control gets a style name, joins the stage, is validated,
 * and its resulting skin, format, padding or size is read back. Most tests go through the
 * fixture's styled helper and compare textures by address with what the theme itself returns for a
 * path. Several give a living control a second name, because a look must also undo what the look
 * before it set. Tests that depend on real font faces skip themselves when those are not
 * installed.
 */
#include "game/controlkit/chat/UserListItemUI.hpp"
#include "game/controlkit/weapons/WeaponListItemUI.hpp"
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "game/views/world/labels/FloatingLabels.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageSkin.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/PickerList.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/controls/ToggleSwitch.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/SlicedImage.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"
#include "platform/text/TextField.hpp"
#include "support/UIFixture.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class ThemeLooks : public test::UIFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up before the theme is installed on top of it; the tests
        // below then rely on both the driver and the theme.
        UIFixture::SetUp();
        installTheme();
    }
    // The name is set before the control joins the stage and is validated, so the caller gets a
    // control whose look is already applied. The control stays on the stage afterwards; a test
    // that changes its name or state validates it again before reading the result.
    template <typename T>
    std::shared_ptr<T> styled(std::string_view name) {
        auto c = std::make_shared<T>();
        c->setStyleName(std::string(name));
        driver->stage().addChild(c);
        c->validate();
        return c;
    }
    // Gives the bare address, for comparison by identity with atlasTexture. This needs the theme
    // to return the same texture object each time a path is asked for. A null object or one of
    // another kind, such as a plain Quad, gives nullptr, since dynamic_cast yields null for both.
    static const Texture* textureOf(const DisplayObject* o) {
        if (auto* i = dynamic_cast<const Image*>(o)) return i->texture().get();
        if (auto* n = dynamic_cast<const NineSliceImage*>(o)) return n->texture().get();
        return nullptr;
    }
    const Texture* atlasTexture(std::string_view path) { return theme->imageFromTexture().getTexture(path).get(); }
};

TEST_F(ThemeLooks, ButtonsShrinkWhilePressedUnlessTheirLookSaysNot) {
    struct Case {
        std::string_view name;
        double pressed;
    };
    // The expected value is the scale while pressed: 0.9 shrinks the button by a tenth, 1 leaves
    // its size alone. A look that must not shrink has to say so, because a button without a look
    // of its own falls back to 0.9.
    const Case cases[] = {
        {"", 0.9},
        {ButtonStyleName::TOGGLE_SWITCH_STYLE_SMALL, 0.9}, // no look of its own: the default
        {ButtonStyleName::POPUP_BLUE, 0.9},
        {ButtonStyleName::GUI_SCREEN_BACK, 1},
        {ButtonStyleName::POPUP_CLOSE, 1},
        {ButtonStyleName::SKIP, 1},
        {ButtonStyleName::PROFILE_LOCKED, 1},
        {ButtonStyleName::CURRENCY_SILVER, 1},
        {ButtonStyleName::SCORE_LIST_RED_NICKNAME, 1},
        {ButtonStyleName::TOGGLE_SWITCH_STYLE, 1},
    };
    // Each case styles a new button, so no scale can carry over from the case before.
    for (const Case& c : cases)
        EXPECT_EQ(styled<Button>(c.name)->scaleWhenDown(), c.pressed) << c.name;
}

TEST_F(ThemeLooks, ActionButtonsSetPaddingAndEnabledFlag) {
    // This one button is kept for the restyle further down, where its disabled flag and its icon
    // must both be undone by the next look.
    auto locked = styled<Button>(ButtonStyleName::LOCKED);
    EXPECT_FALSE(locked->enabled());
    EXPECT_EQ(locked->padding().left, 10) << "padding 20 less 10 beside the lock icon";
    EXPECT_EQ(locked->minWidth(), 100);
    auto coin = styled<Button>(ButtonStyleName::LOCKED_WITH_COIN_PRICE);
    EXPECT_TRUE(coin->enabled()) << "enabled although gray";
    EXPECT_EQ(coin->padding().left, 40);
    // Switching a name re-applies the look: a locked buy button becomes pressable again.
    locked->setStyleName(std::string(ButtonStyleName::WITH_COIN_PRICE));
    locked->validate();
    EXPECT_TRUE(locked->enabled());
    EXPECT_EQ(textureOf(locked->currentSkin()), atlasTexture("General/green-coin-btn-74-0-2x78.png"));
    EXPECT_EQ(locked->currentIcon(), nullptr) << "a price plate has no icon: the lock icon goes";
    // An equipped weapon's sell button is locked, then sellable again.
    auto sell = styled<Button>(ButtonStyleName::LOCKED);
    // Asserted first, so that the null icon after the restyle proves a removal and not merely that
    // there never was an icon.
    ASSERT_NE(sell->currentIcon(), nullptr);
    sell->setStyleName(std::string(ButtonStyleName::SELL));
    sell->validate();
    EXPECT_EQ(sell->currentIcon(), nullptr);
    // The full padding of 20 is back: the 10 taken off for the lock icon must not outlive the
    // icon.
    EXPECT_EQ(sell->padding().left, 20);
}

TEST_F(ThemeLooks, MainMenuEntriesPutTheirSubLabelUnderTheTitle) {
    for (std::string_view name : {ButtonStyleName::MAIN_MENU, ButtonStyleName::MAIN_MENU_DISABLED}) {
        auto b = styled<Button>(name);
        // The sub-label travels in the button's icon slot, which is why icon settings decide its
        // place. With no gap, the offset moves it 3 to the right and 7 up towards the title. The
        // disabled entry must use the same numbers, or the titles of the menu would not line up.
        EXPECT_EQ(b->iconPosition(), IconPosition::Bottom) << name;
        EXPECT_EQ(b->iconOffset().x, 3) << name;
        EXPECT_EQ(b->iconOffset().y, -7) << name;
        EXPECT_EQ(b->gap(), 0) << name;
        EXPECT_EQ(b->scaleWhenDown(), 0.9) << name;
    }
}

TEST_F(ThemeLooks, RestylingAButtonReplacesItsSkin) {
    auto b = styled<Button>(ButtonStyleName::POPUP_BLUE);
    EXPECT_NE(dynamic_cast<NineSliceImage*>(b->currentSkin()), nullptr) << "plates stretch on their grid";
    EXPECT_EQ(textureOf(b->currentSkin()), atlasTexture("General/blue-btn-39-0-2x78.png"));
    b->setStyleName(std::string(ButtonStyleName::POPUP_GREEN));
    b->validate();
    // The two looks use different pictures, so a match here shows that the blue plate was replaced
    // and not kept from the first look.
    EXPECT_EQ(textureOf(b->currentSkin()), atlasTexture("General/green-btn-39-0-2x78.png"));
}

// The skill buttons wear one skin that follows their enabled state: grey while disabled, its own picture otherwise.
TEST_F(ThemeLooks, SkillButtonsWearOneSkinThatGreysWhileDisabled) {
    struct Case {
        std::string_view look, enabled, disabled;
    };
    // The third look names the grey picture for both states, so it stays grey even while enabled.
    // The first two swap pictures with the state.
    for (const Case& c :
         {Case{ButtonStyleName::SKILL_INCREASE, "Skills/add-skill-green-btn.png", "Skills/add-skill-gray-btn.png"},
          Case{ButtonStyleName::SKILL_DECREASE, "Skills/remove-skill-blue-icon.png",
               "Skills/remove-skill-gray-icon.png"},
          Case{ButtonStyleName::SKILL_INCREASE_GRAY, "Skills/add-skill-gray-btn.png",
               "Skills/add-skill-gray-btn.png"}}) {
        auto b = styled<Button>(c.look);
        // This pointer is read again after both state changes, which relies on the button keeping
        // one skin object and changing only the texture inside it.
        auto* skin = dynamic_cast<ImageSkin*>(b->currentSkin());
        ASSERT_NE(skin, nullptr) << c.look;
        EXPECT_EQ(textureOf(skin), atlasTexture(c.enabled)) << c.look;
        b->setEnabled(false);
        b->validate();
        EXPECT_EQ(b->currentSkin(), skin) << c.look << ": the same skin in every state";
        EXPECT_EQ(textureOf(skin), atlasTexture(c.disabled)) << c.look;
        // Enabling again must bring back the first picture; a skin that only ever switched to grey
        // would pass the checks above and fail here.
        b->setEnabled(true);
        b->validate();
        EXPECT_EQ(textureOf(skin), atlasTexture(c.enabled)) << c.look;
    }
}

TEST_F(ThemeLooks, ToggleButtonsAndSwitches) {
    // A plain Button with a name the theme does not know shrinks to 0.9, but a toggle button in
    // the same position keeps the control's own value of 1.
    auto unknown = styled<ToggleButton>(ToggleButtonStyleName::DEFAULT_PICKER_LIST);
    EXPECT_EQ(unknown->scaleWhenDown(), 1) << "the toggle provider has no default look";
    auto melee = styled<ToggleButton>("melee");
    EXPECT_EQ(melee->scaleWhenDown(), 1);
    auto tab = styled<ToggleButton>(ToggleButtonStyleName::W_CAT_ROCKET);
    EXPECT_EQ(tab->scaleWhenDown(), 0.9);
    // Styling the tab asks for this picture, and a path that cannot be found is remembered in the
    // missing set, so the entry shows which picture the look wanted.
    EXPECT_TRUE(theme->imageFromTexture().missing().contains("Weapons/Categories/category-white-explosives.png"));

    auto s = styled<ToggleSwitch>(ToggleSwitchStyleName::SETTINGS_SWITCH_ON);
    // The thumb and the track are controls with skins of their own. They are validated one by one
    // so that both are settled before their skins are read.
    s->thumb().validate();
    s->track().validate();
    EXPECT_EQ(textureOf(s->track().currentSkin()), atlasTexture("Settings/toggle-settings-on.png"));
    EXPECT_EQ(textureOf(s->thumb().currentSkin()), atlasTexture("Settings/toggle-circle.png"));
    s->setStyleName(std::string(ToggleSwitchStyleName::SETTINGS_SWITCH_OFF));
    s->validate();
    // Restyling the switch passes a new look on to its track, which needs its own validation
    // before the new picture can be read.
    s->track().validate();
    EXPECT_EQ(textureOf(s->track().currentSkin()), atlasTexture("Settings/toggle-settings-off.png"));
}

TEST_F(ThemeLooks, APickerListDropsDownAtMostFiveRowsAndScrollsTheRest) {
    auto popups = std::make_shared<Sprite>();
    driver->stage().addChild(popups);
    // The pop-up manager is shared, so it is pointed at a layer on this test's stage before any
    // picker opens its list.
    PopUpManager::shared().setRoot(popups);
    struct Case {
        int items;
        int rowsShown;
    };
    // One case below the limit of five rows, one exactly at it and one above it, so an error of
    // one row shows up on either side.
    for (const Case c : {Case{3, 3}, Case{5, 5}, Case{8, 5}}) {
        auto picker = styled<PickerList>("");
        std::vector<std::any> items;
        for (int i = 0; i < c.items; ++i)
            items.emplace_back(std::string("Server ") + std::to_string(i));
        picker->setDataProvider(std::make_shared<ListCollection>(std::move(items)));
        // The button takes the picker's own look, and is selected while its list is open.
        picker->validate();
        const auto* skin = dynamic_cast<const Quad*>(picker->button().currentSkin());
        ASSERT_NE(skin, nullptr) << "the picker button's look is a black rectangle";
        EXPECT_EQ(skin->color(), 0x000000u);
        EXPECT_FALSE(picker->button().isSelected());
        picker->openList();
        ASSERT_TRUE(picker->isOpen());
        EXPECT_TRUE(picker->button().isSelected());
        List& list = picker->list();
        list.validate();
        ASSERT_NE(list.rendererFor(0), nullptr);
        // The row height is measured from a real row and not written down as a number, so the
        // check holds whatever font or padding decides it. The assertion after it keeps a height
        // of zero from making the sum below meaningless.
        const double row = list.rendererFor(0)->control().actualHeight();
        ASSERT_GT(row, 0);
        // The gap of 5 lies between rows only, so there is one gap fewer than rows. Eight items
        // show five rows and four gaps, 5 * row + 20; three items give 3 * row + 10.
        EXPECT_NEAR(list.actualHeight(), row * c.rowsShown + 5 * (c.rowsShown - 1), 0.01) << c.items;
        // The list can scroll only when rows are left over: with exactly five items everything
        // fits and the largest scroll position stays 0.
        EXPECT_EQ(list.maxVerticalScrollPosition() > 0, c.items > 5) << c.items;
        picker->closeList();
        EXPECT_FALSE(picker->button().isSelected());
        // Takes the picker off the stage before the next case styles a new one.
        picker->removeFromParent(true);
    }
}

TEST_F(ThemeLooks, LabelsShareFormatsAndFollowTheirTable) {
    const UIFonts& fonts = theme->uiFonts();
    // Addresses are compared, not values: asking twice for the same font, size and colour must
    // give the same format object, so labels can share it.
    EXPECT_EQ(&fonts.getFont(UIFonts::futuraPTMedium, 26, 0xFFFFFF),
              &fonts.getFont(UIFonts::futuraPTMedium, 26, 0xFFFFFF));
    auto white = styled<Label>(LabelStyleName::SYSTEM_RESTART_TIMER_1);
    auto red = styled<Label>(LabelStyleName::SYSTEM_RESTART_TIMER_2);
    EXPECT_EQ(white->format().font, "Futura PT Medium");
    // The size asked for in the tables is 26, and 26 / 2 = 13 is what the label gets.
    EXPECT_EQ(white->format().size, 13) << "authored sizes are halved";
    EXPECT_EQ(white->format().color, 0xFFFFFFu);
    EXPECT_EQ(red->format().color, 0xFF0000u);
    // An unknown name does not fail; it gives the default look, whose font and size the shop names
    // below are compared with as well.
    auto plain = styled<Label>("NO_SUCH_LOOK");
    EXPECT_EQ(plain->format().font, "Futura PT Book");
    EXPECT_EQ(plain->format().size, 6);
    // The shop's and the offer's names that the tables give no look take the default one; the pack's price keeps
    // a look of its own, which the default's 6 px would make unreadable on its button.
    EXPECT_EQ(styled<Label>(LabelStyleName::SHOP_LIST_ITEM_PRICE)->format().size, 18);
    for (std::string_view name : {LabelStyleName::SHOP_LIST_ITEM_BEST, LabelStyleName::SHOP_REMOVE_ADS_TITLE,
                                  LabelStyleName::SHOP_REMOVE_ADS_TEXT, LabelStyleName::SPECIAL_OFFER_OLD_PRICE}) {
        auto label = styled<Label>(name);
        EXPECT_EQ(label->format().font, "Futura PT Book") << name;
        EXPECT_EQ(label->format().size, 6) << name;
        EXPECT_EQ(label->format().color, 0xFFFFFFu) << name;
    }
    auto nick = styled<Label>(LabelStyleName::INGAME_NICK);
    EXPECT_EQ(nick->format().font, "ingame_text-export");
    auto cloud = styled<Label>(LabelStyleName::CHAT_CLOUD);
    EXPECT_TRUE(cloud->textStyle().markup) << "the device-font renderer reads markup";
    EXPECT_TRUE(cloud->textStyle().wordWrap);
    EXPECT_EQ(cloud->explicitWidth(), 120);
    // A chat cloud shows a peer's line as typed, whatever its look reads.
    ChatCloudUI chat;
    driver->stage().addChild(chat.assets().shared_from_this());
    chat.show(nullptr, "<b>gg</b>", 3);
    // The accessors hand out const references, while validate and the reads below need objects
    // that are not const, hence the casts.
    const_cast<LayoutGroup&>(chat.group()).validate();
    // The CHAT_CLOUD look just checked has markup on, so the cloud must switch it off itself.
    // Otherwise the tags in a typed line would be taken as formatting and vanish from the text.
    EXPECT_FALSE(const_cast<Label&>(chat.label()).textStyle().markup);
    EXPECT_EQ(const_cast<Label&>(chat.label()).textField().text(), "<b>gg</b>");
    chat.hide();
    // The chat object lives on this function's stack, so its assets leave the stage before it goes
    // out of scope.
    chat.assets().removeFromParent();

    // Hint texts sit 35 from the left and 25 from the right of their frame; the card titles wrap at 140; the
    // chapter titles are plain text.
    for (std::string_view hint : {LabelStyleName::HINT, LabelStyleName::MISSION_INFO_HINT}) {
        auto label = styled<Label>(hint);
        EXPECT_EQ(label->padding().left, 35) << hint;
        EXPECT_EQ(label->padding().right, 25) << hint;
        EXPECT_EQ(label->padding().top, 0) << hint;
        EXPECT_EQ(label->padding().bottom, 0) << hint;
    }
    EXPECT_EQ(styled<Label>("MOD_TOP")->explicitWidth(), 140);
    auto chapter = styled<Label>(LabelStyleName::MISSION_CHAPTER);
    // A chapter title has neither frame nor inset, unlike the hints above.
    EXPECT_EQ(chapter->backgroundSkin(), nullptr);
    EXPECT_EQ(chapter->padding().left, 0);
}

TEST_F(ThemeLooks, ALabelWhoseTextTheEmbeddedFaceLacksIsDrawnWhollyInTheSystemFont) {
    if (registerGameFaces(TextEngine::shared().fonts()) == 0) GTEST_SKIP() << "the game's faces are not installed";
    // The string mixes two letters the face lacks with " Bob", which it has. That mix is what
    // shows the fallback applying to the whole label and not letter by letter.
    const std::string foreign = "\u6F22\u5B57 Bob"; // letters no embedded face has
    auto label = std::make_shared<Label>(foreign);
    label->setStyleName(std::string(LabelStyleName::SYSTEM_RESTART_TIMER_1));
    driver->stage().addChild(label);
    label->validate();
    EXPECT_EQ(label->textField().format().font, "Arial") << "the whole label, not the missing letters alone";
    EXPECT_EQ(label->textField().format().size, 13);
    label->setText("Bob");
    label->validate();
    EXPECT_EQ(label->textField().format().font, "Arial") << "a new text alone does not choose again";
    // The second look uses the same face in another colour. The font shows that the choice was
    // made afresh for the new text, and the red shows that the new look's format reached the
    // field.
    label->setStyleName(std::string(LabelStyleName::SYSTEM_RESTART_TIMER_2));
    label->validate();
    EXPECT_EQ(label->textField().format().font, "Futura PT Medium") << "a restyle finds every letter again";
    EXPECT_EQ(label->textField().format().color, 0xFF0000u);

    // A label of the default look draws with the same field.
    auto plain = std::make_shared<Label>(foreign);
    driver->stage().addChild(plain);
    plain->validate();
    EXPECT_EQ(plain->textField().format().font, "Arial");
}

TEST_F(ThemeLooks, BitmapTextsDrawWithTheirKindsFormatAndOnlyNumberKindsNeverCut) {
    const UIFonts& fonts = theme->uiFonts();
    struct Case {
        std::string_view look;
        TextRendererFactory factory;
        const char* font;
        double size;
        // True when a text too long for its label may be shortened. The number kinds must not be,
        // since a cut number would show a wrong value.
        bool cuts;
    };
    const Case cases[] = {
        {LabelStyleName::INGAME_NICK, fonts.inGameFontRendererFactory(), "ingame_text-export", 12, true},
        {LabelStyleName::INGAME_KILL_STREAK, fonts.killStreakFontRendererFactory(), "ingame_text-export", 18, true},
        {LabelStyleName::MATCH_POINT, fonts.matchPointFontRendererFactory(), "ingame_text-export", 18, true},
        {LabelStyleName::MISSION_ITEM_INDEX, fonts.missionIndexFontRendererFactory(), "missions_number_font-export", 45,
         true},
        {LabelStyleName::NEGATIVE_VALUE, fonts.hpRedFontRendererFactory(), "Bitmap-red-36-export", 40, false},
        {LabelStyleName::POSITIVE_VALUE, fonts.hpGreenFontRendererFactory(), "Bitmap-green-export", 40, false},
        {LabelStyleName::FLYING_LABEL_COINS, fonts.flyingCoinsFontRendererFactory(), "ingame-coins-36-export", 40,
         false},
        {LabelStyleName::FLYING_LABEL_EXP, fonts.flyingExpFontRendererFactory(), "ingame-exp-36-export", 40, false},
    };
    for (const Case& c : cases) {
        auto made = c.factory();
        made->styled(true);
        EXPECT_EQ(made->format().font, c.font) << c.look;
        EXPECT_EQ(made->format().size, c.size) << c.look;
        // A renderer belongs to one label, so these factories must build a new one per call. The
        // dimmed factory in the next test works the other way and returns one renderer again and
        // again.
        EXPECT_NE(made, c.factory()) << "a new renderer each call";
        // A label of the look draws in that format, whatever format it is handed, and cuts only when it may.
        auto label = styled<Label>(c.look);
        // A format that differs in font, size and colour is handed over on purpose: the renderer
        // has to ignore it and keep the format of its kind.
        label->setFormat(fonts.getFont(UIFonts::futuraPTBook, 20, 0xFF0000));
        label->setText("1234567890 1234567890");
        // Twenty-one characters cannot fit into a width of 20 at any of these sizes, so the
        // truncated flag depends only on whether the kind may cut.
        label->setExplicitWidth(20);
        label->validate();
        EXPECT_EQ(label->textField().format().font, c.font) << c.look;
        EXPECT_EQ(label->textField().truncated(), c.cuts) << c.look;
    }
}

TEST_F(ThemeLooks, EachStyledControlGetsItsOwnDimmedRendererAndTextInputsTheirEditors) {
    // One factory hands out one renderer; two labels of a dimmed look each get their own.
    auto once = UIFonts::getEmbedTextRendererWithAlpha(0.9);
    EXPECT_EQ(once(), once());
    EXPECT_DOUBLE_EQ(once()->alpha(), 0.9);
    auto first = styled<Label>(LabelStyleName::CHAT_NICKNAME_LABEL);
    auto second = styled<Label>(LabelStyleName::CHAT_NICKNAME_LABEL);
    EXPECT_NE(&first->textField(), &second->textField());
    EXPECT_DOUBLE_EQ(first->textField().alpha(), 0.9);
    // A restyle that keeps that factory keeps its field drawing.
    first->setText("Remove ads");
    first->setStyleName("NO_SUCH_LOOK");
    first->validate();
    // Checks both halves of staying in use: the field was not disposed, and it is still a child of
    // this label. A field that was alive but detached would draw nothing.
    EXPECT_FALSE(first->textField().isDisposed());
    EXPECT_EQ(first->textField().parent(), first.get());

    // The login form's fields type in a dimmed embedded-face editor; the chat field in device fonts.
    auto login = styled<TextInput>("NO_SUCH_LOOK");
    login->setText("Bob");
    login->validate();
    EXPECT_TRUE(login->textEditor().embedFonts());
    EXPECT_DOUBLE_EQ(login->textEditor().alpha(), 0.3);
    EXPECT_EQ(login->textEditor().format().font, "Futura PT Medium");
    auto other = styled<TextInput>("NO_SUCH_LOOK");
    // As with the labels, each input needs its own editor, or typing into one field would show up
    // in the other.
    EXPECT_NE(&other->textEditor(), &login->textEditor());
    auto chat = styled<TextInput>(TextInputStyleName::CHAT_TEXT_INPUT);
    EXPECT_FALSE(chat->textEditor().embedFonts());
    EXPECT_DOUBLE_EQ(chat->textEditor().alpha(), 1);
    // An editor without embedding never draws an embedded face.
    if (registerGameFaces(TextEngine::shared().fonts()) == 0) GTEST_SKIP() << "the game's faces are not installed";
    // An embedded face is requested on purpose. The editor does not embed fonts, so it must settle
    // on Arial even though the requested face is installed.
    chat->textEditor().setFormat(theme->uiFonts().getFont(UIFonts::futuraPTMedium, 36));
    chat->textEditor().styled(true);
    EXPECT_EQ(chat->textEditor().format().font, "Arial");
}

TEST_F(ThemeLooks, ScoreListCellsAreFortyWideRowHighAndCarryOnlyTheirOwnBar) {
    struct Case {
        std::string_view name;
        const char* bar; // none for the place cells
        // Expected padding on both the left and the right. Place cells are inset by 10 and aligned
        // right; score cells have none and are centred.
        double side;
        HAlign align;
    };
    const Case cases[] = {
        {LabelStyleName::SCORE_LIST_PLACE, nullptr, 10, HAlign::Right},
        {LabelStyleName::SCORE_LIST_PLACE_DISABLED, nullptr, 10, HAlign::Right},
        {LabelStyleName::SCORE_LIST_RED, "Ingame/Scoreboard/red-bar-2-2-2x2.png", 0, HAlign::Center},
        {LabelStyleName::SCORE_LIST_BLUE_SELECTED, "Ingame/Scoreboard/blue-bar-me-2-2-2x2.png", 0, HAlign::Center},
    };
    for (const Case& c : cases) {
        // Each cell first wore a barred look, so a place look has to take that bar away.
        auto cell = styled<Label>(LabelStyleName::SCORE_LIST_DEFAULT);
        // The cell must start with a bar, or a null background at the end would prove nothing
        // about the place look removing it.
        ASSERT_NE(cell->backgroundSkin(), nullptr);
        cell->setStyleName(std::string(c.name));
        cell->validate();
        EXPECT_EQ(cell->explicitWidth(), 40) << c.name;
        // The height is not a fixed number: the layout data asks for 100 percent, so the cell
        // fills whatever height its row has.
        auto* data = dynamic_cast<const LinearLayoutData*>(cell->layoutData().get());
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ(data->percentHeight, 100) << c.name;
        EXPECT_EQ(cell->padding().top, 10) << c.name;
        EXPECT_EQ(cell->padding().bottom, 10) << c.name;
        EXPECT_EQ(cell->padding().left, c.side) << c.name;
        EXPECT_EQ(cell->padding().right, c.side) << c.name;
        EXPECT_EQ(cell->format().horizontalAlign, c.align) << c.name;
        // A barred look must replace the first bar with its own, while a place look must leave no
        // background at all.
        if (c.bar)
            EXPECT_EQ(textureOf(cell->backgroundSkin().get()), atlasTexture(c.bar)) << c.name;
        else
            EXPECT_EQ(cell->backgroundSkin().get(), nullptr) << c.name;
    }
}

TEST_F(ThemeLooks, LayoutGroupsTakeTheirLookOrTheirNameAsPicture) {
    auto popup = styled<LayoutGroup>(LayoutGroupStyleName::POPUP);
    EXPECT_EQ(textureOf(popup->backgroundSkin().get()), atlasTexture("General/popup-bg-16-16-2x2.png"));
    // A name that is no known look is used as a texture path, so a group can show a picture
    // without a look being written for it.
    auto avatar = styled<LayoutGroup>("Chat/chat-avatar-64.png");
    EXPECT_EQ(textureOf(avatar->backgroundSkin().get()), atlasTexture("Chat/chat-avatar-64.png"));
    EXPECT_NEAR(avatar->actualWidth(), 32, 0.5) << "a group with no size measures to its picture";
    auto none = styled<LayoutGroup>("");
    EXPECT_EQ(none->backgroundSkin(), nullptr);
    auto grid = styled<LayoutGroup>(LayoutGroupStyleName::SCORE_LIST_CONTAINER);
    EXPECT_EQ(grid->explicitHeight(), 185);
    auto health = styled<LayoutGroup>(LayoutGroupStyleName::HEALTH_BLUE);
    auto* fill = dynamic_cast<Quad*>(health->backgroundSkin().get());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->color(), 0x3695FFu);
    health->setStyleName(std::string(LayoutGroupStyleName::HEALTH_RED));
    health->validate();
    // The skin is fetched again and the earlier pointer left alone, since the restyle is free to
    // replace the object behind it.
    EXPECT_EQ(dynamic_cast<Quad*>(health->backgroundSkin().get())->color(), 0xFF432Fu);
    EXPECT_EQ(styled<LayoutGroup>(LayoutGroupStyleName::FLYING_LABEL_EXP)->scaleX(), 0.75);
}

TEST_F(ThemeLooks, TheScoreListLookDrawsItsItemsAsScoreGridRows) {
    // The items are bare integers and no renderer is chosen here, so the row class can come only
    // from the look.
    auto list = styled<List>(ListStyleName::SCORE_DEFAULT);
    list->setSize(300, 200);
    list->setDataProvider(std::make_shared<ListCollection>(std::vector<std::any>{std::any(1), std::any(2)}));
    list->validate();
    ASSERT_EQ(list->rendererCount(), 2);
    EXPECT_NE(dynamic_cast<ScoreGridItemUI*>(list->rendererFor(0)), nullptr);
    EXPECT_NE(dynamic_cast<ScoreGridItemUI*>(list->rendererFor(1)), nullptr);
}

TEST_F(ThemeLooks, TheAppsOwnItemRenderersTakeTheLookOfTheirOwnClass) {
    // A chat user row: its size and both backgrounds come from its own provider.
    auto row = std::make_shared<UserListItemUI>(nullptr);
    driver->stage().addChild(row);
    row->validate();
    EXPECT_EQ(row->explicitWidth(), 127);
    EXPECT_EQ(row->explicitHeight(), 34);
    const Texture* plainRow = atlasTexture("Chat/chat-userlist-bg-36-0-2x72.png");
    const Texture* selectedRow = atlasTexture("Chat/chat-userlist-bg-selected-36-0-2x72.png");
    EXPECT_EQ(textureOf(row->backgroundSkin().get()), plainRow);
    // Nothing is validated between the change and the check: the background has to follow the
    // selection at once, in both directions.
    row->setItemSelected(true);
    EXPECT_EQ(textureOf(row->backgroundSkin().get()), selectedRow);
    row->setItemSelected(false);
    EXPECT_EQ(textureOf(row->backgroundSkin().get()), plainRow);

    // A weapon item gets the weapon-item look, not the picture rule of other item renderers.
    auto item = std::make_shared<WeaponListItemUI>();
    // The name is a picture path which a plain layout group would show as its background. A weapon
    // item must ignore it, because its look is chosen by its class.
    item->setStyleName("Chat/chat-avatar-64.png");
    driver->stage().addChild(item);
    item->validate();
    auto* clear = dynamic_cast<const Quad*>(item->backgroundSkin().get());
    // The cast already settles the matter: had the picture rule applied, the background would not
    // be this plain black Quad with alpha 0.
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->color(), 0x000000u) << "the theme's clear backdrop";
    EXPECT_EQ(clear->alpha(), 0);
    EXPECT_EQ(item->explicitWidth(), 127);
    EXPECT_EQ(item->explicitHeight(), 78);
}

TEST_F(ThemeLooks, AMissingTextureShowsAPlaceholderAndIsLoggedOnce) {
    auto a = styled<LayoutGroup>("Main/no-such-picture.png");
    // A second group asks for the same missing path, so a log entry per request would make the
    // count below 2.
    auto b = styled<LayoutGroup>("Main/no-such-picture.png");
    ASSERT_NE(a->backgroundSkin(), nullptr) << "shown, not thrown";
    int lines = 0;
    for (const auto& l : logLines)
        lines += l.find("Texture not found: Main/no-such-picture.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // A placeholder of a nine-slice name keeps the size its suffix implies, so layouts hold.
    auto plate = theme->imageFromTexture().getTexture("General/no-btn-39-0-2x78.png");
    // The tolerance leaves room for rounding to whole pixels, while a placeholder of some fixed
    // size would still fail.
    EXPECT_NEAR(plate->width(), 40, 0.7);
    EXPECT_NEAR(plate->height(), 39, 0.7);
}

TEST_F(ThemeLooks, ProgressBarsAndScrollContainers) {
    auto achNo = styled<ProgressBar>(ProgressBarStyleName::ACH_PROGRESS_NO);
    // The fill exists but is fully transparent, so it stays invisible at any value without the bar
    // having to handle a missing skin.
    ASSERT_NE(achNo->fillSkin(), nullptr);
    EXPECT_EQ(achNo->fillSkin()->alpha(), 0) << "no fill whatever the value";
    auto armor = styled<ProgressBar>(ProgressBarStyleName::ARMOR_CONDITION_GOOD);
    EXPECT_EQ(textureOf(armor->fillSkin()), atlasTexture("Clothes/Armor/armor-bar-green-2-0-2x8.png"));
    armor->setStyleName(std::string(ProgressBarStyleName::ARMOR_CONDITION_BAD));
    armor->validate();
    // Moving from good to bad must swap the fill on the same bar, since one bar is restyled while
    // it stays on the screen.
    EXPECT_EQ(textureOf(armor->fillSkin()), atlasTexture("Clothes/Armor/armor-bar-red-2-0-2x8.png"));
    auto bar = styled<ProgressBar>("");
    // Without a look of its own, a bar falls back to a flat coloured rectangle as its fill, which
    // needs no texture.
    EXPECT_EQ(dynamic_cast<Quad*>(bar->fillSkin())->color(), 0x00CC00u);
}

} // namespace
} // namespace mrv
