#pragma once
// The game table's rows that route the server's answers to the game-event handlers, and the two app-wide
// messages those handlers follow (a rewarded video closing, the account's money changing). The table installs
// them with its own online rows and after-ready rows.

namespace mrv {

class ICommandMapper;

/// Movement echoes and missed shots: online only.
void mapGameEventRowsOnline(ICommandMapper& cm);
/// The answers of a running map that the table's round and team rows leave: attacks, movement-family echoes,
/// items, flags, props, the roster and chat; and the rewarded-video and money rows.
void mapGameEventRowsAfterReady(ICommandMapper& cm);

} // namespace mrv
