// Pictures of every control and layout, with Latin and Cyrillic text, drawn with offscreen GL into
// <build>/pictures for people to look at. Each picture also checks that something was drawn.

#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/PageIndicator.hpp"
#include "platform/controls/PickerList.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/controls/ToggleSwitch.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/SlicedImage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Utf8.hpp"
#include "support/PlatformDriver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace mrv {
namespace {

constexpr std::uint32_t deepBlue = 0x0B2A5B, accent = 0x0A8FF9, coins = 0xFFBC09, cash = 0x74C600;

/// A rounded rectangle picture, 24 points square, for nine-slice skins (radius in points).
std::shared_ptr<Texture> roundedTexture(std::uint32_t rgb, double radius, double alpha = 1) {
    // 36 pixels at 1.5 pixels per point make the 24-point square; panel() cuts it by points, so
    // the two numbers belong together.
    const double scale = 1.5;
    const int size = 36;
    PixelImage img(size, size);
    const double r = radius * scale;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The clamp gives the nearest point of the square inset by r, so d is 0 inside it and
            // grows straight towards the sides and in arcs round the corners. Radius 6 makes r 9:
            // pixel (0, 0) has its centre at 0.5, the clamp gives 9 on both axes and d is about
            // 12. std::clamp needs r <= size - r, so the radius may be 12 points at most.
            double cx = std::clamp(x + 0.5, r, size - r), cy = std::clamp(y + 0.5, r, size - r);
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            auto* p = img.at(x, y);
            p[0] = (rgb >> 16) & 255;
            p[1] = (rgb >> 8) & 255;
            p[2] = rgb & 255;
            // Coverage falls from 1 to 0 within one pixel of distance, which smooths the curve.
            // With r at 9 the corner pixel gets 9 - 12 + 0.5, clamped to 0, while a border pixel
            // halfway along a side has d = 8.5 and gets 1.
            p[3] = static_cast<std::uint8_t>(std::clamp(r - d + 0.5, 0.0, 1.0) * 255 * alpha);
        }
    return Texture::fromPixels(std::move(img), scale);
}

// Cuts the 24-point picture into thirds of 8 points, so a radius up to 8 keeps its curve inside
// the corner pieces. Each call builds a new texture and image, so no two skins share a display
// object.
std::shared_ptr<NineSliceImage> panel(std::uint32_t rgb, double radius = 6, double alpha = 1) {
    return std::make_shared<NineSliceImage>(roundedTexture(rgb, radius, alpha), Rect{8, 8, 8, 8});
}

TextFormat font(const char* face, double size, std::uint32_t color, HAlign h = HAlign::Left) {
    TextFormat f;
    f.font = face;
    f.size = size;
    f.color = color;
    f.horizontalAlign = h;
    f.verticalAlign = VAlign::Center;
    return f;
}

std::shared_ptr<Label> label(std::string text, TextFormat f) {
    auto l = std::make_shared<Label>(std::move(text));
    l->setFormat(f);
    return l;
}

// The skin without a state is the normal look, and the other two serve the pressed and disabled
// states. Padding runs top, right, bottom, left: 6 points above and below the text, 14 at its
// sides.
std::shared_ptr<Button> pill(std::string text, std::uint32_t color, std::uint32_t pressedColor) {
    auto b = std::make_shared<Button>(std::move(text));
    b->textStyle().format = font("Futura PT Cond Extra Bold", 13, 0xFFFFFF, HAlign::Center);
    b->setSkin(panel(color, 8));
    b->setSkin(panel(pressedColor, 8), ButtonState::Down);
    b->setSkin(panel(0x8A94A6, 8), ButtonState::Disabled);
    b->setPadding({6, 14, 6, 14});
    b->setScaleWhenDown(0.9);
    return b;
}

/// A bitmap font made here from vector digits, coloured gold to orange from top to bottom.
std::shared_ptr<BitmapFont> goldDigits() {
    // The loop fills the page picture and the XML that describes it side by side, so both use one
    // pen position for a glyph. The picture reaches the font straight from memory, as the texture
    // of page 0.
    auto& engine = TextEngine::shared();
    auto& fonts = engine.fonts();
    auto face = fonts.resolve("Futura PT Cond Extra Bold", {}).face;
    const std::u32string chars = U"0123456789+-";
    const double px = 48;
    PixelImage page(512, 64);
    std::string xml = R"(<bitmapFont name="gold" size="48" lineHeight="56" base="46" pageWidth="512" pageHeight="64">)"
                      R"(<page file="gold.png"/>)";
    int pen = 1;
    auto metrics = fonts.metrics(face, px);
    for (char32_t c : chars) {
        auto g = fonts.rasterize(face, fonts.glyphIndex(face, c), px, {});
        if (!g) continue;
        // The glyph's first row when the baseline lies at the rounded ascender: with an ascender
        // of 46 and a glyph that rises 34 above the baseline, row 12. The vertical offset is thus
        // part of the page, and the XML can give y 0 and height 64 for each character.
        int top = static_cast<int>(std::round(metrics.ascender)) - g->top;
        for (int y = 0; y < g->height; ++y)
            for (int x = 0; x < g->width; ++x) {
                // Rows outside the page fold onto its first or last row. Columns are not clamped,
                // so more characters or a larger px may need a wider page, here and in the XML
                // header.
                auto* p = page.at(pen + x, std::clamp(top + y, 0, 63));
                // The shade follows the row of the page, not of the glyph, so a minus matches the
                // digits beside it. Green is 220 at row 0, 165 at row 28 and 110 at row 56; even
                // row 63 gives 96, so the casts stay in range.
                double t = static_cast<double>(top + y) / 56.0;
                p[0] = 255;
                p[1] = static_cast<std::uint8_t>(220 - 110 * t);
                p[2] = static_cast<std::uint8_t>(40 - 30 * t);
                p[3] = g->pixels[static_cast<std::size_t>(y * g->width + x)];
            }
        double adv = fonts.advance(face, c, px, {});
        xml += "<glyph code=\"" + std::to_string(static_cast<int>(c)) + "\" x=\"" + std::to_string(pen) +
               "\" y=\"0\" width=\"" + std::to_string(g->width + g->left) + "\" height=\"64\" advance=\"" +
               std::to_string(adv) + "\"/>";
        // The spare columns matter because the font is drawn at 12, 18 and 40 instead of its own
        // 48, and scaled sampling can reach past a glyph's edge.
        pen += g->width + g->left + 2;
    }
    // A space has nothing to rasterize, but a text of two numbers needs its advance.
    xml += R"(<glyph char=" " x="0" y="0" width="0" height="0" advance="12"/></bitmapFont>)";
    auto parsed = BitmapFont::parse(xml, "gold.xml");
    if (!parsed) return nullptr;
    auto font = std::make_shared<BitmapFont>(*parsed);
    font->setPageTexture(0, Texture::fromPixels(std::move(page), 1.0));
    return font;
}

class ControlsPicture : public ::testing::Test {
protected:
    void SetUp() override {
        test::PlatformDriver::Options o;
        o.gl = true;
        driver = std::make_unique<test::PlatformDriver>(o);
        // A skip here keeps the test body from running, but TearDown() still runs while root is
        // null, so nothing there may rely on root.
        if (!driver->hasGl()) GTEST_SKIP() << "no offscreen GL ES 3 context here";
        auto& fonts = TextEngine::shared().fonts();
        if (!fonts.isRegistered("Futura PT Medium")) registerGameFaces(fonts);
        setUiClock(&driver->clock());
        driver->stage().setColor(deepBlue);
        root = std::make_shared<LayoutGroup>();
        root->setSizeToStage(true);
        driver->stage().addChild(root);
    }
    // Runs before the driver is destroyed: the clock pointer is cleared while the clock exists,
    // and the textures go while their GL context does. The pop-up manager outlives the test, so it
    // must let go of a layer on this stage.
    void TearDown() override {
        setUiClock(nullptr);
        PopUpManager::shared().setRoot(nullptr);
        if (driver) driver->stage().removeChildren(true);
        // The next test draws with another GL context.
        TextField::releasePageTextures();
    }
    // Frames come first, so that pending layout is done before the picture is read. A failed save
    // ends shoot() but not the test that called it. One flat colour packs into far fewer than
    // 10000 bytes as PNG, which is how the size tells that something was drawn.
    void shoot(const std::string& name) {
        driver->frames(3);
        auto path = test::PlatformDriver::picturesFolder() / name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(driver->savePng(path));
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << name;
    }
    // Root and card have no layout, so positions are plain coordinates, the card's in root and the
    // children's in the card. The title takes the top strip, so callers place their contents from
    // y 16 down.
    std::shared_ptr<LayoutGroup> card(double x, double y, double w, double h, const char* title) {
        auto c = std::make_shared<LayoutGroup>();
        c->setBackgroundSkin(panel(0x163E7A, 6));
        c->setSize(w, h);
        c->setPosition(x, y);
        auto t = label(title, font("Futura PT Medium", 8, 0x9FC8FF));
        t->setPosition(6, 3);
        c->addChild(t);
        root->addChild(c);
        return c;
    }
    // Declared before root, so destroyed after it: root lets go of its controls while the stage
    // and the GL context still exist.
    std::unique_ptr<test::PlatformDriver> driver;
    std::shared_ptr<LayoutGroup> root;
};

TEST_F(ControlsPicture, Text) {
    auto column = std::make_shared<LayoutGroup>();
    auto v = std::make_shared<VerticalLayout>();
    v->gap = 2;
    v->padding = Padding::all(8);
    column->setLayout(v);
    root->addChild(column);
    const char* faces[] = {"Futura PT Book",        "Futura PT Medium",          "Futura PT Bold",
                           "Futura PT Cond Medium", "Futura PT Cond Extra Bold", "Futura PT Book Italic"};
    for (const char* face : faces) {
        auto l = label(std::string(face) + ": Zażółć gęślą jaźń · Съешь же ещё булок · 0123", font(face, 12, 0xFFFFFF));
        column->addChild(l);
    }
    auto markup = label("Markup: <b>bold</b>, <i>italic</i>, <font color=\"#FFBC09\">coins</font> and "
                        "<font color=\"#74C600\"><b>cash</b></font>; <b>Жирный</b> <i>курсив</i>",
                        font("Futura PT Book", 12, 0xFFFFFF));
    // Tags are read as formatting because of this call. The next label goes without it, so its
    // tags and its entity stay visible as typed.
    markup->setMarkup(true);
    column->addChild(markup);
    auto literal = label("Literal: <b>not bold</b> &amp; shown as typed", font("_sans", 11, 0xDDDDDD));
    column->addChild(literal);
    TextEngine::shared().fonts().registerInstalled("Geometric", "League Spartan:style=Bold");
    auto fallback = label("A face without Cyrillic, glyph by glyph: Geo Жук Ёж 42", font("Geometric", 11, 0xFFFFFF));
    column->addChild(fallback);
    auto device = label("Device font list: Source Sans Pro,Helvetica,_sans — Привет",
                        font("Source Sans Pro,Helvetica,_sans", 11, 0xFFFFFF));
    column->addChild(device);
    for (double size : {6.0, 8.5, 14.4, 24.0}) {
        // std::to_string writes six decimals and four characters of that are kept: 6.000000
        // becomes 6.00 and 14.400000 becomes 14.4.
        auto l =
            label("Size " + std::to_string(size).substr(0, 4) + " pt Размер", font("Futura PT Medium", size, 0xFFFFFF));
        column->addChild(l);
    }

    // Wrap and alignment, ellipsis, upper case.
    auto box = card(400, 8, 230, 200, "WRAP, ALIGN, ELLIPSIS");
    const HAlign aligns[] = {HAlign::Left, HAlign::Center, HAlign::Right};
    for (int i = 0; i < 3; ++i) {
        auto l = label("Текст переносится по словам: a text that wraps within its width, aligned",
                       font("Futura PT Book", 9, 0xFFFFFF, aligns[i]));
        l->setWordWrap(true);
        l->setSize(218, 34);
        l->setBackgroundSkin(panel(0x0B2A5B, 3));
        l->setPosition(6, 16 + i * 38);
        box->addChild(l);
    }
    auto cut = label("A nickname far too long for its plate", font("Futura PT Cond Medium", 11, coins));
    // A fixed width without word wrap makes the text end in an ellipsis; left to measure itself,
    // the label would show it whole.
    cut->setSize(150, 18);
    cut->setPosition(6, 132);
    box->addChild(cut);
    auto upper = label(toUpperUtf8("заглавные łódź straße"), font("Futura PT Bold", 11, cash));
    upper->setPosition(6, 152);
    box->addChild(upper);

    // A bitmap font with its own colours, scaled and unsnapped.
    auto gold = goldDigits();
    ASSERT_TRUE(gold);
    // Has to come before the labels below, which ask for the font by the name in its XML.
    TextEngine::shared().addBitmapFont(gold);
    double y = 215;
    for (double size : {12.0, 18.0, 40.0}) {
        auto l = label("+1250 -30", font("gold", size, 0xFFFFFF));
        l->setPosition(410, y);
        root->addChild(l);
        y += size * 1.2;
    }
    shoot("controls/text.png");
}

TEST_F(ControlsPicture, Controls) {
    // Added to the stage after root, so pop-ups draw above the cards. TearDown() takes the layer
    // away from the manager again.
    auto layer = std::make_shared<Sprite>();
    driver->stage().addChild(layer);
    PopUpManager::shared().setRoot(layer);

    // Buttons: states, icon beside and above, any control as icon.
    auto buttons = card(8, 8, 300, 110, "BUTTONS");
    auto row = std::make_shared<LayoutGroup>();
    auto h = std::make_shared<HorizontalLayout>();
    h->gap = 6;
    h->crossAlign = Align::Center;
    row->setLayout(h);
    row->setPosition(8, 18);
    buttons->addChild(row);
    auto play = pill("ИГРАТЬ", accent, 0x0870C4);
    auto down = pill("PRESSED", accent, 0x0870C4);
    auto off = pill("LOCKED", accent, 0x0870C4);
    off->setEnabled(false);
    row->addChild(play);
    row->addChild(down);
    row->addChild(off);
    auto withIcon = pill("Coins 250", 0x1F5FB0, 0x174A8A);
    withIcon->setIcon(Mesh::circle(7, 7, 7, coins));
    withIcon->setGap(5);
    withIcon->setPosition(8, 62);
    buttons->addChild(withIcon);
    auto above = pill("Чат", 0x1F5FB0, 0x174A8A);
    above->setIcon(Mesh::circle(8, 8, 8, 0xFFFFFF));
    above->setIconPosition(IconPosition::Top);
    above->setGap(2);
    above->setPosition(120, 50);
    buttons->addChild(above);
    auto badgeIcon = label("3", font("Futura PT Bold", 10, 0xFFFFFF, HAlign::Center));
    badgeIcon->setBackgroundSkin(panel(0xFF432F, 7));
    badgeIcon->setSize(16, 16);
    auto badged = pill("Inbox", 0x1F5FB0, 0x174A8A);
    badged->setIcon(badgeIcon);
    badged->setIconPosition(IconPosition::Right);
    badged->setGap(6);
    badged->setPosition(185, 62);
    buttons->addChild(badged);

    // Toggles: a group, a switch on and off.
    auto toggles = card(316, 8, 316, 110, "TOGGLE BUTTONS, GROUP, SWITCH");
    auto tabs = std::make_shared<LayoutGroup>();
    auto th = std::make_shared<HorizontalLayout>();
    th->gap = -2; // tabs overlap their rounded edges
    tabs->setLayout(th);
    tabs->setPosition(8, 18);
    toggles->addChild(tabs);
    // Static, so when the test is repeated in one process the group still holds the buttons of the
    // last run. It is emptied first, and index 2 then counts among these four alone.
    static ToggleGroup group;
    group.removeAllItems();
    for (const char* name : {"Pistol", "Rifle", "Снайпер", "Heavy"}) {
        auto t = std::make_shared<ToggleButton>(name);
        t->textStyle().format = font("Futura PT Cond Medium", 11, 0xFFFFFF, HAlign::Center);
        t->setSkin(panel(0x24508F, 4));
        t->setSkin(panel(accent, 4), std::nullopt, true);
        t->setPadding({5, 10, 5, 10});
        tabs->addChild(t);
        group.addItem(t);
    }
    // Indices start at 0 in the order of adding, so 2 is the third tab. It is set after the loop,
    // once that tab exists.
    group.setSelectedIndex(2);
    // The 24-point thumb has 56 - 24 = 32 points of travel in its track. The caption starts 62
    // points from the switch's left edge, 6 past its right end: at 70 and 172 for the two calls.
    auto makeSwitch = [&](bool on, double x) {
        auto sw = std::make_shared<ToggleSwitch>();
        sw->track().setSkin(panel(0x0B2A5B, 10));
        sw->track().setSkin(panel(cash, 10), std::nullopt, true);
        sw->thumb().setSkin(panel(0xFFFFFF, 10));
        sw->track().setSize(56, 24);
        sw->thumb().setSize(24, 24);
        sw->setSelected(on);
        sw->setPosition(x, 60);
        toggles->addChild(sw);
        auto caption = label(on ? "ON" : "OFF", font("Futura PT Bold", 9, 0xFFFFFF));
        caption->setPosition(x + 62, 66);
        toggles->addChild(caption);
    };
    makeSwitch(false, 8);
    makeSwitch(true, 110);

    // Progress bars and a page indicator.
    auto bars = card(8, 124, 300, 80, "PROGRESS BAR, PAGE INDICATOR");
    for (int i = 0; i < 2; ++i) {
        auto bar = std::make_shared<ProgressBar>();
        bar->setBackgroundSkin(panel(0x0B2A5B, 4));
        bar->setFillSkin(panel(i == 0 ? coins : cash, 4));
        bar->setSize(200, 10);
        // The second bar has a minimum other than 0 to show that the fill counts from there: (160
        // - 100) / (300 - 100) is 0.3, not 160 / 300. The first stands at 0.65.
        bar->setMinimum(i == 0 ? 0 : 100);
        bar->setMaximum(i == 0 ? 1 : 300);
        bar->setValue(i == 0 ? 0.65 : 160);
        bar->setPosition(8, 20 + i * 16);
        bars->addChild(bar);
    }
    auto pages = std::make_shared<PageIndicator>();
    pages->setPageCount(5);
    pages->setSelectedIndex(1);
    pages->setGap(6);
    pages->setNormalSymbolFactory([] { return Mesh::circle(4, 4, 4, 0x6F8FBF); });
    pages->setSelectedSymbolFactory([] { return Mesh::circle(4, 4, 4, 0xFFFFFF); });
    pages->setPosition(8, 60);
    bars->addChild(pages);

    // Text input: focused with text and a prompt while empty.
    std::shared_ptr<TextInput> focusedInput;
    auto inputs = card(316, 124, 316, 80, "TEXT INPUT");
    for (int i = 0; i < 2; ++i) {
        auto in = std::make_shared<TextInput>();
        TextStyle s;
        s.format = font("Futura PT Book", 11, i ? 0x222222 : 0xFFFFFF);
        in->setTextStyle(s);
        in->setPromptFormat(font("Futura PT Book Italic", 11, 0x8899AA));
        in->setBackgroundSkin(panel(i ? 0xFFFFFF : 0x0B2A5B, 3));
        in->setPadding({4, 8, 4, 8});
        in->setSize(300, 22);
        in->setPrompt("Напишите сообщение…");
        in->setPosition(8, 18 + i * 28);
        inputs->addChild(in);
        // Kept for later, as the focus has to come after the touch on the button. The first field
        // is neither focused nor filled, so it shows the prompt.
        if (i == 1) focusedInput = in;
    }

    // A list with a fixed scroll bar and a selected row.
    auto lists = card(8, 210, 200, 142, "LIST");
    auto list = std::make_shared<List>();
    list->setItemRendererFactory([] {
        auto r = std::make_shared<DefaultListItemRenderer>();
        r->textStyle().format = font("Futura PT Medium", 10, 0xFFFFFF);
        r->setHorizontalAlign(Align::Start);
        r->setPadding({0, 8, 0, 8});
        r->setSkin(panel(0x0B2A5B, 3));
        r->setSkin(panel(accent, 3), std::nullopt, true);
        r->setMinHeight(22);
        return r;
    });
    auto items = std::make_shared<ListCollection>();
    const char* players[] = {"Sniper_Wolf", "Гроза_района", "Łukasz", "Player 4", "Боец", "Ninja", "Zed", "Ы"};
    for (const char* p : players)
        items->addItem(std::string(p));
    list->setDataProvider(items);
    auto vl = std::make_shared<VerticalLayout>();
    vl->gap = 2;
    vl->crossAlign = Align::Justify;
    vl->padding.right = 8;
    list->setLayout(vl);
    list->setSize(188, 118);
    list->setSelectedIndex(1);
    list->setFixedScrollBar({.track = panel(0x0B2A5B, 2), .thumb = panel(0xFFFFFF, 2), .width = 4});
    list->setPosition(6, 18);
    lists->addChild(list);
    // Lets the list lay out its rows, so that there is something to scroll over. Eight rows at the
    // 22-point minimum and seven gaps of 2 make 190 in a view of 118, so 20 lies well within the
    // 72 points of travel.
    driver->frames(1);
    list->setVerticalScrollPosition(20);

    // A scroll container of a picture (image loader, cover-cropped), and a picker list that is open.
    auto scroll = card(214, 210, 200, 142, "SCROLL CONTAINER, IMAGE LOADER");
    auto sc = std::make_shared<ScrollContainer>();
    sc->setSize(188, 118);
    sc->setPosition(6, 18);
    auto content = std::make_shared<LayoutGroup>();
    auto cv = std::make_shared<VerticalLayout>();
    cv->gap = 4;
    content->setLayout(cv);
    PixelImage sky(120, 60);
    for (int yy = 0; yy < 60; ++yy)
        for (int xx = 0; xx < 120; ++xx) {
            auto* p = sky.at(xx, yy);
            p[0] = static_cast<std::uint8_t>(40 + xx);
            p[1] = static_cast<std::uint8_t>(120 + yy);
            p[2] = 230;
            p[3] = 255;
            if (std::hypot(xx - 60, yy - 40) < 18) p[0] = 255, p[1] = 200, p[2] = 40;
        }
    auto loader = std::make_shared<ImageLoader>();
    loader->setTexture(Texture::fromPixels(std::move(sky), 1.0));
    // Cover takes the larger of the two ratios, 180 / 120 = 1.5 against 50 / 60. The picture
    // becomes 180 by 90 and 40 points of its height are cut off, with no bars at the sides.
    loader->setScaleMode(ImageLoader::ScaleMode::Cover);
    loader->setSize(180, 50);
    content->addChild(loader);
    auto para = label("Длинный текст в контейнере прокрутки. A long text inside a scroll container that is taller "
                      "than its viewport, so it scrolls by drag, throw and wheel.",
                      font("Futura PT Book", 10, 0xFFFFFF));
    para->setWordWrap(true);
    para->setExplicitWidth(180);
    content->addChild(para);
    sc->addItem(content);
    scroll->addChild(sc);

    auto pickerCard = card(420, 210, 212, 142, "PICKER LIST (OPEN)");
    auto picker = std::make_shared<PickerList>();
    picker->button().textStyle().format = font("Futura PT Medium", 11, 0x222222);
    picker->button().setSkin(panel(0xFFFFFF, 3));
    picker->button().setPadding({4, 10, 4, 10});
    picker->button().setSize(150, 22);
    picker->list().setItemRendererFactory([] {
        auto r = std::make_shared<DefaultListItemRenderer>();
        r->textStyle().format = font("Futura PT Medium", 10, 0x222222);
        r->setSkin(panel(0xE8EEF6, 2));
        r->setSkin(panel(0xBFD9FF, 2), std::nullopt, true);
        r->setMinHeight(20);
        return r;
    });
    picker->list().setSize(150, 84);
    picker->setPosition(8, 20);
    pickerCard->addChild(picker);
    auto servers = std::make_shared<ListCollection>();
    for (const char* s : {"Europe", "Россия", "Polska", "America"})
        servers->addItem(std::string(s));
    picker->setDataProvider(servers);
    // The button gets its place in the row when layout runs, so localToGlobal() needs these frames
    // to give a point that hits it.
    driver->frames(2);
    // The second button held down, then the input focused (the touch would take the focus).
    Point held = down->localToGlobal({10, 10});
    // This touch is not ended until the picture has been taken, which keeps the button in its
    // pressed state.
    driver->stage().touch(0, TouchPhase::Began, held);
    focusedInput->setFocus(true);
    driver->stage().textInput("Hello, мир! ĄĘŁ");
    // Moves the caret one letter back, so the picture shows it inside the text, before the last
    // letter, and not at the end.
    driver->stage().keyDown(keys::Left);
    picker->openList();
    shoot("controls/controls.png");
    driver->stage().touch(0, TouchPhase::Ended, {0, 0});

    // A modal pop-up over a touch-blocking cover, centred.
    picker->closeList();
    // Has to be set before addPopUp(), which needs the cover. The manager is shared by the whole
    // process and TearDown() resets just its root, so the test clears the factory itself at the
    // end.
    PopUpManager::shared().setOverlayFactory([] {
        auto q = std::make_shared<Quad>(1, 1, 0x000000);
        q->setAlpha(0.45);
        return q;
    });
    auto popup = std::make_shared<LayoutGroup>();
    auto pv = std::make_shared<VerticalLayout>();
    pv->padding = Padding::all(14);
    pv->gap = 10;
    pv->crossAlign = Align::Center;
    popup->setLayout(pv);
    popup->setBackgroundSkin(panel(0xFFFFFF, 8));
    popup->addChild(label("Купить оружие?", font("Futura PT Bold", 16, 0x111111)));
    popup->addChild(label("Buy the rifle for 250 coins?", font("Futura PT Book", 11, 0x333333)));
    popup->addChild(pill("OK", accent, 0x0870C4));
    PopUpManager::shared().addPopUp(popup);
    shoot("controls/popup.png");
    PopUpManager::shared().setOverlayFactory(nullptr);
}

TEST_F(ControlsPicture, Layouts) {
    // The size is explicit. Where a caller passes 10 for a side, the layout is to decide that
    // side, by opposite edges, a percentage, justify or a tile column, so the 10 itself should not
    // show.
    auto tile = [](std::string text, std::uint32_t color, double w, double h) {
        auto l = label(std::move(text), font("Futura PT Cond Medium", 10, 0xFFFFFF, HAlign::Center));
        l->setBackgroundSkin(panel(color, 3));
        l->setSize(w, h);
        return l;
    };
    // Anchors: edges, centres, a sibling, a negative offset, percentages.
    auto anchors = card(8, 8, 300, 170, "ANCHOR LAYOUT");
    auto area = std::make_shared<LayoutGroup>();
    area->setLayout(std::make_shared<AnchorLayout>());
    area->setBackgroundSkin(panel(0x0B2A5B, 4));
    area->setSize(284, 140);
    area->setPosition(8, 20);
    anchors->addChild(area);
    // The data is filled in before the label gets it, so no changed() call is needed, as it would
    // be for a field altered later. The label is returned so that a sibling can anchor to it.
    auto anchored = [&](std::shared_ptr<Label> l, auto set) {
        auto d = std::make_shared<AnchorLayoutData>();
        set(*d);
        l->setLayoutData(d);
        area->addChild(l);
        return l;
    };
    auto top = anchored(tile("top 4 · left 4 · right 4", accent, 10, 20),
                        [](AnchorLayoutData& d) { d.top = d.left = d.right = 4; });
    anchored(tile("below top", 0x7B4FD6, 90, 20), [&](AnchorLayoutData& d) {
        // The offset counts from the sibling's bottom edge: the first tile ends at 4 + 20 = 24, so
        // this one starts at 28.
        d.topAnchor = top.get();
        d.top = 4;
        d.left = 4;
    });
    anchored(tile("центр", cash, 60, 30), [](AnchorLayoutData& d) {
        // Centre offsets shift the item from the middle: x is (284 - 60) / 2 = 112 and y is (140 -
        // 30) / 2 + 10 = 65.
        d.horizontalCenter = 0;
        d.verticalCenter = 10;
    });
    anchored(tile("right -6", 0xFF432F, 60, 20), [](AnchorLayoutData& d) {
        // A negative offset pushes the tile past the edge: its left side is at 284 - 60 + 6 = 230,
        // so 6 points stick out of the area.
        d.right = -6;
        d.bottom = 4;
    });
    anchored(tile("25% × 30%", coins, 10, 10), [](AnchorLayoutData& d) {
        d.left = 4;
        d.bottom = 4;
        d.percentWidth = 25;
        d.percentHeight = 30;
    });

    // Horizontal and vertical: gap, padding, alignment, justify, percentages.
    auto lines = card(316, 8, 316, 170, "HORIZONTAL AND VERTICAL LAYOUTS");
    auto hrow = std::make_shared<LayoutGroup>();
    auto hl = std::make_shared<HorizontalLayout>();
    hl->gap = 4;
    hl->padding = Padding::all(4);
    hl->crossAlign = Align::Center;
    hrow->setLayout(hl);
    hrow->setBackgroundSkin(panel(0x0B2A5B, 4));
    hrow->setSize(300, 40);
    hrow->setPosition(8, 20);
    lines->addChild(hrow);
    hrow->addChild(tile("fixed 50", accent, 50, 24));
    auto grow = tile("60% of the rest", 0x7B4FD6, 10, 30);
    auto gd = std::make_shared<LinearLayoutData>();
    // Percentages share what the fixed tile, gaps and padding leave: 300 - 50 - 8 - 8 = 234
    // points, so 60% is 140.4 and the other tile's 40% is 93.6.
    gd->percentWidth = 60;
    grow->setLayoutData(gd);
    hrow->addChild(grow);
    auto rest = tile("40%", cash, 10, 18);
    auto rd = std::make_shared<LinearLayoutData>();
    rd->percentWidth = 40;
    rest->setLayoutData(rd);
    hrow->addChild(rest);
    auto vcol = std::make_shared<LayoutGroup>();
    auto vl = std::make_shared<VerticalLayout>();
    vl->gap = -4; // overlapping rows
    vl->padding = {6, 6, 6, 6};
    // Justify across the column gives each row 140 - 12 = 128 points. In height four rows of 24
    // less three overlaps of 4 make 84, which fits the 88 inside the padding.
    vl->crossAlign = Align::Justify;
    vcol->setLayout(vl);
    vcol->setBackgroundSkin(panel(0x0B2A5B, 4));
    vcol->setSize(140, 100);
    vcol->setPosition(8, 66);
    lines->addChild(vcol);
    for (int i = 0; i < 4; ++i)
        vcol->addChild(tile("justify, gap -4 · " + std::to_string(i), i % 2 ? accent : 0x1F5FB0, 10, 24));
    auto spread = std::make_shared<LayoutGroup>();
    auto sl = std::make_shared<VerticalLayout>();
    // Justify along the column turns spare height into equal gaps: 92 inside the padding less
    // three tiles of 18 leaves 38, so two gaps of 19 put the tiles at 4, 41 and 78.
    sl->mainAlign = Align::Justify;
    sl->crossAlign = Align::Center;
    sl->padding = Padding::all(4);
    spread->setLayout(sl);
    spread->setBackgroundSkin(panel(0x0B2A5B, 4));
    spread->setSize(150, 100);
    spread->setPosition(158, 66);
    lines->addChild(spread);
    for (const char* t : {"spread", "evenly", "по высоте"})
        spread->addChild(tile(t, 0xFF432F, 80, 18));

    // Tiled columns, a paged row in a list, and flow rows.
    auto tiles = card(8, 184, 200, 170, "TILED COLUMNS");
    auto grid = std::make_shared<LayoutGroup>();
    auto tl = std::make_shared<TiledColumnsLayout>();
    tl->horizontalGap = tl->verticalGap = 2;
    // The width is shared as four columns: (190 - 5 - 4 - 3 * 2) / 4 = 43.75 each. Tiles run down
    // a column of four before the next begins, so the four blue ones fill the first and the red
    // ones the second.
    tl->padding = {0, 4, 4, 5};
    grid->setLayout(tl);
    grid->setExplicitWidth(190);
    grid->setPosition(2, 20);
    tiles->addChild(grid);
    const char* nicks[] = {"Blue 1", "Blue 2", "Blue 3", "Синий", "Red 1", "Red 2", "Красный"};
    for (int i = 0; i < 7; ++i)
        grid->addChild(tile(nicks[i], i < 4 ? 0x3695FF : 0xFF432F, 10, 26));

    auto pagedCard = card(214, 184, 200, 170, "PAGED TILE ROW (LIST, PAGE 2 OF 3)");
    auto carousel = std::make_shared<List>();
    carousel->setLayout(std::make_shared<PagedTileRowLayout>());
    carousel->setHorizontalScrollPolicy(ScrollPolicy::On);
    carousel->setVerticalScrollPolicy(ScrollPolicy::Off);
    carousel->setSnapToPages(true);
    carousel->setSize(180, 60);
    carousel->setItemRendererFactory([] {
        auto r = std::make_shared<DefaultListItemRenderer>();
        r->textStyle().format = font("Futura PT Cond Extra Bold", 14, 0xFFFFFF, HAlign::Center);
        r->setSkin(panel(0x24508F, 6));
        // As large as the list itself, so one renderer fills one page and three items make three
        // pages.
        r->setSize(180, 60);
        return r;
    });
    auto guns = std::make_shared<ListCollection>();
    for (const char* g : {"PISTOL", "ВИНТОВКА", "ROCKET"})
        guns->addItem(std::string(g));
    carousel->setDataProvider(guns);
    carousel->setPosition(10, 24);
    pagedCard->addChild(carousel);
    // The pages exist once the list has laid out its items, so the jump to the second one waits
    // for this frame.
    driver->frames(1);
    carousel->scrollToPageIndex(1, 0, 0);
    auto dots = std::make_shared<PageIndicator>();
    // The dots are not tied to the list: count and index are set by hand and must follow its items
    // and the page shown.
    dots->setPageCount(3);
    dots->setSelectedIndex(1);
    dots->setGap(6);
    dots->setNormalSymbolFactory([] { return Mesh::circle(4, 4, 4, 0x6F8FBF); });
    dots->setSelectedSymbolFactory([] { return Mesh::circle(4, 4, 4, 0xFFFFFF); });
    dots->setPosition(80, 92);
    pagedCard->addChild(dots);

    auto flowCard = card(420, 184, 212, 170, "FLOW (CENTRED WRAPPING ROWS)");
    auto flowGroup = std::make_shared<LayoutGroup>();
    auto fl = std::make_shared<FlowLayout>();
    fl->horizontalGap = 4;
    fl->verticalGap = 4;
    flowGroup->setLayout(fl);
    flowGroup->setExplicitWidth(200);
    flowGroup->setPosition(6, 20);
    flowCard->addChild(flowGroup);
    // Widths cycle through 52, 60 and 44. Three tiles and two gaps take 164 of the 200 points and
    // a fourth would need 220, so rows break after three. The last row holds two, 116 wide, and
    // centring starts it at 42 where the full rows start at 18.
    for (int i = 1; i <= 8; ++i)
        flowGroup->addChild(tile("Миссия " + std::to_string(i), 0x1F5FB0, 44 + (i % 3) * 8, 30));
    shoot("controls/layouts.png");
}

TEST_F(ControlsPicture, ShowEffects) {
    // Halfway through an iris and a fade.
    auto make = [&](double x) {
        auto g = std::make_shared<LayoutGroup>();
        g->setBackgroundSkin(panel(0xFFFFFF, 8));
        g->setSize(280, 300);
        g->setPosition(x, 30);
        auto t = label("Show effect · Эффект", font("Futura PT Bold", 16, 0x111111, HAlign::Center));
        t->setSize(280, 300);
        g->addChild(t);
        root->addChild(g);
        return g;
    };
    auto iris = make(20);
    auto fade = make(340);
    // Gives both groups their size and layout before the effects start on them.
    driver->frames(1);
    iris->show(ShowEffect::Iris, 1.0);
    fade->show(ShowEffect::Fade, 1.0);
    driver->advance(0.12);
    // Checked before shoot(), whose frames carry the effects further. The bounds on the fade show
    // that it has begun and not ended, without fixing its exact curve.
    EXPECT_TRUE(iris->isShowing());
    EXPECT_GT(fade->alpha(), 0.2);
    EXPECT_LT(fade->alpha(), 0.95);
    shoot("controls/show-effects.png");
    driver->advance(1.0);
    EXPECT_FALSE(iris->isShowing());
    // A mask left behind would go on clipping the group after the effect has ended.
    EXPECT_EQ(iris->mask(), nullptr);
}

} // namespace
} // namespace mrv
