// The keyboard and mouse views on a real stage: key and pointer events in, input messages out.
#include "game/control/ControlFixture.hpp"

#include "game/enums/ManipulatorAction.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/manipulators/DesktopInputViews.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"

#include <numbers>

namespace mrv::testing_control {
namespace {

using M = ManipulatorViewMessage;

// Events enter at the stage, the view under test turns them into ManipulatorViewMessage types sent
// through the context, and the listeners set up here note each one in arrival order. Tests step
// this by hand: raise events, call update() for a world tick, then compare take().
class InputViews : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        ground(Json::array({test::slab("floor", 0, 400, 2000, 420)}));
        hero = player(1, Team::BLUE, 300, 390);
        step(0.3);
        // The layer's canvas has to hang on the stage and be shown, since the tests raise their
        // key and touch events on that stage.
        stage->addChild(layer.canvasPtr());
        layer.show();
        // Everything a view may ask the factory for is mapped here, the two containers under their
        // names as well as their types. It has to be in place before view() builds anything.
        factory->mapToValue(typeKey<ContextViewContainer>(), Value::ref(layer), "gameViewContainer");
        factory->mapToValue(typeKey<DisplayObjectContainer>(), Value::ref(*worldContainer), "worldContainer");
        tables = ManipulatorRuleTables::build();
        factory->mapToValue(typeKey<KeysToActionTable>(),
                            Value::object(tables.keysToAction, typeKey<KeysToActionTable>()));
        factory->mapToValue(typeKey<MouseToActionTable>(),
                            Value::object(tables.mouseToAction, typeKey<MouseToActionTable>()));
        // Messages of types outside this list leave no trace in seen, so an empty take() speaks
        // only for the ten listed. A test that expects another type has to add it here.
        for (const MessageType* type :
             {&M::LIGHTLY_LEFT, &M::LIGHTLY_RIGHT, &M::UP, &M::LIGHTLY_UP, &M::MOVEMENT_HORIZONTAL_BUTTON_RELEASED,
              &M::RELOAD_BUTTON, &M::DRAG, &M::IS_PRESSING, &M::CROUCH_BUTTON_RELEASE,
              &M::MOVEMENT_VERTICAL_BUTTON_RELEASED})
            context->addMessageListener(*type, [this, type](IMessage& m) {
                seen.emplace_back(type->name());
                // Only messages whose JSON carries an angle add to angles, so its indexes do not
                // line up with those of seen.
                if (m.data().isJson() && m.data().asJson().contains("angle"))
                    angles.push_back(m.data().asJson()["angle"]);
            });
    }
    // Builds the view through the factory, so it gets the mappings from SetUp, then adds it to the
    // context, ties it to player 1 (the hero) and tells it that the container is shown. SetUp must
    // have run first.
    template <typename View>
    std::shared_ptr<View> view() {
        auto v = factory->get<View>();
        context->addView(v);
        v->connectPlayerById(1);
        v->onContextViewContainerShown();
        return v;
    }
    // Stands in for one tick of the world: held keys and the pointer are turned into messages on
    // this call, not when they go down.
    void update() {
        Message m(WorldViewMessage::UPDATE_WORLD, {}, false, context.get());
        context->dispatchMessageToChildren(m);
    }
    // Returns what was noted and leaves seen empty, so each expectation covers just the messages
    // since the last take(). The angles are not cleared with it.
    std::vector<std::string> take() { return std::exchange(seen, {}); }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1280, 720);
    ContextViewContainer layer;
    std::shared_ptr<DisplayObjectContainer> worldContainer = std::make_shared<DisplayObjectContainer>();
    ManipulatorRuleTables tables;
    std::shared_ptr<PlayerBodyModel> hero;
    std::vector<std::string> seen;
    std::vector<double> angles;
};

using Seen = std::vector<std::string>;

TEST_F(InputViews, HeldKeysFireInPressOrderAndAPairStopsOnlyWhenBothAreUp) {
    auto keyboard = view<KeyboardView>();
    stage->keyDown(keys::Left);
    stage->keyDown(keys::Right);
    // The last argument marks the system's key repeat, which must not enter Right into the held
    // list a second time.
    stage->keyDown(keys::Right, false, false, false, true);
    EXPECT_EQ(keyboard->heldKeys(), (std::vector<unsigned>{keys::Left, keys::Right})) << "repeat adds nothing";
    EXPECT_TRUE(take().empty()) << "a press sends nothing by itself";
    update();
    EXPECT_EQ(take(), (Seen{"LIGHTLY_LEFT", "LIGHTLY_RIGHT"}));
    // The horizontal release belongs to a rule that names two keys, so letting go of Left alone
    // must not stop a fighter still running right.
    stage->keyUp(keys::Left);
    EXPECT_TRUE(take().empty()) << "Right is still held";
    update();
    EXPECT_EQ(take(), (Seen{"LIGHTLY_RIGHT"}));
    stage->keyUp(keys::Right);
    EXPECT_EQ(take(), (Seen{"MOVEMENT_HORIZONTAL_BUTTON_RELEASED"}));
    // Reload is bound to the key going up: the update with R down stays silent and the message
    // leaves on keyUp, without another update.
    stage->keyDown(keys::R);
    update();
    EXPECT_TRUE(take().empty()) << "holding R sends nothing";
    stage->keyUp(keys::R);
    EXPECT_EQ(take(), (Seen{"RELOAD_BUTTON"}));
}

TEST_F(InputViews, ATapBetweenTwoUpdatesStillActsOnce) {
    view<KeyboardView>();
    stage->keyDown(keys::W);
    // No update ran while W was down, so the key-up itself first sends what holding W would have
    // sent, and only then the release. In the other order the stop would come before the jump.
    stage->keyUp(keys::W);
    EXPECT_EQ(take(), (Seen{"UP", "LIGHTLY_UP", "MOVEMENT_VERTICAL_BUTTON_RELEASED"})) << "a jump, then the release";
    update();
    EXPECT_TRUE(take().empty()) << "once only";
    stage->keyDown(keys::W);
    update();
    // Throws away the UP and LIGHTLY_UP of the held key, so the next check sees what keyUp adds on
    // its own.
    take();
    stage->keyUp(keys::W);
    EXPECT_EQ(take(), (Seen{"MOVEMENT_VERTICAL_BUTTON_RELEASED"})) << "a key seen held is not passed again";
}

TEST_F(InputViews, AViewKeepsWhatARowMergesIntoItsDataForItsLaterMessages) {
    view<KeyboardView>();
    std::vector<bool> joystickCrouch;
    // A message without the flag reads as false, so the list shows for each crouch release whether
    // the merged value had arrived yet.
    context->addMessageListener(M::CROUCH_BUTTON_RELEASE, [&](IMessage& m) {
        joystickCrouch.push_back(m.data().isJson() && m.data().asJson().value("joystickCrouch", false));
    });
    // Updates on both sides of the release, so the held rows run while the key is down and nothing
    // is left over for the next press.
    auto press = [&](int key) {
        stage->keyDown(key);
        update();
        stage->keyUp(key);
        update();
    };
    press(keys::S);
    press(keys::W); // its climb-up row merges "joystickCrouch" into the view's data
    // The same key as the first press; with only W in between, the change from false to true can
    // come from nothing but the data W's row left in the view.
    press(keys::S);
    EXPECT_EQ(joystickCrouch, (std::vector<bool>{false, true}));
}

TEST_F(InputViews, ALockForgetsHeldKeysAndDropsEverySend) {
    auto keyboard = view<KeyboardView>();
    stage->keyDown(keys::W);
    // Locking empties the held list at once, so neither the update nor the key-up that follows has
    // anything to send.
    app->setLocked(true);
    EXPECT_TRUE(keyboard->heldKeys().empty());
    update();
    stage->keyUp(keys::W);
    EXPECT_TRUE(take().empty());
    app->setLocked(false);
    stage->keyDown(keys::W);
    update();
    EXPECT_EQ(take(), (Seen{"UP", "LIGHTLY_UP"}));
    // Held through a lock: nothing more while held, not even by the system's repeat, and its release rules when
    // let go after the unlock.
    app->setLocked(true);
    // W has been down since before this lock and is not let go, so the view has forgotten a key
    // that is physically still held.
    app->setLocked(false);
    stage->keyDown(keys::W, false, false, false, true);
    update();
    EXPECT_TRUE(take().empty()) << "a repeat is no press";
    stage->keyUp(keys::W);
    EXPECT_EQ(take(), (Seen{"MOVEMENT_VERTICAL_BUTTON_RELEASED"}));
    // The release of a press it never heard (one a text field took) sends nothing.
    stage->keyUp(keys::R);
    EXPECT_TRUE(take().empty());
}

TEST_F(InputViews, TheMouseAimsFromTheFighterEveryUpdateAndFiresWhileHeld) {
    auto mouse = view<MouseView>();
    // Without a pointer position there is nothing to aim at, so not even DRAG goes out.
    update();
    EXPECT_TRUE(take().empty()) << "no pointer seen yet";
    // Straight to the right of the fighter: 2π.
    stage->touch(0, TouchPhase::Hover, {500, hero->positionY()});
    update();
    EXPECT_EQ(take(), (Seen{"DRAG"}));
    ASSERT_EQ(angles.size(), 1u);
    EXPECT_DOUBLE_EQ(angles[0], 2 * std::numbers::pi);
    // Directly above the fighter at x 300. With y growing downwards, up is three quarters of a
    // turn, 3π/2, not π/2.
    stage->touch(0, TouchPhase::Began, {300, 100});
    update();
    update();
    // Each update sends DRAG before IS_PRESSING, so the aim is set before the shot that uses it,
    // and a held button repeats the pair on every update.
    EXPECT_EQ(take(), (Seen{"DRAG", "IS_PRESSING", "DRAG", "IS_PRESSING"}));
    EXPECT_NEAR(angles.back(), 3 * std::numbers::pi / 2, 1e-9) << "straight up";
    stage->touch(0, TouchPhase::Ended, {300, 100});
    EXPECT_TRUE(take().empty()) << "a release sends nothing";
    EXPECT_FALSE(mouse->isPressed());
}

TEST(ManipulatorAngles, AWholeAngleTravelsAsAReal) {
    EXPECT_EQ(realAngle(3), 3.00001);
    EXPECT_EQ(realAngle(0), 0.00001);
    EXPECT_EQ(realAngle(1.5), 1.5);
}

} // namespace
} // namespace mrv::testing_control
