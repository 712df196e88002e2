#include "ControlsFixture.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Quad.hpp"
#include "platform/text/TextField.hpp"
#include "support/AllocationCounter.hpp"

#include <functional>

namespace mrv {
namespace {

/// A control of a fixed measured size, for layouts to place.
class Box : public Control {
public:
    Box(double w, double h)
        : w_(w)
        , h_(h) {}
    int draws = 0;

protected:
    void draw() override {
        ++draws;
        saveMeasurements(w_, h_);
    }

private:
    double w_, h_;
};

std::shared_ptr<Box> box(double w, double h) { return std::make_shared<Box>(w, h); }

Rect rectOf(Control& c) { return {c.x(), c.y(), c.actualWidth(), c.actualHeight()}; }

using ControlBase = ControlsTest;

TEST_F(ControlBase, SizesClampAndValidationIsDeferred) {
    auto b = add(box(50, 20));
    EXPECT_EQ(b->draws, 0);
    ValidationQueue::shared().validateAll();
    EXPECT_EQ(b->draws, 1);
    EXPECT_EQ(b->actualWidth(), 50);
    b->setMinWidth(80);
    b->setMaxHeight(10);
    EXPECT_EQ(b->actualWidth(), 50); // not yet: invalidated, drawn before the next frame
    b->validate();                   // now
    EXPECT_EQ(b->actualWidth(), 80);
    EXPECT_EQ(b->actualHeight(), 10);
    b->setSize(30, 40);
    b->validate();
    EXPECT_EQ(rectOf(*b), (Rect{0, 0, 30, 40}));
    int before = b->draws;
    ValidationQueue::shared().validateAll();
    EXPECT_EQ(b->draws, before); // nothing changed, nothing drawn
}

TEST_F(ControlBase, ControlsThatNothingShowsOrMeasuresDrawOnceWhenShown) {
    // A hidden layer of the stage, and in a shown one a hidden screen of explicit size: what they hold waits.
    auto layer = add(std::make_shared<LayoutGroup>());
    auto inLayer = box(10, 10);
    layer->addChild(inLayer);
    auto shelf = std::make_shared<LayoutGroup>();
    layer->addChild(shelf);
    auto shownLayer = add(std::make_shared<LayoutGroup>());
    auto screen = std::make_shared<LayoutGroup>();
    screen->setSize(200, 100);
    shownLayer->addChild(screen);
    auto inScreen = box(10, 10);
    screen->addChild(inScreen);
    // A hidden group that its shown parent measures by its content: what it holds draws at once.
    auto column = std::make_shared<LayoutGroup>();
    column->setLayout(std::make_shared<VerticalLayout>());
    shownLayer->addChild(column);
    auto folded = std::make_shared<LayoutGroup>();
    column->addChild(folded);
    auto inFolded = box(30, 40);
    folded->addChild(inFolded);
    // A hidden control is drawn itself, for the layout around it.
    auto hiddenItself = box(5, 5);
    column->addChild(hiddenItself);
    frames(1);

    layer->setVisible(false);
    screen->setVisible(false);
    folded->setVisible(false);
    hiddenItself->setVisible(false);
    const int layerDraws = inLayer->draws, screenDraws = inScreen->draws, hiddenDraws = hiddenItself->draws;
    for (int i = 0; i < 3; ++i) {
        inLayer->setMinWidth(20 + i);
        inScreen->setMinWidth(20 + i);
        inFolded->setMinWidth(50 + i);
        hiddenItself->setMinWidth(7 + i);
        frames(1);
    }
    EXPECT_EQ(inLayer->draws, layerDraws);
    EXPECT_EQ(inScreen->draws, screenDraws);
    EXPECT_EQ(inLayer->actualWidth(), 10);
    EXPECT_EQ(inFolded->actualWidth(), 52);
    EXPECT_EQ(column->actualWidth(), 52);
    EXPECT_EQ(hiddenItself->draws, hiddenDraws + 3);
    EXPECT_EQ(hiddenItself->actualWidth(), 9);

    // Shown again, each draws at once, once, with everything that changed meanwhile.
    layer->setVisible(true);
    screen->setVisible(true);
    EXPECT_EQ(inLayer->draws, layerDraws + 1);
    EXPECT_EQ(inLayer->actualWidth(), 22);
    EXPECT_EQ(inScreen->draws, screenDraws + 1);
    EXPECT_EQ(inScreen->actualWidth(), 22);
    EXPECT_EQ(layer->actualWidth(), 22); // and its layer measured it

    // A waiting control taken out of its hidden layer into a shown one draws in the next frame.
    layer->setVisible(false);
    inLayer->setMinWidth(60);
    frames(1);
    EXPECT_EQ(inLayer->actualWidth(), 22);
    layer->removeChild(inLayer.get());
    shownLayer->addChild(inLayer);
    frames(0);
    EXPECT_EQ(inLayer->actualWidth(), 60);
    // A control added inside a hidden layer waits for it as well.
    auto later = box(8, 8);
    shelf->addChild(later);
    frames(1);
    EXPECT_EQ(later->draws, 0);
    layer->setVisible(true);
    EXPECT_EQ(later->draws, 1);
}

TEST_F(ControlBase, ThemeFindsTheNearestClassAndReappliesOnRename) {
    Theme theme;
    Theme::setCurrent(&theme);
    int defaults = 0;
    theme.provider("Control").setDefault([&](Control&) { ++defaults; });
    theme.provider("Label").set("TITLE", [](Control& c) { static_cast<Label&>(c).setPadding(Padding::all(7)); });
    theme.provider("Label").set("LOCKED", [](Control& c) { c.setEnabled(false); });
    theme.provider("Label").set("OPEN", [](Control& c) { c.setEnabled(true); });

    auto label = add(std::make_shared<Label>("x"));
    label->setStyleName("TITLE");
    label->validate();
    EXPECT_EQ(label->padding().left, 7);
    EXPECT_EQ(defaults, 0); // a named look is applied alone
    label->setStyleName("LOCKED");
    label->validate();
    EXPECT_FALSE(label->enabled());
    label->setStyleName("OPEN");
    label->validate();
    EXPECT_TRUE(label->enabled());
    // Text opacity does not carry over from one look to the next; other settings do.
    theme.provider("Label").set("DIM", [](Control& c) { static_cast<Label&>(c).setTextAlpha(0.2); });
    label->setStyleName("DIM");
    label->validate();
    EXPECT_DOUBLE_EQ(label->textAlpha(), 0.2);
    label->setStyleName("OPEN");
    label->validate();
    EXPECT_DOUBLE_EQ(label->textAlpha(), 1);
    // A look may give the label a renderer of its own opacity, one renderer per label.
    theme.provider("Label").set("FADED", [](Control& c) {
        auto renderer = std::make_shared<TextField>();
        renderer->setAlpha(0.9);
        static_cast<Label&>(c).setTextRendererFactory([renderer] { return renderer; });
    });
    auto other = add(std::make_shared<Label>("y"));
    for (auto* l : {label.get(), other.get()}) {
        l->setStyleName("FADED");
        l->validate();
        EXPECT_DOUBLE_EQ(l->textField().alpha(), 0.9);
    }
    EXPECT_NE(&label->textField(), &other->textField());
    EXPECT_EQ(label->padding().left, 7);
    // A name the label class lacks falls back to the nearest default, here the base class's.
    label->setStyleName("UNKNOWN");
    label->validate();
    EXPECT_EQ(defaults, 1);
}

TEST_F(ControlBase, AnchorLayoutPlacesEdgesCentresAndPercentages) {
    auto group = add(std::make_shared<LayoutGroup>());
    group->setLayout(std::make_shared<AnchorLayout>());
    group->setSize(400, 200);
    auto fill = box(10, 10), corner = box(30, 20), centre = box(40, 40), below = box(50, 10), half = box(10, 10);
    auto anchor = [](std::shared_ptr<Box> b, auto set) {
        auto d = std::make_shared<AnchorLayoutData>();
        set(*d);
        b->setLayoutData(d);
        return b;
    };
    group->addChild(anchor(fill, [](AnchorLayoutData& d) { d.left = d.right = d.top = d.bottom = 5; }));
    group->addChild(anchor(corner, [](AnchorLayoutData& d) {
        d.right = -10;
        d.bottom = 0;
    }));
    group->addChild(anchor(centre, [](AnchorLayoutData& d) {
        d.horizontalCenter = 10;
        d.verticalCenter = 0;
    }));
    group->addChild(anchor(below, [&](AnchorLayoutData& d) {
        d.topAnchor = centre.get();
        d.top = 4;
        d.left = 0;
    }));
    group->addChild(anchor(half, [](AnchorLayoutData& d) {
        d.percentWidth = 25;
        d.percentHeight = 60;
    }));
    group->validate();
    EXPECT_EQ(rectOf(*fill), (Rect{5, 5, 390, 190}));
    EXPECT_EQ(rectOf(*corner), (Rect{380, 180, 30, 20})); // negative offset: past the edge
    EXPECT_EQ(rectOf(*centre), (Rect{190, 80, 40, 40}));
    EXPECT_EQ(rectOf(*below), (Rect{0, 124, 50, 10}));
    EXPECT_EQ(rectOf(*half), (Rect{0, 0, 100, 120}));

    // Anchored to a sibling that leaves the layout: the anchor collapses to the sibling's own.
    centre->setIncludeInLayout(false);
    group->validate();
    EXPECT_EQ(below->y(), 4);
}

TEST_F(ControlBase, AnchorChainCollapsesAndGroupMeasuresItsChildren) {
    auto group = add(std::make_shared<LayoutGroup>());
    group->setLayout(std::make_shared<AnchorLayout>());
    auto a = box(100, 20), b = box(80, 30), c = box(60, 10);
    auto da = std::make_shared<AnchorLayoutData>();
    da->top = 0;
    auto db = std::make_shared<AnchorLayoutData>();
    db->topAnchor = a.get();
    db->top = 10;
    auto dc = std::make_shared<AnchorLayoutData>();
    dc->topAnchor = b.get();
    dc->top = 10;
    dc->right = 0;
    a->setLayoutData(da);
    b->setLayoutData(db);
    c->setLayoutData(dc);
    group->addChild(c); // out of order: anchors decide the order
    group->addChild(b);
    group->addChild(a);
    group->validate();
    EXPECT_EQ(b->y(), 30);
    EXPECT_EQ(c->y(), 70);
    EXPECT_EQ(group->actualWidth(), 100);
    EXPECT_EQ(group->actualHeight(), 80);
    EXPECT_EQ(c->x(), 40); // right edge of the measured group
    b->setIncludeInLayout(false);
    group->validate();
    EXPECT_EQ(c->y(), 30); // A's bottom + C's own offset: no double gap
    EXPECT_EQ(group->actualHeight(), 40);
    // Tweening a data field and calling changed() moves the item.
    dc->top = 20;
    dc->changed();
    group->validate();
    EXPECT_EQ(c->y(), 40);
}

TEST_F(ControlBase, AGroupShrinksToItsContentAgainOverTheBackgroundItStretched) {
    auto group = add(std::make_shared<LayoutGroup>());
    group->setLayout(std::make_shared<AnchorLayout>());
    group->setBackgroundSkin(std::make_shared<Quad>(40, 20));
    auto big = box(100, 80);
    group->addChild(big);
    group->validate();
    EXPECT_EQ(rectOf(*group), (Rect{0, 0, 100, 80}));
    // The picture was stretched to 100 by 80; the smaller content is measured against its own 40 by 20.
    group->removeChild(big.get());
    group->addChild(box(30, 10));
    group->validate();
    EXPECT_EQ(rectOf(*group), (Rect{0, 0, 40, 20}));
    group->addChild(box(60, 50));
    group->validate();
    EXPECT_EQ(rectOf(*group), (Rect{0, 0, 60, 50}));
}

TEST_F(ControlBase, AButtonShrinksToItsContentAgainOverTheSkinItStretched) {
    auto button = add(std::make_shared<Button>());
    button->setSkin(std::make_shared<Quad>(40, 20));
    button->setIcon(box(100, 30));
    button->validate();
    EXPECT_EQ(rectOf(*button), (Rect{0, 0, 100, 30}));
    // The skin was stretched to 100 by 30; the smaller icon is measured against its own 40 by 20.
    button->setIcon(box(30, 10));
    button->validate();
    EXPECT_EQ(rectOf(*button), (Rect{0, 0, 40, 20}));
}

TEST_F(ControlBase, LinearLayoutsShareGapsPaddingAndPercentages) {
    struct Case {
        const char* name;
        double gap;
        Padding padding;
        Align main, cross;
        bool distribute;
        std::vector<double> xs, widths;
        std::vector<double> ys, heights;
    };
    const Case cases[] = {
        {"start",
         10,
         {0, 0, 0, 5},
         Align::Start,
         Align::Start,
         false,
         {5, 65, 115},
         {50, 40, 30},
         {0, 0, 0},
         {20, 30, 10}},
        {"negative gap and padding",
         -5,
         {-2, 0, 0, -3},
         Align::Start,
         Align::Center,
         false,
         {-3, 42, 77},
         {50, 40, 30},
         {39, 34, 44},
         {20, 30, 10}},
        {"end", 0, {}, Align::End, Align::End, false, {180, 230, 270}, {50, 40, 30}, {80, 70, 90}, {20, 30, 10}},
        {"justify spreads",
         0,
         {},
         Align::Justify,
         Align::Justify,
         false,
         {0, 140, 270},
         {50, 40, 30},
         {0, 0, 0},
         {100, 100, 100}},
        {"equal shares", 6, {}, Align::Start, Align::Start, true, {0, 102, 204}, {96, 96, 96}, {0, 0, 0}, {20, 30, 10}},
    };
    for (const Case& c : cases) {
        auto group = add(std::make_shared<LayoutGroup>());
        auto layout = std::make_shared<HorizontalLayout>();
        layout->gap = c.gap;
        layout->padding = c.padding;
        layout->mainAlign = c.main;
        layout->crossAlign = c.cross;
        layout->distribute = c.distribute;
        group->setLayout(layout);
        group->setSize(300, 100);
        std::vector<std::shared_ptr<Box>> items{box(50, 20), box(40, 30), box(30, 10)};
        for (auto& i : items)
            group->addChild(i);
        group->validate();
        for (std::size_t k = 0; k < items.size(); ++k) {
            EXPECT_DOUBLE_EQ(items[k]->x(), c.xs[k]) << c.name << " item " << k;
            EXPECT_DOUBLE_EQ(items[k]->actualWidth(), c.widths[k]) << c.name << " item " << k;
            EXPECT_DOUBLE_EQ(items[k]->y(), c.ys[k]) << c.name << " item " << k;
            EXPECT_DOUBLE_EQ(items[k]->actualHeight(), c.heights[k]) << c.name << " item " << k;
        }
    }
}

TEST_F(ControlBase, PercentOfRemainingSpaceAndScaleCount) {
    auto group = add(std::make_shared<LayoutGroup>());
    auto layout = std::make_shared<VerticalLayout>();
    layout->gap = 10;
    group->setLayout(layout);
    group->setSize(100, 200);
    auto fixed = box(20, 40), grow = box(20, 0), rest = box(20, 0), scaled = box(20, 10);
    auto pct = [](double p) {
        auto d = std::make_shared<LinearLayoutData>();
        d->percentHeight = p;
        d->percentWidth = 50;
        return d;
    };
    grow->setLayoutData(pct(75));
    rest->setLayoutData(pct(25));
    scaled->setScale(2); // takes twice the room
    for (auto& i : {fixed, grow, rest, scaled})
        group->addChild(i);
    group->validate();
    // 200 - 40 - 20 (scaled) - 3 gaps = 110 left: 82.5 and 27.5.
    EXPECT_DOUBLE_EQ(grow->actualHeight(), 82.5);
    EXPECT_DOUBLE_EQ(rest->actualHeight(), 27.5);
    EXPECT_DOUBLE_EQ(grow->actualWidth(), 50);
    EXPECT_DOUBLE_EQ(scaled->y(), 40 + 10 + 82.5 + 10 + 27.5 + 10);
    // Hidden still takes room; out of the layout does not.
    fixed->setVisible(false);
    group->validate();
    EXPECT_DOUBLE_EQ(grow->y(), 50);
    fixed->setIncludeInLayout(false);
    group->validate();
    EXPECT_DOUBLE_EQ(grow->y(), 0);
}

TEST_F(ControlBase, TilesPagesAndFlowRows) {
    // Columns of four, top to bottom then left to right, sharing the width as four columns.
    auto tiles = add(std::make_shared<LayoutGroup>());
    auto columns = std::make_shared<TiledColumnsLayout>();
    columns->horizontalGap = columns->verticalGap = 2;
    columns->padding = {0, 4, 4, 5};
    tiles->setLayout(columns);
    tiles->setExplicitWidth(409);
    std::vector<std::shared_ptr<Box>> items;
    for (int i = 0; i < 6; ++i)
        items.push_back(box(10, 20));
    for (auto& i : items)
        tiles->addChild(i);
    tiles->validate();
    EXPECT_DOUBLE_EQ(items[0]->actualWidth(), 98.5);
    EXPECT_EQ(rectOf(*items[3]).y, 66);
    EXPECT_DOUBLE_EQ(items[4]->x(), 5 + 98.5 + 2);
    EXPECT_EQ(items[4]->y(), 0);
    EXPECT_EQ(tiles->actualHeight(), 4 * 20 + 3 * 2 + 4);

    // A paged row: one 200-wide tile per 200-wide page.
    PagedTileRowLayout paged;
    std::vector<std::shared_ptr<Box>> guns{box(200, 48), box(200, 48), box(200, 48)};
    std::vector<DisplayObject*> raw{guns[0].get(), guns[1].get(), guns[2].get()};
    for (auto& g : guns)
        g->validate();
    Point content = paged.layout(raw, {std::nullopt, 48, 200, 48});
    EXPECT_EQ(guns[2]->x(), 400);
    EXPECT_EQ(content.x, 600);

    // Flow: centred rows that wrap.
    FlowLayout flow;
    flow.horizontalGap = 10;
    flow.verticalGap = 5;
    std::vector<std::shared_ptr<Box>> cards{box(60, 30), box(60, 30), box(60, 30), box(60, 40)};
    std::vector<DisplayObject*> craw;
    for (auto& c : cards) {
        c->validate();
        craw.push_back(c.get());
    }
    Point size = flow.layout(craw, {150, std::nullopt});
    EXPECT_EQ(cards[0]->x(), 10); // (150 - 130) / 2
    EXPECT_EQ(cards[2]->y(), 35);
    EXPECT_EQ(cards[2]->x(), 10);
    EXPECT_EQ(size.y, 30 + 5 + 40);
}

TEST_F(ControlBase, LabelWrapsWithinItsMaximumAndPadsBothWays) {
    auto label = add(std::make_shared<Label>("A few words that need more than one line"));
    label->setFormat(font(12));
    label->setWordWrap(true);
    label->setMaxWidth(100);
    label->setPadding({4, -2, 4, -2});
    label->validate();
    EXPECT_LE(label->actualWidth(), 100);
    EXPECT_GT(label->textField().lineCount(), 1);
    EXPECT_NEAR(label->actualHeight(), label->textField().textHeight() + 8, 0.01);
    EXPECT_EQ(label->textField().x(), -2);

    // A single line too long ends in an ellipsis; a background larger than the text sets the size.
    auto one = add(std::make_shared<Label>("Nickname that is much too long"));
    one->setFormat(font(12));
    one->setSize(60, 20);
    one->setBackgroundSkin(std::make_shared<Quad>(10, 10));
    one->validate();
    EXPECT_TRUE(one->textField().truncated());
    auto small = add(std::make_shared<Label>("ok"));
    small->setFormat(font(12));
    small->setBackgroundSkin(std::make_shared<Quad>(80, 40));
    small->validate();
    EXPECT_EQ(small->actualWidth(), 80);
    EXPECT_EQ(small->actualHeight(), 40);
}

TEST_F(ControlBase, TextControlsMeasureAgainWhenTheStagesScaleChanges) {
    // Text is laid out at device pixels, so its width in points follows the stage's pixels per point: a label or a
    // button measured at one scale measures again at the next, on the stage or off it while the scale changed.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Control>()> make;
        bool offStageMeanwhile;
    };
    const auto label = [this] {
        auto l = std::make_shared<Label>("MISSIONS AND THE SHIP");
        l->setFormat(font(20));
        return std::shared_ptr<Control>(l);
    };
    const auto button = [this] {
        auto b = std::make_shared<Button>("MISSIONS AND THE SHIP");
        b->textStyle().format = font(20);
        b->setPadding(Padding::all(6));
        return std::shared_ptr<Control>(b);
    };
    const Case cases[] = {{"label", label, false},
                          {"button", button, false},
                          {"label off the stage", label, true},
                          {"button off the stage", button, true}};
    const auto widthAt = [&](const Case& c, double scale) {
        stage->resize(640, 360, scale);
        auto fresh = add(c.make());
        fresh->validate();
        const double width = fresh->actualWidth();
        fresh->removeFromParent(true);
        return width;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double small = widthAt(c, 1.0), large = widthAt(c, 1.3889);
        ASSERT_NE(small, large) << "the text's width does not depend on the scale here";
        stage->resize(640, 360, 1.0);
        auto control = add(c.make());
        frames(1);
        ASSERT_EQ(control->actualWidth(), small);
        if (c.offStageMeanwhile) control->removeFromParent();
        stage->resize(640, 360, 1.3889);
        if (c.offStageMeanwhile) stage->addChild(control);
        frames(1);
        EXPECT_EQ(control->actualWidth(), large);
        stage->resize(640, 360, 1.0);
        frames(1);
        EXPECT_EQ(control->actualWidth(), small);
        control->removeFromParent(true);
    }
}

TEST_F(ControlBase, ALabelDrawsInOneBatch) {
    auto label = add(std::make_shared<Label>("Съешь же ещё этих мягких французских булок, да выпей чаю"));
    label->setFormat(font(14));
    label->setWordWrap(true);
    label->setExplicitWidth(200);
    ValidationQueue::shared().validateAll();
    NullPainter painter;
    painter.renderStage(*stage);
    EXPECT_EQ(painter.drawCalls(), 1);
    EXPECT_GT(painter.vertexCount(), 4u * 40);
}

TEST_F(ControlBase, AnUnchangedFrameOfControlsAllocatesNothing) {
    auto group = add(std::make_shared<LayoutGroup>());
    auto layout = std::make_shared<VerticalLayout>();
    layout->gap = 4;
    group->setLayout(layout);
    group->setBackgroundSkin(std::make_shared<Quad>(10, 10, 0x163E7A));
    for (const char* text : {"Счёт 1250", "Kills 7", "Łódź"}) {
        auto label = std::make_shared<Label>(text);
        label->setFormat(font(12));
        group->addChild(label);
    }
    NullPainter painter;
    frames(2);
    painter.renderStage(*stage);
    test::AllocationCounter counter;
    for (int i = 0; i < 3; ++i) {
        frames(1);
        painter.renderStage(*stage);
    }
    EXPECT_EQ(counter.count(), 0);
}

} // namespace
} // namespace mrv
