#pragma once
// The game context's input side in one place: the four rule tables, the input views the configuration
// switches ask for (keyboard, mouse, the two joysticks), and one bot controller per bot this client runs.
// The context makes it once, adds its views at every entry, connects the player when the world is built and
// hands it each bot whose fighter and team are known.

#include "game/views/manipulators/ManipulatorRules.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class AbstractContext;
class AbstractManipulatorView;
class AppFactory;
class BotManipulatorView;

class PlayerControlViews {
public:
    struct Switches {
        bool keyboard = false;
        bool mouse = false;
        bool movementJoystick = false;
        bool aimingJoystick = false;
    };

    /// Builds the tables, maps each into the view factory by its type and creates the views the switches ask for.
    PlayerControlViews(AppFactory& viewFactory, Switches switches);
    ~PlayerControlViews();

    const ManipulatorRuleTables& tables() const { return tables_; }
    const std::vector<std::shared_ptr<AbstractManipulatorView>>& inputViews() const { return inputViews_; }
    const std::map<std::int32_t, std::shared_ptr<BotManipulatorView>>& botControllers() const { return bots_; }

    /// Adds the input views to the context (each entry) and makes the aim table follow the setting.
    void addTo(AbstractContext& context, bool alternativeControls);
    void setAlternativeControls(bool on) const { tables_.applyAlternativeControls(on); }
    /// Once the map views are in: the input views' surfaces go on top of the game layer, in the views' order.
    void moveToLayerTop();
    /// After the world is built: the input views drive the player's fighter, and the layer is shown.
    void connectMainPlayer(std::int32_t userId);
    void gameLayerShown();
    void gameLayerHidden();
    /// A controller for the bot, with the room's oldest pending AI alias (the arena bot's when none is left);
    /// an existing one for the same bot is kept.
    BotManipulatorView& addBot(AbstractContext& context, std::int32_t userId, std::optional<std::string> aiAlias);
    /// When the bot's fighter leaves the world.
    void removeBot(AbstractContext& context, std::int32_t userId);
    /// At the end of a round: every controller removed and disposed; the input views stay, without a fighter.
    void clear(AbstractContext& context);

private:
    AppFactory& viewFactory_;
    ManipulatorRuleTables tables_;
    std::vector<std::shared_ptr<AbstractManipulatorView>> inputViews_;
    std::map<std::int32_t, std::shared_ptr<BotManipulatorView>> bots_;
};

} // namespace mrv
