/*
 * Drives UI components and containers through a fake stage, locale and factory, and counts how
 * often their protected hooks run. The counting subclasses turn invisible callbacks into numbers,
 * so each test makes one change to visibility, language, stage size or lifetime and then reads the
 * counters. Components react according to being shown or disposed, while containers react
 * according to being on the stage. The last test leaves the counters aside and reads the geometry
 * that a container sets on its canvas.
 */
#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "game/views/ui/containers/ConstantSizeUIContainer.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "support/UIFixture.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

/// A component that counts its hooks and owns something its `hide` must stop.
class Probe final : public AbstractLobbyUIComponent {
public:
    int localized = 0;
    int resized = 0;
    bool holdsTween = true;
    std::vector<std::string>* order = nullptr;
    // Records the call before the flag is cleared and before the base class acts, so the entry
    // tells whether the tween was still held when hiding began. A second call would record plain
    // "hide".
    Probe& hide() override {
        if (order) order->push_back(holdsTween ? "hide, tween stopped" : "hide");
        holdsTween = false;
        AbstractUIComponent::hide();
        return *this;
    }

protected:
    void localize() override { ++localized; }
    void onStageResize() override { ++resized; }
};

// Overrides no localize hook, so its update has to throw std::logic_error instead of silently
// leaving old texts.
class Unlocalized final : public AbstractUIComponent {};

class UIComponents : public test::UIFixture {};

TEST_F(UIComponents, IsShownLooksAtTheCanvasAndItsDirectParentOnly) {
    auto probe = factory.get<Probe>();
    EXPECT_FALSE(probe->isShown()) << "no parent";
    auto parent = std::make_shared<Sprite>();
    parent->addChild(probe->canvasPtr());
    EXPECT_TRUE(probe->isShown()) << "the parent need not be on the stage";
    parent->setVisible(false);
    EXPECT_FALSE(probe->isShown());
    parent->setVisible(true);
    auto grand = std::make_shared<Sprite>();
    grand->addChild(parent);
    // The parent was made visible again first, so the hidden grandparent is the one thing that
    // could turn the answer false here.
    grand->setVisible(false);
    EXPECT_TRUE(probe->isShown()) << "ancestors above the parent are not looked at";
    probe->hide();
    EXPECT_FALSE(probe->isShown());
}

TEST_F(UIComponents, LanguageChangesRefreshOnlyShownComponents) {
    auto probe = factory.get<Probe>();
    EXPECT_EQ(probe->localized, 0) << "init calls no update";
    auto parent = std::make_shared<Sprite>();
    parent->addChild(probe->canvasPtr());
    locale->setCurrentLocaleCode("de");
    EXPECT_EQ(probe->localized, 1);
    parent->setVisible(false);
    locale->setCurrentLocaleCode("en");
    EXPECT_EQ(probe->localized, 1) << "hidden inside a hidden parent: old texts until update";
    probe->update();
    EXPECT_EQ(probe->localized, 2);
    EXPECT_THROW(factory.get<Unlocalized>()->update(), std::logic_error);
}

TEST_F(UIComponents, ResizesReachComponentsUntilDisposeWhichHidesFirst) {
    auto probe = factory.get<Probe>();
    std::vector<std::string> order;
    probe->order = &order;
    auto parent = std::make_shared<Sprite>();
    parent->addChild(probe->canvasPtr());
    driver->stage().resize(800, 450, 1.2);
    EXPECT_EQ(probe->resized, 1);
    probe->dispose();
    // The list is compared whole: dispose must call hide exactly once, through the override, while
    // the tween is still held. Two calls would add a second entry.
    EXPECT_EQ(order, (std::vector<std::string>{"hide, tween stopped"}));
    EXPECT_EQ(parent->numChildren(), 0) << "the canvas leaves its parent";
    // Both a resize and a language change follow the dispose, so a listener left behind by either
    // one would raise its counter.
    driver->stage().resize(640, 360, 1.5);
    locale->setCurrentLocaleCode("de");
    EXPECT_EQ(probe->resized, 1);
    EXPECT_EQ(probe->localized, 0);
    EXPECT_TRUE(probe->isDisposed());
}

/// A container that counts its resize hook.
class CountingContainer final : public UIContainer {
public:
    int hooks = 0;

protected:
    void onStageResize() override { ++hooks; }
};

TEST_F(UIComponents, ContainersHearResizesOnlyWhileOnTheStage) {
    auto c = factory.get<CountingContainer>();
    driver->stage().addChild(c->canvasPtr());
    EXPECT_EQ(c->hooks, 1) << "joining the stage runs the hook at once";
    driver->stage().resize(700, 360, 1.5);
    EXPECT_EQ(c->hooks, 2);
    // Taking the canvas off the stage silences the container without disposing it; adding it again
    // at the end of this stretch raises the count from 2 to 3 with no resize in between.
    driver->stage().removeChild(&c->canvas());
    driver->stage().resize(640, 360, 1.5);
    EXPECT_EQ(c->hooks, 2);
    driver->stage().addChild(c->canvasPtr());
    EXPECT_EQ(c->hooks, 3);
    c->update();
    EXPECT_EQ(c->hooks, 4);
    c->dispose();
    driver->stage().resize(800, 450, 1.2);
    EXPECT_EQ(c->hooks, 4);
}

TEST_F(UIComponents, TheDesignAreaFitsWholeAndCentred) {
    struct Case {
        double screenW, screenH;
        double x, y, w, h;
    };
    // The area keeps the 16:9 shape and takes the largest size that fits. For 1280x800 the width
    // limits it: 1280 * 9 / 16 = 720, and (800 - 720) / 2 = 40 is left above. For 2000x900 the
    // height limits it: 900 * 16 / 9 = 1600, leaving 200 on each side.
    const Case cases[] = {
        {1280, 800, 0, 40, 1280, 720},
        {2000, 900, 200, 0, 1600, 900},
        {1001, 450, 101, 0, 800, 450}, // 100.5 rounds half up
        {640, 360, 0, 0, 640, 360},
    };
    auto c = factory.get<ConstantSizeUIContainer>();
    driver->stage().addChild(c->canvasPtr());
    for (const Case& k : cases) {
        driver->stage().resize(k.screenW, k.screenH, 1);
        EXPECT_EQ(c->canvas().x(), k.x) << k.screenW << "x" << k.screenH;
        EXPECT_EQ(c->canvas().y(), k.y);
        EXPECT_EQ(c->canvas().explicitWidth(), k.w);
        EXPECT_EQ(c->canvas().explicitHeight(), k.h);
        EXPECT_EQ(c->canvas().scaleX(), 1) << "sized, not scaled";
    }
}

} // namespace
} // namespace mrv
