/*
 * Checks the texts that float over the world: flying labels, jumping damage and heal numbers, and
 * chat clouds. The fixture owns the clock and a seeded random source, and the tests count frames
 * of 1/40 s, so 41 frames are just past one second and 81 just past two. One object is shown again
 * and again in a test, which also proves that a new show leaves nothing behind from the one
 * before.
 */
#include "../world/WorldFixture.hpp"

#include "game/enums/Team.hpp"
#include "game/views/world/labels/FloatingLabels.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"

namespace mrv::test {
namespace {

class FloatingLabelsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        setUiClock(&clock);
    }
    void TearDown() override {
        // Cleared before the fixture goes, since the clock it points to is a member.
        setUiClock(nullptr);
        WorldTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            clock.advanceTime(1.0 / 40);
    }

    FrameClock clock;
    Random random{3};
};

TEST_F(FloatingLabelsTest, FlyingLabelsShowTheirTextIconAndGlowAndVanishAfterTwoSeconds) {
    FlyingLabelUI label(&random, &clock);
    const double scale = label.assets().scaleX();
    // The size is drawn at random once, in the constructor; the loop below checks that later shows
    // do not draw it again.
    EXPECT_GE(scale, 0.75);
    EXPECT_LT(scale, 1.25);
    struct Row {
        const FlyingLabelUIType* type;
        int value;
        std::optional<std::string> text;
        // The expected text: a number gets its sign, 5 becoming "+5", a given text replaces the
        // number, and a weapon upgrade shows its icon alone.
        const char* shown;
        bool icon, glow;
    };
    const Row rows[] = {
        {&FlyingLabelUIType::COINS, 5, std::nullopt, "+5", true, false},
        {&FlyingLabelUIType::CASH, -5, std::nullopt, "-5", true, false},
        {&FlyingLabelUIType::WEAPON_UPGRADE, 0, std::nullopt, "", true, false},
        {&FlyingLabelUIType::FULL, 0, "Full", "Full", false, true},
        {&FlyingLabelUIType::ACTIVE_POWER_UP, 0, "Active", "Active", false, true},
    };
    for (const Row& row : rows) {
        label.show(*row.type, 100, 200, row.value, true, row.text);
        EXPECT_EQ(label.label().text(), row.shown) << row.type->name();
        EXPECT_EQ(label.icon().visible(), row.icon) << row.type->name();
        EXPECT_EQ(label.label().filter() != nullptr, row.glow) << row.type->name();
        EXPECT_EQ(label.assets().scaleX(), scale) << "the scale drawn at construction stays";
    }
    // The type's name differs from its constant, and this check fixes the name as it is.
    EXPECT_EQ(std::string(FlyingLabelUIType::ACTIVE_POWER_UP.name()), "HAS_ACTIVE_POWER_UP");

    label.show(FlyingLabelUIType::COINS, 100, 200, -3, false);
    // The label starts 30 to the left of and 20 above the given point: 100 - 30 = 70 and 200 - 20
    // = 180.
    EXPECT_EQ(label.assets().x(), 70);
    EXPECT_EQ(label.assets().y(), 180);
    frames(41);
    EXPECT_LE(label.assets().x(), 70) << "a label not to the right drifts left";
    // After 1.025 s the label has risen between 50 and 99 pixels, the exact height being random.
    EXPECT_LE(label.assets().y(), 180 - 50);
    EXPECT_GE(label.assets().y(), 180 - 99);
    EXPECT_TRUE(label.assets().visible());
    frames(40);
    EXPECT_FALSE(label.assets().visible()) << "hidden two seconds after the show";
}

// Labels that a pool makes without a random source still differ from each other, and take the round's source
// when one is given: two such labels shown alike would otherwise lie on top of each other.
TEST_F(FloatingLabelsTest, LabelsMadeWithoutASourceDifferAndFollowTheOneTheyAreGiven) {
    FlyingLabelUI a, b;
    EXPECT_NE(a.assets().scaleX(), b.assets().scaleX());
    JumpingTextUI first, second;
    // Shows a number at a fixed place, runs a quarter of a second and returns its x, so two
    // results differ only through the random speed.
    auto landing = [&](JumpingTextUI& number) {
        number.show(-18, 100, 100, std::nullopt, false);
        frames(10);
        return number.assets().x();
    };
    EXPECT_NE(landing(first), landing(second));
    // Two sources with the same seed, not one shared: a shared source would give the second number
    // later draws and so another path.
    Random one{5}, other{5};
    first.setRandom(&one);
    second.setRandom(&other);
    EXPECT_EQ(landing(first), landing(second)) << "the same source, the same path";
}

TEST_F(FloatingLabelsTest, DamageFallsInAnArcWhileCriticalHitsAndHealsRiseAndFadeIn) {
    JumpingTextUI number(&random, &clock);
    number.show(-12, 100, 100);
    EXPECT_EQ(number.label().text(), "-12");
    // Sideways speed may go either way, but the vertical speed is always negative, which is
    // upwards; gravity adds 0.3 to it per frame and bends the path down.
    EXPECT_GE(number.speedX(), -1.5);
    EXPECT_LE(number.speedX(), 1.4);
    EXPECT_LE(number.speedY(), -3.0);
    EXPECT_GE(number.speedY(), -8.9);
    EXPECT_EQ(number.gravity(), 0.3);
    EXPECT_FALSE(number.criticalIcon().visible());
    const double y0 = number.assets().y();
    frames(5);
    EXPECT_LT(number.assets().y(), y0) << "it leaves upwards";
    // 5 + 36 frames make 1.025 s, one frame past the end.
    frames(36);
    EXPECT_FALSE(number.assets().visible()) << "damage is hidden after one second";

    // Given speeds (the screen-edge rule) replace the random ones; gravity still pulls.
    number.show(-3, 0, 0, std::nullopt, false, -1.5, 1.5);
    EXPECT_EQ(number.speedX(), -1.5);
    frames(1);
    // One frame of gravity: 1.5 + 0.3 = 1.8.
    EXPECT_DOUBLE_EQ(number.speedY(), 1.8);

    number.show(-40, 100, 100, std::nullopt, true);
    EXPECT_EQ(number.assets().scaleX(), 1.5);
    EXPECT_TRUE(number.criticalIcon().visible());
    EXPECT_EQ(number.assets().alpha(), 0);
    frames(41);
    // A critical number starts 20 above the given point and rises 60 in one second, ending at y =
    // 20; it is then fully opaque and, unlike plain damage, still visible.
    EXPECT_NEAR(number.assets().y(), 100 - 20 - 60, 1e-9);
    EXPECT_NEAR(number.assets().alpha(), 1, 1e-9);
    EXPECT_TRUE(number.assets().visible());

    // Shown again before its tween ended, a number starts afresh at its new place.
    number.show(25, 300, 300, std::nullopt, true);
    EXPECT_EQ(number.label().text(), "+25");
    EXPECT_FALSE(number.criticalIcon().visible()) << "a critical heal has no icon";
    // Shown again before a single frame has passed, while the rise of the critical heal is still
    // due. One frame later x must be 500 - 30 plus one step of the new speed.
    number.show(-7, 500, 500);
    frames(1);
    EXPECT_EQ(number.assets().alpha(), 1);
    EXPECT_DOUBLE_EQ(number.assets().x(), 470 + number.speedX()) << "the old tween no longer moves it";
    frames(80);
    EXPECT_FALSE(number.assets().visible());
}

TEST_F(FloatingLabelsTest, ChatCloudsFollowTheirSpeakerShowEmojiAloneAndPlainText) {
    auto body = fighter(3, Team::BLUE, 200, 300);
    ChatCloudUI cloud(&clock);
    DisplayObjectContainer layer;
    layer.addChild(cloud.assets().shared_from_this());
    EXPECT_FALSE(cloud.assets().visible()) << "hidden when built";

    cloud.show(body, "<b>gg</b> :woohoo:", 3);
    EXPECT_EQ(cloud.label().text(), "<b>gg</b> :woohoo:") << "markup and inner codes are shown as typed";
    EXPECT_TRUE(cloud.label().visible());
    EXPECT_EQ(cloud.assets().rotation(), 0);
    // The style name selects the background picture: the cloud for text, and below the emoji's own
    // picture when the message is nothing but one emoji code.
    EXPECT_EQ(cloud.group().styleName(), "Ingame/chat-cloud-64-16-2x2.png");
    EXPECT_EQ(cloud.userId(), 3);
    frames(10);
    EXPECT_DOUBLE_EQ(cloud.assets().x(), body->worldCenterOfMassX() - 15);
    // Subtracting the height puts the lower edge of the cloud 50 above the speaker's centre of
    // mass, whatever the length of the text.
    EXPECT_DOUBLE_EQ(cloud.assets().y(), body->worldCenterOfMassY() - 50 - cloud.assets().height());

    cloud.show(body, ":woohoo:", 3);
    EXPECT_FALSE(cloud.label().visible());
    EXPECT_NEAR(cloud.assets().rotation(), 0.0873, 1e-9);
    EXPECT_EQ(cloud.group().styleName(), "Ingame/Emoji/emoji/woohoo-emoji.png");
    frames(100);
    EXPECT_TRUE(cloud.assets().visible()) << "a new show restarts the three seconds";
    // 100 + 21 frames are 3.025 s after the second show. Once hidden, the cloud gives up its
    // speaker's id and leaves the clock.
    frames(21);
    EXPECT_FALSE(cloud.assets().visible());
    EXPECT_EQ(cloud.userId(), 0);
    EXPECT_FALSE(cloud.isOnClock());
}

} // namespace
} // namespace mrv::test
