/*
 * Puts a UserIDUI over a fighter at a known place and checks its position, bar widths, colours and
 * visibility. The models behind the tag are built by the fixture and kept as members, so a test
 * can change a model, call update() and read the result from the tag's own controls. Changes to
 * models or flags are read back after an update(), whereas the reload bar is moved by the
 * fixture's frame clock alone.
 */
#include "../world/WorldFixture.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/views/world/labels/UserIDUI.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace mrv::test {
namespace {

class NameTagTest : public WorldTest {
protected:
    // Injection comes before init(), so init() can already use what the factory supplied.
    template <typename T, typename... A>
    std::shared_ptr<T> build(A&&... args) {
        auto model = std::make_shared<T>(std::forward<A>(args)...);
        factory->injectDependencies(*model);
        model->init();
        return model;
    }
    /// A tag over a fighter at (300, 200) with the given record and team.
    void give(UserIDUI& tag, int health, int maxHealth, int armor, int maxArmor, const Team& team) {
        ConditionVo::Fields f;
        f.health = health;
        f.maxHealth = maxHealth;
        f.armor = armor;
        f.maxArmor = maxArmor;
        condition = build<ConditionModel>(std::make_shared<const ConditionVo>(f));
        identity = build<IdentityModel>(std::make_shared<const IdentityVo>(7, "ann", &team));
        // The body carries the same id, 7, as the identity and the tag. fighter() also enters it
        // in the world, so a test that calls give() repeatedly has to remove the former body
        // first.
        body = fighter(7, team, 300, 200);
        tag.setId(7);
        tag.setBodyModel(body);
        tag.setConditionModel(condition);
        tag.setIdentityModel(identity);
    }
    // Each give() replaces these three; they hold the models of the latest tag.
    std::shared_ptr<ConditionModel> condition;
    std::shared_ptr<IdentityModel> identity;
    std::shared_ptr<UserBodyModel> body;
};

TEST_F(NameTagTest, SitsCentredOverTheBodyHigherWithANick) {
    UserIDUI tag(&frameClock);
    give(tag, 100, 100, 50, 100, Team::RED);
    tag.update();
    const DisplayObject& group = tag.assets();
    // The group's own origin is its corner, so half its size is added to compare centres. Y grows
    // downwards, hence the minus: the tag's centre lies 44 above the centre of mass, and 50 above
    // once a nick is set.
    EXPECT_NEAR(group.x() + group.width() / 2, body->worldCenterOfMassX(), 1e-9);
    EXPECT_NEAR(group.y() + group.height() / 2, body->worldCenterOfMassY() - 44, 1e-9);

    tag.setNick("ann");
    tag.update();
    EXPECT_NEAR(tag.assets().y() + tag.assets().height() / 2, body->worldCenterOfMassY() - 50, 1e-9);
    EXPECT_EQ(tag.nickLabel().text(), "ann");

    // The own fighter's nick is hidden but keeps its place, so the tag is as tall as any other.
    const double height = tag.assets().height();
    tag.setIsMainPlayer(true);
    tag.update();
    EXPECT_FALSE(tag.nickLabel().visible());
    EXPECT_DOUBLE_EQ(tag.assets().height(), height);

    // Busy means that the tag's group has a parent: it turns true on addChild and false again when
    // the layer is emptied, with no update() between.
    EXPECT_FALSE(tag.isBusy());
    auto layer = std::make_shared<DisplayObjectContainer>();
    layer->addChild(tag.assets().shared_from_this());
    EXPECT_TRUE(tag.isBusy());
    layer->removeChildren();
    EXPECT_FALSE(tag.isBusy());
}

TEST_F(NameTagTest, BarsFollowHealthAndArmourOnlyWhenHealthChanges) {
    struct Case {
        int health, maxHealth, armor, maxArmor;
        bool healthShown;
        double healthWidth;
        bool armorShown;
        double armorWidth;
    };
    // A bar is 40 * value / maximum wide: armour 25 of 100 gives 10, health 150 of 100 gives 60. A
    // value of zero or less, or a maximum of zero, hides that bar without touching the other.
    const Case cases[] = {
        {100, 100, 100, 100, true, 40, true, 40},
        {50, 100, 25, 100, true, 20, true, 10},
        {0, 100, 50, 100, false, 0, true, 20},
        {30, 100, 10, 0, true, 12, false, 0},
        {-5, 100, 0, 100, false, 0, false, 0},
        {150, 100, 10, 100, true, 60, true, 4}, // not capped at the bar's width
        {10, 0, 10, 100, false, 0, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.health << "/" << c.maxHealth << " " << c.armor << "/" << c.maxArmor);
        UserIDUI tag(&frameClock);
        give(tag, c.health, c.maxHealth, c.armor, c.maxArmor, Team::RED);
        tag.update();
        EXPECT_EQ(tag.healthBar().visible(), c.healthShown);
        if (c.healthShown) {
            // An unset width reads as -1, which matches no expected width and so fails the check.
            EXPECT_NEAR(tag.healthBar().explicitWidth().value_or(-1), c.healthWidth, 1e-9);
        }
        EXPECT_EQ(tag.armorBar().visible(), c.armorShown);
        if (c.armorShown) {
            EXPECT_NEAR(tag.armorBar().explicitWidth().value_or(-1), c.armorWidth, 1e-9);
        }
        world->removeUserBodyObject(body);
    }

    UserIDUI tag(&frameClock);
    give(tag, 100, 100, 100, 100, Team::RED);
    tag.update();
    // Armour 20 of 100 would be 8 wide, but the bar stays at 40 until the health changes; then one
    // update redraws both, health to 32 and armour to 8.
    condition->setArmor(20);
    tag.update();
    EXPECT_NEAR(tag.armorBar().explicitWidth().value_or(-1), 40, 1e-9) << "armour alone redraws nothing";
    condition->setHealth(80);
    tag.update();
    EXPECT_NEAR(tag.healthBar().explicitWidth().value_or(-1), 32, 1e-9);
    EXPECT_NEAR(tag.armorBar().explicitWidth().value_or(-1), 8, 1e-9);
}

TEST_F(NameTagTest, TeamColourAndVisibility) {
    UserIDUI tag(&frameClock);
    give(tag, 100, 100, 0, 100, Team::BLUE);
    tag.update();
    EXPECT_EQ(tag.healthBar().styleName(), "HEALTH_BLUE");
    // A fighter without a specified team falls back to the red style, and the running tag picks up
    // the change.
    identity->setTeam(&Team::NOT_SPECIFIED);
    tag.update();
    EXPECT_EQ(tag.healthBar().styleName(), "HEALTH_RED");
    EXPECT_TRUE(tag.assets().visible());

    // An invisible enemy's tag vanishes with it; the own tag stays.
    condition->setActiveItemType(MapItemType::POWER_UP_INVISIBILITY, 10000);
    tag.update();
    EXPECT_FALSE(tag.assets().visible());
    tag.setIsMainPlayer(true);
    tag.update();
    EXPECT_TRUE(tag.assets().visible());

    // A dead fighter's tag is hidden, whoever it belongs to.
    condition->setIsDead(true);
    tag.update();
    EXPECT_FALSE(tag.assets().visible());
}

TEST_F(NameTagTest, ReloadBarFillsAndStops) {
    UserIDUI tag(&frameClock);
    give(tag, 100, 100, 0, 100, Team::RED);
    EXPECT_FALSE(tag.reloadBar().visible());
    // The reload time is in milliseconds and the clock advances in seconds: 0.5 s of 1000 ms fills
    // 20 of 40.
    tag.reload(1000);
    EXPECT_TRUE(tag.reloadBar().visible());
    frameClock.advanceTime(0.5);
    EXPECT_NEAR(tag.reloadBar().explicitWidth().value_or(-1), 20, 1e-6);
    // A second reload starts again from 0.
    tag.reload(1000);
    // A restart gives 10 here; carrying on from the first reload would give 30. The next 0.8 s
    // brings the total to 1.05 s, past the end, so the bar hides itself.
    frameClock.advanceTime(0.25);
    EXPECT_NEAR(tag.reloadBar().explicitWidth().value_or(-1), 10, 1e-6);
    frameClock.advanceTime(0.8);
    EXPECT_FALSE(tag.reloadBar().visible());

    // A weapon change mid-reload hides the bar at once and it stays hidden.
    tag.reload(1000);
    frameClock.advanceTime(0.3);
    tag.stopReload();
    EXPECT_FALSE(tag.reloadBar().visible());
    // The width at the moment of stopping is kept to show that the fill no longer runs, not merely
    // that the bar is hidden.
    const double width = tag.reloadBar().explicitWidth().value_or(-1);
    frameClock.advanceTime(0.3);
    EXPECT_DOUBLE_EQ(tag.reloadBar().explicitWidth().value_or(-1), width);
    EXPECT_FALSE(tag.reloadBar().visible());
}

} // namespace
} // namespace mrv::test
