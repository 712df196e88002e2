#pragma once
// The lobby's control program: which command runs, behind which guards, when a message reaches the lobby context.
// Screens, models and communicators only send messages; the rows decide. The view rows come first, then the
// communicator rows (socket, then HTTP) and the model rows, then, only in presentation mode, the show's rows.

#include "game/commands/AbstractAppCommand.hpp"

namespace mrv {

class LobbyContextMessagesToCommandsMapping final : public AbstractMessagesToCommandsMapping {
public:
    LobbyContextMessagesToCommandsMapping(ICommandMapper& mapper, bool isPresentationMode,
                                          bool socketServerManuallySelected)
        : AbstractMessagesToCommandsMapping(mapper)
        , isPresentationMode_(isPresentationMode)
        , socketServerManuallySelected_(socketServerManuallySelected) {}

    void mapMessagesToCommands() override;

private:
    void mapViewMessages();
    void mapSocketMessages();
    void mapHttpMessages();
    void mapModelMessages();
    void mapPresentationMessages();

    bool isPresentationMode_;
    bool socketServerManuallySelected_;
};

} // namespace mrv
