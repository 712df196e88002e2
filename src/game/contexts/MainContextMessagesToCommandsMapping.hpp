#pragma once
// The main context's table: the answers and failures of both communicators, the app lock, the alert buttons,
// saving the settings, the privacy gate and the first lobby, the main resource loading, the pools, rewarded
// videos, the ping and the full-screen video. The main context passes every message on to the lobby and game
// contexts afterwards, whose tables add their own rows.

#include "game/commands/AbstractAppCommand.hpp"

namespace mrv {

class MainContextMessagesToCommandsMapping final : public AbstractMessagesToCommandsMapping {
public:
    using AbstractMessagesToCommandsMapping::AbstractMessagesToCommandsMapping;
    void mapMessagesToCommands() override;
};

} // namespace mrv
