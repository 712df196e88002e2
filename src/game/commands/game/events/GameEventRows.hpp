#pragma once
// The game table's rows that route the server's answers to the game-event handlers, and the two app-wide
// messages those handlers follow (a rewarded video closing, the account's money changing). The game table
// installs them in its three steps: before the room data, the online rows, after the context is ready.

namespace mrv {

class ICommandMapper;

/// The room-data answer, then the unlock, whether it succeeded or failed.
void mapGameEventRowsBeforeReady(ICommandMapper& cm);
/// Movement echoes and missed shots: online only.
void mapGameEventRowsOnline(ICommandMapper& cm);
/// Every other answer of a running map, the team answer's respawn and first commands included.
void mapGameEventRowsAfterReady(ICommandMapper& cm);

} // namespace mrv
