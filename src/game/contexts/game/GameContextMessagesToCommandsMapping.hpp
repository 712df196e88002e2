#pragma once
// The game context's message-to-command table: the server's answers to their handlers, the input of the player
// and the bots to the player actions behind their guards, and the world, HUD, round panels, cinematics, level
// extension and app-wide models to their commands. Its rows go in in three steps of each map entry (before the
// room data, the online rows, after the context is ready) and all go when the map is left.

#include "game/commands/AbstractAppCommand.hpp"

#include <cstdint>

namespace mrv {

class GameContextMessagesToCommandsMapping final : public AbstractMessagesToCommandsMapping {
public:
    explicit GameContextMessagesToCommandsMapping(ICommandMapper& mapper)
        : AbstractMessagesToCommandsMapping(mapper) {}

    static std::unique_ptr<GameContextMessagesToCommandsMapping> create(ICommandMapper& mapper) {
        return build<GameContextMessagesToCommandsMapping>(mapper);
    }

    /// The table installs nothing when it is built: each map entry installs its rows.
    void mapMessagesToCommands() override {}
    void setMainPlayerId(std::int32_t id) { mainPlayerId_ = id; }
    std::int32_t mainPlayerId() const { return mainPlayerId_; }

    void mapBeforeContextReadyCommands();
    void mapOnlineModMessages();
    void mapAfterContextReadyCommands();

private:
    void mapServerAnswers();
    void mapPlayerControlCommands();
    void mapAppStateCommands();
    void mapWorldCommands();
    void mapRoundInfoCommands();

    std::int32_t mainPlayerId_ = 0;
};

} // namespace mrv
