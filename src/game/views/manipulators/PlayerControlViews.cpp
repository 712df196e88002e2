/*
 * Creates the player's input views once from the switches and keeps them across rounds, while bot
 * controllers come and go with their fighters. Views receive their rule tables through the
 * factory, so each table is mapped before the view that needs it is made. A round adds the views
 * to the context, connects them to the fighter and ends with clear, which drops the bots but only
 * hides the game layer from the input views.
 */
#include "game/views/manipulators/PlayerControlViews.hpp"

#include "core/factory/AppFactory.hpp"
#include "core/mvc/context/AbstractContext.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/views/manipulators/DesktopInputViews.hpp"
#include "game/views/manipulators/JoystickViews.hpp"

namespace mrv {

PlayerControlViews::PlayerControlViews(AppFactory& viewFactory, Switches switches)
    : viewFactory_(viewFactory)
    , tables_(ManipulatorRuleTables::build()) {
    // The table has to be mapped before get, which creates the view. The order of these blocks is
    // also the order in which the views are later added and raised.
    if (switches.keyboard) {
        viewFactory_.mapToValue(typeKey<KeysToActionTable>(),
                                Value::object(tables_.keysToAction, typeKey<KeysToActionTable>()));
        inputViews_.push_back(viewFactory_.get<KeyboardView>());
    }
    if (switches.mouse) {
        viewFactory_.mapToValue(typeKey<MouseToActionTable>(),
                                Value::object(tables_.mouseToAction, typeKey<MouseToActionTable>()));
        inputViews_.push_back(viewFactory_.get<MouseView>());
    }
    // The two joysticks share their table's type: each view takes its table as it is made.
    auto joystick = [this](std::shared_ptr<JoystickView> view,
                           const std::shared_ptr<JoystickPositionsToActionsTable>& table) {
        viewFactory_.mapToValue(typeKey<JoystickPositionsToActionsTable>(),
                                Value::object(table, typeKey<JoystickPositionsToActionsTable>()));
        viewFactory_.injectDependencies(*view);
        inputViews_.push_back(std::move(view));
    };
    if (switches.movementJoystick)
        joystick(std::make_shared<JoystickView>("move_joystick"), tables_.movePositionsToActions);
    if (switches.aimingJoystick)
        joystick(std::make_shared<AttackJoystickView>("aim_joystick"), tables_.aimPositionsToActions);
}

PlayerControlViews::~PlayerControlViews() = default;

// The aim table is switched before the views join the context. The containsView test lets this run
// at each entry without adding a view twice.
void PlayerControlViews::addTo(AbstractContext& context, bool alternativeControls) {
    setAlternativeControls(alternativeControls);
    for (const auto& view : inputViews_) {
        if (!context.containsView(*view)) context.addView(view);
    }
}

void PlayerControlViews::moveToLayerTop() {
    for (const auto& view : inputViews_)
        view->moveToLayerTop();
}

void PlayerControlViews::connectMainPlayer(std::int32_t userId) {
    // Keyboard, mouse, the aiming joystick, then the movement joystick.
    auto movement = [](const AbstractManipulatorView& view) {
        // The aiming joystick derives from JoystickView, so the first cast alone would also accept
        // it. Two passes are needed since the movement joystick is created before the aiming one.
        return dynamic_cast<const JoystickView*>(&view) && !dynamic_cast<const AttackJoystickView*>(&view);
    };
    for (const auto& view : inputViews_)
        if (!movement(*view)) view->connectPlayerById(userId);
    for (const auto& view : inputViews_)
        if (movement(*view)) view->connectPlayerById(userId);
}

void PlayerControlViews::gameLayerShown() {
    for (const auto& view : inputViews_)
        view->onContextViewContainerShown();
}

void PlayerControlViews::gameLayerHidden() {
    for (const auto& view : inputViews_)
        view->onContextViewContainerHidden();
}

BotManipulatorView& PlayerControlViews::addBot(AbstractContext& context, std::int32_t userId,
                                               std::optional<std::string> aiAlias) {
    // For a known bot the alias passed in is ignored.
    if (auto it = bots_.find(userId); it != bots_.end()) return *it->second;
    auto view =
        std::make_shared<BotManipulatorView>(aiAlias.value_or(std::string(BotManipulatorView::DEFAULT_AI_ALIAS)));
    viewFactory_.injectDependencies(*view);
    context.addView(view);
    view->connectPlayerById(userId);
    bots_[userId] = view;
    return *view;
}

void PlayerControlViews::removeBot(AbstractContext& context, std::int32_t userId) {
    const auto it = bots_.find(userId);
    if (it == bots_.end()) return;
    // This copy keeps the view alive after its map entry is erased, until it has left the context
    // and been disposed.
    const auto view = it->second;
    bots_.erase(it);
    if (context.containsView(*view)) context.removeView(*view);
    view->dispose();
}

void PlayerControlViews::clear(AbstractContext& context) {
    // The id is passed by value, so it outlives the erased entry, and each call shortens the map,
    // which ends the loop.
    while (!bots_.empty())
        removeBot(context, bots_.begin()->first);
    gameLayerHidden();
}

} // namespace mrv
