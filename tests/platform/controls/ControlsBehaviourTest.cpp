/*
 * Drives the UI controls through a stage with simulated touches, keys, wheel turns and frames,
 * then checks layout sizes, selection, scroll positions and events. A test usually puts a control
 * on the stage, runs a frame or calls validate() so that layout has happened, sends input, and
 * compares counters filled by event listeners. Small builders supply buttons, string collections
 * and lists whose sizes are round numbers, so expected positions can be worked out by hand. The
 * pop-up tests share one PopUpManager, whose root they set first and clear at the end. The image
 * test is different in that it also waits in real time for files and a loopback HTTP server.
 */
#include "ControlsFixture.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/PickerList.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/controls/ToggleSwitch.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Quad.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/text/TextField.hpp"
#include "support/LoopbackHttpServer.hpp"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace mrv {
namespace {

using Controls = ControlsTest;

// The button has no label or icon, so the skin alone gives it its size; the tests compute touch
// points from w and h on that basis.
std::shared_ptr<Button> plainButton(double w, double h) {
    auto b = std::make_shared<Button>();
    b->setSkin(std::make_shared<Quad>(w, h, 0x0A8FF9));
    return b;
}

// Follows one button through press, release, release elsewhere and disabling, with a single
// counter. The skin covers x 10 to 110 and y 10 to 50, and each touch point is chosen against
// those edges.
TEST_F(Controls, ButtonTriggersOnReleaseOverItAndShrinksWhilePressed) {
    auto b = add(plainButton(100, 40));
    b->setPosition(10, 10);
    b->setScaleWhenDown(0.9);
    b->setMinTouchSize(120, 80);
    int triggered = 0;
    auto l = b->on(events::Triggered, [&](Event&) { ++triggered; });
    frames(1);
    stage->touch(0, TouchPhase::Began, {60, 30});
    EXPECT_TRUE(b->isPressed());
    // The shrinking is applied to the button's first child and not to the button itself, which is
    // why the measured width below can stay at 100.
    EXPECT_DOUBLE_EQ(b->childAt(0)->scaleX(), 0.9);
    EXPECT_EQ(b->actualWidth(), 100); // the layout size does not change
    stage->touch(0, TouchPhase::Ended, {60, 30});
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(b->isPressed());
    // Released elsewhere: no trigger. The larger touch area counts beyond the skin.
    stage->touch(0, TouchPhase::Began, {60, 30});
    // The finger has to leave the button before the release: the position at the end of the touch
    // decides whether the press counts.
    stage->touch(0, TouchPhase::Moved, {300, 300});
    stage->touch(0, TouchPhase::Ended, {300, 300});
    EXPECT_EQ(triggered, 1);
    tap({65, 55}); // 5 below the skin, inside the 80-high touch area
    EXPECT_EQ(triggered, 2);
    // The same point triggered the button earlier, so an unchanged count here can only come from
    // the disabled state.
    b->setEnabled(false);
    tap({60, 30});
    EXPECT_EQ(triggered, 2);
}

// Gives the button one icon and skin for ordinary use and another pair for the Down state, then
// presses it to see both swap. The Down icon is a Label, which shows that an icon need not be a
// picture.
TEST_F(Controls, ButtonPlacesAnyControlAsIconAndUsesStateLooks) {
    auto b = add(std::make_shared<Button>("Play"));
    b->textStyle().format = font(12);
    b->setIcon(std::make_shared<Quad>(20, 20, 0xFF0000));
    auto badge = std::make_shared<Label>("3");
    badge->setFormat(font(10));
    b->setIcon(badge, ButtonState::Down);
    b->setGap(5);
    b->setPadding(Padding::all(4));
    b->setIconPosition(IconPosition::Top);
    auto down = std::make_shared<Quad>(10, 10, 0x00FF00);
    b->setSkin(std::make_shared<Quad>(10, 10, 0x0000FF));
    b->setSkin(down, ButtonState::Down);
    b->validate();
    const double textH = b->labelField()->textHeight();
    // From top to bottom: padding 4, icon 20, gap 5, the text, padding 4. The skin is only 10
    // high, so the content decides the height. The text height is read from the label because it
    // depends on the font.
    EXPECT_NEAR(b->actualHeight(), 4 + 20 + 5 + textH + 4, 0.01);
    EXPECT_NE(b->currentSkin(), down.get());
    stage->touch(0, TouchPhase::Began, {5, 5});
    // The touch changes the state; validate() is run before the skin and icon of that state are
    // read.
    b->validate();
    EXPECT_EQ(b->currentSkin(), down.get());
    EXPECT_EQ(b->currentIcon(), badge.get());
    stage->touch(0, TouchPhase::Ended, {5, 5});
    b->validate();
    // An icon offset moves the icon from its laid-out place and leaves the button's size alone.
    DisplayObject* icon = b->currentIcon();
    // Copies the coordinates, since the icon pointer refers to the live object and would show the
    // shifted place after the offset is set.
    const Point at{icon->x(), icon->y()};
    const double height = b->actualHeight();
    b->setIconOffset(3, -7);
    b->validate();
    EXPECT_DOUBLE_EQ(icon->x(), at.x + 3);
    EXPECT_DOUBLE_EQ(icon->y(), at.y - 7);
    EXPECT_DOUBLE_EQ(b->actualHeight(), height);
}

// Buttons 50 wide stand at x 0 and x 100, so a tap at x 110 reaches only the second. The same test
// goes on to a lone toggle and a switch, placed clear of the first two.
TEST_F(Controls, TogglesAndGroupsKeepOneSelection) {
    auto a = add(std::make_shared<ToggleButton>("a")), b = add(std::make_shared<ToggleButton>("b"));
    a->setSkin(std::make_shared<Quad>(50, 20));
    b->setSkin(std::make_shared<Quad>(50, 20));
    b->setX(100);
    frames(1);
    ToggleGroup group;
    group.addItem(a);
    group.addItem(b);
    EXPECT_EQ(group.selectedIndex(), 0); // a selection is required: the first is taken
    int changes = 0;
    // Listening starts after both items are in, so the automatic first selection is not counted.
    // Of the two taps below, only the first changes anything, which leaves the counter at 1.
    auto l = group.on(events::Change, [&](Event&) { ++changes; });
    tap({110, 10});
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    tap({110, 10}); // the selected one stays selected
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(changes, 1);
    // A toggle that refuses to toggle itself changes only from code.
    auto lone = add(std::make_shared<ToggleButton>("c"));
    lone->setSkin(std::make_shared<Quad>(50, 20));
    lone->setY(100);
    lone->setToggle(false);
    frames(1);
    tap({10, 110});
    EXPECT_FALSE(lone->isSelected());

    auto sw = add(std::make_shared<ToggleSwitch>());
    sw->thumb().setSkin(std::make_shared<Quad>(20, 20));
    sw->track().setSkin(std::make_shared<Quad>(50, 20));
    sw->setPosition(300, 0);
    frames(1);
    EXPECT_EQ(sw->thumb().x(), 0);
    tap({305, 10});
    frames(1);
    EXPECT_TRUE(sw->isSelected());
    // The thumb travels the track's width less its own: 50 - 20 = 30.
    EXPECT_EQ(sw->thumb().x(), 30);
}

// With a range of 100 to 300, the value 250 gives (250 - 100) / (300 - 100) = 0.75. A ratio taken
// as value / maximum would give 0.83, so the minimum above zero is what makes this check useful.
TEST_F(Controls, ProgressBarClampsWithinARangeAboveZero) {
    auto bar = add(std::make_shared<ProgressBar>());
    bar->setBackgroundSkin(std::make_shared<Quad>(200, 10, 0x333333));
    bar->setFillSkin(std::make_shared<Quad>(1, 10, 0x74C600));
    bar->setMinimum(100);
    bar->setMaximum(300);
    bar->setValue(250);
    bar->validate();
    EXPECT_DOUBLE_EQ(bar->ratio(), 0.75);
    // The fill starts 1 wide and is resized by the bar to 0.75 of the 200 wide background.
    EXPECT_DOUBLE_EQ(static_cast<Quad*>(bar->fillSkin())->quadWidth(), 150);
    // Out-of-range values are pulled to the nearer end when set, so value() reads back 100 and
    // then 300, not what was passed in.
    bar->setValue(50);
    EXPECT_EQ(bar->value(), 100);
    bar->setValue(1e9);
    EXPECT_EQ(bar->value(), 300);
    bar->setMaximum(100); // an empty range is empty, not a division by zero
    EXPECT_EQ(bar->ratio(), 0);
}

// Items are stored as std::string, not as character pointers. The sorting test casts them back
// with any_cast<std::string>, which throws for any other type. With n of 0 the collection is
// empty.
std::shared_ptr<ListCollection> names(int n) {
    auto c = std::make_shared<ListCollection>();
    for (int i = 0; i < n; ++i)
        c->addItem(std::string("Item ") + std::to_string(i));
    return c;
}

// Rows are 20 high because of the renderer's skin, so row i starts at i * 20, and the default
// height of 100 shows five of them. The list is not on the stage yet: the caller adds it, or
// validates it, before asking for renderers.
std::shared_ptr<List> makeList(int n, double w = 200, double h = 100) {
    auto list = std::make_shared<List>();
    list->setItemRendererFactory([] {
        auto r = std::make_shared<DefaultListItemRenderer>();
        r->setSkin(std::make_shared<Quad>(10, 20, 0x222244));
        return r;
    });
    list->setSize(w, h);
    list->setDataProvider(names(n));
    return list;
}

// Uses far more items than fit, so that making one renderer per item would be noticed at once.
TEST_F(Controls, ListRecyclesRenderersAndSelects) {
    auto list = add(makeList(1000));
    frames(1);
    // Five whole rows fit in the height; the bound of 7 leaves room for two more, such as rows cut
    // off at the edges.
    EXPECT_LE(list->rendererCount(), 7); // 100 high, rows of 20: only what is in view
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 1000 * 20 - 100);
    auto* first = list->rendererFor(0);
    ASSERT_TRUE(first);
    int changes = 0, taps = 0;
    auto l1 = list->on(events::Change, [&](Event&) { ++changes; });
    // Adds index + 1 so that a tap on row 0 would count as well. The tap at y 30 falls in row 30 /
    // 20 = 1 and adds 2.
    auto l2 = list->on<ItemEvent>(events::ItemTriggered, [&](ItemEvent& e) { taps += e.index() + 1; });
    tap({50, 30}); // the second row
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(static_cast<DefaultListItemRenderer*>(list->rendererFor(1))->isSelected());
    // Scrolling far reuses the same renderers for other items.
    list->setVerticalScrollPosition(500 * 20);
    EXPECT_LE(list->rendererCount(), 7);
    EXPECT_TRUE(list->rendererFor(500));
    EXPECT_EQ(static_cast<DefaultListItemRenderer&>(list->rendererFor(500)->control()).label(), "Item 500");
    // Toggle mode deselects on a second tap; none ignores taps but still reports them.
    list->setVerticalScrollPosition(0);
    list->setSelectionMode(SelectionMode::Toggle);
    tap({50, 30});
    EXPECT_EQ(list->selectedIndex(), -1);
    list->setSelectionMode(SelectionMode::None);
    tap({50, 30});
    EXPECT_EQ(list->selectedIndex(), -1);
    // One change came from selecting row 1 and one from deselecting it in Toggle mode. Neither
    // scrolling nor the tap in None mode added another.
    EXPECT_EQ(changes, 2);
}

/// A row of 200 x 40 with a button of 40 x 20 at its right end; with `coverButton` a transparent button over the
/// whole row, whose tap the row reports as its own (as cards do).
class ButtonRow : public LayoutGroupListItemRenderer {
public:
    // The order of the children matters: the small button is added after the cover and so lies
    // above it, and takes the touches at its place. Were the cover added last, it would lie over
    // the button. The cover's tap is sent on as the row's own Triggered event, while the button's
    // tap is only counted.
    explicit ButtonRow(bool coverButton) {
        setSize(200, 40);
        if (coverButton) {
            cover = plainButton(200, 40);
            cover->setAlpha(0);
            addChild(cover);
            listeners += cover->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); });
        }
        button = plainButton(40, 20);
        button->setPosition(150, 10);
        addChild(button);
        listeners += button->on(events::Triggered, [this](Event&) { ++buttonTaps; });
    }
    // The cover stays null for a row made without one; the button is there in both cases.
    std::shared_ptr<Button> cover, button;
    int buttonTaps = 0;
    // Declared last, so it is destroyed first, before the two buttons its handles came from.
    Listeners listeners;
};

// A button on a row takes its own taps: the row neither hides it nor reports its tap as the row's; a tap beside
// it is the row's, once, also where a transparent button over the row reports it.
TEST_F(Controls, ARowsButtonTakesItsTapAndTheRowTheRestOnce) {
    // Both kinds of row must give the same counts, so the list sees no difference between a tap on
    // a bare row and one passed on by the cover.
    for (const bool cover : {false, true}) {
        SCOPED_TRACE(cover ? "a transparent button over the row" : "a bare row");
        auto list = std::make_shared<List>();
        list->setItemRendererFactory([cover] { return std::make_shared<ButtonRow>(cover); });
        list->setSize(200, 120);
        list->setDataProvider(names(3));
        list->setSelectionMode(SelectionMode::Toggle);
        add(list);
        frames(1);
        // Casting the pointer gives null if the renderer is of another type, which the assertion
        // then reports; casting a reference would throw instead.
        auto* second = dynamic_cast<ButtonRow*>(&list->rendererFor(1)->control());
        ASSERT_TRUE(second);
        int taps = 0;
        auto l = list->on<ItemEvent>(events::ItemTriggered, [&](ItemEvent&) { ++taps; });
        // Rows are 40 high, so the second covers y 40 to 80. Its button lies at x 150 to 190 and y
        // 50 to 70, with this point at the centre.
        tap({170, 60}); // the second row's button
        EXPECT_EQ(second->buttonTaps, 1);
        EXPECT_EQ(taps, 0);
        EXPECT_EQ(list->selectedIndex(), -1);
        tap({50, 60}); // the second row beside it: one tap selects it
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(list->selectedIndex(), 1);
        tap({50, 60}); // and one more lets it go
        EXPECT_EQ(taps, 2);
        EXPECT_EQ(list->selectedIndex(), -1);
        EXPECT_EQ(second->buttonTaps, 1);
        // Clears the stage for the next turn, whose list stands at the same place and is tapped at
        // the same points.
        list->removeFromParent(true);
    }
}

// A fixed bar follows the scroll position. One beside the content takes its width from the rows; one always
// shown stays while the rows fit, its thumb then filling it; the plain one lies over the rows while they scroll.
TEST_F(Controls, AFixedScrollBarStandsBesideOrOverTheRowsAndShowsWhenAsked) {
    // Expected results for one setting of the bar. A bar of 8 beside the content leaves rows of
    // 200 - 8 = 192; a bar over the content leaves them the full 200.
    struct Case {
        bool alwaysShown, besideContent;
        double rowWidth;
        bool shownWhileFitting;
    };
    for (const Case c : {Case{true, true, 192, true}, Case{false, false, 200, false}}) {
        SCOPED_TRACE(c.besideContent ? "beside, always shown" : "over, while scrolling");
        // Three rows are 60 high in a list of 100, so there is nothing to scroll at first.
        auto list = add(makeList(3));
        list->setHorizontalScrollPolicy(ScrollPolicy::Off);
        auto thumb = std::make_shared<Quad>(8, 8, 0xFFFFFF);
        list->setFixedScrollBar(
            {.thumb = thumb, .width = 8, .alwaysShown = c.alwaysShown, .besideContent = c.besideContent});
        frames(1);
        EXPECT_DOUBLE_EQ(list->rendererFor(0)->control().width(), c.rowWidth);
        EXPECT_EQ(thumb->visible(), c.shownWhileFitting);
        if (c.shownWhileFitting) {
            EXPECT_DOUBLE_EQ(thumb->height(), 100) << "rows that fit give the thumb the whole bar";
        }
        list->setDataProvider(names(20)); // 400 high in 100
        frames(1);
        EXPECT_TRUE(thumb->visible());
        // The bar stands at the right edge in both cases, at 200 - 8; only the row width tells
        // them apart.
        EXPECT_DOUBLE_EQ(thumb->x(), 192);
        // The thumb takes the visible share of the bar: 100 * 100 / 400 = 25. At the end of the
        // scroll range its top is therefore at 100 - 25 = 75.
        EXPECT_DOUBLE_EQ(thumb->height(), 25);
        list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
        EXPECT_DOUBLE_EQ(thumb->y(), 75);
        EXPECT_DOUBLE_EQ(list->rendererFor(19)->control().width(), c.rowWidth);
        list->removeFromParent();
    }
}

// Changes the collection behind the list, with item 3 selected, and checks that the selection
// stays with its item and does not stay at its index.
TEST_F(Controls, ListFollowsItsCollection) {
    auto list = add(makeList(5));
    frames(1);
    list->setSelectedIndex(3);
    auto data = list->dataProvider();
    int changes = 0;
    auto l = list->on(events::Change, [&](Event&) { ++changes; });
    // Wrapped in std::string because the items are held as std::any: a bare literal would be
    // stored as a character pointer and fail the cast in the sort below.
    data->addItemAt(std::string("New"), 0);
    EXPECT_EQ(list->selectedIndex(), 4); // the same item, moved
    EXPECT_EQ(changes, 0);
    data->setItemAt(std::string("Renamed"), 1);
    data->updateItemAt(1);
    frames(1);
    EXPECT_EQ(static_cast<DefaultListItemRenderer&>(list->rendererFor(1)->control()).label(), "Renamed");
    // Sorts in descending order. The items are then "New", "Renamed" and "Item 1" to "Item 4", so
    // "Renamed" comes first.
    data->sort([](const std::any& a, const std::any& b) {
        return std::any_cast<std::string>(a) > std::any_cast<std::string>(b);
    });
    frames(1);
    EXPECT_EQ(itemLabel(*data->itemAt(0)), "Renamed");
    data->removeAll(); // clears the selection and says so
    EXPECT_EQ(list->selectedIndex(), -1);
    // The count is still 1 after the insert, the rename, the sort and the removal together, so
    // only the loss of the selected item was announced.
    EXPECT_EQ(changes, 1);
    frames(1);
    EXPECT_EQ(list->rendererCount(), 0);
}

// Fifty rows of 20 in a height of 100 can scroll by 900, which leaves the throw plenty of room
// after a drag of 60.
TEST_F(Controls, DragScrollsThrowsAndCancelsThePressUnderIt) {
    auto list = add(makeList(50));
    frames(1);
    int taps = 0;
    auto l = list->on<ItemEvent>(events::ItemTriggered, [&](ItemEvent&) { ++taps; });
    drag({50, 90}, {50, 30});
    EXPECT_EQ(taps, 0); // the drag took the touch from the row it began on
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_GE(list->verticalScrollPosition(), 60);
    double afterDrag = list->verticalScrollPosition();
    EXPECT_TRUE(list->isMoving()); // thrown
    // Enough frames for the throw to run out. The position is compared with the one just after the
    // drag, to show that movement went on without a finger.
    frames(180);
    EXPECT_FALSE(list->isMoving());
    EXPECT_GT(list->verticalScrollPosition(), afterDrag);
    // The wheel scrolls too (towards the top for a positive turn).
    double before = list->verticalScrollPosition();
    stage->wheel({50, 50}, 0, 1);
    frames(30);
    EXPECT_LT(list->verticalScrollPosition(), before);
    // Pages: a short drag snaps back or on to a whole page.
    list->setSnapToPages(true);
    list->setVerticalScrollPosition(0);
    drag({50, 90}, {50, 60});
    frames(60);
    // A page is the list's height, 100. The drag of 30 may settle on either neighbouring page, so
    // only the remainder is checked.
    EXPECT_DOUBLE_EQ(std::fmod(list->verticalScrollPosition(), 100), 0);
}

// Every kind of scroller scrolls under a mouse drag, and a drag that begins on a button (a renderer's own, a
// button on a row, a button in a container) lets the button's press go: it neither triggers nor stays down.
TEST_F(Controls, ADragThatBeginsOnAButtonScrollsAndCancelsThePress) {
    // Each case carries a function that builds its scroller when its turn comes, together with the
    // button the drag is to start on. The button must lie within the visible part, as the drag
    // starts from its centre.
    struct Case {
        const char* name;
        bool horizontal;
        std::function<std::pair<std::shared_ptr<Scroller>, std::shared_ptr<Button>>()> make;
    };
    // Builds a list of covered rows, either as a column or as a line. The line is 300 wide with
    // cards of 200, and the column is 100 high with rows of 40, so both have much to scroll in
    // their own direction.
    const auto rowList = [](bool horizontal) {
        auto list = std::make_shared<List>();
        list->setItemRendererFactory([] { return std::make_shared<ButtonRow>(true); });
        if (horizontal) {
            auto line = std::make_shared<HorizontalLayout>();
            list->setLayout(line);
            list->setHorizontalScrollPolicy(ScrollPolicy::Auto);
            list->setVerticalScrollPolicy(ScrollPolicy::Off);
        }
        list->setSize(horizontal ? 300 : 200, horizontal ? 40 : 100);
        list->setDataProvider(names(20));
        return list;
    };
    const Case cases[] = {
        {"a list of toggle renderers", false,
         [] {
             auto list = makeList(50);
             // Renderers are made during layout. The list is not on the stage yet, so it is
             // validated by hand before one of them is asked for.
             list->validate();
             // Here the renderer is itself the button, so the shared pointer comes from the
             // control's self(). If the cast failed it would be null, which the loop asserts
             // against.
             return std::pair<std::shared_ptr<Scroller>, std::shared_ptr<Button>>(
                 list, std::dynamic_pointer_cast<Button>(list->rendererFor(1)->control().self()));
         }},
        {"a list of rows with a button", false,
         [&] {
             auto list = rowList(false);
             list->validate();
             auto* row = dynamic_cast<ButtonRow*>(&list->rendererFor(1)->control());
             return std::pair<std::shared_ptr<Scroller>, std::shared_ptr<Button>>(list, row->button);
         }},
        {"a line of cards, each a button", true,
         [&] {
             auto list = rowList(true);
             list->validate();
             auto* row = dynamic_cast<ButtonRow*>(&list->rendererFor(0)->control());
             return std::pair<std::shared_ptr<Scroller>, std::shared_ptr<Button>>(list, row->cover);
         }},
        {"a container of buttons", false,
         [] {
             auto sc = std::make_shared<ScrollContainer>();
             auto column = std::make_shared<VerticalLayout>();
             sc->setLayout(column);
             sc->setSize(200, 100);
             std::shared_ptr<Button> second;
             for (int i = 0; i < 10; ++i) {
                 auto b = plainButton(200, 40);
                 // The second button covers y 40 to 80, which leaves room for a drag of 30 upwards
                 // from its centre.
                 if (i == 1) second = b;
                 sc->addItem(b);
             }
             sc->validate();
             return std::pair<std::shared_ptr<Scroller>, std::shared_ptr<Button>>(sc, second);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [scroller, button] = c.make();
        add(scroller);
        frames(1);
        ASSERT_TRUE(button);
        int triggers = 0;
        auto l = button->on(events::Triggered, [&](Event&) { ++triggers; });
        // Taken in stage coordinates, since touches are given in those and the button may lie deep
        // inside the scroller.
        const Rect r = button->bounds(stage.get());
        const Point from{r.x + r.width / 2, r.y + r.height / 2};
        // Makes sure the touch really lands on the button or something within it. Otherwise the
        // check for no trigger would pass without testing anything.
        ASSERT_TRUE(button->contains(stage->hitTestStage(from)));
        const Point to = c.horizontal ? Point{from.x - 60, from.y} : Point{from.x, from.y - 30};
        drag(from, to);
        EXPECT_EQ(triggers, 0);
        EXPECT_NE(button->state(), ButtonState::Down);
        // The drags are 60 across and 30 up; the bounds of 54 and 24 let up to 6 of that be lost
        // before scrolling takes hold.
        EXPECT_GE(c.horizontal ? scroller->horizontalScrollPosition() : scroller->verticalScrollPosition(),
                  c.horizontal ? 54 : 24);
        scroller->removeFromParent(true);
    }
}

// The content is 40 by 300 in a view of 100 by 100: it can scroll 300 - 100 = 200 downwards, while
// across it is short and gets (100 - 40) / 2 = 30 on its left.
TEST_F(Controls, ScrollContainerAnimatesAndCentresShortContent) {
    auto sc = add(std::make_shared<ScrollContainer>());
    sc->setSize(100, 100);
    sc->setCenterShortContent(true);
    sc->addItem(std::make_shared<Quad>(40, 300));
    frames(1);
    EXPECT_EQ(sc->maxVerticalScrollPosition(), 200);
    // Only a vertical target is given. After 10 frames the position must lie strictly between
    // start and target, which tells an animation from a jump; after 40 it must have arrived
    // exactly.
    sc->scrollToPosition(std::nullopt, 150, 0.5);
    frames(10);
    EXPECT_TRUE(sc->isMoving());
    EXPECT_GT(sc->verticalScrollPosition(), 0);
    EXPECT_LT(sc->verticalScrollPosition(), 150);
    frames(30);
    EXPECT_DOUBLE_EQ(sc->verticalScrollPosition(), 150);
    EXPECT_DOUBLE_EQ(sc->content().x(), 30); // 40 wide in 100: centred across
}

// Uses a root sprite on the stage for the drop-down, and reads the selection from inside the
// Change listener, as a real listener would.
TEST_F(Controls, PickerListReportsEveryRefillAndHiddenSelection) {
    auto root = std::make_shared<Sprite>();
    stage->addChild(root);
    PopUpManager::shared().setRoot(root);
    auto picker = std::make_shared<PickerList>();
    picker->button().setSkin(std::make_shared<Quad>(120, 30));
    picker->list().setItemRendererFactory([] {
        auto r = std::make_shared<DefaultListItemRenderer>();
        r->setSkin(std::make_shared<Quad>(10, 20, 0x222244));
        return r;
    });
    add(picker);
    std::vector<int> seen;
    // Keeps the index seen at each event, not just a count. The three refills each give 0, and
    // selecting 0 again adds nothing, hence three zeros.
    auto l = picker->on(events::Change, [&](Event&) { seen.push_back(picker->selectedIndex()); });
    picker->setDataProvider(names(3));
    picker->setDataProvider(names(2)); // the same index again, still heard
    picker->dataProvider()->setItems({std::string("x")});
    picker->setSelectedIndex(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(picker->isOpen());
    // Opened, an item tap selects and closes.
    picker->setDataProvider(names(4));
    frames(1);
    tap({10, 10});
    ASSERT_TRUE(picker->isOpen());
    frames(1);
    // Row 1 covers y 20 to 40 within the list, so its middle is at 30. The point is converted
    // because the drop-down's place on the stage is chosen by the picker.
    Point row = picker->list().localToGlobal({10, 20 + 10});
    tap(row);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 1);
    EXPECT_EQ(picker->button().label(), "Item 1");
    tap({10, 10});
    ASSERT_TRUE(picker->isOpen());
    tap({600, 300}); // beside the drop-down: closed, nothing chosen
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 1);
    // The manager is shared and outlives this test, so it must not go on using this test's root.
    PopUpManager::shared().setRoot(nullptr);
}

// A listener at priority 700 stands for the game. What it hears shows which keys the focused input
// keeps for itself and which it lets through.
TEST_F(Controls, FocusedTextInputTakesTheKeysItTypes) {
    auto input = add(std::make_shared<TextInput>());
    input->setSize(200, 30);
    input->setPrompt("Say something");
    frames(1);
    std::vector<int> heard;
    auto game = stage->onKeyDown([&](KeyboardEvent& e) { heard.push_back(e.keyCode()); }, 700);
    stage->keyDown(keys::A);
    EXPECT_EQ(heard, (std::vector<int>{keys::A})); // not focused: the game hears it
    int enters = 0;
    auto l = input->on(events::Enter, [&](Event&) { ++enters; });
    tap({10, 10});
    ASSERT_TRUE(input->hasFocus());
    stage->keyDown(keys::A);
    stage->textInput("aЖ");
    // Removes one whole character: the Cyrillic letter takes two bytes in UTF-8, and "a" must be
    // left.
    stage->keyDown(keys::Backspace);
    stage->keyDown(keys::Escape);
    stage->keyDown(keys::Enter);
    // The first A came before the focus. Of the keys sent afterwards only Escape gets through; A,
    // Backspace and Enter are kept by the input.
    EXPECT_EQ(heard, (std::vector<int>{keys::A, keys::Escape}));
    EXPECT_EQ(input->text(), "a");
    EXPECT_EQ(enters, 1);
    // The caret moves and edits where it stands.
    stage->textInput("bcd");
    stage->keyDown(keys::Left);
    stage->keyDown(keys::Left);
    stage->textInput("Ж");
    stage->keyDown(keys::Home);
    stage->keyDown(keys::Delete);
    EXPECT_EQ(input->text(), "bЖcd");
    EXPECT_EQ(input->caret(), 0u);
    // The limit counts characters, not bytes.
    input->setText(std::string(200, 'x'));
    EXPECT_EQ(input->text().size(), 120u);
    std::string cyr;
    for (int i = 0; i < 130; ++i)
        cyr += "ж";
    input->setText(cyr);
    // The limit is 120 characters: 130 letters of two bytes each are cut to 120, which is 240
    // bytes. Cutting by bytes would have left 120.
    EXPECT_EQ(input->text().size(), 240u);
    stage->textInput("more"); // full: typing adds nothing
    EXPECT_EQ(input->text().size(), 240u);
    // A touch elsewhere takes the focus away.
    auto other = add(std::make_shared<Quad>(50, 50));
    other->setPosition(300, 300);
    tap({310, 310});
    EXPECT_FALSE(input->hasFocus());
    stage->keyDown(keys::D);
    EXPECT_EQ(heard.back(), keys::D);
}

// Two listeners write to one list: the one above the input's priority stores negated codes, the
// game's one plain codes. A release that reaches both appears as a pair, negative first, since the
// higher priority is called earlier.
TEST_F(Controls, AFocusedTextInputKeepsTheReleasesOfThePressesItTook) {
    auto input = add(std::make_shared<TextInput>());
    input->setSize(200, 30);
    frames(1);
    std::vector<int> released;
    auto game = stage->onKeyUp([&](KeyboardEvent& e) { released.push_back(e.keyCode()); }, 700);
    auto always = stage->onKeyUp([&](KeyboardEvent& e) { released.push_back(-e.keyCode()); },
                                 TextInput::FOCUSED_KEY_PRIORITY + 1);
    // This press went to the game, so its release must too, even though the input has the focus by
    // then; a game that missed it would take the key as still held.
    stage->keyDown(keys::D); // held before the focus
    tap({10, 10});
    ASSERT_TRUE(input->hasFocus());
    stage->keyDown(keys::A);
    stage->keyUp(keys::A);
    stage->keyUp(keys::D);
    stage->keyDown(keys::W);
    auto other = add(std::make_shared<Quad>(50, 50));
    other->setPosition(300, 300);
    tap({310, 310}); // the focus goes while W is down
    ASSERT_FALSE(input->hasFocus());
    stage->keyUp(keys::W);
    // A was pressed and released under the focus, so it shows only as -A. D was pressed before the
    // focus and W released after it, so both appear twice.
    EXPECT_EQ(released, (std::vector<int>{-keys::A, -keys::D, keys::D, -keys::W, keys::W}))
        << "above the focus every release; below it only those of presses the input did not take, and all once it "
           "has lost the focus";
}

// The button below fills the area and acts as a detector: its count rises only when a touch gets
// past the pop-ups. The root is added after it so that pop-ups lie on top.
TEST_F(Controls, ModalPopUpsBlockTouchesAndStack) {
    auto root = std::make_shared<Sprite>();
    auto below = plainButton(640, 360);
    stage->addChild(below);
    stage->addChild(root);
    PopUpManager::shared().setRoot(root);
    frames(1);
    int belowTaps = 0;
    auto l = below->on(events::Triggered, [&](Event&) { ++belowTaps; });
    auto panel = std::make_shared<Quad>(100, 50, 0xFFFFFF);
    PopUpManager::shared().addPopUp(panel);
    // Half of what is left over on each axis: (640 - 100) / 2 = 270 and (360 - 50) / 2 = 155.
    EXPECT_DOUBLE_EQ(panel->x(), 270); // centred
    EXPECT_DOUBLE_EQ(panel->y(), 155);
    // This point is outside the panel, so it is the modal cover and not the panel that stops the
    // tap.
    tap({10, 10});
    EXPECT_EQ(belowTaps, 0);
    auto second = std::make_shared<Quad>(10, 10);
    // With both flags off the second pop-up does not block touches, and the panel below it still
    // counts as top level. That is also why the last tap can reach the button while this pop-up is
    // open.
    PopUpManager::shared().addPopUp(second, false, false);
    EXPECT_TRUE(PopUpManager::shared().isTopLevelPopUp(second.get()));
    EXPECT_TRUE(PopUpManager::shared().isTopLevelPopUp(panel.get()));
    panel->removeFromParent(); // removed by anyone: its cover goes too
    EXPECT_FALSE(PopUpManager::shared().isPopUp(panel.get()));
    tap({300, 300});
    EXPECT_EQ(belowTaps, 1);
    PopUpManager::shared().setRoot(nullptr);
}

// Runs one loader through a good file, a missing one, a damaged one and two addresses. The
// counters are not reset, so each wait names the running total it expects.
TEST_F(Controls, ImageLoaderLoadsOffThreadCoversAndFailsQuietly) {
    // The process id in the name keeps test processes running at the same time from sharing, or
    // deleting, each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("mrv_image_loader_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    PixelImage img(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            auto* p = img.at(x, y);
            // The left half is red and the right half blue, so swapped colour channels or a
            // mirrored picture would fail the byte comparison later on.
            p[0] = x < 20 ? 255 : 0;
            p[2] = x < 20 ? 0 : 255;
            p[3] = 255;
        }
    ASSERT_TRUE(savePng(img, (dir / "pic.png").string()));
    auto loader = add(std::make_shared<ImageLoader>());
    loader->setSize(20, 20);
    loader->setScaleMode(ImageLoader::ScaleMode::Cover);
    int done = 0, failed = 0;
    auto l1 = loader->on(events::Complete, [&](Event&) { ++done; });
    auto l2 = loader->on(events::IoError, [&](Event&) { ++failed; });
    loader->setFile((dir / "pic.png").string());
    // The file is read on another thread: wait in real time, a frame at a time.
    auto waitFor = [&](int& flag, int target) {
        for (int i = 0; i < 2000 && flag < target; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    waitFor(done, 1);
    ASSERT_EQ(done, 1);
    frames(1);
    ASSERT_TRUE(loader->texture());
    EXPECT_EQ(loader->texture()->width(), 40);
    // Kept as its file until it is drawn, then the picture it holds.
    const PixelImage* pixels = loader->texture()->base().pixels();
    ASSERT_TRUE(pixels);
    // Compares with the source picture in full. The loader is 20 by 20 in Cover mode, yet the
    // texture must keep the whole 40 by 20 image.
    EXPECT_EQ(pixels->rgba, img.rgba);
    loader->setFile((dir / "missing.png").string());
    waitFor(failed, 1);
    EXPECT_EQ(failed, 1);
    // A file that reads but does not decode fails the same way.
    {
        // The inner block closes the stream, and so writes out its bytes, before the loader opens
        // the file. The content starts with the PNG signature, so it is the decoding that has to
        // fail and not the check of the first bytes.
        std::ofstream broken(dir / "broken.png", std::ios::binary);
        broken << "\x89PNG\r\n\x1a\n not a picture";
    }
    loader->setFile((dir / "broken.png").string());
    waitFor(failed, 2);
    EXPECT_EQ(failed, 2);

    // From an address: fetched, then decoded; an error page is a failure, not a picture.
    std::vector<std::uint8_t> png;
    {
        std::ifstream in(dir / "pic.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    test::LoopbackHttpServer server([&](const test::HttpTestRequest& r) {
        if (r.path == "/pic.png") return test::HttpTestResponse{200, {}, std::string(png.begin(), png.end())};
        return test::HttpTestResponse{404, {}, "missing"};
    });
    HttpClient http(UrlPolicy{});
    auto waitHttp = [&](int& flag, int target) {
        for (int i = 0; i < 3000 && flag < target; ++i) {
            // Unlike the wait for files, this one must also poll the client, or its replies would
            // not be handled.
            http.poll();
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    loader->setUrl(server.url("/pic.png"), http);
    waitHttp(done, 2);
    EXPECT_EQ(done, 2);
    loader->setUrl(server.url("/nothing.png"), http);
    // The third failure in all: the missing file, the damaged file and now the 404 reply, whose
    // body is plain text.
    waitHttp(failed, 3);
    EXPECT_EQ(failed, 3);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace mrv
